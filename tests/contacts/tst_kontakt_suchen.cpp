/*
 * Tests the contact search in TKontakt. initTestCase fills a test database once with employees,
 * debtors and creditors whose rows are set up to be hidden or found: deleted, NULL-flagged,
 * cleared kind flag, or pointing at lookup rows that do not exist. Each case calls Suchen or
 * SuchenInklGeloeschterDS on a fresh TKontakt. It then reads the keys of fdmKontakt's shared
 * quKontakt in result order through ergebnis, which returns "geschlossen" when the query stayed
 * closed. Before each search, a wide employee search leaves a filled result open, so every case
 * also checks that its own search replaces it.
 */
#include <QtTest>

#include <QGuiApplication>

#include "platform/DbAbfrage.h"
#include "tests/support/KontaktTestdaten.h"
#include "tests/support/SkriptMeldungen.h"
#include "contacts/TKontakt.h"
#include "tests/support/TestDatenbank.h"
#include "contacts/TfdmKontakt.h"

using namespace KontaktTestdaten;

namespace {

// An empty QVariant, used for FIRMA and for employee 55's INAKTIV, whose row "INAKTIV NULL" shows
// is hidden unless deleted rows are included.
QVariant kein() { return QVariant(); }

// Fields are filled in declaration order, so rows give the first five and override defaults
// positionally: {51, "Alt", "Geloescht", "1203", "alt", 1, "J"} keeps plz 1 and sets inaktiv to
// "J".
struct Person {
    int id;             // key of the kind's row; the contact's key is id + basis
    QString nachname;
    QString vorname;
    QString nummer;     // PERSONALNUMMER, DEBITORNR or KREDITOR_NR
    QString login;
    // PLZ_ID; 3 points at a postcode whose LAENDER_ID 99 has no country row, which hides creditor
    // 19 ("Land fehlt").
    int plz = 1;
    QVariant inaktiv = QStringLiteral("N");
    // Debtor 14 sets 77, and row "Anrede fehlt" expects it never to be found.
    int anrede = 1;
    // Employee 52 sets 99, and row "Abteilung fehlt" expects it hidden even with deleted rows
    // included.
    int abteilung = 1;
    // Written to the kind's flag column of KONTAKTDATEN; employee 57 sets "N" and is never found.
    QString flag = QStringLiteral("J");
};

// Inserts the shared contact row; flagSpalte names the column that receives p.flag. A null firma
// leaves FIRMA empty, and the street is the surname plus " Weg", so "Meier W" finds only 15.
void kontakt(int kontaktId, const Person& p, const QString& flagSpalte, const QString& firma = QString())
{
    einfuegen(QStringLiteral("KONTAKTDATEN"),
              {{"KONTAKTDATEN_ID", kontaktId}, {"NACHNAME", p.nachname}, {"VORNAME", p.vorname},
               {"FIRMA", firma.isNull() ? kein() : QVariant(firma)}, {"STRASSE1", p.nachname + " Weg"},
               {"PLZ_ID", p.plz}, {"ANREDE_ID", p.anrede}, {"TITEL_ID", 1}, {flagSpalte, p.flag}});
}

// The contact key is 1000 + id (15 gives 1015, searched by "Kontaktdaten-ID"). FOTO is filled so
// suchen can check that the result carries no FOTO column.
void mitarbeiter(const Person& p)
{
    kontakt(1000 + p.id, p, QStringLiteral("MITARBEITER"));
    einfuegen(QStringLiteral("MITARBEITER"),
              {{"MITARBEITER_ID", p.id}, {"KONTAKTDATEN_ID", 1000 + p.id}, {"PERSONALNUMMER", p.nummer},
               {"LOGINNAME", p.login}, {"ABTEILUNG_ID", p.abteilung}, {"MA_ANG_STATUS_ID", 1},
               {"INAKTIV", p.inaktiv}, {"FOTO", QByteArray(5000, 'x')}});
}

// The contact key is 2000 + id, so debtor 1 has contact 2001.
void debitor(const Person& p, const QString& firma)
{
    kontakt(2000 + p.id, p, QStringLiteral("DEBITOR"), firma);
    einfuegen(QStringLiteral("DEBITOREN"), {{"DEBITOR_ID", p.id}, {"KONTAKTDATEN_ID", 2000 + p.id},
                                            {"DEBITORNR", p.nummer}, {"INAKTIV", p.inaktiv}});
}

// The contact key is 3000 + id, keeping creditor contacts apart from debtors with the same id.
void kreditor(const Person& p)
{
    kontakt(3000 + p.id, p, QStringLiteral("KREDITOR"));
    einfuegen(QStringLiteral("KREDITOREN"), {{"KREDITOR_ID", p.id}, {"KONTAKTDATEN_ID", 3000 + p.id},
                                             {"KREDITOR_NR", p.nummer}, {"INAKTIV", p.inaktiv}});
}

// Any other text, including the lower-case "mitarbeiter", falls through to MITARBEITER_ID.
QString schluesselSpalte(const QString& art)
{
    if (art == QLatin1String("Debitor"))
        return QStringLiteral("DEBITOR_ID");
    if (art == QLatin1String("Kreditor"))
        return QStringLiteral("KREDITOR_ID");
    return QStringLiteral("MITARBEITER_ID");
}

// The keys of the result in its order, or "geschlossen".
QString ergebnis(const QString& art)
{
    // Every search writes into this one query of fdmKontakt, so it shows the last search that ran.
    // An open query with no rows joins to an empty string, which differs from "geschlossen".
    DbAbfrage& q = *fdmKontakt->quKontakt;
    if (!q.isOpen())
        return QStringLiteral("geschlossen");
    QStringList l;
    for (int i = 0; i < q.recordCount(); ++i)
        l << DbAbfrage::alsText(q.wertAn(i, q.spaltenIndex(schluesselSpalte(art))));
    return l.join(QLatin1Char(','));
}

}

class TstKontaktSuchen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestDatenbank::anlegen(QStringLiteral("kontakt_suchen"));
        fdmKontakt = new TfdmKontakt(qApp);
        einfuegen("LAENDER", {{"LAND_ID", 1}, {"LAND", "Schweiz"}});
        einfuegen("PLZ", {{"PLZ_ID", 1}, {"PLZ", "8000"}, {"ORT", "Zürich"}, {"LAENDER_ID", 1}});
        einfuegen("PLZ", {{"PLZ_ID", 2}, {"PLZ", "3000"}, {"ORT", "Bern"}, {"LAENDER_ID", 1}});
        // No LAENDER row has id 99.
        einfuegen("PLZ", {{"PLZ_ID", 3}, {"PLZ", "9999"}, {"ORT", "Nirgendwo"}, {"LAENDER_ID", 99}});

        mitarbeiter({5, "Müller", "Anna", "1201", "amueller"});
        // Bruno lives in Bern (plz 2), as do 53 and 56, so PLZ "30" finds exactly 56, 53 and 15.
        mitarbeiter({15, "Meier", "Bruno", "1202", "bmeier", 2});
        mitarbeiter({50, "Müller", "Carla", "1300", "cmueller"});
        // INAKTIV "J" marks the row deleted: found only with inklGeloeschte.
        mitarbeiter({51, "Alt", "Geloescht", "1203", "alt", 1, "J"});
        mitarbeiter({52, "Ohneabteilung", "Dora", "1204", "dora", 1, "N", 1, 99});
        // Quote, apostrophe and "--" in the surname and login show that terms reach the database
        // as data.
        mitarbeiter({53, "O\"Hara'--", "Dan", "1205", "o'hara", 2});
        mitarbeiter({55, "Leer", "Inaktiv", "1400", "leer", 1, kein()});
        mitarbeiter({57, "Kein", "Flag", "1600", "keinflag", 1, "N", 1, 1, "N"});
        // An employee who is also a debtor: one contact, both kind rows.
        mitarbeiter({56, "Zeller", "Eva", "1500", "ezeller", 2});
        // Sets the debtor flag on employee 56's contact and adds debtor 12 with DEBITORNR 10011.
        // Debtor prefix "1001" then finds 12 and 11, and the debtor surname search "Zeller" finds
        // 12.
        TestDatenbank::ausfuehren("Update KONTAKTDATEN Set DEBITOR = \"J\" where KONTAKTDATEN_ID = 1056");
        einfuegen("DEBITOREN", {{"DEBITOR_ID", 12}, {"KONTAKTDATEN_ID", 1056}, {"DEBITORNR", 10011}, {"INAKTIV", "N"}});

        debitor({1, "Keller", "Kurt", "10000", ""}, "Alpha AG");
        debitor({11, "Huber", "Hans", "10010", ""}, "Beta GmbH");
        // Inactive, so "Firma" with "Alpha" finds only 1, and with deleted rows 13,1.
        debitor({13, "Weg", "Willi", "10012", "", 1, "J"}, "Alpha Alt AG");
        debitor({14, "Anrede", "Ohne", "10013", "", 1, "N", 77}, "Alpha Ohne AG");

        // Creditor keys 1, 2, 10 and 100: the key term "1" yields 100,10,1, so here ids starting
        // with the term match.
        kreditor({1, "Eins", "K", "70000", ""});
        kreditor({2, "Zwei", "K", "70001", ""});
        kreditor({10, "Zehn", "K", "70009", ""});
        kreditor({100, "Hundert", "K", "70099", ""});
        kreditor({19, "Ohneland", "K", "70018", "", 3});
    }
    void cleanupTestCase() { TestDatenbank::entfernen(); }

    void suchen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<bool>("inklGeloeschte");
        QTest::addColumn<bool>("aufsteigend");
        QTest::addColumn<QString>("erwartet");

        // Keys match exactly, everything else as a prefix.
        QTest::newRow("Mitarbeiter-ID genau") << "Mitarbeiter" << "MITARBEITER_ID" << "5" << false << false << "5";
        // An empty term finds nothing, not everything.
        QTest::newRow("Mitarbeiter-ID leer") << "Mitarbeiter" << "MITARBEITER_ID" << "" << false << false << "";
        // "1_" finds 15, so _ matches one character; "05" below finds nothing, so 5 is not matched
        // numerically.
        QTest::newRow("Mitarbeiter-ID mit _") << "Mitarbeiter" << "MITARBEITER_ID" << "1_" << false << false << "15";
        QTest::newRow("Mitarbeiter-ID 05") << "Mitarbeiter" << "MITARBEITER_ID" << "05" << false << false << "";
        // "12" matches 1201 to 1205, but 51 (deleted), 52 (no department) and 55 (NULL INAKTIV)
        // drop out; descending by number gives 1205, 1202, 1201, that is 53,15,5.
        QTest::newRow("Personalnummer Präfix") << "Mitarbeiter" << "PERSONALNUMMER" << "12" << false << false << "53,15,5";
        // Of 1500, 1300, 1205, 1202 and 1201 all match; 1600 is employee 57, whose flag is "N".
        QTest::newRow("Personalnummer %%") << "Mitarbeiter" << "PERSONALNUMMER" << "%%" << false << false << "56,50,53,15,5";
        QTest::newRow("Personalnummer mit _") << "Mitarbeiter" << "PERSONALNUMMER" << "1_00" << false << false << "56,50";
        QTest::newRow("Loginname mit Hochkomma") << "Mitarbeiter" << "LOGINNAME" << "o'h" << false << false << "53";
        QTest::newRow("Nachname mit Anführungszeichen") << "Mitarbeiter" << "NACHNAME" << "O\"Hara'--" << false << false << "53";
        // Both Müller rows tie on the surname; descending lists 50 before 5, ascending reverses
        // it.
        QTest::newRow("Nachname absteigend") << "Mitarbeiter" << "NACHNAME" << "Müller" << false << false << "50,5";
        QTest::newRow("Nachname aufsteigend") << "Mitarbeiter" << "NACHNAME" << "Müller" << false << true << "5,50";
        QTest::newRow("Vorname") << "Mitarbeiter" << "VORNAME" << "Bru" << false << false << "15";
        QTest::newRow("Strasse1") << "Mitarbeiter" << "STRASSE1" << "Meier W" << false << false << "15";
        QTest::newRow("PLZ") << "Mitarbeiter" << "PLZ" << "30" << false << false << "56,53,15";
        QTest::newRow("Ort") << "Mitarbeiter" << "ORT" << "Zür" << false << false << "50,5";
        QTest::newRow("Kontaktdaten-ID") << "Mitarbeiter" << "KONTAKTDATEN_ID" << "1015" << false << false << "15";
        QTest::newRow("Kontaktdaten-ID Debitor") << "Debitor" << "KONTAKTDATEN_ID" << "2001" << false << false << "1";
        // Deleted rows, a NULL flag and dangling lookup keys.
        QTest::newRow("gelöscht") << "Mitarbeiter" << "MITARBEITER_ID" << "51" << false << false << "";
        QTest::newRow("gelöscht inklusive") << "Mitarbeiter" << "MITARBEITER_ID" << "51" << true << false << "51";
        QTest::newRow("INAKTIV NULL") << "Mitarbeiter" << "MITARBEITER_ID" << "55" << false << false << "";
        QTest::newRow("INAKTIV NULL inklusive") << "Mitarbeiter" << "MITARBEITER_ID" << "55" << true << false << "55";
        QTest::newRow("Abteilung fehlt") << "Mitarbeiter" << "MITARBEITER_ID" << "52" << true << false << "";
        QTest::newRow("Mitarbeiter-Flag N") << "Mitarbeiter" << "MITARBEITER_ID" << "57" << true << false << "";
        QTest::newRow("Anrede fehlt") << "Debitor" << "DEBITOR_ID" << "14" << true << false << "";
        QTest::newRow("Land fehlt") << "Kreditor" << "KREDITOR_ID" << "19" << true << false << "";
        // Columns outside the condition table only sort.
        QTest::newRow("ohne Bedingung") << "Mitarbeiter" << "TEL_P" << "egal" << false << false << "56,53,50,5,15";
        QTest::newRow("Debitor-ID genau") << "Debitor" << "DEBITOR_ID" << "1" << false << false << "1";
        QTest::newRow("Debitornummer Präfix") << "Debitor" << "DEBITORNR" << "1001" << false << false << "12,11";
        QTest::newRow("Firma") << "Debitor" << "FIRMA" << "Alpha" << false << false << "1";
        QTest::newRow("Firma inklusive") << "Debitor" << "FIRMA" << "Alpha" << true << false << "13,1";
        QTest::newRow("Debitor und Mitarbeiter") << "Debitor" << "NACHNAME" << "Zeller" << false << false << "12";
        QTest::newRow("Kreditor-ID als Präfix") << "Kreditor" << "KREDITOR_ID" << "1" << false << false << "100,10,1";
        QTest::newRow("Kreditornummer") << "Kreditor" << "KREDITOR_NR" << "7000" << false << false << "10,2,1";
        // Searches the database refuses, or that are never built.
        QTest::newRow("Spalte einer anderen Art") << "Mitarbeiter" << "DEBITOR_ID" << "1" << false << false << "geschlossen";
        QTest::newRow("unbekannte Spalte") << "Mitarbeiter" << "GIBTESNICHT" << "1" << false << false << "geschlossen";
        QTest::newRow("kein Spaltenname") << "Mitarbeiter" << "NACHNAME DESC; --" << "M" << false << false << "geschlossen";
        // Kind names are compared case-sensitively: "mitarbeiter" builds no search.
        QTest::newRow("unbekannte Art") << "mitarbeiter" << "MITARBEITER_ID" << "5" << false << false << "geschlossen";
        // The sort column comes from the search's own columns: a word that
        // the server would take as an expression sorts nothing.
        QTest::newRow("Sortierung NULL") << "Mitarbeiter" << "NULL" << "1" << false << false << "geschlossen";
        QTest::newRow("Sortierung TRUE") << "Mitarbeiter" << "TRUE" << "1" << false << false << "geschlossen";
        QTest::newRow("Sortierung CURRENT_USER") << "Mitarbeiter" << "CURRENT_USER" << "1" << false << false << "geschlossen";
        QTest::newRow("Sortierung Bundesland") << "Mitarbeiter" << "BUNDESLAND" << "egal" << false << false << "56,53,50,5,15";
        QTest::newRow("Sortierung Rufname") << "Mitarbeiter" << "RUFNAME" << "egal" << false << true << "15,5,50,53,56";
        QTest::newRow("Sortierung Kreditor seit") << "Kreditor" << "KREDITOR_SEIT" << "egal" << false << false << "2,10,100,1";
    }

    void suchen()
    {
        QFETCH(QString, art);
        QFETCH(QString, feld);
        QFETCH(QString, begriff);
        QFETCH(bool, inklGeloeschte);
        QFETCH(bool, aufsteigend);
        QFETCH(QString, erwartet);

        SkriptMeldungen m;
        m.erlaubeAlle(); // the message of Init for an unknown kind
        TKontakt k;
        k.Init(art);
        // Drops the messages Init produced, so the check on m.boxen() covers only the search.
        m.leeren();
        // A previous result is replaced in every case.
        TKontakt vorher;
        vorher.Init(QStringLiteral("Mitarbeiter"));
        vorher.Suchen(QStringLiteral("%%"), QStringLiteral("PERSONALNUMMER"), false);
        // A non-empty previous result makes an empty or "geschlossen" expectation prove that it
        // was replaced.
        QVERIFY(fdmKontakt->quKontakt->recordCount() > 0);

        if (inklGeloeschte)
            k.SuchenInklGeloeschterDS(begriff, feld, aufsteigend);
        else
            k.Suchen(begriff, feld, aufsteigend);

        QCOMPARE(ergebnis(art), erwartet);
        // Cursor, disabled controls and boxes must be restored or absent in every outcome, refused
        // searches included.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(!fdmKontakt->quKontakt->controlsDisabled());
        QVERIFY(m.boxen().isEmpty());
        if (fdmKontakt->quKontakt->isOpen()) {
            // An open result stands on its first row, or on record 0 when it is empty.
            QCOMPARE(fdmKontakt->quKontakt->recNo(), erwartet.isEmpty() ? 0 : 1);
            QVERIFY(!fdmKontakt->quKontakt->hatFeld(QStringLiteral("FOTO")));
        }
        // The data source must still be bound to quKontakt after the search.
        QCOMPARE(fdmKontakt->dsKontakt->DataSet(), fdmKontakt->quKontakt);
    }

    void geloeschteNurWaehrendInklusive()
    {
        TKontakt k;
        k.Init(QStringLiteral("Mitarbeiter"));
        // Run on the same object as the plain search below, so the inclusive mode must not carry
        // over: the second search hides 51 again.
        k.SuchenInklGeloeschterDS(QStringLiteral("51"), QStringLiteral("MITARBEITER_ID"), false);
        QCOMPARE(ergebnis(QStringLiteral("Mitarbeiter")), QStringLiteral("51"));
        k.Suchen(QStringLiteral("51"), QStringLiteral("MITARBEITER_ID"), false);
        QCOMPARE(ergebnis(QStringLiteral("Mitarbeiter")), QString());
    }

    void backslash_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<QString>("erwartet");

        // The C++ text is dom\k: it matches dom\kurt (60) but not domkurt (61).
        QTest::newRow("Loginname mit Backslash") << "LOGINNAME" << "dom\\k" << "60";
        QTest::newRow("Loginname ohne Backslash") << "LOGINNAME" << "domk" << "61";
        QTest::newRow("Backslash am Ende") << "NACHNAME" << "Back\\" << "60";
        // A lone backslash finds nothing, since no surname starts with one.
        QTest::newRow("nur ein Backslash") << "NACHNAME" << "\\" << "";
        // _ stands for the backslash of 60 and the X of 62, but not for the missing character of
        // 61.
        QTest::newRow("_ bleibt Platzhalter") << "LOGINNAME" << "dom_k" << "62,60";
        QTest::newRow("% bleibt Platzhalter") << "LOGINNAME" << "dom%k" << "62,61,60";
        // The backslash stays literal and the % stays a wildcard, so only dom\kurt matches.
        QTest::newRow("Backslash vor %") << "LOGINNAME" << "dom\\%" << "60";
        QTest::newRow("genauer Schlüssel mit Backslash") << "MITARBEITER_ID" << "6\\0" << "";
    }

    // A backslash in a term stands for itself.
    void backslash()
    {
        QFETCH(QString, feld);
        QFETCH(QString, begriff);
        QFETCH(QString, erwartet);
        // Added per data row; the guard deletes them after every row, also when QCOMPARE returns
        // early. The range 1060 to 1099 covers their contacts 1060 to 1062.
        mitarbeiter({60, "Back\\slash", "A", "9060", "dom\\kurt"});
        mitarbeiter({61, "Backslash", "B", "9061", "domkurt"});
        mitarbeiter({62, "Unterstrich", "C", "9062", "domXkurt"});
        const auto weg = qScopeGuard([] {
            TestDatenbank::ausfuehren("Delete from MITARBEITER where MITARBEITER_ID >= 60");
            TestDatenbank::ausfuehren("Delete from KONTAKTDATEN where KONTAKTDATEN_ID between 1060 and 1099");
        });
        TKontakt k;
        k.Init(QStringLiteral("Mitarbeiter"));
        k.Suchen(begriff, feld, false);
        QCOMPARE(ergebnis(QStringLiteral("Mitarbeiter")), erwartet);
    }
};

QTEST_MAIN(TstKontaktSuchen)
#include "tst_kontakt_suchen.moc"
