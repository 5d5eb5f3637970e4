#pragma once
#include <QObject>
#include <QString>
#include <initializer_list>

class DbAbfrage;
class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;
class SuchKombobox;
class TKontakt;

// The fields that the contact windows share, written once: the postcode
// field with its "..." button and the postcode picker, the salutation and
// title lists with their lookups when they are left, and the remarks.
//
// A window makes one after setupUi and hands it its controls and queries:
//
//     m_kontaktfelder = new Kontaktfelder(this, {ui->edPLZ, ui->edOrt, ui->edLand, ui->JvXPButton_PLZ,
//                                                ui->jvDBSearchCB_Anrede, ui->jvDBSearchCB_Titel,
//                                                quAnrede, quTitel, quSuchen, quPLZ, kTitelGeloescht});
//     at each Start:   Vorgaben_laden(), then anzeigen(record) + Anrede_und_Titel_waehlen()
//                      for a record shown, or leeren() for a new one
//     when saving:     uebernehmen(record)
//
// The keys the save writes (sAnrede_ID, sTitel_ID, sPLZ_ID) live here and
// follow what the user types or picks; the handlers run through the error
// display.
class Kontaktfelder : public QObject {
    Q_OBJECT
public:
    struct Teile {
        QLineEdit* edPLZ;
        QLineEdit* edOrt;
        QLineEdit* edLand;
        QAbstractButton* JvXPButton_PLZ;
        SuchKombobox* jvDBSearchCB_Anrede;
        SuchKombobox* jvDBSearchCB_Titel;
        // The window's queries: the two lists, the lookups by name, the
        // postcode lookups.
        DbAbfrage* quAnrede;
        DbAbfrage* quTitel;
        DbAbfrage* quSuchen;
        DbAbfrage* quPLZ;
        // The message when the title key is not in the list; it names the
        // kind of contact ("Der zugehörige Titel wurde gelöscht!" CR LF "Der
        // Titel des Mitarbeiters muss daher neu zugeordnet werden!").
        QString TitelGeloescht;
        // The remarks, one of the two kinds of text field, or none.
        QTextEdit* reAnmerkungen = nullptr;
        QPlainTextEdit* memoAnmerkungen = nullptr;
        // Where the focus goes after the "..." button; none leaves it where
        // it is.
        QWidget* FokusNachPLZKnopf = nullptr;
        // True: leaving the salutation or title list looks its text up only
        // once the user has picked or typed in it since the last
        // Vorgaben_laden, so a loaded key the list does not show is kept.
        // False: every time the list is left.
        bool NachschlagenNurNachEingabe = true;
        // True: a typed postcode is compared with the stored ones as a
        // number ("1067" finds "01067"). False: as the text it is.
        bool PLZAlsZahl = true;
    };

    Kontaktfelder(QWidget* fenster, const Teile& teile);

    // The salutation and title lists, active entries by position; the keys
    // become those of their first entries. Called at every Start, it also
    // starts the postcode field's state of the run afresh.
    void Vorgaben_laden();
    // The keys, the postcode with place and country, and the remarks of the
    // record.
    void anzeigen(const TKontakt& k);
    // Selects the salutation and title entries of the keys; a key the list
    // lacks selects nothing (the key is kept) and, with Melden, is reported.
    void Anrede_und_Titel_waehlen(bool Melden = true);
    // Clears postcode, place, country, the remarks and the postcode key (a
    // new contact must not inherit the place shown before).
    void leeren();
    // Writes the keys, postcode, place, country and remarks into the record.
    void uebernehmen(TKontakt& k) const;

    // The save's test of its required fields: every one holds text, and the
    // postcode has named a place: a postcode key, and a place beside it.
    // Mussfelder_warnen shows the save's message when the test fails.
    bool Mussfelder_gefuellt(std::initializer_list<const QLineEdit*> felder) const;
    static void Mussfelder_warnen();

    // The remarks as the save writes them: unedited exactly as loaded; once
    // edited, every character as it stands, line breaks as CR LF.
    QString Anmerkungen() const;
    void Anmerkungen_anzeigen(const QString& text);

    // Selects the list entry whose key column holds the key; false (and no
    // selection) when no entry has it.
    static bool Eintrag_waehlen(DbAbfrage* abfrage, const QString& Schluesselfeld, const QString& Schluessel,
                                SuchKombobox* liste);

    // The handlers, connected by the component itself.
    void edPLZEnter();
    void edPLZExit();
    void JvXPButton_PLZClick();
    void jvDBSearchCB_AnredeExit();
    void jvDBSearchCB_TitelExit();

    QString sAnrede_ID;
    QString sTitel_ID;
    QString sPLZ_ID;
    QString sAktuelle_PLZ;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The place chosen in the postcode picker, by the key it handed back;
    // false when nothing usable came back.
    bool PLZ_aus_Auswahl();
    void Picker_zeigen(const QString& PLZ);
    QString AnmerkungenRoh() const;
    // The remarks' text field, of whichever kind; none without remarks.
    QWidget* AnmerkungenFeld() const;

    Teile m_t;
    // Whether the user has picked or typed in the lists since Vorgaben_laden.
    bool m_anredeGeaendert = false;
    bool m_titelGeaendert = false;
    // The postcode field lost the focus to another window, not to a control
    // of its own window.
    bool m_plzAnderesFenster = false;
    // The remarks as loaded, and as the text field holds them right after.
    QString m_anmerkungenGeladen;
    QString m_anmerkungenAngezeigt;
};
