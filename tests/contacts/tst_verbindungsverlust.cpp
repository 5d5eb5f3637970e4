// A server that stalls or drops the connection: the program shows the
// database's error within the time limits, writes nothing by halves, and
// the next action finds the connection open again.
#include <QtTest>

#include "contacts/TKontakt.h"
#include "contacts/TfdmKontakt.h"
#include "core/Benutzer.h"
#include "core/TDB_Key.h"
#include "core/TFDM.h"
#include "core/TFKurzmeldung.h"
#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"
#include "tests/support/PrivaterServer.h"
#include "tests/support/SkriptMeldungen.h"
#include "tests/support/Notizhilfe.h"
#include "tests/support/TestDatenbank.h"
#include "tests/support/Zwischenstation.h"

#include <QElapsedTimer>
#include <memory>

namespace {

// Short limits, so a paused server fails quickly; the bound below only
// says "within the limits, not for as long as the server is silent": one
// action may meet the limit twice (the statement, then the connect again).
const int kLimitS = 2;
const qint64 kHoechstensMs = 2 * kLimitS * 1000 + 2000;

const QString kFehler = QStringLiteral("Fehler beim speichern der Daten...");
const QString kUnbekannt =
    QStringLiteral("Ob die Daten gespeichert wurden, ist unbekannt. Bitte den Datensatz neu laden.");

// A new contact of the kind, named for its test; an employee's login name too.
void neuerKontakt(TKontakt& k, const QString& art, const QString& name)
{
    k.Init(art);
    k.NeuerDatensatz = true;
    k.Nachname = name;
    k.Loginname = name;
}

QString verbindungsId()
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Select CONNECTION_ID()"));
    q.open();
    return q.feldText(QStringLiteral("CONNECTION_ID()"));
}

}

class TstVerbindungsverlust : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivaterServer> m_server;
    std::unique_ptr<DbVerbindung> m_verwaltung;
    QString m_debitorId;

    // What the database holds, read by the other client, so that reading it
    // does not open the program's lost connection again.
    QString stand() const
    {
        return QStringLiteral("K=%1 D=%2 Namen=%3")
            .arg(lesen(QStringLiteral("Select count(*) from KONTAKTDATEN")),
                 lesen(QStringLiteral("Select count(*) from DEBITOREN")),
                 lesen(QStringLiteral("Select group_concat(NACHNAME order by KONTAKTDATEN_ID) from KONTAKTDATEN")));
    }

    QString lesen(const QString& sql, const QVariantMap& werte = {}) const
    {
        DbAbfrage q(m_verwaltung.get());
        q.setSQL(sql);
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            q.setWert(it.key(), it.value());
        q.open();
        return DbAbfrage::alsText(q.wertAn(0, 0));
    }

    // Another client ends the program's connection, as an administrator
    // or a restarted server would.
    void verbindungBeenden()
    {
        const qint64 id = verbindungsId().toLongLong();
        QVERIFY(id > 0);
        DbAbfrage q(m_verwaltung.get());
        q.setSQL(QStringLiteral("KILL %1").arg(id));
        q.execute();
    }

    // The program's connection, opened anew to another port.
    static void umleiten(int port)
    {
        FDM->MyCon->trennen();
        FDM->MyCon->setPort(port);
        FDM->MyCon->verbinden();
    }

    TKontakt geladenerDebitor()
    {
        TKontakt k;
        k.Init(QStringLiteral("Debitor"));
        k.Suchen(m_debitorId, QStringLiteral("DEBITOR_ID"), true);
        if (fdmKontakt->quKontakt->isOpen() && fdmKontakt->quKontakt->recordCount() == 1)
            k.LadeDaten();
        return k;
    }

    int treffer(const QString& begriff)
    {
        TKontakt k;
        k.Init(QStringLiteral("Debitor"));
        k.Suchen(begriff, QStringLiteral("NACHNAME"), true);
        return fdmKontakt->quKontakt->isOpen() ? fdmKontakt->quKontakt->recordCount() : -1;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<PrivaterServer>();
        qputenv("HALVARO_TEST_HOST", "127.0.0.1");
        qputenv("HALVARO_TEST_PORT", QByteArray::number(m_server->port()));
        qputenv("HALVARO_TEST_USER", "root");
        qputenv("HALVARO_TEST_PASSWORD", "");
        FDM = new TFDM(qApp);
        FDM->MyCon->setZeitlimits(kLimitS, kLimitS, kLimitS);
        TestDatenbank::anlegen(QStringLiteral("verbindungsverlust"));
        fdmKontakt = new TfdmKontakt(qApp);
        fdmDB_Key = new TfdmDB_Key(qApp);
        FKurzmeldung = new TFKurzmeldung;
        User.Mitarbeiter_ID = QStringLiteral("1");

        m_verwaltung = std::make_unique<DbVerbindung>(QStringLiteral("verwaltung"));
        TestDatenbank::einrichten(*m_verwaltung, TestDatenbank::name());
        m_verwaltung->verbinden();

        // The search joins postcode, country, salutation and title.
        TestDatenbank::ausfuehren(QStringLiteral("Insert into LAENDER (LAND_ID, LAND) values (1, \"Schweiz\")"));
        TestDatenbank::ausfuehren(
            QStringLiteral("Insert into PLZ (PLZ_ID, PLZ, ORT, LAENDER_ID) values (1, \"8000\", \"Zürich\", 1)"));
        SkriptMeldungen m;
        m.erlaubeAlle(); // the notice of the first save
        TKontakt k;
        k.Init(QStringLiteral("Debitor"));
        k.NeuerDatensatz = true;
        k.Nachname = QStringLiteral("Abbruch");
        k.PLZ_ID = QStringLiteral("1");
        QVERIFY(k.SpeichereDaten());
        m_debitorId = k.Debitor_ID;
        QVERIFY(!m_debitorId.isEmpty());
    }

    void cleanupTestCase()
    {
        delete FKurzmeldung;
        m_verwaltung.reset();
        TestDatenbank::entfernen();
        m_server.reset();
    }

    void cleanup()
    {
        m_server->fortsetzen();
        FKurzmeldung->hide();
    }

    void angehaltenBeiSuche()
    {
        QCOMPARE(treffer(QStringLiteral("Abb")), 1);
        m_server->anhalten();
        QElapsedTimer uhr;
        uhr.start();
        {
            DbAbfrage q(FDM->MyCon);
            q.setSQL(QStringLiteral("Select NACHNAME from KONTAKTDATEN"));
            QVERIFY_THROWS_EXCEPTION(DatenbankFehler, q.open());
        }
        QVERIFY2(uhr.elapsed() < kHoechstensMs, qPrintable(QString::number(uhr.elapsed())));
        uhr.restart();
        // The contact search reports its failure as a closed result.
        QCOMPARE(treffer(QStringLiteral("Abb")), -1);
        QVERIFY2(uhr.elapsed() < kHoechstensMs, qPrintable(QString::number(uhr.elapsed())));
        m_server->fortsetzen();
        QCOMPARE(treffer(QStringLiteral("Abb")), 1);
    }

    void angehaltenBeimSpeichern()
    {
        const QString vorher = stand();
        SkriptMeldungen m;
        TKontakt k = geladenerDebitor();
        QCOMPARE(k.Nachname, QStringLiteral("Abbruch"));
        k.Nachname = QStringLiteral("Angehalten");
        TKontakt neu;
        neu.Init(QStringLiteral("Debitor"));
        neu.NeuerDatensatz = true;
        neu.Nachname = QStringLiteral("Neu angehalten");

        m_server->anhalten();
        QElapsedTimer uhr;
        uhr.start();
        m.antworte(Meldungen::Ok);
        QVERIFY(!k.SpeichereDaten());
        QVERIFY2(uhr.elapsed() < kHoechstensMs, qPrintable(QString::number(uhr.elapsed())));
        uhr.restart();
        m.antworte(Meldungen::Ok);
        QVERIFY(!neu.SpeichereDaten());
        QVERIFY2(uhr.elapsed() < kHoechstensMs, qPrintable(QString::number(uhr.elapsed())));
        m_server->fortsetzen();

        QCOMPARE(m.boxen().size(), 2);
        for (const auto& box : m.boxen())
            QVERIFY2(box.text.startsWith(kFehler), qPrintable(box.text));
        QCOMPARE(stand(), vorher);
        PRUEFE_MELDUNGEN(m);
    }

    void getoetetZwischenZweiSuchen()
    {
        QCOMPARE(treffer(QStringLiteral("Abb")), 1);
        verbindungBeenden();
        // The read is run again on a new connection: the user sees nothing.
        SkriptMeldungen m;
        QCOMPARE(treffer(QStringLiteral("Abb")), 1);
        QVERIFY(m.boxen().isEmpty());
    }

    // The first save after the connection was ended, with nothing read in
    // between by the program: only its begin met the lost connection, so it
    // begins again on a new one and the save goes through.
    void getoetetVorDemSpeichern_data()
    {
        QTest::addColumn<bool>("neu");
        QTest::newRow("vorhandener-debitor") << false;
        QTest::newRow("neuer-debitor") << true;
    }
    void getoetetVorDemSpeichern()
    {
        QFETCH(bool, neu);
        SkriptMeldungen m;
        // The street, so the name the other tests search for stays.
        const QString strasse = QStringLiteral("Getötet ") + QLatin1String(QTest::currentDataTag());
        TKontakt k;
        if (neu) {
            neuerKontakt(k, QStringLiteral("Debitor"), QStringLiteral("Neu getötet"));
        } else {
            k = geladenerDebitor();
            QVERIFY(!k.Kontaktdaten_ID.isEmpty());
        }
        k.Strasse1 = strasse;
        verbindungBeenden();

        QVERIFY(k.SpeichereDaten());
        QVERIFY(notizGezeigt(QStringLiteral("Gespeichert")));
        QCOMPARE(lesen(QStringLiteral("Select group_concat(KONTAKTDATEN_ID) from KONTAKTDATEN where STRASSE1 = :S"),
                       {{QStringLiteral("S"), strasse}}),
                 k.Kontaktdaten_ID);
        QCOMPARE(lesen(QStringLiteral("Select group_concat(DEBITOR_ID) from DEBITOREN where KONTAKTDATEN_ID = :K"),
                       {{QStringLiteral("K"), k.Kontaktdaten_ID}}),
                 k.Debitor_ID);
        PRUEFE_MELDUNGEN(m);
    }

    // A COMMIT cut off with its connection, after the server committed (its
    // answer lost) or before the server saw it, and the rows looked up on a
    // new connection or not (connections refused). A new contact ends as one
    // row in each table whatever happened, and the record keeps the keys of
    // rows that may exist, so saving again never inserts a second contact.
    void commitAbgebrochen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("erreicht");
        QTest::addColumn<bool>("pruefbar");
        for (const char* art : {"Debitor", "Mitarbeiter"}) {
            const QString a = QLatin1String(art);
            QTest::addRow("%s-gespeichert", art) << a << true << true;
            QTest::addRow("%s-nicht-gespeichert", art) << a << false << true;
            QTest::addRow("%s-unbekannt-gespeichert", art) << a << true << false;
            QTest::addRow("%s-unbekannt-nicht-gespeichert", art) << a << false << false;
        }
    }
    void commitAbgebrochen()
    {
        QFETCH(QString, art);
        QFETCH(bool, erreicht);
        QFETCH(bool, pruefbar);
        Zwischenstation station(m_server->port());
        umleiten(station.port());
        const auto zurueck = qScopeGuard([this] { umleiten(m_server->port()); });

        const bool debitor = art == QLatin1String("Debitor");
        const QString name = QStringLiteral("Zweimal ") + QLatin1String(QTest::currentDataTag());
        // The keys of the rows of this contact, read by the other client so
        // that the program's connection stays as the save left it.
        const auto zeilen = [&] {
            const QString art = debitor ? QStringLiteral("DEBITOR_ID) from DEBITOREN")
                                        : QStringLiteral("MITARBEITER_ID) from MITARBEITER");
            return lesen(QStringLiteral("Select group_concat(KONTAKTDATEN_ID) from KONTAKTDATEN where NACHNAME = :N"),
                         {{QStringLiteral("N"), name}})
                + QLatin1Char('/')
                + lesen(QStringLiteral("Select group_concat(A.") + art
                            + QStringLiteral(" A join KONTAKTDATEN K on K.KONTAKTDATEN_ID = A.KONTAKTDATEN_ID "
                                             "where K.NACHNAME = :N"),
                        {{QStringLiteral("N"), name}});
        };
        const auto schluessel = [debitor](const TKontakt& k) {
            return k.Kontaktdaten_ID + QLatin1Char('/') + (debitor ? k.Debitor_ID : k.Mitarbeiter_ID);
        };

        SkriptMeldungen m;
        TKontakt k;
        neuerKontakt(k, art, name);
        station.naechstenCommitAbbrechen(erreicht);
        station.verweigern(!pruefbar);
        if (!pruefbar || !erreicht)
            m.antworte(Meldungen::Ok);
        const bool gespeichert = k.SpeichereDaten();
        QVERIFY(station.commitAbgebrochen());
        station.verweigern(false);

        QCOMPARE(gespeichert, erreicht && pruefbar);
        if (pruefbar && !erreicht) {
            // Nothing landed: the record is new again, as after any failure.
            QVERIFY(k.NeuerDatensatz);
            QCOMPARE(schluessel(k), QStringLiteral("/"));
            QCOMPARE(m.boxen().size(), 1);
            QVERIFY2(m.boxen().at(0).text.startsWith(kFehler), qPrintable(m.boxen().at(0).text));
        } else {
            QVERIFY(!k.NeuerDatensatz);
            QVERIFY(!k.Kontaktdaten_ID.isEmpty());
            QCOMPARE(zeilen(), erreicht ? schluessel(k) : QStringLiteral("/"));
            if (pruefbar) {
                QVERIFY(m.boxen().isEmpty());
                if (debitor)
                    QVERIFY(notizGezeigt(QStringLiteral("Gespeichert")));
            } else {
                QCOMPARE(m.boxen().size(), 1);
                QCOMPARE(m.boxen().at(0).text, kUnbekannt);
            }
        }
        const QString ersteSchluessel = schluessel(k);

        // Saving again, on a connection that answers: one contact.
        m.leeren();
        k.Strasse1 = QStringLiteral("Zweiter Versuch");
        QVERIFY(k.SpeichereDaten());
        QVERIFY(m.boxen().isEmpty());
        QVERIFY(!k.NeuerDatensatz);
        QCOMPARE(zeilen(), schluessel(k));
        if (erreicht)
            QCOMPARE(schluessel(k), ersteSchluessel);
        QCOMPARE(lesen(QStringLiteral("Select STRASSE1 from KONTAKTDATEN where NACHNAME = :N"),
                       {{QStringLiteral("N"), name}}),
                 QStringLiteral("Zweiter Versuch"));
        PRUEFE_MELDUNGEN(m);
    }

    // A COMMIT held up on its way (a stalled server or proxy): the client has
    // lost the connection while the server still holds the transaction
    // open, and commits it a moment later. The lookup waits for that
    // transaction instead of reading around it: the save counts as done,
    // and saving again writes the same contact, never a second one.
    void commitVerspaetet_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("Debitor") << QStringLiteral("Debitor");
        QTest::newRow("Mitarbeiter") << QStringLiteral("Mitarbeiter");
    }
    void commitVerspaetet()
    {
        QFETCH(QString, art);
        Zwischenstation station(m_server->port());
        umleiten(station.port());
        const auto zurueck = qScopeGuard([this] { umleiten(m_server->port()); });
        const bool debitor = art == QLatin1String("Debitor");
        const QString name = QStringLiteral("Verspätet ") + art;
        const auto anzahl = [&](const QString& tabelle) {
            return lesen(QStringLiteral("Select count(*) from ") + tabelle
                             + QStringLiteral(" A join KONTAKTDATEN K on K.KONTAKTDATEN_ID = A.KONTAKTDATEN_ID "
                                              "where K.NACHNAME = :N"),
                         {{QStringLiteral("N"), name}});
        };
        const QString tabelle = debitor ? QStringLiteral("DEBITOREN") : QStringLiteral("MITARBEITER");

        SkriptMeldungen m;
        TKontakt k;
        neuerKontakt(k, art, name);
        station.naechstenCommitVerzoegern(1000);
        const bool gespeichert = k.SpeichereDaten();
        QVERIFY(station.commitAbgebrochen());
        QTRY_VERIFY(station.commitNachgereicht());
        QVERIFY2(m.boxen().isEmpty(), qPrintable(m.texte().join(QLatin1Char('|'))));
        QVERIFY(gespeichert);
        QVERIFY(!k.NeuerDatensatz);
        QCOMPARE(anzahl(tabelle), QStringLiteral("1"));

        k.Strasse1 = QStringLiteral("Zweiter Versuch");
        QVERIFY(k.SpeichereDaten());
        QCOMPARE(anzahl(tabelle), QStringLiteral("1"));
        QCOMPARE(lesen(QStringLiteral("Select count(*) from KONTAKTDATEN where NACHNAME = :N"),
                       {{QStringLiteral("N"), name}}),
                 QStringLiteral("1"));
        PRUEFE_MELDUNGEN(m);
    }

    // The connection is ended and cannot be opened again as it was (the
    // account's password changed, the server moved away): the boxes of the
    // saves that meet it name neither the account nor the host, on the
    // first connect after the loss and on every later one.
    void verbindungsfehlerVerdeckt_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QString>("teiltext");
        QTest::newRow("passwort-geaendert") << QStringLiteral("passwort") << QStringLiteral("Access denied");
        QTest::newRow("server-weg") << QStringLiteral("port") << QStringLiteral("Can't connect");
    }
    void verbindungsfehlerVerdeckt()
    {
        QFETCH(QString, aenderung);
        QFETCH(QString, teiltext);
        const QString benutzer = QStringLiteral("halvaro_geheim");
        const QString host = TestDatenbank::server().host;
        const auto verwalten = [this](const QString& sql) {
            DbAbfrage q(m_verwaltung.get());
            q.setSQL(sql);
            q.execute();
        };
        verwalten(QStringLiteral("Create user %1@'%' identified by 'Erstes-1'").arg(benutzer));
        verwalten(QStringLiteral("Grant all on %1.* to %2@'%'").arg(TestDatenbank::name(), benutzer));
        const auto zurueck = qScopeGuard([&] {
            DbVerbindung& c = *FDM->MyCon;
            c.trennen();
            TestDatenbank::einrichten(c, TestDatenbank::name());
            c.setPort(m_server->port());
            c.verbinden();
            verwalten(QStringLiteral("Drop user %1@'%'").arg(benutzer));
        });
        DbVerbindung& c = *FDM->MyCon;
        c.trennen();
        c.setUsername(benutzer);
        c.setPassword(QStringLiteral("Erstes-1"));
        c.verbinden();

        TKontakt k = geladenerDebitor();
        QVERIFY(!k.Kontaktdaten_ID.isEmpty());
        verbindungBeenden();
        if (aenderung == QLatin1String("passwort"))
            verwalten(QStringLiteral("Alter user %1@'%' identified by 'Zweites-2'").arg(benutzer));
        else
            c.setPort(1);

        SkriptMeldungen m;
        m.antworte(Meldungen::Ok);
        QVERIFY(!k.SpeichereDaten());
        m.antworte(Meldungen::Ok);
        QVERIFY(!k.SpeichereDaten());
        QCOMPARE(m.boxen().size(), 2);
        for (const auto& box : m.boxen()) {
            QVERIFY2(box.text.startsWith(kFehler), qPrintable(box.text));
            for (const QString& geheim : {benutzer, host})
                QVERIFY2(!box.text.contains(geheim), qPrintable(box.text));
        }
        // The boxes show the failed connect, not only the loss before it.
        QVERIFY2(m.boxen().last().text.contains(teiltext), qPrintable(m.boxen().last().text));
        PRUEFE_MELDUNGEN(m);
    }

    // A lost connection inside a transaction fails that transaction; the
    // work after it is not written outside one.
    void verlustInDerTransaktion()
    {
        const QString vorher = stand();
        try {
            Transaktion t(*FDM->MyCon);
            DbAbfrage q(FDM->MyCon);
            q.setSQL(QStringLiteral("Update KONTAKTDATEN set NACHNAME = \"Halb\" where KONTAKTDATEN_ID > 0"));
            q.execute();
            verbindungBeenden();
            q.setSQL(QStringLiteral("Insert into KONTAKTDATEN (NACHNAME) values (\"Halb\")"));
            QVERIFY_THROWS_EXCEPTION(DatenbankFehler, q.execute());
            q.setSQL(QStringLiteral("Insert into KONTAKTDATEN (NACHNAME) values (\"Danach\")"));
            QVERIFY_THROWS_EXCEPTION(DatenbankFehler, q.execute());
            QVERIFY_THROWS_EXCEPTION(DatenbankFehler, t.bestaetigen());
        } catch (const DatenbankFehler& e) {
            QFAIL(qPrintable(e.text()));
        }
        QCOMPARE(stand(), vorher);
        QVERIFY(!FDM->MyCon->inTransaktion());
    }
};

QTEST_MAIN(TstVerbindungsverlust)
#include "tst_verbindungsverlust.moc"
