#include "platform/Farbverlauf.h"

#include <QPainter>
#include <QRadialGradient>

Farbverlauf::Farbverlauf(QWidget* parent) : QWidget(parent) {}

void Farbverlauf::setStartColor(const QColor& farbe)
{
    m_start = farbe;
    update();
}

void Farbverlauf::setEndColor(const QColor& farbe)
{
    m_ende = farbe;
    update();
}

void Farbverlauf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_start);
    if (width() <= 0 || height() <= 0)
        return;
    // A circle of radius 1 around the origin, stretched so that the ellipse
    // runs through the widget's corners.
    QRadialGradient verlauf(QPointF(0, 0), 1.0);
    verlauf.setColorAt(0, m_ende);
    verlauf.setColorAt(1, m_start);
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(width() / 2.0 * 1.4142, height() / 2.0 * 1.4142);
    p.fillRect(QRectF(-1, -1, 2, 2), verlauf);
}
