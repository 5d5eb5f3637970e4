#pragma once
#include <QColor>
#include <QWidget>

class QTimer;

// A round signal lamp. While it is active it blinks between its on and its
// off colour at its interval; it only shows, nothing reacts to its blinking.
class Lampe : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive)
    Q_PROPERTY(QColor colorOn READ colorOn WRITE setColorOn)
    Q_PROPERTY(QColor colorOff READ colorOff WRITE setColorOff)
    Q_PROPERTY(int interval READ interval WRITE setInterval)
public:
    explicit Lampe(QWidget* parent = nullptr);

    bool active() const { return m_aktiv; }
    // Switching on (also when it is on already) starts a blink cycle with the on colour.
    void setActive(bool aktiv);
    QColor colorOn() const { return m_farbeAn; }
    void setColorOn(const QColor& farbe);
    QColor colorOff() const { return m_farbeAus; }
    void setColorOff(const QColor& farbe);
    int interval() const;
    void setInterval(int ms);
    // True while the lamp shows its on colour.
    bool status() const { return m_leuchtet; }

    QSize sizeHint() const override { return QSize(17, 17); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_takt;
    bool m_aktiv = false;
    bool m_leuchtet = false;
    QColor m_farbeAn = QColor(0, 255, 0);
    QColor m_farbeAus = QColor(128, 128, 128);
};
