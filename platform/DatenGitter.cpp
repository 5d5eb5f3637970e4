#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"

#include <QCoreApplication>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <utility>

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

    // A cell's display text. The texts of the rows painted last are kept,
    // so a repaint hands them over without converting the values again.
    QString text(int zeile, int spalte) const
    {
        DbAbfrage* q = m_gitter->m_abfrage;
        const int feld = m_felder.value(spalte, -1);
        if (!q || feld < 0 || zeile < 0 || zeile >= m_zeilen)
            return QString();
        auto gefunden = m_texte.constFind(zeile);
        if (gefunden == m_texte.constEnd()) {
            // Bounded: a long scroll through a large result keeps no copy of it.
            if (m_texte.size() >= kGemerkteZeilen)
                m_texte.clear();
            QVector<QString> zeilentexte(m_felder.size());
            for (int i = 0; i < m_felder.size(); ++i)
                if (m_felder.at(i) >= 0)
                    zeilentexte[i] = DbAbfrage::alsText(q->wertAn(zeile, m_felder.at(i)));
            gefunden = m_texte.insert(zeile, zeilentexte);
        }
        return gefunden->at(spalte);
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
        if (!m_gitter->m_abfrage || m_felder.value(index.column(), -1) < 0)
            return QVariant();
        return text(index.row(), index.column());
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
        m_texte.clear();
        m_felder.clear();
        for (const DatenGitter::Spalte& s : m_gitter->m_spalten)
            m_felder.append(offen && q->hatFeld(s.feld) ? q->spaltenIndex(s.feld) : -1);
    }

    static constexpr int kGemerkteZeilen = 512;

    DatenGitter* m_gitter;
    int m_zeilen = 0;
    QVector<int> m_felder; // per grid column: the query's column, -1 without field
    mutable QHash<int, QVector<QString>> m_texte; // display texts by row
};

// Paints a cell as the style paints a cell of plain text, in one pass: the
// selection's background (the view has painted the row's own), the text laid
// out once, the focus frame; then the owner's painter adds to it. The
// style's own item painting lays every text out twice and asks the model
// for every role of every cell on each paint; it is left the few texts that
// do not fit, so they are elided exactly the way the style elides.
class DatenGitterZellmaler : public QStyledItemDelegate {
public:
    explicit DatenGitterZellmaler(DatenGitter* gitter) : QStyledItemDelegate(gitter), m_gitter(gitter) {}

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!index.isValid())
            return;
        if (!leichtMalen(*maler, option, index))
            QStyledItemDelegate::paint(maler, option, index);
        if (!m_gitter->m_zellmaler)
            return;
        maler->save();
        m_gitter->m_zellmaler(*maler, option.rect, index.row(), index.column());
        maler->restore();
    }

private:
    // False, having painted nothing, for a text too wide for its cell.
    bool leichtMalen(QPainter& maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const QWidget* widget = option.widget;
        const QStyle* stil = widget ? widget->style() : QApplication::style();
        const QString text = m_gitter->m_modell->text(index.row(), index.column());
        const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textfeld = option.rect.adjusted(rand, 0, -rand, 0);

        QTextLayout satz(text, option.font);
        // Keeps the shaped glyphs from the layout for the drawing, which
        // would otherwise shape the text a second time.
        satz.setCacheEnabled(true);
        QTextLine zeile;
        if (!text.isEmpty()) {
            QTextOption textoption;
            textoption.setWrapMode(QTextOption::ManualWrap);
            textoption.setTextDirection(option.direction);
            textoption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
            satz.setTextOption(textoption);
            satz.beginLayout();
            zeile = satz.createLine();
            zeile.setLineWidth(textfeld.width());
            zeile.setPosition(QPointF(0, 0));
            satz.endLayout();
            if (zeile.naturalTextWidth() > textfeld.width())
                return false;
        }

        QStyleOptionViewItem opt = option;
        opt.index = index;
        opt.text = text;
        opt.features |= QStyleOptionViewItem::HasDisplay;
        if (opt.state & QStyle::State_Selected)
            stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &maler, widget);
        if (zeile.isValid()) {
            QPalette::ColorGroup gruppe = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            if (gruppe == QPalette::Normal && !(opt.state & QStyle::State_Active))
                gruppe = QPalette::Inactive;
            maler.setPen(opt.palette.color(gruppe, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
            const QSize groesse(textfeld.width(), qRound(zeile.height()));
            const QRect lage = QStyle::alignedRect(opt.direction, opt.displayAlignment, groesse, textfeld);
            satz.draw(&maler, QPointF(textfeld.x(), lage.y()));
        }
        if (opt.state & QStyle::State_HasFocus)
            fokusMalen(maler, opt, stil);
        return true;
    }

    static void fokusMalen(QPainter& maler, const QStyleOptionViewItem& opt, const QStyle* stil)
    {
        QStyleOptionFocusRect fokus;
        fokus.QStyleOption::operator=(opt);
        fokus.rect = stil->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, opt.widget);
        fokus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup gruppe = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        fokus.backgroundColor =
            opt.palette.color(gruppe, opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        stil->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, &maler, opt.widget);
    }

    DatenGitter* m_gitter;
};

// A header whose thickness the layout fixes needs not measure its titles:
// it reports the fixed thickness instead of asking every section's contents
// after each rebuild.
class DatenGitterKopf : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override
    {
        const bool waagrecht = orientation() == Qt::Horizontal;
        const int fest = waagrecht ? (minimumHeight() == maximumHeight() ? maximumHeight() : -1)
                                   : (minimumWidth() == maximumWidth() ? maximumWidth() : -1);
        if (fest < 0)
            return QHeaderView::sizeHint();
        return waagrecht ? QSize(length(), fest) : QSize(fest, length());
    }
};

DatenGitter::DatenGitter(QWidget* parent)
    : QTableView(parent), m_modell(new DatenGitterModell(this))
{
    // The headers as the view makes its own, but able to report a fixed
    // thickness without measuring.
    for (const Qt::Orientation richtung : {Qt::Horizontal, Qt::Vertical}) {
        auto* kopf = new DatenGitterKopf(richtung, this);
        if (richtung == Qt::Horizontal)
            setHorizontalHeader(kopf);
        else
            setVerticalHeader(kopf);
    }
    setModel(m_modell);
    setItemDelegate(new DatenGitterZellmaler(this));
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
    m_neuAufgebaut = true;
}

void DatenGitter::zeileFolgen()
{
    if (m_stelltZeile)
        return;
    const bool neuAufgebaut = std::exchange(m_neuAufgebaut, false);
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
    if (neuAufgebaut && !currentIndex().isValid() && isVisible()) {
        // Just rebuilt, the grid paints every row and the row indicator anew
        // anyway: the row is set without the signals that would repaint the
        // old and the new row one by one. (A hidden grid takes the signals:
        // the view then remembers to show the row when it is shown.)
        const QSignalBlocker still(selectionModel());
        selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        viewport()->update();
        verticalHeader()->viewport()->update();
    } else {
        selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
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
