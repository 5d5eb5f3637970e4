#include "core/Knopfbilder.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

#include <cstring>

static void knoepfeLaden()
{
    // The resource lives in a static library: it is registered on first use.
    static const bool geladen = [] {
        Q_INIT_RESOURCE(knoepfe);
        return true;
    }();
    (void)geladen;
}

QIcon Knopfbild(const QString& name)
{
    knoepfeLaden();
    // The pictures are kept as their pixels (width and height as 32-bit
    // little-endian numbers, then the rows in premultiplied ARGB), made from
    // the PNGs in core/bilder by tools/bilder_zeichnen.cpp. The sign-in's
    // buttons need them before it shows, and the first PNG read would make
    // Qt look through its image-format plugins first.
    QFile datei(QStringLiteral(":/knoepfe/knopf_%1.argb").arg(name));
    if (!datei.open(QIODevice::ReadOnly))
        return QIcon();
    const QByteArray daten = datei.readAll();
    if (daten.size() < 8)
        return QIcon();
    const qint32 breite = qFromLittleEndian<qint32>(daten.constData());
    const qint32 hoehe = qFromLittleEndian<qint32>(daten.constData() + 4);
    if (breite <= 0 || hoehe <= 0 || breite > 1024 || hoehe > 1024
        || daten.size() != 8 + qsizetype(breite) * hoehe * 4)
        return QIcon();
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < hoehe; ++y)
        std::memcpy(bild.scanLine(y), daten.constData() + 8 + qsizetype(y) * breite * 4, size_t(breite) * 4);
    return QIcon(QPixmap::fromImage(bild));
}
