#include "platform/Cp1252.h"

namespace {
// Code points of the bytes 0x80..0x9F; 0 marks the five bytes Windows leaves undefined.
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char toByte(uint cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        // The five undefined bytes decode to the C1 control of the same value
        // and must come back as that byte.
        if (kHigh[i] == cp || (kHigh[i] == 0 && cp == 0x80u + i))
            return static_cast<char>(0x80 + i);
    }
    return '?';
}
}

namespace cp1252 {

QByteArray encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Walk by code point, so a character outside the basic plane becomes one "?".
    for (const uint cp : text.toUcs4())
        out.append(toByte(cp));
    return out;
}

QString decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) {
            const char16_t cp = kHigh[b - 0x80];
            // Undefined bytes map to the C1 control of the same value, as Windows does.
            out.append(QChar(cp != 0 ? cp : char16_t(b)));
        } else {
            out.append(QChar(char16_t(b)));
        }
    }
    return out;
}

bool darstellbar(const QString& text) { return decode(encode(text)) == text; }

}
