/*
 * Text helpers used across the program: ASCII-only upper-casing, parsing of 32-bit integers in
 * decimal or hexadecimal, a check for plain SQL identifiers, the J/N flag texts, the date format
 * and LIKE pattern escaping. textZuInt does the parsing and reports failure through its result;
 * StrToInt wraps it and turns a failure into a KonvertierungsFehler.
 */
#include "platform/Textwerkzeuge.h"
#include "platform/Fehleranzeige.h"

QString asciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}

bool textZuInt(const QString& text, qint32& wert)
{
    int i = 0;
    const int n = text.size();
    // Only leading blanks are skipped. A trailing blank is no digit, so "12 " fails.
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negativ = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negativ = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int basis = 10;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        basis = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0')
               && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        basis = 16;
        i += 2;
    }
    // Nothing left after the sign and the prefix is a failure, so "", "-" and "$" are no numbers.
    // "0" alone stays decimal, because "0x" needs two characters.
    if (i >= n)
        return false;
    qint64 summe = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        int ziffer = -1;
        if (c >= u'0' && c <= u'9')
            ziffer = c - u'0';
        else if (basis == 16 && c >= u'a' && c <= u'f')
            ziffer = c - u'a' + 10;
        else if (basis == 16 && c >= u'A' && c <= u'F')
            ziffer = c - u'A' + 10;
        if (ziffer < 0)
            return false;
        summe = summe * basis + ziffer;
        // Hexadecimal texts may give the full 32 bits (colours, "$FFFFFFFF" is -1).
        const qint64 grenze = basis == 16 ? 0xFFFFFFFFLL : 0x80000000LL;
        // The bound is checked after each digit, so the sum never grows past 33 bits. The decimal
        // bound lets "2147483648" through so that "-2147483648" can pass; without a sign it is
        // rejected further down.
        if (summe > grenze)
            return false;
    }
    if (basis == 16) {
        qint64 v = negativ ? -summe : summe;
        // Hexadecimal goes through quint32, so "-$1" gives -1 and "$80000000" gives -2147483648.
        wert = static_cast<qint32>(static_cast<quint32>(v));
        return true;
    }
    if (negativ)
        summe = -summe;
    if (summe > 0x7FFFFFFFLL || summe < -0x80000000LL)
        return false;
    wert = static_cast<qint32>(summe);
    return true;
}

qint32 StrToInt(const QString& text)
{
    qint32 wert = 0;
    if (!textZuInt(text, wert))
        throw KonvertierungsFehler(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return wert;
}

bool istBezeichner(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool buchstabe = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
        const bool ziffer = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // A digit counts only after the first character, so "1a" fails and "a1" passes. Only ASCII
        // letters count.
        if (!(buchstabe || (ziffer && i > 0)))
            return false;
    }
    return true;
}

QString JN(bool flag) { return flag ? QStringLiteral("J") : QStringLiteral("N"); }

bool istJ(const QString& text) { return text == QLatin1String("J"); }

const QString Datumsformat = QStringLiteral("dd.MM.yyyy");

QString likeMuster(const QString& suchbegriff)
{
    QString muster = suchbegriff;
    muster.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return muster;
}
