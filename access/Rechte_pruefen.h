#pragma once
#include <QString>

// The rights check every module window makes at its start, with its own
// module key and least value:
//
//     bZugriffModul = Rechte_pruefen(Modul_Vorgaben, SubModul_Vorgaben, Mindestrecht_Vorgaben);
//     if (!bZugriffModul) { close(); FMain->Menu_freigeben(); return; }
//
// Reads the signed-in user's rights value on the module key and admits the
// user when it is at least Mindestrecht. On refusal it has shown the refusal
// dialog; the window then closes itself as it always does. A rights row that
// cannot be read shows the "FSBR1" message first; a database error shows the
// driver's text first and counts as refused. Rechtewert, when given, receives
// the rights value (0 when refused for an error), for windows that enable
// further commands by it.
bool Rechte_pruefen(const QString& Modul, const QString& SubModul, int Mindestrecht, int* Rechtewert = nullptr);

// The refusal dialog alone, for windows with an admission test of their own.
void Rechte_Ablehnung_zeigen(const QString& Modul, const QString& SubModul);
