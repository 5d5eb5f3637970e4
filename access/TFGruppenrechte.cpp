#include "access/TFGruppenrechte.h"
#include "ui_TFGruppenrechte.h"
#include "core/Knopfbilder.h"

#include "access/Modulschluessel.h"
#include "access/Rechte_pruefen.h"
#include "access/Rechtewerkzeuge.h"
#include "access/TFS_Gruppenrechte.h"
#include "core/Benutzer.h"
#include "core/Designgroesse.h"
#include "core/Farben.h"
#include "core/TFKurzmeldung.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "platform/Fenstergeruest.h"
#include "platform/Meldungen.h"
#include "platform/SuchKombobox.h"

QPointer<TFGruppenrechte> FGruppenrechte;

namespace {

// Shown in the refusal only: the editor admits one employee, not a group.
const QString Modul_Gruppenrechte = QStringLiteral("100");
const QString SubModul_Gruppenrechte = QStringLiteral("002");
// The one employee who may change the rights of the groups. Fixed in the
// program on purpose: anyone who may write settings could otherwise admit
// themselves.
const QString Mitarbeiter_ID_Gruppenrechte = QStringLiteral("1");

}

TFGruppenrechte::TFGruppenrechte(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TFGruppenrechte>())
{
    ui->setupUi(this);

    ui->BitBtn4->setIcon(Knopfbild(QStringLiteral("speichern")));
    ui->BitBtn5->setIcon(Knopfbild(QStringLiteral("speichern")));
    ui->btnAbbruch->setIcon(Knopfbild(QStringLiteral("schliessen")));
    // The panel's caption lies behind its controls and takes no clicks.
    ui->Panel3Caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    Fenstergeruest::rechtsAusrichten(ui->Panel2);

    quBenutzergruppen = neueAbfrage(this, QStringLiteral("quBenutzergruppen"));
    quSuchen = neueAbfrage(this, QStringLiteral("quSuchen"));
    ui->jvDBSearchCB_Benutzergruppen->setAbfrage(quBenutzergruppen);

    using Fehleranzeige::abgefangen;
    connect(ui->jvDBSearchCB_Benutzergruppen, &QComboBox::editTextChanged, this,
            abgefangen([this] { jvDBSearchCB_BenutzergruppenChange(); }));
    connect(ui->jvDBSearchCB_Benutzergruppen, &SuchKombobox::verlassen, this,
            abgefangen([this] { jvDBSearchCB_BenutzergruppenExit(); }));
    connect(ui->btnLaden, &QPushButton::clicked, this, abgefangen([this] { btnLadenClick(); }));
    connect(ui->BitBtn4, &QPushButton::clicked, this, abgefangen([this] { BitBtn4Click(); }));
    connect(ui->btnAbbruch, &QPushButton::clicked, this, abgefangen([this] { btnAbbruchClick(); }));

    setSpeichernErlaubt(false);
    FormCreate();
    // Made once at start and shown only by Start.
    hide();
}

TFGruppenrechte::~TFGruppenrechte() = default;

void TFGruppenrechte::FormCreate() { Designgroesse_anwenden(this); }

QString TFGruppenrechte::IntToBin(quint8 Value)
{
    QString ziffern;
    for (int bit = 7; bit >= 0; --bit)
        ziffern += (Value >> bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    return ziffern;
}

// ---------------------------------------------------------------------------
// Start and end
// ---------------------------------------------------------------------------

void TFGruppenrechte::Start()
{
    Rechte_pruefen();
    if (!bZugriffModul) {
        Rechte_Ablehnung_zeigen(Modul_Gruppenrechte, SubModul_Gruppenrechte);
        Modul_beenden(this);
        return;
    }
    Modul_oeffnen(this, [this] {
        Fenstergeruest::Hintergrund(this, toolkitFarbe(0));
        // The group field keeps the name of the last opening, as the group key
        // and the panel do: reloading the list must not put another group's
        // name above the key a save would use.
        const QString gruppe = ui->jvDBSearchCB_Benutzergruppen->Text();
        Benutzergruppen_laden();
        ui->jvDBSearchCB_Benutzergruppen->setText(gruppe);
        ui->Panel3->hide();
        Rechte_initialisieren();
        show();
    });
}

void TFGruppenrechte::Rechte_pruefen()
{
    bZugriffModul = false;
    if (User.Mitarbeiter_ID == Mitarbeiter_ID_Gruppenrechte)
        bZugriffModul = true;
    else
        Meldungen::box(QStringLiteral("Sie besitzen nicht die erforderlichen Rechte!"), QStringLiteral("Hinweis"),
                       Meldungen::Symbol::Warnung, Meldungen::Ok);
}

void TFGruppenrechte::btnAbbruchClick() { Modul_beenden(this); }

void TFGruppenrechte::Benutzergruppen_laden()
{
    quBenutzergruppen->setSQL(
        QStringLiteral("Select * From BENUTZERGRUPPEN Where INAKTIV <> \"J\" Order by POSITION ASC"));
    quBenutzergruppen->open();
    quBenutzergruppen->first();
}

void TFGruppenrechte::Rechte_initialisieren() { Recht.fill(rRechte()); }

// ---------------------------------------------------------------------------
// The group field
// ---------------------------------------------------------------------------

void TFGruppenrechte::jvDBSearchCB_BenutzergruppenChange()
{
    ui->Panel3->setVisible(!ui->jvDBSearchCB_Benutzergruppen->Text().isEmpty());
}

void TFGruppenrechte::jvDBSearchCB_BenutzergruppenExit()
{
    // A lookup that fails must not leave the key of the group named before
    // under the new name: a save would write that group's rights.
    sBenutzergruppe_ID.clear();
    // Of several groups with one name, the one the list shows first.
    quSuchen->setSQL(QStringLiteral("Select * From BENUTZERGRUPPEN Where BENUTZERGRUPPE = :BENUTZERGRUPPE"
                                    " And INAKTIV <> \"J\" Order by POSITION ASC"));
    quSuchen->setText(QStringLiteral("BENUTZERGRUPPE"), ui->jvDBSearchCB_Benutzergruppen->Text());
    quSuchen->open();
    quSuchen->first();
    sBenutzergruppe_ID = quSuchen->feldText(QStringLiteral("BENUTZERGRUPPE_ID"));
}

// ---------------------------------------------------------------------------
// Loading and saving
// ---------------------------------------------------------------------------

void TFGruppenrechte::setSpeichernErlaubt(bool erlaubt) { ui->BitBtn4->setEnabled(erlaubt); }

void TFGruppenrechte::btnLadenClick()
{
    Rechte_laden(ui->edModul->text(), ui->edSubmodul->text());
    ui->lblModulNr->setText(ui->edModul->text());
    ui->lblSubModulNr->setText(ui->edSubmodul->text());
}

void TFGruppenrechte::Rechte_laden(const QString& Modul, const QString& Submodul)
{
    // Until this load has filled the panel and the labels, they may belong
    // to two different module keys.
    setSpeichernErlaubt(false);
    TFS_Gruppenrechte rechte;
    rechte.Einlesen(Modul, Submodul, sBenutzergruppe_ID);

    QCheckBox* const flaggen[] = {ui->cb18, ui->cb17, ui->cb16, ui->cb15, ui->cb14, ui->cb13, ui->cb12, ui->cb11};
    for (int bit = 7; bit >= 0; --bit)
        flaggen[bit]->setChecked(rechte.UsrFlags.Bits[bit]);
    QLineEdit* const werte[] = {ui->edWert1, ui->edWert2, ui->edWert3, ui->edWert4,
                                ui->edWert5, ui->edWert6, ui->edWert7, ui->edWert8};
    for (int i = 1; i <= 8; ++i)
        werte[i - 1]->setText(rechte.FldWerte.Wert[i]);

    quSuchen->setSQL(QStringLiteral(
        "Select * From ZUGRIFFSRECHTE_BEZEICHNUNG WHERE MODUL     = :MODUL    AND SUBMODUL  = :SUBMODUL"));
    quSuchen->setText(QStringLiteral("MODUL"), Modul);
    quSuchen->setText(QStringLiteral("SUBMODUL"), Submodul);
    quSuchen->open();
    quSuchen->first();
    // Without a caption row the captions become empty.
    ui->lblBezeichnung->setText(quSuchen->feldText(QStringLiteral("BEZEICHNUNG")));
    QLabel* const beschriftungen[] = {ui->lblWert1, ui->lblWert2, ui->lblWert3, ui->lblWert4,
                                      ui->lblWert5, ui->lblWert6, ui->lblWert7, ui->lblWert8};
    for (int i = 1; i <= 8; ++i)
        beschriftungen[i - 1]->setText(quSuchen->feldText(QStringLiteral("BEZEICHNUNG_WERT%1").arg(i)));

    ui->lblModulNr->setText(Modul);
    ui->lblSubModulNr->setText(Submodul);
    setSpeichernErlaubt(true);
}

void TFGruppenrechte::BitBtn4Click() { Rechte_speichern(ui->lblModulNr->text(), ui->lblSubModulNr->text()); }

void TFGruppenrechte::Rechte_speichern(const QString& Modul, const QString& Submodul)
{
    // A rights row without a group would belong to nobody.
    if (sBenutzergruppe_ID.isEmpty()) {
        Meldungen::box(QStringLiteral("Bitte wählen Sie eine vorhandene Benutzergruppe aus."),
                       QStringLiteral("Hinweis"), Meldungen::Symbol::Warnung, Meldungen::Ok);
        return;
    }
    TFS_Gruppenrechte rechte;

    const std::pair<QCheckBox*, int> flaggen[] = {{ui->cb18, 1},  {ui->cb17, 2},  {ui->cb16, 4},  {ui->cb15, 8},
                                                  {ui->cb14, 16}, {ui->cb13, 32}, {ui->cb12, 64}, {ui->cb11, 128}};
    int wert = 0;
    for (const auto& [kasten, gewicht] : flaggen)
        if (kasten->isChecked())
            wert += gewicht;
    rechte.SetUsrFlags(IntToBin(static_cast<quint8>(wert)));

    QLineEdit* const werte[] = {ui->edWert1, ui->edWert2, ui->edWert3, ui->edWert4,
                                ui->edWert5, ui->edWert6, ui->edWert7, ui->edWert8};
    for (int i = 1; i <= 8; ++i)
        rechte.FldWerte.Wert[i] = Rechtewerkzeuge::Kurztext(werte[i - 1]->text());

    rechte.Speichern(Modul, Submodul, sBenutzergruppe_ID);
    if (FKurzmeldung)
        FKurzmeldung->Start(QStringLiteral("Gespeichert!"), QString());
}
