/*
 * Milliseconds since the first call, cut to 32 bits and shifted by the test offset, so the sum
 * wraps at 2^32.
 */
#include "platform/Tickzaehler.h"
#include <QElapsedTimer>

namespace {
quint32 g_versatz = 0;
QElapsedTimer& uhr()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t;
}
}

quint32 tickCount()
{
    return static_cast<quint32>(static_cast<quint64>(uhr().elapsed())) + g_versatz;
}

void setTickVersatz(quint32 versatz) { g_versatz = versatz; }
