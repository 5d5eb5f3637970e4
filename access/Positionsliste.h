#pragma once
#include <QObject>
#include <QString>
#include <functional>

class DatenPanelListe;
class DbAbfrage;
class QAction;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The ordered list of a table whose rows have a key, a text, INAKTIV and
// POSITION (the user groups, every reference table), as its two editors keep
// it: the list of the active rows in POSITION order, the browse and edit
// modes of the window around it, marking a row deleted, the lookup of an
// entered text, renaming, reactivating, inserting a row that sorts last, and
// moving a row past its neighbour. What the two editors say and allow
// differently stays in each window.
//
// The table and column names are the window's: it keeps them, this class
// reads them at every statement. They are written into the SQL text, so the
// window keeps only names that einfacheNamen accepted. Keys and positions
// read from the database are bound as whole numbers; a value that is none
// stops the statement. A write of more than one statement runs in one
// transaction.
class Positionsliste : public QObject {
    Q_OBJECT
public:
    // The window's controls, by their component names.
    struct Bedienelemente {
        DatenPanelListe* Liste = nullptr; // DBCtrlGrid1, its edit DBEdit2
        QLabel* Label1 = nullptr;         // caption of the entry field
        QLabel* Label2 = nullptr;         // caption of the list
        QLineEdit* Edit1 = nullptr;       // the entry field
        QToolButton* ToolButton_Up = nullptr;
        QToolButton* ToolButton_down = nullptr;
        QToolButton* BitBtn1 = nullptr; // carries actAnlegen
        QToolButton* BitBtn5 = nullptr; // actAbbruch
        QToolButton* BitBtn4 = nullptr; // actLoeschen
        QToolButton* BitBtn2 = nullptr; // actSpeichern
        QAction* actAnlegen = nullptr;   // F2
        QAction* actLoeschen = nullptr;  // F3
        QAction* actAbbruch = nullptr;   // F12
        QAction* actSpeichern = nullptr; // F7
    };

    // The window's handlers that the controls call.
    struct Ereignisse {
        std::function<void()> actAnlegenExecute;
        std::function<void()> actLoeschenExecute;
        std::function<void()> actAbbruchExecute;
        std::function<void()> actSpeichernExecute;
        std::function<void()> DBEdit2DblClick;
        std::function<void()> ToolButton_UpClick;
        std::function<void()> ToolButton_downClick;
    };

    // Where the window keeps its table's name, key column and text column.
    struct Namen {
        const QString* Tabelle;
        const QString* ID_Feld;
        const QString* Feld;
    };

    // quListe is the list shown by the control; quSuchen serves the lookup,
    // quSpeichern the insert and the moves.
    Positionsliste(const Bedienelemente& elemente, DbAbfrage* quListe, DbAbfrage* quSuchen, DbAbfrage* quSpeichern,
                   const Namen& namen, QObject* parent);

    // What both windows do once their layout is made: the captions as wide
    // as their text; the edit DBEdit2 that every panel of the list repeats
    // (its place, colour and font come from the layout); the buttons
    // carrying the actions, with their pictures; the list over quListe; the
    // window's handlers bound (each through the error display). The window
    // lets this class reach them.
    template <class Fenster, class Ui>
    static Positionsliste* einrichten(Fenster* fenster, Ui& ui, DbAbfrage* quListe, DbAbfrage* quSuchen,
                                      DbAbfrage* quSpeichern, const Namen& namen);

    // FormCreate of both windows: the design size, which the list's painted
    // panels follow.
    static void Designgroesse(QWidget* fenster, DatenPanelListe* liste);

    // Table, key column and text column may be written into SQL text: each
    // is a plain identifier.
    static bool einfacheNamen(const QString& Tabelle, const QString& ID_Feld, const QString& Feld);

    // Browse mode; also what leaving the edit mode does: the entry field
    // cleared and hidden with its caption, the move buttons shown, F2 and F3
    // enabled, F7 and F12 disabled, the list enabled in its normal text colour.
    void Browse();
    // Edit mode for a new entry: empty entry field with the focus, move
    // buttons hidden, F2 and F3 disabled, F7 and F12 enabled, list disabled.
    void Neu();
    // Edit mode for renaming the current entry: as Neu, with the entry's
    // text in the entry field and the list's text drawn grey.
    void Umbenennen();

    // Reloads the active rows in POSITION order (rows on one position by
    // key); the first row is then current.
    void Liste_laden();
    bool leer() const;
    bool hatAktuelleZeile() const;
    QString aktuellerText() const;
    qint64 aktuellerSchluessel() const;

    // F3: texts for which geschuetzt is true (and an empty list) are refused
    // with "Dieser Datensatz darf nicht gelöscht werden!"; otherwise the
    // question (default No), and on Yes the row is marked deleted through the
    // list query, the list reloaded, and F3 disabled when it is empty.
    void Loeschen(const std::function<bool(const QString&)>& geschuetzt);

    // The lookup of an entered text in quSuchen; the first row decides.
    struct Fund {
        bool gefunden = false;
        bool inaktiv = false;
        qint64 Schluessel = 0;
        bool erledigt = false; // the save ends here (empty entry)
    };
    enum class Reihenfolge { NachText, NachSchluessel };
    Fund Suchen(const QString& text, Reihenfolge reihenfolge);

    // The first two steps of a save: an empty entry is answered with the
    // box leer (caption "Achtung", warning icon) and ends the save;
    // otherwise the text is looked up.
    Fund Eingabe_suchen(const QString& text, const QString& leer, Reihenfolge reihenfolge);
    // The entered text is held by an active row: the box with the text
    // (caption "Information", no icon).
    static void existiert(const QString& text);
    // The entered text is held by a deleted row: the question (caption
    // "Sicherheitsabfrage", no icon, Yes as default); true on Yes.
    static bool reaktivieren_fragen(const QString& text);

    // The writes of a save, each through the given query. True when the row
    // was there to be written (also when it already held the values).
    bool Text_schreiben(DbAbfrage* q, qint64 schluessel, const QString& text);
    bool Reaktivieren(DbAbfrage* q, qint64 schluessel);
    // Runs the window's insert statement (a new row with POSITION 0) with
    // the text bound to the parameter, reads the new key and makes it the
    // row's POSITION, all in one transaction; returns the key. When the
    // database numbered no key for the row (a table without a key counter)
    // or the position finds no row, the insert is undone and Fehler raised.
    qint64 Einfuegen(const QString& insertSQL, const QString& parameter, const QString& text);

    // Moves the current row one place. No neighbour in that direction (or
    // no current row): the box with keinNachbar; the first, empty entry
    // (key 1) on either side: the box with ersterEintrag; both with caption
    // "Hinweis" and the warning icon, the current row kept. Otherwise the
    // two rows change places in the list in one transaction: with distinct
    // positions the two swap theirs; rows that share a position are first
    // put apart, so the order always changes as shown and no two rows of
    // the list keep one position (rows without one, which sort first, are
    // left alone; the two rows themselves need one). The list is reloaded
    // and the moved row made current again.
    enum class Richtung { Hoch, Runter };
    void Verschieben(Richtung richtung, const QString& keinNachbar, const QString& ersterEintrag);

    // Key of the row being deleted, renamed or reactivated, and its text.
    qint64 iPosNr = 0;
    QString sPosNr;

    // Sets the window's size (its client area; the frame comes on top) and
    // centres it on the screen.
    static void Groesse_setzen(QWidget* fenster, int breite, int hoehe);

private:
    void einrichten(const Ereignisse& ereignisse);
    qint64 zahlAn(int zeile, const QString& feld) const;
    void schreibePosition(qint64 schluessel, qint64 position);
    const QString& tabelle() const { return *m_namen.Tabelle; }
    const QString& idFeld() const { return *m_namen.ID_Feld; }
    const QString& textFeld() const { return *m_namen.Feld; }

    Bedienelemente m_el;
    DbAbfrage* m_quListe;
    DbAbfrage* m_quSuchen;
    DbAbfrage* m_quSpeichern;
    Namen m_namen;
};

// A whole number read from the database; raises KonvertierungsFehler
// naming the column when the text is none.
qint64 ganzeZahl(const QString& text, const QString& spalte);

template <class Fenster, class Ui>
Positionsliste* Positionsliste::einrichten(Fenster* fenster, Ui& ui, DbAbfrage* quListe, DbAbfrage* quSuchen,
                                           DbAbfrage* quSpeichern, const Namen& namen)
{
    Bedienelemente el;
    el.Liste = ui.DBCtrlGrid1;
    el.Label1 = ui.Label1;
    el.Label2 = ui.Label2;
    el.Edit1 = ui.Edit1;
    el.ToolButton_Up = ui.ToolButton_Up;
    el.ToolButton_down = ui.ToolButton_down;
    el.BitBtn1 = ui.BitBtn1;
    el.BitBtn5 = ui.BitBtn5;
    el.BitBtn4 = ui.BitBtn4;
    el.BitBtn2 = ui.BitBtn2;
    el.actAnlegen = ui.actAnlegen;
    el.actLoeschen = ui.actLoeschen;
    el.actAbbruch = ui.actAbbruch;
    el.actSpeichern = ui.actSpeichern;
    Ereignisse e;
    e.actAnlegenExecute = [fenster] { fenster->actAnlegenExecute(); };
    e.actLoeschenExecute = [fenster] { fenster->actLoeschenExecute(); };
    e.actAbbruchExecute = [fenster] { fenster->actAbbruchExecute(); };
    e.actSpeichernExecute = [fenster] { fenster->actSpeichernExecute(); };
    e.DBEdit2DblClick = [fenster] { fenster->DBEdit2DblClick(); };
    e.ToolButton_UpClick = [fenster] { fenster->ToolButton_UpClick(); };
    e.ToolButton_downClick = [fenster] { fenster->ToolButton_downClick(); };
    auto* liste = new Positionsliste(el, quListe, quSuchen, quSpeichern, namen, fenster);
    liste->einrichten(e);
    return liste;
}
