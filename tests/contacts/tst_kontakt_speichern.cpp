/*
 * Saves contacts through TKontakt::SpeichereDaten into a test database. It checks the stored rows,
 * the record afterwards, the messages and the short notice FKurzmeldung. initTestCase creates the
 * database, the two data modules and the notice, and makes employee 1 the current user, whose rows
 * in EINSTELLUNGEN override the defaults in EINSTELLUNGEN_MASTER. init runs before each test and
 * removes the trigger and all user settings, but saved contacts stay, so most checks compare
 * counts before and after. neuAngelegt builds an unsaved record of any kind, and the helpers below
 * it read columns and take a snapshot of what a failed save must leave unchanged.
 */
#include <QtTest>

#include <QLabel>

#include "platform/Cp1252.h"
#include "core/Benutzer.h"
#include "tests/support/KontaktTestdaten.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TDB_Key.h"
#include "core/TFKurzmeldung.h"
#include "contacts/TKontakt.h"
#include "tests/support/TestDatenbank.h"
#include "tests/support/Vergleichsdigest.h"
#include "contacts/TfdmKontakt.h"

using namespace KontaktTestdaten;
using TestDatenbank::ausfuehren;
using TestDatenbank::wert;

namespace {

// Non-ASCII, multi-line notes, compared after the save to show they are stored unchanged.
const QString kAnmerkungen = QStringLiteral("Bemerkung – Łódź 日本 ✓\r\nzweite Zeile");
// Prefix of every save error message, followed by the exception type, a colon and its text.
const QString kFehler = QStringLiteral("Fehler beim speichern der Daten...\r\n\r\n");

struct Art {
    QString tabelle;        // the kind table
    QString schluessel;     // its key column
    QString flag;           // the kind's flag column in KONTAKTDATEN
};

// Any name but Debitor and Kreditor maps to the employee table, so "Lieferant" also gives
// MITARBEITER.
Art art(const QString& name)
{
    if (name == QLatin1String("Debitor"))
        return {"DEBITOREN", "DEBITOR_ID", "DEBITOR"};
    if (name == QLatin1String("Kreditor"))
        return {"KREDITOREN", "KREDITOR_ID", "KREDITOR"};
    return {"MITARBEITER", "MITARBEITER_ID", "MITARBEITER"};
}

// The record's key for its kind; any other kind reads Mitarbeiter_ID.
QString schluesselVon(const TKontakt& k)
{
    if (k.KontaktArt == QLatin1String("Debitor"))
        return k.Debitor_ID;
    if (k.KontaktArt == QLatin1String("Kreditor"))
        return k.Kreditor_ID;
    return k.Mitarbeiter_ID;
}

// An unsaved record of the given kind. It sets employee and creditor properties for every kind, so
// one helper serves all tests.
TKontakt neuAngelegt(const QString& artName)
{
    TKontakt k;
    k.Init(artName);
    k.NeuerDatensatz = true;
    k.Nachname = QStringLiteral("Neumann");
    k.Anmerkungen = kAnmerkungen;
    k.Personalnummer = QStringLiteral("4711");
    k.Loginname = QStringLiteral("neumann");
    k.Kunden_Nr = QStringLiteral("K-9");
    return k;
}

// Reads one KONTAKTDATEN column of the record's contact as text; NULL reads as "<NULL>" in the
// checks below.
QString kd(const TKontakt& k, const QString& spalte)
{
    return spalteLesen(QStringLiteral("KONTAKTDATEN"), spalte, QStringLiteral("KONTAKTDATEN_ID"), k.Kontaktdaten_ID);
}

QString zeilen()
{
    // One text with the four row counts, e.g. "K=12 D=3 Kr=2 M=5", so a single comparison shows
    // whether any table gained or lost rows.
    return QStringLiteral("K=%1 D=%2 Kr=%3 M=%4")
        .arg(wert("Select count(*) from KONTAKTDATEN"), wert("Select count(*) from DEBITOREN"),
             wert("Select count(*) from KREDITOREN"), wert("Select count(*) from MITARBEITER"));
}

// Failing saves set this surname first, so a higher count means the contact row was changed
// despite the failure.
const QString kGeaendert = QStringLiteral("Select count(*) from KONTAKTDATEN where NACHNAME = \"Geändert\"");

// What a failed save must leave as it was: the row counts, the
// contacts named "Geändert", and the record's keys.
struct Stand {
    QString zeilen;
    int geaendert;
    QString kontaktdaten_ID;
    QString schluessel;
};

Stand stand(const TKontakt& k)
{
    return {zeilen(), TestDatenbank::anzahl(kGeaendert), k.Kontaktdaten_ID, schluesselVon(k)};
}

// The title of the notice while it shows; empty when none shows.
QString notiz()
{
    // lbl0 is the label that holds the notice's title.
    if (!FKurzmeldung || !FKurzmeldung->isVisible())
        return QString();
    return FKurzmeldung->findChild<QLabel*>(QStringLiteral("lbl0"))->text();
}

// Sets a property by its name through the member pointers of texte() and flags(). A flag becomes
// true only for "J", and a name in neither list changes nothing.
void setzen(TgsKontakt& k, const QString& name, const QString& wert)
{
    for (const auto& t : texte())
        if (t.first == name)
            k.*(t.second) = wert;
    for (const auto& f : flags())
        if (f.first == name)
            k.*(f.second) = wert == QLatin1String("J");
}

}

class TstKontaktSpeichern : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestDatenbank::anlegen(QStringLiteral("kontakt_speichern"));
        fdmKontakt = new TfdmKontakt(qApp);
        fdmDB_Key = new TfdmDB_Key(qApp);
        FKurzmeldung = new TFKurzmeldung;
        // Employee 1 is the user whose EINSTELLUNGEN rows the tests insert.
        User.Mitarbeiter_ID = QStringLiteral("1");
        einfuegen("LAENDER", {{"LAND_ID", 1}, {"LAND", "Schweiz"}});
        einfuegen("PLZ", {{"PLZ_ID", 1}, {"PLZ", "8000"}, {"ORT", "Zürich"}, {"LAENDER_ID", 1}});
    }
    void cleanupTestCase()
    {
        delete FKurzmeldung;
        TestDatenbank::entfernen();
    }
    void init()
    {
        // Each test starts with the notice hidden, no blocking trigger and no user settings, so
        // the defaults apply.
        FKurzmeldung->hide();
        ausfuehren("Drop Trigger If Exists SPERRE");
        ausfuehren("Delete from EINSTELLUNGEN");
    }

    void neuerKontakt_data()
    {
        QTest::addColumn<QString>("artName");
        QTest::addColumn<QString>("notizTitel");
        // The notice title differs per kind; an employee save shows none, so notiz() is empty.
        QTest::newRow("Debitor") << "Debitor" << "Gespeichert";
        QTest::newRow("Kreditor") << "Kreditor" << "Gespeichert!";
        QTest::newRow("Mitarbeiter") << "Mitarbeiter" << "";
    }

    void neuerKontakt()
    {
        QFETCH(QString, artName);
        QFETCH(QString, notizTitel);
        SkriptMeldungen m;
        const Art a = art(artName);
        TKontakt k = neuAngelegt(artName);

        QVERIFY(k.SpeichereDaten());

        QVERIFY(!k.NeuerDatensatz);
        QVERIFY(!k.Kontaktdaten_ID.isEmpty());
        QVERIFY(!schluesselVon(k).isEmpty());
        // Empty salutation, title and gender ids each become "1", and an empty birthday becomes
        // 01.01.1000, in the record and in the row alike.
        QCOMPARE(k.Anrede_ID + k.Titel_ID + k.Geschlecht_ID, QStringLiteral("111"));
        QCOMPARE(k.Geburtstag, QStringLiteral("01.01.1000"));
        // Only the kind's own flag is J; the other three, WEBKONTAKT included, are N.
        for (const QString& f : QStringList{"MITARBEITER", "DEBITOR", "KREDITOR", "WEBKONTAKT"})
            QCOMPARE(kd(k, f), f == a.flag ? QStringLiteral("J") : QStringLiteral("N"));
        QCOMPARE(kd(k, "INAKTIV"), QStringLiteral("N"));
        QCOMPARE(kd(k, "NACHNAME"), QStringLiteral("Neumann"));
        QCOMPARE(kd(k, "ANREDE_ID") + kd(k, "TITEL_ID") + kd(k, "GESCHLECHT_ID"), QStringLiteral("111"));
        QCOMPARE(kd(k, "GEBURTSTAG"), QStringLiteral("01.01.1000"));
        // Empty texts for numeric columns are stored as NULL.
        QCOMPARE(kd(k, "PLZ_ID"), QStringLiteral("<NULL>"));
        QCOMPARE(kd(k, "ZIVILSTAND_ID"), QStringLiteral("<NULL>"));

        const auto kind = [&](const QString& spalte) { return spalteLesen(a.tabelle, spalte, a.schluessel, schluesselVon(k)); };
        QCOMPARE(kind("KONTAKTDATEN_ID"), k.Kontaktdaten_ID);
        QCOMPARE(kind("INAKTIV"), QStringLiteral("N"));
        // Notes go into the debtor and employee rows; the creditor row keeps NULL.
        QCOMPARE(kind("ANMERKUNGEN"), artName == "Kreditor" ? QStringLiteral("<NULL>") : kAnmerkungen);
        QCOMPARE(notiz(), notizTitel);
        PRUEFE_MELDUNGEN(m);
    }

    void nummerierung_data()
    {
        QTest::addColumn<QString>("artName");
        QTest::addColumn<QString>("startnummer"); // of the user; empty: the default row
        QTest::addColumn<int>("schluessel");      // the next key the table is set to
        QTest::addColumn<int>("start");           // the number of key 1
        // The number is start + key - 1. Key 7 with the default 10000 gives 10006, and key 3 with
        // the user's 500 gives 502.
        QTest::newRow("Debitor Schlüssel 1") << "Debitor" << "" << 1 << 10000;
        QTest::newRow("Debitor Schlüssel 7") << "Debitor" << "" << 7 << 10000;
        QTest::newRow("Debitor eigene Startnummer") << "Debitor" << "500" << 3 << 500;
        QTest::newRow("Kreditor Schlüssel 1") << "Kreditor" << "" << 1 << 70000;
        QTest::newRow("Kreditor eigene Startnummer") << "Kreditor" << "500" << 3 << 500;
    }

    void nummerierung()
    {
        QFETCH(QString, artName);
        QFETCH(QString, startnummer);
        QFETCH(int, schluessel);
        QFETCH(int, start);
        SkriptMeldungen m;
        const Art a = art(artName);
        // An empty table and a set AUTO_INCREMENT make the inserted key the table's only row, so
        // max() equals it.
        ausfuehren("Delete from " + a.tabelle);
        ausfuehren(QStringLiteral("Alter Table %1 AUTO_INCREMENT = %2").arg(a.tabelle).arg(schluessel));
        // The user's start number, stored with the kind's flag as its module.
        if (!startnummer.isEmpty())
            einfuegen("EINSTELLUNGEN", {{"PC_NAME", ""}, {"MITARBEITER_ID", 1}, {"MODUL", a.flag},
                                        {"KEY1", "STARTNUMMER"}, {"WERT", startnummer}});
        TKontakt k = neuAngelegt(artName);

        QVERIFY(k.SpeichereDaten());

        // The number follows the key the insert received. On a single server
        // that is the table's next key; on a cluster keys step by the number
        // of nodes, so only "at least" holds there.
        const int erhalten = schluesselVon(k).toInt();
        QVERIFY2(erhalten >= schluessel, qPrintable(schluesselVon(k)));
        QCOMPARE(schluesselVon(k), wert(QStringLiteral("Select max(%1) from %2").arg(a.schluessel, a.tabelle)));
        const QString nummer = QString::number(start + erhalten - 1);
        const auto kind = [&](const QString& spalte) { return spalteLesen(a.tabelle, spalte, a.schluessel, schluesselVon(k)); };
        if (artName == QLatin1String("Debitor")) {
            QCOMPARE(k.DebitorNr, nummer);
            // A new debtor gets the same number in DEBITORNR, DEBITORNR_RE and DEBITORNR_WE, with
            // today as DEBITOR_SEIT.
            QCOMPARE(kind("DEBITORNR") + '/' + kind("DEBITORNR_RE") + '/' + kind("DEBITORNR_WE"),
                     nummer + '/' + nummer + '/' + nummer);
            QCOMPARE(kind("DEBITOR_SEIT"), QDate::currentDate().toString("dd.MM.yyyy"));
        } else {
            QCOMPARE(k.Kreditor_Nr, nummer);
            QCOMPARE(kind("KREDITOR_NR"), nummer);
            QCOMPARE(kind("KUNDEN_NR"), QStringLiteral("K-9"));
            QCOMPARE(kind("NAE_FREIE_ARTNR"), QStringLiteral("1"));
            QCOMPARE(kind("KREDITOR_SEIT"), QDate::currentDate().toString("dd.MM.yyyy"));
        }
        PRUEFE_MELDUNGEN(m);
    }

    void neuerMitarbeiter_data()
    {
        QTest::addColumn<QString>("standardpasswort"); // of the user; empty: the default row "start"
        QTest::newRow("Vorgabe") << "";
        QTest::newRow("eigenes mit Umlaut und Euro") << "Grüße€";
    }

    void neuerMitarbeiter()
    {
        QFETCH(QString, standardpasswort);
        SkriptMeldungen m;
        if (!standardpasswort.isEmpty())
            einfuegen("EINSTELLUNGEN", {{"PC_NAME", ""}, {"MITARBEITER_ID", 1}, {"MODUL", "MITARBEITER"},
                                        {"KEY1", "STANDARDPASSWORT"}, {"WERT", standardpasswort}});
        // The expected password is the digest of the default "start" or of the user's value, here
        // one with non-ASCII letters and a euro sign.
        const QString digest = textDigest(standardpasswort.isEmpty() ? QStringLiteral("start") : standardpasswort);
        TKontakt k = neuAngelegt("Mitarbeiter");

        QVERIFY(k.SpeichereDaten());

        QCOMPARE(k.Passwort, digest);
        // Group, department and status ids default to "1" each.
        QCOMPARE(k.Benutzergruppe_ID + k.Abteilung_ID + k.MA_ANG_Status_ID, QStringLiteral("111"));
        const auto ma = [&](const QString& spalte) {
            return spalteLesen("MITARBEITER", spalte, "MITARBEITER_ID", k.Mitarbeiter_ID);
        };
        QCOMPARE(ma("PASSWORT"), digest);
        QCOMPARE(ma("PERSONALNUMMER") + '/' + ma("LOGINNAME"), QStringLiteral("4711/neumann"));
        // A new employee is stored unlocked, with the ESD date 01.01.2000.
        QCOMPARE(ma("GESPERRT"), QStringLiteral("N"));
        QCOMPARE(ma("DATUM_ESD_MESSUNG"), QStringLiteral("01.01.2000"));
        QCOMPARE(ma("BENUTZERGRUPPE_ID") + ma("ABTEILUNG_ID") + ma("MA_ANG_STATUS_ID"), QStringLiteral("111"));
        PRUEFE_MELDUNGEN(m);
    }

    // An existing contact: rules for the values, and what the save leaves alone.
    void bestehenderKontakt_data()
    {
        QTest::addColumn<QString>("artName");
        QTest::addColumn<QString>("eigenschaft");
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("gespeichert");

        QTest::newRow("Debitornummer auch für RE") << "Debitor" << "DebitorNr" << "12345" << "DEBITOREN" << "DEBITORNR_RE" << "12345";
        QTest::newRow("Debitornummer auch für WE") << "Debitor" << "DebitorNr" << "12345" << "DEBITOREN" << "DEBITORNR_WE" << "12345";
        // Stored defaults for bad input: an empty group gives 0, an empty shop -1, a non-numeric
        // Skonto_Tage 10, an empty Zahlungsziel 30 and a non-numeric Kreditlimit 0. The record
        // itself keeps the given text.
        QTest::newRow("Debitorengruppe leer") << "Debitor" << "Debitoren_Gruppe_ID" << "" << "DEBITOREN" << "DEBITOREN_GRUPPE_ID" << "0";
        QTest::newRow("Shop leer") << "Debitor" << "Debitor_Shop_ID" << "" << "DEBITOREN" << "DEBITOR_SHOP_ID" << "-1";
        QTest::newRow("Skontotage keine Zahl") << "Debitor" << "Skonto_Tage" << "x" << "DEBITOREN" << "SKONTO_TAGE" << "10";
        QTest::newRow("Zahlungsziel leer") << "Debitor" << "Zahlungsziel" << "" << "DEBITOREN" << "ZAHLUNGSZIEL" << "30";
        QTest::newRow("Kreditlimit keine Zahl") << "Debitor" << "Kreditlimit" << "abc" << "DEBITOREN" << "KREDITLIMIT" << "0";
        // Geloescht marks only the kind row as inactive; the contact row stays N.
        QTest::newRow("Debitor gelöscht") << "Debitor" << "Geloescht" << "J" << "DEBITOREN" << "INAKTIV" << "J";
        QTest::newRow("gelöscht lässt Kontakt") << "Debitor" << "Geloescht" << "J" << "KONTAKTDATEN" << "INAKTIV" << "N";
        QTest::newRow("Kreditor gelöscht") << "Kreditor" << "Geloescht" << "J" << "KREDITOREN" << "INAKTIV" << "J";
        QTest::newRow("Mitarbeiter gelöscht") << "Mitarbeiter" << "Geloescht" << "J" << "MITARBEITER" << "INAKTIV" << "J";
        QTest::newRow("Benutzergruppe leer") << "Mitarbeiter" << "Benutzergruppe_ID" << "" << "MITARBEITER" << "BENUTZERGRUPPE_ID" << "1";
        // A 32-character password in the record is written as it stands, not hashed again.
        QTest::newRow("Passwort aus dem Datensatz") << "Mitarbeiter" << "Passwort" << "0123456789ABCDEF0123456789ABCDEF" << "MITARBEITER" << "PASSWORT" << "0123456789ABCDEF0123456789ABCDEF";
        // GESPERRT is set to J directly in the database below, so saving N shows that the save
        // does not write this column.
        QTest::newRow("gesperrt bleibt") << "Mitarbeiter" << "Gesperrt" << "N" << "MITARBEITER" << "GESPERRT" << "J";
        QTest::newRow("PLZ_ID leer ist NULL") << "Mitarbeiter" << "PLZ_ID" << "" << "KONTAKTDATEN" << "PLZ_ID" << "<NULL>";
        QTest::newRow("Geburtstag") << "Kreditor" << "Geburtstag" << "29.02.2000" << "KONTAKTDATEN" << "GEBURTSTAG" << "29.02.2000";
        QTest::newRow("Kundennummer") << "Kreditor" << "Kunden_Nr" << "K \"7\"" << "KREDITOREN" << "KUNDEN_NR" << "K \"7\"";
    }

    void bestehenderKontakt()
    {
        QFETCH(QString, artName);
        QFETCH(QString, eigenschaft);
        QFETCH(QString, inhalt);
        QFETCH(QString, tabelle);
        QFETCH(QString, spalte);
        QFETCH(QString, gespeichert);
        SkriptMeldungen m;
        TKontakt k = neuAngelegt(artName);
        // Gives the row a PLZ_ID that the "PLZ_ID leer ist NULL" case can clear to NULL.
        k.PLZ_ID = QStringLiteral("1");
        QVERIFY(k.SpeichereDaten());
        // Locks every employee row, for the "gesperrt bleibt" case.
        ausfuehren("Update MITARBEITER Set GESPERRT = \"J\"");
        // An existing contact's save reads no start number: a read would
        // show the missing-default message.
        ausfuehren("Delete from EINSTELLUNGEN_MASTER where KEY1 = \"STARTNUMMER\"");

        setzen(k, eigenschaft, inhalt);
        const bool ok = k.SpeichereDaten();
        // Restores the default start numbers before QVERIFY, so a failed save does not leave them
        // missing for later tests.
        ausfuehren("Insert Into EINSTELLUNGEN_MASTER (MODUL, KEY1, WERT, KLONEN) Values "
                   "(\"DEBITOR\", \"STARTNUMMER\", \"10000\", \"Nein\"), (\"KREDITOR\", \"STARTNUMMER\", \"70000\", \"Nein\")");
        QVERIFY(ok);

        const Art a = art(artName);
        const QString s = tabelle == QLatin1String("KONTAKTDATEN")
                              ? kd(k, spalte)
                              : spalteLesen(a.tabelle, spalte, a.schluessel, schluesselVon(k));
        QCOMPARE(s, gespeichert);
        // The record keeps what it was given; only the employee's empty ids take "1".
        QStringList erwartet{eigenschaft + '=' + (eigenschaft == "Benutzergruppe_ID" ? QStringLiteral("1") : inhalt)};
        const QString abw = abweichung(k, erwartet);
        QVERIFY2(abw.isEmpty(), qPrintable(abw));
        PRUEFE_MELDUNGEN(m);
    }

    // A debtor who is also an employee keeps the employee's marital status.
    void zivilstandUeberstehtDebitor()
    {
        SkriptMeldungen m;
        // The employee is saved with the debtor flag and marital status 3; its debtor row is then
        // inserted directly on the same contact.
        TKontakt ma = neuAngelegt("Mitarbeiter");
        ma.PLZ_ID = QStringLiteral("1");
        ma.Zivilstand_ID = QStringLiteral("3");
        ma.Debitor = true;
        QVERIFY(ma.SpeichereDaten());
        einfuegen("DEBITOREN", {{"KONTAKTDATEN_ID", ma.Kontaktdaten_ID}, {"DEBITORNR", 1}, {"INAKTIV", "N"}});

        TKontakt deb;
        deb.Init("Debitor");
        // The debtor record is found by the contact key and loads the shared contact row, status 3
        // included.
        deb.Suchen(ma.Kontaktdaten_ID, "KONTAKTDATEN_ID", false);
        deb.LadeDaten();
        QCOMPARE(deb.Zivilstand_ID, QStringLiteral("3"));
        deb.Firma = QStringLiteral("Neu AG");
        QVERIFY(deb.SpeichereDaten());
        // The debtor's save changed FIRMA in the shared row but kept ZIVILSTAND_ID.
        QCOMPARE(kd(ma, "ZIVILSTAND_ID") + '/' + kd(ma, "FIRMA"), QStringLiteral("3/Neu AG"));
        PRUEFE_MELDUNGEN(m);
    }

    void fehlerMitMeldung_data()
    {
        QTest::addColumn<QString>("artName");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<QString>("eigenschaft");
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("meldung");

        // Each row holds the kind, whether the record stays unsaved, the property to break, its
        // value and the full message, built from kFehler, the exception type and its text.
        QTest::newRow("Debitornummer leer") << "Debitor" << false << "DebitorNr" << ""
                                            << kFehler + "KonvertierungsFehler:'' ist kein gültiger Integerwert";
        QTest::newRow("Geburtstag ungültig") << "Mitarbeiter" << false << "Geburtstag" << "31.02.2000"
                                             << kFehler + "KonvertierungsFehler:'31.02.2000' ist kein gültiges Datum";
        QTest::newRow("neu, Geburtstag ungültig") << "Debitor" << true << "Geburtstag" << "31.02.2000"
                                                  << kFehler + "KonvertierungsFehler:'31.02.2000' ist kein gültiges Datum";
        QTest::newRow("ohne Schlüssel") << "Debitor" << false << "Kontaktdaten_ID" << ""
                                        << kFehler + "Fehler:Kein Schlüssel in KONTAKTDATEN_ID: es gibt keinen "
                                                     "Datensatz, der geändert werden könnte.";
        QTest::newRow("Mitarbeiter ohne Schlüssel") << "Mitarbeiter" << false << "Mitarbeiter_ID" << ""
                                                    << kFehler + "Fehler:Kein Schlüssel in MITARBEITER_ID: es gibt "
                                                                 "keinen Datensatz, der geändert werden könnte.";
        // No property is set here; the user's start number is an empty text, which cannot be
        // converted to an integer.
        QTest::newRow("Debitor Startnummer leer") << "Debitor" << true << "" << ""
                                                  << kFehler + "KonvertierungsFehler:'' ist kein gültiger Integerwert";
    }

    // A failure anywhere: the message, false, nothing written, the record's
    // keys as before and no notice.
    void fehlerMitMeldung()
    {
        QFETCH(QString, artName);
        QFETCH(bool, neu);
        QFETCH(QString, eigenschaft);
        QFETCH(QString, inhalt);
        QFETCH(QString, meldung);
        SkriptMeldungen m;
        TKontakt k = neuAngelegt(artName);
        // The existing cases save once first, so the failing save is an update.
        if (!neu)
            QVERIFY(k.SpeichereDaten());
        // Hides the notice the first save may have shown, so notiz() sees only the failing save.
        FKurzmeldung->hide();
        if (eigenschaft.isEmpty()) // the start number is an empty text
            einfuegen("EINSTELLUNGEN", {{"PC_NAME", ""}, {"MITARBEITER_ID", 1}, {"MODUL", "DEBITOR"},
                                        {"KEY1", "STARTNUMMER"}, {"WERT", ""}});
        else
            setzen(k, eigenschaft, inhalt);
        // Changed after the fault, so kGeaendert shows whether the contact update was kept.
        k.Nachname = QStringLiteral("Geändert");
        const Stand vorher = stand(k);
        // One Ok answer for the error message.
        m.antworte(Meldungen::Ok);

        QVERIFY(!k.SpeichereDaten());

        QCOMPARE(m.boxen().size(), 1);
        QCOMPARE(m.boxen().at(0).form, Meldungen::Form::Einfach);
        QCOMPARE(m.boxen().at(0).text, meldung);
        QCOMPARE(zeilen(), vorher.zeilen);
        QCOMPARE(TestDatenbank::anzahl(kGeaendert), vorher.geaendert);
        QCOMPARE(k.Kontaktdaten_ID, vorher.kontaktdaten_ID);
        QCOMPARE(schluesselVon(k), vorher.schluessel);
        // The defaults stored before the failure stay in the record.
        QCOMPARE(k.Anrede_ID + k.Titel_ID + k.Geschlecht_ID, QStringLiteral("111"));
        QCOMPARE(k.NeuerDatensatz, neu);
        QCOMPARE(notiz(), QString());
        PRUEFE_MELDUNGEN(m);
    }

    void triggerVerhindertSpeichern_data()
    {
        QTest::addColumn<QString>("artName");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<QString>("gesperrt"); // the table whose update fails
        QTest::addColumn<QString>("meldung");

        const QString db = kFehler + "DatenbankFehler:gesperrt";
        // The creditor saves show "NICHT gespeichert" rather than the database text.
        QTest::newRow("neuer Debitor, Kontakt") << "Debitor" << true << "KONTAKTDATEN" << db;
        QTest::newRow("neuer Debitor, Debitor") << "Debitor" << true << "DEBITOREN" << db;
        QTest::newRow("Debitor, Debitor") << "Debitor" << false << "DEBITOREN" << db;
        QTest::newRow("neuer Mitarbeiter") << "Mitarbeiter" << true << "MITARBEITER" << db;
        QTest::newRow("Mitarbeiter") << "Mitarbeiter" << false << "MITARBEITER" << db;
        QTest::newRow("neuer Kreditor") << "Kreditor" << true << "KREDITOREN" << "NICHT gespeichert";
        QTest::newRow("Kreditor") << "Kreditor" << false << "KREDITOREN" << "NICHT gespeichert";
    }

    // The server refuses the second or a later statement: nothing of the
    // save remains, the result is false, and a retry stores the contact once.
    void triggerVerhindertSpeichern()
    {
        QFETCH(QString, artName);
        QFETCH(bool, neu);
        QFETCH(QString, gesperrt);
        QFETCH(QString, meldung);
        SkriptMeldungen m;
        TKontakt k = neuAngelegt(artName);
        if (!neu)
            QVERIFY(k.SpeichereDaten());
        FKurzmeldung->hide();
        // Raises SQLSTATE 45000 with the text "gesperrt" on every update of the named table.
        ausfuehren("Create Trigger SPERRE Before Update On " + gesperrt
                   + " For Each Row Signal SQLSTATE \"45000\" Set MESSAGE_TEXT = \"gesperrt\"");
        k.Nachname = QStringLiteral("Geändert");
        const Stand vorher = stand(k);
        m.antworte(Meldungen::Ok);

        QVERIFY(!k.SpeichereDaten());

        // Exactly one message, and it has the expected text.
        QCOMPARE(m.texte(), QStringList{meldung});
        QCOMPARE(zeilen(), vorher.zeilen);
        // No employee row with login 0000 is left by the failed save.
        QCOMPARE(wert("Select count(*) from MITARBEITER where LOGINNAME = \"0000\""), QStringLiteral("0"));
        QCOMPARE(TestDatenbank::anzahl(kGeaendert), vorher.geaendert);
        QCOMPARE(k.NeuerDatensatz, neu);
        QCOMPARE(k.Kontaktdaten_ID, vorher.kontaktdaten_ID);
        QCOMPARE(schluesselVon(k), vorher.schluessel);
        QCOMPARE(notiz(), QString());

        // With the trigger gone, the same record saves, and exactly one kind row exists for its
        // contact key.
        ausfuehren("Drop Trigger SPERRE");
        QVERIFY(k.SpeichereDaten());
        QCOMPARE(TestDatenbank::anzahl(kGeaendert), vorher.geaendert + 1);
        QCOMPARE(spalteLesen(art(artName).tabelle, "count(*)", "KONTAKTDATEN_ID", k.Kontaktdaten_ID), QStringLiteral("1"));
        PRUEFE_MELDUNGEN(m);
    }

    // A kind the record does not know: only the contact row is written, and
    // the record stays new.
    void unbekannteArt()
    {
        SkriptMeldungen m;
        m.antworte(Meldungen::Ok);
        // Init shows its unknown-kind message here, answered by the scripted Ok.
        TKontakt k = neuAngelegt("Lieferant");
        const int vorher = TestDatenbank::anzahl("Select count(*) from KONTAKTDATEN");
        QVERIFY(k.SpeichereDaten());
        QCOMPARE(TestDatenbank::anzahl("Select count(*) from KONTAKTDATEN"), vorher + 1);
        QCOMPARE(kd(k, "MITARBEITER") + kd(k, "DEBITOR") + kd(k, "KREDITOR"), QStringLiteral("NNN"));
        // Without a kind row, the record is not marked as saved.
        QVERIFY(k.NeuerDatensatz);
        PRUEFE_MELDUNGEN(m);
    }

    void neuerMitarbeiterOhneStandardpasswort_data()
    {
        QTest::addColumn<bool>("fehlt"); // no row at all; otherwise the user's value is empty
        QTest::newRow("Einstellung fehlt") << true;
        QTest::newRow("Einstellung leer") << false;
    }

    // A new employee would otherwise get the digest of the empty text and
    // could sign in without a password: it is not saved at all. An existing
    // employee keeps its own password and saves as before.
    void neuerMitarbeiterOhneStandardpasswort()
    {
        QFETCH(bool, fehlt);
        SkriptMeldungen m;
        TKontakt bestehend = neuAngelegt("Mitarbeiter");
        // An existing employee, saved while the default password is still there, for the second
        // half of the test.
        QVERIFY(bestehend.SpeichereDaten());
        const QString passwortVorher = bestehend.Passwort;
        // Either the default row is removed, which makes the settings store show its own message,
        // or the user gets an empty value.
        if (fehlt)
            ausfuehren("Delete from EINSTELLUNGEN_MASTER where KEY1 = \"STANDARDPASSWORT\"");
        else
            einfuegen("EINSTELLUNGEN", {{"PC_NAME", ""}, {"MITARBEITER_ID", 1}, {"MODUL", "MITARBEITER"},
                                        {"KEY1", "STANDARDPASSWORT"}, {"WERT", ""}});
        // Puts the default row back when the test leaves, also when a QCOMPARE fails and returns
        // early.
        const auto zurueck = qScopeGuard([fehlt] {
            if (fehlt)
                ausfuehren("Insert Into EINSTELLUNGEN_MASTER (MODUL, KEY1, WERT, BESCHREIBUNG, KLONEN) Values "
                           "(\"MITARBEITER\", \"STANDARDPASSWORT\", \"start\", \"\", \"Nein\")");
        });
        FKurzmeldung->hide();
        TKontakt k = neuAngelegt("Mitarbeiter");
        const Stand vorher = stand(k);
        // Two Ok answers when the default is missing: one for the settings store's message and one
        // for the warning.
        if (fehlt)
            m.antworte(Meldungen::Ok);
        m.antworte(Meldungen::Ok);

        QVERIFY(!k.SpeichereDaten());

        QCOMPARE(m.boxen().size(), fehlt ? 2 : 1);
        if (fehlt) {
            // The settings store's own message comes first.
            QCOMPARE(m.boxen().at(0).form, Meldungen::Form::Einfach);
            QVERIFY2(m.boxen().at(0).text.contains(QStringLiteral("STANDARDPASSWORT")),
                     qPrintable(m.boxen().at(0).text));
        }
        const Meldungen::Anfrage& warnung = m.boxen().last();
        QCOMPARE(warnung.form, Meldungen::Form::Dialog);
        QCOMPARE(warnung.typ, Meldungen::Typ::Warnung);
        QCOMPARE(warnung.knoepfe, int(Meldungen::Ok));
        QCOMPARE(warnung.text, QStringLiteral("Für neue Mitarbeiter ist kein Standardpasswort eingerichtet. "
                                              "Der Mitarbeiter wurde nicht gespeichert."));
        QCOMPARE(zeilen(), vorher.zeilen);
        // The record is left unsaved: no keys, no password, still new.
        QCOMPARE(k.Kontaktdaten_ID, QString());
        QCOMPARE(k.Mitarbeiter_ID, QString());
        QCOMPARE(k.Passwort, QString());
        QVERIFY(k.NeuerDatensatz);
        QCOMPARE(notiz(), QString());

        PRUEFE_MELDUNGEN(m);

        // The existing employee: saved, its password untouched.
        m.leeren();
        if (fehlt)
            m.antworte(Meldungen::Ok);
        bestehend.Nachname = QStringLiteral("Geändert");
        QVERIFY(bestehend.SpeichereDaten());
        // With the default missing, the settings store's message still shows once for the existing
        // employee.
        QCOMPARE(m.boxen().size(), fehlt ? 1 : 0);
        QCOMPARE(kd(bestehend, "NACHNAME"), QStringLiteral("Geändert"));
        QCOMPARE(spalteLesen("MITARBEITER", "PASSWORT", "MITARBEITER_ID", bestehend.Mitarbeiter_ID), passwortVorher);
        QCOMPARE(bestehend.Passwort, passwortVorher);
        // Resets the surname so no "Geändert" row stays behind for later tests.
        ausfuehren("Update KONTAKTDATEN Set NACHNAME = \"Neumann\" where NACHNAME = \"Geändert\"");
        PRUEFE_MELDUNGEN(m);
    }
};

QTEST_MAIN(TstKontaktSpeichern)
#include "tst_kontakt_speichern.moc"
