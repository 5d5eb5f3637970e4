/*
 * Checks three text helpers through Qt data tables: the number parser textZuInt with its throwing
 * form StrToInt, asciiUpper and istBezeichner. Each number row runs through textZuInt, which
 * reports success by its return value, and through StrToInt, which on refused text throws
 * KonvertierungsFehler quoting the input. The rows fix the accepted forms: optional sign, decimal
 * digits, '$' or "0x" hex, leading but not trailing blanks, and the 32-bit range.
 */
#include <QtTest>

#include "platform/Fehleranzeige.h"
#include "platform/Textwerkzeuge.h"

namespace {
QString t(const char* text) { return QString::fromUtf8(text); }
}

class TstTextwerkzeuge : public QObject {
    Q_OBJECT
private slots:
    void textZuInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("wert");
        QTest::newRow("null") << t("0") << true << 0;
        QTest::newRow("dezimal") << t("3306") << true << 3306;
        QTest::newRow("fuehrende-nullen") << t("000042") << true << 42;
        QTest::newRow("fuehrende-blanks") << t("  17") << true << 17;
        QTest::newRow("plus") << t("+5") << true << 5;
        QTest::newRow("minus") << t("-5") << true << -5;
        QTest::newRow("groesste") << t("2147483647") << true << 2147483647;
        // The ends of the int range are accepted; the minimum is written as -2147483647 - 1
        // because the literal 2147483648 does not fit an int before negation.
        QTest::newRow("kleinste") << t("-2147483648") << true << int(-2147483647 - 1);
        // '$' marks hexadecimal, and lower-case hex digits are taken as well.
        QTest::newRow("hex") << t("$FF") << true << 255;
        QTest::newRow("hex-klein") << t("$0cea") << true << 0x0CEA;
        // The sign comes before the '$'.
        QTest::newRow("hex-negativ") << t("-$10") << true << -16;
        // Hex covers all 32 bits: $FFFFFFFF wraps to -1 rather than counting as overflow, while
        // the decimal 2147483648 below is refused.
        QTest::newRow("hex-volle-32-bit") << t("$FFFFFFFF") << true << -1;
        QTest::newRow("hex-0x") << t("0x1A") << true << 26;

        QTest::newRow("leer") << t("") << false << 0;
        QTest::newRow("nur-blanks") << t("   ") << false << 0;
        QTest::newRow("nur-vorzeichen") << t("-") << false << 0;
        QTest::newRow("nur-dollar") << t("$") << false << 0;
        QTest::newRow("buchstaben") << t("abc") << false << 0;
        QTest::newRow("zahl-mit-rest") << t("12a") << false << 0;
        // Trailing blanks are refused although leading ones are allowed.
        QTest::newRow("blank-am-ende") << t("12 ") << false << 0;
        QTest::newRow("blank-nach-vorzeichen") << t("- 1") << false << 0;
        QTest::newRow("komma") << t("1,5") << false << 0;
        // Without '$' or "0x" the letters are not read as hex digits.
        QTest::newRow("hex-ohne-dollar") << t("FF") << false << 0;
        QTest::newRow("hex-falsche-ziffer") << t("$FG") << false << 0;
        QTest::newRow("ueberlauf") << t("2147483648") << false << 0;
        QTest::newRow("unterlauf") << t("-2147483649") << false << 0;
        QTest::newRow("riesig") << t("99999999999999999999") << false << 0;
        // Nine hex digits exceed 32 bits and are refused.
        QTest::newRow("hex-ueberlauf") << t("$100000000") << false << 0;
        // Only ASCII digits count; Arabic-Indic digits are refused.
        QTest::newRow("arabische-ziffern") << t("\u0661\u0662") << false << 0;
    }
    void textZuInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, wert);
        // Starts from a value no row expects, so a parser that left ergebnis untouched could not
        // match the expected number by chance.
        qint32 ergebnis = 12345;
        QCOMPARE(::textZuInt(text, ergebnis), ok);
        if (ok) {
            QCOMPARE(ergebnis, wert);
            QCOMPARE(StrToInt(text), wert);
        } else {
            // For refused text StrToInt must throw; the message must contain the input between
            // single quotes, so the user sees what was rejected.
            try {
                StrToInt(text);
                QFAIL("kein Fehler");
            } catch (const KonvertierungsFehler& e) {
                QCOMPARE(e.klassenName(), QStringLiteral("KonvertierungsFehler"));
                QVERIFY2(e.text().contains(QLatin1Char('\'') + text + QLatin1Char('\'')), qPrintable(e.text()));
            }
        }
    }

    void asciiUpper_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("leer") << t("") << t("");
        QTest::newRow("ascii") << t("halvaro_db1") << t("HALVARO_DB1");
        QTest::newRow("gemischt") << t("aBc-xYz") << t("ABC-XYZ");
        // Only a to z are raised; ä, ö, ü and ß stay as they are, even beside ASCII letters.
        QTest::newRow("umlaute-bleiben") << t("äöüß") << t("äöüß");
        QTest::newRow("umlaute-neben-ascii") << t("mädchen") << t("MäDCHEN");
        // Other non-ASCII letters, including the ǆ digraph and dotless ı, are left unchanged too.
        QTest::newRow("sonstige-buchstaben") << t("éñ ǆ ı") << t("éñ ǆ ı");
    }
    void asciiUpper()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(::asciiUpper(text), erwartet);
    }

    // A name passes when it starts with an ASCII letter or underscore and goes on with ASCII
    // letters, digits or underscores; blanks, hyphens, dots, backticks, quotes, semicolons and
    // comment dashes each refuse it.
    void istBezeichner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("tabelle") << t("VORGABEN_ANREDE") << true;
        QTest::newRow("klein") << t("plz") << true;
        QTest::newRow("mit-ziffer") << t("FELD1") << true;
        QTest::newRow("unterstrich-vorn") << t("_X") << true;
        QTest::newRow("leer") << t("") << false;
        QTest::newRow("ziffer-vorn") << t("1FELD") << false;
        QTest::newRow("blank") << t("A B") << false;
        QTest::newRow("bindestrich") << t("MD5-HASH") << false;
        QTest::newRow("punkt") << t("DB.TABELLE") << false;
        QTest::newRow("backtick") << t("A`B") << false;
        QTest::newRow("anfuehrung") << t("A\"B") << false;
        QTest::newRow("semikolon") << t("A;DROP") << false;
        QTest::newRow("kommentar") << t("A--") << false;
        // ß is not ASCII, so a German word with it is refused.
        QTest::newRow("umlaut") << t("STRAßE") << false;
    }
    void istBezeichner()
    {
        QFETCH(QString, name);
        QFETCH(bool, erwartet);
        QCOMPARE(::istBezeichner(name), erwartet);
    }
};

QTEST_APPLESS_MAIN(TstTextwerkzeuge)
#include "tst_textwerkzeuge.moc"
