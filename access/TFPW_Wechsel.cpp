#include "access/TFPW_Wechsel.h"
#include "ui_TFPW_Wechsel.h"

#include "core/Designgroesse.h"
#include "platform/Fehleranzeige.h"
#include "core/Benutzer.h"
#include "platform/Meldungen.h"
#include "core/TFKurzmeldung.h"
#include "contacts/TKontakt.h"
#include "core/ToolHashMD5.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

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
    setObjectName(QStringLiteral("FPW_Wechsel"));
    ui->setupUi(this);
    // A .ui file stores point sizes only; this dialog is laid out in pixels.
    pixelSchrift(this, QStringLiteral("Tahoma"), 11);
    for (QWidget* w : {ui->lblMatNr, ui->lblBuchungsNr_WE, ui->Label1})
        pixelSchrift(w, QStringLiteral("Verdana"), 13, true);
    for (QWidget* w : {ui->edPW_alt, ui->edPW_neu, ui->edPW_best})
        pixelSchrift(w, QStringLiteral("Verdana"), 13);
    for (QWidget* w : {ui->btnErfassen, ui->btnAbbruch})
        pixelSchrift(w, QStringLiteral("Verdana"), 12);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    ui->btnErfassen->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->btnAbbruch->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    connect(ui->btnErfassen, &QPushButton::clicked, this,
            [this] { Fehleranzeige::fehlerAbfangen([this] { btnErfassenClick(); }); });
    connect(ui->btnAbbruch, &QPushButton::clicked, this,
            [this] { Fehleranzeige::fehlerAbfangen([this] { btnAbbruchClick(); }); });

    FormCreate();
    // A dialog border: the size is fixed once the design size is applied.
    setFixedSize(size());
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

void TFPW_Wechsel::keyPressEvent(QKeyEvent* ereignis)
{
    // Neither button is a cancel button: Escape closes nothing.
    if (ereignis->matches(QKeySequence::Cancel)) {
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}
