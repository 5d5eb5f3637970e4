#include "contact_windows/TFDebitorverwaltung.h"
#include "ui_TFDebitorverwaltung.h"

#include "access/Modulschluessel.h"
#include "contact_windows/Kontaktfelder.h"
#include "contacts/Kontaktsuche.h"
#include "contacts/TKontakt.h"
#include "contacts/TfdmKontakt.h"
#include "core/Designgroesse.h"
#include "core/Farben.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "platform/Fenstergeruest.h"
#include "platform/Meldungen.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

QPointer<TFDebitorverwaltung> FDebitorverwaltung;

namespace {

const Modulschluessel kModul{QStringLiteral("200"), QStringLiteral("011"), 1};
constexpr int Mindestrecht_Speichern = 64;

// What the window does with a field of its table.
enum class Art {
    anzeigen,  // shown only
    speichern, // shown and saved
    leeren,    // shown, saved, and emptied for a new debtor
};

// A control and the record's property it shows: an edit with a text or a
// check box with a flag.
struct Feld {
    QLineEdit* Ui_TFDebitorverwaltung::*edit;
    QString TgsKontakt::*text;
    QCheckBox* Ui_TFDebitorverwaltung::*haken;
    bool TgsKontakt::*flag;
    Art art;
};

Feld text(QLineEdit* Ui_TFDebitorverwaltung::*edit, QString TgsKontakt::*text, Art art)
{
    return {edit, text, nullptr, nullptr, art};
}

Feld haken(QCheckBox* Ui_TFDebitorverwaltung::*haken, bool TgsKontakt::*flag)
{
    return {nullptr, nullptr, haken, flag, Art::speichern};
}

// The window's fields, once, in the order of the form; show, clearing and
// save walk them. Salutation, title, postcode with place and country, and
// the remarks are the contact fields'.
const QVector<Feld>& felder()
{
    using U = Ui_TFDebitorverwaltung;
    using K = TgsKontakt;
    constexpr Art zeigen = Art::anzeigen;
    constexpr Art sichern = Art::speichern;
    constexpr Art leer = Art::leeren;
    static const QVector<Feld> f{
        // Anschrift
        text(&U::edKundenNr, &K::Kunden_Nr, sichern),
        text(&U::edFirma, &K::Firma, leer),
        text(&U::edFirma_Zusatz, &K::Firma_Zusatz, leer),
        text(&U::edNachname, &K::Nachname, leer),
        text(&U::edVorname, &K::Vorname, leer),
        text(&U::edAbteilung, &K::Abteilung, leer),
        text(&U::edStrasse1, &K::Strasse1, leer),
        text(&U::edStrasse2, &K::Strasse2, leer),
        text(&U::edPostfach, &K::Postfach, leer),
        // Kommunikation
        text(&U::edTelP, &K::Tel_P, leer),
        text(&U::edTelG1, &K::Tel_G1, leer),
        text(&U::edTelG2, &K::Tel_G2, leer),
        text(&U::edHandy, &K::Handy, leer),
        text(&U::edFaxG, &K::Fax_G, leer),
        text(&U::edEMailP, &K::Email_P, leer),
        text(&U::edEMailG, &K::Email_G, leer),
        // Konditionen
        text(&U::edDebitor_ID, &K::Debitor_ID, zeigen),
        text(&U::edRgEmpfaenger, &K::DebitorNr_RE, zeigen),
        text(&U::edWaEmpfaenger, &K::DebitorNr_WE, zeigen),
        text(&U::edDebitor_Shop_ID, &K::Debitor_Shop_ID, zeigen),
        text(&U::edSkontoT, &K::Skonto_Tage, sichern),
        text(&U::edSkontoP, &K::Skonto_Prozent, sichern),
        text(&U::edRabattP, &K::Rabatt_Prozent, sichern),
        text(&U::edZahlungszielT, &K::Zahlungsziel, sichern),
        text(&U::edKreditlimitte, &K::Kreditlimit, sichern),
        haken(&U::cbPortofrei, &K::Portofrei),
        haken(&U::cbMahnsperre, &K::Mahnsperre),
        haken(&U::cbLiefersperre, &K::Liefersperre),
        haken(&U::cbRechnungssperre, &K::Rechnungssperre),
        haken(&U::cbSammelrechnung, &K::Sammelrechnung),
        haken(&U::cbAbrechnung_SAP, &K::Abrechnung_SAP),
        haken(&U::cbAbrechnung_BH, &K::Abrechnung_BH),
        // Marketing
        haken(&U::cbWerbung_Brief, &K::Werbung_Brief),
        haken(&U::cbWerbung_Email, &K::Werbung_Email),
        haken(&U::cbKursprogramm, &K::Kursprogramm),
        // Bankdaten
        text(&U::edBank1, &K::Bank1, sichern),
        text(&U::edBLZ1, &K::BLZ1, sichern),
        text(&U::edSwift1, &K::Swift1, sichern),
        text(&U::edIBAN1, &K::Iban1, sichern),
        text(&U::edKonto1, &K::Konto1, sichern),
        text(&U::edKontoinhaber1, &K::Kontoinhaber1, sichern),
        text(&U::edBank2, &K::Bank2, sichern),
        text(&U::edBLZ2, &K::BLZ2, sichern),
        text(&U::edSwift2, &K::Swift2, sichern),
        text(&U::edIBAN2, &K::Iban2, sichern),
        text(&U::edKonto2, &K::Konto2, sichern),
        text(&U::edKontoinhaber2, &K::Kontoinhaber2, sichern),
    };
    return f;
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
    // Leaving the salutation, title or postcode field looks its text up and
    // replaces the key shown: a run must not begin in one of them, where the
    // focus of the run before or the first tab stop would put it. Started
    // again while open, the window may hold the focus in one, and moving it
    // from there would be that exit: the focus is dropped first, which is no
    // exit. Set before loading, it is where a message box of the load gives
    // it back to, and where a hidden window takes it up when shown.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && isAncestorOf(fokus))
        fokus->clearFocus();
    ui->edFirma->setFocus();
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
    Kontaktsuche::Suchergebnis_pruefen(QStringLiteral("Debitorensuche"));
    const bool eindeutig = fdmKontakt->quKontakt->recordCount() == 1;
    k.LadeDaten();
    const bool gefunden = eindeutig && Kontaktsuche::istSchluesselzahl(Debitor_ID) && !k.Debitor_ID.isEmpty();

    m_kontaktfelder->anzeigen(k);
    Felder_fuellen();
    m_kontaktfelder->Anrede_und_Titel_waehlen();

    ui->lblDSGeloescht->setVisible(k.Geloescht);
    return gefunden;
}

void TFDebitorverwaltung::Felder_fuellen()
{
    const TKontakt& k = *Kontakt;
    for (const Feld& f : felder()) {
        if (f.edit)
            ((*ui).*f.edit)->setText(k.*f.text);
        else
            ((*ui).*f.haken)->setChecked(k.*f.flag);
    }
}

void TFDebitorverwaltung::Felder_leeren()
{
    for (const Feld& f : felder())
        if (f.art == Art::leeren)
            ((*ui).*f.edit)->clear();
    m_kontaktfelder->leeren();
}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

bool TFDebitorverwaltung::Mussfelder_pruefen()
{
    return m_kontaktfelder->Mussfelder_gefuellt({ui->edFirma, ui->edStrasse1, ui->edPLZ, ui->edTelG1});
}

void TFDebitorverwaltung::btnSpeichernClick()
{
    if (!Kontakt || !m_bSpeichern)
        return;
    if (!Mussfelder_pruefen()) {
        Kontaktfelder::Mussfelder_warnen();
        return;
    }

    // Salutation, title, postcode with place and country, and the remarks
    // come from the contact fields; the remarks go back as loaded while
    // unedited.
    TKontakt& k = *Kontakt;
    m_kontaktfelder->uebernehmen(k);
    for (const Feld& f : felder()) {
        if (f.art == Art::anzeigen)
            continue;
        if (f.edit)
            k.*f.text = ((*ui).*f.edit)->text();
        else
            k.*f.flag = ((*ui).*f.haken)->isChecked();
    }

    // The record shows its own notice, or its own failure message.
    k.SpeichereDaten();
}
