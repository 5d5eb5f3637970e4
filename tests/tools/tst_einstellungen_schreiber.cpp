/*
 * Tests the settings writer both as library calls and as the halvaro-einstellungen command,
 * against a database of the test's own and a database user made for it whose password lies outside
 * ASCII. The tests check the text and the key file that get written, then let the program's own
 * reading (programmLiest) connect with them and ask the server who is signed in. Because that
 * leaves FDM->MyCon signed in as the test user, cleanupTestCase reconnects as administrator before
 * dropping the user and the database. Command runs go through starte, which reports exit codes and
 * error texts.
 */
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/Cp1252.h"
#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "tools/EinstellungenSchreiber.h"
#include "core/Entschluesseln.h"
#include "platform/IniDatei.h"
#include "platform/Programmordner.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TFDM.h"
#include "tests/support/TestDatenbank.h"

namespace {

// Reads a UTF-8 literal, so data rows such as "Łukasz" arrive as written.
QString t(const char* text) { return QString::fromUtf8(text); }

// ä and € both lie outside ASCII, and € lies outside Latin-1 as well, so the round trip shows the
// password kept through writing, scrambling and reading.
const QString kPasswort = QStringLiteral("pä€ss");

// The process id keeps users of test runs at the same time apart, e.g. halvaro_rt_4711.
QString benutzername() { return QStringLiteral("halvaro_rt_%1").arg(QCoreApplication::applicationPid()); }

// CURRENT_USER() gives the account the server matched, so the user created for host "%" reads back
// as "halvaro_rt_4711@%", followed by a blank and the database in use.
QString aktuellerBenutzer()
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Select CURRENT_USER() as U, DATABASE() as DB"));
    q.open();
    return q.feldText(QStringLiteral("U")) + QLatin1Char(' ') + q.feldText(QStringLiteral("DB"));
}

// Host and port are those of the test server; the database name goes in lower-cased.
EinstellungenSchreiber::Verbindung rundreiseVerbindung()
{
    const TestDatenbank::Server s = TestDatenbank::server();
    EinstellungenSchreiber::Verbindung v;
    v.benutzer = benutzername();
    v.passwort = kPasswort;
    v.host = s.host;
    v.port = s.port;
    v.datenbank = TestDatenbank::name().toLower();
    return v;
}

// Reads the settings in the folder as the program does, from scratch.
bool programmLiest(const QString& ordner)
{
    // The program folder points at the test's folder only for this call and is cleared afterwards,
    // since the temporary folder goes away. The connection is dropped and Ini_gelesen cleared so
    // that MitDB_Verbinden reads the files again. On success FDM->MyCon stays connected as the
    // user that was written.
    setProgrammOrdner(ordner);
    FDM->MyCon->trennen();
    Ini_gelesen = false;
    const bool ok = FDM->MitDB_Verbinden();
    setProgrammOrdner(QString());
    return ok;
}

struct Lauf {
    int exitCode = -1;
    QString fehler;
};

// A process that does not start gives the default exitCode of -1, as does one that does not end
// normally. A null eingabe writes nothing, but the write channel is closed either way, so a
// command reading the standard input sees its end.
Lauf starte(const QStringList& argumente, const QByteArray& eingabe = QByteArray())
{
    QProcess p;
    p.start(QStringLiteral(HALVARO_EINSTELLUNGEN_EXE), argumente);
    if (!p.waitForStarted(30000))
        return {};
    if (!eingabe.isNull())
        p.write(eingabe);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    Lauf l;
    l.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.fehler = QString::fromLocal8Bit(p.readAllStandardError());
    return l;
}

}

class TstEinstellungenSchreiber : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestDatenbank::anlegen(QStringLiteral("einstellungen"));
        // A user of its own whose password is outside ASCII.
        TestDatenbank::ausfuehren(QStringLiteral("DROP USER IF EXISTS \"%1\"@\"%\"").arg(benutzername()));
        // CREATE USER fails when the user already exists, hence the DROP before it; the "%" host
        // lets the user sign in from any host.
        TestDatenbank::ausfuehren(
            QStringLiteral("CREATE USER \"%1\"@\"%\" IDENTIFIED BY \"%2\"").arg(benutzername(), kPasswort));
        // Rights are granted only on the test database.
        TestDatenbank::ausfuehren(
            QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO \"%2\"@\"%\"").arg(TestDatenbank::name(), benutzername()));
    }

    void cleanupTestCase()
    {
        // Back to the administrator, who may drop the user.
        FDM->MyCon->trennen();
        // Needed because programmLiest left FDM->MyCon signed in as the test user; einrichten only
        // sets the connection up, so verbinden must follow.
        TestDatenbank::einrichten(*FDM->MyCon, TestDatenbank::name());
        FDM->MyCon->verbinden();
        TestDatenbank::ausfuehren(QStringLiteral("DROP USER IF EXISTS \"%1\"@\"%\"").arg(benutzername()));
        TestDatenbank::entfernen();
    }

    // Collected messages are cleared before each function and checked after it, so each function
    // answers only for its own messages.
    void init() { m_meldungen.leeren(); }
    void cleanup() { PRUEFE_MELDUNGEN(m_meldungen); }

    // The text the writer produces: seven entries in their order, CR LF,
    // scrambled entries in upper-case hexadecimal, each read back to its value.
    void dateiInhalt()
    {
        const Schluesselwerte w = EinstellungenSchreiber::neueSchluesselwerte();
        const auto v = rundreiseVerbindung();
        const QByteArray text = EinstellungenSchreiber::einstellungenText(v, w);
        const QList<QByteArray> zeilen = text.split('\n');
        // Nine pieces: the section line, seven entries, and the empty rest after the final LF.
        // Each piece keeps its CR, since the split is at LF only.
        QCOMPARE(zeilen.size(), 9);
        QVERIFY(zeilen.last().isEmpty());
        QCOMPARE(zeilen.first(), QByteArray("[DB_Server]\r"));
        QStringList namen;
        for (int i = 1; i < 8; ++i) {
            QVERIFY(zeilen.at(i).endsWith('\r'));
            namen << QString::fromLatin1(zeilen.at(i).left(zeilen.at(i).indexOf('=')));
        }
        QCOMPARE(namen, (QStringList{"Username", "Passwort", "Hostname", "Port", "DB_Name", "Protokoll", "MD5-Hash"}));

        // Read back as the program reads settings, with "Error" as the default, so a missing
        // scrambled entry fails the upper-case check below.
        const IniDatei ini = IniDatei::ausBytes(text);
        const auto lies = [&](const char* n) {
            return ini.ReadString(QStringLiteral("DB_Server"), QLatin1String(n), QStringLiteral("Error"));
        };
        // The scrambled entries must equal their upper-case form and must not be empty; Port,
        // DB_Name and Protokoll stand in plain text.
        for (const char* n : {"Username", "Passwort", "Hostname", "MD5-Hash"}) {
            QCOMPARE(lies(n), lies(n).toUpper());
            QVERIFY(!lies(n).isEmpty());
        }
        QCOMPARE(Entschluesseln(lies("Username"), w), v.benutzer);
        QCOMPARE(Entschluesseln(lies("Passwort"), w), kPasswort);
        QCOMPARE(Entschluesseln(lies("Hostname"), w), v.host);
        QCOMPARE(lies("Port"), QString::number(v.port));
        QCOMPARE(lies("DB_Name"), v.datenbank);
        QCOMPARE(lies("Protokoll"), QStringLiteral("TCP"));
        // 32 hexadecimal digits, the 16 bytes of an MD5 digest.
        QCOMPARE(lies("MD5-Hash").size(), 32);
    }

    void neueSchluesselwerte()
    {
        // Twenty rounds, because the values are random each time. The check value's 38 characters
        // must decode to 19 printable ASCII characters from 0x21 to 0x7E, so no blank.
        for (int i = 0; i < 20; ++i) {
            const Schluesselwerte w = EinstellungenSchreiber::neueSchluesselwerte();
            QCOMPARE(w.pruefwert.size(), 38);
            const QString fest = Entschluesseln(w.pruefwert, w);
            QCOMPARE(fest.size(), 19);
            for (QChar c : fest)
                QVERIFY(c.unicode() > 0x20 && c.unicode() < 0x7F);

            // Each round writes to a fresh folder and reads back through LeseSchluesselDatei,
            // which takes the folder with its trailing slash, not the file.
            QTemporaryDir dir;
            const QString ordner = dir.path() + QLatin1Char('/');
            QVERIFY(EinstellungenSchreiber::schreibeSchluesselDatei(ordner + QStringLiteral("Schluessel.ini"), w));
            Schluesselwerte gelesen;
            QVERIFY(LeseSchluesselDatei(ordner, gelesen));
            QCOMPARE(gelesen.schluessel, w.schluessel);
            QCOMPARE(gelesen.multiplikator, w.multiplikator);
            QCOMPARE(gelesen.summand, w.summand);
            QCOMPARE(gelesen.pruefwert, w.pruefwert);
        }
    }

    // Written by the library, read by the program, connected with the
    // password outside ASCII.
    void rundreise()
    {
        QTemporaryDir dir;
        const QString ordner = dir.path() + QLatin1Char('/');
        const Schluesselwerte w = EinstellungenSchreiber::neueSchluesselwerte();
        QVERIFY(EinstellungenSchreiber::schreibeSchluesselDatei(ordner + QStringLiteral("Schluessel.ini"), w));
        QVERIFY(EinstellungenSchreiber::schreibeEinstellungen(ordner + QStringLiteral("Einstellungen.ini"),
                                                              rundreiseVerbindung(), w));
        // The program's own reading must decode what the library wrote and sign in with the
        // non-ASCII password.
        QVERIFY(programmLiest(ordner));
        QCOMPARE(aktuellerBenutzer(), benutzername() + QStringLiteral("@% ") + TestDatenbank::name());
    }

    // The command writes files the program accepts; a second run keeps the key file.
    void kommando_data()
    {
        QTest::addColumn<bool>("ueberStdin");
        QTest::newRow("passwortdatei") << false;
        QTest::newRow("stdin") << true;
    }
    // The password comes once from a file ending in LF and once from the standard input ("-")
    // ending in CR LF, so both line ends must be stripped for the sign-in to work. The first run
    // makes the key file; the second run, without --neuer-schluessel, must leave that file
    // unchanged byte for byte and still write settings that connect.
    void kommando()
    {
        QFETCH(bool, ueberStdin);
        QTemporaryDir dir;
        const QString ordner = dir.path();
        const auto v = rundreiseVerbindung();
        const QString pwDatei = dir.filePath(QStringLiteral("pw.txt"));
        {
            QFile f(pwDatei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kPasswort.toUtf8() + "\n");
        }
        QStringList args{QStringLiteral("--ordner"), ordner, QStringLiteral("--benutzer"), v.benutzer,
                         QStringLiteral("--host"), v.host, QStringLiteral("--port"), QString::number(v.port),
                         QStringLiteral("--datenbank"), v.datenbank, QStringLiteral("--passwort-datei"),
                         ueberStdin ? QStringLiteral("-") : pwDatei};
        const QByteArray eingabe = ueberStdin ? kPasswort.toUtf8() + "\r\n" : QByteArray();

        Lauf l = starte(args + QStringList{QStringLiteral("--neuer-schluessel")}, eingabe);
        QVERIFY2(l.exitCode == 0, qPrintable(l.fehler));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Schluessel.ini"))));
        // The command took the folder without a slash; programmLiest needs one appended.
        QVERIFY(programmLiest(ordner + QLatin1Char('/')));
        QCOMPARE(aktuellerBenutzer(), benutzername() + QStringLiteral("@% ") + TestDatenbank::name());

        QFile schluessel(dir.filePath(QStringLiteral("Schluessel.ini")));
        QVERIFY(schluessel.open(QIODevice::ReadOnly));
        const QByteArray schluesselVorher = schluessel.readAll();
        schluessel.close();
        l = starte(args, eingabe);
        QVERIFY2(l.exitCode == 0, qPrintable(l.fehler));
        QVERIFY(schluessel.open(QIODevice::ReadOnly));
        QCOMPARE(schluessel.readAll(), schluesselVorher);
        QVERIFY(programmLiest(ordner + QLatin1Char('/')));
    }

    // Wrong calls end with an exit code and a text, and write no settings file.
    void kommandoFehler_data()
    {
        QTest::addColumn<QStringList>("weglassen");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("exitCode");
        // Missing or invalid options end with exit code 2. The port must be 1 to 65535, so 0 and
        // 65536 fail; Ł has no Windows-1252 code; and a trailing blank is refused in the database
        // name.
        QTest::newRow("ohne-ordner") << QStringList{t("--ordner")} << QString() << QString() << 2;
        QTest::newRow("ohne-benutzer") << QStringList{t("--benutzer")} << QString() << QString() << 2;
        QTest::newRow("ohne-datenbank") << QStringList{t("--datenbank")} << QString() << QString() << 2;
        QTest::newRow("port-keine-zahl") << QStringList() << t("--port") << t("abc") << 2;
        QTest::newRow("port-0") << QStringList() << t("--port") << t("0") << 2;
        QTest::newRow("port-zu-gross") << QStringList() << t("--port") << t("65536") << 2;
        QTest::newRow("benutzer-ausserhalb-cp1252") << QStringList() << t("--benutzer") << t("Łukasz") << 2;
        QTest::newRow("datenbank-mit-blank") << QStringList() << t("--datenbank") << t("db ") << 2;
        // Exit code 1 is for failures at run time: without --neuer-schluessel, the empty folder
        // holds no Schluessel.ini to use, and a missing password file cannot be read.
        QTest::newRow("ohne-schluesseldatei") << QStringList{t("--neuer-schluessel")} << QString() << QString() << 1;
        QTest::newRow("passwortdatei-fehlt") << QStringList() << t("--passwort-datei") << t("/gibt/es/nicht") << 1;
    }
    void kommandoFehler()
    {
        QFETCH(QStringList, weglassen);
        QFETCH(QString, option);
        QFETCH(QString, wert);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        const QString pwDatei = dir.filePath(QStringLiteral("pw.txt"));
        {
            QFile f(pwDatei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("geheim\n");
        }
        // Every call starts from this full set. Options named in weglassen are left out, and the
        // option under test gets wert in place of its value; --neuer-schluessel has a null value
        // and goes in as a flag alone. Example: "port-0" yields every option, with --port 0.
        QList<QPair<QString, QString>> optionen{{t("--ordner"), dir.path()},
                                                {t("--neuer-schluessel"), QString()},
                                                {t("--benutzer"), t("u")},
                                                {t("--passwort-datei"), pwDatei},
                                                {t("--host"), t("127.0.0.1")},
                                                {t("--port"), t("3306")},
                                                {t("--datenbank"), t("db")}};
        QStringList args;
        for (const auto& o : optionen) {
            if (weglassen.contains(o.first))
                continue;
            args << o.first;
            if (o.first == option)
                args << wert;
            else if (!o.second.isNull())
                args << o.second;
        }
        const Lauf l = starte(args);
        QCOMPARE(l.exitCode, exitCode);
        // Each refusal must print a reason, and none may leave an Einstellungen.ini behind.
        QVERIFY(!l.fehler.trimmed().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Einstellungen.ini"))));
        // The password never appears in what the command prints.
        QVERIFY(!l.fehler.contains(QStringLiteral("geheim")));
    }

    // The help and the parser's refusals speak German throughout.
    void aufruf_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("fehler");

        // Help goes to the standard output with exit code 0; the parser's refusals go to the
        // standard error with exit code 1, not the 2 of invalid values.
        QTest::newRow("hilfe") << QStringList{t("--help")} << 0
                               << t("Aufruf: halvaro-einstellungen [Optionen]\n"
                                    "Schreibt Einstellungen.ini und, mit --neuer-schluessel, eine neue Schluessel.ini "
                                    "in einen Ordner.\n\n"
                                    "Optionen:\n"
                                    "  -h, --help                Zeigt diese Hilfe.\n"
                                    "  --ordner <ordner>         Zielordner\n"
                                    "  --neuer-schluessel        Neue Schluessel.ini mit Zufallswerten\n"
                                    "  --benutzer <name>         Datenbankbenutzer\n"
                                    "  --passwort-datei <datei>  Datei mit dem Passwort, - für die Standardeingabe\n"
                                    "  --host <host>             Server\n"
                                    "  --port <port>             Port\n"
                                    "  --datenbank <name>        Datenbankname\n"
                                    "  --protokoll <name>        Protokoll (Vorgabe: TCP)\n")
                               << QString();
        QTest::newRow("unbekannte Option") << QStringList{t("--gibt-es-nicht")} << 1 << QString()
                                           << t("Unbekannte Option: gibt-es-nicht (Hilfe mit --help)\n");
        QTest::newRow("Wert fehlt") << QStringList{t("--ordner")} << 1 << QString()
                                    << t("Ungültiger Aufruf bei --ordner: ein Wert fehlt oder ist zu viel (Hilfe mit "
                                         "--help)\n");
    }

    void aufruf()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, exitCode);
        QFETCH(QString, ausgabe);
        QFETCH(QString, fehler);
        QProcess p;
        p.start(QStringLiteral(HALVARO_EINSTELLUNGEN_EXE), argumente);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
        // Both outputs are compared exactly, so any change to the help or refusal texts must be
        // made in the rows above too.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), ausgabe);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), fehler);
    }

private:
    SkriptMeldungen m_meldungen;
};

QTEST_MAIN(TstEinstellungenSchreiber)
#include "tst_einstellungen_schreiber.moc"
