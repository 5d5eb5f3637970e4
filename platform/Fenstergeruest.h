#pragma once
// What every window repeats, written once: the dialog frame with its rule
// for Escape, and the hourglass while the window works. (The handler
// wrapper is Fehleranzeige::abgefangen, the named query neueAbfrage in
// DbAbfrage.h.)
#include <QObject>

class QDialog;
class QWidget;

namespace Fenstergeruest {

// What Escape does in a dialog. Most of the program's dialogs have no
// cancel button, so Escape closes nothing there.
enum class Escape { schliesstNichts, schliesst };

// The frame of a dialog: title bar with system menu and close box, no
// help or size buttons. With festeGroesse the dialog keeps the size of its
// layout (call it after the layout and the design size are applied).
void Dialograhmen(QDialog* dialog, Escape escape = Escape::schliesstNichts, bool festeGroesse = true);

// Keeps a panel at the right edge of its parent over the parent's full
// height, at the panel's own width, whenever the parent is resized.
void amRechtenRand(QWidget* panel);

}

// The hourglass while a block runs; only where there is a screen cursor.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

private:
    bool m_an = false;
};
