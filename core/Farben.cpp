/*
 * Converts between the toolkit's $00BBGGRR integers and QColor; reading ignores the top byte, and
 * writing leaves it zero.
 */
#include "core/Farben.h"

QColor toolkitFarbe(qint32 wert)
{
    const quint32 v = static_cast<quint32>(wert);
    return QColor(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu),
                  static_cast<int>((v >> 16) & 0xFFu));
}

qint32 toolkitWert(const QColor& farbe)
{
    const quint32 v = static_cast<quint32>(farbe.red()) | (static_cast<quint32>(farbe.green()) << 8)
        | (static_cast<quint32>(farbe.blue()) << 16);
    return static_cast<qint32>(v);
}
