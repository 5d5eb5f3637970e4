#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"

#include <QCoreApplication>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

// The grid's view of the query. Row count and the column of each field are
// taken when the query reports new rows; cells are read only when painted.
class DatenGitterModell : public QAbstractTableModel {
public:
    explicit DatenGitterModell(DatenGitter* gitter) : QAbstractTableModel(gitter), m_gitter(gitter) {}

    void neuAufbauen()
    {
        beginResetModel();
        lesen();
        endResetModel();
    }

    // Only the titles changed (column list, bold marks).
    void titelGeaendert()
    {
        const int n = m_gitter->m_spalten.size();
        if (n > 0)
            emit headerDataChanged(Qt::Horizontal, 0, n - 1);
    }

    void indikatorVersetzt(int alt, int neu)
    {
        if (alt >= 0 && alt < m_zeilen)
            emit headerDataChanged(Qt::Vertical, alt, alt);
        if (neu >= 0 && neu < m_zeilen)
            emit headerDataChanged(Qt::Vertical, neu, neu);
    }

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override
    {
        return eltern.isValid() ? 0 : m_zeilen;
    }

    int columnCount(const QModelIndex& eltern = QModelIndex()) const override
    {
        return eltern.isValid() ? 0 : m_felder.size();
    }

    QVariant data(const QModelIndex& index, int rolle) const override
    {
        if (rolle != Qt::DisplayRole || !index.isValid())
            return QVariant();
        DbAbfrage* q = m_gitter->m_abfrage;
        if (!q)
            return QVariant();
        const int spalte = m_felder.value(index.column(), -1);
        if (spalte < 0)
            return QVariant();
        return DbAbfrage::alsText(q->wertAn(index.row(), spalte));
    }

    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override
    {
        if (richtung == Qt::Vertical) {
            if (rolle == Qt::DisplayRole)
                return abschnitt == m_gitter->currentIndex().row() ? QStringLiteral("\u25B8") : QString();
            return QVariant();
        }
        if (abschnitt < 0 || abschnitt >= m_gitter->m_spalten.size())
            return QVariant();
        switch (rolle) {
        case Qt::DisplayRole:
            return m_gitter->m_spalten.at(abschnitt).titel;
        case Qt::FontRole: {
            QFont f = m_gitter->horizontalHeader()->font();
            f.setBold(m_gitter->m_titelFett.value(abschnitt));
            return f;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    void lesen()
    {
        DbAbfrage* q = m_gitter->m_abfrage;
        const bool offen = q && q->isOpen();
        m_zeilen = offen ? q->recordCount() : 0;
        m_felder.clear();
        for (const DatenGitter::Spalte& s : m_gitter->m_spalten)
            m_felder.append(offen && q->hatFeld(s.feld) ? q->spaltenIndex(s.feld) : -1);
    }

    DatenGitter* m_gitter;
    int m_zeilen = 0;
    QVector<int> m_felder; // per grid column: the query's column, -1 without field
};

// Paints a cell the default way, then lets the owner's painter add to it.
class DatenGitterZellmaler : public QStyledItemDelegate {
public:
    explicit DatenGitterZellmaler(DatenGitter* gitter) : QStyledItemDelegate(gitter), m_gitter(gitter) {}

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(maler, option, index);
        if (!m_gitter->m_zellmaler || !index.isValid())
            return;
        maler->save();
        m_gitter->m_zellmaler(*maler, option.rect, index.row(), index.column());
        maler->restore();
    }

private:
    DatenGitter* m_gitter;
};

DatenGitter::DatenGitter(QWidget* parent)
    : QTableView(parent), m_modell(new DatenGitterModell(this))
{
    setModel(m_modell);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);

    QHeaderView* titel = horizontalHeader();
    titel->setSectionsClickable(true);
    titel->setSortIndicatorShown(true);
    titel->setSortIndicator(-1, Qt::AscendingOrder);
    titel->setHighlightSections(false);
    titel->setSectionResizeMode(QHeaderView::Interactive);
    titel->setStretchLastSection(false);
    titel->setMinimumSectionSize(8);

    // The row indicator; fixed row heights keep large results cheap.
    QHeaderView* indikator = verticalHeader();
    indikator->setSectionResizeMode(QHeaderView::Fixed);
    indikator->setMinimumSectionSize(4);
    indikator->setSectionsClickable(true);
    indikator->setHighlightSections(false);
    indikator->setFixedWidth(12);
    indikator->setDefaultAlignment(Qt::AlignCenter);

    connect(titel, &QHeaderView::sectionClicked, this, &DatenGitter::titelKlick);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& aktuell, const QModelIndex& vorher) {
                m_modell->indikatorVersetzt(vorher.row(), aktuell.row());
                ansichtZeileGewechselt(aktuell);
            });
}

DatenGitter::~DatenGitter() = default;

void DatenGitter::setAbfrage(DbAbfrage* abfrage)
{
    if (m_abfrage)
        disconnect(m_abfrage, nullptr, this, nullptr);
    m_abfrage = abfrage;
    if (abfrage) {
        connect(abfrage, &DbAbfrage::datenGeaendert, this, &DatenGitter::datenNeu);
        connect(abfrage, &DbAbfrage::zeileGeaendert, this, &DatenGitter::zeileFolgen);
        // While the application shuts down, the widgets may already be half
        // gone: then the query is only forgotten.
        connect(abfrage, &QObject::destroyed, this, [this] {
            if (!QCoreApplication::closingDown())
                datenNeu();
        });
    }
    datenNeu();
    zeileFolgen();
}

void DatenGitter::setSpalten(const QVector<Spalte>& spalten)
{
    m_spalten = spalten;
    m_titelFett = QVector<bool>(spalten.size(), false);
    m_modell->neuAufbauen();
    for (int i = 0; i < m_spalten.size(); ++i)
        setColumnWidth(i, m_spalten.at(i).breite);
    spaltenAnpassen();
    sortierPfeilZeigen();
    zeileFolgen();
}

void DatenGitter::setSpaltenAutomatisch(int mindestbreite)
{
    m_automatischeMindestbreite = qMax(1, mindestbreite);
    horizontalHeader()->setMinimumSectionSize(m_automatischeMindestbreite);
    spaltenAnpassen();
}

bool DatenGitter::viewportEvent(QEvent* ereignis)
{
    // The viewport also changes its width when the vertical scroll bar
    // comes or goes, without the grid itself being resized.
    if (ereignis->type() == QEvent::Resize)
        spaltenAnpassen();
    return QTableView::viewportEvent(ereignis);
}

void DatenGitter::spaltenAnpassen()
{
    const int n = m_spalten.size();
    if (m_automatischeMindestbreite <= 0 || n == 0)
        return;
    const int mindest = m_automatischeMindestbreite;
    QVector<int> breiten(n, 0);
    QVector<bool> offen(n, true);
    int rest = viewport()->width();
    qint64 summeOffen = 0;
    for (const Spalte& s : m_spalten)
        summeOffen += qMax(1, s.breite);
    // A column whose share would fall below the minimum gets the minimum,
    // and the others share what is left; until no share falls below it.
    bool geaendert = true;
    while (geaendert && summeOffen > 0) {
        geaendert = false;
        for (int i = 0; i < n; ++i) {
            const int gewicht = qMax(1, m_spalten.at(i).breite);
            if (!offen.at(i) || qint64(rest) * gewicht / summeOffen >= mindest)
                continue;
            breiten[i] = mindest;
            offen[i] = false;
            rest -= mindest;
            summeOffen -= gewicht;
            geaendert = true;
        }
    }
    // The open columns share the rest; the last takes what rounding leaves.
    int letzte = -1;
    int verteilt = 0;
    const qint64 summe = summeOffen;
    for (int i = 0; i < n; ++i) {
        if (!offen.at(i))
            continue;
        breiten[i] = int(qint64(rest) * qMax(1, m_spalten.at(i).breite) / summe);
        verteilt += breiten.at(i);
        letzte = i;
    }
    if (letzte >= 0)
        breiten[letzte] += rest - verteilt;
    for (int i = 0; i < n; ++i)
        setColumnWidth(i, qMax(mindest, breiten.at(i)));
}

void DatenGitter::spalteHinzufuegen(const QString& feld, const QString& titel, int breite)
{
    const QVector<bool> fett = m_titelFett;
    QVector<Spalte> neu = m_spalten;
    neu.append(Spalte{feld, titel, breite});
    setSpalten(neu);
    std::copy(fett.cbegin(), fett.cend(), m_titelFett.begin());
    m_modell->titelGeaendert();
}

QString DatenGitter::spaltenFeld(int spalte) const
{
    return spalte >= 0 && spalte < m_spalten.size() ? m_spalten.at(spalte).feld : QString();
}

QString DatenGitter::spaltenTitel(int spalte) const
{
    return spalte >= 0 && spalte < m_spalten.size() ? m_spalten.at(spalte).titel : QString();
}

void DatenGitter::setTitelFett(int spalte, bool fett)
{
    if (spalte < 0 || spalte >= m_titelFett.size() || m_titelFett.at(spalte) == fett)
        return;
    m_titelFett[spalte] = fett;
    m_modell->titelGeaendert();
}

bool DatenGitter::titelFett(int spalte) const { return m_titelFett.value(spalte); }

void DatenGitter::setSortedField(const QString& feld)
{
    m_sortedField = feld;
    sortierPfeilZeigen();
}

void DatenGitter::setSortMarker(SortMarke marke)
{
    m_marke = marke;
    sortierPfeilZeigen();
}

void DatenGitter::titelKlick(int spalte)
{
    const QString feld = spaltenFeld(spalte);
    if (m_abfrage && m_abfrage->isOpen() && !feld.isEmpty() && m_abfrage->hatFeld(feld)) {
        if (feld == m_sortedField) {
            m_marke = m_marke == SortMarke::Up ? SortMarke::Down : SortMarke::Up;
        } else {
            m_sortedField = feld;
            m_marke = SortMarke::Up;
        }
    }
    // The header flips its own arrow on a click; the grid's state decides.
    sortierPfeilZeigen();
    emit titelGeklickt(spalte);
}

void DatenGitter::sortierPfeilZeigen()
{
    int spalte = -1;
    for (int i = 0; i < m_spalten.size() && spalte < 0; ++i)
        if (m_spalten.at(i).feld == m_sortedField)
            spalte = i;
    // The header draws an ascending order as a downward arrow; the marker's
    // arrow points the way the marker is named.
    QHeaderView* titel = horizontalHeader();
    if (spalte < 0 || m_marke == SortMarke::None)
        titel->setSortIndicator(-1, Qt::AscendingOrder);
    else
        titel->setSortIndicator(spalte, m_marke == SortMarke::Up ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void DatenGitter::datenNeu()
{
    // A model reset gives every header section its default size again; the
    // widths (also those the user dragged) and the arrow survive the new rows.
    QVector<int> breiten;
    for (int i = 0; i < m_spalten.size(); ++i)
        breiten.append(columnWidth(i));
    m_stelltZeile = true;
    m_modell->neuAufbauen();
    m_stelltZeile = false;
    for (int i = 0; i < breiten.size(); ++i)
        setColumnWidth(i, breiten.at(i));
    sortierPfeilZeigen();
}

void DatenGitter::zeileFolgen()
{
    if (m_stelltZeile)
        return;
    const int zeile = m_abfrage && m_abfrage->isOpen() ? m_abfrage->recNo() - 1 : -1;
    if (zeile < 0 || zeile >= m_modell->rowCount()) {
        if (currentIndex().isValid()) {
            m_stelltZeile = true;
            selectionModel()->clear();
            m_stelltZeile = false;
        }
        return;
    }
    if (currentIndex().row() == zeile)
        return;
    const QModelIndex ziel = m_modell->index(zeile, qMax(0, currentIndex().column()));
    m_stelltZeile = true;
    selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_stelltZeile = false;
    scrollTo(ziel);
}

void DatenGitter::ansichtZeileGewechselt(const QModelIndex& aktuell)
{
    if (m_stelltZeile || !aktuell.isValid() || !m_abfrage || !m_abfrage->isOpen())
        return;
    m_stelltZeile = true;
    m_abfrage->setRecNo(aktuell.row() + 1);
    m_stelltZeile = false;
}

void DatenGitter::setFarbe(const QColor& farbe)
{
    m_farbe = farbe;
    QPalette p = palette();
    p.setColor(QPalette::Base, farbe);
    setPalette(p);
}

void DatenGitter::setWechselFarbe(const QColor& farbe)
{
    m_wechselFarbe = farbe;
    QPalette p = palette();
    p.setColor(QPalette::AlternateBase, farbe);
    setPalette(p);
    setAlternatingRowColors(farbe.isValid());
}

void DatenGitter::setFesteFarbe(const QColor& farbe)
{
    m_festeFarbe = farbe;
    for (QHeaderView* kopf : {horizontalHeader(), verticalHeader()}) {
        QPalette p = kopf->palette();
        p.setColor(QPalette::Button, farbe);
        p.setColor(QPalette::Window, farbe);
        kopf->setPalette(p);
    }
}

int DatenGitter::zeilenHoehe() const { return verticalHeader()->defaultSectionSize(); }

void DatenGitter::setZeilenHoehe(int hoehe) { verticalHeader()->setDefaultSectionSize(hoehe); }

int DatenGitter::titelHoehe() const { return horizontalHeader()->height(); }

void DatenGitter::setTitelHoehe(int hoehe) { horizontalHeader()->setFixedHeight(hoehe); }

void DatenGitter::setZellmaler(Zellmaler maler)
{
    // Grids without a painter of their own keep the view's own delegate.
    if (maler && !dynamic_cast<DatenGitterZellmaler*>(itemDelegate()))
        setItemDelegate(new DatenGitterZellmaler(this));
    m_zellmaler = std::move(maler);
    viewport()->update();
}

bool DatenGitter::mehrfachauswahl() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }

void DatenGitter::setMehrfachauswahl(bool an)
{
    if (an) {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        return;
    }
    setSelectionMode(QAbstractItemView::SingleSelection);
    selectionModel()->clearSelection();
}
