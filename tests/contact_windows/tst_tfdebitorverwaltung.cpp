/*
 * Qt Test suite that drives the debtor window FDebitorverwaltung against a test database. Each
 * test inserts rows with debitor(), opens the window through Start, works its controls by object
 * name through Fenster, and then checks two things: the message boxes recorded by the fixture's
 * script m(), and the rows read back with kd and deb. initTestCase builds one Programmfixture for
 * the whole run. Before each test, init clears the script and logs in a fresh user with right 64;
 * cleanup closes the window and checks that no unanswered box or modal helper is left. A box the
 * program shows must have its answer queued with m().antworte before the action that shows it.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "contact_windows/TFDebitorverwaltung.h"
#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "core/Farben.h"
#include "core/TFKurzmeldung.h"
#include "core/TFMainSchnittstelle.h"
#include "platform/DatenGitter.h"
#include "platform/Ribbon.h"
#include "platform/SuchKombobox.h"
#include "tests/support/KontaktTestdaten.h"
#include "tests/support/Kontaktfensterhilfe.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/TestDatenbank.h"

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

// Expected exactly as the window shows it, "\r\n" included; at a Start it follows kAnredeGeloescht
// when the debtor's title entry is inactive (see inaktiveAnredeUndTitel).
const QString kTitelGeloescht = QStringLiteral(
    "Der zugehörige Titel wurde gelöscht!\r\nDer Titel des Debitors muss daher neu zugeordnet werden!");
// The last message of a Start whose id names no debtor row, after the salutation and title
// messages (see unbekannteId).
const QString kNichtGefunden = QStringLiteral("Der Debitor wurde nicht gefunden.");
// The text that each of the six "..." buttons checked in inArbeit shows, in a plain box titled
// "Information".
const QString kInArbeit = QStringLiteral("Diese Funktion ist noch nicht freigegeben worden!");

// The edits that a new debtor starts with empty.
const char* const kGeleert[] = {"edFirma",  "edFirma_Zusatz", "edNachname", "edVorname", "edAbteilung", "edPostfach",
                                "edStrasse1", "edStrasse2",   "edLand",     "edPLZ",     "edOrt",       "edTelP",
                                "edTelG1",  "edTelG2",        "edFaxG",     "edHandy",   "edEMailP",    "edEMailG"};

// Reads one column of the DEBITOREN row whose DEBITOR_ID is id, as text, so numbers compare as
// strings, e.g. SKONTO_TAGE 21 reads back as "21".
QString deb(const QString& spalte, const QString& id)
{
    return KontaktTestdaten::spalteLesen(QStringLiteral("DEBITOREN"), spalte, QStringLiteral("DEBITOR_ID"), id);
}

// One debtor with every field filled: its contact row and its debtor row.
// Returns DEBITOR_ID.
QString debitor(const Werte& kontakt = {}, const Werte& debitorzeile = {})
{
    // Defaults for every contact column, so that each control shows something of its own;
    // anzeigenUndSpeichern shows ANREDE_ID 3 as "Frau", TITEL_ID 2 as "Dr." and PLZ_ID 1 as 80331
    // München, Deutschland. Tests pass single changes in kontakt, e.g. {{"PLZ_ID", 5}}.
    const Werte k{{"ANREDE_ID", 3},
                  {"TITEL_ID", 2},
                  {"GESCHLECHT_ID", 1},
                  {"FIRMA", "Muster AG"},
                  {"FIRMA_ZUSATZ", "Filiale Nord"},
                  {"NACHNAME", "Muster"},
                  {"VORNAME", "Anna"},
                  {"ABTEILUNG", "Einkauf"},
                  {"STRASSE1", "Hauptstrasse 1"},
                  {"STRASSE2", "Hinterhaus"},
                  {"POSTFACH", "PF 12"},
                  {"PLZ_ID", 1},
                  {"TEL_P", "089 1"},
                  {"TEL_G1", "089 2"},
                  {"TEL_G2", "089 3"},
                  {"HANDY", "0170 4"},
                  {"FAX_G", "089 5"},
                  {"EMAIL_P", "anna@example.org"},
                  {"EMAIL_G", "info@example.org"},
                  {"GEBURTSTAG", "1970-05-06"},
                  {"BANK1", "Bank Eins"},
                  {"BLZ1", "70010080"},
                  {"SWIFT1", "PBNKDEFF"},
                  {"IBAN1", "DE02700100800000000001"},
                  {"KONTO1", "1"},
                  {"KONTOINHABER1", "Anna Muster"},
                  {"BANK2", "Bank Zwei"},
                  {"BLZ2", "70020270"},
                  {"SWIFT2", "HYVEDEMM"},
                  {"IBAN2", "DE02700202700000000002"},
                  {"KONTO2", "2"},
                  {"KONTOINHABER2", "Muster AG"},
                  {"DEBITOR", "J"},
                  {"INAKTIV", "N"}};
    // The contact row goes in first, because its new key is what the debtor row refers to through
    // KONTAKTDATEN_ID.
    const QString kontaktId = einfuegen("KONTAKTDATEN", mit(k, kontakt));
    // The check columns mix "J" and "N" so that a test can see a single tick change; DEBITORNR_RE
    // and DEBITORNR_WE show in edRgEmpfaenger and edWaEmpfaenger as "10002" and "10003", while
    // edKundenNr stays empty.
    const Werte d{{"KONTAKTDATEN_ID", kontaktId},
                  {"DEBITOR_SEIT", "2020-01-02"},
                  {"DEBITORNR", 10001},
                  {"DEBITORNR_RE", 10002},
                  {"DEBITORNR_WE", 10003},
                  {"DEBITOR_SHOP_ID", 7},
                  {"DEBITOREN_GRUPPE_ID", 5},
                  {"SKONTO_TAGE", 14},
                  {"SKONTO_PROZENT", "2"},
                  {"RABATT_PROZENT", "5"},
                  {"ZAHLUNGSZIEL", 45},
                  {"KREDITLIMIT", 5000},
                  {"PORTOFREI", "J"},
                  {"MAHNSPERRE", "N"},
                  {"LIEFERSPERRE", "J"},
                  {"RECHNUNGSSPERRE", "N"},
                  {"SAMMELRECHNUNG", "J"},
                  {"ABRECHNUNG_SAP", "J"},
                  {"ABRECHNUNG_BH", "N"},
                  {"WERBUNG_BRIEF", "J"},
                  {"WERBUNG_EMAIL", "N"},
                  {"KURSPROGRAMM", "J"},
                  {"WERBESTUFE", "3"},
                  {"ANMERKUNGEN", "Stammkunde"},
                  {"INAKTIV", "N"}};
    // The returned key is what Start and deb take as the debtor's id; overrides in debitorzeile
    // work like those in kontakt.
    return einfuegen("DEBITOREN", mit(d, debitorzeile));
}

// Leads from a debtor to its contact row, where kd reads the columns the window saved for names,
// addresses and bank data.
QString kontaktVon(const QString& id) { return deb(QStringLiteral("KONTAKTDATEN_ID"), id); }

// Every column of one row, named "TABELLE.SPALTE", as the program reads them.
QMap<QString, QString> zeile(const QString& tabelle, const QString& schluesselSpalte, const QString& schluessel)
{
    // The query runs on the program's own connection FDM->MyCon, so it reads what the window has
    // written. Table and key column are put into the SQL text and only receive the fixed names
    // used below; the key value goes in as the parameter :k.
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("Select * from ") + tabelle + QStringLiteral(" where ") + schluesselSpalte
             + QStringLiteral(" = :k"));
    q.setText(QStringLiteral("k"), schluessel);
    q.open();
    QMap<QString, QString> werte;
    // Each key gets the table as a prefix, so that columns both tables have, such as INAKTIV, stay
    // apart once jedesFeldInSeineSpalte merges the contact and debtor maps.
    for (const QString& spalte : q.feldNamen())
        werte.insert(tabelle + QLatin1Char('.') + spalte, q.feldText(spalte));
    return werte;
}

// The columns of the row that hold the value.
QStringList spaltenMit(const QMap<QString, QString>& werte, const QString& wert)
{
    // The comparison is exact. The keys come back in the map's sorted order, so a value held by
    // two columns yields both names, and a check expecting one column then fails.
    QStringList spalten;
    for (auto it = werte.cbegin(); it != werte.cend(); ++it)
        if (it.value() == wert)
            spalten << it.key();
    return spalten;
}

// The window's controls, found by their names.
struct Fenster : Kontaktfensterhilfe::Steuerelemente<TFDebitorverwaltung> {
    // The helper is bound to whatever window FDebitorverwaltung holds when this is built; build it
    // after neuesFenster or a first Start that the test depends on.
    Fenster() : Steuerelemente(FDebitorverwaltung) {}

    // c<T> finds a child control of the window by its object name; cb is that lookup for check
    // boxes.
    QCheckBox* cb(const char* name) const { return c<QCheckBox>(name); }
    QPushButton* btnSpeichern() const { return c<QPushButton>("btnSpeichern"); }

    // A real mouse click, so a disabled button ignores it. rechte and unbekannteId enable the
    // button first, to show that the save itself refuses as well.
    void speichern() const { QTest::mouseClick(btnSpeichern(), Qt::LeftButton); }
};

}

// Qt Test runs every private slot as a test. initTestCase and cleanupTestCase run once; init and
// cleanup run around each test and around each row of an _data table.
class TstTFDebitorverwaltung : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> fx;
    // Counts the logins, so each anmelden (the one in init and the second one in rechte) uses a
    // new name: u1, u2 and so on.
    int nutzer = 0;

    // The fixture's message script: tests queue answers with antworte, read the boxes with boxen
    // and texte, and allow any further boxes with erlaubeAlle.
    SkriptMeldungen& m() { return fx->meldungen(); }

    // Grants the right for module "200", submodule "011", the pair the refusal text in rechte
    // names. By rechte_data, 0 refuses, 1 to 63 open without saving, and 64 or more save.
    void anmelden(int recht)
    {
        fx->anmelden({{QStringLiteral("200"), QStringLiteral("011"), recht}},
                     QStringLiteral("u%1").arg(++nutzer));
    }

    // An empty status with an id opens that debtor; "Neu" with an empty id opens a new one.
    void starten(const QString& status, const QString& id)
    {
        FDebitorverwaltung->Start(status, id);
        // A failing QVERIFY here returns only from this helper; the calling test is marked failed
        // but goes on.
        QVERIFY(FDebitorverwaltung->isVisible());
        // The picker of an earlier test may still count as the active
        // window for a moment after it has closed.
        QTRY_VERIFY(QApplication::activeWindow() == FDebitorverwaltung);
    }

    // The window as the program makes it at its start, before its first
    // Start.
    void neuesFenster()
    {
        // Keeps the parent, then deletes the window and makes a new one, so the next Start is that
        // window's first in the program's run.
        QWidget* eltern = FDebitorverwaltung->parentWidget();
        delete FDebitorverwaltung.data();
        FDebitorverwaltung = new TFDebitorverwaltung(eltern);
    }

private slots:
    void initTestCase()
    {
        // One fixture serves every test; it is destroyed in cleanupTestCase after the modal
        // helpers are cleared.
        fx = std::make_unique<Programmfixture>(QStringLiteral("tfdebitorverwaltung"));
        // Runs once, before any test. The lookup keys used below, such as PLZ_ID 5 for 20095
        // Hamburg or TITEL_ID 3 as an inactive title, must be in place by then.
        Kontaktfensterhilfe::vorgabenAnlegen();
    }

    void cleanupTestCase()
    {
        // Clears any pending modal helper while the program the fixture holds still exists.
        Modalhelfer_aufraeumen();
        fx.reset();
    }

    void init()
    {
        // Each test sees only its own boxes, and starts with right 64, the lowest that can save.
        m().leeren();
        anmelden(64);
    }

    void cleanup()
    {
        // The window closes also when a check below fails, so nothing of
        // this test reaches the next.
        const auto schliessen = qScopeGuard([this] {
            // Runs when cleanup returns, also after an early return from a failed check.
            // erlaubeAlle lets any box that closing shows pass without a queued answer.
            m().erlaubeAlle();
            FDebitorverwaltung->close();
            FKurzmeldung->hide();
        });
        // The helpers are cleared first and the result is checked last, so they are gone even when
        // the message check fails before it.
        const bool helferFrei = Modalhelfer_aufraeumen();
        PRUEFE_MELDUNGEN(m());
        QVERIFY(helferFrei);
    }

    // The layout: captions, colours (blue-green-red integers) and which
    // inputs take no typing.
    void aufbau()
    {
        // Start is reached by its name, as another part of a program would.
        QVERIFY(QMetaObject::invokeMethod(FDebitorverwaltung, "Start", Q_ARG(QString, QStringLiteral("Neu")),
                                          Q_ARG(QString, QString())));
        // Waits for activation as starten does; invokeMethod took the place of starten here.
        QTRY_VERIFY(QApplication::activeWindow() == FDebitorverwaltung);
        Fenster f;
        QVERIFY(f.w->isWindow());
        QCOMPARE(f.w->objectName(), QStringLiteral("FDebitorverwaltung"));
        QCOMPARE(f.w->windowTitle(), QStringLiteral("FDebitorverwaltung"));
        // The colour values are blue-green-red integers that toolkitFarbe turns into the toolkit's
        // colours; only equality is checked.
        QCOMPARE(f.w->palette().color(QPalette::Window), toolkitFarbe(0));
        // The caption is compared exactly, trailing spaces included.
        QCOMPARE(f.btnSpeichern()->text(), QStringLiteral("F2 Speichern    "));
        QCOMPARE(f.c<QPushButton>("BitBtn1")->text(), QStringLiteral("Modus beenden"));
        const QList<QPair<const char*, QString>> beschriftungen{
            {"lblSektionAnschrift", "Anschrift"},       {"lblSektionKommunikation", "Kommunikation"},
            {"lblSektionKonditionen", "Konditionen"},   {"lblSektionMarketing", "Marketing"},
            {"lblSektionBankdaten", "Bankdaten"},       {"lblSektionAnmerkungen", "Allgemeine Anmerkungen"},
            {"lblTelG1", "Tel. G "},                    {"lblPLZ", "PLZ / Ort"},
            {"lblRgEmpfaengerWieDebitor", " Wie Debitor"}, {"lblKreditlimit", "Kreditlimitte:"},
            {"lblDSGeloescht", "STATUS GELÖSCHT!"},     {"lblPortofreiHinweis", "Portofreie Lieferungen?"}};
        for (const auto& b : beschriftungen)
            QCOMPARE(f.c<QLabel>(b.first)->text(), b.second);
        QCOMPARE(f.cb("cbRechnungssperre")->text(), QStringLiteral("Rg-Sperre?"));
        QCOMPARE(f.cb("cbWerbung_Email")->text(), QStringLiteral(" Werbung: eMail"));
        QCOMPARE(f.ed("edKreditlimitte")->placeholderText(), QStringLiteral("CHF/EUR"));
        // These edits share one background colour; the next loop checks a second shared colour,
        // and edIBAN2 has its own.
        for (const char* name : {"edFirma", "edStrasse1", "edPLZ", "edTelP", "edTelG1", "edSkontoT", "edKreditlimitte"})
            QCOMPARE(f.ed(name)->palette().color(QPalette::Base), toolkitFarbe(16772030));
        for (const char* name : {"edDebitor_ID", "edBank1", "edSwift2"})
            QCOMPARE(f.ed(name)->palette().color(QPalette::Base), toolkitFarbe(15066597));
        QCOMPARE(f.ed("edIBAN2")->palette().color(QPalette::Base), toolkitFarbe(16775922));
        // Read-only only blocks typing. jedesFeldInSeineSpalte still sets several of these edits
        // with setText, and the save reads them.
        for (const char* name : {"edKundenNr", "edOrt", "edLand", "edDebitor_ID", "edRgEmpfaenger", "edBank1",
                                 "edIBAN1", "edKontoinhaber2"})
            QVERIFY2(f.ed(name)->isReadOnly(), name);
        // edSwift1 can be typed into, unlike edSwift2's neighbours in the read-only list;
        // anzeigenUndSpeichern types a new code there.
        QVERIFY(!f.ed("edSwift1")->isReadOnly());
        QVERIFY(!f.c<QComboBox>("JvDBSearchComboBox5")->isEnabled());
        QVERIFY(!f.c<QDateEdit>("JvDateEdit1")->isEnabled());
        QVERIFY(!f.c<QSpinBox>("JvSpinEdit1")->isEnabled());
        // The disabled spin edit holds 1.
        QCOMPARE(f.c<QSpinBox>("JvSpinEdit1")->value(), 1);
        QCOMPARE(f.c<QPlainTextEdit>("Memo1")->size(), QSize(810, 291));
        QCOMPARE(f.c<QToolButton>("JvXPButton12")->text(), QStringLiteral("actInArbeit"));
        // The caption of the deleted-status label is set (checked above) but the label is hidden
        // for a new debtor.
        QVERIFY(!f.c<QLabel>("lblDSGeloescht")->isVisible());
    }

    // No control of a section covers another, the buttons keep to the right
    // edge, and a ticked box shows its tick: the captions are white on the
    // dark panels, the tick is not.
    void aufbauLesbar()
    {
        // An existing debtor, so that every control holds text and every ticked box is drawn.
        starten(QString(), debitor());
        Fenster f;
        for (const char* sektion : {"pnlAnschrift", "pnlKommunikation", "pnlKonditionen", "pnlMarketing",
                                    "pnlBankdaten", "pnlAnmerkungen"}) {
            // Direct children only: a control inside a child frame always lies within that frame
            // and would count as an overlap.
            const QList<QWidget*> teile =
                f.c<QFrame>(sektion)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            // Compares every pair once; on failure the message names both controls.
            for (int i = 0; i < teile.size(); ++i)
                for (int j = i + 1; j < teile.size(); ++j)
                    QVERIFY2(!teile[i]->geometry().intersects(teile[j]->geometry()),
                             qPrintable(teile[i]->objectName() + QLatin1Char(' ') + teile[j]->objectName()));
        }
        // The button panel keeps to the right edge over the full height.
        const QWidget* panel = f.c<QFrame>("Panel2");
        // For example, a window 1000 wide with a panel 120 wide expects QRect(880, 0, 120,
        // height).
        QCOMPARE(panel->geometry(), QRect(f.w->width() - panel->width(), 0, panel->width(), f.w->height()));
        // After the resize the layout is redone through events, so the check retries until the
        // panel has moved.
        f.w->resize(f.w->width() - 100, f.w->height() - 50);
        QTRY_COMPARE(panel->geometry(), QRect(f.w->width() - panel->width(), 0, panel->width(), f.w->height()));

        const QList<QCheckBox*> haken = f.w->findChildren<QCheckBox*>();
        // Exactly the ten boxes of anzeigenUndSpeichern; a new box changes this count and takes
        // part in jedesFeldInSeineSpalte's reset loop.
        QCOMPARE(haken.size(), 10);
        for (const QCheckBox* h : haken) {
            QVERIFY2(h->palette().color(QPalette::WindowText) == QColor(Qt::white), qPrintable(h->objectName()));
            // The tick colour (Text) must differ from the box fill (Base), otherwise a tick is not
            // visible.
            QVERIFY2(h->palette().color(QPalette::Text) != h->palette().color(QPalette::Base),
                     qPrintable(h->objectName()));
        }
    }

    // 0 refuses; 1 to 63 open without saving; 64 and more save.
    void rechte_data()
    {
        // The rows sit on the edges: 0 and 1, 63 and 64, plus a high value.
        QTest::addColumn<int>("recht");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<bool>("speichern");
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << true << false;
        QTest::newRow("63") << 63 << true << false;
        QTest::newRow("64") << 64 << true << true;
        QTest::newRow("255") << 255 << true << true;
    }

    void rechte()
    {
        QFETCH(int, recht);
        QFETCH(bool, offen);
        QFETCH(bool, speichern);
        const QString id = debitor();
        anmelden(recht);
        // Tabs are hidden first, so that the refused Start can be seen to show them again.
        Programmfixture::ribbon()->setHideTabs(true);
        // The refusal box appears inside Start, so its answer must be queued before Start.
        if (!offen)
            m().antworte(Meldungen::Ok);
        FDebitorverwaltung->Start(QString(), id);
        QCOMPARE(FDebitorverwaltung->isVisible(), offen);
        if (!offen) {
            QCOMPARE(m().boxen().size(), 1);
            const Meldungen::Anfrage a = m().boxen().at(0);
            QCOMPARE(a.text, QStringLiteral("Sie besitzen nicht die erforderlichen Rechte, um dieses Modul zu "
                                            "starten!\r\n\r\nModul:        200\r\nSubModul: 011"));
            QCOMPARE(a.form, Meldungen::Form::Dialog);
            QCOMPARE(a.typ, Meldungen::Typ::Information);
            QCOMPARE(a.knoepfe, int(Meldungen::Ok));
            // After a refusal the ribbon's tabs are shown again.
            QVERIFY(!Programmfixture::ribbon()->hideTabs());
            return;
        }
        QVERIFY(m().boxen().isEmpty());
        Fenster f;
        QCOMPARE(f.btnSpeichern()->isEnabled(), speichern);
        // The save itself asks for the right too, not only the button.
        f.btnSpeichern()->setEnabled(true);
        f.ed("edFirma")->setText(QStringLiteral("Geändert"));
        f.speichern();
        // Without the right the row keeps the inserted "Muster AG".
        QCOMPARE(kd("FIRMA", kontaktVon(id)), speichern ? QStringLiteral("Geändert") : QStringLiteral("Muster AG"));
        // A successful save shows the note "Gespeichert" and no box.
        QCOMPARE(notizGezeigt(QStringLiteral("Gespeichert")), speichern);
        QVERIFY(m().boxen().isEmpty());
        // Only the opened rows reach this line; the refused path checked at 338 that the tabs are
        // shown again.
        Programmfixture::ribbon()->setHideTabs(false);
    }

    // A debtor shown in every control and saved without touching salutation
    // or title: the keys stay, the changes land, the rest goes back as loaded.
    void anzeigenUndSpeichern()
    {
        const QString id = debitor();
        starten(QString(), id);
        Fenster f;
        // edPLZ, edOrt and edLand come from the place row of PLZ_ID 1. edKundenNr stays empty
        // although DEBITORNR is 10001.
        const QList<QPair<const char*, QString>> gezeigt{
            {"edKundenNr", ""},
            {"edFirma", "Muster AG"},
            {"edFirma_Zusatz", "Filiale Nord"},
            {"edNachname", "Muster"},
            {"edVorname", "Anna"},
            {"edAbteilung", "Einkauf"},
            {"edStrasse1", "Hauptstrasse 1"},
            {"edStrasse2", "Hinterhaus"},
            {"edPostfach", "PF 12"},
            {"edPLZ", "80331"},
            {"edOrt", "München"},
            {"edLand", "Deutschland"},
            {"edTelP", "089 1"},
            {"edTelG1", "089 2"},
            {"edTelG2", "089 3"},
            {"edHandy", "0170 4"},
            {"edFaxG", "089 5"},
            {"edEMailP", "anna@example.org"},
            {"edEMailG", "info@example.org"},
            {"edDebitor_ID", id},
            {"edRgEmpfaenger", "10002"},
            {"edWaEmpfaenger", "10003"},
            {"edDebitor_Shop_ID", "7"},
            {"edSkontoT", "14"},
            {"edSkontoP", "2"},
            {"edRabattP", "5"},
            {"edZahlungszielT", "45"},
            {"edKreditlimitte", "5000"},
            {"edBank1", "Bank Eins"},
            {"edBLZ1", "70010080"},
            {"edSwift1", "PBNKDEFF"},
            {"edIBAN1", "DE02700100800000000001"},
            {"edKonto1", "1"},
            {"edKontoinhaber1", "Anna Muster"},
            {"edBank2", "Bank Zwei"},
            {"edBLZ2", "70020270"},
            {"edSwift2", "HYVEDEMM"},
            {"edIBAN2", "DE02700202700000000002"},
            {"edKonto2", "2"},
            {"edKontoinhaber2", "Muster AG"}};
        for (const auto& g : gezeigt)
            QVERIFY2(f.ed(g.first)->text() == g.second, g.first);
        const QList<QPair<const char*, bool>> haken{
            {"cbPortofrei", true},      {"cbMahnsperre", false},     {"cbLiefersperre", true},
            {"cbRechnungssperre", false}, {"cbSammelrechnung", true}, {"cbAbrechnung_SAP", true},
            {"cbAbrechnung_BH", false}, {"cbWerbung_Brief", true},   {"cbWerbung_Email", false},
            {"cbKursprogramm", true}};
        for (const auto& h : haken)
            QVERIFY2(f.cb(h.first)->isChecked() == h.second, h.first);
        // ANREDE_ID 3 and TITEL_ID 2 from debitor() as their list texts.
        QCOMPARE(f.liste("jvDBSearchCB_Anrede")->Text(), QStringLiteral("Frau"));
        QCOMPARE(f.liste("jvDBSearchCB_Titel")->Text(), QStringLiteral("Dr."));
        QCOMPARE(f.c<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("Stammkunde"));

        // The trailing space must survive the save (checked at 428).
        f.tippe("edFirma", QStringLiteral("Muster GmbH "));
        f.tippe("edSkontoT", QStringLiteral("21"));
        f.tippe("edSwift1", QStringLiteral("NEUBIC"));
        f.cb("cbMahnsperre")->setChecked(true);
        f.cb("cbKursprogramm")->setChecked(false);
        f.c<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("Neu angemerkt"));
        f.speichern();
        QVERIFY(m().boxen().isEmpty());
        QVERIFY(notizGezeigt(QStringLiteral("Gespeichert")));

        const QString kontakt = kontaktVon(id);
        // Neither box was entered or left, so the keys are saved as loaded.
        QCOMPARE(kd("ANREDE_ID", kontakt), QStringLiteral("3"));
        QCOMPARE(kd("TITEL_ID", kontakt), QStringLiteral("2"));
        QCOMPARE(kd("FIRMA", kontakt), QStringLiteral("Muster GmbH "));
        QCOMPARE(kd("SWIFT1", kontakt), QStringLiteral("NEUBIC"));
        QCOMPARE(kd("PLZ_ID", kontakt), QStringLiteral("1"));
        // Inserted as "1970-05-06", kd reads the date back as "06.05.1970". No control shows it,
        // so this checks that the save writes it back unchanged.
        QCOMPARE(kd("GEBURTSTAG", kontakt), QStringLiteral("06.05.1970"));
        QCOMPARE(deb("SKONTO_TAGE", id), QStringLiteral("21"));
        QCOMPARE(deb("MAHNSPERRE", id), QStringLiteral("J"));
        QCOMPARE(deb("KURSPROGRAMM", id), QStringLiteral("N"));
        QCOMPARE(deb("PORTOFREI", id), QStringLiteral("J"));
        QCOMPARE(deb("ANMERKUNGEN", id), QStringLiteral("Neu angemerkt"));
        // Group, advertising level and credit limit keep their inserted values, since this test
        // did not change them.
        QCOMPARE(deb("DEBITOREN_GRUPPE_ID", id), QStringLiteral("5"));
        QCOMPARE(deb("WERBESTUFE", id), QStringLiteral("3"));
        QCOMPARE(deb("KREDITLIMIT", id), QStringLiteral("5000"));
        // Saving leaves the window open.
        QVERIFY(f.w->isVisible());
    }

    // "Neu" after another debtor: nothing of that debtor stays; the first
    // save inserts, the second updates the same rows.
    void neuerDebitor()
    {
        // An existing debtor is shown and closed first, so any leftover of it would show in the
        // "Neu" window.
        starten(QString(), debitor());
        FDebitorverwaltung->close();
        starten(QStringLiteral("Neu"), QString());
        Fenster f;
        // The same kGeleert list as above; the next loop adds the ids and both bank blocks.
        for (const char* name : kGeleert)
            QVERIFY2(f.ed(name)->text().isEmpty(), name);
        for (const char* name : {"edKundenNr", "edDebitor_ID", "edBank1", "edBLZ1", "edSwift1", "edIBAN1", "edKonto1",
                                 "edKontoinhaber1", "edBank2", "edBLZ2", "edSwift2", "edIBAN2", "edKonto2",
                                 "edKontoinhaber2"})
            QVERIFY2(f.ed(name)->text().isEmpty(), name);
        // A new debtor starts with 10 discount days, 30 payment days, and 0 for the percentages
        // and the limit.
        QCOMPARE(f.ed("edSkontoT")->text(), QStringLiteral("10"));
        QCOMPARE(f.ed("edZahlungszielT")->text(), QStringLiteral("30"));
        QCOMPARE(f.ed("edSkontoP")->text(), QStringLiteral("0"));
        QCOMPARE(f.ed("edRabattP")->text(), QStringLiteral("0"));
        QCOMPARE(f.ed("edKreditlimitte")->text(), QStringLiteral("0"));
        for (const char* name : {"cbPortofrei", "cbMahnsperre", "cbLiefersperre", "cbRechnungssperre",
                                 "cbSammelrechnung", "cbAbrechnung_SAP", "cbWerbung_Brief", "cbWerbung_Email",
                                 "cbKursprogramm"})
            QVERIFY2(!f.cb(name)->isChecked(), name);
        // Of the ten boxes only cbAbrechnung_BH starts ticked.
        QVERIFY(f.cb("cbAbrechnung_BH")->isChecked());
        // Both lists start on their first entry, which is saved as key 1 (checked at 493).
        QCOMPARE(f.liste("jvDBSearchCB_Anrede")->ItemIndex(), 0);
        QCOMPARE(f.liste("jvDBSearchCB_Titel")->ItemIndex(), 0);
        QCOMPARE(f.c<QPlainTextEdit>("Memo1")->toPlainText(), QString());

        // The postcode is still missing.
        f.tippe("edFirma", QStringLiteral("Neukunde KG"));
        f.tippe("edStrasse1", QStringLiteral("Ringstrasse 5"));
        f.tippe("edTelG1", QStringLiteral("040 1"));
        // The missing-fields warning is modal, so its answer is queued before the save.
        m().antworte(Meldungen::Ok);
        f.speichern();
        QCOMPARE(m().texte(), QStringList{kMussfelder});
        m().leeren();

        // Counted after the refused save, so the +1 checks below belong to the second save.
        const int kontakte = anzahl("KONTAKTDATEN");
        const int debitoren = anzahl("DEBITOREN");
        f.tippe("edPLZ", QStringLiteral("20095"));
        // Leaving the field runs the place lookup: 20095 names one place, so PLZ_ID 5 is resolved
        // without a picker.
        f.weiter();
        f.speichern();
        QVERIFY(m().boxen().isEmpty());
        QVERIFY(notizGezeigt(QStringLiteral("Gespeichert")));
        QCOMPARE(anzahl("KONTAKTDATEN"), kontakte + 1);
        QCOMPARE(anzahl("DEBITOREN"), debitoren + 1);
        // Takes the highest key as the new debtor's; this holds as long as nothing else inserts
        // during the test.
        const QString id = TestDatenbank::wert("Select max(DEBITOR_ID) from DEBITOREN");
        const QString kontakt = kontaktVon(id);
        QCOMPARE(kd("FIRMA", kontakt), QStringLiteral("Neukunde KG"));
        QCOMPARE(kd("PLZ_ID", kontakt), QStringLiteral("5"));
        QCOMPARE(kd("ANREDE_ID", kontakt), QStringLiteral("1"));
        QCOMPARE(kd("TITEL_ID", kontakt), QStringLiteral("1"));
        QCOMPARE(kd("DEBITOR", kontakt), QStringLiteral("J"));
        QCOMPARE(kd("BANK1", kontakt), QString());
        QCOMPARE(deb("ABRECHNUNG_BH", id), QStringLiteral("J"));
        QCOMPARE(deb("ZAHLUNGSZIEL", id), QStringLiteral("30"));
        QCOMPARE(deb("ANMERKUNGEN", id), QString());
        // The id edit stays empty after the insert.
        QCOMPARE(f.ed("edDebitor_ID")->text(), QString());

        // Hides the first note, so the next notizGezeigt sees only the second save's note.
        FKurzmeldung->hide();
        f.tippe("edFirma", QStringLiteral("Neukunde GmbH"));
        f.speichern();
        QVERIFY(notizGezeigt(QStringLiteral("Gespeichert")));
        // Unchanged counts and the same highest key: the second save updated the rows the first
        // one inserted.
        QCOMPARE(anzahl("KONTAKTDATEN"), kontakte + 1);
        QCOMPARE(anzahl("DEBITOREN"), debitoren + 1);
        QCOMPARE(TestDatenbank::wert("Select max(DEBITOR_ID) from DEBITOREN"), id);
        QCOMPARE(kd("FIRMA", kontakt), QStringLiteral("Neukunde GmbH"));
        QCOMPARE(f.ed("edDebitor_ID")->text(), QString());
    }

    // A new debtor has no deleted salutation or title to report, even when
    // every entry of a list is inactive.
    void neuOhneAktiveEintraege()
    {
        // All titles inactive before the Start; the quotes around J are the test database's string
        // syntax.
        TestDatenbank::ausfuehren("UPDATE VORGABEN_TITEL SET INAKTIV = \"J\"");
        starten(QStringLiteral("Neu"), QString());
        // After the Start the titles are active again except TITEL_ID 3, which the other tests
        // expect inactive.
        TestDatenbank::ausfuehren("UPDATE VORGABEN_TITEL SET INAKTIV = \"N\" WHERE TITEL_ID <> 3");
        QVERIFY(m().boxen().isEmpty());
        Fenster f;
        QCOMPARE(f.liste("jvDBSearchCB_Anrede")->ItemIndex(), 0);
        // The empty title list gives index -1 while the salutation still starts at 0, and no box
        // appears.
        QCOMPARE(f.liste("jvDBSearchCB_Titel")->ItemIndex(), -1);
    }

    // Firma, Strasse, PLZ and "Tel. G " are required, and the place must be
    // resolved; "Tel. P." is not required.
    void pflichtfelder_data()
    {
        // Each row empties one field of an existing debtor; gespeichert says whether the save
        // still goes through.
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("edFirma") << "edFirma" << false;
        QTest::newRow("edStrasse1") << "edStrasse1" << false;
        QTest::newRow("edPLZ") << "edPLZ" << false;
        QTest::newRow("edTelG1") << "edTelG1" << false;
        QTest::newRow("edTelP") << "edTelP" << true;
        QTest::newRow("edHandy") << "edHandy" << true;
    }

    void pflichtfelder()
    {
        QFETCH(QString, feld);
        QFETCH(bool, gespeichert);
        const QString id = debitor();
        starten(QString(), id);
        Fenster f;
        // A change that shows afterwards whether the save happened.
        f.tippe("edVorname", QStringLiteral("Berta"));
        f.tippe(qPrintable(feld), QString());
        // Leaving the field matters for edPLZ: emptying it clears place and country (row "geleert"
        // in postleitzahl_data).
        f.weiter();
        if (!gespeichert)
            m().antworte(Meldungen::Ok);
        f.speichern();
        // After a refused save the row keeps "Anna".
        QCOMPARE(kd("VORNAME", kontaktVon(id)), gespeichert ? QStringLiteral("Berta") : QStringLiteral("Anna"));
        if (gespeichert) {
            QVERIFY(m().boxen().isEmpty());
            return;
        }
        QCOMPARE(m().boxen().size(), 1);
        QCOMPARE(m().boxen().at(0).text, kMussfelder);
        QCOMPARE(m().boxen().at(0).typ, Meldungen::Typ::Warnung);
        QCOMPARE(m().boxen().at(0).knoepfe, int(Meldungen::Ok));
        // A refused save keeps the typed input in the window.
        QCOMPARE(f.ed("edVorname")->text(), QStringLiteral("Berta"));
    }

    // Leaving the postcode field: one place fills place and country; several
    // or none open the picker with the typed postcode; a cancelled picker
    // leaves the place unresolved, and the save is refused.
    void postleitzahl_data()
    {
        QTest::addColumn<QString>("plz");
        // Row 1 picks the second place for 5400, row 0 the first.
        QTest::addColumn<int>("gewaehlteZeile"); // in the picker; -1 cancels it, -2: no picker expected
        QTest::addColumn<QString>("angezeigtePlz");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("land");
        QTest::addColumn<QString>("plzId"); // saved; empty: the save is refused
        QTest::newRow("ein Ort") << "20095" << -2 << "20095" << "Hamburg" << "Deutschland" << "5";
        QTest::newRow("mehrere Orte, zweiter gewählt") << "5400" << 1 << "5400" << "Ennetbaden" << "Schweiz" << "3";
        QTest::newRow("mehrere Orte, abgebrochen") << "5400" << -1 << "5400" << "" << "" << "";
        QTest::newRow("kein Ort, abgebrochen") << "99999" << -1 << "99999" << "" << "" << "";
        // "2009" names no place; the picker still offers 20095, and choosing it replaces the typed
        // postcode.
        QTest::newRow("kein Ort, anderer gewählt") << "2009" << 0 << "20095" << "Hamburg" << "Deutschland" << "5";
        QTest::newRow("geleert") << "" << -2 << "" << "" << "" << "";
        // The typed postcode is compared as text: without its leading zero
        // it names no place.
        QTest::newRow("führende Null") << "01067" << -2 << "01067" << "Dresden" << "Deutschland" << "4";
        QTest::newRow("ohne führende Null, abgebrochen") << "1067" << -1 << "1067" << "" << "" << "";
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
        const QString id = debitor();
        starten(QString(), id);
        Fenster f;
        // A cancelled picker leads to the kKeinOrt box, whose answer must be queued first.
        if (gewaehlteZeile == -1)
            m().antworte(Meldungen::Ok);
        // Types the postcode, leaves the field and handles the picker with the given row if one
        // appears.
        const Kontaktfensterhilfe::Pickerbesuch picker = f.postleitzahlTippen(plz, gewaehlteZeile);
        // The picker appears for every row but those marked -2.
        QCOMPARE(picker.gezeigt, gewaehlteZeile > -2);
        if (picker.gezeigt)
            QCOMPARE(picker.suchtext, plz);
        if (gewaehlteZeile == -1) {
            QCOMPARE(m().texte(), QStringList{kKeinOrt});
            // This box has the Einfach form, unlike the Dialog form of the rights refusal.
            QCOMPARE(m().boxen().at(0).form, Meldungen::Form::Einfach);
            // After the picker and the box the window must become active again; then the cursor is
            // back in edPLZ.
            wiederAktivieren(FDebitorverwaltung);
            QTRY_VERIFY(f.ed("edPLZ")->hasFocus());
        }
        QCOMPARE(f.ed("edPLZ")->text(), angezeigtePlz);
        QCOMPARE(f.ed("edOrt")->text(), ort);
        QCOMPARE(f.ed("edLand")->text(), land);

        m().leeren();
        // Leaving edPLZ happens here, before the save, with the script cleared.
        f.ed("edStrasse2")->setFocus();
        if (plzId.isEmpty())
            m().antworte(Meldungen::Ok);
        f.speichern();
        if (plzId.isEmpty()) {
            QCOMPARE(m().texte(), QStringList{kMussfelder});
            // A refused save keeps PLZ_ID 1 from debitor().
            QCOMPARE(kd("PLZ_ID", kontaktVon(id)), QStringLiteral("1"));
        } else {
            QVERIFY(m().boxen().isEmpty());
            QCOMPARE(kd("PLZ_ID", kontaktVon(id)), plzId);
        }
    }

    // The "..." button: the picker with the field's postcode; a choice
    // replaces postcode, place and country, a cancel keeps them with the
    // message that fits; the focus stays where it was.
    void postleitzahlKnopf_data()
    {
        QTest::addColumn<bool>("mitOrt");
        QTest::addColumn<bool>("waehlen");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("plzId");
        QTest::newRow("gewählt") << true << true << QStringList() << "Ennetbaden" << "3";
        QTest::newRow("abgebrochen, Ort gezeigt") << true << false << QStringList{kKeinNeuerOrt} << "München" << "1";
        QTest::newRow("abgebrochen, kein Ort") << false << false << QStringList{kKeinOrt} << "" << "";
    }

    void postleitzahlKnopf()
    {
        QFETCH(bool, mitOrt);
        QFETCH(bool, waehlen);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, ort);
        QFETCH(QString, plzId);
        const QString id = debitor();
        // Without a place the window is started as "Neu", so no place is shown before the picker.
        starten(mitOrt ? QString() : QStringLiteral("Neu"), mitOrt ? id : QString());
        Fenster f;
        f.ed("edFirma")->setFocus();
        // setText with the focus in edFirma sets the postcode without leaving the field, so no
        // lookup runs.
        f.ed("edPLZ")->setText(QStringLiteral("5400"));
        // One queued answer for each expected message; none when a place is chosen.
        for (int i = 0; i < meldungen.size(); ++i)
            m().antworte(Meldungen::Ok);
        // 1 chooses the second place for 5400, -1 cancels.
        const Kontaktfensterhilfe::Pickerbesuch besuch = f.postleitzahlKnopf(waehlen ? 1 : -1);
        QVERIFY(besuch.gezeigt);
        QCOMPARE(besuch.suchtext, QStringLiteral("5400"));
        QCOMPARE(m().texte(), meldungen);
        QCOMPARE(f.ed("edOrt")->text(), ort);
        // The postcode is unchanged in every row: the chosen Ennetbaden also has 5400.
        QCOMPARE(f.ed("edPLZ")->text(), QStringLiteral("5400"));
        QCOMPARE(f.w->focusWidget(), static_cast<QWidget*>(f.ed("edFirma")));
        // Only the existing debtor is saved; a new one would first need the required fields.
        if (mitOrt) {
            f.speichern();
            QCOMPARE(kd("PLZ_ID", kontaktVon(id)), plzId);
        }
    }

    // Each run starts afresh, with the focus in "Firma": closed with the
    // cursor in the postcode field, the window looks up the postcode the
    // next run's user types, also the one the run before had entered, for
    // another debtor and for a new one.
    void postleitzahlNachWiederoeffnen_data()
    {
        QTest::addColumn<bool>("neu");
        QTest::newRow("anderer Debitor") << false;
        QTest::newRow("Neu") << true;
    }

    void postleitzahlNachWiederoeffnen()
    {
        QFETCH(bool, neu);
        starten(QString(), debitor());
        Fenster f;
        // At the close the cursor is in the postcode field.
        f.ed("edPLZ")->setFocus();
        QTRY_VERIFY(f.ed("edPLZ")->hasFocus());
        FDebitorverwaltung->close();

        // The second debtor has PLZ_ID 5 (Hamburg), so "München" after typing shows that the
        // lookup really ran.
        const QString hamburg = debitor({{"PLZ_ID", 5}});
        starten(neu ? QStringLiteral("Neu") : QString(), neu ? QString() : hamburg);
        // Taken right after Start, before typing, to check where the run's focus begins.
        QWidget* const fokus = f.w->focusWidget();
        f.tippe("edPLZ", QStringLiteral("80331"));
        f.weiter();
        QCOMPARE(f.ed("edOrt")->text(), QStringLiteral("München"));
        // A new debtor needs the other required fields to save.
        if (neu)
            for (const char* name : {"edFirma", "edStrasse1", "edTelG1"})
                f.tippe(name, QStringLiteral("x"));
        f.speichern();
        QVERIFY(m().boxen().isEmpty());
        const QString id = neu ? TestDatenbank::wert("Select max(DEBITOR_ID) from DEBITOREN") : hamburg;
        // PLZ_ID 1 is 80331 München, the postcode typed in this run.
        QCOMPARE(kd("PLZ_ID", kontaktVon(id)), QStringLiteral("1"));
        QCOMPARE(fokus, static_cast<QWidget*>(f.ed("edFirma")));
    }

    // A key handed back that is no whole number names no place, even when
    // the server would read a number from its start; nor does a key no row
    // has.
    void auswahlOhneZahl_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::newRow("Zahl mit Text") << "5abc";
        QTest::newRow("Leerzeichen dazwischen") << "5 5";
        QTest::newRow("Bruch") << "5.0";
        QTest::newRow("keine Zeile") << "999";
    }

    void auswahlOhneZahl()
    {
        QFETCH(QString, schluessel);
        const QString id = debitor();
        starten(QString(), id);
        Fenster f;
        // On the next modal window the picker is cancelled and the key is then set as the
        // parameter the window reads back.
        beimNaechstenModalenFenster([&](QWidget* w) {
            imPickerWaehlen(w, -1);
            FMain->setUebergabeparameter1(schluessel);
        });
        // The one kKeinNeuerOrt box that follows.
        m().antworte(Meldungen::Ok);
        QTest::mouseClick(f.c<QToolButton>("JvXPButton_PLZ"), Qt::LeftButton);
        QCOMPARE(m().texte(), QStringList{kKeinNeuerOrt});
        // The place shown from PLZ_ID 1 stays, and so does the saved key (checked at 736).
        QCOMPARE(f.ed("edOrt")->text(), QStringLiteral("München"));
        f.speichern();
        QCOMPARE(kd("PLZ_ID", kontaktVon(id)), QStringLiteral("1"));
    }

    // Leaving the salutation and title boxes looks their text up among the
    // active entries; an unknown salutation keeps the user in the box, an
    // unknown title is taken as an empty key (saved as "1").
    void anredeUndTitel_data()
    {
        QTest::addColumn<QString>("anrede");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("anredeId");
        QTest::addColumn<QString>("titelId");
        // "Herr" is key 2; an empty title box saves key 1.
        QTest::newRow("bekannt") << "Herr" << "" << QStringList() << "2" << "1";
        QTest::newRow("unbekannte Anrede") << "Graf" << "" << QStringList{kBegriffUnbekannt} << "1" << "1";
        // An inactive salutation counts as unknown, as "Graf" does.
        QTest::newRow("inaktive Anrede") << "Firma" << "" << QStringList{kBegriffUnbekannt} << "1" << "1";
        QTest::newRow("Titel") << "Frau" << "Dr." << QStringList() << "3" << "2";
        QTest::newRow("unbekannter Titel") << "Frau" << "Magister" << QStringList() << "3" << "1";
        QTest::newRow("inaktiver Titel") << "Frau" << "Prof." << QStringList() << "3" << "1";
    }

    void anredeUndTitel()
    {
        QFETCH(QString, anrede);
        QFETCH(QString, titel);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, anredeId);
        QFETCH(QString, titelId);
        // Loaded with keys 2 and 1, so a change to 3 or 2 shows in the saved row.
        const QString id = debitor({{"ANREDE_ID", 2}, {"TITEL_ID", 1}});
        starten(QString(), id);
        Fenster f;
        for (int i = 0; i < meldungen.size(); ++i)
            m().antworte(Meldungen::Ok);
        // The salutation is looked up when focus moves to the title box on the next line, not
        // while typing.
        f.tippeInListe("jvDBSearchCB_Anrede", anrede);
        f.liste("jvDBSearchCB_Titel")->setFocus();
        QCOMPARE(m().texte(), meldungen);
        if (!meldungen.isEmpty()) {
            QTRY_VERIFY(f.liste("jvDBSearchCB_Anrede")->hasFocus());
            // Every further move out of the box asks again; the save
            // button still saves.
            m().erlaubeAlle();
        }
        f.tippeInListe("jvDBSearchCB_Titel", titel);
        f.ed("edFirma")->setFocus();
        // With an unknown salutation the key saved is 1, as anredeId shows.
        f.speichern();
        if (meldungen.isEmpty())
            QVERIFY(m().boxen().isEmpty());
        const QString kontakt = kontaktVon(id);
        QCOMPARE(kd("ANREDE_ID", kontakt), anredeId);
        QCOMPARE(kd("TITEL_ID", kontakt), titelId);
    }

    // A debtor whose salutation and title were marked inactive: the messages,
    // empty boxes, and the old keys saved until the boxes are left, also
    // when the window is started for the first time in the program's run
    // (the focus must not begin in the salutation box, whose exit the click
    // on the save button would be), and when it is started again while open
    // with the focus in one of the boxes (the move to the defined field must
    // not be their exit); leaving the empty salutation box finds the empty
    // first entry without a message.
    void inaktiveAnredeUndTitel_data()
    {
        QTest::addColumn<bool>("ersterStart");
        QTest::addColumn<QString>("offenMitFokus"); // empty: closed before the Start
        QTest::newRow("erster Start im Programmlauf") << true << QString();
        QTest::newRow("nach einem anderen Debitor") << false << QString();
        QTest::newRow("offen, Fokus in der Anrede") << false << "jvDBSearchCB_Anrede";
        QTest::newRow("offen, Fokus im Titel") << false << "jvDBSearchCB_Titel";
    }

    void inaktiveAnredeUndTitel()
    {
        QFETCH(bool, ersterStart);
        QFETCH(QString, offenMitFokus);
        if (ersterStart) {
            // A new window whose first Start in the program's run is the one below.
            neuesFenster();
        } else {
            // Keys 2 and 2 are active entries, so this Start shows no box.
            starten(QString(), debitor({{"ANREDE_ID", 2}, {"TITEL_ID", 2}}));
            if (offenMitFokus.isEmpty()) {
                FDebitorverwaltung->close();
            } else {
                // A temporary Fenster is enough to reach the list in the open window.
                SuchKombobox* liste = Fenster().liste(qPrintable(offenMitFokus));
                liste->setFocus();
                QTRY_VERIFY(liste->hasFocus());
            }
        }
        // Keys 4 and 3 name inactive entries.
        const QString id = debitor({{"ANREDE_ID", 4}, {"TITEL_ID", 3}});
        // Two answers, one for each message that Start shows.
        m().antworte(Meldungen::Ok);
        m().antworte(Meldungen::Ok);
        starten(QString(), id);
        // The salutation message comes before the title message.
        QCOMPARE(m().texte(), (QStringList{kAnredeGeloescht, kTitelGeloescht}));
        QCOMPARE(m().boxen().at(0).typ, Meldungen::Typ::Information);
        Fenster f;
        // Both boxes are empty, yet the first save below keeps the old keys.
        QCOMPARE(f.liste("jvDBSearchCB_Anrede")->ItemIndex(), -1);
        QCOMPARE(f.liste("jvDBSearchCB_Titel")->ItemIndex(), -1);
        f.speichern();
        const QString kontakt = kontaktVon(id);
        QCOMPARE(kd("ANREDE_ID", kontakt), QStringLiteral("4"));
        QCOMPARE(kd("TITEL_ID", kontakt), QStringLiteral("3"));

        // Entering and leaving both empty boxes resolves them to the empty first entry, key 1.
        f.liste("jvDBSearchCB_Anrede")->setFocus();
        f.liste("jvDBSearchCB_Titel")->setFocus();
        f.ed("edFirma")->setFocus();
        f.speichern();
        // Still only the two boxes from Start: leaving the empty boxes shows none.
        QCOMPARE(m().boxen().size(), 2);
        QCOMPARE(kd("ANREDE_ID", kontakt), QStringLiteral("1"));
        QCOMPARE(kd("TITEL_ID", kontakt), QStringLiteral("1"));
    }

    // An id that names no debtor: the lookups' messages, "not found", and
    // nothing can be saved.
    void unbekannteId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("keine Zeile") << "999999";
        QTest::newRow("keine Zahl") << "abc";
        QTest::newRow("Muster") << "%";
        QTest::newRow("leer") << "";
    }

    void unbekannteId()
    {
        QFETCH(QString, id);
        // Two debtors exist, so the table is not empty; "%" and "" must still name no row.
        debitor();
        debitor();
        // The number of boxes before the last three is not fixed, so every box is allowed.
        m().erlaubeAlle();
        FDebitorverwaltung->Start(QString(), id);
        QVERIFY(FDebitorverwaltung->isVisible());
        const QStringList texte = m().texte();
        QVERIFY2(texte.size() >= 3, qPrintable(texte.join(QLatin1Char('|'))));
        // Only the tail is checked: the two lookup messages, then kNichtGefunden.
        QCOMPARE(texte.mid(texte.size() - 3), (QStringList{kAnredeGeloescht, kTitelGeloescht, kNichtGefunden}));
        QCOMPARE(m().boxen().last().typ, Meldungen::Typ::Information);
        Fenster f;
        QVERIFY(!f.btnSpeichern()->isEnabled());
        const int kontakte = anzahl("KONTAKTDATEN");
        m().leeren();
        // setText fills the required fields without the exit handling; the postcode is then typed
        // and left so that its place resolves.
        for (const char* name : {"edFirma", "edStrasse1", "edTelG1"})
            f.ed(name)->setText(QStringLiteral("x"));
        f.tippe("edPLZ", QStringLiteral("20095"));
        f.weiter();
        // The button is enabled by hand to show that the save itself does nothing.
        f.btnSpeichern()->setEnabled(true);
        f.speichern();
        QVERIFY(m().boxen().isEmpty());
        // No note, no box and no new contact row.
        QVERIFY(!notizGezeigt(QStringLiteral("Gespeichert")));
        QCOMPARE(anzahl("KONTAKTDATEN"), kontakte);

        // The next Start with a debtor that exists may save again.
        FDebitorverwaltung->close();
        starten(QString(), debitor());
        // The same Fenster still fits, since close and Start keep the same window object.
        QVERIFY(f.btnSpeichern()->isEnabled());
    }

    // A search the database refuses is a failure with the driver's text,
    // and the user is back at the ribbon.
    void sucheVerweigert()
    {
        const QString id = debitor();
        Programmfixture::ribbon()->setHideTabs(true);
        // A missing LAENDER table makes the window's search fail inside Start.
        TestDatenbank::ausfuehren("RENAME TABLE LAENDER TO LAENDER_WEG");
        m().antworte(Meldungen::Ok);
        FDebitorverwaltung->Start(QString(), id);
        // The name is restored right after Start, before any check, so a failing check cannot
        // leave the table renamed for later tests.
        TestDatenbank::ausfuehren("RENAME TABLE LAENDER_WEG TO LAENDER");
        QCOMPARE(m().boxen().size(), 1);
        // One error box whose text names the table; then the window is hidden and the tabs shown.
        QCOMPARE(m().boxen().at(0).symbol, Meldungen::Symbol::Fehler);
        QVERIFY2(m().boxen().at(0).text.contains(QStringLiteral("LAENDER")), qPrintable(m().boxen().at(0).text));
        QVERIFY(!FDebitorverwaltung->isVisible());
        QVERIFY(!Programmfixture::ribbon()->hideTabs());
    }

    // Every control the save reads goes to its own column: one control at a
    // time takes a value no column holds (or is the one ticked box), and
    // after the save exactly its column holds it. The pairs are the form's,
    // written here, not taken from the window.
    void jedesFeldInSeineSpalte_data()
    {
        QTest::addColumn<QString>("steuer");
        QTest::addColumn<QString>("spalte"); // TABELLE.SPALTE; empty: the value reaches no column
        QTest::addColumn<QString>("wert");   // empty: a check box, ticked
        // Without wert the value is "neu:" plus the name without its first two letters, e.g.
        // "edFirma" gives "neu:Firma"; numeric fields get 4711 to 4715 instead.
        const auto text = [](const char* steuer, const char* spalte, const QString& wert = QString()) {
            const QString name = QLatin1String(steuer);
            QTest::newRow(steuer) << name << QString::fromLatin1(spalte)
                                  << (wert.isEmpty() ? QStringLiteral("neu:") + name.mid(2) : wert);
        };
        // An empty wert marks the row as a check box to tick.
        const auto haken = [](const char* steuer, const char* spalte) {
            QTest::newRow(steuer) << QString::fromLatin1(steuer) << QString::fromLatin1(spalte) << QString();
        };
        // Shown and saved into the record, but no column of a debtor's.
        text("edKundenNr", "");
        // The target of each control is written here by hand, so a control that writes into
        // another column fails its row.
        text("edFirma", "KONTAKTDATEN.FIRMA");
        text("edFirma_Zusatz", "KONTAKTDATEN.FIRMA_ZUSATZ");
        text("edNachname", "KONTAKTDATEN.NACHNAME");
        text("edVorname", "KONTAKTDATEN.VORNAME");
        text("edAbteilung", "KONTAKTDATEN.ABTEILUNG");
        text("edStrasse1", "KONTAKTDATEN.STRASSE1");
        text("edStrasse2", "KONTAKTDATEN.STRASSE2");
        text("edPostfach", "KONTAKTDATEN.POSTFACH");
        text("edTelP", "KONTAKTDATEN.TEL_P");
        text("edTelG1", "KONTAKTDATEN.TEL_G1");
        text("edTelG2", "KONTAKTDATEN.TEL_G2");
        text("edHandy", "KONTAKTDATEN.HANDY");
        text("edFaxG", "KONTAKTDATEN.FAX_G");
        text("edEMailP", "KONTAKTDATEN.EMAIL_P");
        text("edEMailG", "KONTAKTDATEN.EMAIL_G");
        text("edSkontoT", "DEBITOREN.SKONTO_TAGE", QStringLiteral("4711"));
        text("edSkontoP", "DEBITOREN.SKONTO_PROZENT", QStringLiteral("4712"));
        text("edRabattP", "DEBITOREN.RABATT_PROZENT", QStringLiteral("4713"));
        text("edZahlungszielT", "DEBITOREN.ZAHLUNGSZIEL", QStringLiteral("4714"));
        text("edKreditlimitte", "DEBITOREN.KREDITLIMIT", QStringLiteral("4715"));
        haken("cbPortofrei", "DEBITOREN.PORTOFREI");
        haken("cbMahnsperre", "DEBITOREN.MAHNSPERRE");
        haken("cbLiefersperre", "DEBITOREN.LIEFERSPERRE");
        haken("cbRechnungssperre", "DEBITOREN.RECHNUNGSSPERRE");
        haken("cbSammelrechnung", "DEBITOREN.SAMMELRECHNUNG");
        haken("cbAbrechnung_SAP", "DEBITOREN.ABRECHNUNG_SAP");
        haken("cbAbrechnung_BH", "DEBITOREN.ABRECHNUNG_BH");
        haken("cbWerbung_Brief", "DEBITOREN.WERBUNG_BRIEF");
        haken("cbWerbung_Email", "DEBITOREN.WERBUNG_EMAIL");
        haken("cbKursprogramm", "DEBITOREN.KURSPROGRAMM");
        text("edBank1", "KONTAKTDATEN.BANK1");
        text("edBLZ1", "KONTAKTDATEN.BLZ1");
        text("edSwift1", "KONTAKTDATEN.SWIFT1");
        text("edIBAN1", "KONTAKTDATEN.IBAN1");
        text("edKonto1", "KONTAKTDATEN.KONTO1");
        text("edKontoinhaber1", "KONTAKTDATEN.KONTOINHABER1");
        text("edBank2", "KONTAKTDATEN.BANK2");
        text("edBLZ2", "KONTAKTDATEN.BLZ2");
        text("edSwift2", "KONTAKTDATEN.SWIFT2");
        text("edIBAN2", "KONTAKTDATEN.IBAN2");
        text("edKonto2", "KONTAKTDATEN.KONTO2");
        text("edKontoinhaber2", "KONTAKTDATEN.KONTOINHABER2");
    }

    void jedesFeldInSeineSpalte()
    {
        QFETCH(QString, steuer);
        QFETCH(QString, spalte);
        QFETCH(QString, wert);
        const QString id = debitor();
        starten(QString(), id);
        Fenster f;
        // All ten boxes are cleared first, so after the save exactly one debtor column can hold
        // "J".
        for (QCheckBox* h : f.w->findChildren<QCheckBox*>())
            h->setChecked(false);
        if (wert.isEmpty())
            f.cb(qPrintable(steuer))->setChecked(true);
        else
            f.ed(qPrintable(steuer))->setText(wert);
        f.speichern();
        QVERIFY(m().boxen().isEmpty());
        QVERIFY(notizGezeigt(QStringLiteral("Gespeichert")));

        // Ticks are searched for only in the debtor row, because the contact row holds DEBITOR "J"
        // from debitor().
        const QMap<QString, QString> debitorzeile = zeile(QStringLiteral("DEBITOREN"), QStringLiteral("DEBITOR_ID"), id);
        if (wert.isEmpty()) {
            QCOMPARE(spaltenMit(debitorzeile, QStringLiteral("J")), QStringList{spalte});
            return;
        }
        QMap<QString, QString> werte =
            zeile(QStringLiteral("KONTAKTDATEN"), QStringLiteral("KONTAKTDATEN_ID"), kontaktVon(id));
        // The prefixes keep the two rows' keys apart, so the merge loses nothing.
        werte.insert(debitorzeile);
        // edKundenNr's value reaches no column, so its expected list is empty.
        QCOMPARE(spaltenMit(werte, wert), spalte.isEmpty() ? QStringList() : QStringList{spalte});
    }

    // Quotes, backslashes, parameter and comment markers, SQL and line
    // breaks reach the database as typed.
    void feindlicherText()
    {
        const QString id = debitor();
        starten(QString(), id);
        Fenster f;
        const QList<QPair<const char*, QString>> felder{
            {"edFirma", "O'Brien\"); DROP TABLE DEBITOREN; --"},
            {"edFirma_Zusatz", "\\\\ \\' \\\" %_"},
            {"edNachname", ":Nachname ?"},
            {"edStrasse1", "'; UPDATE KONTAKTDATEN SET FIRMA='x"},
            {"edStrasse2", "/* kein Kommentar */ # -- "},
            {"edPostfach", "`PLZ`"},
            {"edTelG1", "😀 ünï"},
            {"edTelG2", "NULL"},
            {"edEMailP", "a@b.c'"},
            {"edSwift1", ":Kontaktdaten_ID"},
        };
        // setText puts each text in as it stands, without typing.
        for (const auto& e : felder)
            f.ed(e.first)->setText(e.second);
        const QString anmerkung = QStringLiteral("Zeile 1\n\"; DELETE FROM DEBITOREN; --\n\\' 😀");
        f.c<QPlainTextEdit>("Memo1")->setPlainText(anmerkung);
        f.speichern();
        QVERIFY(m().boxen().isEmpty());
        const QString kontakt = kontaktVon(id);
        const QList<QPair<QString, const char*>> spalten{
            {"FIRMA", "edFirma"},       {"FIRMA_ZUSATZ", "edFirma_Zusatz"}, {"NACHNAME", "edNachname"},
            {"STRASSE1", "edStrasse1"}, {"STRASSE2", "edStrasse2"},         {"POSTFACH", "edPostfach"},
            {"TEL_G1", "edTelG1"},      {"TEL_G2", "edTelG2"},              {"EMAIL_P", "edEMailP"},
            {"SWIFT1", "edSwift1"}};
        // Each column must equal what its edit holds; the next line also pins the first value to
        // its literal text.
        for (const auto& s : spalten)
            QCOMPARE(kd(s.first, kontakt), f.ed(s.second)->text());
        QCOMPARE(kd("FIRMA", kontakt), QStringLiteral("O'Brien\"); DROP TABLE DEBITOREN; --"));
        // Edited remarks are stored with the line breaks of the stored texts.
        QCOMPARE(deb("ANMERKUNGEN", id), QString(anmerkung).replace(QLatin1String("\n"), QLatin1String("\r\n")));
        // Rows remain, so none of the embedded statements ran.
        QVERIFY(anzahl("DEBITOREN") > 0);
    }

    // The six "..." buttons: one message box, nothing else.
    void inArbeit()
    {
        const QString id = debitor();
        starten(QString(), id);
        Fenster f;
        for (const char* name : {"JvXPButton2", "JvXPButton3", "JvXPButton5", "JvXPButton9", "JvXPButton12",
                                 "JvXPButton11"}) {
            // Cleared for each button, so each click must show exactly one box.
            m().leeren();
            m().antworte(Meldungen::Ok);
            QTest::mouseClick(f.c<QToolButton>(name), Qt::LeftButton);
            QCOMPARE(m().boxen().size(), 1);
            const Meldungen::Anfrage a = m().boxen().at(0);
            QCOMPARE(a.text, kInArbeit);
            QCOMPARE(a.form, Meldungen::Form::Box);
            QCOMPARE(a.titel, QStringLiteral("Information"));
            QCOMPARE(a.symbol, Meldungen::Symbol::Kein);
            QCOMPARE(a.knoepfe, int(Meldungen::Ok));
        }
        // The buttons change nothing shown next to them.
        QCOMPARE(f.ed("edRgEmpfaenger")->text(), QStringLiteral("10002"));
        QCOMPARE(f.ed("edBank1")->text(), QStringLiteral("Bank Eins"));
        QVERIFY(f.w->isVisible());
    }

    // "Modus beenden" closes the window and shows the ribbon's tabs.
    void modusBeenden()
    {
        starten(QString(), debitor());
        Programmfixture::ribbon()->setHideTabs(true);
        // A temporary Fenster finds the button; after the click the window is hidden and the tabs
        // are shown.
        QTest::mouseClick(Fenster().c<QPushButton>("BitBtn1"), Qt::LeftButton);
        QVERIFY(!FDebitorverwaltung->isVisible());
        QVERIFY(!Programmfixture::ribbon()->hideTabs());
    }
};

// QTEST_MAIN supplies main with a QApplication; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TstTFDebitorverwaltung)
#include "tst_tfdebitorverwaltung.moc"
