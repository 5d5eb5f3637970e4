#include "platform/SenkrechtesLabel.h"

#include <QEvent>
#include <QPainter>

SenkrechtesLabel::SenkrechtesLabel(QWidget* parent) : QWidget(parent) {}

void SenkrechtesLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    anpassen();
    update();
}

void SenkrechtesLabel::setAutoSize(bool an)
{
    m_autoSize = an;
    anpassen();
}

QSize SenkrechtesLabel::sizeHint() const
{
    // Turned: the line height is the width, the text's length the height.
    const QFontMetrics fm = fontMetrics();
    return QSize(fm.height(), fm.horizontalAdvance(m_text));
}

void SenkrechtesLabel::anpassen()
{
    if (!m_autoSize)
        return;
    const QSize groesse = sizeHint();
    const int unten = y() + height();
    setGeometry(x(), unten - groesse.height(), groesse.width(), groesse.height());
}

void SenkrechtesLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        anpassen();
}

void SenkrechtesLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    // After turning, x runs upwards from the bottom edge and y to the right.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}
