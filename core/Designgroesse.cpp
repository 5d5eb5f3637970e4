#include "core/Designgroesse.h"

#include <QHash>
#include <QScreen>
#include <QWidget>

namespace {

QSize skaliert(QSize s, qreal faktor)
{
    auto eine = [faktor](int v) { return v >= QWIDGETSIZE_MAX ? v : qRound(v * faktor); };
    return QSize(eine(s.width()), eine(s.height()));
}

}

void Pixelschriften_anwenden(QWidget* fenster)
{
    QList<QWidget*> alle{fenster};
    alle += fenster->findChildren<QWidget*>();
    // Parents come before their children, so a child that declares no
    // height of its own inherits its parent's.
    for (QWidget* w : alle) {
        bool ok = false;
        const int pixel = w->property("pixelgroesse").toInt(&ok);
        if (!ok || pixel <= 0)
            continue;
        QFont f = w->font();
        f.setPixelSize(pixel);
        w->setFont(f);
    }
}

void Designgroesse_anwenden(QWidget* fenster)
{
    Pixelschriften_anwenden(fenster);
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
