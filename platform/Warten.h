#pragma once
#include <QtGlobal>

// Waits at least ms milliseconds while processing window messages;
// Warten(0) processes nothing.
void Warten(quint32 ms);
