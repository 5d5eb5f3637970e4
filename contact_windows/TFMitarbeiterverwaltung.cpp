#include "contact_windows/TFMitarbeiterverwaltung.h"
#include "ui_TFMitarbeiterverwaltung.h"

#include "platform/Dateiauswahl.h"
#include "platform/DbAbfrage.h"
#include "core/Designgroesse.h"
#include "core/Farben.h"
#include "platform/Fehleranzeige.h"
#include "platform/Meldungen.h"
#include "access/Rechte_pruefen.h"
#include "platform/SuchKombobox.h"
#include "core/TDB_Key.h"
#include "core/TFDM.h"
#include "core/TFKurzmeldung.h"
#include "core/TFMainSchnittstelle.h"
#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "contacts/TKontakt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QStyle>

QPointer<TFMitarbeiterverwaltung> FMitarbeiterverwaltung;

namespace {

const QString Modul_Mitarbeiterverwaltung = QStringLiteral("200");
const QString SubModul_Mitarbeiterverwaltung = QStringLiteral("002");
constexpr int Mindestrecht_Mitarbeiterverwaltung = 64;

const QString kDatumsformat = QStringLiteral("dd.MM.yyyy");
// Shown for a new employee and for a birthday that cannot be read.
const QDate kKeinGeburtstag(1900, 1, 1);

const QString kKeinOrt = QStringLiteral("Es wurde kein Ort ausgewählt!");
const QString kBildNichtGespeichert =
    QStringLiteral("Das ausgewählte Bild konnte nicht geladen werden. Es werden nur die Formate *.jpg und *.bmp "
                   "unterstützt!");

// Keeps typing from making an edit's text longer than its limit. Unlike
// QLineEdit::setMaxLength it leaves texts that the program sets alone: a
// stored value longer than the limit is shown and saved whole, and the user
// may shorten it but not lengthen it. Typed, pasted and dropped text is cut
// to what still fits.
class Tippgrenze : public QObject {
public:
    Tippgrenze(QLineEdit* edit, int laenge) : QObject(edit), m_edit(edit), m_laenge(laenge), m_bisher(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this] { m_bisher = m_edit->text(); });
        connect(edit, &QLineEdit::textEdited, this, &Tippgrenze::bearbeitet);
    }

private:
    void bearbeitet(const QString& neu)
    {
        const int erlaubt = qMax(m_laenge, static_cast<int>(m_bisher.size()));
        if (neu.size() <= erlaubt)
            return;
        // The part of the text that the user replaced lies between what the
        // old and the new text have in common at their start and their end.
        const int alt = static_cast<int>(m_bisher.size());
        const int jetzt = static_cast<int>(neu.size());
        int vorne = 0;
        while (vorne < alt && vorne < jetzt && m_bisher.at(vorne) == neu.at(vorne))
            ++vorne;
        int hinten = 0;
        while (hinten < alt - vorne && hinten < jetzt - vorne
               && m_bisher.at(alt - 1 - hinten) == neu.at(jetzt - 1 - hinten))
            ++hinten;
        const int bleibt = vorne + hinten;
        const QString eingefuegt = neu.mid(vorne, jetzt - bleibt).left(qMax(0, erlaubt - bleibt));
        const QString text = m_bisher.left(vorne) + eingefuegt + m_bisher.right(hinten);
        m_edit->setText(text);
        m_edit->setCursorPosition(vorne + static_cast<int>(eingefuegt.size()));
    }

    QLineEdit* m_edit;
    int m_laenge;
    QString m_bisher;
};

}

TFMitarbeiterverwaltung::TFMitarbeiterverwaltung(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFMitarbeiterverwaltung>())
{
    setObjectName(QStringLiteral("FMitarbeiterverwaltung"));
    ui->setupUi(this);

    // A .ui file stores point sizes only; this window is laid out in pixels.
    pixelSchrift(this, QStringLiteral("Tahoma"), 11);
    for (QGroupBox* g : {ui->JvgGroupBox1, ui->JvgGroupBox2, ui->JvgGroupBox3})
        pixelSchrift(g, QStringLiteral("Tahoma"), 11, true);
    for (QLabel* l : findChildren<QLabel*>())
        pixelSchrift(l, QStringLiteral("Verdana"), 12, true);
    pixelSchrift(ui->lblMussfelder, QStringLiteral("Verdana"), 12);
    pixelSchrift(ui->lblDSGeloescht, QStringLiteral("Arial"), 17, true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->jvDBSearchCB_Anrede, ui->jvDBSearchCB_Titel, ui->edNachname, ui->edVorname, ui->edAbteilung,
             ui->edStrasse1, ui->edStrasse2, ui->edPostfach, ui->edPLZ, ui->edOrt, ui->edLand, ui->edPersNr,
             ui->edLoginname, ui->edTelP, ui->edFaxP, ui->edTelG1, ui->edFaxG, ui->edTelG2, ui->edHandy, ui->edEMailP,
             ui->edEMailG, ui->edGeburtsdatum, ui->BitBtn5, ui->btnAbbruch, ui->Button1})
        pixelSchrift(w, QStringLiteral("Verdana"), 12);
    pixelSchrift(ui->cbAbteilung, QStringLiteral("Verdana"), 13);
    pixelSchrift(ui->reAnmerkungen, QStringLiteral("Tahoma"), 11);

    ui->BitBtn5->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->btnAbbruch->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->btnBild->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->JvPageControl1->setCurrentWidget(ui->TabSheet2);

    ui->edPLZ->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->edPLZ));
    new Tippgrenze(ui->edPersNr, 5);
    new Tippgrenze(ui->edLoginname, 5);

    // The connection is taken at each Start: creating the window touches no
    // database.
    const auto abfrage = [this](const char* name) {
        auto* q = new DbAbfrage(nullptr, this);
        q->setObjectName(QLatin1String(name));
        return q;
    };
    quAnrede = abfrage("quAnrede");
    quTitel = abfrage("quTitel");
    quAbteilung = abfrage("quAbteilung");
    quSuchen = abfrage("quSuchen");
    quPLZ = abfrage("quPLZ");
    quSpeichern = abfrage("quSpeichern");
    ui->jvDBSearchCB_Anrede->setAbfrage(quAnrede);
    ui->jvDBSearchCB_Titel->setAbfrage(quTitel);
    ui->cbAbteilung->setAbfrage(quAbteilung);

    // Every handler runs through the error display: nothing unwinds into Qt.
    const auto handler = [this](void (TFMitarbeiterverwaltung::*f)()) {
        return [this, f] { Fehleranzeige::fehlerAbfangen([this, f] { (this->*f)(); }); };
    };
    connect(ui->btnAbbruch, &QPushButton::clicked, this, handler(&TFMitarbeiterverwaltung::btnAbbruchClick));
    connect(ui->Button1, &QPushButton::clicked, this, handler(&TFMitarbeiterverwaltung::Button1Click));
    connect(ui->BitBtn5, &QPushButton::clicked, this, handler(&TFMitarbeiterverwaltung::BitBtn5Click));
    connect(ui->btnBild, &QToolButton::clicked, this, handler(&TFMitarbeiterverwaltung::btnBildClick));
    connect(ui->JvXPButton_PLZ, &QToolButton::clicked, this, handler(&TFMitarbeiterverwaltung::JvXPButton_PLZClick));
    connect(ui->jvDBSearchCB_Anrede, &SuchKombobox::verlassen, this,
            handler(&TFMitarbeiterverwaltung::jvDBSearchCB_AnredeExit));
    connect(ui->jvDBSearchCB_Titel, &SuchKombobox::verlassen, this,
            handler(&TFMitarbeiterverwaltung::jvDBSearchCB_TitelExit));
    // Only what the user picks or types replaces a loaded key: a key whose
    // entry the list does not show (deleted, or a department no longer
    // active) is kept until then.
    connect(ui->cbAbteilung, &QComboBox::activated, this, [this] { bAbteilungBehalten = false; });
    connect(ui->cbAbteilung->lineEdit(), &QLineEdit::textEdited, this, [this] { bAbteilungBehalten = false; });
    connect(ui->jvDBSearchCB_Anrede, &QComboBox::activated, this, [this] { bAnredeGeaendert = true; });
    connect(ui->jvDBSearchCB_Anrede->lineEdit(), &QLineEdit::textEdited, this, [this] { bAnredeGeaendert = true; });
    connect(ui->jvDBSearchCB_Titel, &QComboBox::activated, this, [this] { bTitelGeaendert = true; });
    connect(ui->jvDBSearchCB_Titel->lineEdit(), &QLineEdit::textEdited, this, [this] { bTitelGeaendert = true; });
    ui->edPLZ->installEventFilter(this);

    FormCreate();
    // Made once at start and shown only by Start, also as a child of the
    // main window before it is docked.
    hide();
}

TFMitarbeiterverwaltung::~TFMitarbeiterverwaltung() = default;

void TFMitarbeiterverwaltung::FormCreate() { Designgroesse_anwenden(this); }

void TFMitarbeiterverwaltung::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Panel2 is aligned to the right edge and fills the height.
    const int breite = ui->Panel2->width();
    ui->Panel2->setGeometry(width() - breite, 0, breite, height());
}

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

bool TFMitarbeiterverwaltung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ui->edPLZ) {
        if (ereignis->type() == QEvent::FocusIn) {
            // Coming back from another window is not entering the field: a
            // postcode typed before would count as the one found on entry,
            // and leaving the field would not look it up.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            const bool zurueck = bPLZAnderesFenster
                && (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason);
            bPLZAnderesFenster = false;
            if (!zurueck)
                Fehleranzeige::fehlerAbfangen([this] { edPLZEnter(); });
        } else if (ereignis->type() == QEvent::FocusOut) {
            // Only a move to another control of this window leaves the field;
            // a message box, the picker or another window does not.
            QWidget* neu = QApplication::focusWidget();
            if (neu && neu != ui->edPLZ && neu->window() == window())
                Fehleranzeige::fehlerAbfangen([this] { edPLZExit(); });
            else
                bPLZAnderesFenster = true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// ---------------------------------------------------------------------------
// Start and close
// ---------------------------------------------------------------------------

void TFMitarbeiterverwaltung::Start(const QString& Status, const QString& Mitarbeiter_ID)
{
    if (!Rechte_pruefen()) {
        close();
        if (FMain)
            FMain->Menu_freigeben();
        return;
    }
    try {
        JPG = std::make_unique<QImage>();
        QPalette p = palette();
        p.setColor(QPalette::Window, toolkitFarbe(0));
        setPalette(p);
        setAutoFillBackground(true);
        verbinden();
        Vorgaben_laden();
        Kontakt = std::make_unique<TKontakt>();
        Kontakt->Init(QStringLiteral("Mitarbeiter"));
        sAbteilung_ID_geladen.clear();
        bAbteilungBehalten = false;
        bAnredeGeaendert = false;
        bTitelGeaendert = false;
        if (Status == QLatin1String("Neu")) {
            Felder_leeren();
            ui->edPersNr->setText(Mitarbeiter_ID);
            // A photo is stored by the employee's key, which a new one gets
            // with its first save.
            ui->btnBild->setVisible(false);
            ui->edGeburtsdatum->setDate(kKeinGeburtstag);
            Kontakt->NeuerDatensatz = true;
        } else {
            Mitarbeiter_anzeigen(Mitarbeiter_ID);
            ui->btnBild->setVisible(true);
        }
        ui->lblDSGeloescht->setVisible(Kontakt->Geloescht);
        if (isWindow())
            showMaximized();
        else
            show();
        ui->jvDBSearchCB_Anrede->setFocus();
    } catch (const std::exception& e) {
        // The user must not be left with a half-filled window and no ribbon.
        Fehleranzeige::zeigen(e);
        close();
        if (FMain)
            FMain->Menu_freigeben();
    }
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

void TFMitarbeiterverwaltung::btnAbbruchClick()
{
    close();
    if (FMain)
        FMain->Menu_freigeben();
}

bool TFMitarbeiterverwaltung::Rechte_pruefen()
{
    return ::Rechte_pruefen(Modul_Mitarbeiterverwaltung, SubModul_Mitarbeiterverwaltung,
                            Mindestrecht_Mitarbeiterverwaltung);
}

void TFMitarbeiterverwaltung::verbinden()
{
    if (!FDM)
        throw DatenbankFehler(QStringLiteral("Keine Datenbankverbindung"));
    for (DbAbfrage* q : {quAnrede, quTitel, quAbteilung, quSuchen, quPLZ, quSpeichern})
        q->setVerbindung(FDM->MyCon);
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void TFMitarbeiterverwaltung::Vorgaben_laden()
{
    quAnrede->setSQL(QStringLiteral("Select * From VORGABEN_ANREDE Where INAKTIV <> \"J\" Order by POSITION ASC"));
    quAnrede->open();
    quAnrede->first();
    sAnrede_ID = quAnrede->feldText(QStringLiteral("ANREDE_ID"));

    quTitel->setSQL(QStringLiteral("Select * From VORGABEN_TITEL Where INAKTIV <> \"J\" Order by POSITION ASC"));
    quTitel->open();
    quTitel->first();
    sTitel_ID = quTitel->feldText(QStringLiteral("TITEL_ID"));

    quAbteilung->setSQL(QStringLiteral("SELECT * FROM VORGABEN_ABTEILUNG WHERE INAKTIV = \"N\"")
                        + QString(26, QLatin1Char(' ')) + QStringLiteral("ORDER BY POSITION ASC"));
    quAbteilung->open();
    quAbteilung->first();
}

bool TFMitarbeiterverwaltung::Eintrag_waehlen(DbAbfrage* abfrage, const QString& Schluesselfeld,
                                              const QString& Schluessel, SuchKombobox* liste)
{
    int position = -1;
    int i = 0;
    abfrage->first();
    while (!abfrage->eof()) {
        if (abfrage->feldText(Schluesselfeld) == Schluessel) {
            position = i;
            break;
        }
        abfrage->next();
        ++i;
    }
    liste->setItemIndex(position);
    return position >= 0;
}

void TFMitarbeiterverwaltung::Mitarbeiter_anzeigen(const QString& Mitarbeiter_ID)
{
    TKontakt& k = *Kontakt;
    k.Suchen(Mitarbeiter_ID, QStringLiteral("MITARBEITER_ID"), false);
    k.LadeDaten();

    sAnrede_ID = k.Anrede_ID;
    sTitel_ID = k.Titel_ID;

    ui->edNachname->setText(k.Nachname);
    ui->edVorname->setText(k.Vorname);
    ui->edAbteilung->setText(k.Abteilung);
    ui->edPostfach->setText(k.Postfach);
    ui->edStrasse1->setText(k.Strasse1);
    ui->edStrasse2->setText(k.Strasse2);
    ui->edPersNr->setText(k.Personalnummer);
    ui->edLoginname->setText(k.Loginname);
    ui->edLand->setText(k.Land);
    sPLZ_ID = k.PLZ_ID;
    ui->edPLZ->setText(k.PLZ);
    ui->edOrt->setText(k.Ort);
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
    if (!Eintrag_waehlen(quAbteilung, QStringLiteral("ABTEILUNG_ID"), k.Abteilung_ID, ui->cbAbteilung)) {
        sAbteilung_ID_geladen = k.Abteilung_ID;
        bAbteilungBehalten = true;
    }

    ui->reAnmerkungen->setPlainText(k.Anmerkungen);

    const QDate geburtstag = QDate::fromString(k.Geburtstag, kDatumsformat);
    ui->edGeburtsdatum->setDate(geburtstag.isValid() ? geburtstag : kKeinGeburtstag);

    if (!Eintrag_waehlen(quAnrede, QStringLiteral("ANREDE_ID"), k.Anrede_ID, ui->jvDBSearchCB_Anrede))
        Meldungen::MessageDlg(QStringLiteral("Die zugehörige Anrede wurde gelöscht!\r\n"
                                             "Die Anrede muss daher neu zugeordnet werden!"),
                              Meldungen::Typ::Information, Meldungen::Ok);
    if (!Eintrag_waehlen(quTitel, QStringLiteral("TITEL_ID"), k.Titel_ID, ui->jvDBSearchCB_Titel))
        Meldungen::MessageDlg(QStringLiteral("Der zugehörige Titel wurde gelöscht!\r\n"
                                             "Der Titel des Mitarbeiters muss daher neu zugeordnet werden!"),
                              Meldungen::Typ::Information, Meldungen::Ok);

    if (k.Foto.istGesetzt())
        Foto_aus_Blob_laden();
    else
        Bild_laden(QString());
}

void TFMitarbeiterverwaltung::Felder_leeren()
{
    for (QLineEdit* e : {ui->edNachname, ui->edVorname, ui->edAbteilung, ui->edPostfach, ui->edStrasse1,
                         ui->edStrasse2, ui->edPersNr, ui->edLoginname, ui->edLand, ui->edPLZ, ui->edOrt, ui->edTelP,
                         ui->edTelG1, ui->edTelG2, ui->edFaxP, ui->edFaxG, ui->edHandy, ui->edEMailP, ui->edEMailG})
        e->clear();
    ui->reAnmerkungen->clear();
    // The postcode key goes with the postcode: a new employee must not
    // inherit the place of the employee shown before.
    sPLZ_ID.clear();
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
        sBilddatei = datei;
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
}

// ---------------------------------------------------------------------------
// Salutation, title and department
// ---------------------------------------------------------------------------

void TFMitarbeiterverwaltung::jvDBSearchCB_AnredeExit()
{
    if (!bAnredeGeaendert)
        return;
    quSuchen->setSQL(QStringLiteral("Select * From VORGABEN_ANREDE Where ANREDE = :Anrede And INAKTIV <> \"J\""));
    quSuchen->setText(QStringLiteral("Anrede"), ui->jvDBSearchCB_Anrede->Text());
    quSuchen->open();
    sAnrede_ID = quSuchen->feldText(QStringLiteral("ANREDE_ID"));
    if (sAnrede_ID.isEmpty()) {
        Meldungen::ShowMessage(QStringLiteral("Der eingegebene Begriff existiert nicht."));
        ui->jvDBSearchCB_Anrede->setFocus();
    }
}

void TFMitarbeiterverwaltung::jvDBSearchCB_TitelExit()
{
    if (!bTitelGeaendert)
        return;
    quSuchen->setSQL(QStringLiteral("Select * From VORGABEN_TITEL Where TITEL = :Titel And INAKTIV <> \"J\""));
    quSuchen->setText(QStringLiteral("Titel"), ui->jvDBSearchCB_Titel->Text());
    quSuchen->open();
    sTitel_ID = quSuchen->feldText(QStringLiteral("TITEL_ID"));
}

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
// Postcode
// ---------------------------------------------------------------------------

void TFMitarbeiterverwaltung::edPLZEnter() { sAktuelle_PLZ = ui->edPLZ->text(); }

void TFMitarbeiterverwaltung::edPLZExit()
{
    const QString plz = ui->edPLZ->text();
    if (!plz.isEmpty() && plz != sAktuelle_PLZ) {
        // Postcodes are compared as numbers ("1067" finds "01067").
        quPLZ->setSQL(QStringLiteral("Select * From PLZ Inner Join LAENDER On PLZ.LAENDER_ID = LAENDER.LAND_ID "
                                     "Where PLZ.PLZ = :PLZ Order by PLZ.PLZ"));
        bool zahl = false;
        const qlonglong wert = plz.toLongLong(&zahl);
        if (zahl)
            quPLZ->setWert(QStringLiteral("PLZ"), wert);
        else
            quPLZ->setText(QStringLiteral("PLZ"), plz);
        quPLZ->open();
        if (quPLZ->recordCount() == 1) {
            ui->edOrt->setText(quPLZ->feldText(QStringLiteral("ORT")));
            ui->edLand->setText(quPLZ->feldText(QStringLiteral("LAND")));
            sPLZ_ID = quPLZ->feldText(QStringLiteral("PLZ_ID"));
        } else {
            ui->edOrt->clear();
            ui->edLand->clear();
            // The typed postcode no longer names the place of the old key.
            sPLZ_ID.clear();
            if (FMain)
                FMain->Uebergabeparameter_loeschen();
            if (FPLZ_Ort_Auswaehlen)
                FPLZ_Ort_Auswaehlen->Start(plz);
            if (!PLZ_aus_Auswahl()) {
                Meldungen::ShowMessage(kKeinOrt);
                ui->edPLZ->setFocus();
            }
        }
    }
    if (ui->edPLZ->text().isEmpty()) {
        ui->edOrt->clear();
        ui->edLand->clear();
        sPLZ_ID.clear();
    }
}

bool TFMitarbeiterverwaltung::PLZ_aus_Auswahl()
{
    // The picker hands the chosen row's key back in hand-over value 1; empty
    // means it was cancelled.
    const QString id = FMain ? FMain->Uebergabeparameter1() : QString();
    if (id.isEmpty())
        return false;
    try {
        quPLZ->setSQL(QStringLiteral("Select * From LAENDER Inner Join PLZ ON PLZ.PLZ_ID = :PLZ_ID "
                                     "AND PLZ.LAENDER_ID = LAENDER.LAND_ID ORDER BY PLZ"));
        quPLZ->setZahl(QStringLiteral("PLZ_ID"), id);
        quPLZ->open();
    } catch (const Fehler&) {
        return false;
    }
    if (quPLZ->recordCount() == 0)
        return false;
    quPLZ->first();
    ui->edPLZ->setText(quPLZ->feldText(QStringLiteral("PLZ")));
    ui->edOrt->setText(quPLZ->feldText(QStringLiteral("ORT")));
    ui->edLand->setText(quPLZ->feldText(QStringLiteral("LAND")));
    sPLZ_ID = quPLZ->feldText(QStringLiteral("PLZ_ID"));
    return true;
}

void TFMitarbeiterverwaltung::JvXPButton_PLZClick()
{
    if (FMain)
        FMain->Uebergabeparameter_loeschen();
    if (FPLZ_Ort_Auswaehlen)
        FPLZ_Ort_Auswaehlen->Start(ui->edPLZ->text());
    if (PLZ_aus_Auswahl())
        // Already resolved: leaving the field must not look it up again.
        sAktuelle_PLZ = ui->edPLZ->text();
    else
        Meldungen::ShowMessage(ui->edOrt->text().isEmpty() ? kKeinOrt
                                                           : QStringLiteral("Es wurde kein neuer Ort ausgewählt!"));
    ui->edTelP->setFocus();
}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

bool TFMitarbeiterverwaltung::Mussfelder_pruefen()
{
    for (const QLineEdit* e :
         {ui->edNachname, ui->edVorname, ui->edStrasse1, ui->edPLZ, ui->edPersNr, ui->edLoginname})
        if (e->text().isEmpty())
            return false;
    // A postcode that names no place has no key to save.
    return !sPLZ_ID.isEmpty();
}

void TFMitarbeiterverwaltung::BitBtn5Click()
{
    if (!Kontakt)
        return;
    if (!Mussfelder_pruefen()) {
        Meldungen::MessageDlg(QStringLiteral("Bitte füllen Sie die blauen \"Muss\"-Felder aus!"),
                              Meldungen::Typ::Warnung, Meldungen::Ok);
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
    } else if (bAbteilungBehalten) {
        sAbteilung_ID = sAbteilung_ID_geladen;
    } else {
        sAbteilung_ID = Abteilung_ID_ermitteln();
    }

    TKontakt& k = *Kontakt;
    k.Anrede_ID = sAnrede_ID;
    k.Titel_ID = sTitel_ID;
    k.Nachname = ui->edNachname->text();
    k.Vorname = ui->edVorname->text();
    k.Abteilung = ui->edAbteilung->text();
    k.Abteilung_ID = sAbteilung_ID;
    k.Postfach = ui->edPostfach->text();
    k.Strasse1 = ui->edStrasse1->text();
    k.Strasse2 = ui->edStrasse2->text();
    k.Personalnummer = ui->edPersNr->text();
    k.Loginname = ui->edLoginname->text();
    k.Land = ui->edLand->text();
    k.PLZ = ui->edPLZ->text();
    k.PLZ_ID = sPLZ_ID;
    k.Ort = ui->edOrt->text();
    k.Tel_P = ui->edTelP->text();
    k.Tel_G1 = ui->edTelG1->text();
    k.Tel_G2 = ui->edTelG2->text();
    k.Fax_P = ui->edFaxP->text();
    k.Fax_G = ui->edFaxG->text();
    k.Handy = ui->edHandy->text();
    k.Email_P = ui->edEMailP->text();
    k.Email_G = ui->edEMailG->text();
    k.Geburtstag = ui->edGeburtsdatum->date().toString(kDatumsformat);
    k.Anmerkungen = ui->reAnmerkungen->toPlainText();

    // A failed save has shown its own message; nothing may claim success.
    if (!k.SpeichereDaten())
        return;
    ui->btnBild->setVisible(true);
    if (FKurzmeldung)
        FKurzmeldung->Start(QStringLiteral("Gespeichert!"), QString());
}
