#pragma once
#include <QtGlobal>

// A millisecond tick counter of 32 bits that wraps like the system's.
quint32 tickCount();
// Tests shift the counter to run a wait across the wrap.
void setTickVersatz(quint32 versatz);
