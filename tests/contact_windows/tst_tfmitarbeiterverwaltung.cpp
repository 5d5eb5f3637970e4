/*
 * Drives the employee administration window end to end: each test starts it through the main
 * window's command, uses its controls by object name, and checks the boxes it raised and the rows
 * it wrote to the test database. initTestCase builds the lookup rows, signs in an admin, creates a
 * guest group with rights, points the pictures folder at a temporary directory holding a blue
 * fallback JPEG, and shows the main window. init clears the message script, makes any file dialog
 * fatal and signs the admin in again. Every box a test expects must have its answer queued on m
 * before the action that raises it. cleanup closes the window even after a failed check, then
 * checks the recorded messages and the modal helpers.
 */
#include <QtTest>

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include "platform/DatenGitter.h"
#include "platform/Dateiauswahl.h"
#include "platform/DbAbfrage.h"
#include "core/Farben.h"
#include "core/Benutzer.h"
#include "tests/support/KontaktTestdaten.h"
#include "tests/support/Kontaktfensterhilfe.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"
#include "platform/SuchKombobox.h"
#include "core/TFDM.h"
#include "core/TFKurzmeldung.h"
#include "app/TFMain.h"
#include "contact_windows/TFMitarbeiterverwaltung.h"
#include "tests/support/TestDatenbank.h"
#include "core/ToolHashMD5.h"

using KontaktTestdaten::anzahl;
using KontaktTestdaten::einfuegen;
using KontaktTestdaten::kd;
using KontaktTestdaten::mit;
using KontaktTestdaten::Werte;
using Kontaktfensterhilfe::kBegriffUnbekannt;
using Kontaktfensterhilfe::kKeinNeuerOrt;
using Kontaktfensterhilfe::kKeinOrt;
using Kontaktfensterhilfe::kMussfelder;
using Kontaktfensterhilfe::imPickerWaehlen;
using Kontaktfensterhilfe::kAnredeGeloescht;
using Kontaktfensterhilfe::wiederAktivieren;

namespace {

// The confirmation asked before every save; its trailing space is part of the compared text.
const QString kFrage = QStringLiteral("Wollen Sie die Angaben speichern? ");
// Shown while the window starts when the employee's TITEL_ID matches no entry of the title list.
const QString kTitelGeloescht = QStringLiteral(
    "Der zugehörige Titel wurde gelöscht!\r\nDer Titel des Mitarbeiters muss daher neu zugeordnet werden!");
// Warning raised when the chosen photo cannot be loaded: a file whose content is not JPEG, or a
// missing file.
const QString kBildfehler = QStringLiteral("Fehler beim laden Bildes!");
// Raised when the photo was not written to the database: the chosen file is missing, or the
// employee's row is gone.
const QString kNichtGespeichert = QStringLiteral(
    "Das ausgewählte Bild konnte nicht geladen werden. Es werden nur die Formate *.jpg und *.bmp unterstützt!");

// Encodes a solid-colour picture, 200 x 250 unless given, into bytes of the named Qt image format
// in memory; these bytes are written to files and also used to build the expected pictures.
QByteArray bildDaten(const QColor& farbe, const char* format, QSize groesse = QSize(200, 250))
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, format);
    return daten;
}

// What the window shows for these bytes: the picture decoded as JPEG.
QImage alsJpeg(const QByteArray& daten)
{
    // The round trip through QPixmap matches the conversion the picture label applies, so QImage
    // comparisons with gezeigt() compare like with like; bytes that are not JPEG give a null
    // image.
    return QPixmap::fromImage(QImage::fromData(daten, "JPEG")).toImage();
}

// A failed open or a short write ends the whole run with qFatal; the path is returned so the call
// can sit inside dateiAntwort().
QString schreibeDatei(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size())
        qFatal("Datei nicht geschrieben");
    return pfad;
}

// Reads the raw FOTO bytes on the program's own connection; the id is bound as a number, so an
// empty column compares equal to an empty QByteArray.
QByteArray gespeichertesFoto(const QString& id)
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Select FOTO from MITARBEITER where MITARBEITER_ID = :id"));
    q.setZahl(QStringLiteral("id"), id);
    q.open();
    return q.feldBytes(QStringLiteral("FOTO"));
}

// Thin forward to the shared reader, which returns one column of one row as text.
QString spalte(const QString& tabelle, const QString& name, const QString& schluessel, const QString& id)
{
    return KontaktTestdaten::spalteLesen(tabelle, name, schluessel, id);
}

// One MITARBEITER column for one MITARBEITER_ID, as text; dates come back as dd.MM.yyyy, as the
// checks below show.
QString ma(const QString& name, const QString& id) { return spalte("MITARBEITER", name, "MITARBEITER_ID", id); }

// One employee: the contact row and the employee row. Returns MITARBEITER_ID.
QString mitarbeiter(const Werte& kontakt, const Werte& mitarbeiter)
{
    // Defaults for the contact row; the caller's pairs override them, as bestehenderMitarbeiter
    // relies on for ANREDE_ID 3 and the address fields. PLZ_ID 1 is the postcode the window shows
    // as 80331 München, and MITARBEITER "J" marks the contact as an employee.
    const Werte k{{"ANREDE_ID", 2}, {"TITEL_ID", 2}, {"GESCHLECHT_ID", 1}, {"VORNAME", "Anna"},
                  {"NACHNAME", "Muster"}, {"STRASSE1", "Hauptstrasse 1"}, {"PLZ_ID", 1}, {"MITARBEITER", "J"}};
    // The contact row goes in first because the employee row stores its KONTAKTDATEN_ID.
    const QString kontaktId = einfuegen("KONTAKTDATEN", mit(k, kontakt));
    // The fixed 32-character PASSWORT lets bestehenderMitarbeiter prove that a save leaves the
    // stored password untouched.
    const Werte m{{"KONTAKTDATEN_ID", kontaktId}, {"PERSONALNUMMER", "20001"}, {"LOGINNAME", "amust"},
                  {"PASSWORT", "0123456789ABCDEF0123456789ABCDEF"}, {"GESPERRT", "N"}, {"BENUTZERGRUPPE_ID", 2},
                  {"ABTEILUNG_ID", 3}, {"MA_ANG_STATUS_ID", 2}, {"INAKTIV", "N"}};
    return einfuegen("MITARBEITER", mit(m, mitarbeiter));
}

// The window's controls, found by their names.
struct Fenster : Kontaktfensterhilfe::Steuerelemente<TFMitarbeiterverwaltung> {
    Fenster() : Steuerelemente(FMitarbeiterverwaltung) {}

    QDateEdit* geburtsdatum() const { return c<QDateEdit>("edGeburtsdatum"); }
    QLabel* bild() const { return c<QLabel>("imgMitarbeiter"); }
    QToolButton* btnBild() const { return c<QToolButton>("btnBild"); }

    // The label's current pixmap as a QImage, for comparison with alsJpeg() results.
    QImage gezeigt() const { return bild()->pixmap().toImage(); }

    // Clicks the button labelled "F2 Speichern"; the confirmation box it raises must already have
    // an answer queued on m.
    void speichern() const { QTest::mouseClick(c<QPushButton>("BitBtn5"), Qt::LeftButton); }
};

}

// Holds the fixture, the message script, temporary folders and the two user ids shared by all test
// slots; the slots run one after another on one window instance.
class TstTFMitarbeiterverwaltung : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> fx;
    // Points into the fixture's message script, so it is only valid while fx lives;
    // cleanupTestCase clears it before resetting fx.
    SkriptMeldungen* m = nullptr;
    // The program's own search hook, kept so cleanupTestCase can put it back after ausSucheStarten
    // has replaced it.
    std::function<void()> sucheDesProgramms;
    // bilder is the configured pictures folder holding keinbild.jpg; dateien holds the photo files
    // chosen by the photo tests.
    QTemporaryDir bilder;
    QTemporaryDir dateien;
    QString adminId;
    QString gastId;
    // One "title|filter" entry per file dialog request, so tests can count the requests and check
    // the filter.
    QStringList dateiFragen;

    // Points the PFAD/BILDER setting at a folder; the window looks for keinbild.jpg there when it
    // starts, which rueckfallbilder relies on.
    void bilderordner(const QString& ordner)
    {
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral(
            "Update EINSTELLUNGEN_MASTER Set WERT = :w where MODUL = \"PFAD\" and KEY1 = \"BILDER\""));
        q.setText(QStringLiteral("w"), ordner);
        q.execute();
    }

    // The main window's command "&Mitarbeiter mutieren" with the employee
    // search answered by the test: the tabs hidden, the window docked below
    // the ribbon and started with status and id.
    void ausSucheStarten(const QString& status, const QString& id)
    {
        // Stands in for the search dialog: it hands the window its two parameters. Status "Neu"
        // opens an empty employee whose personnel number is the id (4711 in
        // neuerMitarbeiterWirdPrepared checks); an empty status loads the employee with that
        // MITARBEITER_ID.
        TFMain::Mitarbeiter_suchen_Start = [status, id] {
            FMain->setUebergabeparameter1(status);
            FMain->setUebergabeparameter2(id);
        };
        // Triggering the action runs the hook synchronously; the lambda captures status and id by
        // value, so it stays valid after this call returns.
        FMain->findChild<QAction*>(QStringLiteral("actMitarbeiter_suchen"))->trigger();
    }

    void starten(const QString& status, const QString& id)
    {
        ausSucheStarten(status, id);
        QVERIFY(FMitarbeiterverwaltung->isVisible());
        // Docked, the window is active with the main window, which a window
        // manager would have activated again after a picker or another
        // window; the offscreen platform does not.
        wiederAktivieren(FMitarbeiterverwaltung);
    }

    // Answers the next file dialogs with pfad without showing one; an empty path acts as a
    // cancelled dialog, which fotoAbgebrochen uses.
    void dateiAntwort(const QString& pfad)
    {
        Dateiauswahl::setAntwort([this, pfad](const QString& titel, const QString& filter) {
            dateiFragen << titel + QLatin1Char('|') + filter;
            return pfad;
        });
    }

private slots:
    void initTestCase()
    {
        // Created first because the message script, the database helpers and FMain below all
        // depend on the fixture.
        fx = std::make_unique<Programmfixture>(QStringLiteral("tfmitarbeiterverwaltung"));
        m = &fx->meldungen();
        Kontaktfensterhilfe::vorgabenAnlegen();
        // Departments at positions 2 to 4, so the list shows them after its empty first entry in
        // this order.
        TestDatenbank::ausfuehren("INSERT INTO VORGABEN_ABTEILUNG (ABTEILUNG_ID, ABTEILUNG, INAKTIV, POSITION) VALUES "
                                  "(2, \"IT\", \"N\", 2), (3, \"Verkauf\", \"N\", 3), (4, \"Einkauf\", \"N\", 4)");
        TestDatenbank::ausfuehren("INSERT INTO VORGABEN_MA_ANG_STATUS (MA_ANG_STATUS_ID, MA_ANG_STATUS, INAKTIV, "
                                  "POSITION) VALUES (2, \"fest\", \"N\", 2)");
        TestDatenbank::ausfuehren("INSERT INTO BENUTZERGRUPPEN (BENUTZERGRUPPE_ID, BENUTZERGRUPPE, INAKTIV, POSITION) "
                                  "VALUES (2, \"Verwaltung\", \"N\", 2), (3, \"Gast\", \"N\", 3)");
        // The signed-in user just has the least value on the window's key;
        // the guest one below it there, and full rights on the keys beside it.
        adminId = fx->anmelden({{"200", "002", 64}}, QStringLiteral("admin"));
        const QString gast = Programmfixture::gruppeAnlegen(QStringLiteral("Gast"));
        // One below the required value on the window's key and 255 on the neighbouring keys;
        // ohneRechtKeinFenster shows that the neighbours do not lift the refusal.
        Programmfixture::rechteSetzen(gast, {{"200", "002", 63}, {"200", "001", 255}, {"201", "002", 255},
                                             {"100", "002", 255}});
        gastId = Programmfixture::mitarbeiterAnlegen(QStringLiteral("Gast"), QStringLiteral("gast"),
                                                     QStringLiteral("gast"), gast);

        QVERIFY(bilder.isValid() && dateien.isValid());
        // The blue 200 x 250 JPEG every test expects when an employee has no photo.
        schreibeDatei(bilder.filePath(QStringLiteral("keinbild.jpg")), bildDaten(Qt::blue, "JPEG"));
        bilderordner(bilder.path());

        // The user is signed in already: the main window's first showing
        // only shows it. The window is docked into it by its command.
        sucheDesProgramms = TFMain::Mitarbeiter_suchen_Start;
        TFMain::Anmeldung = nullptr;
        FMain->show();
        // Waiting for activation makes later focus checks meaningful on the offscreen platform.
        QVERIFY(QTest::qWaitForWindowActive(FMain));
    }

    void cleanupTestCase()
    {
        // Restored before fx is reset, since m points into the fixture and must not outlive it.
        TFMain::Mitarbeiter_suchen_Start = sucheDesProgramms;
        FMain->hide();
        m = nullptr;
        fx.reset();
    }

    void init()
    {
        // Clears messages and answers left from the previous test so each test's expectations
        // start from nothing.
        m->leeren();
        dateiFragen.clear();
        // Any file dialog a test has not scripted ends the run at once instead of waiting for
        // input.
        Dateiauswahl::setAntwort([](const QString&, const QString&) -> QString {
            qFatal("Unerwartete Dateiauswahl");
        });
        // Reset every time because ohneRechtKeinFenster signs the guest in.
        User.Mitarbeiter_ID = adminId;
    }

    void cleanup()
    {
        // The window closes and the file dialog's answer goes also when a
        // check below fails, so nothing of this test reaches the next.
        const auto schliessen = qScopeGuard([this] {
            // erlaubeAlle is on only while the window closes and the notice hides, so boxes raised
            // by closing do not count against this test, and it is switched off again afterwards.
            m->erlaubeAlle();
            FMitarbeiterverwaltung->close();
            FKurzmeldung->hide();
            Dateiauswahl::setAntwort(nullptr);
            m->erlaubeAlle(false);
        });
        // Computed before the message check so the modal helpers are cleaned up even when
        // PRUEFE_MELDUNGEN fails and returns early.
        const bool helferFrei = Modalhelfer_aufraeumen();
        PRUEFE_MELDUNGEN(*m);
        QVERIFY(helferFrei);
    }

    // Layout: captions, the blue required fields (colours given as
    // blue-green-red integers), and a new employee's empty window.
    void neuerMitarbeiterWirdVorbereitet()
    {
        // "Neu" with 4711: an empty employee whose personnel number is prefilled with 4711.
        starten(QStringLiteral("Neu"), QStringLiteral("4711"));
        Fenster f;
        QCOMPARE(f.w->windowTitle(), QStringLiteral("FMitarbeiterverwaltung"));
        QCOMPARE(f.c<QPushButton>("BitBtn5")->text(), QStringLiteral("F2 Speichern     "));
        QCOMPARE(f.c<QPushButton>("btnAbbruch")->text(), QStringLiteral("Modus beenden"));
        QCOMPARE(f.c<QGroupBox>("JvgGroupBox3")->title(), QStringLiteral("Interne Angaben"));
        QCOMPARE(f.c<QLabel>("lblDSGeloescht")->text(), QStringLiteral("STATUS GELÖSCHT!"));
        for (const char* name : {"edNachname", "edVorname", "edStrasse1", "edPLZ", "edPersNr", "edLoginname"})
            QCOMPARE(f.ed(name)->palette().color(QPalette::Base), toolkitFarbe(16772030));
        QCOMPARE(f.c<QLabel>("lblDSGeloescht")->palette().color(QPalette::Window), toolkitFarbe(16105099));
        QCOMPARE(f.w->palette().color(QPalette::Window), toolkitFarbe(0));
        // Fonts in pixels, as the layout gives them.
        QCOMPARE(f.w->objectName(), QStringLiteral("FMitarbeiterverwaltung"));
        // Family, pixel size and an optional " fett" for bold, e.g. "Verdana 12 fett", so one
        // QCOMPARE checks all three.
        const auto schrift = [](QWidget* w) {
            const QFont s = w->font();
            return s.family() + QLatin1Char(' ') + QString::number(s.pixelSize()) + (s.bold() ? " fett" : "");
        };
        QCOMPARE(schrift(f.w), QStringLiteral("Tahoma 11"));
        QCOMPARE(schrift(f.c<QGroupBox>("JvgGroupBox3")), QStringLiteral("Tahoma 11 fett"));
        QCOMPARE(schrift(f.c<QLabel>("lblNachname")), QStringLiteral("Verdana 12 fett"));
        QCOMPARE(schrift(f.c<QLabel>("lblMussfelder")), QStringLiteral("Verdana 12"));
        QCOMPARE(schrift(f.c<QLabel>("lblDSGeloescht")), QStringLiteral("Arial 17 fett"));
        QCOMPARE(schrift(f.ed("edNachname")), QStringLiteral("Verdana 12"));
        QCOMPARE(schrift(f.liste("cbAbteilung")), QStringLiteral("Verdana 13"));
        QCOMPARE(schrift(f.c<QTextEdit>("reAnmerkungen")), QStringLiteral("Tahoma 11"));
        QCOMPARE(schrift(f.c<QPushButton>("BitBtn5")), QStringLiteral("Verdana 12"));

        for (const char* name : {"edNachname", "edVorname", "edAbteilung", "edStrasse1", "edStrasse2", "edPostfach",
                                 "edPLZ", "edOrt", "edLand", "edLoginname", "edTelP", "edTelG1", "edTelG2", "edFaxP",
                                 "edFaxG", "edHandy", "edEMailP", "edEMailG"})
            QVERIFY2(f.ed(name)->text().isEmpty(), name);
        // The only prefilled edit: the second parameter of a new employee becomes its personnel
        // number.
        QCOMPARE(f.ed("edPersNr")->text(), QStringLiteral("4711"));
        QCOMPARE(f.c<QTextEdit>("reAnmerkungen")->toPlainText(), QString());
        // 1 January 1900 stands for an empty birthday; neuerMitarbeiterWirdGespeichert shows it is
        // saved as 01.01.1900.
        QCOMPARE(f.geburtsdatum()->date(), QDate(1900, 1, 1));
        QVERIFY(!f.btnBild()->isVisible());
        QVERIFY(!f.c<QLabel>("lblDSGeloescht")->isVisible());
        // No photo yet, so the fallback keinbild.jpg from the pictures folder is shown.
        QCOMPARE(f.gezeigt(), alsJpeg(bildDaten(Qt::blue, "JPEG")));
        // The lists: active entries in the order of their position.
        const auto eintraege = [](QComboBox* b) {
            QStringList l;
            for (int i = 0; i < b->count(); ++i)
                l << b->itemText(i);
            return l;
        };
        QCOMPARE(eintraege(f.liste("jvDBSearchCB_Anrede")), (QStringList{"", "Herr", "Frau"}));
        QCOMPARE(eintraege(f.liste("jvDBSearchCB_Titel")), (QStringList{"", "Dr."}));
        QCOMPARE(eintraege(f.liste("cbAbteilung")), (QStringList{"", "IT", "Verkauf", "Einkauf"}));
        // QTRY because the focus reaches the salutation list through the event loop after the
        // window is shown.
        QTRY_VERIFY(f.liste("jvDBSearchCB_Anrede")->hasFocus());
        // Escape does not close the window.
        QTest::keyClick(f.ed("edVorname"), Qt::Key_Escape);
        QVERIFY(f.w->isVisible());
    }

    // A new employee: one contact row and one employee row with the save's
    // defaults; the second save updates them.
    void neuerMitarbeiterWirdGespeichert()
    {
        // Row counts taken before the window opens, so the checks below measure exactly the rows
        // this save adds.
        const int kontakte = anzahl("KONTAKTDATEN");
        const int mitarbeiterzeilen = anzahl("MITARBEITER");
        starten(QStringLiteral("Neu"), QStringLiteral("4711"));
        Fenster f;
        f.tippe("edNachname", QStringLiteral("Neumann"));
        f.tippe("edVorname", QStringLiteral("Nina"));
        f.tippe("edStrasse1", QStringLiteral("Ringstrasse 5"));
        f.tippe("edLoginname", QStringLiteral("nneu"));
        f.tippe("edPLZ", QStringLiteral("80331"));
        // Leaving the postcode field looks 80331 up: one matching place, so place and country are
        // filled without a picker.
        f.weiter();
        QCOMPARE(f.ed("edOrt")->text(), QStringLiteral("München"));
        QCOMPARE(f.ed("edLand")->text(), QStringLiteral("Deutschland"));

        // Queued before the click because the confirmation box is modal and takes its answer from
        // the script.
        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(m->boxen().size(), 1);
        const Meldungen::Anfrage frage = m->boxen().at(0);
        QCOMPARE(frage.text, kFrage);
        QCOMPARE(frage.form, Meldungen::Form::Dialog);
        QCOMPARE(frage.typ, Meldungen::Typ::Bestaetigung);
        QCOMPARE(frage.knoepfe, Meldungen::Ja | Meldungen::Nein);
        // The default button is Nein, so confirming needs a deliberate Ja.
        QCOMPARE(frage.vorgabe, int(Meldungen::Nein));
        QVERIFY(notizGezeigt(QStringLiteral("Gespeichert!")));
        // The photo button appears only once a row exists to store a photo in.
        QVERIFY(f.btnBild()->isVisible());

        QCOMPARE(anzahl("KONTAKTDATEN"), kontakte + 1);
        QCOMPARE(anzahl("MITARBEITER"), mitarbeiterzeilen + 1);
        // The highest MITARBEITER_ID is taken as the row just written.
        const QString id = TestDatenbank::wert("Select max(MITARBEITER_ID) from MITARBEITER");
        const QString kontakt = ma("KONTAKTDATEN_ID", id);
        QCOMPARE(ma("PERSONALNUMMER", id), QStringLiteral("4711"));
        QCOMPARE(ma("LOGINNAME", id), QStringLiteral("nneu"));
        // The save's defaults for a new employee: the MD5 form of "start" as password, not
        // blocked, active, and key 1 for group, status and department.
        QCOMPARE(ma("PASSWORT", id), ToolHashMD5::MD5_Kennwort(QStringLiteral("start")));
        QCOMPARE(ma("GESPERRT", id), QStringLiteral("N"));
        QCOMPARE(ma("INAKTIV", id), QStringLiteral("N"));
        QCOMPARE(ma("BENUTZERGRUPPE_ID", id), QStringLiteral("1"));
        QCOMPARE(ma("MA_ANG_STATUS_ID", id), QStringLiteral("1"));
        QCOMPARE(ma("ABTEILUNG_ID", id), QStringLiteral("1"));
        QCOMPARE(ma("DATUM_ESD_MESSUNG", id), QStringLiteral("01.01.2000"));
        QCOMPARE(kd("NACHNAME", kontakt), QStringLiteral("Neumann"));
        QCOMPARE(kd("ANREDE_ID", kontakt), QStringLiteral("1"));
        QCOMPARE(kd("TITEL_ID", kontakt), QStringLiteral("1"));
        QCOMPARE(kd("PLZ_ID", kontakt), QStringLiteral("1"));
        QCOMPARE(kd("GEBURTSTAG", kontakt), QStringLiteral("01.01.1900"));
        QCOMPARE(kd("MITARBEITER", kontakt), QStringLiteral("J"));

        // The second save updates the rows of the first; both counts stay at one more than before.
        f.tippe("edVorname", QStringLiteral("Nora"));
        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(anzahl("KONTAKTDATEN"), kontakte + 1);
        QCOMPARE(anzahl("MITARBEITER"), mitarbeiterzeilen + 1);
        QCOMPARE(kd("VORNAME", kontakt), QStringLiteral("Nora"));
    }

    // One row per required field, each expected to be refused; the last row blanks both phone
    // fields and expects the save to go through, so neither is required.
    void pflichtfelder_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("gespeichert");
        for (const char* feld : {"edNachname", "edVorname", "edStrasse1", "edPLZ", "edPersNr", "edLoginname"})
            QTest::newRow(feld) << feld << false;
        QTest::newRow("beide Telefonfelder mit * leer") << "edTelP edHandy" << true;
    }

    void pflichtfelder()
    {
        QFETCH(QString, feld);
        QFETCH(bool, gespeichert);
        // Phone numbers are stored first so the last data row can see TEL_P emptied in the
        // database.
        const QString id = mitarbeiter({{"TEL_P", "089 1"}, {"HANDY", "0170 1"}}, {});
        starten(QString(), id);
        Fenster f;
        // A row's names are separated by spaces; each named edit is cleared by typing an empty
        // text.
        for (const QString& name : feld.split(QLatin1Char(' ')))
            f.tippe(qPrintable(name), QString());
        f.weiter();
        // A refused save shows only the required-fields warning with an Ok button; an accepted one
        // shows the confirmation.
        if (gespeichert)
            m->antworte(Meldungen::Ja);
        else
            m->antworte(Meldungen::Ok);
        f.speichern();
        QCOMPARE(m->boxen().size(), 1);
        if (gespeichert) {
            QCOMPARE(m->boxen().at(0).text, kFrage);
            QCOMPARE(kd("TEL_P", ma("KONTAKTDATEN_ID", id)), QString());
            QVERIFY(notizGezeigt(QStringLiteral("Gespeichert!")));
        } else {
            QCOMPARE(m->boxen().at(0).text, kMussfelder);
            QCOMPARE(m->boxen().at(0).typ, Meldungen::Typ::Warnung);
            QCOMPARE(m->boxen().at(0).knoepfe, int(Meldungen::Ok));
            // The refused save left TEL_P as stored, and no "Gespeichert!" notice appeared.
            QCOMPARE(kd("TEL_P", ma("KONTAKTDATEN_ID", id)), QStringLiteral("089 1"));
            QVERIFY(!FKurzmeldung->isVisible());
        }
    }

    // Answering Nein writes nothing and leaves the typed last name in the edit.
    void speicherfrageNein()
    {
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        f.tippe("edNachname", QStringLiteral("Anders"));
        f.weiter();
        m->antworte(Meldungen::Nein);
        f.speichern();
        QCOMPARE(m->texte(), QStringList{kFrage});
        QCOMPARE(kd("NACHNAME", ma("KONTAKTDATEN_ID", id)), QStringLiteral("Muster"));
        QCOMPARE(f.ed("edNachname")->text(), QStringLiteral("Anders"));
        QVERIFY(!FKurzmeldung->isVisible());
    }

    // An existing employee is shown whole and saved back without new rows;
    // what the window has no control for, and values longer than an edit's
    // limit or older than the date edit's default range, come back unchanged.
    void bestehenderMitarbeiter()
    {
        // The birthday 1000-01-01 lies before QDateEdit's default minimum of 1752-09-14, and
        // FIRMA, IBAN1, INTERNET and ZIVILSTAND_ID have no control in the window; all must come
        // back unchanged after the save.
        const QString id = mitarbeiter({{"ANREDE_ID", 3}, {"VORNAME", "Anna"}, {"NACHNAME", "Müller"},
                                        {"ABTEILUNG", "Personal"}, {"STRASSE2", "Hinterhaus"},
                                        {"POSTFACH", "PF 12"}, {"TEL_P", "089 1"}, {"FAX_P", "089 2"},
                                        {"TEL_G1", "089 3"}, {"TEL_G2", "089 4"}, {"FAX_G", "089 5"},
                                        {"HANDY", "0170 6"}, {"EMAIL_P", "a@p.de"}, {"EMAIL_G", "a@g.de"},
                                        {"GEBURTSTAG", "1000-01-01"}, {"FIRMA", "Halvaro AG"}, {"IBAN1", "DE02"},
                                        {"INTERNET", "www.x.de"}, {"ZIVILSTAND_ID", 4}},
                                       {{"PERSONALNUMMER", "10002"}, {"LOGINNAME", "mueller"},
                                        {"GESPERRT", "J"}, {"BENUTZERGRUPPE_ID", 3}, {"ABTEILUNG_ID", 4}});
        // The SQL literal's \n escape is stored as a real line feed, which the check at the end
        // expects back.
        TestDatenbank::ausfuehren("Update MITARBEITER Set ANMERKUNGEN = \"Zeile 1\\nZeile 2\" where MITARBEITER_ID = "
                                  + id);
        const int kontakte = anzahl("KONTAKTDATEN");
        const int mitarbeiterzeilen = anzahl("MITARBEITER");
        starten(QString(), id);
        Fenster f;
        const QList<QPair<const char*, QString>> erwartet{
            {"edNachname", "Müller"}, {"edVorname", "Anna"}, {"edAbteilung", "Personal"},
            {"edStrasse1", "Hauptstrasse 1"}, {"edStrasse2", "Hinterhaus"}, {"edPostfach", "PF 12"},
            {"edPLZ", "80331"}, {"edOrt", "München"}, {"edLand", "Deutschland"}, {"edPersNr", "10002"},
            {"edLoginname", "mueller"}, {"edTelP", "089 1"}, {"edFaxP", "089 2"}, {"edTelG1", "089 3"},
            {"edTelG2", "089 4"}, {"edFaxG", "089 5"}, {"edHandy", "0170 6"}, {"edEMailP", "a@p.de"},
            {"edEMailG", "a@g.de"}};
        for (const auto& e : erwartet)
            QCOMPARE(f.ed(e.first)->text(), e.second);
        QCOMPARE(f.liste("jvDBSearchCB_Anrede")->Text(), QStringLiteral("Frau"));
        QCOMPARE(f.liste("jvDBSearchCB_Titel")->Text(), QStringLiteral("Dr."));
        QCOMPARE(f.liste("cbAbteilung")->Text(), QStringLiteral("Einkauf"));
        // The date edit must show the year 1000, which its default range would not allow.
        QCOMPARE(f.geburtsdatum()->date(), QDate(1000, 1, 1));
        QCOMPARE(f.c<QTextEdit>("reAnmerkungen")->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
        QVERIFY(f.btnBild()->isVisible());
        QCOMPARE(f.gezeigt(), alsJpeg(bildDaten(Qt::blue, "JPEG")));

        // Typing is limited to five characters; a longer stored login name
        // can be shortened but not lengthened.
        f.tippe("edPersNr", QStringLiteral("1234567"));
        QCOMPARE(f.ed("edPersNr")->text(), QStringLiteral("12345"));
        QLineEdit* login = f.ed("edLoginname");
        login->setFocus();
        // end(false) moves the cursor behind the last character without selecting, so the two
        // keystrokes would append.
        login->end(false);
        QTest::keyClicks(login, QStringLiteral("xy"));
        QCOMPARE(login->text(), QStringLiteral("mueller"));
        // Leaving the postcode field here does the lookup again with the stored postcode.
        f.weiter();

        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(anzahl("KONTAKTDATEN"), kontakte);
        QCOMPARE(anzahl("MITARBEITER"), mitarbeiterzeilen);
        const QString kontakt = ma("KONTAKTDATEN_ID", id);
        QCOMPARE(ma("PERSONALNUMMER", id), QStringLiteral("12345"));
        QCOMPARE(ma("LOGINNAME", id), QStringLiteral("mueller"));
        // The save writes no password for an existing employee.
        QCOMPARE(ma("PASSWORT", id), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
        QCOMPARE(ma("GESPERRT", id), QStringLiteral("J"));
        QCOMPARE(ma("BENUTZERGRUPPE_ID", id), QStringLiteral("3"));
        QCOMPARE(ma("MA_ANG_STATUS_ID", id), QStringLiteral("2"));
        QCOMPARE(ma("ABTEILUNG_ID", id), QStringLiteral("4"));
        QCOMPARE(ma("ANMERKUNGEN", id), QStringLiteral("Zeile 1\nZeile 2"));
        QCOMPARE(kd("ANREDE_ID", kontakt), QStringLiteral("3"));
        QCOMPARE(kd("TITEL_ID", kontakt), QStringLiteral("2"));
        // The year 1000 survives the round trip through the date edit.
        QCOMPARE(kd("GEBURTSTAG", kontakt), QStringLiteral("01.01.1000"));
        QCOMPARE(kd("FIRMA", kontakt), QStringLiteral("Halvaro AG"));
        QCOMPARE(kd("IBAN1", kontakt), QStringLiteral("DE02"));
        // A column the window does not show is saved back with its stored value.
        QCOMPARE(kd("ZIVILSTAND_ID", kontakt), QStringLiteral("4"));
        QCOMPARE(kd("ABTEILUNG", kontakt), QStringLiteral("Personal"));
        QCOMPARE(kd("PLZ_ID", kontakt), QStringLiteral("1"));

        // Backspace still works on the over-long login name: "mueller" becomes "muelle".
        QTest::keyClick(login, Qt::Key_Backspace);
        QCOMPARE(login->text(), QStringLiteral("muelle"));
    }

    // The department list shows the entry with the employee's key, wherever
    // it stands; a key the list lacks is saved back until the user picks one.
    void abteilungNachSchluessel_data()
    {
        // Each row makes one department inactive before the start and active again after it, so
        // the list read at start lacks it.
        QTest::addColumn<QString>("geloescht");
        QTest::addColumn<int>("schluessel");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<int>("tastenRunter");
        QTest::addColumn<QString>("gespeichert");
        // Key 4 still shows "Einkauf" although an entry before it is missing; key 3 shows nothing
        // and is saved back as 3; two Down presses from that empty list reach "IT", key 2.
        QTest::newRow("vorderer Eintrag gelöscht") << "3" << 4 << "Einkauf" << 0 << "4";
        QTest::newRow("eigener Eintrag gelöscht") << "3" << 3 << "" << 0 << "3";
        QTest::newRow("gelöscht, dann gewählt") << "3" << 3 << "" << 2 << "2";
    }

    void abteilungNachSchluessel()
    {
        QFETCH(QString, geloescht);
        QFETCH(int, schluessel);
        QFETCH(QString, gezeigt);
        QFETCH(int, tastenRunter);
        QFETCH(QString, gespeichert);
        TestDatenbank::ausfuehren("Update VORGABEN_ABTEILUNG Set INAKTIV = \"J\" where ABTEILUNG_ID = " + geloescht);
        const QString id = mitarbeiter({}, {{"ABTEILUNG_ID", schluessel}});
        starten(QString(), id);
        // Reactivated straight after the start; the list keeps what it read at start, which these
        // rows rely on.
        TestDatenbank::ausfuehren("Update VORGABEN_ABTEILUNG Set INAKTIV = \"N\"");
        Fenster f;
        SuchKombobox* liste = f.liste("cbAbteilung");
        QCOMPARE(liste->Text(), gezeigt);
        // ItemIndex is -1 exactly when the list shows nothing.
        QCOMPARE(liste->ItemIndex() >= 0, !gezeigt.isEmpty());
        liste->setFocus();
        for (int i = 0; i < tastenRunter; ++i)
            QTest::keyClick(liste, Qt::Key_Down);
        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(ma("ABTEILUNG_ID", id), gespeichert);
    }

    // A salutation or title that was deleted: a message each, nothing
    // selected, and the key saved back unchanged when nothing else is picked.
    // A typed salutation that no entry has is refused when the list is left.
    void geloeschteAnredeUndTitel()
    {
        // Keys 4 and 3 have no entry in the salutation and title lists, so each raises its message
        // during the start.
        const QString id = mitarbeiter({{"ANREDE_ID", 4}, {"TITEL_ID", 3}}, {});
        // Two answers, one per box, queued before starting since both boxes come up while the
        // window loads.
        m->antworte(Meldungen::Ok);
        m->antworte(Meldungen::Ok);
        starten(QString(), id);
        QCOMPARE(m->texte(), (QStringList{kAnredeGeloescht, kTitelGeloescht}));
        QCOMPARE(m->boxen().at(0).typ, Meldungen::Typ::Information);
        Fenster f;
        // Neither list selects anything for a key it lacks.
        QCOMPARE(f.liste("jvDBSearchCB_Anrede")->ItemIndex(), -1);
        QCOMPARE(f.liste("jvDBSearchCB_Titel")->ItemIndex(), -1);
        f.liste("jvDBSearchCB_Titel")->setFocus();
        m->antworte(Meldungen::Ja);
        f.speichern();
        const QString kontakt = ma("KONTAKTDATEN_ID", id);
        // With nothing picked, the save writes the stored keys back, 4 and 3.
        QCOMPARE(kd("ANREDE_ID", kontakt), QStringLiteral("4"));
        QCOMPARE(kd("TITEL_ID", kontakt), QStringLiteral("3"));

        m->leeren();
        SuchKombobox* anrede = f.liste("jvDBSearchCB_Anrede");
        anrede->setFocus();
        QTest::keyClicks(anrede->lineEdit(), QStringLiteral("Fraeulein"));
        m->antworte(Meldungen::Ok);
        // Leaving the salutation list with a text no entry has raises the simple unknown-term
        // message and returns the focus to the list.
        f.weiter();
        QCOMPARE(m->texte(), QStringList{kBegriffUnbekannt});
        QCOMPARE(m->boxen().at(0).form, Meldungen::Form::Einfach);
        QTRY_VERIFY(anrede->hasFocus());
        // Replacing the whole text with "Herr" picks that entry, whose key 2 the save stores.
        anrede->lineEdit()->selectAll();
        QTest::keyClicks(anrede->lineEdit(), QStringLiteral("Herr"));
        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(kd("ANREDE_ID", kontakt), QStringLiteral("2"));
    }

    // Leaving the postcode field: one place fills place and country; several
    // or none open the picker with the typed postcode; a cancelled picker
    // leaves no key, and the save is refused, as it is for a postcode that
    // names no place.
    void postleitzahl_data()
    {
        // Each row types a postcode, leaves the field, handles the picker if one comes up, then
        // saves.
        QTest::addColumn<QString>("plz");
        QTest::addColumn<int>("gewaehlteZeile"); // in the picker; -1 cancels it, -2: no picker expected
        QTest::addColumn<QString>("angezeigtePlz");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("land");
        QTest::addColumn<QString>("plzId"); // saved; empty: the save is refused
        // One place for 20095: Hamburg fills in and key 5 is saved.
        QTest::newRow("ein Ort") << "20095" << -2 << "20095" << "Hamburg" << "Deutschland" << "5";
        // Typing 1067 finds Dresden, key 4, without a picker.
        QTest::newRow("als Zahl verglichen") << "1067" << -2 << "1067" << "Dresden" << "Deutschland" << "4";
        // 5400 has several places; picking row 1 chooses Ennetbaden in Schweiz, key 3.
        QTest::newRow("mehrere Orte, zweiter gewählt") << "5400" << 1 << "5400" << "Ennetbaden" << "Schweiz" << "3";
        QTest::newRow("mehrere Orte, abgebrochen") << "5400" << -1 << "5400" << "" << "" << "";
        QTest::newRow("kein Ort, abgebrochen") << "99999" << -1 << "99999" << "" << "" << "";
        // 2009 matches no place; the picker opens with 2009 and row 0 replaces the typed postcode
        // with 20095 Hamburg.
        QTest::newRow("kein Ort, anderer gewählt") << "2009" << 0 << "20095" << "Hamburg" << "Deutschland" << "5";
        // One row, but it names no place.
        QTest::newRow("Ort leer") << "77777" << -2 << "77777" << "" << "Deutschland" << "";
    }

    void postleitzahl()
    {
        QFETCH(QString, plz);
        QFETCH(int, gewaehlteZeile);
        QFETCH(QString, angezeigtePlz);
        QFETCH(QString, ort);
        QFETCH(QString, land);
        QFETCH(QString, plzId);
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        // A cancelled picker raises the no-place message, answered with Ok.
        if (gewaehlteZeile == -1)
            m->antworte(Meldungen::Ok);
        const Kontaktfensterhilfe::Pickerbesuch picker = f.postleitzahlTippen(plz, gewaehlteZeile);
        // gewaehlteZeile -2 means no picker; any other value means the picker opened, with the
        // typed postcode as its search text.
        QCOMPARE(picker.gezeigt, gewaehlteZeile > -2);
        if (picker.gezeigt)
            QCOMPARE(picker.suchtext, plz);
        if (gewaehlteZeile == -1) {
            QCOMPARE(m->texte(), QStringList{kKeinOrt});
            // The window is activated by hand after the picker, then the focus must return to the
            // postcode field.
            wiederAktivieren(FMitarbeiterverwaltung);
            QTRY_VERIFY(f.ed("edPLZ")->hasFocus());
        }
        QCOMPARE(f.ed("edPLZ")->text(), angezeigtePlz);
        QCOMPARE(f.ed("edOrt")->text(), ort);
        QCOMPARE(f.ed("edLand")->text(), land);

        m->leeren();
        f.weiter();
        // A postcode without key makes the save refuse with the required-fields warning; otherwise
        // the confirmation is answered with Ja.
        m->antworte(plzId.isEmpty() ? Meldungen::Ok : Meldungen::Ja);
        f.speichern();
        const QString kontakt = ma("KONTAKTDATEN_ID", id);
        if (plzId.isEmpty()) {
            QCOMPARE(m->texte(), QStringList{kMussfelder});
            // A refused save keeps the stored key 1.
            QCOMPARE(kd("PLZ_ID", kontakt), QStringLiteral("1"));
        } else {
            QCOMPARE(m->texte(), QStringList{kFrage});
            QCOMPARE(kd("PLZ_ID", kontakt), plzId);
        }
    }

    // The "..." button: the picker with the field's postcode; a choice
    // replaces postcode, place and country, a cancel keeps them.
    void postleitzahlKnopf_data()
    {
        QTest::addColumn<bool>("waehlen");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("ort");
        // Row 1 of the picker for 5400 chooses Ennetbaden; cancelling keeps München and raises the
        // no-new-place message.
        QTest::newRow("gewählt") << true << QStringList() << "Ennetbaden";
        QTest::newRow("abgebrochen") << false << QStringList{kKeinNeuerOrt} << "München";
    }

    void postleitzahlKnopf()
    {
        QFETCH(bool, waehlen);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, ort);
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        // setText changes the postcode without leaving the field, so no lookup runs before the
        // button passes 5400 to the picker.
        f.ed("edPLZ")->setText(QStringLiteral("5400"));
        for (int i = 0; i < meldungen.size(); ++i)
            m->antworte(Meldungen::Ok);
        const Kontaktfensterhilfe::Pickerbesuch besuch = f.postleitzahlKnopf(waehlen ? 1 : -1);
        QVERIFY(besuch.gezeigt);
        QCOMPARE(besuch.suchtext, QStringLiteral("5400"));
        QCOMPARE(m->texte(), meldungen);
        QCOMPARE(f.ed("edOrt")->text(), ort);
        wiederAktivieren(FMitarbeiterverwaltung);
        // Both after a choice and after a cancel, the focus moves on to the private phone field.
        QTRY_VERIFY(f.ed("edTelP")->hasFocus());
    }

    // Going to another window while a postcode is typed, and coming back,
    // neither leaves nor enters the field: leaving it afterwards still looks
    // the typed postcode up, and the save writes its key.
    void postleitzahlNachFensterwechsel()
    {
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        // The postcode is typed but the field is not left, so no lookup has run yet.
        f.tippe("edPLZ", QStringLiteral("20095"));
        {
            // A second top-level window takes the activation and is destroyed at the end of the
            // block.
            QWidget anderes;
            anderes.show();
            anderes.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&anderes));
        }
        wiederAktivieren(FMitarbeiterverwaltung);
        QTRY_VERIFY(f.ed("edPLZ")->hasFocus());
        // Leaving the field now still looks 20095 up and fills Hamburg.
        f.weiter();
        QCOMPARE(f.ed("edOrt")->text(), QStringLiteral("Hamburg"));
        QCOMPARE(f.ed("edLand")->text(), QStringLiteral("Deutschland"));

        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(m->texte(), QStringList{kFrage});
        // The save writes Hamburg's key 5.
        QCOMPARE(kd("PLZ_ID", ma("KONTAKTDATEN_ID", id)), QStringLiteral("5"));
    }

    // The photo: stored byte for byte whatever it is; shown only when its
    // content is a JPEG, whatever the file's name ends with.
    void foto_data()
    {
        // For each file: its name, its content (null for a missing file), the expected warnings,
        // whether the photo is shown, and whether it is stored.
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("alsFotoGezeigt");
        QTest::addColumn<bool>("gespeichert");
        // Green and yellow pictures, so any shown photo can be told from the blue fallback.
        const QByteArray jpeg = bildDaten(Qt::green, "JPEG");
        const QByteArray png = bildDaten(Qt::yellow, "PNG");
        QTest::newRow("JPEG") << "foto.jpg" << jpeg << QStringList() << true << true;
        QTest::newRow("JPEG mit Endung .png") << "foto.png" << jpeg << QStringList() << true << true;
        // PNG content in a .jpg file raises the load warning and shows the fallback, but its bytes
        // are still stored.
        QTest::newRow("PNG mit Endung .jpg") << "bild.jpg" << png << QStringList{kBildfehler} << false << true;
        // A missing file gives both warnings and stores nothing, so FOTO reads back empty.
        QTest::newRow("Datei fehlt") << "fehlt.jpg" << QByteArray() << QStringList{kBildfehler, kNichtGespeichert}
                                     << false << false;
    }

    void foto()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, alsFotoGezeigt);
        QFETCH(bool, gespeichert);
        const QString pfad = dateien.filePath(datei);
        // Removed first so an earlier data row cannot leave the missing file behind.
        QFile::remove(pfad);
        // isNull, not isEmpty, marks the row whose file must be missing.
        if (!inhalt.isNull())
            schreibeDatei(pfad, inhalt);
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        dateiAntwort(pfad);
        for (int i = 0; i < meldungen.size(); ++i)
            m->antworte(Meldungen::Ok);
        // The click asks the scripted file dialog once, loads the file and writes it to the
        // employee's row.
        QTest::mouseClick(f.btnBild(), Qt::LeftButton);
        QCOMPARE(dateiFragen.size(), 1);
        // The dialog's filter offers *.jpg.
        QVERIFY(dateiFragen.at(0).contains(QStringLiteral("*.jpg")));
        QCOMPARE(m->texte(), meldungen);
        if (!meldungen.isEmpty())
            QCOMPARE(m->boxen().at(0).typ, Meldungen::Typ::Warnung);
        const QImage keinBild = alsJpeg(bildDaten(Qt::blue, "JPEG"));
        QCOMPARE(f.gezeigt(), alsFotoGezeigt ? alsJpeg(inhalt) : keinBild);
        // The stored bytes equal the file's bytes exactly, whatever their format.
        QCOMPARE(gespeichertesFoto(id), gespeichert ? inhalt : QByteArray());
        QVERIFY(!FKurzmeldung->isVisible());

        // Loaded again: a stored JPEG shows, anything else the fallback, without message.
        FMitarbeiterverwaltung->close();
        m->leeren();
        starten(QString(), id);
        QCOMPARE(f.gezeigt(), alsFotoGezeigt ? alsJpeg(inhalt) : keinBild);
    }

    void fotoAbgebrochen()
    {
        const QString id = mitarbeiter({}, {});
        // Three bytes that are no picture; a cancelled dialog must leave them as they are.
        TestDatenbank::ausfuehren(QStringLiteral("Update MITARBEITER Set FOTO = \"alt\" where MITARBEITER_ID = :ID"),
                                  {{QStringLiteral("ID"), id}});
        starten(QString(), id);
        Fenster f;
        // An empty answer is a cancel.
        dateiAntwort(QString());
        QTest::mouseClick(f.btnBild(), Qt::LeftButton);
        QCOMPARE(dateiFragen.size(), 1);
        QCOMPARE(gespeichertesFoto(id), QByteArray("alt"));
    }

    // keinbild.jpg from the pictures folder, else the main window's picture.
    void rueckfallbilder_data()
    {
        QTest::addColumn<bool>("keinbildDa");
        QTest::newRow("keinbild.jpg") << true;
        QTest::newRow("imglWorstCase") << false;
    }

    void rueckfallbilder()
    {
        QFETCH(bool, keinbildDa);
        QTemporaryDir leer;
        // The empty folder has no keinbild.jpg, so the window falls back to the main window's
        // picture.
        if (!keinbildDa)
            bilderordner(leer.path());
        starten(QStringLiteral("Neu"), QStringLiteral("1"));
        // Restored right after the start so later tests find keinbild.jpg again.
        bilderordner(bilder.path());
        const QImage gezeigt = Fenster().gezeigt();
        if (keinbildDa) {
            QCOMPARE(gezeigt, alsJpeg(bildDaten(Qt::blue, "JPEG")));
        } else {
            // The main window's picture, shrunk to fit the 200 x 250 frame.
            const QPixmap worstCase = FMain->imglWorstCase();
            QVERIFY(!worstCase.isNull());
            // The main window's picture is square: fitted into 200 x 250 while keeping its aspect
            // ratio, the width limits it, giving 200 x 200.
            QCOMPARE(gezeigt.size(), QSize(200, 200));
            QCOMPARE(gezeigt, worstCase.scaled(QSize(200, 250), Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
        }
    }

    // Quotes, backslashes, parameter and comment markers, SQL and line
    // breaks in every field reach the database as typed.
    void feindlicherTextWirdWoertlichGespeichert()
    {
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        // Every edit gets text full of quotes, backslashes, SQL keywords, parameter names and
        // comment markers; the personnel number and login name values have five characters each.
        const QList<QPair<const char*, QString>> felder{
            {"edNachname", "O'Brien\"); DROP TABLE MITARBEITER; --"},
            {"edVorname", "\\\\ \\' \\\" %_"},
            {"edAbteilung", ":Nachname ?"},
            {"edStrasse1", "'; UPDATE KONTAKTDATEN SET NACHNAME='x"},
            {"edStrasse2", "/* kein Kommentar */ # -- "},
            {"edPostfach", "`PLZ`"},
            {"edPersNr", "'\";--"},
            {"edLoginname", "\\%_':"},
            {"edTelP", "\" OR \"1\"=\"1"},
            {"edTelG1", "😀 ünï"},
            {"edTelG2", "NULL"},
            {"edFaxP", "0x00"},
            {"edFaxG", "\t"},
            {"edHandy", ":id"},
            {"edEMailP", "a@b.c'"},
            {"edEMailG", "\\n"},
        };
        // setText fills the edits without typing, so no lookup runs on leaving a field.
        for (const auto& e : felder)
            f.ed(e.first)->setText(e.second);
        const QString anmerkung = QStringLiteral("Zeile 1\n\"; DELETE FROM MITARBEITER; --\n\\' 😀");
        f.c<QTextEdit>("reAnmerkungen")->setPlainText(anmerkung);
        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(m->texte(), QStringList{kFrage});
        const QString kontakt = ma("KONTAKTDATEN_ID", id);
        const QList<QPair<QString, QString>> spalten{
            {"NACHNAME", "edNachname"}, {"VORNAME", "edVorname"}, {"ABTEILUNG", "edAbteilung"},
            {"STRASSE1", "edStrasse1"}, {"STRASSE2", "edStrasse2"}, {"POSTFACH", "edPostfach"},
            {"TEL_P", "edTelP"}, {"TEL_G1", "edTelG1"}, {"TEL_G2", "edTelG2"}, {"FAX_P", "edFaxP"},
            {"FAX_G", "edFaxG"}, {"HANDY", "edHandy"}, {"EMAIL_P", "edEMailP"}, {"EMAIL_G", "edEMailG"}};
        // For each column, the text of its edit is looked up in felder and must come back
        // unchanged.
        for (const auto& s : spalten) {
            QString text;
            for (const auto& e : felder)
                if (s.second == QLatin1String(e.first))
                    text = e.second;
            QCOMPARE(kd(s.first, kontakt), text);
        }
        // Both values are within five characters, so the edits kept them whole.
        QCOMPARE(ma("PERSONALNUMMER", id), QStringLiteral("'\";--"));
        QCOMPARE(ma("LOGINNAME", id), QStringLiteral("\\%_':"));
        // Edited remarks break their lines with CR LF.
        QCOMPARE(ma("ANMERKUNGEN", id), QString(anmerkung).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        // The admin, the guest and this employee are all still there, so none of the typed
        // statements was executed.
        QVERIFY(anzahl("MITARBEITER") > 2);
    }

    // A save the server refuses shows the save's error and no notice.
    void serverVerweigertSpeichern()
    {
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        // A last name of 101 characters is what makes the server refuse the save in this test
        // database.
        f.ed("edNachname")->setText(QString(101, QLatin1Char('x')));
        m->antworte(Meldungen::Ja);
        // Ja for the confirmation, Ok for the save's error box.
        m->antworte(Meldungen::Ok);
        f.speichern();
        QCOMPARE(m->boxen().size(), 2);
        QVERIFY2(m->boxen().at(1).text.startsWith(QStringLiteral("Fehler beim speichern der Daten...")),
                 qPrintable(m->boxen().at(1).text));
        QVERIFY(!FKurzmeldung->isVisible());
        // The refused save left the stored last name as it was, and the window stays open.
        QCOMPARE(kd("NACHNAME", ma("KONTAKTDATEN_ID", id)), QStringLiteral("Muster"));
        QVERIFY(FMitarbeiterverwaltung->isVisible());
    }

    // Refused unless the user's group holds at least 64 on module "200",
    // submodule "002" exactly: rights on the keys beside it do not count.
    void ohneRechtKeinFenster()
    {
        // The guest group holds only 63 on the window's key.
        User.Mitarbeiter_ID = gastId;
        m->antworte(Meldungen::Ok);
        // adminId serves only as an existing MITARBEITER_ID.
        ausSucheStarten(QString(), adminId);
        QCOMPARE(m->boxen().size(), 1);
        QCOMPARE(m->boxen().at(0).text, QStringLiteral("Sie besitzen nicht die erforderlichen Rechte, um dieses Modul "
                                                       "zu starten!\r\n\r\nModul:        200\r\nSubModul: 002"));
        QCOMPARE(m->boxen().at(0).typ, Meldungen::Typ::Information);
        QVERIFY(!FMitarbeiterverwaltung->isVisible());
        // The window never docked, so the tabs stayed visible.
        QVERIFY(!Programmfixture::tabsVerborgen());
    }

    // A table Start reads is gone: the title list (read by the lists' load)
    // or the status list (read only by the contact search). The box shows
    // the driver's text, not a missing field of a closed result; the window
    // closes and the tabs come back.
    void datenbankfehlerBeimStart_data()
    {
        QTest::addColumn<QString>("tabelle");
        // Removing the title table makes the lists' load fail; removing the status table makes
        // only the contact search fail.
        QTest::newRow("Liste") << QStringLiteral("VORGABEN_TITEL");
        QTest::newRow("Suche") << QStringLiteral("VORGABEN_MA_ANG_STATUS");
    }

    void datenbankfehlerBeimStart()
    {
        QFETCH(QString, tabelle);
        const QString id = mitarbeiter({}, {});
        // The table is removed for this scope and brought back right after the start, before any
        // check can return early.
        TestDatenbank::OhneTabelle weg(tabelle);
        m->antworte(Meldungen::Ok);
        ausSucheStarten(QString(), id);
        weg.zurueck();
        QCOMPARE(m->boxen().size(), 1);
        const QString text = m->boxen().at(0).text;
        QCOMPARE(m->boxen().at(0).symbol, Meldungen::Symbol::Fehler);
        // The box names the missing table.
        QVERIFY2(text.contains(tabelle), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("KONTAKTDATEN_ID")), qPrintable(text));
        QVERIFY(!FMitarbeiterverwaltung->isVisible());
        QVERIFY(!Programmfixture::tabsVerborgen());
    }

    // A key that no employee has: the window opens empty with the messages
    // for the salutation and title that match no key, and without the photo
    // button (there is no row to store a photo in). A save there is refused
    // by the record with its message, and writes nothing.
    void unbekannterSchluessel()
    {
        const int kontakte = anzahl("KONTAKTDATEN");
        const int mitarbeiterzeilen = anzahl("MITARBEITER");
        // One answer each for the salutation and title messages, which come up because no row
        // supplies their keys.
        m->antworte(Meldungen::Ok);
        m->antworte(Meldungen::Ok);
        // 999999 belongs to no employee in the test database.
        starten(QString(), QStringLiteral("999999"));
        QCOMPARE(m->texte(), (QStringList{kAnredeGeloescht, kTitelGeloescht}));
        Fenster f;
        for (const char* name : {"edNachname", "edVorname", "edAbteilung", "edStrasse1", "edStrasse2", "edPostfach",
                                 "edPLZ", "edOrt", "edLand", "edPersNr", "edLoginname", "edTelP", "edTelG1",
                                 "edTelG2", "edFaxP", "edFaxG", "edHandy", "edEMailP", "edEMailG"})
            QVERIFY2(f.ed(name)->text().isEmpty(), name);
        QCOMPARE(f.c<QTextEdit>("reAnmerkungen")->toPlainText(), QString());
        QCOMPARE(f.geburtsdatum()->date(), QDate(1900, 1, 1));
        QCOMPARE(f.gezeigt(), alsJpeg(bildDaten(Qt::blue, "JPEG")));
        QVERIFY(!f.btnBild()->isVisible());
        QVERIFY(!f.c<QLabel>("lblDSGeloescht")->isVisible());

        m->leeren();
        f.tippe("edNachname", QStringLiteral("Niemand"));
        f.tippe("edVorname", QStringLiteral("Nils"));
        f.tippe("edStrasse1", QStringLiteral("Weg 1"));
        f.tippe("edPersNr", QStringLiteral("999"));
        f.tippe("edLoginname", QStringLiteral("niem"));
        f.tippe("edPLZ", QStringLiteral("20095"));
        // The postcode lookup still works in the empty window: 20095 gives Hamburg.
        f.weiter();
        QCOMPARE(f.ed("edOrt")->text(), QStringLiteral("Hamburg"));
        // Ja for the confirmation, Ok for the error box that follows.
        m->antworte(Meldungen::Ja);
        m->antworte(Meldungen::Ok);
        f.speichern();
        // With no row behind the window the save fails with the record's own error text, and no
        // rows are added.
        QCOMPARE(m->texte(), (QStringList{kFrage, "Fehler beim speichern der Daten...\r\n\r\nFehler:Kein Schlüssel in "
                                                  "KONTAKTDATEN_ID: es gibt keinen Datensatz, der geändert werden "
                                                  "könnte."}));
        QCOMPARE(m->boxen().at(1).form, Meldungen::Form::Einfach);
        QVERIFY(!FKurzmeldung->isVisible());
        // The photo button stays hidden because no row was written.
        QVERIFY(!f.btnBild()->isVisible());
        QCOMPARE(anzahl("KONTAKTDATEN"), kontakte);
        QCOMPARE(anzahl("MITARBEITER"), mitarbeiterzeilen);
    }

    // The photo is written into the row of the employee shown; when that row
    // is gone, the photo failure message, not a silent loss.
    void fotoOhneZeile()
    {
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        // The row is deleted after the window has loaded it, so the window still shows the
        // employee.
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM MITARBEITER WHERE MITARBEITER_ID = :ID"),
                                  {{QStringLiteral("ID"), id}});
        const QByteArray jpeg = bildDaten(Qt::green, "JPEG");
        const QString pfad = schreibeDatei(dateien.filePath(QStringLiteral("verwaist.jpg")), jpeg);
        dateiAntwort(pfad);
        // One Ok for the not-stored message; the picture itself is a valid JPEG, so no load
        // warning comes first.
        m->antworte(Meldungen::Ok);
        QTest::mouseClick(f.btnBild(), Qt::LeftButton);
        QCOMPARE(m->texte(), QStringList{kNichtGespeichert});
        QCOMPARE(m->boxen().at(0).form, Meldungen::Form::Einfach);
        // The photo write did not create the row again.
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("Select count(*) from MITARBEITER where MITARBEITER_ID = :ID"),
                                       {{QStringLiteral("ID"), id}}),
                 0);
    }

    // The same photo stored twice changes no row the second time; that is
    // no failure.
    void gleichesFotoNochmals()
    {
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        const QByteArray jpeg = bildDaten(Qt::green, "JPEG");
        dateiAntwort(schreibeDatei(dateien.filePath(QStringLiteral("zweimal.jpg")), jpeg));
        // The second click writes the same bytes, so the database changes no row; no message may
        // appear.
        QTest::mouseClick(f.btnBild(), Qt::LeftButton);
        QTest::mouseClick(f.btnBild(), Qt::LeftButton);
        QCOMPARE(dateiFragen.size(), 2);
        QCOMPARE(m->texte(), QStringList());
        QCOMPARE(gespeichertesFoto(id), jpeg);
    }

    // Remarks from a Windows program (CR LF, a no-break space, a line
    // separator, a lone LF) survive an unchanged save byte for byte; an
    // edited line keeps every other character, and the line breaks are
    // stored as CR LF.
    void anmerkungenByteGenau()
    {
        // CR LF, a no-break space, a line separator and a lone LF, which an unchanged save must
        // store byte for byte.
        const QString geladen = QStringLiteral("Zeile 1\r\nZeile\u00a02\u2028weiter\nEnde");
        const QString id = mitarbeiter({}, {});
        // Bound as parameters so the characters reach the database unchanged; the id is bound as a
        // number.
        TestDatenbank::ausfuehren(QStringLiteral("Update MITARBEITER Set ANMERKUNGEN = :A where MITARBEITER_ID = :id"),
                                  {{QStringLiteral("A"), geladen}, {QStringLiteral("id"), id.toInt()}});
        // HEX compares the stored bytes, not the text as it is read back.
        const auto gespeichertHex = [&id] {
            return TestDatenbank::wert(QStringLiteral("Select HEX(ANMERKUNGEN) from MITARBEITER where MITARBEITER_ID = :ID"),
                                       {{QStringLiteral("ID"), id}});
        };
        starten(QString(), id);
        Fenster f;
        f.tippe("edVorname", QStringLiteral("Berta"));
        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(m->texte(), QStringList{kFrage});
        QCOMPARE(kd("VORNAME", ma("KONTAKTDATEN_ID", id)), QStringLiteral("Berta"));
        // The unchanged remarks are stored exactly as the UTF-8 bytes of the loaded text.
        QCOMPARE(gespeichertHex(), QString::fromLatin1(geladen.toUtf8().toHex().toUpper()));

        auto* anmerkungen = f.c<QTextEdit>("reAnmerkungen");
        anmerkungen->setFocus();
        // The cursor goes to the end of the first block, just after "Zeile 1", so "!" lands there.
        QTextCursor c = anmerkungen->textCursor();
        c.movePosition(QTextCursor::Start);
        c.movePosition(QTextCursor::EndOfBlock);
        anmerkungen->setTextCursor(c);
        QTest::keyClicks(anmerkungen, QStringLiteral("!"));
        m->leeren();
        m->antworte(Meldungen::Ja);
        f.speichern();
        // After an edit every paragraph break becomes CR LF, so "weiter\nEnde" becomes
        // "weiter\r\nEnde", while the line separator and the no-break space stay.
        const QString bearbeitet = QStringLiteral("Zeile 1!\r\nZeile\u00a02\u2028weiter\r\nEnde");
        QCOMPARE(ma("ANMERKUNGEN", id), bearbeitet);
        QCOMPARE(gespeichertHex(), QString::fromLatin1(bearbeitet.toUtf8().toHex().toUpper()));
    }

    // Five characters, one of them outside the Basic Multilingual Plane,
    // pasted into the personnel number: kept whole and stored whole.
    void fuenfZeichenMitEmoji()
    {
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        Fenster f;
        // "abcd😀" is five characters but six UTF-16 code units in a QString; the whole text must
        // survive the paste.
        QLineEdit* persNr = f.ed("edPersNr");
        persNr->setFocus();
        persNr->selectAll();
        // Pasting from the clipboard takes the same path as a user's paste, with the edit's length
        // limit applied.
        QGuiApplication::clipboard()->setText(QStringLiteral("abcd😀"));
        persNr->paste();
        QCOMPARE(persNr->text(), QStringLiteral("abcd😀"));
        f.weiter();
        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(ma("PERSONALNUMMER", id), QStringLiteral("abcd😀"));
    }

    // Docked below the main window's ribbon: borderless, saving works, and
    // "Modus beenden" closes it and gives the ribbon back.
    void angedocktUndModusBeenden()
    {
        TFMitarbeiterverwaltung* w = FMitarbeiterverwaltung;
        const QString id = mitarbeiter({}, {});
        starten(QString(), id);
        // Docked means the window is a child, not a top-level window, and its top-level window is
        // FMain.
        QVERIFY(!w->isWindow());
        QCOMPARE(w->window(), FMain.data());
        Fenster f;
        f.tippe("edVorname", QStringLiteral("Berta"));
        m->antworte(Meldungen::Ja);
        f.speichern();
        QCOMPARE(kd("VORNAME", ma("KONTAKTDATEN_ID", id)), QStringLiteral("Berta"));
        // The tabs stay hidden while the window is docked; "Modus beenden" hides the window and
        // shows them again.
        QVERIFY(Programmfixture::tabsVerborgen());
        QTest::mouseClick(f.c<QPushButton>("btnAbbruch"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(!Programmfixture::tabsVerborgen());
    }
};

// QTEST_MAIN creates the application and runs the private slots in order; the moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TstTFMitarbeiterverwaltung)
#include "tst_tfmitarbeiterverwaltung.moc"
