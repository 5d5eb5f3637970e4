#pragma once

// Creates the program-wide windows and data modules, each into its global,
// in this fixed order: FMain, FDM, FLogin, fdmDB_Key, FKurzmeldung,
// FPW_Wechsel, fdmKontakt, FPLZ_Ort_Auswaehlen, fdmBenutzerrechte,
// FMitarbeiter_suchen, FMitarbeiterverwaltung. The units
// reach one another through these globals, and a later one may use an
// earlier one while it is made. Nothing is shown and no database is touched.
// The windows belong to FMain, the data modules to the application object.
void ErzeugeInstanzen();
