#include "platform/Warten.h"

#include "platform/Tickzaehler.h"

#include <QCoreApplication>

void Warten(quint32 ms)
{
    const quint32 beginn = tickCount();
    // Unsigned subtraction keeps the distance right across the counter's wrap.
    while (static_cast<quint32>(tickCount() - beginn) < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
