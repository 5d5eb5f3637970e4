#include "contact_windows/TFMitarbeiterverwaltung.h"
#include "ui_TFMitarbeiterverwaltung.h"
#include "core/Knopfbilder.h"

#include "access/Modulschluessel.h"
#include "contact_windows/Kontaktfelder.h"
#include "contacts/Kontaktsuche.h"
#include "contacts/TKontakt.h"
#include "contacts/TfdmKontakt.h"
#include "core/Designgroesse.h"
#include "core/Farben.h"
#include "core/TDB_Key.h"
#include "core/TFKurzmeldung.h"
#include "core/TFMainSchnittstelle.h"
#include "platform/Dateiauswahl.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "platform/Fenstergeruest.h"
#include "platform/Meldungen.h"
#include "platform/SuchKombobox.h"
#include "platform/Textwerkzeuge.h"
#include "platform/Tippgrenze.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>

QPointer<TFMitarbeiterverwaltung> FMitarbeiterverwaltung;

namespace {

const QString Modul_Mitarbeiterverwaltung = QStringLiteral("200");
const QString SubModul_Mitarbeiterverwaltung = QStringLiteral("002");
constexpr int Mindestrecht_Mitarbeiterverwaltung = 64;

// Shown for a new employee and for a birthday that cannot be read.
const QDate kKeinGeburtstag(1900, 1, 1);

const QString kBildNichtGespeichert =
    QStringLiteral("Das ausgewählte Bild konnte nicht geladen werden. Es werden nur die Formate *.jpg und *.bmp "
                   "unterstützt!");

}

TFMitarbeiterverwaltung::TFMitarbeiterverwaltung(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFMitarbeiterverwaltung>())
{
    ui->setupUi(this);
    ui->BitBtn5->setIcon(Knopfbild(QStringLiteral("speichern")));
    ui->btnAbbruch->setIcon(Knopfbild(QStringLiteral("schliessen")));
    ui->btnBild->setIcon(Knopfbild(QStringLiteral("ordner_oeffnen")));
    ui->JvPageControl1->setCurrentWidget(ui->TabSheet2);

    new Tippgrenze(ui->edPersNr, 5);
    new Tippgrenze(ui->edLoginname, 5);

    quAnrede = neueAbfrage(this, QStringLiteral("quAnrede"));
    quTitel = neueAbfrage(this, QStringLiteral("quTitel"));
    quAbteilung = neueAbfrage(this, QStringLiteral("quAbteilung"));
    quSuchen = neueAbfrage(this, QStringLiteral("quSuchen"));
    quPLZ = neueAbfrage(this, QStringLiteral("quPLZ"));
    quSpeichern = neueAbfrage(this, QStringLiteral("quSpeichern"));
    ui->cbAbteilung->setAbfrage(quAbteilung);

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
                                               "Der Titel des Mitarbeiters muss daher neu zugeordnet werden!")};
    felder.reAnmerkungen = ui->reAnmerkungen;
    felder.FokusNachPLZKnopf = ui->edTelP;
    m_kontaktfelder = new Kontaktfelder(this, felder);

    connect(ui->btnAbbruch, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { btnAbbruchClick(); }));
    connect(ui->Button1, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { Button1Click(); }));
    connect(ui->BitBtn5, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { BitBtn5Click(); }));
    connect(ui->btnBild, &QToolButton::clicked, this, Fehleranzeige::abgefangen([this] { btnBildClick(); }));
    // Only what the user picks or types replaces a loaded department key: a
    // key whose entry the list does not show (no longer active) is kept
    // until then.
    connect(ui->cbAbteilung, &QComboBox::activated, this, [this] { m_abteilungBehalten = false; });
    connect(ui->cbAbteilung->lineEdit(), &QLineEdit::textEdited, this, [this] { m_abteilungBehalten = false; });

    // Panel2 is aligned to the right edge and fills the height.
    Fenstergeruest::rechtsAusrichten(ui->Panel2);
    FormCreate();
    // Made once at start and shown only by Start, also as a child of the
    // main window before it is docked.
    hide();
}

TFMitarbeiterverwaltung::~TFMitarbeiterverwaltung() = default;

void TFMitarbeiterverwaltung::FormCreate() { Designgroesse_anwenden(this); }

void TFMitarbeiterverwaltung::changeEvent(QEvent* event)
{
    // A window that was shown on its own before the main window docks it
    // keeps its native window, and Qt then sends close() to that window
    // instead of hiding the docked child. Docked, it draws into the main
    // window's.
    if (event->type() == QEvent::ParentChange && !isWindow() && windowHandle())
        destroy();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------
// Start and close
// ---------------------------------------------------------------------------

void TFMitarbeiterverwaltung::Start(const QString& Status, const QString& Mitarbeiter_ID)
{
    if (!Rechte_pruefen()) {
        Modul_beenden(this);
        return;
    }
    // The user must not be left with a half-filled window and no ribbon.
    Modul_oeffnen(this, [&] {
        JPG = std::make_unique<QImage>();
        Fenstergeruest::Hintergrund(this, toolkitFarbe(0));
        Vorgaben_laden();
        Kontakt = std::make_unique<TKontakt>();
        Kontakt->Init(QStringLiteral("Mitarbeiter"));
        m_abteilungBehalten = false;
        if (Status == QLatin1String("Neu")) {
            Felder_leeren();
            ui->edPersNr->setText(Mitarbeiter_ID);
            ui->edGeburtsdatum->setDate(kKeinGeburtstag);
            Kontakt->NeuerDatensatz = true;
        } else {
            Mitarbeiter_anzeigen(Mitarbeiter_ID);
        }
        // A photo is stored in the employee's row: a new employee gets one
        // with its first save, a key that found no employee has none.
        ui->btnBild->setVisible(!Kontakt->NeuerDatensatz && !Kontakt->Mitarbeiter_ID.isEmpty());
        ui->lblDSGeloescht->setVisible(Kontakt->Geloescht);
        if (isWindow())
            showMaximized();
        else
            show();
        ui->jvDBSearchCB_Anrede->setFocus();
    });
}

void TFMitarbeiterverwaltung::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TFMitarbeiterverwaltung::FormClose()
{
    JPG.reset();
    Kontakt.reset();
}

void TFMitarbeiterverwaltung::btnAbbruchClick() { Modul_beenden(this); }

bool TFMitarbeiterverwaltung::Rechte_pruefen()
{
    return Modulschluessel{Modul_Mitarbeiterverwaltung, SubModul_Mitarbeiterverwaltung,
                           Mindestrecht_Mitarbeiterverwaltung}
        .pruefen();
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void TFMitarbeiterverwaltung::Vorgaben_laden()
{
    m_kontaktfelder->Vorgaben_laden();
    quAbteilung->setSQL(QStringLiteral("SELECT * FROM VORGABEN_ABTEILUNG WHERE INAKTIV = \"N\"")
                        + QString(26, QLatin1Char(' ')) + QStringLiteral("ORDER BY POSITION ASC"));
    quAbteilung->open();
    quAbteilung->first();
}

void TFMitarbeiterverwaltung::Mitarbeiter_anzeigen(const QString& Mitarbeiter_ID)
{
    TKontakt& k = *Kontakt;
    k.Suchen(Mitarbeiter_ID, QStringLiteral("MITARBEITER_ID"), false);
    Kontaktsuche::Suchergebnis_pruefen(QStringLiteral("Mitarbeitersuche"));
    k.LadeDaten();

    m_kontaktfelder->anzeigen(k);
    ui->edNachname->setText(k.Nachname);
    ui->edVorname->setText(k.Vorname);
    ui->edAbteilung->setText(k.Abteilung);
    ui->edPostfach->setText(k.Postfach);
    ui->edStrasse1->setText(k.Strasse1);
    ui->edStrasse2->setText(k.Strasse2);
    ui->edPersNr->setText(k.Personalnummer);
    ui->edLoginname->setText(k.Loginname);
    ui->edTelP->setText(k.Tel_P);
    ui->edTelG1->setText(k.Tel_G1);
    ui->edTelG2->setText(k.Tel_G2);
    ui->edFaxP->setText(k.Fax_P);
    ui->edFaxG->setText(k.Fax_G);
    ui->edHandy->setText(k.Handy);
    ui->edEMailP->setText(k.Email_P);
    ui->edEMailG->setText(k.Email_G);

    // The department is found by its key, never by its place in the list:
    // departments are deleted and moved. A key the list does not show is
    // kept for the save until the user picks a department.
    if (!Kontaktfelder::Eintrag_waehlen(quAbteilung, QStringLiteral("ABTEILUNG_ID"), k.Abteilung_ID,
                                        ui->cbAbteilung))
        m_abteilungBehalten = true;

    const QDate geburtstag = QDate::fromString(k.Geburtstag, Datumsformat);
    ui->edGeburtsdatum->setDate(geburtstag.isValid() ? geburtstag : kKeinGeburtstag);

    m_kontaktfelder->Anrede_und_Titel_waehlen();

    if (k.Foto.istGesetzt())
        Foto_aus_Blob_laden();
    else
        Bild_laden(QString());
}

void TFMitarbeiterverwaltung::Felder_leeren()
{
    for (QLineEdit* e : {ui->edNachname, ui->edVorname, ui->edAbteilung, ui->edPostfach, ui->edStrasse1,
                         ui->edStrasse2, ui->edPersNr, ui->edLoginname, ui->edTelP, ui->edTelG1, ui->edTelG2,
                         ui->edFaxP, ui->edFaxG, ui->edHandy, ui->edEMailP, ui->edEMailG})
        e->clear();
    m_kontaktfelder->leeren();
    Bild_laden(QString());
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

void TFMitarbeiterverwaltung::Bild_anzeigen(const QPixmap& bild)
{
    // A larger picture is shrunk to fit, keeping its proportions.
    const QSize platz = ui->imgMitarbeiter->size();
    if (bild.width() > platz.width() || bild.height() > platz.height())
        ui->imgMitarbeiter->setPixmap(bild.scaled(platz, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        ui->imgMitarbeiter->setPixmap(bild);
}

// Whether a file shows depends on its content alone: it must be a JPEG,
// whatever its name ends with.
bool TFMitarbeiterverwaltung::Bild_zeigen(const QString& Datei)
{
    QFile datei(Datei);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    if (!JPG->loadFromData(datei.readAll(), "JPEG"))
        return false;
    Bild_anzeigen(QPixmap::fromImage(*JPG));
    return true;
}

void TFMitarbeiterverwaltung::Bild_laden(const QString& Datei)
{
    if (!JPG)
        JPG = std::make_unique<QImage>();
    if (!Datei.isEmpty() && Bild_zeigen(Datei))
        return;
    QString ordner;
    {
        TDB_Key dbKey;
        ordner = dbKey.LeseKey(QStringLiteral("PFAD"), QStringLiteral("BILDER"));
    }
    if (!Bild_zeigen(ordner + QDir::separator() + QStringLiteral("keinbild.jpg")))
        Bild_anzeigen(FMain ? FMain->imglWorstCase() : QPixmap());
    if (!Datei.isEmpty())
        Meldungen::MessageDlg(QStringLiteral("Fehler beim laden Bildes!"), Meldungen::Typ::Warnung, Meldungen::Ok);
}

void TFMitarbeiterverwaltung::Foto_aus_Blob_laden()
{
    const QByteArray daten = Kontakt->Foto.Daten();
    if (!daten.isEmpty() && JPG->loadFromData(daten, "JPEG"))
        Bild_anzeigen(QPixmap::fromImage(*JPG));
    else
        Bild_laden(QString());
}

void TFMitarbeiterverwaltung::btnBildClick()
{
    if (!Kontakt)
        return;
    try {
        const QString datei = Dateiauswahl::Bilddatei_oeffnen(QStringLiteral("Öffnen"), Dateiauswahl::Bildformate(),
                                                              this);
        if (datei.isEmpty())
            return;
        m_bilddatei = datei;
        Bild_laden(datei);
        Foto_speichern(datei);
    } catch (const std::exception&) {
        Meldungen::ShowMessage(kBildNichtGespeichert);
    }
}

void TFMitarbeiterverwaltung::Foto_speichern(const QString& Datei)
{
    QFile datei(Datei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(datei.errorString());
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(datei.errorString());
    // An empty file is stored as an empty photo, not as none.
    if (inhalt.isNull())
        inhalt = QByteArray("");

    quSpeichern->setSQL(QStringLiteral("UPDATE MITARBEITER SET FOTO = :Foto WHERE MITARBEITER_ID = :id"));
    quSpeichern->setZahl(QStringLiteral("id"), Kontakt->Mitarbeiter_ID);
    quSpeichern->setBytes(QStringLiteral("Foto"), inhalt);
    quSpeichern->execute();
    if (!quSpeichern->zeileGefunden())
        throw Fehler(QStringLiteral("Kein Mitarbeiter mit dem Schlüssel '%1'").arg(Kontakt->Mitarbeiter_ID));
}

// ---------------------------------------------------------------------------
// Department
// ---------------------------------------------------------------------------

QString TFMitarbeiterverwaltung::Abteilung_ID_ermitteln()
{
    quSuchen->setSQL(
        QStringLiteral("Select * From VORGABEN_ABTEILUNG Where ABTEILUNG = :Abteilung And INAKTIV <> \"J\""));
    quSuchen->setText(QStringLiteral("Abteilung"), ui->cbAbteilung->Text());
    quSuchen->open();
    return quSuchen->feldText(QStringLiteral("ABTEILUNG_ID"));
}

void TFMitarbeiterverwaltung::Button1Click() { Meldungen::ShowMessage(Abteilung_ID_ermitteln()); }

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

bool TFMitarbeiterverwaltung::Mussfelder_pruefen()
{
    return m_kontaktfelder->Mussfelder_gefuellt(
        {ui->edNachname, ui->edVorname, ui->edStrasse1, ui->edPLZ, ui->edPersNr, ui->edLoginname});
}

void TFMitarbeiterverwaltung::BitBtn5Click()
{
    if (!Kontakt)
        return;
    if (!Mussfelder_pruefen()) {
        Kontaktfelder::Mussfelder_warnen();
        return;
    }
    if (Meldungen::MessageDlg(QStringLiteral("Wollen Sie die Angaben speichern? "), Meldungen::Typ::Bestaetigung,
                              Meldungen::Ja | Meldungen::Nein, Meldungen::Nein)
        != Meldungen::Ja)
        return;

    // The department by the key of the entry shown; a name only when the
    // user typed one.
    const int abteilung = ui->cbAbteilung->ItemIndex();
    if (abteilung >= 0) {
        quAbteilung->setRecNo(abteilung + 1);
        sAbteilung_ID = quAbteilung->feldText(QStringLiteral("ABTEILUNG_ID"));
    } else if (m_abteilungBehalten) {
        sAbteilung_ID = Kontakt->Abteilung_ID;
    } else {
        sAbteilung_ID = Abteilung_ID_ermitteln();
    }

    TKontakt& k = *Kontakt;
    // Salutation, title, postcode with place and country, and the remarks.
    m_kontaktfelder->uebernehmen(k);
    k.Nachname = ui->edNachname->text();
    k.Vorname = ui->edVorname->text();
    k.Abteilung = ui->edAbteilung->text();
    k.Abteilung_ID = sAbteilung_ID;
    k.Postfach = ui->edPostfach->text();
    k.Strasse1 = ui->edStrasse1->text();
    k.Strasse2 = ui->edStrasse2->text();
    k.Personalnummer = ui->edPersNr->text();
    k.Loginname = ui->edLoginname->text();
    k.Tel_P = ui->edTelP->text();
    k.Tel_G1 = ui->edTelG1->text();
    k.Tel_G2 = ui->edTelG2->text();
    k.Fax_P = ui->edFaxP->text();
    k.Fax_G = ui->edFaxG->text();
    k.Handy = ui->edHandy->text();
    k.Email_P = ui->edEMailP->text();
    k.Email_G = ui->edEMailG->text();
    k.Geburtstag = ui->edGeburtsdatum->date().toString(Datumsformat);

    // A failed save has shown its own message; nothing may claim success.
    if (!k.SpeichereDaten())
        return;
    ui->btnBild->setVisible(true);
    if (FKurzmeldung)
        FKurzmeldung->Start(QStringLiteral("Gespeichert!"), QString());
}
