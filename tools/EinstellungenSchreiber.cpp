/*
 * Produces the two files the program reads: a key file with three 16-bit values and a check value,
 * and a settings file whose user, password and host are scrambled into hex text with those values.
 * neueSchluesselwerte makes the values and schreibeSchluesselDatei stores them. einstellungenText
 * scrambles the entries with the same values and adds an MD5 entry over them. Both files are
 * written through schreibe.
 */
#include "tools/EinstellungenSchreiber.h"

#include "platform/Cp1252.h"
#include "core/ToolHashMD5.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace EinstellungenSchreiber {

// Each cp1252 byte is XORed with the key's high byte and written as two uppercase hex digits. The
// key then advances from the written byte, so each output depends on all bytes before it. Example
// with key 0x1234, multiplier 1 and summand 0: 'A' (0x41) ^ 0x12 = 0x53, written as "53", and the
// key becomes 0x1234 + 0x53 = 0x1287.
QString Verschluesseln(const QString& klartext, const Schluesselwerte& werte)
{
    const QByteArray bytes = cp1252::encode(klartext);
    quint16 K = werte.schluessel;
    QString hex;
    for (char ch : bytes) {
        const auto p = static_cast<quint8>(ch);
        const auto c = static_cast<quint8>(p ^ (K >> 8));
        hex += QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
        K = static_cast<quint16>((quint32(c) + K) * werte.multiplikator + werte.summand);
    }
    return hex;
}

Schluesselwerte neueSchluesselwerte()
{
    auto* zufall = QRandomGenerator::system();
    Schluesselwerte w;
    // bounded excludes its upper limit, so each value is 1 to 65535 and never zero.
    w.schluessel = static_cast<quint16>(zufall->bounded(1, 65536));
    w.multiplikator = static_cast<quint16>(zufall->bounded(1, 65536));
    w.summand = static_cast<quint16>(zufall->bounded(1, 65536));
    // Printable characters, so the fixed text survives the code page both ways.
    QString fest;
    for (int i = 0; i < 19; ++i)
        fest.append(QChar(char16_t(zufall->bounded(0x21, 0x7F))));
    w.pruefwert = Verschluesseln(fest, w);
    return w;
}

namespace {
bool schreibe(const QString& pfad, const QByteArray& inhalt)
{
    // QSaveFile writes to a temporary file, and commit reports any write error before replacing
    // the target, so a failed write leaves an existing file as it was.
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(inhalt);
    return f.commit();
}
}

bool schreibeSchluesselDatei(const QString& pfad, const Schluesselwerte& w)
{
    const QString text = QStringLiteral("[Schluessel]\r\nSchluessel=%1\r\nMultiplikator=%2\r\nSummand=%3\r\nPruefwert=%4\r\n")
                             .arg(w.schluessel)
                             .arg(w.multiplikator)
                             .arg(w.summand)
                             .arg(w.pruefwert);
    return schreibe(pfad, text.toLatin1());
}

QByteArray einstellungenText(const Verbindung& v, const Schluesselwerte& werte)
{
    const QString user = Verschluesseln(v.benutzer, werte);
    const QString pw = Verschluesseln(v.passwort, werte);
    const QString host = Verschluesseln(v.host, werte);
    // The hash covers the scrambled entries plus the fixed text recovered from the check value;
    // port, database and protocol are not part of it.
    const QString fest = Entschluesseln(werte.pruefwert, werte);
    const QString hash = QString::fromLatin1(
        ToolHashMD5::MD5_Hex(ToolHashMD5::MD5_Text(cp1252::encode(user + pw + host + fest))));
    const QString text = QStringLiteral("[DB_Server]\r\nUsername=%1\r\nPasswort=%2\r\nHostname=%3\r\nPort=%4\r\n"
                                        "DB_Name=%5\r\nProtokoll=%6\r\nMD5-Hash=%7\r\n")
                             .arg(user, pw, host, QString::number(v.port), v.datenbank, v.protokoll, hash);
    return cp1252::encode(text);
}

bool schreibeEinstellungen(const QString& pfad, const Verbindung& v, const Schluesselwerte& werte)
{
    return schreibe(pfad, einstellungenText(v, werte));
}

}
