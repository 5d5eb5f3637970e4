#pragma once
#include <QColor>
#include <QWidget>

// A background fill with an elliptic gradient: the start colour at the edge,
// the end colour in the middle, the ellipse filling the widget.
class Farbverlauf : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)
public:
    explicit Farbverlauf(QWidget* parent = nullptr);

    QColor startColor() const { return m_start; }
    void setStartColor(const QColor& farbe);
    QColor endColor() const { return m_ende; }
    void setEndColor(const QColor& farbe);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_start = Qt::black;
    QColor m_ende = Qt::white;
};
