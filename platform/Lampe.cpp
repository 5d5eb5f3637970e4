/*
 * Draws a round lamp and blinks it with a QTimer: each timeout flips m_leuchtet and repaints,
 * while setActive either starts the timer showing the on colour or stops it showing the off
 * colour.
 */
#include "platform/Lampe.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

Lampe::Lampe(QWidget* parent) : QWidget(parent), m_takt(new QTimer(this))
{
    m_takt->setInterval(1000);
    connect(m_takt, &QTimer::timeout, this, [this]() {
        m_leuchtet = !m_leuchtet;
        update();
    });
}

void Lampe::setActive(bool aktiv)
{
    m_aktiv = aktiv;
    if (aktiv) {
        m_leuchtet = true;
        // start() on a running timer restarts it, so the next flip comes a full interval after
        // this call.
        m_takt->start();
    } else {
        m_takt->stop();
        m_leuchtet = false;
    }
    update();
}

void Lampe::setColorOn(const QColor& farbe)
{
    m_farbeAn = farbe;
    update();
}

void Lampe::setColorOff(const QColor& farbe)
{
    m_farbeAus = farbe;
    update();
}

int Lampe::interval() const { return m_takt->interval(); }

void Lampe::setInterval(int ms) { m_takt->setInterval(ms); }

void Lampe::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor farbe = m_leuchtet ? m_farbeAn : m_farbeAus;
    // Inset by one pixel so the one-pixel outline is not clipped at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // A small highlight makes the lamp read as a lens, not a flat dot.
    QRadialGradient glanz(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() / 1.5);
    glanz.setColorAt(0, farbe.lighter(160));
    glanz.setColorAt(1, farbe);
    p.setPen(QPen(farbe.darker(200), 1));
    p.setBrush(glanz);
    p.drawEllipse(r);
}
