#pragma once
#include <QColor>
#include <QFont>
#include <QListView>
#include <QPointer>
#include <QRect>
#include <QString>

class DbAbfrage;
class DatenPanelListe;
class DatenPanelListenModell;

// The data-aware edit that a DatenPanelListe repeats in each of its panels:
// where it sits in the panel, its colours and font, and the field of the
// query it shows. It is no widget of its own; the list paints it into every
// row. Its object name is the edit's component name.
class PanelFeld : public QObject {
    Q_OBJECT
public:
    explicit PanelFeld(DatenPanelListe* liste);

    // The field shown; empty: the panels show nothing.
    QString Feld() const { return m_feld; }
    void setFeld(const QString& feld);

    // Position and size inside the panel.
    QRect geometrie() const { return m_geometrie; }
    void setGeometrie(const QRect& geometrie);

    QColor farbe() const { return m_farbe; }
    void setFarbe(const QColor& farbe);
    QColor textFarbe() const { return m_textFarbe; }
    void setTextFarbe(const QColor& farbe);
    // The list's font until one of its own is set.
    QFont schrift() const;
    void setSchrift(const QFont& schrift);

    // The text the edit shows in the panel of a row (0-based).
    QString text(int zeile) const;

signals:
    // A row was double-clicked; it is the current row by then.
    void DblClick();

private:
    friend class DatenPanelListe;

    DatenPanelListe* m_liste;
    QString m_feld;
    QRect m_geometrie;
    QColor m_farbe;
    QColor m_textFarbe;
    QFont m_schrift;
    bool m_eigeneSchrift = false;
};

// A scrolling list of equal panels over a query (DbAbfrage), one panel per
// row, RowCount of them visible at a time. Every panel shows the same edit
// (PanelFeld) bound to one field; the current row's panel is drawn in
// SelectedColor, the others in Color. A layout sets the edit's place and
// colour through FeldGeometrie and FeldFarbe; the edit writes in the list's
// font unless it is given one of its own. The list's current row and the
// query's current row follow each other both ways; while the query's
// controls are disabled the list keeps what it shows. A double-click on a
// row makes it current and raises the edit's DblClick; a double-click
// beside the rows does nothing. The list is read-only.
class DatenPanelListe : public QListView {
    Q_OBJECT
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int PanelHeight READ PanelHeight WRITE setPanelHeight)
    Q_PROPERTY(int PanelWidth READ PanelWidth WRITE setPanelWidth)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor SelectedColor READ SelectedColor WRITE setSelectedColor)
    Q_PROPERTY(QRect FeldGeometrie READ FeldGeometrie WRITE setFeldGeometrie)
    Q_PROPERTY(QColor FeldFarbe READ FeldFarbe WRITE setFeldFarbe)
public:
    explicit DatenPanelListe(QWidget* parent = nullptr);
    ~DatenPanelListe() override;

    void setAbfrage(DbAbfrage* abfrage);
    DbAbfrage* abfrage() const { return m_abfrage; }

    // The edit repeated in every panel.
    PanelFeld* feld() const { return m_feld; }

    int RowCount() const { return m_rowCount; }
    void setRowCount(int anzahl);
    int PanelHeight() const { return m_panelHeight; }
    void setPanelHeight(int hoehe);
    int PanelWidth() const { return m_panelWidth; }
    void setPanelWidth(int breite);
    QColor Color() const { return m_color; }
    void setColor(const QColor& farbe);
    QColor SelectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QColor& farbe);
    // The edit's place in its panel and its colour.
    QRect FeldGeometrie() const;
    void setFeldGeometrie(const QRect& geometrie);
    QColor FeldFarbe() const;
    void setFeldFarbe(const QColor& farbe);

    // Scales the panels and their edit (size, position, its own font) by a
    // factor, as a window's design size scales its widgets (and with them
    // the list's font).
    void skalieren(qreal faktor);

    // Number of rows shown, and the current one (0-based, -1 when none).
    int zeilen() const;
    int aktuelleZeile() const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    friend class PanelFeld;
    friend class DatenPanelListenModell;

    void datenNeu();
    void zeileFolgen();
    void ansichtZeileGewechselt(const QModelIndex& aktuell);
    void neuZeichnen();

    DatenPanelListenModell* m_modell;
    PanelFeld* m_feld;
    QPointer<DbAbfrage> m_abfrage;
    int m_rowCount = 3;
    int m_panelHeight = 72;
    int m_panelWidth = 200;
    QColor m_color;
    QColor m_selectedColor;
    bool m_stelltZeile = false;
};
