#include <QtTest>

#include <QProcess>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/Benutzername.h"
#include "platform/Fehleranzeige.h"

namespace {

// Lookups in place of getpwuid_r: the answer is set by the test.
int g_antwort = 0;       // what the lookup returns
bool g_eintrag = false;  // whether it fills an entry
int g_zuKlein = 0;       // how many calls answer ERANGE first
int g_aufrufe = 0;
char g_name[] = "kontoname";

int vorgetaeuscht(uid_t, passwd* eintrag, char*, size_t, passwd** ergebnis)
{
    ++g_aufrufe;
    *ergebnis = nullptr;
    if (g_zuKlein > 0) {
        --g_zuKlein;
        return ERANGE;
    }
    if (g_antwort != 0)
        return g_antwort;
    if (g_eintrag) {
        eintrag->pw_name = g_name;
        *ergebnis = eintrag;
    }
    return 0;
}

}

class TstBenutzername : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        g_antwort = 0;
        g_eintrag = false;
        g_zuKlein = 0;
        g_aufrufe = 0;
    }

    // The account running the tests, as the system's own tool names it
    // (which fails, like the routine gives no name, for an account without
    // an entry).
    void eigenesKonto()
    {
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        QVERIFY(id.waitForFinished());
        const QString name = id.exitCode() == 0 ? QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed()
                                                : QString();
        QCOMPARE(Windows_Benutzername(), name);
    }

    void kontoOhneEintragHatKeinenNamen()
    {
        // No user database holds an account this high.
        QCOMPARE(Benutzername_des_Kontos(static_cast<uid_t>(2147480000)), QString());
    }

    void abfrage_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("eintrag");
        QTest::addColumn<int>("zuKlein");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fehler"); // the system's text, or empty

        const auto text = [](int e) { return QString::fromLocal8Bit(std::strerror(e)); };
        QTest::newRow("Eintrag") << 0 << true << 0 << "kontoname" << "";
        QTest::newRow("kein Eintrag") << 0 << false << 0 << "" << "";
        QTest::newRow("Puffer zu klein, dann Eintrag") << 0 << true << 3 << "kontoname" << "";
        QTest::newRow("Ein-/Ausgabefehler") << EIO << false << 0 << "" << text(EIO);
        QTest::newRow("zu viele offene Dateien") << EMFILE << false << 0 << "" << text(EMFILE);
        QTest::newRow("Puffer zu klein, dann Fehler") << EIO << false << 1 << "" << text(EIO);
    }

    // Only a lookup without an error and without an entry means "no name";
    // a failed lookup is reported with the system's text.
    void abfrage()
    {
        QFETCH(int, antwort);
        QFETCH(bool, eintrag);
        QFETCH(int, zuKlein);
        QFETCH(QString, name);
        QFETCH(QString, fehler);
        g_antwort = antwort;
        g_eintrag = eintrag;
        g_zuKlein = zuKlein;

        QString gelesen;
        QString gemeldet;
        try {
            gelesen = Benutzername_des_Kontos(geteuid(), vorgetaeuscht);
        } catch (const Fehler& e) {
            gemeldet = e.text();
        }
        QCOMPARE(gemeldet, fehler);
        QCOMPARE(gelesen, name);
        QCOMPARE(g_aufrufe, zuKlein + 1);
        if (!fehler.isEmpty())
            QVERIFY(!gemeldet.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TstBenutzername)
#include "tst_benutzername.moc"
