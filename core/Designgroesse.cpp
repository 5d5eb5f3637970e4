#include "core/Designgroesse.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QScreen>
#include <QWidget>

namespace {

QSize skaliert(QSize s, qreal faktor)
{
    auto eine = [faktor](int v) { return v >= QWIDGETSIZE_MAX ? v : qRound(v * faktor); };
    return QSize(eine(s.width()), eine(s.height()));
}

}

void Designgroesse_anwenden(QWidget* fenster)
{
    Pixelschriften_setzen(fenster);
    const QScreen* bildschirm = fenster->screen();
    const qreal pixelProZoll = 96.0 * (bildschirm ? bildschirm->devicePixelRatio() : 1.0);
    Designgroesse_skalieren(fenster, 96.0 / pixelProZoll);
}

void Designgroesse_skalieren(QWidget* fenster, qreal faktor)
{
    if (qFuzzyCompare(faktor, 1.0))
        return;

    QList<QWidget*> alle{fenster};
    alle += fenster->findChildren<QWidget*>();
    // Fonts are inherited: a widget whose font follows its parent's is
    // scaled with the parent, only one with a size of its own is scaled
    // itself. The sizes before any change tell the two apart.
    QHash<QWidget*, int> vorher;
    for (QWidget* w : alle)
        vorher.insert(w, w->font().pixelSize());

    // Parents come before their children in the list.
    for (QWidget* w : alle) {
        const int alt = vorher.value(w);
        if (alt > 0) {
            const int neu = qRound(alt * faktor);
            if (w->font().pixelSize() != neu) {
                QFont f = w->font();
                f.setPixelSize(qMax(1, neu));
                w->setFont(f);
            }
        }
        const QSize minimum = skaliert(w->minimumSize(), faktor);
        const QSize maximum = skaliert(w->maximumSize(), faktor);
        // Shrinking lowers the minimum first, growing raises the maximum first.
        if (faktor < 1) {
            w->setMinimumSize(minimum);
            w->setMaximumSize(maximum);
        } else {
            w->setMaximumSize(maximum);
            w->setMinimumSize(minimum);
        }
        if (w->isWindow())
            w->resize(skaliert(w->size(), faktor));
        else
            w->setGeometry(QRect(QPoint(qRound(w->x() * faktor), qRound(w->y() * faktor)), skaliert(w->size(), faktor)));
    }
}

void Pixelschriften_setzen(QWidget* fenster)
{
    QList<QWidget*> alle{fenster};
    alle += fenster->findChildren<QWidget*>();
    for (QWidget* w : alle) {
        const QVariant wert = w->property("pixelSchrift");
        if (!wert.isValid())
            continue;
        const QStringList teile = wert.toString().split(QLatin1Char(','));
        QString groesse = teile.value(1).trimmed();
        bool zahl = groesse.endsWith(QLatin1String("px"));
        groesse.chop(2);
        const int pixel = zahl ? groesse.toInt(&zahl) : 0;
        const QString art = teile.value(2).trimmed();
        if (teile.size() < 2 || teile.size() > 3 || !zahl || pixel <= 0
            || (!art.isEmpty() && art != QLatin1String("fett")))
            qFatal("pixelSchrift von %s nicht lesbar: %s", qPrintable(w->objectName()), qPrintable(wert.toString()));
        pixelSchrift(w, teile.at(0).trimmed(), pixel, !art.isEmpty());
    }
}

void pixelSchrift(QWidget* w, const QString& familie, int pixel, bool fett)
{
    QFont f(familie);
    f.setPixelSize(pixel);
    f.setBold(fett);
    w->setFont(f);
}
