/*
 * Ties a module key to the rights check, and runs a window's opening steps so that any thrown step
 * closes the window and releases the main menu.
 */
#include "access/Modulschluessel.h"

#include "access/Rechte_pruefen.h"
#include "core/TFMainSchnittstelle.h"
#include "platform/Fehleranzeige.h"

#include <QWidget>

bool Modulschluessel::pruefen(int* Rechtewert) const { return Rechte_pruefen(Modul, SubModul, Mindestrecht, Rechtewert); }

void Modul_beenden(QWidget* fenster)
{
    if (fenster)
        fenster->close();
    if (FMain)
        FMain->Menu_freigeben();
}

bool Modul_oeffnen(QWidget* fenster, const std::function<void()>& schritte)
{
    if (Fehleranzeige::fehlerAbfangen(schritte))
        return true;
    Modul_beenden(fenster);
    return false;
}
