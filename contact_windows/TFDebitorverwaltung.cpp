#include "contact_windows/TFDebitorverwaltung.h"
#include "ui_TFDebitorverwaltung.h"

#include "access/Modulschluessel.h"
#include "contact_windows/Kontaktfelder.h"
#include "contacts/TKontakt.h"
#include "contacts/TfdmKontakt.h"
#include "core/Designgroesse.h"
#include "core/Farben.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "platform/Fenstergeruest.h"
#include "platform/Meldungen.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

QPointer<TFDebitorverwaltung> FDebitorverwaltung;

namespace {

const Modulschluessel kModul{QStringLiteral("200"), QStringLiteral("011"), 1};
constexpr int Mindestrecht_Speichern = 64;

bool istGanzzahl(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^[0-9]+$"));
    return muster.match(text).hasMatch();
}

}

TFDebitorverwaltung::TFDebitorverwaltung(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // Made once after the sign-in and shown only by Start: its layout is
    // built by the first Start.
    setObjectName(QStringLiteral("FDebitorverwaltung"));
    hide();
}

void TFDebitorverwaltung::aufbauen()
{
    if (ui)
        return;
    ui = std::make_unique<Ui::TFDebitorverwaltung>();
    ui->setupUi(this);

    ui->JvPageControl1->setCurrentWidget(ui->TabSheet2);
    const auto nurZiffern = [](QLineEdit* e) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    };
    for (QLineEdit* e : {ui->edSkontoT, ui->edSkontoP, ui->edRabattP, ui->edZahlungszielT, ui->edKreditlimitte})
        nurZiffern(e);
    // An empty date shows as an empty field.
    ui->JvDateEdit1->setMinimumDate(QDate(1000, 1, 1));
    ui->JvDateEdit1->setSpecialValueText(QStringLiteral(" "));
    ui->JvDateEdit1->setDate(ui->JvDateEdit1->minimumDate());
    ui->JvDateEdit1->calendarWidget()->setWindowTitle(QStringLiteral("Bitte wählen Sie ein Datum aus"));

    quAnrede = neueAbfrage(this, QStringLiteral("quAnrede"));
    quTitel = neueAbfrage(this, QStringLiteral("quTitel"));
    quSuchen = neueAbfrage(this, QStringLiteral("quSuchen"));
    quPLZ = neueAbfrage(this, QStringLiteral("quPLZ"));
    Kontaktfelder::Teile felder{ui->edPLZ,
                                ui->edOrt,
                                ui->edLand,
                                ui->JvXPButton_PLZ,
                                ui->jvDBSearchCB_Anrede,
                                ui->jvDBSearchCB_Titel,
                                quAnrede,
                                quTitel,
                                quSuchen,
                                quPLZ,
                                QStringLiteral("Der zugehörige Titel wurde gelöscht!\r\n"
                                               "Der Titel des Debitors muss daher neu zugeordnet werden!")};
    felder.memoAnmerkungen = ui->Memo1;
    // The "..." button leaves the focus where it is, and leaving a list
    // always looks its text up.
    felder.FokusNachPLZKnopf = nullptr;
    felder.NachschlagenNurNachEingabe = false;
    // A typed postcode is looked up as the text it is.
    felder.PLZAlsZahl = false;
    m_kontaktfelder = new Kontaktfelder(this, felder);

    connect(ui->btnSpeichern, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { btnSpeichernClick(); }));
    connect(ui->BitBtn1, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { BitBtn1Click(); }));
    connect(ui->actInArbeit, &QAction::triggered, this, Fehleranzeige::abgefangen([this] { actInArbeitExecute(); }));
    for (QToolButton* k : {ui->JvXPButton2, ui->JvXPButton3, ui->JvXPButton5, ui->JvXPButton9, ui->JvXPButton12,
                           ui->JvXPButton11})
        connect(k, &QToolButton::clicked, ui->actInArbeit, &QAction::trigger);

    // Panel2 is aligned to the right edge and fills the height.
    Fenstergeruest::rechtsAusrichten(ui->Panel2);
    FormCreate();
}

TFDebitorverwaltung::~TFDebitorverwaltung() = default;

void TFDebitorverwaltung::FormCreate() { Designgroesse_anwenden(this); }

// ---------------------------------------------------------------------------
// Start and close
// ---------------------------------------------------------------------------

void TFDebitorverwaltung::Start(const QString& Status, const QString& Debitor_ID)
{
    aufbauen();
    if (!Rechte_pruefen()) {
        Modul_beenden(this);
        return;
    }
    // The user must not be left with a half-filled window.
    Modul_oeffnen(this, [&] {
        Fenstergeruest::Hintergrund(this, toolkitFarbe(0));
        m_kontaktfelder->Vorgaben_laden();
        Kontakt = std::make_unique<TKontakt>();
        Kontakt->Init(QStringLiteral("Debitor"));
        Kontakt->NeuerDatensatz = false;
        if (Status == QLatin1String("Neu")) {
            // A new debtor starts from the freshly initialised record, never
            // from what the debtor shown before left in the controls.
            Felder_fuellen();
            m_kontaktfelder->leeren();
            // The keys are those of the lists' first entries; a new debtor
            // has no deleted salutation or title to report, even when a
            // list is empty.
            m_kontaktfelder->Anrede_und_Titel_waehlen(false);
            Felder_leeren();
            Kontakt->NeuerDatensatz = true;
        } else if (!Debitor_anzeigen(Debitor_ID)) {
            // Nothing was loaded: a save would write rows that do not exist.
            m_bSpeichern = false;
            ui->btnSpeichern->setEnabled(false);
            Meldungen::MessageDlg(QStringLiteral("Der Debitor wurde nicht gefunden."), Meldungen::Typ::Information,
                                  Meldungen::Ok);
        }
        ui->lblDSGeloescht->setVisible(Kontakt->Geloescht);
        show();
        activateWindow();
        // Leaving the salutation, title or postcode field looks its text up
        // and replaces the key shown: a run must not begin in one of them,
        // where the focus of the run before or the first tab stop would
        // put it.
        ui->edFirma->setFocus();
    });
}

bool TFDebitorverwaltung::Rechte_pruefen()
{
    int wert = 0;
    bZugriffModul = kModul.pruefen(&wert);
    m_bSpeichern = wert >= Mindestrecht_Speichern;
    ui->btnSpeichern->setEnabled(m_bSpeichern);
    return bZugriffModul;
}

void TFDebitorverwaltung::closeEvent(QCloseEvent* event)
{
    Kontakt.reset();
    QWidget::closeEvent(event);
}

void TFDebitorverwaltung::BitBtn1Click() { Modul_beenden(this); }

void TFDebitorverwaltung::actInArbeitExecute()
{
    Meldungen::box(QStringLiteral("Diese Funktion ist noch nicht freigegeben worden!"), QStringLiteral("Information"),
                   Meldungen::Symbol::Kein, Meldungen::Ok);
}

// ---------------------------------------------------------------------------
// Showing
// ---------------------------------------------------------------------------

bool TFDebitorverwaltung::Debitor_anzeigen(const QString& Debitor_ID)
{
    TKontakt& k = *Kontakt;
    k.Suchen(Debitor_ID, QStringLiteral("DEBITOR_ID"), false);
    Kontaktfelder::Suchergebnis_pruefen(QStringLiteral("Debitorensuche"));
    const bool eindeutig = fdmKontakt->quKontakt->recordCount() == 1;
    k.LadeDaten();
    const bool gefunden = eindeutig && istGanzzahl(Debitor_ID) && !k.Debitor_ID.isEmpty();

    m_kontaktfelder->anzeigen(k);
    Felder_fuellen();
    m_kontaktfelder->Anrede_und_Titel_waehlen();

    ui->lblDSGeloescht->setVisible(k.Geloescht);
    return gefunden;
}

void TFDebitorverwaltung::Felder_fuellen()
{
    const TKontakt& k = *Kontakt;
    ui->edKundenNr->setText(k.Kunden_Nr);
    ui->edFirma->setText(k.Firma);
    ui->edFirma_Zusatz->setText(k.Firma_Zusatz);
    ui->edNachname->setText(k.Nachname);
    ui->edVorname->setText(k.Vorname);
    ui->edAbteilung->setText(k.Abteilung);
    ui->edStrasse1->setText(k.Strasse1);
    ui->edStrasse2->setText(k.Strasse2);
    ui->edPostfach->setText(k.Postfach);

    ui->edTelP->setText(k.Tel_P);
    ui->edTelG1->setText(k.Tel_G1);
    ui->edTelG2->setText(k.Tel_G2);
    ui->edHandy->setText(k.Handy);
    ui->edFaxG->setText(k.Fax_G);
    ui->edEMailP->setText(k.Email_P);
    ui->edEMailG->setText(k.Email_G);

    ui->edDebitor_ID->setText(k.Debitor_ID);
    ui->edRgEmpfaenger->setText(k.DebitorNr_RE);
    ui->edWaEmpfaenger->setText(k.DebitorNr_WE);
    ui->edDebitor_Shop_ID->setText(k.Debitor_Shop_ID);
    ui->edSkontoT->setText(k.Skonto_Tage);
    ui->edSkontoP->setText(k.Skonto_Prozent);
    ui->edRabattP->setText(k.Rabatt_Prozent);
    ui->edZahlungszielT->setText(k.Zahlungsziel);
    ui->edKreditlimitte->setText(k.Kreditlimit);
    ui->cbPortofrei->setChecked(k.Portofrei);
    ui->cbMahnsperre->setChecked(k.Mahnsperre);
    ui->cbLiefersperre->setChecked(k.Liefersperre);
    ui->cbRechnungssperre->setChecked(k.Rechnungssperre);
    ui->cbSammelrechnung->setChecked(k.Sammelrechnung);
    ui->cbAbrechnung_SAP->setChecked(k.Abrechnung_SAP);
    ui->cbAbrechnung_BH->setChecked(k.Abrechnung_BH);

    ui->cbWerbung_Brief->setChecked(k.Werbung_Brief);
    ui->cbWerbung_Email->setChecked(k.Werbung_Email);
    ui->cbKursprogramm->setChecked(k.Kursprogramm);

    ui->edBank1->setText(k.Bank1);
    ui->edBLZ1->setText(k.BLZ1);
    ui->edSwift1->setText(k.Swift1);
    ui->edIBAN1->setText(k.Iban1);
    ui->edKonto1->setText(k.Konto1);
    ui->edKontoinhaber1->setText(k.Kontoinhaber1);
    ui->edBank2->setText(k.Bank2);
    ui->edBLZ2->setText(k.BLZ2);
    ui->edSwift2->setText(k.Swift2);
    ui->edIBAN2->setText(k.Iban2);
    ui->edKonto2->setText(k.Konto2);
    ui->edKontoinhaber2->setText(k.Kontoinhaber2);
}

void TFDebitorverwaltung::Felder_leeren()
{
    for (QLineEdit* e : {ui->edFirma, ui->edFirma_Zusatz, ui->edNachname, ui->edVorname, ui->edAbteilung,
                         ui->edPostfach, ui->edStrasse1, ui->edStrasse2, ui->edLand, ui->edPLZ, ui->edOrt, ui->edTelP,
                         ui->edTelG1, ui->edTelG2, ui->edFaxG, ui->edHandy, ui->edEMailP, ui->edEMailG})
        e->clear();
}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

bool TFDebitorverwaltung::Mussfelder_pruefen()
{
    return m_kontaktfelder->Mussfelder_gefuellt({ui->edFirma, ui->edStrasse1, ui->edPLZ, ui->edTelG1})
        && !ui->edOrt->text().isEmpty();
}

void TFDebitorverwaltung::btnSpeichernClick()
{
    if (!Kontakt || !m_bSpeichern)
        return;
    if (!Mussfelder_pruefen()) {
        Kontaktfelder::Mussfelder_warnen();
        return;
    }

    // In the order of the form. Salutation, title, postcode with place and
    // country, and the remarks come from the contact fields; the remarks go
    // back as loaded while unedited.
    TKontakt& k = *Kontakt;
    m_kontaktfelder->uebernehmen(k);
    k.Kunden_Nr = ui->edKundenNr->text();
    k.Nachname = ui->edNachname->text();
    k.Vorname = ui->edVorname->text();
    k.Firma = ui->edFirma->text();
    k.Firma_Zusatz = ui->edFirma_Zusatz->text();
    k.Abteilung = ui->edAbteilung->text();
    k.Postfach = ui->edPostfach->text();
    k.Strasse1 = ui->edStrasse1->text();
    k.Strasse2 = ui->edStrasse2->text();
    k.Tel_P = ui->edTelP->text();
    k.Tel_G1 = ui->edTelG1->text();
    k.Tel_G2 = ui->edTelG2->text();
    k.Fax_G = ui->edFaxG->text();
    k.Handy = ui->edHandy->text();
    k.Email_P = ui->edEMailP->text();
    k.Email_G = ui->edEMailG->text();
    k.Skonto_Tage = ui->edSkontoT->text();
    k.Skonto_Prozent = ui->edSkontoP->text();
    k.Rabatt_Prozent = ui->edRabattP->text();
    k.Zahlungsziel = ui->edZahlungszielT->text();
    k.Kreditlimit = ui->edKreditlimitte->text();
    k.Portofrei = ui->cbPortofrei->isChecked();
    k.Mahnsperre = ui->cbMahnsperre->isChecked();
    k.Liefersperre = ui->cbLiefersperre->isChecked();
    k.Rechnungssperre = ui->cbRechnungssperre->isChecked();
    k.Sammelrechnung = ui->cbSammelrechnung->isChecked();
    k.Abrechnung_SAP = ui->cbAbrechnung_SAP->isChecked();
    k.Abrechnung_BH = ui->cbAbrechnung_BH->isChecked();
    k.Werbung_Brief = ui->cbWerbung_Brief->isChecked();
    k.Werbung_Email = ui->cbWerbung_Email->isChecked();
    k.Kursprogramm = ui->cbKursprogramm->isChecked();
    k.Bank1 = ui->edBank1->text();
    k.BLZ1 = ui->edBLZ1->text();
    k.Swift1 = ui->edSwift1->text();
    k.Iban1 = ui->edIBAN1->text();
    k.Konto1 = ui->edKonto1->text();
    k.Kontoinhaber1 = ui->edKontoinhaber1->text();
    k.Bank2 = ui->edBank2->text();
    k.BLZ2 = ui->edBLZ2->text();
    k.Swift2 = ui->edSwift2->text();
    k.Iban2 = ui->edIBAN2->text();
    k.Konto2 = ui->edKonto2->text();
    k.Kontoinhaber2 = ui->edKontoinhaber2->text();

    // The record shows its own notice, or its own failure message.
    k.SpeichereDaten();
}
