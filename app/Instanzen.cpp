#include "app/Instanzen.h"

#include <QCoreApplication>

#include "core/TDB_Key.h"
#include "core/TFDM.h"
#include "core/TFKurzmeldung.h"
#include "access/TFLogin.h"
#include "app/TFMain.h"
#include "contact_windows/TFDebitorverwaltung.h"
#include "contact_windows/TFMitarbeiter_suchen.h"
#include "contact_windows/TFMitarbeiterverwaltung.h"
#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "access/TFPW_Wechsel.h"
#include "access/TFGruppenrechte.h"
#include "access/TfdmBenutzerrechte.h"
#include "access/TFBenutzerrechte.h"
#include "contacts/TfdmKontakt.h"
#include "access/TFBenutzergruppen.h"
#include "reference_tables/TFVorgaben.h"

void ErzeugeAnmeldeinstanzen()
{
    QObject* app = QCoreApplication::instance();
    auto* haupt = new TFMain;
    FMain = haupt;
    FDM = new TFDM(app);
    FLogin = new TFLogin(haupt);
    TFMain::Anmeldung = [] { return FLogin->Start(); };
    fdmDB_Key = new TfdmDB_Key(app);
    // The main window makes the rest after its first sign-in.
    TFMain::Restliche_Instanzen = ErzeugeRestlicheInstanzen;
}

void ErzeugeRestlicheInstanzen()
{
    QObject* app = QCoreApplication::instance();
    auto* haupt = qobject_cast<TFMain*>(FMain.data());
    TFMain::Restliche_Instanzen = nullptr;
    FKurzmeldung = new TFKurzmeldung(haupt);
    // Made at start like every window, but each run of the command shows a new one.
    FPW_Wechsel = new TFPW_Wechsel(haupt);
    TFMain::PW_Wechsel_neu = []() -> QDialog* {
        FPW_Wechsel = new TFPW_Wechsel(FMain);
        return FPW_Wechsel;
    };
    fdmKontakt = new TfdmKontakt(app);
    // A window of its own (not docked), owned by the main window; only Start shows it.
    FDebitorverwaltung = new TFDebitorverwaltung(haupt);
    FPLZ_Ort_Auswaehlen = new TFPLZ_Ort_Auswaehlen(haupt);
    fdmBenutzerrechte = new TfdmBenutzerrechte(app);
    FMitarbeiter_suchen = new TFMitarbeiter_suchen(haupt);
    TFMain::Mitarbeiter_suchen_Start = [] { FMitarbeiter_suchen->Start(); };
    FMitarbeiterverwaltung = new TFMitarbeiterverwaltung(haupt);
    TFMain::Mitarbeiterverwaltung = {FMitarbeiterverwaltung.data(),
                                     [](const QString& Status, const QString& Mitarbeiter_ID) {
                                         FMitarbeiterverwaltung->Start(Status, Mitarbeiter_ID);
                                     }};
    // Made at start like every window, but each run of the command shows a new one.
    FBenutzergruppen = new TFBenutzergruppen(haupt);
    TFMain::Benutzergruppen_neu_starten = [] {
        FBenutzergruppen = new TFBenutzergruppen(FMain);
        FBenutzergruppen->Start();
    };
    FGruppenrechte = new TFGruppenrechte(haupt);
    TFMain::Gruppenrechte = {FGruppenrechte.data(), [] { FGruppenrechte->Start(); }};
    FBenutzerrechte = new TFBenutzerrechte(haupt);
    TFMain::Benutzerrechte = {FBenutzerrechte.data(), [] { FBenutzerrechte->Start(); }};
    FVorgaben = new TFVorgaben(haupt);
    TFMain::Vorgaben_Start = [](const QString& Tabelle, const QString& ID_Feld, const QString& Feld) {
        return FVorgaben->Start(Tabelle, ID_Feld, Feld);
    };
}

void ErzeugeInstanzen()
{
    ErzeugeAnmeldeinstanzen();
    ErzeugeRestlicheInstanzen();
}
