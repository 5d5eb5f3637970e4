#include "platform/Warten.h"

#include "platform/Tickzaehler.h"

#include <QEventLoop>
#include <QTimer>

#include <limits>

void Warten(quint32 ms)
{
    if (ms == 0)
        return;
    // An event loop that a timer ends: window messages are processed as they
    // come, and between them the thread sleeps instead of spinning.
    QEventLoop schleife;
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
    const quint32 beginn = tickCount();
    // Unsigned subtraction keeps the distance right across the counter's wrap.
    for (quint32 vergangen = 0; vergangen < ms; vergangen = static_cast<quint32>(tickCount() - beginn)) {
        const quint32 rest = ms - vergangen;
        wecker.start(static_cast<int>(qMin<quint32>(rest, std::numeric_limits<int>::max())));
        schleife.exec(QEventLoop::AllEvents);
    }
}
