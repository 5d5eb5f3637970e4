#pragma once
#include <QString>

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
