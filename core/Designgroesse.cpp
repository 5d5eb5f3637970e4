#include "core/Designgroesse.h"

#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

QSize skaliert(QSize s, qreal faktor)
{
    auto eine = [faktor](int v) { return v >= QWIDGETSIZE_MAX ? v : qRound(v * faktor); };
    return QSize(eine(s.width()), eine(s.height()));
}

void schriftenSetzen(QWidget* fenster)
{
    QList<QWidget*> alle{fenster};
    alle += fenster->findChildren<QWidget*>();
    // Parents come before their children, so a child that declares no
    // height of its own inherits its parent's.
    for (QWidget* w : alle) {
        // Under a style sheet Qt hands a parent's font only to its direct
        // children, and only once, when they are made: a grandchild keeps
        // the application's font, a child misses a height set later. Such a
        // widget takes its parent's font here for what it does not set itself.
        // The edit a drop-down, date or number field makes for itself is not
        // styled, and a styled parent hands it nothing at all: it keeps the
        // application's font. Declaring none of its own, it takes the field's.
        if (w != fenster && !w->isWindow()) {
            const QFont eltern = w->parentWidget()->font();
            if (w->testAttribute(Qt::WA_StyleSheet)) {
                QFont geerbt = w->font().resolve(eltern);
                geerbt.setResolveMask(w->font().resolveMask() | eltern.resolveMask());
                w->setFont(geerbt);
            } else if (w->parentWidget()->testAttribute(Qt::WA_StyleSheet) && !w->testAttribute(Qt::WA_SetFont)) {
                w->setFont(eltern);
            }
        }
        bool ok = false;
        const int pixel = w->property("pixelgroesse").toInt(&ok);
        if (!ok || pixel <= 0)
            continue;
        QFont f = w->font();
        f.setPixelSize(pixel);
        w->setFont(f);
    }
}

// The layouts come from a toolkit that sizes a label to its caption; a font
// wider than the design's would cut the caption off. Such a label grows to
// the right up to the next control beside it, then to the left up to the one
// before it; controls it already lay on (panels, bevels) do not stop it.
void Beschriftungen_einpassen(QWidget* fenster)
{
    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        QWidget* eltern = l->parentWidget();
        if (l->isWindow() || l->wordWrap() || l->text().isEmpty() || !eltern
            || (eltern->layout() && eltern->layout()->indexOf(l) >= 0))
            continue;
        const int fehlt = l->sizeHint().width() - l->width();
        if (fehlt <= 0)
            continue;
        const QRect alt = l->geometry();
        int rechts = eltern->width();
        int links = 0;
        for (QObject* o : eltern->children()) {
            auto* n = qobject_cast<QWidget*>(o);
            if (!n || n == l || n->isWindow() || n->geometry().intersects(alt))
                continue;
            const QRect g = n->geometry();
            if (g.bottom() < alt.top() || g.top() > alt.bottom())
                continue;
            if (g.left() > alt.right())
                rechts = qMin(rechts, g.left());
            else
                links = qMax(links, g.right() + 1);
        }
        QRect neu = alt;
        neu.setRight(qMin(alt.right() + fehlt, qMax(alt.right(), rechts - 1)));
        neu.setLeft(qMax(alt.left() - (fehlt - (neu.right() - alt.right())), qMin(alt.left(), links)));
        l->setGeometry(neu);
    }
}

}

void Pixelschriften_anwenden(QWidget* fenster)
{
    schriftenSetzen(fenster);
    Beschriftungen_einpassen(fenster);
}

void Designgroesse_anwenden(QWidget* fenster)
{
    schriftenSetzen(fenster);
    const QScreen* bildschirm = fenster->screen();
    const qreal pixelProZoll = 96.0 * (bildschirm ? bildschirm->devicePixelRatio() : 1.0);
    Designgroesse_skalieren(fenster, 96.0 / pixelProZoll);
    Beschriftungen_einpassen(fenster);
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
