/*
 * Creates the program-wide windows and data modules at start. Windows take the main window as
 * their parent, and data modules take the application object. TFMain's hooks are set to lambdas
 * that reach the windows through their globals.
 */
#include "Instanzen.h"

#include <QCoreApplication>

#include "TDB_Key.h"
#include "TFDM.h"
#include "TFKurzmeldung.h"
#include "TFLogin.h"
#include "TFMain.h"
#include "TFMitarbeiter_suchen.h"
#include "TFMitarbeiterverwaltung.h"
#include "TFPLZ_Ort_Auswaehlen.h"
#include "TFPW_Wechsel.h"
#include "TfdmBenutzerrechte.h"
#include "TfdmKontakt.h"

void ErzeugeInstanzen()
{
    QObject* app = QCoreApplication::instance();
    auto* haupt = new TFMain;
    FMain = haupt;
    FDM = new TFDM(app);
    FLogin = new TFLogin(haupt);
    // The lambda reads FLogin when it is called, not when it is set.
    TFMain::Anmeldung = [] { return FLogin->Start(); };
    fdmDB_Key = new TfdmDB_Key(app);
    FKurzmeldung = new TFKurzmeldung(haupt);
    // Made at start like every window, but each run of the command shows a new one.
    FPW_Wechsel = new TFPW_Wechsel(haupt);
    // Each call puts a fresh dialog under FMain into FPW_Wechsel, replacing whatever it pointed to
    // before, including the one made above.
    TFMain::PW_Wechsel_neu = []() -> QDialog* {
        FPW_Wechsel = new TFPW_Wechsel(FMain);
        return FPW_Wechsel;
    };
    fdmKontakt = new TfdmKontakt(app);
    FPLZ_Ort_Auswaehlen = new TFPLZ_Ort_Auswaehlen(haupt);
    fdmBenutzerrechte = new TfdmBenutzerrechte(app);
    FMitarbeiter_suchen = new TFMitarbeiter_suchen(haupt);
    TFMain::Mitarbeiter_suchen_Start = [] { FMitarbeiter_suchen->Start(); };
    FMitarbeiterverwaltung = new TFMitarbeiterverwaltung(haupt);
    TFMain::Mitarbeiterverwaltung = {FMitarbeiterverwaltung.data(),
                                     [](const QString& Status, const QString& Mitarbeiter_ID) {
                                         FMitarbeiterverwaltung->Start(Status, Mitarbeiter_ID);
                                     }};
}
