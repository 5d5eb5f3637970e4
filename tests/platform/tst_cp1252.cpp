/*
 * Checks the Windows-1252 conversion in cp1252. Characters the code page holds must come back
 * unchanged from encode followed by decode. Characters it cannot hold become one ? each, and all
 * 256 byte values must decode to a character and encode back unchanged.
 */
#include <QtTest>

#include "platform/Cp1252.h"

class TstCp1252 : public QObject {
    Q_OBJECT
private slots:
    // Characters the code page holds: encoded to their byte and decoded back.
    void umkehrbar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("leer") << QString() << QByteArray();
        QTest::newRow("ascii") << QStringLiteral("Abc 123 ~;=[]") << QByteArray("Abc 123 ~;=[]");
        QTest::newRow("steuerzeichen") << QStringLiteral("\t\r\n") << QByteArray("\t\r\n");
        QTest::newRow("umlaute") << QStringLiteral("äöüÄÖÜß") << QByteArray("\xE4\xF6\xFC\xC4\xD6\xDC\xDF");
        QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80");
        // Covers the defined characters of 0x80–0x9F; the bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D
        // are left to the next row.
        QTest::newRow("9x-bereich") << QStringLiteral("‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
                                    << QByteArray("\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                                                  "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
        QTest::newRow("latin1-oben") << QStringLiteral("\u00A0¡©®°µ¿ÿ") << QByteArray("\xA0\xA1\xA9\xAE\xB0\xB5\xBF\xFF");
        // Windows leaves 81, 8D, 8F, 90 and 9D undefined and maps them to the
        // C1 control of the same value, both ways.
        QTest::newRow("undefiniert") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D")
                                     << QByteArray("\x81\x8D\x8F\x90\x9D");
    }
    void umkehrbar()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(cp1252::encode(text), bytes);
        QCOMPARE(cp1252::decode(bytes), text);
    }

    // Characters the code page cannot hold become "?", one for each character.
    void nichtDarstellbar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // U+0080 has no byte of its own, since byte 0x80 stands for €, so it becomes ?.
        QTest::newRow("c1-ohne-zeichen") << QStringLiteral("a\u0080b") << QByteArray("a?b");
        // The literal is split so that \xF3 does not swallow the following d as another hex digit.
        QTest::newRow("polnisch") << QStringLiteral("Łódź") << QByteArray("?\xF3" "d?");
        QTest::newRow("kyrillisch") << QStringLiteral("Жx") << QByteArray("?x");
        QTest::newRow("euro-zeichen-nachbar") << QStringLiteral("\u20AD") << QByteArray("?");
        QTest::newRow("ausserhalb-bmp") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
        // Two characters outside the basic plane, four UTF-16 units in all, give two ?, one for
        // each character.
        QTest::newRow("zwei-ausserhalb-bmp") << QStringLiteral("\U0001F600\U00010348") << QByteArray("??");
    }
    void nichtDarstellbar()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(cp1252::encode(text), bytes);
    }

    void jedesByteHatEinZeichen()
    {
        QByteArray alle;
        for (int b = 0; b < 256; ++b)
            alle.append(static_cast<char>(b));
        const QString text = cp1252::decode(alle);
        // The result holds one character per byte, the five undefined bytes included, and encoding
        // it gives back every byte in place.
        QCOMPARE(text.size(), 256);
        QCOMPARE(cp1252::encode(text), alle);
    }
};

QTEST_APPLESS_MAIN(TstCp1252)
#include "tst_cp1252.moc"
