#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "contacts/KontaktFoto.h"

// One contact of one kind ("Debitor", "Kreditor" or "Mitarbeiter"): its
// KONTAKTDATEN row and the row of its kind table, as flat properties.
// Numbers, keys and dates are held as text, dates as "dd.MM.yyyy".
// The two properties that would begin with an underscore and a capital
// letter (reserved names in C++) drop the underscore. Their columns and
// starting values are listed once, in contacts/Kontaktfeldtabelle.h.
class TgsKontakt {
public:
    // Sets the kind and the starting values; the creditor's properties,
    // Muster and Datum_ESD_Messung keep what they hold.
    void Init(const QString& sKontaktart);

    bool NeuerDatensatz = false;     // not yet stored: the save inserts first
    QString KontaktArt;              // "Debitor", "Kreditor" or "Mitarbeiter"
    QString Kontaktdaten_ID;
    QString Firma;
    QString Firma_Zusatz;
    QString Geschlecht_ID;
    QString Anrede_ID;
    QString Anrede;
    QString Titel_ID;
    QString Nachname;
    QString Vorname;
    QString Strasse1;
    QString Strasse2;
    QString Postfach;
    QString PLZ_ID;
    QString PLZ;
    QString Ort;
    QString Land;
    QString Tel_P;
    QString Handy;
    QString Tel_G1;
    QString Tel_G2;
    QString Fax_P;
    QString Fax_G;
    QString Email_P;
    QString Email_G;
    QString Internet;
    QString Geburtstag;
    QString Zivilstand_ID;
    QString Zivilstand;
    QString Kontoinhaber1;
    QString Konto1;
    QString BLZ1;
    QString Bank1;
    QString Iban1;
    QString Swift1;
    QString Kontoinhaber2;
    QString Konto2;
    QString BLZ2;
    QString Bank2;
    QString Iban2;
    QString Swift2;
    bool Mitarbeiter = false;
    bool Debitor = false;
    bool Kreditor = false;
    bool Webkontakt = false;
    bool Geloescht = false;          // INAKTIV of the kind table
    QString Mitarbeiter_ID;
    QString Abteilung_ID;
    QString Gesperrt;                // "J" or "N"
    QString Passwort;                // the password's MD5 digest
    QString Benutzergruppe_ID;
    QString Anmerkungen;             // full Unicode both ways
    QString MA_ANG_Status_ID;
    QString Loginname;
    KontaktFoto Foto;                // set by the load of an employee
    QString Personalnummer;
    QString Debitor_ID;
    QString Abteilung;               // KONTAKTDATEN.ABTEILUNG, free text
    QString Debitor_Shop_ID;
    QString DebitorNr;
    QString DebitorNr_WE;
    QString DebitorNr_RE;
    QString Debitor_seit;
    QString Skonto_Tage;
    QString Skonto_Prozent;
    QString Zahlungsziel;
    QString Kreditlimit;
    bool Portofrei = false;
    QString Rabatt_Prozent;
    bool Mahnsperre = false;
    bool Liefersperre = false;
    bool Rechnungssperre = false;
    bool Sammelrechnung = false;
    bool Abrechnung_SAP = false;
    bool Abrechnung_BH = false;
    bool Werbung_Brief = false;
    bool Werbung_Email = false;
    bool Kursprogramm = false;
    QString Werbestufe;
    QString Debitoren_Gruppe_ID;
    QString Kreditor_ID;
    QString Kreditor_Nr;
    QString Kunden_Nr;
    QString Kreditor_Art_PF;
    QString MWST_Nr;                 // KREDITOREN.USTID
    QString Kreditor_seit;
    QString UVP_Bindung;             // "J" or "N"

    QString Muster() const { return FMuster; }
    void setMuster(const QString& wert) { FMuster = wert; }

    QString GetDatum_ESD_Messung() const { return FDatum_ESD_Messung; }
    void SetDatum_ESD_Messung(const QString& wert) { FDatum_ESD_Messung = wert; }
    QString Datum_ESD_Messung() const { return GetDatum_ESD_Messung(); }
    void setDatum_ESD_Messung(const QString& wert) { SetDatum_ESD_Messung(wert); }

private:
    QString FMuster;
    QString FDatum_ESD_Messung;
};

// The contact record the windows use: search, load and save.
//
// Usual order: Init, then either Suchen and LadeDaten (an existing contact)
// or NeuerDatensatz = true (a new one), set the properties, SpeichereDaten.
class TKontakt : public TgsKontakt {
public:
    // Copies the current row of fdmKontakt->quKontakt into the properties.
    void LadeDaten();
    bool Datenpruefung();
    // Replaces the rows of fdmKontakt->quKontakt with the contacts of the
    // record's kind whose column DBIndexfeld matches Suchbegriff. A search
    // the database refuses leaves the result closed and reports nothing.
    void Suchen(const QString& Suchbegriff, const QString& DBIndexfeld, bool SortUp);
    void SuchenInklGeloeschterDS(const QString& Suchbegriff, const QString& DBIndexfeld, bool SortUp);
    // Writes the contact and its kind's row in one transaction; false (after
    // a message) when anything failed, and then nothing was written. When the
    // commit's answer is lost, the new rows are looked up: found, the save
    // counts as done; unknown, the record keeps their keys and says so.
    bool SpeichereDaten();
    bool SpeichereDaten_Debitor();
    bool SpeichereDaten_Kreditor();
    bool SpeichereDaten_Mitarbeiter();

private:
    // What a save takes over from the database. A save that is rolled back
    // gives these back, so the record names no row that does not exist.
    struct Schluessel {
        bool NeuerDatensatz = false;
        QString Kontaktdaten_ID, Debitor_ID, DebitorNr, Kreditor_ID, Kreditor_Nr, Mitarbeiter_ID, Passwort;
    };
    Schluessel schluesselMerken() const;
    void schluesselZuruecksetzen(const Schluessel& s);
    // Runs the writes in one transaction; a failure resets the keys and is
    // passed on. A commit whose answer was lost counts as done when the rows
    // it inserted are there.
    void schreibenInTransaktion(const std::function<void()>& schreiben);
    // Whether the rows inserted since vorher are in the database; raises
    // when that cannot be found out.
    bool eingefuegteZeilenVorhanden(const Schluessel& vorher);
    void ungewissKlaeren();
    void Kontaktdaten_schreiben();
    void Debitor_schreiben();
    void Kreditor_schreiben();
    void Mitarbeiter_schreiben();

    bool bGeloeschteDS = false;
    // A save whose commit lost its answer and could not be checked: the keys
    // before it and the keys it left. The record keeps the latter, marked
    // as stored, so that the next save looks first instead of inserting again.
    struct Ungewiss {
        Schluessel vorher, nachher;
    };
    std::optional<Ungewiss> m_ungewiss;
};
