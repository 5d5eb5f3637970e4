#include "tests/support/Modalhelfer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

void beimNaechstenModalenFenster(std::function<void(QWidget*)> aktion, int wartezeitMs)
{
    auto* timer = new QTimer;
    auto* uhr = new QElapsedTimer;
    uhr->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, uhr, aktion, wartezeitMs]() {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            delete uhr;
            aktion(w);
            return;
        }
        if (uhr->elapsed() > wartezeitMs) {
            timer->stop();
            timer->deleteLater();
            delete uhr;
            qWarning("Kein modales Fenster erschienen");
        }
    });
    timer->start();
}
