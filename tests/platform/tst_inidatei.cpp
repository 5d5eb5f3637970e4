/*
 * Checks the INI reader IniDatei both on bytes held in memory and on a file in a temporary
 * directory. A data table feeds lesen, which builds a reader with ausBytes and asks ReadString for
 * one section and key with the default "vorgabe", so any row expecting "vorgabe" marks a lookup
 * that found nothing. The file tests check gefunden and that a missing file hands back the
 * caller's defaults.
 */
#include <QtTest>

#include "platform/IniDatei.h"

namespace {
// Builds the QString from UTF-8 source text, so expected values with umlauts and € compare as
// characters and not as raw bytes.
QString t(const char* text) { return QString::fromUtf8(text); }
}

class TstIniDatei : public QObject {
    Q_OBJECT
private slots:
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("erwartet");

        // CRLF line ends; the next rows vary the case of section and key against this text, so
        // both names are matched without regard to case.
        const QByteArray einfach("[DB_Server]\r\nUsername=ABCD\r\nPort=3306\r\n");
        QTest::newRow("gefunden") << einfach << t("DB_Server") << t("Username") << t("ABCD");
        QTest::newRow("abschnitt-gross-klein") << einfach << t("db_server") << t("Username") << t("ABCD");
        QTest::newRow("schluessel-gross-klein") << einfach << t("DB_Server") << t("USERNAME") << t("ABCD");
        QTest::newRow("schluessel-fehlt") << einfach << t("DB_Server") << t("Passwort") << t("vorgabe");
        QTest::newRow("abschnitt-fehlt") << einfach << t("Andere") << t("Username") << t("vorgabe");
        // Lines ending in a bare LF are split the same way as CRLF lines.
        QTest::newRow("nur-lf") << QByteArray("[A]\nx=1\ny=2\n") << t("A") << t("y") << t("2");
        // The last line is read even without a line end after it.
        QTest::newRow("ohne-zeilenende-am-schluss") << QByteArray("[A]\r\nx=1") << t("A") << t("x") << t("1");
        // Blanks and tabs around the brackets, the section name, the key and the value are
        // trimmed, while the blank inside "ein Wert" stays.
        QTest::newRow("leerzeichen-getrimmt")
            << QByteArray("  [ A ]  \r\n \t x  =  ein Wert \t \r\n") << t("A") << t("x") << t("ein Wert");
        // An empty value, like one of only blanks below, is found and returned as an empty string,
        // not replaced by the default.
        QTest::newRow("leerer-wert-ist-leer") << QByteArray("[A]\r\nx=\r\n") << t("A") << t("x") << t("");
        QTest::newRow("nur-blanks-ist-leer") << QByteArray("[A]\r\nx=   \r\n") << t("A") << t("x") << t("");
        // With two keys equal apart from case, the first line wins: "x=1" is read before "X=2".
        QTest::newRow("erster-treffer-gewinnt") << QByteArray("[A]\r\nx=1\r\nX=2\r\n") << t("A") << t("x") << t("1");
        // Section A comes back later as [a]; the lookup keeps to the first matching section and
        // gives 1, not 2.
        QTest::newRow("erster-abschnitt-gewinnt")
            << QByteArray("[A]\r\nx=1\r\n[B]\r\nx=3\r\n[a]\r\nx=2\r\n") << t("A") << t("x") << t("1");
        // Lines starting with ';', also after leading blanks, are skipped, so the only real x is
        // the one holding 2.
        QTest::newRow("kommentarzeile") << QByteArray("[A]\r\n;x=1\r\n  ; auch\r\nx=2\r\n") << t("A") << t("x") << t("2");
        QTest::newRow("kommentar-nur") << QByteArray("[A]\r\n;x=1\r\n") << t("A") << t("x") << t("vorgabe");
        // A semicolon after the value starts no comment; the whole trimmed rest after '=' is the
        // value.
        QTest::newRow("semikolon-im-wert-bleibt") << QByteArray("[A]\r\nx=1 ; 2\r\n") << t("A") << t("x") << t("1 ; 2");
        // Only the first '=' splits key from value.
        QTest::newRow("gleichheitszeichen-im-wert") << QByteArray("[A]\r\nx=a=b\r\n") << t("A") << t("x") << t("a=b");
        // A key before any section header belongs to no section and is not found under A.
        QTest::newRow("vor-erstem-abschnitt-ignoriert") << QByteArray("x=0\r\n[A]\r\ny=1\r\n") << t("A") << t("x") << t("vorgabe");
        QTest::newRow("schluessel-mit-bindestrich")
            << QByteArray("[DB_Server]\r\nMD5-Hash=ABC\r\n") << t("DB_Server") << t("md5-hash") << t("ABC");
        // The expected text shows single bytes above 0x7F read as Windows-1252, not as UTF-8.
        QTest::newRow("cp1252-bytes") << QByteArray("[A]\r\nx=M\xFCller \x80\r\n") << t("A") << t("x") << t("Müller €");
        // The literal is split because "\xDF" followed directly by 'e' would continue the hex
        // escape; section names are decoded the same way as values.
        QTest::newRow("cp1252-im-namen") << QByteArray("[Gr\xF6\xDF" "e]\r\nx=1\r\n") << t("Größe") << t("x") << t("1");
        // Matching double quotes around the trimmed value are removed, and the blanks inside them
        // are kept.
        QTest::newRow("anfuehrungszeichen") << QByteArray("[A]\r\nx=\" a \"\r\n") << t("A") << t("x") << t(" a ");
        QTest::newRow("einfache-anfuehrungszeichen") << QByteArray("[A]\r\nx='b'\r\n") << t("A") << t("x") << t("b");
        // Quotes of two different kinds are not a pair and stay part of the value.
        QTest::newRow("ungleiche-anfuehrungszeichen") << QByteArray("[A]\r\nx=\"b'\r\n") << t("A") << t("x") << t("\"b'");
        // Empty input has no sections, so the default comes back.
        QTest::newRow("leere-datei") << QByteArray() << t("A") << t("x") << t("vorgabe");
    }
    void lesen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, erwartet);
        const IniDatei ini = IniDatei::ausBytes(inhalt);
        const QString wert = ini.ReadString(abschnitt, schluessel, QStringLiteral("vorgabe"));
        QCOMPARE(wert, erwartet);
    }

    // Writes a real file with CRLF lines, a leading comment line and one non-ASCII byte, then
    // reads it through the path constructor.
    void dateiVonPlatte()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pfad = dir.filePath(QStringLiteral("Einstellungen.ini"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("; Einstellungen\r\n[DB_Server]\r\nDB_Name=halvaro\r\nProtokoll=\r\nPasswort=\xE4\r\n");
        f.close();
        const IniDatei ini(pfad);
        // gefunden reports that the file existed and was read.
        QVERIFY(ini.gefunden());
        QCOMPARE(ini.ReadString(QStringLiteral("DB_SERVER"), QStringLiteral("db_name"), QStringLiteral("Error")),
                 QStringLiteral("halvaro"));
        // An empty value comes back empty, not as the default "Error".
        QCOMPARE(ini.ReadString(QStringLiteral("DB_Server"), QStringLiteral("Protokoll"), QStringLiteral("Error")),
                 QString(QLatin1String("")));
        QCOMPARE(ini.ReadString(QStringLiteral("DB_Server"), QStringLiteral("Passwort"), QStringLiteral("Error")),
                 QStringLiteral("ä"));
        // A key missing from the file gives the default.
        QCOMPARE(ini.ReadString(QStringLiteral("DB_Server"), QStringLiteral("Port"), QStringLiteral("0")),
                 QStringLiteral("0"));
    }

    void fehlendeDateiGibtVorgaben()
    {
        QTemporaryDir dir;
        // A name inside a fresh temporary directory does not exist, so the reader finds no file.
        const IniDatei ini(dir.filePath(QStringLiteral("gibtesnicht.ini")));
        QVERIFY(!ini.gefunden());
        // Without a file, each lookup returns whatever default the caller passes.
        QCOMPARE(ini.ReadString(QStringLiteral("DB_Server"), QStringLiteral("Username"), QStringLiteral("Error")),
                 QStringLiteral("Error"));
        QCOMPARE(ini.ReadString(QStringLiteral("DB_Server"), QStringLiteral("Port"), QStringLiteral("0")),
                 QStringLiteral("0"));
    }
};

QTEST_APPLESS_MAIN(TstIniDatei)
#include "tst_inidatei.moc"
