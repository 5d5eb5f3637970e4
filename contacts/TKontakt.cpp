/*
 * Search, load and save of the contact record for the three kinds debtor, creditor and employee.
 * Suchen builds a list query on fdmKontakt's quKontakt and notes its kind in ergebnisArt.
 * LadeDaten re-reads the single found row by the kind's key and copies the columns named in the
 * field tables into the properties. Each save runs its writers in schreibenInTransaktion on
 * quSpeichern's connection, restoring the remembered keys when the write fails. When a commit's
 * outcome is lost, the inserted rows are looked up; an outcome that cannot be checked waits in
 * m_ungewiss until the next save.
 */
#include "contacts/TKontakt.h"

#include "platform/DbAbfrage.h"
#include "platform/Fenstergeruest.h"
#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"
#include "platform/Meldungen.h"
#include "core/TDB_Key.h"
#include "core/TFKurzmeldung.h"
#include "platform/Textwerkzeuge.h"
#include "contacts/Kontaktfeldtabelle.h"
#include "contacts/Kontaktsuche.h"
#include "contacts/TfdmKontakt.h"
#include "core/ToolHashMD5.h"

#include <QDate>

namespace {

// Compared with KontaktArt and ergebnisArt case-sensitively, so "debitor" is no kind.
const QString kDebitor = QStringLiteral("Debitor");
const QString kKreditor = QStringLiteral("Kreditor");
const QString kMitarbeiter = QStringLiteral("Mitarbeiter");


// Raises instead of returning null, so each writer and the load fail at their first use of the
// module.
TfdmKontakt& datenmodul()
{
    if (!fdmKontakt)
        throw Fehler(QStringLiteral("Das Datenmodul fdmKontakt ist nicht angelegt."));
    return *fdmKontakt;
}

DbVerbindung& verbindungVon(DbAbfrage& q)
{
    if (!q.verbindung())
        throw DatenbankFehler(QStringLiteral("Keine Verbindung zugewiesen"));
    return *q.verbindung();
}

// The key the server gave the row just inserted on this connection.
QString letzterSchluessel(DbAbfrage& q)
{
    // LAST_INSERT_ID belongs to the connection, so this runs on the insert's own query, directly
    // after the insert and before any other insert on it.
    q.setSQL(QStringLiteral("Select LAST_INSERT_ID()"));
    q.open();
    // An empty result gives an empty key; for KONTAKTDATEN_ID and MITARBEITER_ID the following
    // schluesselPruefen then refuses it.
    return q.recordCount() > 0 ? DbAbfrage::alsText(q.wertAn(0, 0)) : QString();
}

// An update keyed by an empty text would match no row and still look like
// a success.
void schluesselPruefen(const QString& wert, const QString& spalte)
{
    // Whitespace alone also counts as empty: "  " is refused too.
    if (wert.trimmed().isEmpty())
        throw Fehler(QStringLiteral("Kein Schlüssel in %1: es gibt keinen Datensatz, der geändert werden könnte.")
                         .arg(spalte));
}

// k + s - 1 in 32-bit arithmetic, as the numbers were always made.
qint32 nummerAusSchluessel(qint32 k, qint32 s)
{
    // Unsigned arithmetic wraps instead of overflowing. Key 57 with start number 10000 gives
    // 10056, and start number 1 makes the number equal the key. Key 2 with start 2147483647 gives
    // -2147483648.
    return static_cast<qint32>(static_cast<quint32>(k) + static_cast<quint32>(s) - 1u);
}

QString heute() { return QDate::currentDate().toString(Datumsformat); }

qint32 ganzzahlOder(const QString& text, qint32 vorgabe)
{
    qint32 wert = 0;
    // Whatever textZuInt refuses is replaced by the default; for example, an unparsable
    // Zahlungsziel is bound as 30.
    return textZuInt(text, wert) ? wert : vorgabe;
}

void notiz(const QString& titel)
{
    // Without the notice window the save still succeeds, just without a notice.
    if (FKurzmeldung)
        FKurzmeldung->Start(titel, QString());
}

QString fehlerText(const QString& klasse, const QString& text)
{
    // Class "DatenbankFehler" with text "x" gives the heading, a blank line, then
    // "DatenbankFehler:x".
    return QStringLiteral("Fehler beim speichern der Daten...\r\n\r\n") + klasse + QLatin1Char(':') + text;
}

// A new employee needs the standard password as its first password: without
// one the account could sign in with an empty password. The save then writes
// nothing and says why.
class KeinStandardpasswort : public Fehler {
public:
    KeinStandardpasswort()
        : Fehler(QStringLiteral("Für neue Mitarbeiter ist kein Standardpasswort eingerichtet. "
                                "Der Mitarbeiter wurde nicht gespeichert."))
    {
    }
};

// The save's commit lost its answer, and whether it landed could not be
// found out either.
class AusgangUnbekannt : public Fehler {
public:
    AusgangUnbekannt()
        : Fehler(QStringLiteral("Ob die Daten gespeichert wurden, ist unbekannt. Bitte den Datensatz neu laden."))
    {
    }
};

void keinStandardpasswortMelden(const KeinStandardpasswort& e)
{
    Meldungen::MessageDlg(e.text(), Meldungen::Typ::Warnung, Meldungen::Ok);
}

// ---------------------------------------------------------------------------
// The search
// ---------------------------------------------------------------------------

struct Suchspalte {
    const char* name;   // DBIndexfeld
    const char* spalte; // qualified column
    bool praefix;       // term followed by "%", else the term itself
};

// A non-prefix entry is compared with "=" when the term is a canonical whole number; otherwise it
// is matched with LIKE but without a trailing "%". KREDITOR_ID is the only key searched as a
// prefix.
const Suchspalte kSuchspalten[] = {
    {"MITARBEITER_ID", "MITARBEITER.MITARBEITER_ID", false},
    {"PERSONALNUMMER", "MITARBEITER.PERSONALNUMMER", true},
    {"LOGINNAME", "MITARBEITER.LOGINNAME", true},
    {"KONTAKTDATEN_ID", "KONTAKTDATEN.KONTAKTDATEN_ID", false},
    {"DEBITOR_ID", "DEBITOREN.DEBITOR_ID", false},
    {"DEBITORNR", "DEBITOREN.DEBITORNR", true},
    {"KREDITOR_ID", "KREDITOREN.KREDITOR_ID", true},
    {"KREDITOR_NR", "KREDITOREN.KREDITOR_NR", true},
    {"FIRMA", "KONTAKTDATEN.FIRMA", true},
    {"NACHNAME", "KONTAKTDATEN.NACHNAME", true},
    {"VORNAME", "KONTAKTDATEN.VORNAME", true},
    {"STRASSE1", "KONTAKTDATEN.STRASSE1", true},
    {"STRASSE2", "KONTAKTDATEN.STRASSE2", true},
    {"PLZ", "PLZ.PLZ", true},
    {"ORT", "PLZ.ORT", true},
};

// An exact, case-sensitive lookup by name; null means the search offers no filter for that name.
const Suchspalte* suchspalte(const QString& name)
{
    for (const Suchspalte& s : kSuchspalten)
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

// The tables of a kind: its own table and its key.
struct Artinfo {
    QString tabelle;
    QString schluessel;
};

// An unknown kind returns false and leaves info unchanged.
bool artinfo(const QString& art, Artinfo& info)
{
    if (art == kDebitor)
        info = {QStringLiteral("DEBITOREN"), QStringLiteral("DEBITOR_ID")};
    else if (art == kMitarbeiter)
        info = {QStringLiteral("MITARBEITER"), QStringLiteral("MITARBEITER_ID")};
    else if (art == kKreditor)
        info = {QStringLiteral("KREDITOREN"), QStringLiteral("KREDITOR_ID")};
    else
        return false;
    return true;
}

using Spalten = QVector<QPair<QString, QStringList>>; // table, its columns

// {("PLZ", ["PLZ", "ORT"])} gives "PLZ.PLZ, PLZ.ORT"; the order is the order of the tables, then
// of their columns.
QString spaltenliste(const Spalten& tabellen)
{
    QStringList s;
    for (const auto& t : tabellen)
        for (const QString& n : t.second)
            s << t.first + QLatin1Char('.') + n;
    return s.join(QStringLiteral(", "));
}

// The search result: the keys and what a list of the kind shows, nothing
// more. A search runs at every key the user types and may list every
// employee; the photos and the other columns stay on the server until a
// contact is loaded.
QString suchspalten(const QString& art)
{
    if (art == kDebitor)
        return spaltenliste({{"DEBITOREN", {"DEBITOR_ID", "KONTAKTDATEN_ID", "DEBITORNR"}},
                             {"KONTAKTDATEN", {"FIRMA", "NACHNAME"}}});
    if (art == kKreditor)
        return spaltenliste({{"KREDITOREN", {"KREDITOR_ID", "KONTAKTDATEN_ID", "KREDITOR_NR"}},
                             {"KONTAKTDATEN", {"FIRMA", "NACHNAME"}}});
    // Any other kind gets the employee columns; Suchen only gets here after artinfo has accepted
    // the kind.
    return spaltenliste({{"MITARBEITER", {"MITARBEITER_ID", "KONTAKTDATEN_ID", "PERSONALNUMMER", "LOGINNAME"}},
                         {"KONTAKTDATEN", {"NACHNAME"}}});
}

// What LadeDaten reads: the kind table, KONTAKTDATEN and the lookup texts.
// Where two tables share a name, the kind table's column (and
// KONTAKTDATEN.ABTEILUNG) is the one selected. The photo is not among them.
QString ladespalten(const QString& art)
{
    Spalten s;
    if (art == kDebitor)
        s << qMakePair(QStringLiteral("DEBITOREN"),
                       QStringList{"DEBITOR_ID", "KONTAKTDATEN_ID", "DEBITOR_SEIT", "INAKTIV", "DEBITORNR",
                                   "DEBITORNR_RE", "DEBITORNR_WE", "DEBITOR_SHOP_ID", "DEBITOREN_GRUPPE_ID",
                                   "SKONTO_TAGE", "SKONTO_PROZENT", "ZAHLUNGSZIEL", "KREDITLIMIT", "RABATT_PROZENT",
                                   "WERBESTUFE", "PORTOFREI", "MAHNSPERRE", "LIEFERSPERRE", "RECHNUNGSSPERRE",
                                   "SAMMELRECHNUNG", "ABRECHNUNG_SAP", "ABRECHNUNG_BH", "WERBUNG_BRIEF",
                                   "WERBUNG_EMAIL", "KURSPROGRAMM", "ANMERKUNGEN"});
    else if (art == kKreditor)
        s << qMakePair(QStringLiteral("KREDITOREN"),
                       QStringList{"KREDITOR_ID", "KONTAKTDATEN_ID", "INAKTIV", "KREDITOR_NR", "KUNDEN_NR",
                                   "KREDITOR_ART_PF", "USTID", "UVP_BINDUNG", "SKONTO_TAGE", "SKONTO_PROZENT",
                                   "ZAHLUNGSZIEL", "KREDITLIMIT", "RABATT_PROZENT", "ANMERKUNGEN"});
    else
        s << qMakePair(QStringLiteral("MITARBEITER"),
                       QStringList{"MITARBEITER_ID", "KONTAKTDATEN_ID", "PERSONALNUMMER", "LOGINNAME", "PASSWORT",
                                   "GESPERRT", "BENUTZERGRUPPE_ID", "ABTEILUNG_ID", "MA_ANG_STATUS_ID",
                                   "DATUM_ESD_MESSUNG", "ANMERKUNGEN", "INAKTIV"});
    // These columns follow the kind table's for every kind; PLZ, LAENDER and VORGABEN_ANREDE add
    // the texts that the load's left joins reach.
    s << qMakePair(QStringLiteral("KONTAKTDATEN"),
                   QStringList{"ANREDE_ID", "TITEL_ID", "GESCHLECHT_ID", "FIRMA", "FIRMA_ZUSATZ", "VORNAME",
                               "NACHNAME", "ABTEILUNG", "STRASSE1", "STRASSE2", "POSTFACH", "PLZ_ID", "TEL_P",
                               "FAX_P", "EMAIL_P", "TEL_G1", "TEL_G2", "FAX_G", "EMAIL_G", "HANDY", "INTERNET",
                               "GEBURTSTAG", "ZIVILSTAND_ID", "KONTOINHABER1", "KONTO1", "BANK1", "BLZ1", "IBAN1",
                               "SWIFT1", "KONTOINHABER2", "KONTO2", "BANK2", "BLZ2", "IBAN2", "SWIFT2",
                               "MITARBEITER", "DEBITOR", "KREDITOR", "WEBKONTAKT"})
      << qMakePair(QStringLiteral("PLZ"), QStringList{"PLZ", "ORT"})
      << qMakePair(QStringLiteral("LAENDER"), QStringList{"LAND"})
      << qMakePair(QStringLiteral("VORGABEN_ANREDE"), QStringList{"ANREDE"});
    return spaltenliste(s);
}

// The column of the search's tables that a name stands for, with its table
// (where two tables share a name, the one the load reads); empty for a name
// the search does not offer.
QString ergebnisspalte(const QString& art, const QString& name)
{
    // The leading dot keeps the name whole: "ORT" finds "PLZ.ORT" but not a column that merely
    // ends in those letters.
    const QString endung = QLatin1Char('.') + name;
    // Splitting on ", " undoes spaltenliste's join, since no column name contains that separator.
    QStringList spalten = ladespalten(art).split(QStringLiteral(", "));
    // The columns of the joined tables that the load does not read.
    spalten << QStringLiteral("PLZ.BUNDESLAND") << QStringLiteral("PLZ.LAENDER_ID") << QStringLiteral("LAENDER.LAND_ID")
            << QStringLiteral("VORGABEN_ANREDE.POSITION") << QStringLiteral("VORGABEN_TITEL.TITEL");
    if (art == kMitarbeiter)
        spalten << QStringLiteral("MITARBEITER.RUFNAME") << QStringLiteral("MITARBEITER.SACHBEARBEITERNAME")
                << QStringLiteral("VORGABEN_MA_ANG_STATUS.MA_ANG_STATUS");
    if (art == kKreditor)
        spalten << QStringLiteral("KREDITOREN.KREDITOR_SEIT") << QStringLiteral("KREDITOREN.NAE_FREIE_ARTNR");
    // The first match wins, and the kind table comes first: for a debtor, "INAKTIV" gives
    // "DEBITOREN.INAKTIV".
    for (const QString& spalte : spalten)
        if (spalte.endsWith(endung))
            return spalte;
    return QString();
}

} // namespace

// ---------------------------------------------------------------------------
// TgsKontakt
// ---------------------------------------------------------------------------

void TgsKontakt::Init(const QString& sKontaktart)
{
    KontaktArt = sKontaktart;
    // Start::Wert fields get their starting text, so a fresh debtor has DebitorNr "1" and
    // Skonto_Tage "10"; behalten fields keep what they held.
    for (const Kontaktfeldtabelle::Textfeld& f : Kontaktfeldtabelle::texte()) {
        if (f.start == Kontaktfeldtabelle::Start::leeren)
            (this->*f.feld).clear();
        else if (f.start == Kontaktfeldtabelle::Start::Wert)
            this->*f.feld = QLatin1String(f.startwert);
    }
    // Every flag gets its starting value, so Init leaves NeuerDatensatz false.
    for (const Kontaktfeldtabelle::Flag& f : Kontaktfeldtabelle::flags())
        this->*f.feld = f.startwert;
    // A default KontaktFoto holds no key and reads nothing.
    Foto = KontaktFoto();

    // An unknown kind is only reported: the record keeps it, and Suchen then returns with an empty
    // result.
    if (KontaktArt != kDebitor && KontaktArt != kMitarbeiter && KontaktArt != kKreditor)
        Meldungen::ShowMessage(QStringLiteral("Das Objekt TKontakt wurde fehlerhaft initialisiert.\r\n"
                                              "Erlaubte Übergabeparameter sind: \r\n"
                                              "- Debitor\r\n"
                                              "- Kreditor\r\n"
                                              "- Mitarbeiter"));
}

// ---------------------------------------------------------------------------
// Search and load
// ---------------------------------------------------------------------------

bool TKontakt::Datenpruefung() { return true; }

void TKontakt::SuchenInklGeloeschterDS(const QString& Suchbegriff, const QString& DBIndexfeld, bool SortUp)
{
    // The flag widens only this one search: it is set around the call and cleared after it.
    bGeloeschteDS = true;
    Suchen(Suchbegriff, DBIndexfeld, SortUp);
    bGeloeschteDS = false;
}

void TKontakt::Suchen(const QString& Suchbegriff, const QString& DBIndexfeld, bool SortUp)
{
    // Without the data module nothing happens, and the old result stays as it was.
    if (!fdmKontakt)
        return;
    DbAbfrage& q = *fdmKontakt->quKontakt;
    // Locked before the old result is dropped: the views are rebuilt once,
    // with the new rows.
    Sanduhr sanduhr;
    AnzeigeSperre sperre(q);
    // Empty SQL and an empty ergebnisArt mean that any early return below leaves no old rows and
    // no kind for LadeDaten to rely on.
    q.setSQL(QString());
    fdmKontakt->ergebnisArt.clear();
    try {
        Artinfo art;
        if (!artinfo(KontaktArt, art))
            return;
        const QString& tabelle = art.tabelle;
        const bool mitarbeiter = KontaktArt == kMitarbeiter;
        const Suchspalte* such = suchspalte(DBIndexfeld);
        // The sort column is written into the SQL text: it is taken from the
        // search's own list, never from the caller's text. A name the
        // search does not offer finds nothing, as a refused query would.
        const QString sortierspalte =
            such ? QString(QLatin1String(such->spalte)) : ergebnisspalte(KontaktArt, DBIndexfeld);
        if (sortierspalte.isEmpty())
            return;
        // A key such as MITARBEITER_ID "42" is compared with "= 42"; "042" or "A1" falls back to
        // LIKE with the text as it is.
        const bool alsZahl = such && !such->praefix && Kontaktsuche::istSchluesselzahl(Suchbegriff);

        // The tables are joined by where conditions, so only contacts with matching postcode,
        // country, salutation and title rows are listed; LadeDaten uses left joins instead.
        QString sql = QStringLiteral("Select ") + suchspalten(KontaktArt) + QStringLiteral("\nfrom ") + tabelle
                      + QStringLiteral(", KONTAKTDATEN, PLZ, LAENDER, VORGABEN_ANREDE, VORGABEN_TITEL");
        if (mitarbeiter)
            sql += QStringLiteral(", VORGABEN_ABTEILUNG, VORGABEN_MA_ANG_STATUS");
        sql += QStringLiteral("\nwhere ") + tabelle + QStringLiteral(".KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID");
        // Without a filter column (a name only ergebnisspalte knows), every contact of the kind is
        // listed, sorted by that column.
        if (such)
            sql += QStringLiteral("\n  and ") + QLatin1String(such->spalte)
                   + (alsZahl ? QStringLiteral(" = :Suchbegriff") : QStringLiteral(" LIKE :Suchbegriff"));
        sql += QStringLiteral("\n  and KONTAKTDATEN.PLZ_ID = PLZ.PLZ_ID"
                              "\n  and KONTAKTDATEN.ANREDE_ID = VORGABEN_ANREDE.ANREDE_ID"
                              "\n  and KONTAKTDATEN.TITEL_ID = VORGABEN_TITEL.TITEL_ID");
        if (mitarbeiter)
            sql += QStringLiteral("\n  and MITARBEITER.ABTEILUNG_ID = VORGABEN_ABTEILUNG.ABTEILUNG_ID"
                                  "\n  and MITARBEITER.MA_ANG_STATUS_ID = VORGABEN_MA_ANG_STATUS.MA_ANG_STATUS_ID");
        // KontaktArt has passed artinfo, so only the three fixed kind names, turned to DEBITOR,
        // KREDITOR or MITARBEITER, reach this SQL text.
        sql += QStringLiteral("\n  and KONTAKTDATEN.") + asciiUpper(KontaktArt) + QStringLiteral(" = \"J\"");
        // INAKTIV of the kind's own table decides, so a contact inactive as a debtor can still be
        // listed as an employee.
        if (!bGeloeschteDS)
            sql += QStringLiteral("\n  and ") + tabelle + QStringLiteral(".INAKTIV <> \"J\"");
        sql += QStringLiteral("\n  and PLZ.LAENDER_ID = LAENDER.LAND_ID");

        const QString richtung = SortUp ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
        sql += QStringLiteral("\norder by ");
        // With NACHNAME the surname would otherwise appear twice. DEBITORNR descending gives
        // "DEBITOREN.DEBITORNR DESC, KONTAKTDATEN.NACHNAME DESC, KONTAKTDATEN.VORNAME DESC".
        if (DBIndexfeld == QLatin1String("NACHNAME")) {
            sql += QStringLiteral("KONTAKTDATEN.NACHNAME") + richtung;
        } else {
            // Columns are named with their table: KONTAKTDATEN_ID alone
            // would be ambiguous.
            sql += sortierspalte + richtung
                   + QStringLiteral(", KONTAKTDATEN.NACHNAME") + richtung;
        }
        sql += QStringLiteral(", KONTAKTDATEN.VORNAME") + richtung;

        q.setSQL(sql);
        if (such) {
            // A number is bound as a 64-bit value; istSchluesselzahl has already limited it to 18
            // digits.
            if (alsZahl)
                q.setWert(QStringLiteral("Suchbegriff"), QVariant(Suchbegriff.toLongLong()));
            else
                q.setText(QStringLiteral("Suchbegriff"),
                          such->praefix ? likeMuster(Suchbegriff) + QLatin1Char('%') : likeMuster(Suchbegriff));
        }
        q.open();
        // Set only after open succeeded. LadeDaten takes the kind from here, not from KontaktArt.
        fdmKontakt->ergebnisArt = KontaktArt;
    } catch (...) {
        // A refused search reports nothing; the caller sees a closed, empty result.
        q.close();
    }
}

void TKontakt::LadeDaten()
{
    TfdmKontakt& dm = datenmodul();
    const DbAbfrage& ergebnis = *dm.quKontakt;
    // Only more than one row stops here, with the properties unchanged; an empty result goes on to
    // the checks below.
    if (ergebnis.recordCount() > 1) {
        Meldungen::ShowMessage(QStringLiteral("Achtung!\r\n"
                                              "TKontakt: Der eingebene Suchbegriff führte zu keinem eindeutigen Ergebnis.\r\n"
                                              "\r\n"
                                              "Entweder wurde kein Datensatz, oder aber gleich mehrere gefunden.\r\n"
                                              "\r\n"
                                              "Bitte versuchen Sie es erneut."));
        return;
    }
    // The search result holds only keys and list columns: the row it found
    // (or none) is read whole by its key. A closed result fails here, at its
    // first column, before any property changes.
    ergebnis.feldText(QStringLiteral("KONTAKTDATEN_ID"));
    Artinfo art;
    // A search that returned early or was refused leaves ergebnisArt empty, and the load raises
    // before any property changes.
    if (!artinfo(dm.ergebnisArt, art))
        throw DatenbankFehler(QStringLiteral("Feld 'KONTAKTDATEN_ID' nicht gefunden"));
    // A separate query on quKontakt's connection, so the list result and its current row stay as
    // they are.
    DbAbfrage q(&verbindungVon(*dm.quKontakt));
    q.setSQL(QStringLiteral("Select ") + ladespalten(dm.ergebnisArt) + QStringLiteral("\nfrom ") + art.tabelle
             + QStringLiteral("\n  left join KONTAKTDATEN on ") + art.tabelle
             + QStringLiteral(".KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID"
                              "\n  left join PLZ on KONTAKTDATEN.PLZ_ID = PLZ.PLZ_ID"
                              "\n  left join LAENDER on PLZ.LAENDER_ID = LAENDER.LAND_ID"
                              "\n  left join VORGABEN_ANREDE on KONTAKTDATEN.ANREDE_ID = VORGABEN_ANREDE.ANREDE_ID"
                              "\nwhere ")
             + art.tabelle + QLatin1Char('.') + art.schluessel + QStringLiteral(" = :Schluessel"));
    // The key comes from the list result's current row and is bound as a number.
    q.setZahl(QStringLiteral("Schluessel"), ergebnis.feldText(art.schluessel));
    q.open();

    // An unknown KontaktArt leaves the mask at 0, so only fields of all kinds are read.
    unsigned meineArt = Kontaktfeldtabelle::keine;
    if (KontaktArt == kDebitor)
        meineArt = Kontaktfeldtabelle::beiDebitor;
    else if (KontaktArt == kKreditor)
        meineArt = Kontaktfeldtabelle::beiKreditor;
    else if (KontaktArt == kMitarbeiter)
        meineArt = Kontaktfeldtabelle::beiMitarbeiter;
    // The fields of every kind are read whatever the record's kind; a field
    // of another kind keeps what it holds.
    const auto lesen = [meineArt](const char* spalte, unsigned arten) {
        // A debtor record (mask 1) reads Skonto_Tage (mask 3) and Debitor_ID (mask 1), but not
        // Mitarbeiter_ID (mask 4).
        return spalte && (arten == Kontaktfeldtabelle::beiAllen || (arten & meineArt));
    };
    const auto t = [&q](const char* feld) { return q.feldText(QLatin1String(feld)); };
    for (const Kontaktfeldtabelle::Textfeld& f : Kontaktfeldtabelle::texte()) {
        if (lesen(f.spalte, f.arten))
            this->*f.feld = f.alsJN ? JN(istJ(t(f.spalte))) : t(f.spalte);
    }
    for (const Kontaktfeldtabelle::Flag& f : Kontaktfeldtabelle::flags()) {
        if (lesen(f.spalte, f.arten))
            this->*f.feld = istJ(t(f.spalte));
    }
    if (KontaktArt == kMitarbeiter) {
        // The new photo object drops the bytes cached for the previous employee and reads the new
        // one only when asked.
        Foto = KontaktFoto(Mitarbeiter_ID);
        SetDatum_ESD_Messung(t("DATUM_ESD_MESSUNG"));
    }
}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

TKontakt::Schluessel TKontakt::schluesselMerken() const
{
    // What a failed save must put back: the keys and numbers the writers assign, NeuerDatensatz,
    // and the password a new employee receives.
    return {NeuerDatensatz, Kontaktdaten_ID, Debitor_ID, DebitorNr, Kreditor_ID, Kreditor_Nr, Mitarbeiter_ID, Passwort};
}

void TKontakt::schluesselZuruecksetzen(const Schluessel& s)
{
    NeuerDatensatz = s.NeuerDatensatz;
    Kontaktdaten_ID = s.Kontaktdaten_ID;
    Debitor_ID = s.Debitor_ID;
    DebitorNr = s.DebitorNr;
    Kreditor_ID = s.Kreditor_ID;
    Kreditor_Nr = s.Kreditor_Nr;
    Mitarbeiter_ID = s.Mitarbeiter_ID;
    Passwort = s.Passwort;
}

bool TKontakt::eingefuegteZeilenVorhanden(const Schluessel& vorher)
{
    // A kind's row is looked up with its link, so a key given anew after a
    // server restart cannot pass for this save's row. The reads lock: the
    // server may still hold the lost session's transaction open (a stalled
    // commit); a plain read would look past its rows, find none, and a new
    // insert would follow the commit that lands after all.
    struct Zeile {
        const char* sql;
        QString vorher, jetzt;
    };
    const Zeile zeilen[] = {
        {"Select count(*) from KONTAKTDATEN where KONTAKTDATEN_ID = :K LOCK IN SHARE MODE", vorher.Kontaktdaten_ID,
         Kontaktdaten_ID},
        {"Select count(*) from DEBITOREN where DEBITOR_ID = :K and KONTAKTDATEN_ID = :KD LOCK IN SHARE MODE",
         vorher.Debitor_ID, Debitor_ID},
        {"Select count(*) from KREDITOREN where KREDITOR_ID = :K and KONTAKTDATEN_ID = :KD LOCK IN SHARE MODE",
         vorher.Kreditor_ID, Kreditor_ID},
        {"Select count(*) from MITARBEITER where MITARBEITER_ID = :K and KONTAKTDATEN_ID = :KD LOCK IN SHARE MODE",
         vorher.Mitarbeiter_ID, Mitarbeiter_ID},
    };
    // The lookup opens the lost connection again.
    DbAbfrage q(&verbindungVon(*datenmodul().quSpeichern));
    int eingefuegt = 0;
    int vorhanden = 0;
    for (const Zeile& z : zeilen) {
        // Only keys this save assigned are checked. Updating a loaded debtor changes no key, so
        // eingefuegt stays 0.
        if (z.jetzt.isEmpty() || z.jetzt == z.vorher)
            continue;
        ++eingefuegt;
        q.setSQL(QLatin1String(z.sql));
        q.setZahl(QStringLiteral("K"), z.jetzt);
        // Only the kind tables' queries name KD, which ties the kind row to the new
        // KONTAKTDATEN_ID.
        if (q.parameterNamen().contains(QStringLiteral("KD")))
            q.setZahl(QStringLiteral("KD"), Kontaktdaten_ID);
        q.open();
        // count(*) gives one row; any count other than "0" means present.
        if (DbAbfrage::alsText(q.wertAn(0, 0)) != QLatin1String("0"))
            ++vorhanden;
    }
    // One transaction wrote them: all of them or none.
    if (vorhanden > 0 && vorhanden < eingefuegt)
        throw DatenbankFehler(QStringLiteral("Nur ein Teil der eingefügten Zeilen ist vorhanden."));
    // With no inserted key there is nothing to find, so this gives false: an update whose commit
    // answer was lost counts as failed.
    return eingefuegt > 0 && vorhanden == eingefuegt;
}

void TKontakt::ungewissKlaeren()
{
    if (!m_ungewiss)
        return;
    // A copy, because the reset below destroys the stored value that is still read afterwards.
    const Ungewiss u = *m_ungewiss;
    // A record loaded or started anew since then no longer names those rows.
    const Schluessel& n = u.nachher;
    if (NeuerDatensatz != n.NeuerDatensatz || Kontaktdaten_ID != n.Kontaktdaten_ID || Debitor_ID != n.Debitor_ID
        || Kreditor_ID != n.Kreditor_ID || Mitarbeiter_ID != n.Mitarbeiter_ID) {
        m_ungewiss.reset();
        return;
    }
    bool vorhanden = false;
    try {
        vorhanden = eingefuegteZeilenVorhanden(u.vorher);
    } catch (const std::exception&) {
        // m_ungewiss is kept, so every later save raises here again until the lookup succeeds.
        throw AusgangUnbekannt();
    }
    m_ungewiss.reset();
    // Rows missing means the save did not land: the earlier keys return and the next save inserts
    // again. Rows present means the keys stay and the next save updates them.
    if (!vorhanden)
        schluesselZuruecksetzen(u.vorher);
}

void TKontakt::schreibenInTransaktion(const std::function<void()>& schreiben)
{
    // Settled first, so the keys remembered below are known to be the right ones.
    ungewissKlaeren();
    const Schluessel vorher = schluesselMerken();
    try {
        DbAbfrage& q = *datenmodul().quSpeichern;
        // Created inside the try, so it is already gone when either catch runs.
        Transaktion transaktion(verbindungVon(q));
        schreiben();
        transaktion.bestaetigen();
    } catch (const CommitUnbestaetigt&) {
        // Saving again after a commit that did land would insert the
        // contact a second time.
        bool vorhanden = false;
        try {
            vorhanden = eingefuegteZeilenVorhanden(vorher);
        } catch (const std::exception&) {
            // NeuerDatensatz goes false and the new keys stay; with the old ones they wait in
            // m_ungewiss until ungewissKlaeren decides which set is right.
            NeuerDatensatz = false;
            m_ungewiss = Ungewiss{vorher, schluesselMerken()};
            throw AusgangUnbekannt();
        }
        // The commit did land: this returns as a success and keeps the new keys.
        if (vorhanden)
            return;
        schluesselZuruecksetzen(vorher);
        // Rethrows the CommitUnbestaetigt itself, after the keys are restored.
        throw;
    } catch (...) {
        // Rolled back by now: nothing of this save is in the database.
        schluesselZuruecksetzen(vorher);
        throw;
    }
}

bool TKontakt::SpeichereDaten()
{
    // imKreditor is true only while Kreditor_schreiben runs, so a creditor failure shows "NICHT
    // gespeichert" instead of the error text.
    bool imKreditor = false;
    bool artGeschrieben = false;
    QString fehler;
    try {
        // Kontaktdaten_schreiben comes first because a new record's KONTAKTDATEN_ID comes from its
        // insert, and each kind's writer requires it.
        schreibenInTransaktion([&] {
            Kontaktdaten_schreiben();
            if (KontaktArt == kDebitor) {
                Debitor_schreiben();
                artGeschrieben = true;
            }
            if (KontaktArt == kKreditor) {
                imKreditor = true;
                Kreditor_schreiben();
                imKreditor = false;
                artGeschrieben = true;
            }
            if (KontaktArt == kMitarbeiter) {
                Mitarbeiter_schreiben();
                artGeschrieben = true;
            }
        });
    } catch (const AusgangUnbekannt& e) {
        Meldungen::ShowMessage(e.text());
        return false;
    } catch (const KeinStandardpasswort& e) {
        keinStandardpasswortMelden(e);
        return false;
    } catch (const Fehler& e) {
        fehler = fehlerText(e.klassenName(), e.text());
    } catch (const std::exception& e) {
        fehler = fehlerText(QStringLiteral("Exception"), QString::fromLocal8Bit(e.what()));
    }
    // fehler stays a null QString unless a catch set it, so isNull tells failure from success.
    if (!fehler.isNull()) {
        Meldungen::ShowMessage(imKreditor ? QStringLiteral("NICHT gespeichert") : fehler);
        return false;
    }
    // With no known kind only KONTAKTDATEN is written, and NeuerDatensatz stays as it was.
    if (artGeschrieben)
        NeuerDatensatz = false;
    // Employees get no notice here.
    if (KontaktArt == kDebitor)
        notiz(QStringLiteral("Gespeichert"));
    else if (KontaktArt == kKreditor)
        notiz(QStringLiteral("Gespeichert!"));
    return true;
}

bool TKontakt::SpeichereDaten_Debitor()
{
    // The debtor's save lets its failure through to the caller.
    schreibenInTransaktion([this] { Debitor_schreiben(); });
    // Reached only when the write committed or its landing was confirmed.
    NeuerDatensatz = false;
    notiz(QStringLiteral("Gespeichert"));
    return true;
}

bool TKontakt::SpeichereDaten_Kreditor()
{
    try {
        schreibenInTransaktion([this] { Kreditor_schreiben(); });
    } catch (const AusgangUnbekannt& e) {
        Meldungen::ShowMessage(e.text());
        return false;
    } catch (const std::exception&) {
        Meldungen::ShowMessage(QStringLiteral("NICHT gespeichert"));
        return false;
    }
    NeuerDatensatz = false;
    notiz(QStringLiteral("Gespeichert!"));
    return true;
}

bool TKontakt::SpeichereDaten_Mitarbeiter()
{
    try {
        schreibenInTransaktion([this] { Mitarbeiter_schreiben(); });
    } catch (const AusgangUnbekannt& e) {
        // Neither a success nor a failure the callers could tell apart.
        Meldungen::ShowMessage(e.text());
        return false;
    } catch (const KeinStandardpasswort& e) {
        keinStandardpasswortMelden(e);
        return false;
    } catch (const std::exception&) {
        // The employee's callers show their own messages and notices.
        return false;
    }
    NeuerDatensatz = false;
    return true;
}

void TKontakt::Kontaktdaten_schreiben()
{
    DbAbfrage& q = *datenmodul().quSpeichern;
    // A new record inserts an empty KONTAKTDATEN row and sets its own kind flag; the update below
    // then fills every column, as for an existing record.
    if (NeuerDatensatz) {
        if (KontaktArt == kDebitor)
            Debitor = true;
        if (KontaktArt == kKreditor)
            Kreditor = true;
        if (KontaktArt == kMitarbeiter)
            Mitarbeiter = true;
        q.setSQL(QStringLiteral("Insert Into KONTAKTDATEN Set INAKTIV   = \"N\" "));
        q.execute();
        Kontaktdaten_ID = letzterSchluessel(q);
    }
    schluesselPruefen(Kontaktdaten_ID, QStringLiteral("KONTAKTDATEN_ID"));

    q.setSQL(QStringLiteral(
        "Update KONTAKTDATEN Set ANREDE_ID     = :Anrede_ID, TITEL_ID      = :Titel_ID,  "
        "GESCHLECHT_ID = :Geschlecht_ID,    FIRMA         = :Firma,         FIRMA_ZUSATZ  = :Firma_Zusatz,  "
        "VORNAME       = :Vorname,  NACHNAME      = :Nachname, ABTEILUNG     = :Abteilung,   "
        "STRASSE1      = :Strasse1, STRASSE2      = :Strasse2, POSTFACH      = :Postfach, "
        "PLZ_ID        = :PLZ_ID,   TEL_P         = :Tel_P,    FAX_P         = :Fax_P,    "
        "TEL_G1        = :Tel_G1,   TEL_G2        = :Tel_G2,   FAX_G         = :Fax_G,    "
        "HANDY         = :Handy,    EMAIL_P       = :Email_P,  EMAIL_G       = :Email_G,  "
        "INTERNET      = :Internet, GEBURTSTAG    = :Geburtstag,    ZIVILSTAND_ID = :Zivilstand_ID, "
        "KONTOINHABER1 = :Kontoinhaber1, KONTO1        = :Konto1,        BANK1         = :Bank1,         "
        "BLZ1          = :BLZ1,          IBAN1         = :Iban1,         SWIFT1        = :Swift1,        "
        "KONTOINHABER2 = :Kontoinhaber2, KONTO2        = :Konto2,        BANK2         = :Bank2,         "
        "BLZ2          = :BLZ2,          IBAN2         = :Iban2,         SWIFT2        = :Swift2,        "
        "MITARBEITER   = :Mitarbeiter, DEBITOR       = :Debitor,     KREDITOR      = :Kreditor,    "
        "WEBKONTAKT    = :Webkontakt   WHERE KONTAKTDATEN_ID = :Kontaktdaten_ID"));

    // Each default is stored in the record just before its own value is bound.
    if (Anrede_ID.isEmpty())
        Anrede_ID = QStringLiteral("1");
    // Empty salutation, title and gender become 1 in the record. schluesselZuruecksetzen does not
    // restore them, so they stay 1 even when the save fails later.
    q.setZahl(QStringLiteral("ANREDE_ID"), Anrede_ID);
    if (Titel_ID.isEmpty())
        Titel_ID = QStringLiteral("1");
    q.setZahl(QStringLiteral("TITEL_ID"), Titel_ID);
    if (Geschlecht_ID.isEmpty())
        Geschlecht_ID = QStringLiteral("1");
    q.setZahl(QStringLiteral("GESCHLECHT_ID"), Geschlecht_ID);
    q.setText(QStringLiteral("FIRMA"), Firma);
    q.setText(QStringLiteral("FIRMA_ZUSATZ"), Firma_Zusatz);
    q.setText(QStringLiteral("VORNAME"), Vorname);
    q.setText(QStringLiteral("NACHNAME"), Nachname);
    q.setText(QStringLiteral("ABTEILUNG"), Abteilung);
    q.setText(QStringLiteral("STRASSE1"), Strasse1);
    q.setText(QStringLiteral("STRASSE2"), Strasse2);
    q.setText(QStringLiteral("POSTFACH"), Postfach);
    q.setZahl(QStringLiteral("PLZ_ID"), PLZ_ID);
    q.setText(QStringLiteral("TEL_P"), Tel_P);
    q.setText(QStringLiteral("FAX_P"), Fax_P);
    q.setText(QStringLiteral("TEL_G1"), Tel_G1);
    q.setText(QStringLiteral("TEL_G2"), Tel_G2);
    q.setText(QStringLiteral("FAX_G"), Fax_G);
    q.setText(QStringLiteral("HANDY"), Handy);
    q.setText(QStringLiteral("EMAIL_P"), Email_P);
    q.setText(QStringLiteral("EMAIL_G"), Email_G);
    q.setText(QStringLiteral("INTERNET"), Internet);
    // An empty birthday becomes 01.01.1000, and the record keeps that text afterwards.
    if (Geburtstag.isEmpty())
        Geburtstag = QStringLiteral("01.01.1000");
    q.setDatum(QStringLiteral("GEBURTSTAG"), Geburtstag);
    q.setZahl(QStringLiteral("ZIVILSTAND_ID"), Zivilstand_ID);
    q.setText(QStringLiteral("KONTOINHABER1"), Kontoinhaber1);
    q.setText(QStringLiteral("KONTO1"), Konto1);
    q.setText(QStringLiteral("BANK1"), Bank1);
    q.setText(QStringLiteral("BLZ1"), BLZ1);
    q.setText(QStringLiteral("IBAN1"), Iban1);
    q.setText(QStringLiteral("SWIFT1"), Swift1);
    q.setText(QStringLiteral("KONTOINHABER2"), Kontoinhaber2);
    q.setText(QStringLiteral("KONTO2"), Konto2);
    q.setText(QStringLiteral("BANK2"), Bank2);
    q.setText(QStringLiteral("BLZ2"), BLZ2);
    q.setText(QStringLiteral("IBAN2"), Iban2);
    q.setText(QStringLiteral("SWIFT2"), Swift2);
    // The kind flags come from the record, so a debtor save writes back an employee's MITARBEITER
    // "J" as it was loaded.
    q.setText(QStringLiteral("MITARBEITER"), JN(Mitarbeiter));
    q.setText(QStringLiteral("DEBITOR"), JN(Debitor));
    q.setText(QStringLiteral("KREDITOR"), JN(Kreditor));
    q.setText(QStringLiteral("WEBKONTAKT"), JN(Webkontakt));
    q.setZahl(QStringLiteral("KONTAKTDATEN_ID"), Kontaktdaten_ID);
    q.execute();
}

void TKontakt::Debitor_schreiben()
{
    DbAbfrage& q = *datenmodul().quSpeichern;
    TDB_Key dbKey;
    schluesselPruefen(Kontaktdaten_ID, QStringLiteral("KONTAKTDATEN_ID"));
    if (NeuerDatensatz) {
        q.setSQL(QStringLiteral("Insert Into DEBITOREN Set DEBITOR_SEIT = :Debitor_Seit, "
                                "KONTAKTDATEN_ID = :Kontaktdaten_ID, INAKTIV = \"N\""));
        q.setDatum(QStringLiteral("DEBITOR_SEIT"), heute());
        q.setZahl(QStringLiteral("KONTAKTDATEN_ID"), Kontaktdaten_ID);
        q.execute();
        Debitor_ID = letzterSchluessel(q);
        // New key 57 with start number 10000 gives debtor number 10056.
        const qint32 k = StrToInt(Debitor_ID);
        const qint32 s = StrToInt(dbKey.LeseKey(QStringLiteral("Debitor"), QStringLiteral("Startnummer")));
        DebitorNr = QString::number(nummerAusSchluessel(k, s));
    }

    // The update matches by KONTAKTDATEN_ID, not DEBITOR_ID, so it writes every debtor row linked
    // to this contact.
    q.setSQL(QStringLiteral(
        "Update DEBITOREN Set DEBITORNR           = :DebitorNr ,    WERBUNG_BRIEF       = :Werbung_Brief, "
        "WERBUNG_EMAIL       = :Werbung_Email, KURSPROGRAMM        = :Kursprogramm,  "
        "WERBESTUFE          = :Werbestufe,    DEBITOREN_GRUPPE_ID = :Debitoren_Gruppe_ID, "
        "DEBITORNR_RE        = :DebitorNr_RE,    DEBITORNR_WE        = :DebitorNr_WE,    "
        "DEBITOR_SHOP_ID     = :Debitor_Shop_ID, SKONTO_TAGE         = :Skonto_Tage,     "
        "SKONTO_PROZENT      = :Skonto_Prozent,  RABATT_PROZENT      = :Rabatt_Prozent,  "
        "ZAHLUNGSZIEL        = :Zahlungsziel,    KREDITLIMIT         = :Kreditlimit,     "
        "PORTOFREI           = :Portofrei,       MAHNSPERRE          = :Mahnsperre,      "
        "LIEFERSPERRE        = :Liefersperre,    RECHNUNGSSPERRE     = :Rechnungssperre, "
        "SAMMELRECHNUNG      = :Sammelrechnung,  ABRECHNUNG_SAP      = :Abrechnung_SAP,  "
        "ABRECHNUNG_BH       = :Abrechnung_BH,   ANMERKUNGEN         = :Anmerkungen, "
        "INAKTIV             = :Inaktiv      WHERE KONTAKTDATEN_ID    = :Kontaktdaten_ID"));
    // The DebitorNr_RE and DebitorNr_WE properties are never bound; both columns get this number.
    const qint32 nummer = StrToInt(DebitorNr);
    q.setWert(QStringLiteral("DEBITORNR"), nummer);
    q.setText(QStringLiteral("WERBUNG_BRIEF"), JN(Werbung_Brief));
    q.setText(QStringLiteral("WERBUNG_EMAIL"), JN(Werbung_Email));
    q.setText(QStringLiteral("KURSPROGRAMM"), JN(Kursprogramm));
    q.setText(QStringLiteral("WERBESTUFE"), Werbestufe);
    // An empty group is bound as 0 and an empty shop as -1, but unlike the contact defaults the
    // properties stay empty.
    q.setZahl(QStringLiteral("DEBITOREN_GRUPPE_ID"),
              Debitoren_Gruppe_ID.isEmpty() ? QStringLiteral("0") : Debitoren_Gruppe_ID);
    // The debtor is its own invoice and goods recipient.
    q.setWert(QStringLiteral("DEBITORNR_RE"), nummer);
    q.setWert(QStringLiteral("DEBITORNR_WE"), nummer);
    q.setZahl(QStringLiteral("DEBITOR_SHOP_ID"), Debitor_Shop_ID.isEmpty() ? QStringLiteral("-1") : Debitor_Shop_ID);
    // Unparsable texts are bound as 10 days, 30 days and a limit of 0; the percentages are passed
    // on as text.
    q.setWert(QStringLiteral("SKONTO_TAGE"), ganzzahlOder(Skonto_Tage, 10));
    q.setText(QStringLiteral("SKONTO_PROZENT"), Skonto_Prozent);
    q.setText(QStringLiteral("RABATT_PROZENT"), Rabatt_Prozent);
    q.setWert(QStringLiteral("ZAHLUNGSZIEL"), ganzzahlOder(Zahlungsziel, 30));
    q.setWert(QStringLiteral("KREDITLIMIT"), ganzzahlOder(Kreditlimit, 0));
    q.setText(QStringLiteral("PORTOFREI"), JN(Portofrei));
    q.setText(QStringLiteral("MAHNSPERRE"), JN(Mahnsperre));
    q.setText(QStringLiteral("LIEFERSPERRE"), JN(Liefersperre));
    q.setText(QStringLiteral("RECHNUNGSSPERRE"), JN(Rechnungssperre));
    q.setText(QStringLiteral("SAMMELRECHNUNG"), JN(Sammelrechnung));
    q.setText(QStringLiteral("ABRECHNUNG_SAP"), JN(Abrechnung_SAP));
    q.setText(QStringLiteral("ABRECHNUNG_BH"), JN(Abrechnung_BH));
    q.setText(QStringLiteral("ANMERKUNGEN"), Anmerkungen);
    q.setText(QStringLiteral("INAKTIV"), JN(Geloescht));
    q.setZahl(QStringLiteral("KONTAKTDATEN_ID"), Kontaktdaten_ID);
    q.execute();
}

void TKontakt::Kreditor_schreiben()
{
    DbAbfrage& q = *datenmodul().quSpeichern;
    schluesselPruefen(Kontaktdaten_ID, QStringLiteral("KONTAKTDATEN_ID"));
    if (NeuerDatensatz) {
        q.setSQL(QStringLiteral("Insert Into KREDITOREN Set KONTAKTDATEN_ID = :Kontaktdaten_ID , "
                                "NAE_FREIE_ARTNR = :Nae_freie_ArtNr, KREDITOR_SEIT   = :Kreditor_seit,    "
                                "INAKTIV = \"N\""));
        // NAE_FREIE_ARTNR and KREDITOR_SEIT are set only at insert; the update below touches
        // neither.
        q.setZahl(QStringLiteral("NAE_FREIE_ARTNR"), QStringLiteral("1"));
        q.setDatum(QStringLiteral("KREDITOR_SEIT"), heute());
        q.setZahl(QStringLiteral("KONTAKTDATEN_ID"), Kontaktdaten_ID);
        q.execute();
        TDB_Key dbKey;
        Kreditor_ID = letzterSchluessel(q);
        const qint32 k = StrToInt(Kreditor_ID);
        const qint32 s = StrToInt(dbKey.LeseKey(QStringLiteral("KREDITOR"), QStringLiteral("STARTNUMMER")));
        Kreditor_Nr = QString::number(nummerAusSchluessel(k, s));
    }

    // Three columns are written; the creditor's other loaded fields keep what the table holds.
    q.setSQL(QStringLiteral("Update KREDITOREN Set KREDITOR_NR       = :Kreditor_Nr,      "
                            "KUNDEN_NR         = :Kunden_Nr,        INAKTIV           = :Inaktiv    "
                            "WHERE KONTAKTDATEN_ID = :Kontaktdaten_ID"));
    q.setText(QStringLiteral("KREDITOR_NR"), Kreditor_Nr);
    q.setText(QStringLiteral("KUNDEN_NR"), Kunden_Nr);
    q.setText(QStringLiteral("INAKTIV"), JN(Geloescht));
    q.setZahl(QStringLiteral("KONTAKTDATEN_ID"), Kontaktdaten_ID);
    q.execute();
}

void TKontakt::Mitarbeiter_schreiben()
{
    DbAbfrage& q = *datenmodul().quSpeichern;
    schluesselPruefen(Kontaktdaten_ID, QStringLiteral("KONTAKTDATEN_ID"));
    QString standardpasswort;
    {
        TDB_Key dbKey;
        // The key store object lives only in this block; the password read from it matters only
        // for a new employee.
        standardpasswort = dbKey.LeseKey(QStringLiteral("Mitarbeiter"), QStringLiteral("StandardPasswort"));
    }
    if (NeuerDatensatz) {
        if (standardpasswort.isEmpty())
            throw KeinStandardpasswort();
        // Only the MD5_Kennwort form is stored, both in the row and in Passwort.
        const QString d = ToolHashMD5::MD5_Kennwort(standardpasswort);
        // PERSONALNUMMER and LOGINNAME start as "0000"; the update below overwrites both with the
        // record's values.
        q.setSQL(QStringLiteral("Insert Into MITARBEITER Set PERSONALNUMMER = \"0000\",    LOGINNAME = \"0000\",         "
                                "KONTAKTDATEN_ID = :Kontaktdaten_ID, MA_ANG_STATUS_ID = \"1\",     "
                                "BENUTZERGRUPPE_ID = \"1\",    PASSWORT = :Passwort, "
                                "DATUM_ESD_MESSUNG = :DATUM_ESD_MESSUNG, GESPERRT = \"N\",             INAKTIV  = \"N\""));
        q.setZahl(QStringLiteral("KONTAKTDATEN_ID"), Kontaktdaten_ID);
        q.setText(QStringLiteral("PASSWORT"), d);
        q.setDatum(QStringLiteral("DATUM_ESD_MESSUNG"), QStringLiteral("01.01.2000"));
        q.execute();
        Mitarbeiter_ID = letzterSchluessel(q);
        // Passwort takes the hash, so the update below writes the same hash again.
        Passwort = d;
    }
    // Checked only here because a new employee's key comes from the insert above.
    schluesselPruefen(Mitarbeiter_ID, QStringLiteral("MITARBEITER_ID"));

    // Matched by MITARBEITER_ID, with KONTAKTDATEN_ID rewritten, so the employee row follows the
    // record's contact.
    q.setSQL(QStringLiteral("Update MITARBEITER Set PASSWORT           = :Passwort,  "
                            "BENUTZERGRUPPE_ID  = :Benutzergruppe_ID, ABTEILUNG_ID       = :Abteilung_ID,  "
                            "ANMERKUNGEN        = :Anmerkungen, MA_ANG_STATUS_ID   = :MA_Ang_Status_ID, "
                            "LOGINNAME          = :Loginname, PERSONALNUMMER     = :Personalnummer, "
                            "KONTAKTDATEN_ID    = :Kontaktdaten_ID, INAKTIV            = :Inaktiv    "
                            "WHERE MITARBEITER_ID = :Mitarbeiter_ID"));
    q.setText(QStringLiteral("PASSWORT"), Passwort);
    // Empty group, department and status become 1 and stay in the record, as the contact defaults
    // do.
    if (Benutzergruppe_ID.isEmpty())
        Benutzergruppe_ID = QStringLiteral("1");
    q.setZahl(QStringLiteral("BENUTZERGRUPPE_ID"), Benutzergruppe_ID);
    if (Abteilung_ID.isEmpty())
        Abteilung_ID = QStringLiteral("1");
    q.setZahl(QStringLiteral("ABTEILUNG_ID"), Abteilung_ID);
    q.setText(QStringLiteral("ANMERKUNGEN"), Anmerkungen);
    if (MA_ANG_Status_ID.isEmpty())
        MA_ANG_Status_ID = QStringLiteral("1");
    q.setZahl(QStringLiteral("MA_ANG_STATUS_ID"), MA_ANG_Status_ID);
    q.setText(QStringLiteral("LOGINNAME"), Loginname);
    q.setText(QStringLiteral("PERSONALNUMMER"), Personalnummer);
    q.setZahl(QStringLiteral("KONTAKTDATEN_ID"), Kontaktdaten_ID);
    q.setText(QStringLiteral("INAKTIV"), JN(Geloescht));
    q.setZahl(QStringLiteral("MITARBEITER_ID"), Mitarbeiter_ID);
    q.execute();
}
