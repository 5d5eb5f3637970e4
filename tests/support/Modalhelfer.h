#pragma once
#include <QString>
#include <QWidget>
#include <functional>

// Acts on the next modal window once it shows (a dialog run with exec()) and
// has become the active window, from a timer, so the test can drive a window
// that blocks its caller.
// When no modal window shows within wartezeitMs, the running test fails
// with what was active instead. A helper belongs to the test (and data row)
// that set it up: it never acts in another one.
void beimNaechstenModalenFenster(std::function<void(QWidget*)> aktion, int wartezeitMs = 5000);

// Used by the template: fails the test and closes the window.
void Modalhelfer_falschesFenster(QWidget* gefunden, const char* erwartet);

// The same for a window of type T: a modal window of another type fails the
// test with its class and name and is closed, so the test goes on.
//     beimNaechstenModalenFenster<TFLogin>([](TFLogin* f) { ... });
template <typename T>
void beimNaechstenModalenFenster(std::function<void(T*)> aktion, int wartezeitMs = 5000)
{
    beimNaechstenModalenFenster(
        [aktion](QWidget* w) {
            if (auto* t = qobject_cast<T*>(w)) {
                aktion(t);
                return;
            }
            Modalhelfer_falschesFenster(w, T::staticMetaObject.className());
        },
        wartezeitMs);
}

// For cleanup() of every test that drives modal windows: cancels every
// helper that is still waiting, so it cannot act in the next test. A helper
// that was still waiting fails the test (its window never came); returns
// false then.
bool Modalhelfer_aufraeumen();
