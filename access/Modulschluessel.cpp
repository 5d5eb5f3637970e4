#include "access/Modulschluessel.h"

#include "access/Rechte_pruefen.h"
#include "core/TFMainSchnittstelle.h"

#include <QWidget>

bool Modulschluessel::pruefen(int* Rechtewert) const { return Rechte_pruefen(Modul, SubModul, Mindestrecht, Rechtewert); }

void Modul_beenden(QWidget* fenster)
{
    if (fenster)
        fenster->close();
    if (FMain)
        FMain->Menu_freigeben();
}
