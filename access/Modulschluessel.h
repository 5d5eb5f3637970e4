#pragma once
#include <QString>
#include <functional>

class QWidget;

// A module window's key: its three-digit module and submodule numbers and
// the least rights value that opens it.
struct Modulschluessel {
    QString Modul;
    QString SubModul;
    int Mindestrecht = 0;

    // The rights check of Rechte_pruefen on this key (refusal dialog
    // included). Rechtewert, when given, receives the user's value.
    bool pruefen(int* Rechtewert = nullptr) const;
};

// The module window's end: it closes and the main window's tabs are shown
// again ("Modus beenden", a refused Start).
void Modul_beenden(QWidget* fenster);

// The opening steps of an admitted module window. An error among them is
// shown, and the window closes and gives the tabs back: nobody is left with
// a half-filled window and no ribbon. True when every step ran.
bool Modul_oeffnen(QWidget* fenster, const std::function<void()>& schritte);
