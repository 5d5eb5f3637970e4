/*
 * Tests TDB_Key, which reads and writes one setting per module and key for the current user
 * against a scratch database. Values live in a user table (EINSTELLUNGEN or
 * EINSTELLUNGEN_FARBSCHEMA) keyed by employee, PC name, module and key. Each user table has a
 * matching _MASTER table of defaults, whose KLONEN flag decides whether LeseKey copies a default
 * into the user table. init makes the user employee 7, empties all four tables and inserts one row
 * for employee 8, which must never be read or changed. SkriptMeldungen captures message boxes;
 * each test scripts one OK answer per expected box and compares the box texts in order.
 */
#include <QtTest>

#include "platform/Fehleranzeige.h"
#include "core/Benutzer.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TDB_Key.h"
#include "tests/support/TestDatenbank.h"

namespace {

// Box shown when a value exists more than once; UpdateKey shows it after its own box.
const QString kMehrfach = QStringLiteral("Achtung! Der Optionswert existiert mehrfach!");

// Expected text of the box for a missing or duplicated default, naming the user table without
// "_MASTER"; modul may be empty.
QString masterFehlt(const QString& tabelle, const QString& modul, const QString& key)
{
    return QStringLiteral("Achtung!\r\nFolgender Key existiert nicht oder aber mehrfach in der Master-Tabelle:\r\n"
                          "\r\nTabelle: ")
        + tabelle + QStringLiteral("\r\nModul: ") + modul + QStringLiteral("\r\nKey:      ") + key
        + QStringLiteral("\r\n\r\nBitte verständigen Sie einen Administrator!");
}

// Expected text of UpdateKey's box for several user rows; unlike masterFehlt it names no table.
QString updateMehrfach(const QString& modul, const QString& key)
{
    return QStringLiteral("Achtung!\r\nFolgender Key existiert mehrfach in der Master-Tabelle:\r\n\r\nModul: ")
        + modul + QStringLiteral("\r\nKey:      ") + key
        + QStringLiteral("\r\n\r\nBitte verständigen Sie einen Administrator!");
}

// Inserts a user row with an empty PC name; mitarbeiter goes in unquoted, and the defaults give
// the upper-cased key STANDARDPASSWORT of module MITARBEITER.
void benutzerZeile(const QString& mitarbeiter, const QString& wert, const QString& tabelle = QStringLiteral("EINSTELLUNGEN"),
                   const QString& modul = QStringLiteral("MITARBEITER"), const QString& key = QStringLiteral("STANDARDPASSWORT"))
{
    TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO %1 (PC_NAME, MITARBEITER_ID, MODUL, KEY1, WERT, BESCHREIBUNG) "
                                             "VALUES (\"\", %2, \"%3\", \"%4\", \"%5\", \"Benutzer\")")
                                  .arg(tabelle, mitarbeiter, modul, key, wert));
}

// Inserts a default row; klonen is stored exactly as given, so tests can pass "Ja", "ja" or
// "Nein".
void masterZeile(const QString& wert, const QString& klonen, const QString& tabelle = QStringLiteral("EINSTELLUNGEN_MASTER"),
                 const QString& modul = QStringLiteral("MITARBEITER"), const QString& key = QStringLiteral("STANDARDPASSWORT"))
{
    TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO %1 (MODUL, KEY1, WERT, BESCHREIBUNG, KLONEN) "
                                             "VALUES (\"%2\", \"%3\", \"%4\", \"Vorgabe\", \"%5\")")
                                  .arg(tabelle, modul, key, wert, klonen));
}

// Employee 7's values, sorted and comma-joined, e.g. "benutzer1,benutzer2"; when there are no rows
// the result compares equal to an empty string.
QString benutzerWerte()
{
    return TestDatenbank::wert(QStringLiteral(
        "SELECT GROUP_CONCAT(WERT ORDER BY WERT) FROM EINSTELLUNGEN WHERE MITARBEITER_ID = 7"));
}

// Every box of the store is a plain box with the OK button.
void pruefeBoxen(const SkriptMeldungen& m, const QStringList& erwartet)
{
    // Box texts must match in number and order.
    QCOMPARE(m.texte(), erwartet);
    for (const auto& b : m.boxen()) {
        QCOMPARE(b.form, Meldungen::Form::Einfach);
        QCOMPARE(b.knoepfe, int(Meldungen::Ok));
    }
}

}

class TstTDB_Key : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestDatenbank::anlegen(QStringLiteral("tdb_key"));
        fdmDB_Key = new TfdmDB_Key(qApp);
    }
    void cleanupTestCase() { TestDatenbank::entfernen(); }

    void init()
    {
        User = rUser();
        User.Mitarbeiter_ID = QStringLiteral("7");
        for (const char* t : {"EINSTELLUNGEN", "EINSTELLUNGEN_MASTER", "EINSTELLUNGEN_FARBSCHEMA",
                              "EINSTELLUNGEN_FARBSCHEMA_MASTER"})
            TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Another employee's row never counts for user 7.
        benutzerZeile(QStringLiteral("8"), QStringLiteral("fremd"));
    }

    void leseKey_data()
    {
        QTest::addColumn<int>("benutzer");
        QTest::addColumn<int>("master");
        QTest::addColumn<QString>("klonen");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("benutzerNachher");

        const QString fehlt = masterFehlt(QStringLiteral("EINSTELLUNGEN"), QStringLiteral("MITARBEITER"),
                                          QStringLiteral("STANDARDPASSWORT"));
        // One user row wins whatever defaults exist. Two user rows give kMehrfach and an empty
        // result. With no user row, a single default is returned and is copied only when KLONEN is
        // exactly "Ja". No default gives the missing-key box, and two defaults give that box
        // followed by kMehrfach, with nothing copied.
        QTest::newRow("1 Benutzer, 0 Vorgaben") << 1 << 0 << "Ja" << "benutzer1" << QStringList() << "benutzer1";
        QTest::newRow("1 Benutzer, 1 Vorgabe") << 1 << 1 << "Ja" << "benutzer1" << QStringList() << "benutzer1";
        QTest::newRow("1 Benutzer, 2 Vorgaben") << 1 << 2 << "Ja" << "benutzer1" << QStringList() << "benutzer1";
        QTest::newRow("2 Benutzer, 0 Vorgaben") << 2 << 0 << "Ja" << "" << QStringList{kMehrfach}
                                                << "benutzer1,benutzer2";
        QTest::newRow("2 Benutzer, 1 Vorgabe") << 2 << 1 << "Ja" << "" << QStringList{kMehrfach}
                                               << "benutzer1,benutzer2";
        QTest::newRow("0 Benutzer, Vorgabe Ja") << 0 << 1 << "Ja" << "vorgabe1" << QStringList() << "vorgabe1";
        QTest::newRow("0 Benutzer, Vorgabe ja") << 0 << 1 << "ja" << "vorgabe1" << QStringList() << "";
        QTest::newRow("0 Benutzer, Vorgabe Nein") << 0 << 1 << "Nein" << "vorgabe1" << QStringList() << "";
        QTest::newRow("0 Benutzer, 0 Vorgaben") << 0 << 0 << "Ja" << "" << QStringList{fehlt} << "";
        QTest::newRow("0 Benutzer, 2 Vorgaben") << 0 << 2 << "Ja" << "" << QStringList{fehlt, kMehrfach} << "";
    }

    void leseKey()
    {
        QFETCH(int, benutzer);
        QFETCH(int, master);
        QFETCH(QString, klonen);
        QFETCH(QString, ergebnis);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, benutzerNachher);

        for (int i = 1; i <= benutzer; ++i)
            benutzerZeile(QStringLiteral("7"), QStringLiteral("benutzer%1").arg(i));
        for (int i = 1; i <= master; ++i)
            masterZeile(QStringLiteral("vorgabe%1").arg(i), klonen);

        SkriptMeldungen m;
        for (int i = 0; i < meldungen.size(); ++i)
            m.antworte(Meldungen::Ok);
        TDB_Key DB_Key;
        // Module and key are looked up upper-cased.
        QCOMPARE(DB_Key.LeseKey(QStringLiteral("Mitarbeiter"), QStringLiteral("StandardPasswort")), ergebnis);
        pruefeBoxen(m, meldungen);
        // Shows whether a default was copied and that duplicate user rows are left in place.
        QCOMPARE(benutzerWerte(), benutzerNachher);
        PRUEFE_MELDUNGEN(m);
    }

    void kopierteVorgabe()
    {
        masterZeile(QStringLiteral("vorgabe"), QStringLiteral("Ja"));
        SkriptMeldungen m;
        TDB_Key DB_Key;
        QCOMPARE(DB_Key.LeseKey(QStringLiteral("Mitarbeiter"), QStringLiteral("StandardPasswort")),
                 QStringLiteral("vorgabe"));

        // The copy takes module, key, value and BESCHREIBUNG from the default, and its PC name is
        // empty when compared byte for byte.
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral(
                     "SELECT COUNT(*) FROM EINSTELLUNGEN WHERE MITARBEITER_ID = 7 AND MODUL = BINARY \"MITARBEITER\" "
                     "AND KEY1 = BINARY \"STANDARDPASSWORT\" AND WERT = \"vorgabe\" AND BESCHREIBUNG = \"Vorgabe\" "
                     "AND PC_NAME = BINARY \"\"")),
                 1);

        // The second read finds the copy, not the (since changed) default.
        TestDatenbank::ausfuehren(QStringLiteral("UPDATE EINSTELLUNGEN_MASTER SET WERT = \"neu\""));
        QCOMPARE(DB_Key.LeseKey(QStringLiteral("MITARBEITER"), QStringLiteral("standardpasswort")),
                 QStringLiteral("vorgabe"));
        // Still one row, so the second read did not copy again.
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM EINSTELLUNGEN WHERE MITARBEITER_ID = 7")), 1);
        PRUEFE_MELDUNGEN(m);
    }

    void unlesbareKopieWirdNurEinmalAngelegt()
    {
        // The copy lands under another employee, so reading it back finds nothing.
        TestDatenbank::ausfuehren(QStringLiteral(
            "CREATE TRIGGER T_EINSTELLUNGEN_UMLEITEN BEFORE INSERT ON EINSTELLUNGEN FOR EACH ROW "
            "SET NEW.MITARBEITER_ID = NEW.MITARBEITER_ID + 1000"));
        // Drops the trigger on every exit from the test, including a failed QCOMPARE, so later
        // tests insert normally.
        const auto weg = qScopeGuard(
            [] { TestDatenbank::ausfuehren(QStringLiteral("DROP TRIGGER T_EINSTELLUNGEN_UMLEITEN")); });
        masterZeile(QStringLiteral("vorgabe"), QStringLiteral("Ja"));

        SkriptMeldungen m;
        TDB_Key DB_Key;
        // The default is still returned although its copy cannot be read back.
        QCOMPARE(DB_Key.LeseKey(QStringLiteral("Mitarbeiter"), QStringLiteral("StandardPasswort")),
                 QStringLiteral("vorgabe"));
        // Exactly one copy, filed under 7 + 1000, so LeseKey inserted only once; employee 8's row
        // was inserted by init before the trigger existed.
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM EINSTELLUNGEN WHERE MITARBEITER_ID = 1007")), 1);
        PRUEFE_MELDUNGEN(m);
    }

    void tabellennameKlein()
    {
        // The same key with an empty module in both user tables, so the value returned shows which
        // table was read.
        benutzerZeile(QStringLiteral("7"), QStringLiteral("allgemein"), QStringLiteral("EINSTELLUNGEN"),
                      QString(), QStringLiteral("MENUPANEL"));
        benutzerZeile(QStringLiteral("7"), QStringLiteral("farbe"), QStringLiteral("EINSTELLUNGEN_FARBSCHEMA"),
                      QString(), QStringLiteral("MENUPANEL"));
        SkriptMeldungen m;
        TDB_Key DB_Key;
        QCOMPARE(DB_Key.Tabellenname(), QStringLiteral("EINSTELLUNGEN"));
        // The name is stored upper-cased.
        DB_Key.setTabellenname(QStringLiteral("einstellungen_farbschema"));
        QCOMPARE(DB_Key.Tabellenname(), QStringLiteral("EINSTELLUNGEN_FARBSCHEMA"));
        // Returns "farbe" from the colour table, not "allgemein" from EINSTELLUNGEN.
        QCOMPARE(DB_Key.LeseKey(QString(), QStringLiteral("MenuPanel")), QStringLiteral("farbe"));

        // The missing-default message names the table without "_MASTER".
        m.antworte(Meldungen::Ok);
        // Neither colour table has a FELD_MUSS row: the result is empty and one box appears, with
        // the key upper-cased.
        QCOMPARE(DB_Key.LeseKey(QString(), QStringLiteral("Feld_muss")), QString());
        pruefeBoxen(m, {masterFehlt(QStringLiteral("EINSTELLUNGEN_FARBSCHEMA"), QString(), QStringLiteral("FELD_MUSS"))});
        PRUEFE_MELDUNGEN(m);
    }

    void fremderTabellennameAbgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        // Another table, SQL text and an empty name are each expected to be refused.
        QTest::newRow("andere Tabelle") << "MITARBEITER";
        QTest::newRow("SQL-Text") << "EINSTELLUNGEN WHERE 1=1; DROP TABLE EINSTELLUNGEN";
        QTest::newRow("leer") << "";
    }

    void fremderTabellennameAbgelehnt()
    {
        QFETCH(QString, name);
        TDB_Key DB_Key;
        DB_Key.setTabellenname(QStringLiteral("EINSTELLUNGEN_FARBSCHEMA"));
        // The refused name throws DatenbankFehler and the earlier name stays in place.
        QVERIFY_THROWS_EXCEPTION(DatenbankFehler, DB_Key.setTabellenname(name));
        QCOMPARE(DB_Key.Tabellenname(), QStringLiteral("EINSTELLUNGEN_FARBSCHEMA"));
    }

    void updateKey_data()
    {
        QTest::addColumn<int>("benutzer");
        QTest::addColumn<QString>("benutzerNachher");
        QTest::addColumn<QString>("masterNachher");
        QTest::addColumn<QStringList>("meldungen");

        // One user row is updated and the default kept. With none, the default becomes "neu" and
        // no user row is created. With two, both boxes appear, the user rows stay unchanged and
        // the default is still set to "neu".
        QTest::newRow("ein Benutzereintrag") << 1 << "neu" << "vorgabe" << QStringList();
        QTest::newRow("kein Benutzereintrag") << 0 << "" << "neu" << QStringList();
        // Module and key appear as passed, not upper-cased.
        QTest::newRow("zwei Benutzereinträge")
            << 2 << "benutzer1,benutzer2" << "neu"
            << QStringList{updateMehrfach(QStringLiteral("Mitarbeiter"), QStringLiteral("StandardPasswort")), kMehrfach};
    }

    void updateKey()
    {
        QFETCH(int, benutzer);
        QFETCH(QString, benutzerNachher);
        QFETCH(QString, masterNachher);
        QFETCH(QStringList, meldungen);

        for (int i = 1; i <= benutzer; ++i)
            benutzerZeile(QStringLiteral("7"), QStringLiteral("benutzer%1").arg(i));
        masterZeile(QStringLiteral("vorgabe"), QStringLiteral("Nein"));

        SkriptMeldungen m;
        for (int i = 0; i < meldungen.size(); ++i)
            m.antworte(Meldungen::Ok);
        TDB_Key DB_Key;
        DB_Key.UpdateKey(QStringLiteral("Mitarbeiter"), QStringLiteral("StandardPasswort"), QStringLiteral("neu"));
        pruefeBoxen(m, meldungen);
        QCOMPARE(benutzerWerte(), benutzerNachher);
        // The master table holds just this one default row, so a single value is read.
        QCOMPARE(TestDatenbank::wert(QStringLiteral("SELECT WERT FROM EINSTELLUNGEN_MASTER")), masterNachher);
        // Employee 8's row is untouched in every case.
        QCOMPARE(TestDatenbank::wert(QStringLiteral("SELECT WERT FROM EINSTELLUNGEN WHERE MITARBEITER_ID = 8")),
                 QStringLiteral("fremd"));
        PRUEFE_MELDUNGEN(m);
    }
};

QTEST_MAIN(TstTDB_Key)
#include "tst_tdb_key.moc"
