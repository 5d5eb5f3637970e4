#pragma once
#include <QColor>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QVector>
#include <functional>

class DbAbfrage;
class DatenGitterModell;
class QPainter;

// A read-only data grid over a query (DbAbfrage).
//
// The grid shows the columns it was given, each bound to a field of the
// query by name, and reads the values only for the cells it paints, so a
// result of many rows costs nothing per row. Its current row and the query's
// current row follow each other both ways. The grid rebuilds itself when the
// query reports new rows; while the query's controls are disabled the query
// holds those reports back and the grid keeps its rows and current row.
//
// Title buttons: while the query is open, a click on a column title whose
// field the query has makes that field the SortedField with the marker Up,
// and a click on the title of the sorted column turns Up into Down and
// Down into Up. The grid does this before it emits titelGeklickt, which is
// emitted for every title click. It sorts nothing itself: the owner rebuilds
// the query in the order the grid's state asks for.
class DatenGitter : public QTableView {
    Q_OBJECT
    Q_PROPERTY(QString SortedField READ SortedField WRITE setSortedField)
    Q_PROPERTY(QColor farbe READ farbe WRITE setFarbe)
    Q_PROPERTY(QColor wechselFarbe READ wechselFarbe WRITE setWechselFarbe)
    Q_PROPERTY(QColor festeFarbe READ festeFarbe WRITE setFesteFarbe)
    Q_PROPERTY(int zeilenHoehe READ zeilenHoehe WRITE setZeilenHoehe)
    Q_PROPERTY(int titelHoehe READ titelHoehe WRITE setTitelHoehe)
    Q_PROPERTY(bool mehrfachauswahl READ mehrfachauswahl WRITE setMehrfachauswahl)
public:
    enum class SortMarke { None, Down, Up };

    struct Spalte {
        QString feld;
        QString titel;
        int breite = 64;
    };

    explicit DatenGitter(QWidget* parent = nullptr);
    ~DatenGitter() override;

    void setAbfrage(DbAbfrage* abfrage);
    DbAbfrage* abfrage() const { return m_abfrage; }

    // Columns, in the order shown.
    void setSpalten(const QVector<Spalte>& spalten);
    void spalteHinzufuegen(const QString& feld, const QString& titel, int breite);
    int spaltenAnzahl() const { return m_spalten.size(); }
    QString spaltenFeld(int spalte) const;
    QString spaltenTitel(int spalte) const;

    // A column title drawn bold (the owner marks the sorted column).
    void setTitelFett(int spalte, bool fett);
    bool titelFett(int spalte) const;

    // Sort state. Down means descending; None and Up mean ascending.
    QString SortedField() const { return m_sortedField; }
    void setSortedField(const QString& feld);
    SortMarke SortMarker() const { return m_marke; }
    void setSortMarker(SortMarke marke);

    // Cell background, every other row's background, and the background
    // of the titles and the row indicator.
    QColor farbe() const { return m_farbe; }
    void setFarbe(const QColor& farbe);
    QColor wechselFarbe() const { return m_wechselFarbe; }
    void setWechselFarbe(const QColor& farbe);
    QColor festeFarbe() const { return m_festeFarbe; }
    void setFesteFarbe(const QColor& farbe);

    int zeilenHoehe() const;
    void setZeilenHoehe(int hoehe);
    int titelHoehe() const;
    void setTitelHoehe(int hoehe);

    // Several rows can be marked; switching it off clears the marks.
    bool mehrfachauswahl() const;
    void setMehrfachauswahl(bool an);

    // Columns sized automatically: they fill the grid's width in the
    // proportions of their given widths, none narrower than mindestbreite
    // (also when the user drags a title's edge). Too narrow a grid shows
    // every column at that width and scrolls sideways.
    void setSpaltenAutomatisch(int mindestbreite);

    // Called for every cell the grid paints, after the grid has drawn it
    // its own way, with the cell's rectangle, row (0-based, a row of the
    // query) and column: the owner draws more into it (a status picture).
    using Zellmaler = std::function<void(QPainter& maler, const QRect& zelle, int zeile, int spalte)>;
    void setZellmaler(Zellmaler maler);

protected:
    bool viewportEvent(QEvent* ereignis) override;

signals:
    // A column title was clicked; the sort state is already updated.
    void titelGeklickt(int spalte);

private:
    friend class DatenGitterModell;
    friend class DatenGitterZellmaler;

    void titelKlick(int spalte);
    void sortierPfeilZeigen();
    void datenNeu();
    void zeileFolgen();
    void ansichtZeileGewechselt(const QModelIndex& aktuell);
    void spaltenAnpassen();

    DatenGitterModell* m_modell;
    QPointer<DbAbfrage> m_abfrage;
    QVector<Spalte> m_spalten;
    QVector<bool> m_titelFett;
    QString m_sortedField;
    SortMarke m_marke = SortMarke::None;
    QColor m_farbe;
    QColor m_wechselFarbe;
    QColor m_festeFarbe;
    bool m_stelltZeile = false;
    bool m_neuAufgebaut = false; // rows replaced, current row not yet set
    int m_automatischeMindestbreite = 0; // 0: the columns keep their widths
    Zellmaler m_zellmaler;
};
