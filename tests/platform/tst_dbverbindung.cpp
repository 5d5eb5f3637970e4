#include <QtTest>

#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "tests/support/TestDatenbank.h"

namespace {

// Run as its own process with this variable set, the test program only
// preloads the driver and ends at once: a program that ends before its
// first connection.
const char* const kNurVorladen = "HALVARO_TEST_NUR_VORLADEN";

QString eins(DbVerbindung& v)
{
    DbAbfrage q(&v);
    q.setSQL(QStringLiteral("SELECT CONNECTION_ID() AS ID"));
    q.open();
    return q.feldText(QStringLiteral("ID"));
}

}

class TstDbVerbindung : public QObject {
    Q_OBJECT
private slots:
    void vorgeladenerTreiberVerbindet()
    {
        // The driver made on the other thread must serve connections here
        // without a word from Qt about threads or duplicate names.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
        DbVerbindung::treiberVorladen();
        DbVerbindung erste(QStringLiteral("erste"));
        TestDatenbank::einrichten(erste, QString());
        erste.verbinden();
        const QString id1 = eins(erste);
        QVERIFY(!id1.isEmpty());

        // The client library stays set up for a second connection and for
        // one made after the first has gone.
        {
            DbVerbindung zweite(QStringLiteral("zweite"));
            TestDatenbank::einrichten(zweite, QString());
            zweite.verbinden();
            QVERIFY(!eins(zweite).isEmpty());
            QVERIFY(eins(zweite) != id1);
        }
        erste.trennen();
        DbVerbindung dritte(QStringLiteral("dritte"));
        TestDatenbank::einrichten(dritte, QString());
        dritte.verbinden();
        QVERIFY(!eins(dritte).isEmpty());
    }

    void endeVorDerErstenVerbindung()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QString::fromLatin1(kNurVorladen), QStringLiteral("1"));
        p.setProcessEnvironment(umgebung);
        for (int i = 0; i < 5; ++i) {
            p.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(p.waitForFinished(30000));
            const QByteArray ausgabe = p.readAll();
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 0);
            QVERIFY2(!ausgabe.contains("QThread") && !ausgabe.contains("QSqlDatabase"), ausgabe.constData());
        }
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kNurVorladen)) {
        QCoreApplication app(argc, argv);
        DbVerbindung::treiberVorladen();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TstDbVerbindung t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_dbverbindung.moc"
