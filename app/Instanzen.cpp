#include "app/Instanzen.h"

#include <QCoreApplication>

#include "core/Farbschema.h"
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

namespace {

// The window in its global, made when it is first asked for.
template <typename T>
T* erzeugt(QPointer<T>& instanz)
{
    if (!instanz)
        instanz = new T(FMain.data());
    return instanz;
}

// The windows after the sign-in; alleFenster makes every one of them now,
// otherwise those that only a ribbon command opens are made by that command.
void restlicheErzeugen(bool alleFenster)
{
    QObject* app = QCoreApplication::instance();
    TFMain::Restliche_Instanzen = nullptr;
    FKurzmeldung = new TFKurzmeldung(FMain.data());
    // Made at start like every window, but each run of the command shows a new one.
    if (alleFenster)
        FPW_Wechsel = new TFPW_Wechsel(FMain.data());
    TFMain::PW_Wechsel_neu = []() -> QDialog* {
        FPW_Wechsel = new TFPW_Wechsel(FMain);
        return FPW_Wechsel;
    };
    fdmKontakt = new TfdmKontakt(app);
    // A window of its own (not docked), owned by the main window; only Start
    // shows it, and no command of the main window starts it, so it is made
    // here for whoever calls its Start.
    erzeugt(FDebitorverwaltung);
    FPLZ_Ort_Auswaehlen = new TFPLZ_Ort_Auswaehlen(FMain.data());
    fdmBenutzerrechte = new TfdmBenutzerrechte(app);
    if (alleFenster)
        erzeugt(FMitarbeiter_suchen);
    TFMain::Mitarbeiter_suchen_Start = [] { erzeugt(FMitarbeiter_suchen)->Start(); };
    if (alleFenster)
        erzeugt(FMitarbeiterverwaltung);
    TFMain::Mitarbeiterverwaltung = {FMitarbeiterverwaltung.data(),
                                     [](const QString& Status, const QString& Mitarbeiter_ID) {
                                         FMitarbeiterverwaltung->Start(Status, Mitarbeiter_ID);
                                     },
                                     [] { return static_cast<QWidget*>(erzeugt(FMitarbeiterverwaltung)); }};
    // Made at start like every window, but each run of the command shows a new one.
    if (alleFenster)
        FBenutzergruppen = new TFBenutzergruppen(FMain.data());
    TFMain::Benutzergruppen_neu_starten = [] {
        FBenutzergruppen = new TFBenutzergruppen(FMain);
        FBenutzergruppen->Start();
    };
    if (alleFenster)
        erzeugt(FGruppenrechte);
    TFMain::Gruppenrechte = {FGruppenrechte.data(), [] { FGruppenrechte->Start(); },
                             [] { return static_cast<QWidget*>(erzeugt(FGruppenrechte)); }};
    if (alleFenster)
        erzeugt(FBenutzerrechte);
    TFMain::Benutzerrechte = {FBenutzerrechte.data(), [] { FBenutzerrechte->Start(); },
                              [] { return static_cast<QWidget*>(erzeugt(FBenutzerrechte)); }};
    if (alleFenster)
        erzeugt(FVorgaben);
    TFMain::Vorgaben_Start = [](const QString& Tabelle, const QString& ID_Feld, const QString& Feld) {
        return erzeugt(FVorgaben)->Start(Tabelle, ID_Feld, Feld);
    };
}

}

void ErzeugeAnmeldeinstanzen()
{
    Markierungsfarben_setzen();
    QObject* app = QCoreApplication::instance();
    auto* haupt = new TFMain;
    FMain = haupt;
    FDM = new TFDM(app);
    FLogin = new TFLogin(haupt);
    TFMain::Anmeldung = [] { return FLogin->Start(); };
    fdmDB_Key = new TfdmDB_Key(app);
    // The main window makes the rest after its first sign-in.
    TFMain::Restliche_Instanzen = [] { restlicheErzeugen(false); };
}

void ErzeugeRestlicheInstanzen()
{
    if (auto* haupt = qobject_cast<TFMain*>(FMain.data()))
        haupt->Oberflaeche_bauen();
    restlicheErzeugen(true);
}

void ErzeugeInstanzen()
{
    ErzeugeAnmeldeinstanzen();
    ErzeugeRestlicheInstanzen();
}
