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
#include "tests/support/TestDatenbank.h"

#include <QElapsedTimer>
#include <memory>

using TestDatenbank::wert;

namespace {

// Short limits, so a paused server fails quickly; the bound below only
// says "within the limits, not for as long as the server is silent".
const int kLimitS = 2;
const qint64 kHoechstensMs = 20000;

const QString kFehler = QStringLiteral("Fehler beim speichern der Daten...");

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

    // Another client ends the program's connection, as an administrator
    // or a restarted server would.
    // What the database holds, read by the other client, so that reading it
    // does not open the program's lost connection again.
    QString stand() const
    {
        const auto lesen = [this](const QString& sql) {
            DbAbfrage q(m_verwaltung.get());
            q.setSQL(sql);
            q.open();
            return DbAbfrage::alsText(q.wertAn(0, 0));
        };
        return QStringLiteral("K=%1 D=%2 Namen=%3")
            .arg(lesen(QStringLiteral("Select count(*) from KONTAKTDATEN")),
                 lesen(QStringLiteral("Select count(*) from DEBITOREN")),
                 lesen(QStringLiteral("Select group_concat(NACHNAME order by KONTAKTDATEN_ID) from KONTAKTDATEN")));
    }

    void verbindungBeenden()
    {
        const qint64 id = verbindungsId().toLongLong();
        QVERIFY(id > 0);
        DbAbfrage q(m_verwaltung.get());
        q.setSQL(QStringLiteral("KILL %1").arg(id));
        q.execute();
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
        m.antworte(Meldungen::Ok);
        QVERIFY(!neu.SpeichereDaten());
        QVERIFY2(uhr.elapsed() < 2 * kHoechstensMs, qPrintable(QString::number(uhr.elapsed())));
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

    // Two saves one after the other, nothing read between them by the
    // program: the first meets the lost connection at its begin and writes
    // nothing, the second finds the connection open again.
    void getoetetVorDemSpeichern()
    {
        SkriptMeldungen m;
        m.erlaubeAlle();
        const QString vorher = stand();
        TKontakt k = geladenerDebitor();
        k.Nachname = QStringLiteral("Getötet");
        verbindungBeenden();

        QVERIFY(!k.SpeichereDaten());
        QCOMPARE(m.boxen().size(), 1);
        QVERIFY2(m.boxen().at(0).text.startsWith(kFehler), qPrintable(m.boxen().at(0).text));
        QCOMPARE(stand(), vorher);

        // The next save finds the connection open again.
        m.leeren();
        m.erlaubeAlle();
        QVERIFY(k.SpeichereDaten());
        QCOMPARE(wert(QStringLiteral("Select NACHNAME from KONTAKTDATEN where KONTAKTDATEN_ID = :K"),
                      {{QStringLiteral("K"), k.Kontaktdaten_ID}}),
                 QStringLiteral("Getötet"));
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
