/*
 * Reads the descrambling values from the key file and undoes the scrambling of hexadecimal text.
 * The text becomes bytes, and each byte is XORed with the high byte of a running 16-bit key. The
 * result is decoded as Windows-1252. LeseSchluesselDatei checks all four entries before it writes
 * any of them, so werte stays unchanged on failure.
 */
#include "core/Entschluesseln.h"
#include "platform/Cp1252.h"
#include "platform/IniDatei.h"
#include "platform/Textwerkzeuge.h"

namespace {

// Accepts upper-case letters only; both callers upper-case the text first, which is why lower-case
// input still passes.
int hexZiffer(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool leseZahl16(const IniDatei& ini, const char* name, quint16& wert)
{
    const QString t = ini.ReadString(QStringLiteral("Schluessel"), QLatin1String(name), QString());
    bool ok = false;
    // Base 10 only; a missing entry reads as the empty text and fails the conversion.
    const uint v = t.toUInt(&ok, 10);
    if (!ok || v > 65535)
        return false;
    wert = static_cast<quint16>(v);
    return true;
}

}

bool LeseSchluesselDatei(const QString& ordner, Schluesselwerte& werte)
{
    const IniDatei ini(ordner + QStringLiteral("Schluessel.ini"));
    if (!ini.gefunden())
        return false;
    Schluesselwerte w;
    if (!leseZahl16(ini, "Schluessel", w.schluessel) || !leseZahl16(ini, "Multiplikator", w.multiplikator)
        || !leseZahl16(ini, "Summand", w.summand))
        return false;
    w.pruefwert = ini.ReadString(QStringLiteral("Schluessel"), QStringLiteral("Pruefwert"), QString());
    // Only the length and the digits are checked here, not what the value descrambles to.
    if (w.pruefwert.size() != 38)
        return false;
    for (QChar c : asciiUpper(w.pruefwert))
        if (hexZiffer(c) < 0)
            return false;
    werte = w;
    return true;
}

QString Entschluesseln(const QString& hexText, quint16 schluessel, quint16 multiplikator, quint16 summand)
{
    const QString hex = asciiUpper(hexText);
    // A last odd digit drops out: 5 digits give 2 bytes.
    const int anzahl = hex.size() / 2;
    QByteArray bytes(anzahl, '\0');
    for (int k = 0; k < anzahl; ++k) {
        const int hi = hexZiffer(hex.at(2 * k));
        const int lo = hexZiffer(hex.at(2 * k + 1));
        if (hi < 0 || lo < 0)
            return QString();
        bytes[k] = static_cast<char>(hi * 16 + lo);
    }
    quint16 K = schluessel;
    for (int k = 0; k < anzahl; ++k) {
        const auto c = static_cast<quint8>(bytes[k]);
        // Example: with K = 0x1234, the first byte is XORed with 0x12.
        bytes[k] = static_cast<char>(c ^ (K >> 8));
        // Advanced with the stored byte; unsigned, since the product does not fit an int.
        K = static_cast<quint16>((quint32(c) + K) * multiplikator + summand);
    }
    return cp1252::decode(bytes);
}

QString Entschluesseln(const QString& hexText, const Schluesselwerte& werte)
{
    return Entschluesseln(hexText, werte.schluessel, werte.multiplikator, werte.summand);
}
