/*
 * Checks the MD5 routines of ToolHashMD5 against the RFC 1321 suite and against Qt's own MD5. It
 * covers digests of whole texts and of pointer-plus-length buffers, the upper-case hex form,
 * feeding MD5_Update in pieces, that MD5_Final zeroes the context, and MD5_Kennwort, which hashes
 * a string's Windows-1252 bytes. hexVon and qtMd5 both give 32 upper-case hex characters, so
 * results compare as plain byte arrays. zufallsBytes gives seeded, repeatable random input.
 */
#include <QtTest>

#include <QCryptographicHash>
#include <QRandomGenerator>

#include "platform/Cp1252.h"
#include "core/ToolHashMD5.h"

using namespace ToolHashMD5;

namespace {

QByteArray hexVon(const QByteArray& text) { return MD5_Hex(MD5_Text(text)); }

// Every byte is overwritten, so the uninitialized buffer is never read; bounded(256) yields 0 to
// 255, each cast to one char.
QByteArray zufallsBytes(QRandomGenerator& zufall, int laenge)
{
    QByteArray b(laenge, Qt::Uninitialized);
    for (int i = 0; i < laenge; ++i)
        b[i] = static_cast<char>(zufall.bounded(256));
    return b;
}

QByteArray qtMd5(const QByteArray& b)
{
    // Qt's hex is lower case; upper-casing it gives the form MD5_Hex produces.
    return QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex().toUpper();
}

}

class TstToolHashMD5 : public QObject {
    Q_OBJECT
private slots:
    // The test suite of RFC 1321, written in upper case.
    void rfc1321_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("leer") << QByteArray("") << QByteArray("D41D8CD98F00B204E9800998ECF8427E");
        QTest::newRow("a") << QByteArray("a") << QByteArray("0CC175B9C0F1B6A831C399E269772661");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983CD24FB0D6963F7D28E17F72");
        QTest::newRow("message digest") << QByteArray("message digest")
                                        << QByteArray("F96B697D7CB7938D525A2F31AAF161D0");
        QTest::newRow("a-z") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                             << QByteArray("C3FCD3D76192E4007DFB496CCA67E13B");
        QTest::newRow("A-Za-z0-9")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
            << QByteArray("D174AB98D277D9F5A5611C2C9F419D9F");
        QTest::newRow("8x1234567890")
            << QByteArray("12345678901234567890123456789012345678901234567890123456789012345678901234567890")
            << QByteArray("57EDF4A22BE3C955AC49DA2E2107B67A");
    }
    void rfc1321()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, digest);
        QCOMPARE(hexVon(text), digest);
        // The pointer-and-length entry must give the same digest as the text entry for the same
        // bytes.
        QCOMPARE(MD5_Hex(MD5_Puffer(text.constData(), static_cast<std::size_t>(text.size()))), digest);
    }

    void leererPufferOhneZeiger()
    {
        // A null pointer with length zero digests as empty input, and a null QByteArray digests
        // the same as an empty one.
        QCOMPARE(MD5_Hex(MD5_Puffer(nullptr, 0)), QByteArray("D41D8CD98F00B204E9800998ECF8427E"));
        QVERIFY(MD5_Text(QByteArray()) == MD5_Text(QByteArray("")));
    }

    void hexFormIstGrossUnd32Zeichen()
    {
        MD5Digest d;
        for (int i = 0; i < 16; ++i)
            d[i] = static_cast<std::uint8_t>(i * 17);
        QCOMPARE(MD5_Hex(d), QByteArray("00112233445566778899AABBCCDDEEFF"));
    }

    // Every length around the block edges, and some long inputs, against Qt's MD5.
    void gegenQCryptographicHash_data()
    {
        QTest::addColumn<int>("laenge");
        // 55 bytes are the most that fit one 64-byte block together with the 0x80 marker and the
        // 8-byte length (55 + 1 + 8 = 64), so 56 spills into a second block. 119 and 120 are the
        // same edge for two blocks, and 63, 64, 65, 127, 128 and 129 sit on block boundaries.
        for (int n : {0, 1, 2, 3, 4, 31, 54, 55, 56, 57, 62, 63, 64, 65, 100, 118, 119, 120, 121, 127, 128, 129,
                      191, 192, 193, 1000, 4095, 4096, 65537, 1000003})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void gegenQCryptographicHash()
    {
        QFETCH(int, laenge);
        // Each length gets its own fixed seed, so a failure repeats: length 0 gives seed 7, and
        // the unsigned product wraps modulo 2^32 instead of overflowing.
        QRandomGenerator zufall(static_cast<quint32>(laenge) * 2654435761u + 7u);
        // Three different inputs are checked for each length.
        for (int runde = 0; runde < 3; ++runde) {
            const QByteArray b = zufallsBytes(zufall, laenge);
            QCOMPARE(hexVon(b), qtMd5(b));
        }
    }

    // MD5_Update fed in pieces gives the digest of the whole.
    void stueckweiseWieAmStueck_data()
    {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<QList<int>>("stuecke");
        QTest::newRow("bytes-einzeln") << 130 << QList<int>{1};
        QTest::newRow("63er") << 300 << QList<int>{63};
        QTest::newRow("64er") << 300 << QList<int>{64};
        QTest::newRow("65er") << 300 << QList<int>{65};
        QTest::newRow("gemischt") << 1000 << QList<int>{0, 7, 57, 0, 64, 1, 128, 3};
        QTest::newRow("leere-stuecke") << 5 << QList<int>{0, 0, 5};
    }
    void stueckweiseWieAmStueck()
    {
        QFETCH(int, laenge);
        QFETCH(QList<int>, stuecke);
        QRandomGenerator zufall(4711);
        const QByteArray b = zufallsBytes(zufall, laenge);
        const auto* p = reinterpret_cast<const std::uint8_t*>(b.constData());

        MD5Context ctx;
        MD5_Init(ctx);
        int pos = 0;
        for (int i = 0; pos < laenge; ++i) {
            // The piece sizes repeat in turn and are cut to what is left, and a piece of 0 passes
            // no bytes. For leere-stuecke, 5 bytes with {0, 0, 5}: steps 0 and 1 pass nothing and
            // step 2 passes all 5.
            const int n = qMin(stuecke.at(i % stuecke.size()), laenge - pos);
            MD5_Update(ctx, p + pos, static_cast<std::size_t>(n));
            pos += n;
            // Ends the test when the pieces do not advance, as with a list of zeros only, instead
            // of looping forever.
            if (i > 10 * laenge)
                QFAIL("Stueckliste kommt nicht voran");
        }
        MD5Digest stueckweise;
        MD5_Final(stueckweise, ctx);
        QCOMPARE(MD5_Hex(stueckweise), hexVon(b));
    }

    void finalLoeschtKontext()
    {
        MD5Context ctx;
        MD5_Init(ctx);
        const QByteArray b("geheim");
        MD5_Update(ctx, reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size()));
        MD5Digest d;
        MD5_Final(d, ctx);
        MD5Context null;
        // A context filled with zero bytes is the reference: after MD5_Final, not one byte of ctx
        // may differ from it.
        std::memset(&null, 0, sizeof null);
        QVERIFY(std::memcmp(&ctx, &null, sizeof ctx) == 0);
    }

    // What every caller does: the text as Windows-1252 bytes, then the digest.
    void kennwort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("leer") << QString() << QByteArray();
        QTest::newRow("ascii") << QStringLiteral("Passwort1") << QByteArray("Passwort1");
        QTest::newRow("umlaute") << QStringLiteral("Müßig Ärger") << QByteArray("M\xFC\xDFig \xC4rger");
        QTest::newRow("euro") << QStringLiteral("p€") << QByteArray("p\x80");
        // Ł has no Windows-1252 byte and becomes ?. A character outside the basic plane is held as
        // two UTF-16 units, yet it also gives a single ?.
        QTest::newRow("ausserhalb") << QStringLiteral("aŁb") << QByteArray("a?b");
        QTest::newRow("ausserhalb-bmp") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    }
    void kennwort()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // MD5_Kennwort's result is compared, as a Latin-1 string, with Qt's digest of the expected
        // bytes.
        QCOMPARE(MD5_Kennwort(text), QString::fromLatin1(qtMd5(bytes)));
    }

    void unterschiedAusserhalbDerCodepageZaehltNicht()
    {
        // Characters outside the code page all collapse to ?, so passwords that differ only in
        // such characters share one digest.
        QCOMPARE(MD5_Kennwort(QStringLiteral("passŁ")), MD5_Kennwort(QStringLiteral("passЖ")));
        QCOMPARE(MD5_Kennwort(QStringLiteral("passŁ")), MD5_Kennwort(QStringLiteral("pass?")));
        QVERIFY(MD5_Kennwort(QStringLiteral("passä")) != MD5_Kennwort(QStringLiteral("passö")));
        // UTF-8 bytes would give another digest: the code page is what counts.
        QVERIFY(MD5_Kennwort(QStringLiteral("ä")) != QString::fromLatin1(qtMd5(QStringLiteral("ä").toUtf8())));
    }
};

QTEST_APPLESS_MAIN(TstToolHashMD5)
#include "tst_toolhashmd5.moc"
