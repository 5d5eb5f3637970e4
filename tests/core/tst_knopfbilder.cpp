// The buttons' pictures are compiled in as their pixels; they must be the
// pictures of the PNGs beside them, pixel for pixel.
#include <QtTest>

#include <QDir>
#include <QIcon>

#include "core/Knopfbilder.h"

class TstKnopfbilder : public QObject {
    Q_OBJECT
private slots:
    void wieDiePngDateien()
    {
        const QDir ordner(QStringLiteral(HALVARO_QUELLORDNER "/core/bilder"));
        const QStringList dateien = ordner.entryList({QStringLiteral("knopf_*.png")}, QDir::Files);
        QVERIFY(dateien.size() >= 9);
        for (const QString& datei : dateien) {
            const QString name = datei.mid(6).chopped(4);
            const QImage png = QImage(ordner.filePath(datei)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QIcon icon = Knopfbild(name);
            QVERIFY2(!icon.isNull(), qPrintable(name));
            const QImage bild = icon.pixmap(png.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(bild == png, qPrintable(name));
        }
        QVERIFY(Knopfbild(QStringLiteral("gibt_es_nicht")).isNull());
    }
};

QTEST_MAIN(TstKnopfbilder)
#include "tst_knopfbilder.moc"
