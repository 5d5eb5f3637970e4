#include "access/TFPW_Wechsel.h"
#include "ui_TFPW_Wechsel.h"
#include "core/Knopfbilder.h"

#include "core/Designgroesse.h"
#include "platform/Fehleranzeige.h"
#include "platform/Fenstergeruest.h"
#include "core/Benutzer.h"
#include "platform/Meldungen.h"
#include "core/TFKurzmeldung.h"
#include "contacts/TKontakt.h"
#include "core/ToolHashMD5.h"

#include <QShowEvent>
#include <QScreen>

QPointer<TFPW_Wechsel> FPW_Wechsel;

namespace {

// A refused entry: the warning, then the focus on the field to correct.
void zurueckweisen(const QString& text, QWidget* feld)
{
    Meldungen::MessageDlg(text, Meldungen::Typ::Warnung, Meldungen::Ok);
    feld->setFocus();
}

}

TFPW_Wechsel::TFPW_Wechsel(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFPW_Wechsel>())
{
    ui->setupUi(this);
    ui->btnErfassen->setIcon(Knopfbild(QStringLiteral("ok")));
    ui->btnAbbruch->setIcon(Knopfbild(QStringLiteral("abbruch")));

    connect(ui->btnErfassen, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { btnErfassenClick(); }));
    connect(ui->btnAbbruch, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { btnAbbruchClick(); }));

    FormCreate();
    // A dialog border, its size fixed once the design size is applied.
    // Neither button is a cancel button: Escape closes nothing.
    Fenstergeruest::Dialograhmen(this, Fenstergeruest::Escape::schliesstNichts);
    // Centred on the screen, not over the window that opens it.
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    ui->edPW_alt->setFocus();
}

TFPW_Wechsel::~TFPW_Wechsel() = default;

void TFPW_Wechsel::FormCreate() { Designgroesse_anwenden(this); }

void TFPW_Wechsel::FormShow()
{
    ui->edPW_alt->clear();
    ui->edPW_neu->clear();
    ui->edPW_best->clear();
}

void TFPW_Wechsel::btnErfassenClick()
{
    // Taken as typed: passwords are not trimmed.
    const QString alt = ui->edPW_alt->text();
    const QString neu = ui->edPW_neu->text();
    const QString best = ui->edPW_best->text();

    if (alt.isEmpty())
        return zurueckweisen(QStringLiteral("Das Feld \"Altes Passwort\" darf nicht leer sein!"), ui->edPW_alt);
    if (neu.isEmpty())
        return zurueckweisen(QStringLiteral("Das Feld \"Neues Passwort\" darf nicht leer sein!"), ui->edPW_neu);
    if (best.isEmpty())
        return zurueckweisen(QStringLiteral("Das Feld \"Wiederholen\" darf nicht leer sein!"), ui->edPW_best);
    if (neu.length() < 4)
        return zurueckweisen(QStringLiteral("Das neue Passwort muss mindestens 4 Zeichen lang sein!"), ui->edPW_neu);
    if (neu != best)
        return zurueckweisen(QStringLiteral("Das neue Passwort und die Kontrolleingabe unterscheiden sich!"),
                             ui->edPW_neu);
    if (!ToolHashMD5::Kennwort_darstellbar(neu))
        return zurueckweisen(ToolHashMD5::Kennwort_nicht_darstellbar(), ui->edPW_neu);

    // Freed on every path, also when the load raises.
    const auto kontakt = std::make_unique<TKontakt>();
    kontakt->Init(QStringLiteral("Mitarbeiter"));
    kontakt->Suchen(User.Mitarbeiter_ID, QStringLiteral("MITARBEITER_ID"), false);
    kontakt->LadeDaten();

    // Nobody found leaves the stored digest empty, which no typed password matches.
    if (ToolHashMD5::MD5_Kennwort(alt) != kontakt->Passwort)
        return zurueckweisen(QStringLiteral("Das eingegebene Passwort ist nicht korrekt!"), ui->edPW_alt);

    kontakt->Passwort = ToolHashMD5::MD5_Kennwort(neu);
    // A refused save has shown its own message; the dialog closes all the same.
    if (kontakt->SpeichereDaten() && FKurzmeldung)
        FKurzmeldung->Start(QStringLiteral("Geändert!"), QString());
    close();
}

void TFPW_Wechsel::btnAbbruchClick() { close(); }

void TFPW_Wechsel::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous())
        FormShow();
}
