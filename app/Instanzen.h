#pragma once

// Creates the program-wide windows and data modules, each into its global,
// in this fixed order: FMain, FDM, FLogin, fdmDB_Key, FKurzmeldung,
// FPW_Wechsel, fdmKontakt, FDebitorverwaltung, FPLZ_Ort_Auswaehlen,
// fdmBenutzerrechte, FMitarbeiter_suchen, FMitarbeiterverwaltung,
// FBenutzergruppen, FGruppenrechte, FBenutzerrechte, FVorgaben. The units
// reach one another through these globals, and a later one may use an
// earlier one while it is made. Nothing is shown and no database is touched.
// The windows belong to FMain, the data modules to the application object.
//
// The order is made in two steps, so the sign-in window appears without
// waiting for windows nobody sees before signing in:
// ErzeugeAnmeldeinstanzen() makes what the sign-in needs (FMain, FDM, FLogin,
// fdmDB_Key) and leaves the rest with the main window, which makes it once
// after its first sign-in and the colour scheme, before it shows itself:
// FKurzmeldung, fdmKontakt, FDebitorverwaltung, FPLZ_Ort_Auswaehlen and
// fdmBenutzerrechte (in this order) at once, and each window that only a
// ribbon command opens (FMitarbeiter_suchen, FMitarbeiterverwaltung,
// FGruppenrechte, FBenutzerrechte, FVorgaben) when its command first runs;
// FPW_Wechsel and FBenutzergruppen are made afresh by their commands. ErzeugeRestlicheInstanzen() makes all
// of the rest at once in the order above, and ErzeugeInstanzen() both steps
// (the tests).
void ErzeugeInstanzen();
void ErzeugeAnmeldeinstanzen();
void ErzeugeRestlicheInstanzen();
