/*
 * Answers file questions through the answer function when one is set, and otherwise through the Qt
 * open-file dialog. Also builds the dialog's filter text from the image formats Qt reads.
 */
#include "platform/Dateiauswahl.h"

#include <QFileDialog>
#include <QImageReader>
#include <QStringList>

namespace Dateiauswahl {
namespace {
Antwort g_antwort;
}

void setAntwort(Antwort antwort) { g_antwort = std::move(antwort); }

QString Bilddatei_oeffnen(const QString& titel, const QString& filter, QWidget* eltern)
{
    // A set answer replaces the dialog entirely, and eltern then goes unused.
    if (g_antwort)
        return g_antwort(titel, filter);
    return QFileDialog::getOpenFileName(eltern, titel, QString(), filter);
}

QString Bildformate()
{
    QStringList muster;
    QStringList einzeln;
    // Example, with formats png and jpg: "Alle Bilder (*.png *.jpg);;PNG (*.png);;JPG
    // (*.jpg);;Alle Dateien (*)".
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString name = QString::fromLatin1(format).toLower();
        const QString m = QStringLiteral("*.") + name;
        muster << m;
        einzeln << name.toUpper() + QStringLiteral(" (") + m + QLatin1Char(')');
    }
    QStringList teile;
    teile << QStringLiteral("Alle Bilder (") + muster.join(QLatin1Char(' ')) + QLatin1Char(')');
    teile << einzeln;
    teile << QStringLiteral("Alle Dateien (*)");
    return teile.join(QStringLiteral(";;"));
}

}
