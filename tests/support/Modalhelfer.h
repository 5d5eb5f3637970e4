#pragma once
#include <QWidget>
#include <functional>

// Acts on the next modal window once it shows (a dialog run with exec()),
// from a timer, so the test can drive a window that blocks its caller.
void beimNaechstenModalenFenster(std::function<void(QWidget*)> aktion, int wartezeitMs = 5000);
