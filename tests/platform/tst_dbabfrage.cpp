/*
 * Tests DbAbfrage on the shared connection FDM->MyCon. The areas covered are named parameters and
 * their binding, errors carrying the driver's text, reuse of a prepared statement, grouping of
 * signals while controls are off, the two ends of the data, navigation, byte values and keys. The
 * last tests cover Transaktion guards, alone and nested, checked from a second connection. The
 * database is made once for the whole run. Each test starts with T1 present and empty, so no test
 * depends on another's rows.
 */
#include <QtTest>

#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TFDM.h"
#include "tests/support/TestDatenbank.h"

class TstDbAbfrage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDatenbank::anlegen(QStringLiteral("dbabfrage")); }
    void cleanupTestCase() { TestDatenbank::entfernen(); }

    void init()
    {
        // DELETE empties the table but does not reset the AUTO_INCREMENT counter in InnoDB, so
        // tests read keys through MAX(ID) instead of assuming 1.
        TestDatenbank::ausfuehren(QStringLiteral("CREATE TABLE IF NOT EXISTS T1 (ID INT AUTO_INCREMENT PRIMARY KEY, "
                                                 "NAME VARCHAR(50), ZAHL INT NULL, DATUM DATE NULL, BILD MEDIUMBLOB NULL) "
                                                 "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"));
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM T1"));
    }

    void parameterNamenOhneGrossKlein()
    {
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Insert Into T1 Set NAME = :Name, ZAHL = :zahl, DATUM = :DATUM"));
        // Names come back upper-cased, in the order they appear, so any case of the name addresses
        // the same parameter.
        QCOMPARE(q.parameterNamen(), (QStringList{"NAME", "ZAHL", "DATUM"}));
        // The quotes and colon go in as a bound value, not as SQL text; the equality lookup
        // further down finds the row by the same string.
        q.setText(QStringLiteral("name"), QStringLiteral("Müller \"quoted\" ':x"));
        // An empty string given as a number is stored as NULL, which the NULL checks after the
        // select confirm.
        q.setZahl(QStringLiteral("ZAHL"), QString());
        // The date goes in and comes back in day.month.year form.
        q.setDatum(QStringLiteral("Datum"), QStringLiteral("01.01.1000"));
        q.execute();
        q.setSQL(QStringLiteral("Select * from T1 where NAME = :n"));
        q.setText(QStringLiteral("n"), QStringLiteral("Müller \"quoted\" ':x"));
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.feldText(QStringLiteral("zahl")), QString());
        QVERIFY(q.feldIstNull(QStringLiteral("ZAHL")));
        QCOMPARE(q.feldText(QStringLiteral("DATUM")), QStringLiteral("01.01.1000"));
    }

    void doppelpunktInLiteralIstKeinParameter()
    {
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Select \":nein\" as A, ':auch' as B, 1 as `:kein`, :ja as D"));
        // A colon inside double quotes, single quotes or backticks is part of the literal or name;
        // only :ja outside them is a parameter.
        QCOMPARE(q.parameterNamen(), QStringList{"JA"});
        q.setText(QStringLiteral("ja"), QStringLiteral("1"));
        q.open();
        QCOMPARE(q.feldText(QStringLiteral("A")), QStringLiteral(":nein"));
        QCOMPARE(q.feldText(QStringLiteral("B")), QStringLiteral(":auch"));
    }

    void unbekannterOderFehlenderParameterIstFehler()
    {
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Select :a as A"));
        // An unknown name throws as soon as it is set, and a known one left unset throws when the
        // statement runs.
        QVERIFY_THROWS_EXCEPTION(DatenbankFehler, q.setText(QStringLiteral("b"), QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(DatenbankFehler, q.open());
    }

    void fehlerTraegtTreibertext()
    {
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Select * from GIBTESNICHT"));
        try {
            q.open();
            QFAIL("kein Fehler");
        } catch (const DatenbankFehler& e) {
            QVERIFY2(e.text().contains(QStringLiteral("GIBTESNICHT")), qPrintable(e.text()));
        }
        QVERIFY(!q.isOpen());
    }

    // A statement that fails after a good one leaves no rows of the old one behind.
    void fehlgeschlagenesOpenLaesstAbfrageGeschlossen()
    {
        TestDatenbank::ausfuehren(QStringLiteral("Insert Into T1 Set NAME = \"alt\""));
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Select NAME from T1"));
        q.open();
        QCOMPARE(q.recordCount(), 1);
        // The spy is made after the good open, so it counts only what the failed open sends.
        QSignalSpy daten(&q, &DbAbfrage::datenGeaendert);
        q.setSQL(QStringLiteral("Select NAME from GIBTESNICHT"));
        QVERIFY_THROWS_EXCEPTION(DatenbankFehler, q.open());
        QVERIFY(!q.isOpen());
        QCOMPARE(q.recordCount(), 0);
        QCOMPARE(q.recNo(), 0);
        QVERIFY(q.eof());
        QVERIFY(q.bof());
        QVERIFY(!q.hatFeld(QStringLiteral("NAME")));
        // The failed open reports changed data, so views stop showing the rows of the earlier
        // statement.
        QVERIFY(daten.count() >= 1);
    }

    // A kept statement is prepared once and runs with each run's values; a
    // new text, a new connection or a refusal by the server prepares anew.
    void behalteneAnweisung()
    {
        for (int i = 1; i <= 3; ++i)
            TestDatenbank::ausfuehren(QStringLiteral("Insert Into T1 Set NAME = \"n%1\", ZAHL = %1").arg(i));
        // Reads the session's count of prepared statements; the tests compare two readings, each
        // taken the same way.
        const auto vorbereitet = [] {
            DbAbfrage s(FDM->MyCon);
            s.setSQL(QStringLiteral("Show session status like 'Com_stmt_prepare'"));
            s.open();
            return s.feldText(QStringLiteral("Value")).toInt();
        };
        const QString bisZahl = QStringLiteral("Select NAME from T1 where ZAHL <= :z order by ZAHL");
        // Every run sets the same text again and binds another limit, so only the kept statement
        // decides whether the server prepares anew.
        const auto laufen = [&](DbAbfrage& q, int bis) {
            q.setSQL(bisZahl);
            q.setWert(QStringLiteral("z"), bis);
            q.open();
            QStringList namen;
            for (q.first(); !q.eof(); q.next())
                namen << q.feldText(QStringLiteral("NAME"));
            return namen.join(QLatin1Char(','));
        };

        DbAbfrage q(FDM->MyCon);
        // Kept, the four runs below cost one prepare between them; a limit of 0 returns no rows
        // and joins to an empty string.
        q.setAnweisungBehalten(true);
        int anfang = vorbereitet();
        QCOMPARE(laufen(q, 2), QStringLiteral("n1,n2"));
        QCOMPARE(laufen(q, 0), QString());
        QCOMPARE(laufen(q, 3), QStringLiteral("n1,n2,n3"));
        QCOMPARE(laufen(q, 1), QStringLiteral("n1"));
        QCOMPARE(vorbereitet() - anfang, 1);

        // Without keeping, every run prepares.
        DbAbfrage einmal(FDM->MyCon);
        anfang = vorbereitet();
        QCOMPARE(laufen(einmal, 2), QStringLiteral("n1,n2"));
        QCOMPARE(laufen(einmal, 2), QStringLiteral("n1,n2"));
        // Without keeping, each of the two runs prepares, giving 2.
        QCOMPARE(vorbereitet() - anfang, 2);

        // Another text.
        anfang = vorbereitet();
        q.setSQL(QStringLiteral("Select ZAHL from T1 where NAME = :n"));
        q.setText(QStringLiteral("n"), QStringLiteral("n2"));
        q.open();
        QCOMPARE(q.feldText(QStringLiteral("ZAHL")), QStringLiteral("2"));
        QCOMPARE(laufen(q, 2), QStringLiteral("n1,n2"));
        // One prepare for the new text and one for switching back to bisZahl.
        QCOMPARE(vorbereitet() - anfang, 2);

        // The table gone: the driver's text, and the statement is let go.
        try {
            // T1 is missing only while the guard lives; it is back before the catch block runs,
            // since the later run finds its rows again.
            const TestDatenbank::OhneTabelle weg(QStringLiteral("T1"));
            laufen(q, 2);
            QFAIL("kein Fehler");
        } catch (const DatenbankFehler& e) {
            QVERIFY2(e.text().contains(QStringLiteral("T1")), qPrintable(e.text()));
        }
        // After the failure the kept statement is dropped, so the next run prepares exactly once.
        QVERIFY(!q.isOpen());
        anfang = vorbereitet();
        QCOMPARE(laufen(q, 2), QStringLiteral("n1,n2"));
        QCOMPARE(vorbereitet() - anfang, 1);

        // A new connection: the statement ended with the old one.
        FDM->MyCon->trennen();
        FDM->MyCon->verbinden();
        anfang = vorbereitet();
        QCOMPARE(laufen(q, 3), QStringLiteral("n1,n2,n3"));
        QCOMPARE(vorbereitet() - anfang, 1);
    }

    // While controls are off no signal goes out; switching them on reports
    // what was missed once.
    void steuerelementeAusUndAn()
    {
        for (int i = 1; i <= 3; ++i)
            TestDatenbank::ausfuehren(QStringLiteral("Insert Into T1 Set NAME = \"n%1\", ZAHL = %1").arg(i));
        DbAbfrage q(FDM->MyCon);
        QSignalSpy daten(&q, &DbAbfrage::datenGeaendert);
        QSignalSpy zeile(&q, &DbAbfrage::zeileGeaendert);
        q.setSQL(QStringLiteral("Select * from T1 order by ZAHL"));

        // Disabling nests: after two disables, the first enable leaves controls still off and
        // reports nothing.
        q.disableControls();
        q.disableControls();
        QVERIFY(q.controlsDisabled());
        q.open();
        q.next();
        q.last();
        QCOMPARE(daten.count(), 0);
        QCOMPARE(zeile.count(), 0);
        q.enableControls();
        QVERIFY(q.controlsDisabled());
        QCOMPARE(daten.count(), 0);
        q.enableControls();
        QVERIFY(!q.controlsDisabled());
        // Open, next and last while off are reported as one data signal and one row signal, and
        // the query stays on record 3.
        QCOMPARE(daten.count(), 1);
        QCOMPARE(zeile.count(), 1);
        QCOMPARE(q.recNo(), 3);

        // Only a moved row: no data signal.
        q.disableControls();
        q.first();
        q.enableControls();
        QCOMPARE(daten.count(), 1);
        QCOMPARE(zeile.count(), 2);

        // Nothing missed: nothing reported.
        q.disableControls();
        q.enableControls();
        QCOMPARE(daten.count(), 1);
        QCOMPARE(zeile.count(), 2);

        // Controls on: every move is reported as it happens.
        q.next();
        QCOMPARE(zeile.count(), 3);
        QCOMPARE(daten.count(), 1);
    }

    // The ends of the data: a step sets the end it runs into and clears the other.
    void endenDerDaten()
    {
        TestDatenbank::ausfuehren(QStringLiteral("Insert Into T1 Set NAME = \"eins\""));
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Select * from T1"));
        q.open();
        // Right after opening one row, the query stands at its start but not past its end.
        QVERIFY(q.bof() && !q.eof());
        q.next();
        // Stepping past the only row sets eof, yet the fields still read that row.
        QVERIFY(!q.bof() && q.eof());
        QCOMPARE(q.feldText(QStringLiteral("NAME")), QStringLiteral("eins"));
        q.prior();
        QVERIFY(q.bof() && !q.eof());

        q.setSQL(QStringLiteral("Select * from T1 where 1 = 0"));
        q.open();
        // An empty result is at both ends at once, and stepping either way changes neither flag
        // nor recNo 0.
        QVERIFY(q.bof() && q.eof());
        q.next();
        q.prior();
        QVERIFY(q.bof() && q.eof());
        QCOMPARE(q.recNo(), 0);
    }

    void strengerModusLehntZuLangeWerteAb()
    {
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Insert Into T1 Set NAME = :n"));
        // NAME is VARCHAR(50), so 51 characters are refused with an error instead of being cut
        // short.
        q.setText(QStringLiteral("n"), QString(51, QLatin1Char('x')));
        QVERIFY_THROWS_EXCEPTION(DatenbankFehler, q.execute());
    }

    void navigation()
    {
        for (int i = 1; i <= 3; ++i)
            TestDatenbank::ausfuehren(QStringLiteral("Insert Into T1 Set NAME = \"n%1\", ZAHL = %1").arg(i));
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Select * from T1 order by ZAHL"));
        q.open();
        QCOMPARE(q.recordCount(), 3);
        QVERIFY(q.bof());
        QVERIFY(!q.eof());
        QCOMPARE(q.recNo(), 1);
        QStringList namen;
        // Each next reads one row; the step past row 3 sets eof and ends the loop.
        while (!q.eof()) {
            namen << q.feldText(QStringLiteral("NAME"));
            q.next();
        }
        QCOMPARE(namen, (QStringList{"n1", "n2", "n3"}));
        // The query is still on row 3 at eof, so prior reaches row 2.
        q.prior();
        QCOMPARE(q.recNo(), 2);
        QVERIFY(q.locate(QStringLiteral("ZAHL"), QStringLiteral("3")));
        QCOMPARE(q.recNo(), 3);
        // A miss returns false; recNo after a miss is not checked here.
        QVERIFY(!q.locate(QStringLiteral("ZAHL"), QStringLiteral("9")));
        q.first();
        QCOMPARE(q.feldText(QStringLiteral("name")), QStringLiteral("n1"));
    }

    void bytesUnveraendert()
    {
        QByteArray bild;
        // 70000 bytes exceed the 65535 that a plain BLOB holds, which is why BILD is a MEDIUMBLOB;
        // every byte value occurs.
        for (int i = 0; i < 70000; ++i)
            bild.append(char(i * 7));
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Insert Into T1 Set NAME = \"b\", BILD = :b"));
        q.setBytes(QStringLiteral("b"), bild);
        q.execute();
        q.setSQL(QStringLiteral("Select BILD from T1 where NAME = :n"));
        q.setText(QStringLiteral("n"), QStringLiteral("b"));
        q.open();
        QCOMPARE(q.feldBytes(QStringLiteral("BILD")), bild);
    }

    void zeileGefunden_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("schluesselVersatz");
        QTest::addColumn<bool>("gefunden");

        QTest::newRow("geändert") << "neu" << 0 << true;
        // A row that already holds the values was still found.
        QTest::newRow("unverändert") << "alt" << 0 << true;
        // The key one above the newest row names no row, so the update reaches nothing.
        QTest::newRow("Zeile fehlt") << "neu" << 1 << false;
    }

    // Whether an update by key reached its row.
    void zeileGefunden()
    {
        QFETCH(QString, name);
        QFETCH(int, schluesselVersatz);
        QFETCH(bool, gefunden);
        TestDatenbank::ausfuehren(QStringLiteral("Insert Into T1 Set NAME = \"alt\""));
        // The key of the row just inserted; MAX(ID) is used because the counter keeps counting
        // across tests.
        const int schluessel = TestDatenbank::anzahl(QStringLiteral("Select MAX(ID) from T1"));
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Update T1 Set NAME = :NAME Where ID = :ID"));
        q.setText(QStringLiteral("NAME"), name);
        q.setZahl(QStringLiteral("ID"), QString::number(schluessel + schluesselVersatz));
        q.execute();
        QCOMPARE(q.zeileGefunden(), gefunden);
    }

    // The key an insert received from the key counter; none from a table
    // without one, although LAST_INSERT_ID() still names an older key.
    void eingefuegterSchluessel()
    {
        // T2's key has no counter and defaults to 0, so an insert there receives no generated key.
        TestDatenbank::ausfuehren(QStringLiteral("CREATE TABLE IF NOT EXISTS T2 (ID INT NOT NULL DEFAULT 0 PRIMARY KEY, "
                                                 "NAME VARCHAR(50)) ENGINE=InnoDB"));
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM T2"));
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("Insert Into T1 Set NAME = :NAME"));
        q.setText(QStringLiteral("NAME"), QStringLiteral("gezählt"));
        q.execute();
        const QString schluessel = TestDatenbank::wert(QStringLiteral("Select MAX(ID) from T1"));
        // alsText turns the returned key into text to compare it with MAX(ID).
        QCOMPARE(DbAbfrage::alsText(q.eingefuegterSchluessel()), schluessel);
        q.setSQL(QStringLiteral("Insert Into T2 Set NAME = :NAME"));
        q.setText(QStringLiteral("NAME"), QStringLiteral("ohne Zähler"));
        q.execute();
        // A null key here, while LAST_INSERT_ID() below still returns T1's key, shows the result
        // reflects the last statement only.
        QVERIFY(q.eingefuegterSchluessel().isNull());
        QCOMPARE(TestDatenbank::wert(QStringLiteral("Select LAST_INSERT_ID()")), schluessel);
    }

    void transaktionOhneBestaetigungRolltZurueck()
    {
        {
            // Destroyed without bestaetigen, the guard undoes the insert, so the count afterwards
            // is 0.
            Transaktion t(*FDM->MyCon);
            TestDatenbank::ausfuehren(QStringLiteral("Insert Into T1 Set NAME = \"weg\""));
        }
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("Select count(*) from T1")), 0);
        {
            Transaktion t(*FDM->MyCon);
            TestDatenbank::ausfuehren(QStringLiteral("Insert Into T1 Set NAME = \"da\""));
            t.bestaetigen();
        }
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("Select count(*) from T1")), 1);
    }

    // Nested guards: the inner one joins the outer transaction. Only the
    // outermost commit reaches the server, and a failure inside undoes all
    // of it, also when the outer code catches the inner error and commits.
    // A second connection sees what is really committed.
    void verschachtelteTransaktion_data()
    {
        QTest::addColumn<QString>("innen");  // ok | Fehler | Serverfehler
        QTest::addColumn<bool>("aussenFaengt"); // the outer code catches the inner error and goes on
        // Rows both connections see at the end.
        QTest::addColumn<int>("festgeschrieben");
        // Whether the outer commit throws DatenbankFehler.
        QTest::addColumn<bool>("bestaetigenScheitert");

        // All three inserts (außen 1, innen, außen 2) are committed.
        QTest::newRow("innen bestätigt") << "ok" << false << 3 << false;
        // The rethrown error leaves both guards unconfirmed, so nothing is committed and the point
        // before the outer commit is never reached.
        QTest::newRow("innen Fehler, außen nicht gefangen") << "Fehler" << false << 0 << false;
        QTest::newRow("innen Fehler, außen gefangen und bestätigt") << "Fehler" << true << 0 << true;
        // The too-long name makes the server refuse the insert; the DatenbankFehler lands in the
        // catch for Fehler, and the outer commit then fails.
        QTest::newRow("innen Serverfehler, außen gefangen und bestätigt") << "Serverfehler" << true << 0 << true;
    }

    void verschachtelteTransaktion()
    {
        QFETCH(QString, innen);
        QFETCH(bool, aussenFaengt);
        QFETCH(int, festgeschrieben);
        QFETCH(bool, bestaetigenScheitert);

        // A separate connection under its own name sees only what is committed on the server.
        DbVerbindung beobachter(QStringLiteral("beobachter"));
        TestDatenbank::einrichten(beobachter, TestDatenbank::name());
        beobachter.verbinden();
        const auto sichtbar = [&beobachter] {
            DbAbfrage q(&beobachter);
            q.setSQL(QStringLiteral("Select NAME from T1 order by ID"));
            q.open();
            return q.recordCount();
        };
        const auto einfuegen = [](const QString& name) {
            TestDatenbank::ausfuehren(QStringLiteral("Insert Into T1 Set NAME = :n"), {{QStringLiteral("n"), name}});
        };

        bool gefangen = false;
        bool gescheitert = false;
        // -1 marks that the code before the outer commit never ran.
        int vorDemAeusserenCommit = -1;
        try {
            Transaktion aussen(*FDM->MyCon);
            einfuegen(QStringLiteral("außen 1"));
            try {
                Transaktion innenT(*FDM->MyCon);
                einfuegen(QStringLiteral("innen"));
                if (innen == QLatin1String("Fehler"))
                    throw Fehler(QStringLiteral("innen gescheitert"));
                if (innen == QLatin1String("Serverfehler"))
                    einfuegen(QString(51, QLatin1Char('x'))); // too long for NAME
                innenT.bestaetigen();
            } catch (const Fehler&) {
                // Rethrowing leaves the outer guard unconfirmed as it unwinds.
                if (!aussenFaengt)
                    throw;
                gefangen = true;
            }
            einfuegen(QStringLiteral("außen 2"));
            // The inner commit has committed nothing yet.
            vorDemAeusserenCommit = sichtbar();
            try {
                aussen.bestaetigen();
            } catch (const DatenbankFehler&) {
                gescheitert = true;
            }
        } catch (const Fehler&) {
        }

        QCOMPARE(gefangen, aussenFaengt);
        // The point is reached unless the inner error went uncaught; there the observer still sees
        // 0 rows.
        QCOMPARE(vorDemAeusserenCommit, aussenFaengt || innen == QLatin1String("ok") ? 0 : -1);
        QCOMPARE(gescheitert, bestaetigenScheitert);
        QCOMPARE(sichtbar(), festgeschrieben);
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("Select count(*) from T1")), festgeschrieben);
        // Even after a failed commit no transaction is left open on the connection.
        QVERIFY(!FDM->MyCon->inTransaktion());

        // The connection is ready for the next transaction.
        {
            Transaktion t(*FDM->MyCon);
            einfuegen(QStringLiteral("danach"));
            t.bestaetigen();
        }
        // The new transaction commits normally, and the observer sees one row more.
        QCOMPARE(sichtbar(), festgeschrieben + 1);
    }
};

QTEST_MAIN(TstDbAbfrage)
#include "tst_dbabfrage.moc"
