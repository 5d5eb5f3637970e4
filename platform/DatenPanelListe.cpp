/*
 * Shows each record of a query (DbAbfrage) as one panel of fixed size, with one edit (PanelFeld)
 * showing a single field's text. The model only counts rows when rebuilt; the delegate paints each
 * visible panel and asks the model for its text, which PanelFeld reads from the query for that row
 * alone. The list's current row and the query's record number follow each other both ways, with
 * m_stelltZeile keeping each side from echoing the other. Setters on the edit and the list repaint
 * the viewport, and changes of panel size rebuild the model and then restore the current row.
 */
#include "platform/DatenPanelListe.h"
#include "platform/DbAbfrage.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// The list's view of the query: one row per record; the rows are counted
// when the query reports new rows, the texts read only when painted.
class DatenPanelListenModell : public QAbstractListModel {
public:
    explicit DatenPanelListenModell(DatenPanelListe* liste) : QAbstractListModel(liste), m_liste(liste) {}

    void neuAufbauen()
    {
        beginResetModel();
        const DbAbfrage* q = m_liste->m_abfrage;
        // With no query or a closed one the list is empty; the record count is read once per
        // rebuild, not on each paint.
        m_zeilen = q && q->isOpen() ? q->recordCount() : 0;
        endResetModel();
    }

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override { return eltern.isValid() ? 0 : m_zeilen; }

    QVariant data(const QModelIndex& index, int rolle) const override
    {
        if (rolle != Qt::DisplayRole || !index.isValid())
            return QVariant();
        // Nothing is cached: every paint of a panel reads its value from the query again.
        return m_liste->m_feld->text(index.row());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    DatenPanelListe* m_liste;
    int m_zeilen = 0;
};

namespace {

// Paints a panel: its background, then the edit with its text. The current
// row's panel takes the selected colour; the edit keeps its own.
class PanelZeichner : public QStyledItemDelegate {
public:
    explicit PanelZeichner(DatenPanelListe* liste) : QStyledItemDelegate(liste), m_liste(liste) {}

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const PanelFeld* feld = m_liste->feld();
        // The panel takes its size from PanelWidth and PanelHeight, not from the cell, and the
        // clip keeps a larger panel from spilling into the next cell.
        const QRect panel(option.rect.topLeft(), QSize(m_liste->PanelWidth(), m_liste->PanelHeight()));
        maler->save();
        maler->setClipRect(option.rect);
        maler->fillRect(panel, index.row() == m_liste->aktuelleZeile() ? m_liste->SelectedColor() : m_liste->Color());
        // The edit's geometry is relative to the panel: with the panel at (0,40) and the edit at
        // (10,5,100,20), it is drawn at (10,45,100,20), cut to the panel.
        const QRect edit = feld->geometrie().translated(panel.topLeft()).intersected(panel);
        maler->fillRect(edit, feld->farbe());
        maler->setClipRect(edit);
        maler->setFont(feld->schrift());
        maler->setPen(feld->textFarbe());
        // The text is inset 2 pixels on the left and 1 on the right, and kept to one line.
        maler->drawText(edit.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        index.data(Qt::DisplayRole).toString());
        maler->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // With uniform item sizes every row takes this one size.
        return QSize(m_liste->PanelWidth(), m_liste->PanelHeight());
    }

private:
    DatenPanelListe* m_liste;
};

}

PanelFeld::PanelFeld(DatenPanelListe* liste) : QObject(liste), m_liste(liste)
{
    // Until setGeometrie is called, the edit fills the whole panel.
    m_geometrie = QRect(0, 0, liste->PanelWidth(), liste->PanelHeight());
    m_farbe = liste->palette().color(QPalette::Base);
    m_textFarbe = liste->palette().color(QPalette::WindowText);
}

// The edit follows the list's font until setSchrift gives it one of its own.
QFont PanelFeld::schrift() const { return m_eigeneSchrift ? m_schrift : m_liste->font(); }

void PanelFeld::setFeld(const QString& feld)
{
    m_feld = feld;
    m_liste->neuZeichnen();
}

void PanelFeld::setGeometrie(const QRect& geometrie)
{
    m_geometrie = geometrie;
    m_liste->neuZeichnen();
}

void PanelFeld::setFarbe(const QColor& farbe)
{
    m_farbe = farbe;
    m_liste->neuZeichnen();
}

void PanelFeld::setTextFarbe(const QColor& farbe)
{
    m_textFarbe = farbe;
    m_liste->neuZeichnen();
}

void PanelFeld::setSchrift(const QFont& schrift)
{
    m_schrift = schrift;
    m_eigeneSchrift = true;
    m_liste->neuZeichnen();
}

QString PanelFeld::text(int zeile) const
{
    const DbAbfrage* q = m_liste->m_abfrage;
    // An unset field, no query, a closed query or a field the query lacks each give an empty text.
    if (m_feld.isEmpty() || !q || !q->isOpen() || !q->hatFeld(m_feld))
        return QString();
    return DbAbfrage::alsText(q->wertAn(zeile, q->spaltenIndex(m_feld)));
}

DatenPanelListe::DatenPanelListe(QWidget* parent)
    : QListView(parent), m_modell(new DatenPanelListenModell(this))
{
    m_color = palette().color(QPalette::Base);
    m_selectedColor = palette().color(QPalette::Highlight);
    m_feld = new PanelFeld(this);
    setModel(m_modell);
    setItemDelegate(new PanelZeichner(this));
    setUniformItemSizes(true);
    setSpacing(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The whole viewport is repainted so both the old and the new current panel change colour.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& aktuell) {
                viewport()->update();
                ansichtZeileGewechselt(aktuell);
            });
}

DatenPanelListe::~DatenPanelListe() = default;

void DatenPanelListe::setAbfrage(DbAbfrage* abfrage)
{
    // This drops every connection from the old query to this list, the destroyed handler included.
    if (m_abfrage)
        disconnect(m_abfrage, nullptr, this, nullptr);
    m_abfrage = abfrage;
    if (abfrage) {
        connect(abfrage, &DbAbfrage::datenGeaendert, this, &DatenPanelListe::datenNeu);
        connect(abfrage, &DbAbfrage::zeileGeaendert, this, &DatenPanelListe::zeileFolgen);
        // While the application shuts down the list may be half gone already.
        connect(abfrage, &QObject::destroyed, this, [this] {
            if (!QCoreApplication::closingDown())
                datenNeu();
        });
    }
    // Rows are rebuilt before the current row is set, because zeileFolgen checks the row against
    // the model's count.
    datenNeu();
    zeileFolgen();
}

void DatenPanelListe::setRowCount(int anzahl)
{
    // Both setters clamp to at least 1.
    m_rowCount = qMax(1, anzahl);
    neuZeichnen();
}

void DatenPanelListe::setPanelHeight(int hoehe)
{
    m_panelHeight = qMax(1, hoehe);
    // Every panel has the same size; the view learns it anew.
    m_modell->neuAufbauen();
    // The model reset clears the view's current row, so it is taken from the query again.
    zeileFolgen();
}

void DatenPanelListe::setPanelWidth(int breite)
{
    m_panelWidth = qMax(1, breite);
    m_modell->neuAufbauen();
    zeileFolgen();
}

void DatenPanelListe::setColor(const QColor& farbe)
{
    m_color = farbe;
    // The area below the last panel shows the list's colour too.
    QPalette p = palette();
    p.setColor(QPalette::Base, farbe);
    setPalette(p);
    neuZeichnen();
}

void DatenPanelListe::setSelectedColor(const QColor& farbe)
{
    m_selectedColor = farbe;
    neuZeichnen();
}

QRect DatenPanelListe::FeldGeometrie() const { return m_feld->geometrie(); }

void DatenPanelListe::setFeldGeometrie(const QRect& geometrie) { m_feld->setGeometrie(geometrie); }

QColor DatenPanelListe::FeldFarbe() const { return m_feld->farbe(); }

void DatenPanelListe::setFeldFarbe(const QColor& farbe) { m_feld->setFarbe(farbe); }

void DatenPanelListe::skalieren(qreal faktor)
{
    // A factor of 1 or one not above 0 changes nothing.
    if (qFuzzyCompare(faktor, 1.0) || faktor <= 0)
        return;
    const QRect g = m_feld->geometrie();
    // With factor 1.5 an edit at (10,4,100,20) becomes (15,6,150,30).
    m_feld->setGeometrie(QRect(qRound(g.x() * faktor), qRound(g.y() * faktor), qRound(g.width() * faktor),
                               qRound(g.height() * faktor)));
    // Only a font of the edit's own set in pixels is scaled; an inherited font or one set in
    // points stays as it is.
    if (m_feld->m_eigeneSchrift && m_feld->m_schrift.pixelSize() > 0) {
        QFont schrift = m_feld->m_schrift;
        schrift.setPixelSize(qMax(1, qRound(schrift.pixelSize() * faktor)));
        m_feld->setSchrift(schrift);
    }
    // The width is set directly because setPanelHeight then rebuilds the model and restores the
    // row once for both.
    m_panelWidth = qMax(1, qRound(m_panelWidth * faktor));
    setPanelHeight(qRound(m_panelHeight * faktor));
}

int DatenPanelListe::zeilen() const { return m_modell->rowCount(); }

// Gives -1 while no row is current.
int DatenPanelListe::aktuelleZeile() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void DatenPanelListe::neuZeichnen() { viewport()->update(); }

void DatenPanelListe::datenNeu()
{
    // The flag stops row changes caused by the reset from moving the query.
    m_stelltZeile = true;
    m_modell->neuAufbauen();
    m_stelltZeile = false;
}

void DatenPanelListe::zeileFolgen()
{
    // A change the list is making itself is not followed back.
    if (m_stelltZeile)
        return;
    // The query counts records from 1, the view rows from 0: record 3 is row 2.
    const int zeile = m_abfrage && m_abfrage->isOpen() ? m_abfrage->recNo() - 1 : -1;
    m_stelltZeile = true;
    // A row outside the model, including -1 for no query or record 0, leaves no panel marked.
    if (zeile < 0 || zeile >= m_modell->rowCount()) {
        selectionModel()->clear();
    } else if (currentIndex().row() != zeile) {
        const QModelIndex ziel = m_modell->index(zeile);
        selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect);
        scrollTo(ziel);
    }
    m_stelltZeile = false;
    // The repaint lets the selected colour follow the new current row.
    viewport()->update();
}

void DatenPanelListe::ansichtZeileGewechselt(const QModelIndex& aktuell)
{
    // Changes the list made itself, an empty current row or a missing or closed query leave the
    // query where it is.
    if (m_stelltZeile || !aktuell.isValid() || !m_abfrage || !m_abfrage->isOpen())
        return;
    m_stelltZeile = true;
    // Row 2 moves the query to record 3.
    m_abfrage->setRecNo(aktuell.row() + 1);
    m_stelltZeile = false;
}

void DatenPanelListe::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    // A double click off a panel or with another button is consumed without DblClick.
    if (!index.isValid() || ereignis->button() != Qt::LeftButton) {
        ereignis->accept();
        return;
    }
    // Making the panel current first moves the query to its record before DblClick is emitted.
    if (currentIndex() != index)
        setCurrentIndex(index);
    ereignis->accept();
    emit m_feld->DblClick();
}
