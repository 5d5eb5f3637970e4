#include "app/TFMain.h"
#include "ui_TFMain.h"

#include <QCloseEvent>
#include <QDialog>
#include <QScopeGuard>

#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "core/Designgroesse.h"
#include "core/Farbschema.h"
#include "core/TFDM.h"
#include "core/TFKurzmeldung.h"

std::function<bool()> TFMain::Anmeldung;
std::function<void()> TFMain::Mitarbeiter_suchen_Start;
Andockfenster<const QString&, const QString&> TFMain::Mitarbeiterverwaltung;
Andockfenster<> TFMain::Benutzerrechte;
Andockfenster<> TFMain::Gruppenrechte;
std::function<bool(const QString&, const QString&, const QString&)> TFMain::Vorgaben_Start;
std::function<void()> TFMain::Benutzergruppen_neu_starten;
std::function<QDialog*()> TFMain::PW_Wechsel_neu;
std::function<void()> TFMain::Restliche_Instanzen;

Bildliste::Bildliste(const QString& name, QSize groesse, QObject* parent) : QObject(parent), Groesse(groesse)
{
    setObjectName(name);
}

TFMain::TFMain(QWidget* parent) : TFMainSchnittstelle(parent)
{
    // Nobody sees the ribbon before signing in: the layout is built when the
    // window first shows after the sign-in, or when something needs it first.
    Q_INIT_RESOURCE(halvaro);
    setObjectName(QStringLiteral("FMain"));
    // The layout's size already: the sign-in centres itself over the window.
    resize(1126, 689);
    setWindowState(Qt::WindowMaximized);
    // Its picture is read when it is first asked for, not at start.
    m_imglWorstCase = new Bildliste(QStringLiteral("imglWorstCase"), QSize(256, 256), this);
}

Ui::TFMain* TFMain::oberflaeche()
{
    if (ui)
        return ui.get();
    ui = std::make_unique<Ui::TFMain>();
    ui->setupUi(this);
    // The main window is not scaled; its layout's pixel font is applied.
    Pixelschriften_anwenden(this);
    setWindowState(Qt::WindowMaximized);

    ui->Ribbon1->bindeAktionen(this);
    using Handler = void (TFMain::*)(QObject*);
    const std::pair<QAction*, Handler> befehle[] = {
        {ui->actUser_wechseln, &TFMain::actUser_wechselnExecute},
        {ui->actPW_wechseln, &TFMain::actPW_wechselnExecute},
        {ui->actMitarbeiter_suchen, &TFMain::actMitarbeiter_suchenExecute},
        {ui->actBenutzergruppen_mutieren, &TFMain::actBenutzergruppen_mutierenExecute},
        {ui->actBenutzerrechte_mutieren, &TFMain::actBenutzerrechte_mutierenExecute},
        {ui->actGruppenrechte_mutieren, &TFMain::actGruppenrechte_mutierenExecute},
        {ui->actAbteilung, &TFMain::actAbteilungExecute},
        {ui->Reparatur, &TFMain::ReparaturExecute},
    };
    for (const auto& [aktion, handler] : befehle) {
        connect(aktion, &QAction::triggered, this,
                Fehleranzeige::abgefangen([this, aktion = aktion, handler = handler] { (this->*handler)(aktion); }));
    }
    return ui.get();
}

void TFMain::Oberflaeche_bauen() { oberflaeche(); }

TFMain::~TFMain() = default;

void TFMain::Menu_sperren()
{
    if (auto* haupt = qobject_cast<TFMain*>(FMain.data()))
        haupt->oberflaeche()->Ribbon1->setHideTabs(true);
}

void TFMain::Menu_freigeben()
{
    if (auto* haupt = qobject_cast<TFMain*>(FMain.data()))
        haupt->oberflaeche()->Ribbon1->setHideTabs(false);
}

QPixmap TFMain::imglWorstCase() const
{
    if (m_imglWorstCase->Bilder.isEmpty())
        m_imglWorstCase->Bilder << QPixmap(QStringLiteral(":/bilder/kein_foto.png"));
    return m_imglWorstCase->Bilder.value(0);
}

void TFMain::setVisible(bool visible)
{
    // Restoring the window from the task bar shows it again; only the very
    // first showing signs in.
    if (visible && m_ersteAnzeige) {
        m_ersteAnzeige = false;
        if (!FormShow()) {
            close();
            return;
        }
        // After every message of the start, before anything can use them.
        if (Restliche_Instanzen)
            std::exchange(Restliche_Instanzen, nullptr)();
    }
    if (visible)
        oberflaeche();
    TFMainSchnittstelle::setVisible(visible);
}

bool TFMain::FormShow()
{
    // Without a sign-in there is no connection yet to read a colour scheme from.
    if (!Anmeldung)
        return true;
    bool angemeldet = false;
    // An error during the sign-in counts as a failed sign-in: nobody may get
    // in past it.
    const bool ohneFehler = Fehleranzeige::fehlerAbfangen([&] { angemeldet = Anmeldung(); });
    if (!ohneFehler || !angemeldet)
        return false;
    // A colour value that cannot be read is shown; the program carries on
    // with the colours read so far.
    Fehleranzeige::fehlerAbfangen([] { Farbschema_lesen(); });
    return true;
}

void TFMain::closeEvent(QCloseEvent* event)
{
    TFMainSchnittstelle::closeEvent(event);
    if (event->isAccepted())
        emit geschlossen();
}

void TFMain::andocken(QWidget* fenster)
{
    // The window takes the place of Formularpanel below the ribbon; as a
    // child it has no frame of its own.
    Ui::TFMain* const u = oberflaeche();
    QWidget* flaeche = u->Formularpanel->parentWidget();
    if (fenster->parentWidget() != flaeche || u->Clientlayout->indexOf(fenster) < 0) {
        fenster->setParent(flaeche);
        u->Clientlayout->addWidget(fenster, 1, 0);
    }
    fenster->raise();
}

void TFMain::actMitarbeiter_suchenExecute(QObject*)
{
    Menu_sperren();
    Uebergabeparameter_loeschen();
    if (!Mitarbeiter_suchen_Start) {
        Menu_freigeben();
        return;
    }
    try {
        Mitarbeiter_suchen_Start();
    } catch (...) {
        // Nothing was opened: the tabs must not stay hidden for the rest of the run.
        Menu_freigeben();
        throw;
    }
    const QString Status = Uebergabeparameter1();
    const QString Mitarbeiter_ID = Uebergabeparameter2();
    if (Status != QLatin1String("Abbruch"))
        Modul_starten(Mitarbeiterverwaltung, Status, Mitarbeiter_ID);
    else
        Menu_freigeben();
}

void TFMain::actPW_wechselnExecute(QObject*) { Formular_starten(QStringLiteral("FPW_Wechsel")); }

void TFMain::actBenutzerrechte_mutierenExecute(QObject*) { Modul_starten(Benutzerrechte); }

void TFMain::actGruppenrechte_mutierenExecute(QObject*) { Modul_starten(Gruppenrechte); }

void TFMain::actAbteilungExecute(QObject*)
{
    if (Vorgaben_Start)
        Vorgaben_Start(QStringLiteral("VORGABEN_ABTEILUNG"), QStringLiteral("ABTEILUNG_ID"), QStringLiteral("ABTEILUNG"));
}

void TFMain::actBenutzergruppen_mutierenExecute(QObject*) { Formular_starten(QStringLiteral("FBenutzergruppen")); }

void TFMain::actUser_wechselnExecute(QObject*)
{
    Menu_sperren();
    // Shown again also when the sign-in fails with an error.
    const auto freigeben = qScopeGuard([this] { Menu_freigeben(); });
    if (Anmeldung)
        Anmeldung();
}

void TFMain::ReparaturExecute(QObject*)
{
    FDM->quSpeichern->setSQL(
        QStringLiteral("UPDATE VORGABEN_ABTEILUNG SET POSITION = \"7\" WHERE ABTEILUNG_ID = \"7\""));
    FDM->quSpeichern->execute();
    if (FKurzmeldung)
        FKurzmeldung->Start(QStringLiteral("Geändert"), QString());
}

void TFMain::Formular_starten(const QString& Formularname)
{
    if (Formularname == QLatin1String("FBenutzergruppen")) {
        Menu_sperren();
        if (!Benutzergruppen_neu_starten) {
            Menu_freigeben();
            return;
        }
        Benutzergruppen_neu_starten();
    } else if (Formularname == QLatin1String("FPW_Wechsel")) {
        Menu_sperren();
        QPointer<QDialog> fenster;
        // Tabs back and window freed also when the window cannot be made.
        const auto aufraeumen = qScopeGuard([this, &fenster] {
            Menu_freigeben();
            delete fenster.data();
        });
        fenster = PW_Wechsel_neu ? PW_Wechsel_neu() : nullptr;
        if (fenster)
            fenster->exec();
    }
}
