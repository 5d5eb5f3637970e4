#pragma once
#include <QString>
#include <QWidget>

// A caption turned by 90 degrees: it reads from the bottom upwards, its
// first letter at the bottom edge. The background stays transparent. With
// autoSize (the default) the widget takes the size of its text and keeps
// its bottom edge where it is, so captions of different lengths standing
// side by side end on one line.
class SenkrechtesLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
public:
    explicit SenkrechtesLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool an);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void anpassen();

    QString m_text;
    bool m_autoSize = true;
};
