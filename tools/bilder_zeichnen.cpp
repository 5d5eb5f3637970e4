// Draws the program's pictures (ribbon icons, the notice's tick, the buttons'
// pictures and the picture shown when no photo can be shown) into PNG files.
// The files are kept in the source tree (app/bilder, and core/bilder for the
// notice's tick and the buttons' pictures)
// and compiled into the program through the .qrc files there; after changing
// a drawing run, from the project's root folder,
//   cmake --build <build> --target halvaro_bilder && <build>/tools/halvaro_bilder .
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

// Shared palette; the darker() calls below derive outline colours from these.
const QColor kDunkel(0x33, 0x44, 0x55);
const QColor kBlau(0x2a, 0x6f, 0xb8);
const QColor kHellblau(0x8c, 0xbc, 0xe8);
const QColor kGold(0xe0, 0xa8, 0x20);
const QColor kGruen(0x2e, 0x9e, 0x3a);
const QColor kRot(0xd0, 0x20, 0x20);
const QColor kGrau(0x80, 0x80, 0x80);

// Draws a head circle of radius r at kopf and below it a closed torso bounded by one cubic curve.
// With kopf (12, 8) and r 5 the shoulder line is at y 14.5, and the torso spans x 1.5 to 22.5 and
// ends at y 26.5, inside a 32-pixel picture.
void person(QPainter& p, QPointF kopf, qreal r, const QColor& farbe)
{
    p.setPen(QPen(farbe.darker(140), 1));
    p.setBrush(farbe);
    p.drawEllipse(kopf, r, r);
    QPainterPath rumpf;
    const qreal breite = r * 2.1;
    const QPointF schulter(kopf.x(), kopf.y() + r * 1.3);
    rumpf.moveTo(schulter.x() - breite, schulter.y() + r * 2.4);
    rumpf.cubicTo(schulter.x() - breite, schulter.y() - r * 0.1, schulter.x() + breite, schulter.y() - r * 0.1,
                  schulter.x() + breite, schulter.y() + r * 2.4);
    rumpf.closeSubpath();
    p.drawPath(rumpf);
}

// The handle is drawn first, so the half-transparent white lens drawn over it hides the handle's
// inner end.
void lupe(QPainter& p, QPointF mitte, qreal r)
{
    p.setPen(QPen(kDunkel, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(mitte + QPointF(r * 0.7, r * 0.7), mitte + QPointF(r * 1.7, r * 1.7));
    p.setPen(QPen(kDunkel, 2));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(mitte, r, r);
}

// Fills a shield inside r, with a point at the top centre, sloped shoulders at a fifth of the
// height and two curves meeting at the bottom centre. A white tick is then stroked around the
// shield's centre.
void schild(QPainter& p, QRectF r, const QColor& farbe)
{
    QPainterPath s;
    s.moveTo(r.center().x(), r.top());
    s.lineTo(r.right(), r.top() + r.height() * 0.2);
    s.cubicTo(r.right(), r.top() + r.height() * 0.7, r.center().x() + r.width() * 0.2, r.bottom() - r.height() * 0.1,
              r.center().x(), r.bottom());
    s.cubicTo(r.center().x() - r.width() * 0.2, r.bottom() - r.height() * 0.1, r.left(), r.top() + r.height() * 0.7,
              r.left(), r.top() + r.height() * 0.2);
    s.closeSubpath();
    p.setPen(QPen(farbe.darker(150), 1));
    p.setBrush(farbe);
    p.drawPath(s);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF m = r.center();
    p.drawPolyline(QPolygonF({m + QPointF(-r.width() * 0.22, 0), m + QPointF(-r.width() * 0.05, r.height() * 0.15),
                              m + QPointF(r.width() * 0.25, -r.height() * 0.18)}));
}

// The small circle lies wholly inside the ring (0.35·√2·r + 0.3·r ≈ 0.8·r, less than r), so the
// odd-even fill rule turns it into a hole.
void schluessel(QPainter& p, QPointF ring, qreal r, const QColor& farbe)
{
    p.setPen(QPen(farbe.darker(150), 1));
    p.setBrush(farbe);
    QPainterPath k;
    k.addEllipse(ring, r, r);
    k.addEllipse(ring + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
    k.setFillRule(Qt::OddEvenFill);
    p.drawPath(k);
    // The shaft and both teeth are drawn in a frame turned 45 degrees about the ring, so they
    // point down and right; save and restore undo that for the caller.
    p.save();
    p.translate(ring);
    p.rotate(45);
    p.drawRect(QRectF(r * 0.8, -r * 0.22, r * 2.2, r * 0.44));
    p.drawRect(QRectF(r * 2.3, r * 0.1, r * 0.3, r * 0.55));
    p.drawRect(QRectF(r * 2.75, r * 0.1, r * 0.3, r * 0.4));
    p.restore();
}

// start and laenge are in degrees, counter-clockwise when positive; drawArc takes sixteenths of a
// degree, hence the factor 16.
void pfeilBogen(QPainter& p, QRectF kreis, int start, int laenge, const QColor& farbe)
{
    p.setPen(QPen(farbe, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(kreis, start * 16, laenge * 16);
    const qreal w = qDegreesToRadians(qreal(start + laenge));
    // The end point uses minus sine because screen y grows downward. For QRectF(6, 2, 20, 14),
    // start 160 and laenge -140, the arc ends at 20 degrees: x = 16 + 10·cos 20° ≈ 25.4 and y = 9
    // − 7·sin 20° ≈ 6.6.
    const QPointF ende(kreis.center().x() + kreis.width() / 2 * qCos(w), kreis.center().y() - kreis.height() / 2 * qSin(w));
    // The head follows the tangent in the drawing direction: a quarter turn is added for
    // counter-clockwise arcs and subtracted for clockwise ones.
    const qreal richtung = w + (laenge > 0 ? M_PI / 2 : -M_PI / 2);
    const QPointF vor(qCos(richtung), -qSin(richtung));
    const QPointF quer(-vor.y(), vor.x());
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    // A triangle with its tip 4 pixels ahead of the end point and a base 7 pixels wide, 1 pixel
    // behind it.
    p.drawPolygon(QPolygonF({ende + vor * 4, ende - vor * 1 + quer * 3.5, ende - vor * 1 - quer * 3.5}));
}

QImage leer(int groesse)
{
    // Premultiplied ARGB filled with transparent, so every pixel that is not painted stays
    // see-through in the PNG.
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

// Every picture is square and antialiased, and f does all of its painting.
QImage zeichne(int groesse, const std::function<void(QPainter&)>& f)
{
    QImage bild = leer(groesse);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    f(p);
    return bild;
}

bool speichere(const QDir& ordner, const QString& name, const QImage& bild)
{
    const QString pfad = ordner.filePath(name);
    if (!bild.save(pfad, "PNG")) {
        std::fprintf(stderr, "Kann %s nicht schreiben\n", qPrintable(pfad));
        return false;
    }
    // Only pictures whose names start with knopf_ also get a raw pixel file.
    if (!name.startsWith(QLatin1String("knopf_")))
        return true;
    // The buttons' pictures also as their pixels, read back from the PNG
    // just written so both give the same picture: the program reads these
    // without an image reader (see core/Knopfbilder.cpp).
    const QImage gelesen = QImage(pfad).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // chopped(4) drops ".png", so knopf_ok.png is paired with knopf_ok.argb.
    QFile roh(ordner.filePath(name.chopped(4) + QStringLiteral(".argb")));
    QByteArray daten;
    QDataStream aus(&daten, QIODevice::WriteOnly);
    // The header is two little-endian 32-bit integers, width then height. The rows after it are
    // appended directly as the image's own 32-bit pixel values, so the stream's byte order does
    // not apply to them. A 32 by 32 picture gives 8 + 32·32·4 = 4104 bytes.
    aus.setByteOrder(QDataStream::LittleEndian);
    aus << qint32(gelesen.width()) << qint32(gelesen.height());
    for (int y = 0; y < gelesen.height(); ++y)
        daten.append(reinterpret_cast<const char*>(gelesen.constScanLine(y)), gelesen.width() * 4);
    if (gelesen.isNull() || !roh.open(QIODevice::WriteOnly) || roh.write(daten) != daten.size()) {
        std::fprintf(stderr, "Kann %s nicht schreiben\n", qPrintable(roh.fileName()));
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The first argument is the project root, and the current folder is used without it. The
    // picture folders are joined to that root and are not created here.
    const QDir wurzel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QDir ordner(wurzel.filePath(QStringLiteral("app/bilder")));
    const QDir kern(wurzel.filePath(QStringLiteral("core/bilder")));
    // ok collects the results with &=, so every picture is still attempted after a failure, and
    // the exit code is 1 if any one failed.
    bool ok = true;

    ok &= speichere(ordner, QStringLiteral("mitarbeiter_suchen.png"), zeichne(32, [](QPainter& p) {
        person(p, {12, 8}, 5, kBlau);
        lupe(p, {21, 19}, 5.5);
    }));
    ok &= speichere(ordner, QStringLiteral("passwort_aendern.png"), zeichne(32, [](QPainter& p) {
        schluessel(p, {10, 10}, 6.5, kGold);
    }));
    ok &= speichere(ordner, QStringLiteral("benutzerrechte.png"), zeichne(32, [](QPainter& p) {
        person(p, {11, 8}, 5, kBlau);
        schild(p, QRectF(16, 13, 14, 17), kGruen);
    }));
    ok &= speichere(ordner, QStringLiteral("abteilungen.png"), zeichne(32, [](QPainter& p) {
        // The connecting lines are drawn before the boxes, so the boxes, outlined with the same
        // pen, cover the lines' ends.
        p.setPen(QPen(kDunkel, 1.5));
        p.drawLine(QPointF(16, 11), QPointF(16, 16));
        p.drawLine(QPointF(6, 16), QPointF(26, 16));
        p.drawLine(QPointF(6, 16), QPointF(6, 21));
        p.drawLine(QPointF(16, 16), QPointF(16, 21));
        p.drawLine(QPointF(26, 16), QPointF(26, 21));
        p.setBrush(kBlau);
        p.drawRoundedRect(QRectF(10, 3, 12, 8), 1.5, 1.5);
        p.setBrush(kHellblau);
        for (qreal x : {1.0, 11.0, 21.0})
            p.drawRoundedRect(QRectF(x, 21, 10, 8), 1.5, 1.5);
    }));
    ok &= speichere(ordner, QStringLiteral("benutzergruppen.png"), zeichne(32, [](QPainter& p) {
        // The middle figure is drawn last and larger, so it stands in front of the two side
        // figures.
        person(p, {8, 9}, 4, kHellblau);
        person(p, {24, 9}, 4, kHellblau);
        person(p, {16, 12}, 5, kBlau);
    }));
    ok &= speichere(ordner, QStringLiteral("benutzer_wechseln.png"), zeichne(32, [](QPainter& p) {
        person(p, {9, 12}, 4, kBlau);
        person(p, {23, 12}, 4, kHellblau);
        // The arc runs clockwise from 160 down to 20 degrees above both heads, with its arrowhead
        // at the right end.
        pfeilBogen(p, QRectF(6, 2, 20, 14), 160, -140, kGruen);
    }));
    ok &= speichere(ordner, QStringLiteral("reparatur.png"), zeichne(32, [](QPainter& p) {
        // The wrench is drawn upright around the origin, then turned 45 degrees to the left about
        // the picture's centre.
        p.translate(16, 16);
        p.rotate(-45);
        p.setPen(QPen(kGrau.darker(150), 1));
        p.setBrush(QColor(0xa8, 0xb0, 0xb8));
        QPainterPath maul;
        maul.addEllipse(QPointF(0, -9), 7, 7);
        QPainterPath kerbe;
        kerbe.addRect(QRectF(-2.5, -17, 5, 9));
        // The head circle spans y −16 to −2, and cutting out the 5-wide rectangle from y −17 to −8
        // opens the jaw at the top. The handle, drawn after it, overlaps the head.
        p.drawPath(maul.subtracted(kerbe));
        p.drawRoundedRect(QRectF(-2.5, -3, 5, 18), 2, 2);
    }));
    ok &= speichere(ordner, QStringLiteral("gruppenrechte.png"), zeichne(32, [](QPainter& p) {
        person(p, {7, 8}, 4, kHellblau);
        person(p, {14, 10}, 4.5, kBlau);
        schild(p, QRectF(17, 13, 13, 16), kGruen);
    }));
    ok &= speichere(ordner, QStringLiteral("anwendungsmenue.png"), zeichne(32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlau);
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        for (qreal y : {10.0, 16.0, 22.0})
            p.drawLine(QPointF(9, y), QPointF(23, y));
    }));
    ok &= speichere(kern, QStringLiteral("haken.png"), zeichne(32, [](QPainter& p) {
        p.setPen(QPen(kGruen.darker(130), 1));
        p.setBrush(kGruen);
        QPainterPath h;
        // One closed outline forms the whole tick, so it fills as a single shape rather than two
        // strokes.
        h.moveTo(2, 17);
        h.lineTo(7, 12);
        h.lineTo(13, 18);
        h.lineTo(26, 3);
        h.lineTo(31, 8);
        h.lineTo(13, 29);
        h.closeSubpath();
        p.drawPath(h);
    }));
    ok &= speichere(ordner, QStringLiteral("kein_foto.png"), zeichne(256, [](QPainter& p) {
        // A grey camera, crossed out by a red prohibition sign.
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 4));
        p.setBrush(QColor(0x9a, 0x9a, 0x9a));
        p.drawRoundedRect(QRectF(80, 72, 44, 26), 6, 6);
        p.drawRoundedRect(QRectF(40, 88, 176, 112), 16, 16);
        p.setBrush(QColor(0x6a, 0x6a, 0x6a));
        p.drawEllipse(QPointF(128, 144), 42, 42);
        p.setBrush(QColor(0xc8, 0xc8, 0xc8));
        p.drawEllipse(QPointF(128, 144), 26, 26);
        p.setBrush(QColor(0xe8, 0xe8, 0xe8));
        p.drawRect(QRectF(180, 102, 20, 12));
        p.setPen(QPen(kRot, 18, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(128, 128), 108, 108);
        // The stroke runs at 45 degrees between two points on the ring: d = 108·√½ ≈ 76.4, so it
        // goes from about (51.6, 51.6) to (204.4, 204.4). Flat caps end it on the ring's centre
        // line, inside the 18-pixel-wide ring.
        const qreal d = 108 * M_SQRT1_2;
        p.drawLine(QPointF(128 - d, 128 - d), QPointF(128 + d, 128 + d));
    }));
    // The buttons' pictures of the windows, drawn after the toolkit's own
    // standard pictures they replace, so the windows need no icon theme.
    ok &= speichere(kern, QStringLiteral("knopf_ok.png"), zeichne(32, [](QPainter& p) {
        // A green arrow that comes down and turns to the left (Enter).
        p.setPen(QPen(kGruen.darker(150), 1.2));
        p.setBrush(kGruen);
        QPainterPath a;
        a.moveTo(22, 4);
        a.lineTo(29, 4);
        a.lineTo(29, 21);
        a.lineTo(13, 21);
        a.lineTo(13, 28);
        a.lineTo(2, 17.5);
        a.lineTo(13, 7);
        a.lineTo(13, 14);
        a.lineTo(22, 14);
        a.closeSubpath();
        p.drawPath(a);
    }));
    ok &= speichere(kern, QStringLiteral("knopf_abbruch.png"), zeichne(32, [](QPainter& p) {
        // A red cross, drawn like two brush strokes.
        p.setPen(QPen(kRot.darker(120), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 5), QPointF(22, 27));
        p.drawLine(QPointF(24, 5), QPointF(8, 27));
    }));
    ok &= speichere(kern, QStringLiteral("knopf_schliessen.png"), zeichne(32, [](QPainter& p) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 6), QPointF(24, 26));
        p.drawLine(QPointF(24, 6), QPointF(8, 26));
    }));
    ok &= speichere(kern, QStringLiteral("knopf_speichern.png"), zeichne(32, [](QPainter& p) {
        // A floppy disk.
        p.setPen(QPen(kDunkel, 1.2));
        p.setBrush(kBlau);
        QPainterPath d;
        d.moveTo(4, 4);
        d.lineTo(24, 4);
        d.lineTo(28, 8);
        d.lineTo(28, 28);
        d.lineTo(4, 28);
        d.closeSubpath();
        p.drawPath(d);
        p.setBrush(QColor(0xe8, 0xe8, 0xe8));
        // A light shutter at the top with a dark slot, then a white label with two grey lines in
        // the lower part.
        p.drawRect(QRectF(9, 4, 13, 8));
        p.setBrush(kDunkel);
        p.drawRect(QRectF(17, 5.5, 3, 5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 16, 16, 12));
        p.setPen(QPen(kGrau, 1));
        for (qreal y : {20.0, 23.5})
            p.drawLine(QPointF(10, y), QPointF(22, y));
    }));
    ok &= speichere(kern, QStringLiteral("knopf_ordner_oeffnen.png"), zeichne(32, [](QPainter& p) {
        p.setPen(QPen(kBlau.darker(150), 1));
        p.setBrush(kBlau);
        QPainterPath hinten;
        hinten.moveTo(3, 8);
        hinten.lineTo(11, 8);
        hinten.lineTo(13, 11);
        hinten.lineTo(25, 11);
        hinten.lineTo(25, 26);
        hinten.lineTo(3, 26);
        hinten.closeSubpath();
        p.drawPath(hinten);
        p.setBrush(kHellblau);
        // The lighter front flap is a slanted quadrilateral drawn over the back part, sharing its
        // bottom-left corner.
        p.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(8, 15), QPointF(30, 15), QPointF(25, 26)}));
    }));
    ok &= speichere(kern, QStringLiteral("knopf_datei_neu.png"), zeichne(32, [](QPainter& p) {
        p.setPen(QPen(kGrau.darker(130), 1.2));
        p.setBrush(Qt::white);
        // A page with its top right corner cut off; the folded corner is a separate grey triangle
        // drawn over it.
        p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(19, 3), QPointF(26, 10), QPointF(26, 29), QPointF(7, 29)}));
        p.setBrush(QColor(0xd8, 0xd8, 0xd8));
        p.drawPolygon(QPolygonF({QPointF(19, 3), QPointF(19, 10), QPointF(26, 10)}));
    }));
    ok &= speichere(kern, QStringLiteral("knopf_papierkorb.png"), zeichne(32, [](QPainter& p) {
        p.setPen(QPen(kDunkel, 1.2));
        p.setBrush(QColor(0xb0, 0xb8, 0xc0));
        // The bin body narrows toward the bottom, with the lid and its handle above it and three
        // ribs drawn last.
        p.drawPolygon(QPolygonF({QPointF(8, 9), QPointF(24, 9), QPointF(22, 29), QPointF(10, 29)}));
        p.drawRoundedRect(QRectF(5, 6, 22, 3.5), 1, 1);
        p.drawRoundedRect(QRectF(12.5, 3, 7, 3), 1, 1);
        p.setPen(QPen(kDunkel, 1.2));
        for (qreal x : {12.5, 16.0, 19.5})
            p.drawLine(QPointF(x, 12), QPointF(x, 26));
    }));
    const auto pfeil = [](QPainter& p, bool hoch) {
        // A white arrow in a green disc.
        p.setPen(QPen(kGruen.darker(150), 1));
        p.setBrush(kGruen);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        // For the down arrow the frame is turned half a turn about the picture's centre, mapping
        // (x, y) to (32 − x, 32 − y), so the same polygon points down. The disc is drawn before
        // the turn and is symmetric anyway.
        if (!hoch) {
            p.translate(32, 32);
            p.rotate(180);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(16, 7), QPointF(25, 16), QPointF(19.5, 16), QPointF(19.5, 25),
                                 QPointF(12.5, 25), QPointF(12.5, 16), QPointF(7, 16)}));
    };
    // Both lambdas capture pfeil by reference, which is enough because pfeil outlives both calls.
    ok &= speichere(kern, QStringLiteral("knopf_pfeil_hoch.png"), zeichne(32, [&](QPainter& p) { pfeil(p, true); }));
    ok &= speichere(kern, QStringLiteral("knopf_pfeil_runter.png"), zeichne(32, [&](QPainter& p) { pfeil(p, false); }));
    return ok ? 0 : 1;
}
