/*
 * Loads contacts from a test database through TKontakt's search and LadeDaten and compares the
 * record's properties with the stored rows. initTestCase creates the database and the TfdmKontakt
 * that the record's queries run on. It then inserts lookup rows, one fully filled contact for each
 * of the three kinds, and one contact per kind whose columns are NULL. Each test calls Init, then
 * a search, then LadeDaten; the search leaves its result in fdmKontakt->quKontakt, which LadeDaten
 * reads. The cases cover flag spellings, NULL columns, no match, two matches, a refused search and
 * the photo.
 */
#include <QtTest>

#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "tests/support/KontaktTestdaten.h"
#include "tests/support/SkriptMeldungen.h"
#include "contacts/TKontakt.h"
#include "tests/support/TestDatenbank.h"
#include "contacts/TfdmKontakt.h"

using namespace KontaktTestdaten;

namespace {

// The message LadeDaten shows when the result holds no single row; zweiZeilenAendernNichts
// compares it exactly.
const QString kMehrdeutig = QStringLiteral(
    "Achtung!\r\nTKontakt: Der eingebene Suchbegriff führte zu keinem eindeutigen Ergebnis.\r\n\r\n"
    "Entweder wurde kein Datensatz, oder aber gleich mehrere gefunden.\r\n\r\nBitte versuchen Sie es erneut.");
// Multi-line text with non-ASCII letters, a euro sign and both quote kinds, to show that the notes
// come back unchanged.
const QString kAnmerkungen = QStringLiteral("Zeile 1 – Łódź, 日本\r\nZeile 2 € \"'");

// Every column of KONTAKTDATEN that the load reads, filled; the flags as given.
Werte kontaktdaten(int id, const QVariant& ma, const QVariant& deb, const QVariant& kred, const QVariant& web)
{
    // Only the exact text "J" reads as a set flag. Contact 101 is stored with J, j, X, N and loads
    // as Mitarbeiter=J, Debitor=N, Kreditor=N, Webkontakt=N.
    return {{"KONTAKTDATEN_ID", id}, {"ANREDE_ID", 2}, {"TITEL_ID", 1}, {"GESCHLECHT_ID", 3},
            {"FIRMA", "Firma AG"}, {"FIRMA_ZUSATZ", "Zusatz"}, {"VORNAME", "Vera"}, {"NACHNAME", "Voll"},
            {"ABTEILUNG", "Einkauf"}, {"STRASSE1", "Gasse 1"}, {"STRASSE2", "Hinterhaus"},
            {"POSTFACH", "PF 9"}, {"PLZ_ID", 1}, {"TEL_P", "01"}, {"FAX_P", "02"}, {"EMAIL_P", "p@x"},
            {"TEL_G1", "03"}, {"TEL_G2", "04"}, {"FAX_G", "05"}, {"EMAIL_G", "g@x"}, {"HANDY", "06"},
            {"INTERNET", "www"}, {"GEBURTSTAG", QDate(1970, 3, 9)}, {"ZIVILSTAND_ID", 4},
            {"KONTOINHABER1", "KI1"}, {"KONTO1", "K1"}, {"BANK1", "B1"}, {"BLZ1", "Z1"},
            {"IBAN1", "I1"}, {"SWIFT1", "S1"}, {"KONTOINHABER2", "KI2"}, {"KONTO2", "K2"},
            {"BANK2", "B2"}, {"BLZ2", "Z2"}, {"IBAN2", "I2"}, {"SWIFT2", "S2"},
            {"MITARBEITER", ma}, {"DEBITOR", deb}, {"KREDITOR", kred}, {"WEBKONTAKT", web}};
}

// A contact whose columns are all NULL except what the search needs.
Werte leererKontakt(int id, const QString& flag)
{
    // Anrede 1 is set, but no salutation row with id 1 exists, so Anrede loads empty.
    return {{"KONTAKTDATEN_ID", id}, {"ANREDE_ID", 1}, {"TITEL_ID", 1}, {"PLZ_ID", 1}, {flag, "J"},
            {"INAKTIV", QVariant()}, {"NACHNAME", QVariant()}, {"GEBURTSTAG", QVariant()}};
}

QStringList gemeinsam(const QString& kontaktId)
{
    // Properties the three filled contacts share. Anrede, PLZ, Ort and Land come from the lookup
    // rows by ANREDE_ID and PLZ_ID. Dates read as dd.MM.yyyy, so 1970-03-09 gives 09.03.1970. No
    // marital-status row is inserted, and Zivilstand stays empty.
    return QStringList{"Kontaktdaten_ID=" + kontaktId, "Geschlecht_ID=3", "Anrede_ID=2", "Anrede=Herr", "Titel_ID=1", "Firma=Firma AG",
    "Firma_Zusatz=Zusatz", "Vorname=Vera", "Nachname=Voll", "Abteilung=Einkauf", "Strasse1=Gasse 1",
    "Strasse2=Hinterhaus", "Postfach=PF 9", "PLZ_ID=1", "PLZ=8000", "Ort=Zürich", "Land=Schweiz",
    "Tel_P=01", "Fax_P=02", "Email_P=p@x", "Tel_G1=03", "Tel_G2=04", "Fax_G=05", "Email_G=g@x",
    "Handy=06", "Internet=www", "Geburtstag=09.03.1970", "Zivilstand_ID=4", "Kontoinhaber1=KI1",
    "Konto1=K1", "Bank1=B1", "BLZ1=Z1", "Iban1=I1", "Swift1=S1", "Kontoinhaber2=KI2", "Konto2=K2",
    "Bank2=B2", "BLZ2=Z2", "Iban2=I2", "Swift2=S2", "Zivilstand=", "NeuerDatensatz=N"};
}

}

class TstKontaktLaden : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The database and the data module last for the whole run; every test reads these rows and
        // none writes to them.
        TestDatenbank::anlegen(QStringLiteral("kontakt_laden"));
        fdmKontakt = new TfdmKontakt(qApp);
        einfuegen("LAENDER", {{"LAND_ID", 1}, {"LAND", "Schweiz"}});
        einfuegen("PLZ", {{"PLZ_ID", 1}, {"PLZ", "8000"}, {"ORT", "Zürich"}, {"LAENDER_ID", 1}});
        einfuegen("VORGABEN_ANREDE", {{"ANREDE_ID", 2}, {"ANREDE", "Herr"}});

        // Employee 7, a deleted employee with a photo; flags J, j, X, N.
        einfuegen("KONTAKTDATEN", kontaktdaten(101, "J", "j", "X", "N"));
        // Gesperrt J and Inaktiv J (loaded as Geloescht=J), plus a 12-byte photo. The length is
        // given because the literal has an embedded zero byte.
        einfuegen("MITARBEITER",
                  {{"MITARBEITER_ID", 7}, {"KONTAKTDATEN_ID", 101}, {"PERSONALNUMMER", "0815"},
                   {"LOGINNAME", "vvoll"}, {"PASSWORT", "ABCDEF"}, {"GESPERRT", "J"}, {"BENUTZERGRUPPE_ID", 1},
                   {"ABTEILUNG_ID", 1}, {"MA_ANG_STATUS_ID", 1}, {"DATUM_ESD_MESSUNG", QDate(2000, 1, 1)},
                   {"ANMERKUNGEN", kAnmerkungen}, {"INAKTIV", "J"}, {"FOTO", QByteArray("\xFF\xD8jpeg\0bytes", 12)}});
        // Debtor 3 on a contact that is also an employee.
        einfuegen("KONTAKTDATEN", kontaktdaten(102, "J", "J", "N", "J"));
        // The three lock columns are stored as j, X and NULL, and all must load as N.
        // SKONTO_PROZENT keeps its comma as text.
        einfuegen("DEBITOREN",
                  {{"DEBITOR_ID", 3}, {"KONTAKTDATEN_ID", 102}, {"DEBITOR_SEIT", QDate(2021, 12, 24)},
                   {"INAKTIV", "N"}, {"DEBITORNR", 10002}, {"DEBITORNR_RE", 20002}, {"DEBITORNR_WE", 30002},
                   {"DEBITOR_SHOP_ID", 4}, {"DEBITOREN_GRUPPE_ID", 5}, {"SKONTO_TAGE", 14},
                   {"SKONTO_PROZENT", "2,5"}, {"ZAHLUNGSZIEL", 60}, {"KREDITLIMIT", 1000},
                   {"RABATT_PROZENT", "3"}, {"WERBESTUFE", "2"}, {"PORTOFREI", "J"}, {"MAHNSPERRE", "j"},
                   {"LIEFERSPERRE", "X"}, {"RECHNUNGSSPERRE", QVariant()}, {"SAMMELRECHNUNG", "J"},
                   {"ABRECHNUNG_SAP", "J"}, {"ABRECHNUNG_BH", "N"}, {"WERBUNG_BRIEF", "J"},
                   {"WERBUNG_EMAIL", "N"}, {"KURSPROGRAMM", "J"}, {"ANMERKUNGEN", "Debitor\r\nzwei Zeilen"}});
        // Creditor 4.
        einfuegen("KONTAKTDATEN", kontaktdaten(103, "N", "N", "J", "N"));
        // USTID is loaded into MWST_Nr; the NULL notes load as an empty text.
        einfuegen("KREDITOREN",
                  {{"KREDITOR_ID", 4}, {"KONTAKTDATEN_ID", 103}, {"INAKTIV", "N"}, {"KREDITOR_NR", "70003"},
                   {"KUNDEN_NR", "K-1"}, {"KREDITOR_ART_PF", "P"}, {"USTID", "CHE-1"}, {"UVP_BINDUNG", "J"},
                   {"SKONTO_TAGE", 7}, {"SKONTO_PROZENT", "1"}, {"ZAHLUNGSZIEL", 20}, {"KREDITLIMIT", 50},
                   {"RABATT_PROZENT", "4"}, {"ANMERKUNGEN", QVariant()}});
        // Rows whose columns are NULL.
        einfuegen("KONTAKTDATEN", leererKontakt(201, "MITARBEITER"));
        // Employee 8 has no photo, yet its photo still counts as set after the load, see laden.
        einfuegen("MITARBEITER", {{"MITARBEITER_ID", 8}, {"KONTAKTDATEN_ID", 201}, {"ABTEILUNG_ID", 1},
                                  {"MA_ANG_STATUS_ID", 1}, {"INAKTIV", "N"}, {"GESPERRT", QVariant()}});
        einfuegen("KONTAKTDATEN", leererKontakt(202, "DEBITOR"));
        einfuegen("DEBITOREN", {{"DEBITOR_ID", 9}, {"KONTAKTDATEN_ID", 202}, {"INAKTIV", "N"},
                                {"ABRECHNUNG_BH", QVariant()}, {"RECHNUNGSSPERRE", QVariant()}});
        einfuegen("KONTAKTDATEN", leererKontakt(203, "KREDITOR"));
        einfuegen("KREDITOREN", {{"KREDITOR_ID", 10}, {"KONTAKTDATEN_ID", 203}, {"INAKTIV", "N"},
                                 {"UVP_BINDUNG", QVariant()}});
    }
    void cleanupTestCase() { TestDatenbank::entfernen(); }

    void laden_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QStringList>("erwartet");

        // Starting values from Init that an employee load leaves as they are.
        const QStringList initWerte{"Debitor_Shop_ID=1", "DebitorNr=1", "Skonto_Tage=10", "Zahlungsziel=30",
                                    "Abrechnung_BH=J", "Portofrei=N"};
        // Each row holds the kind, the key column, the key value and the properties to check as
        // name=value. abweichung checks only the listed ones, so the NULL rows list just what they
        // are about.
        QTest::newRow("Mitarbeiter")
            << "Mitarbeiter" << "MITARBEITER_ID" << "7"
            << gemeinsam("101")
                   + QStringList{"Mitarbeiter=J", "Debitor=N", "Kreditor=N", "Webkontakt=N", "Geloescht=J",
                                 "Mitarbeiter_ID=7", "Personalnummer=0815", "Loginname=vvoll",
                                 "MA_ANG_Status_ID=1", "Passwort=ABCDEF", "Gesperrt=J", "Benutzergruppe_ID=1",
                                 "Abteilung_ID=1", "Datum_ESD_Messung=01.01.2000", "Anmerkungen=" + kAnmerkungen,
                                 "Kreditor_ID=vorher", "Debitor_ID=vorher"}
                   + initWerte;
        // A debtor load empties Passwort and keeps the creditor and employee keys. The lowercase
        // and X lock values load as N.
        QTest::newRow("Debitor")
            << "Debitor" << "DEBITOR_ID" << "3"
            << gemeinsam("102")
                   + QStringList{"Mitarbeiter=J", "Debitor=J", "Kreditor=N", "Webkontakt=J", "Geloescht=N",
                                 "Debitor_ID=3", "Debitoren_Gruppe_ID=5", "Debitor_Shop_ID=4",
                                 "DebitorNr=10002", "DebitorNr_WE=30002", "DebitorNr_RE=20002",
                                 "Debitor_seit=24.12.2021", "Werbestufe=2", "Skonto_Tage=14",
                                 "Skonto_Prozent=2,5", "Zahlungsziel=60", "Kreditlimit=1000", "Rabatt_Prozent=3",
                                 "Portofrei=J", "Mahnsperre=N", "Liefersperre=N", "Rechnungssperre=N",
                                 "Sammelrechnung=J", "Abrechnung_SAP=J", "Abrechnung_BH=N",
                                 "Werbung_Brief=J", "Werbung_Email=N", "Kursprogramm=J",
                                 "Anmerkungen=Debitor\r\nzwei Zeilen", "Mitarbeiter_ID=vorher", "Kreditor_ID=vorher",
                                 "Passwort="};
        // A creditor load leaves the debtor values from Init, such as DebitorNr=1 and
        // Abrechnung_BH=J.
        QTest::newRow("Kreditor")
            << "Kreditor" << "KREDITOR_ID" << "4"
            << gemeinsam("103")
                   + QStringList{"Mitarbeiter=N", "Debitor=N", "Kreditor=J", "Webkontakt=N", "Geloescht=N",
                                 "Kreditor_ID=4", "Kreditor_Nr=70003", "Kunden_Nr=K-1", "Kreditor_Art_PF=P",
                                 "MWST_Nr=CHE-1", "UVP_Bindung=J", "Skonto_Tage=7", "Skonto_Prozent=1",
                                 "Zahlungsziel=20", "Kreditlimit=50", "Rabatt_Prozent=4", "Anmerkungen=",
                                 "Debitor_ID=vorher", "Mitarbeiter_ID=vorher", "DebitorNr=1", "Abrechnung_BH=J"};
        // NULL columns load as empty texts, except flags, which load as N.
        QTest::newRow("Mitarbeiter mit NULL")
            << "Mitarbeiter" << "MITARBEITER_ID" << "8"
            << QStringList{"Kontaktdaten_ID=201", "Nachname=", "Geburtstag=", "Geschlecht_ID=", "Zivilstand_ID=",
                           "Anrede=", "Mitarbeiter_ID=8", "Personalnummer=", "Passwort=", "Gesperrt=",
                           "Benutzergruppe_ID=", "Datum_ESD_Messung=", "Anmerkungen=", "Mitarbeiter=J",
                           "Geloescht=N", "Debitor=N", "Debitor_ID=vorher"};
        // NULL ABRECHNUNG_BH and RECHNUNGSSPERRE load as N, replacing Init's J for Abrechnung_BH.
        QTest::newRow("Debitor mit NULL")
            << "Debitor" << "DEBITOR_ID" << "9"
            << QStringList{"Kontaktdaten_ID=202", "Debitor_ID=9", "DebitorNr=", "Debitor_Shop_ID=",
                           "Debitor_seit=", "Skonto_Tage=", "Abrechnung_BH=N", "Rechnungssperre=N", "Anmerkungen=",
                           "Mitarbeiter_ID=vorher"};
        QTest::newRow("Kreditor mit NULL")
            << "Kreditor" << "KREDITOR_ID" << "10"
            << QStringList{"Kontaktdaten_ID=203", "Kreditor_ID=10", "UVP_Bindung=N", "MWST_Nr=", "Kunden_Nr=",
                           "Anmerkungen=", "Debitor_ID=vorher"};
        // No row: the kind's properties become empty, without a message.
        QTest::newRow("keine Zeile")
            << "Mitarbeiter" << "MITARBEITER_ID" << "999"
            << QStringList{"Kontaktdaten_ID=", "Mitarbeiter_ID=", "Nachname=", "Ort=", "Mitarbeiter=N",
                           "Geloescht=N", "Anmerkungen=", "Passwort=", "Datum_ESD_Messung=", "Skonto_Tage=10",
                           "Debitor_ID=vorher"};
    }

    void laden()
    {
        QFETCH(QString, art);
        QFETCH(QString, feld);
        QFETCH(QString, schluessel);
        QFETCH(QStringList, erwartet);
        SkriptMeldungen m;
        TKontakt k;
        k.Init(art);
        // Keys of the other kinds: no step of this kind fills them.
        k.Mitarbeiter_ID = k.Debitor_ID = k.Kreditor_ID = QStringLiteral("vorher");
        // The search includes deleted rows, so employee 7, stored as inactive, is found.
        k.SuchenInklGeloeschterDS(schluessel, feld, false);
        QVERIFY(fdmKontakt->quKontakt->isOpen());
        k.LadeDaten();
        const QString abw = abweichung(k, erwartet);
        QVERIFY2(abw.isEmpty(), qPrintable(abw));
        // After the load the result stands on row 1, or on 0 when it is empty, as for key 999.
        QCOMPARE(fdmKontakt->quKontakt->recNo(), fdmKontakt->quKontakt->recordCount() > 0 ? 1 : 0);
        // The photo counts as set in every employee case, even for employee 8 without a photo and
        // for the missing key 999; no other kind sets it.
        QCOMPARE(k.Foto.istGesetzt(), art == QLatin1String("Mitarbeiter"));
        PRUEFE_MELDUNGEN(m);
    }

    // The photo is not in the search result; the record reads it by the
    // employee's key and keeps it across later searches.
    void fotoBleibtNachNeuerSuche()
    {
        TKontakt k;
        k.Init(QStringLiteral("Mitarbeiter"));
        QVERIFY(!k.Foto.istGesetzt());
        k.SuchenInklGeloeschterDS(QStringLiteral("7"), QStringLiteral("MITARBEITER_ID"), false);
        k.LadeDaten();
        // A second record's search on the same data module must not touch k's photo.
        TKontakt andere;
        andere.Init(QStringLiteral("Debitor"));
        andere.Suchen(QStringLiteral("3"), QStringLiteral("DEBITOR_ID"), false);
        QVERIFY(k.Foto.istGesetzt());
        QCOMPARE(k.Foto.Daten(), QByteArray("\xFF\xD8jpeg\0bytes", 12));

        // Employee 8 has no photo: the load replaces the bytes with a null array, but the photo
        // still counts as set.
        k.Suchen(QStringLiteral("8"), QStringLiteral("MITARBEITER_ID"), false);
        k.LadeDaten();
        QVERIFY(k.Foto.istGesetzt());
        QVERIFY(k.Foto.Daten().isNull());
    }

    void zweiZeilenAendernNichts()
    {
        SkriptMeldungen m;
        m.antworte(Meldungen::Ok);
        TKontakt k;
        k.Init(QStringLiteral("Mitarbeiter"));
        k.SuchenInklGeloeschterDS(QStringLiteral("7"), QStringLiteral("MITARBEITER_ID"), false);
        k.LadeDaten();
        // Snapshot after a complete load, to show that the ambiguous load changes nothing.
        const QStringList vorher = alle(k);
        // An empty search text on TEL_P returns two rows, so the load cannot pick one.
        k.SuchenInklGeloeschterDS(QString(), QStringLiteral("TEL_P"), false);
        QCOMPARE(fdmKontakt->quKontakt->recordCount(), 2);
        k.LadeDaten();
        QCOMPARE(alle(k), vorher);
        // Exactly one box, answered by the Ok scripted above.
        QCOMPARE(m.boxen().size(), 1);
        QCOMPARE(m.boxen().at(0).form, Meldungen::Form::Einfach);
        QCOMPARE(m.boxen().at(0).text, kMehrdeutig);
        PRUEFE_MELDUNGEN(m);
    }

    // A refused search leaves the result closed: the load fails at its
    // first column and changes nothing.
    void geschlossenesErgebnisScheitert()
    {
        TKontakt k;
        k.Init(QStringLiteral("Mitarbeiter"));
        fuellen(k, QStringLiteral("v-"));
        // Sets the kind again after fuellen, so the search runs as an employee search.
        k.KontaktArt = QStringLiteral("Mitarbeiter");
        const QStringList vorher = alle(k);
        // The employee kind with the debtor key column is the refused search here.
        k.Suchen(QStringLiteral("1"), QStringLiteral("DEBITOR_ID"), false);
        QVERIFY(!fdmKontakt->quKontakt->isOpen());
        // The DatenbankFehler reaches the caller; the comparison below shows that no property was
        // set before it.
        QVERIFY_THROWS_EXCEPTION(DatenbankFehler, k.LadeDaten());
        QCOMPARE(alle(k), vorher);
    }
};

QTEST_MAIN(TstKontaktLaden)
#include "tst_kontakt_laden.moc"
