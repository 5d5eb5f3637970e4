/*
 * Drives the group-rights window end to end through its real widgets, checking the rows it writes
 * to ZUGRIFFSRECHTE and the message boxes it raises. One Programmfixture, created once in
 * initTestCase, holds the program, the signed-in user and the test database for every test
 * function, so database rows persist between tests and each test first sets the rows it depends
 * on. The helpers in the anonymous namespace look up each widget by object name on the current
 * FGruppenrechte window and drive it with clicks and typing. Each test opens the window through
 * the main window's action as the admitted employee, names a group, loads a module/submodule pair,
 * edits the boxes or value fields and saves. The test then compares the scripted boxes and the
 * stored columns.
 */
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "access/Rechte_pruefen.h"
#include "access/TFGruppenrechte.h"
#include "app/TFMain.h"
#include "core/Benutzer.h"
#include "core/TFKurzmeldung.h"
#include "tests/support/Meldungszeilen.h"
#include "tests/support/Notizhilfe.h"
#include "tests/support/Steuerelement.h"
#include "platform/DbAbfrage.h"
#include "platform/Ribbon.h"
#include "platform/SenkrechtesLabel.h"
#include "platform/SuchKombobox.h"
#include "tests/access/Anmeldehilfe.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/TestDatenbank.h"

namespace {

// Text of the box raised when the named group has no rights row for the loaded pair; fsgr1 appends
// "modul/submodul" to it.
const QString kFSGR1 = QStringLiteral("Es konnten keine Benutzerrechte geladen werden,\r"
                                      "bitte informieren Sie einen Administrator!\r\r\r"
                                      "Errorcode: FSGR1/");
// First of the two boxes a refused employee sees; the kAblehnung dialog follows it.
const QString kNichtZugelassen = QStringLiteral("Sie besitzen nicht die erforderlichen Rechte!");
// The refusal dialog names 100/002, and zulassung expects it even for an employee whose group
// holds 255 on that pair.
const QString kAblehnung = QStringLiteral("Sie besitzen nicht die erforderlichen Rechte, um dieses Modul zu starten!\r\n"
                                          "\r\n"
                                          "Modul:        100\r\n"
                                          "SubModul: 002");
// Warning raised by a save while the window holds no group key; that save writes no row and shows
// no notice.
const QString kKeineGruppe = QStringLiteral("Bitte wählen Sie eine vorhandene Benutzergruppe aus.");

// The check boxes from the highest bit to the lowest.
const char* const kKaesten[] = {"cb11", "cb12", "cb13", "cb14", "cb15", "cb16", "cb17", "cb18"};

// A box with an OK button.
QString box(const QString& titel, Meldungen::Symbol symbol, const QString& text)
{
    // Builds the line that Meldungszeilen::boxen produces for such a box, so whole recorded boxes
    // can be compared as strings.
    return Meldungszeilen::box(titel, symbol, Meldungen::Ok, Meldungen::KeinKnopf, text);
}

QString fsgr1(const QString& modul, const QString& submodul)
{
    // For example, fsgr1("300", "001") expects a text ending in "Errorcode: FSGR1/300/001" under
    // the title "Problem".
    return box(QStringLiteral("Problem"), Meldungen::Symbol::Fehler, kFSGR1 + modul + QLatin1Char('/') + submodul);
}

// A column of the group's rights row for the module key ("" when none).
QString recht(const QString& spalte, const QString& gruppe, const QString& modul, const QString& submodul)
{
    // The column name is pasted into the SQL by arg() while the key values are bound, which is why
    // callers pass the reserved column as "`USER`".
    return TestDatenbank::wert(QStringLiteral("SELECT %1 FROM ZUGRIFFSRECHTE WHERE BENUTZERGRUPPE_ID = :G "
                                              "AND MODUL = :M AND SUBMODUL = :S")
                                   .arg(spalte),
                               {{QStringLiteral("G"), gruppe}, {QStringLiteral("M"), modul}, {QStringLiteral("S"), submodul}});
}

// With the default "1 = 1" condition this counts every row of the table, which tests compare
// before and after a save.
int zeilen(const QString& bedingung = QStringLiteral("1 = 1"))
{
    return TestDatenbank::anzahl(QStringLiteral("SELECT count(*) FROM ZUGRIFFSRECHTE WHERE ") + bedingung);
}


// Resolves the widget on each call rather than caching it, so the helpers keep working after
// vorDemErstenLaden deletes the window and the action builds a new one.
template <typename T>
T* c(const char* name)
{
    return steuerelement<T>(FGruppenrechte, name);
}

QLineEdit* ed(const char* name) { return c<QLineEdit>(name); }
QLabel* lbl(const char* name) { return c<QLabel>(name); }
SuchKombobox* gruppenfeld() { return c<SuchKombobox>("jvDBSearchCB_Benutzergruppen"); }
QWidget* panel3() { return c<QWidget>("Panel3"); }
QPushButton* speichernKnopf() { return c<QPushButton>("BitBtn4"); }

// The ticked boxes, by name.
QStringList angekreuzt()
{
    // Names come back in kKaesten order, highest bit first, so a stored 65 (64 + 1) reads as
    // {"cb12", "cb18"}.
    QStringList namen;
    for (const char* name : kKaesten)
        if (c<QCheckBox>(name)->isChecked())
            namen << QLatin1String(name);
    return namen;
}

// Clicks the boxes until exactly these are ticked.
void ankreuzen(const QStringList& namen)
{
    // Only boxes whose state differs are clicked. A real mouse click toggles the box through the
    // window's own handlers, just as a user's click would.
    for (const char* name : kKaesten) {
        QCheckBox* kasten = c<QCheckBox>(name);
        if (kasten->isChecked() != namen.contains(QLatin1String(name)))
            QTest::mouseClick(kasten, Qt::LeftButton);
    }
}

// Types into a field as a user does, replacing its text.
void tippe(QWidget* feld, QLineEdit* edit, const QString& text)
{
    // Focus goes to the field first so that focus moving away later triggers the window's reaction
    // to leaving it.
    feld->setFocus();
    // Selecting all lets the typed text replace the old text instead of being appended.
    edit->selectAll();
    // Typing nothing would leave the selection in place, so an empty text is produced by deleting
    // the selection.
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Delete);
    Anmeldehilfe::tippen(feld, text);
}

void tippe(const char* name, const QString& text) { tippe(ed(name), ed(name), text); }

// Focus and keys go to the combo box itself while the selection is made in its line edit.
void gruppeNennen(const QString& name) { tippe(gruppenfeld(), gruppenfeld()->lineEdit(), name); }

// The group is left for the key fields, then the pair is loaded.
void laden(const QString& modul, const QString& submodul)
{
    // Typing the module moves the focus off the group field, so the group is looked up before the
    // load button is clicked.
    tippe("edModul", modul);
    tippe("edSubmodul", submodul);
    QTest::mouseClick(c<QPushButton>("btnLaden"), Qt::LeftButton);
}

void speichern()
{
    // The notice is hidden first, so notizGezeigt and the isVisible checks afterwards can only
    // reflect this save.
    FKurzmeldung->hide();
    QTest::mouseClick(speichernKnopf(), Qt::LeftButton);
}

}

// The user is switched through the global User and reset in init. Message answers are queued on
// the fixture's scripted messages before the step that raises them.
class TstTFGruppenrechte : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> fx;
    QString m_admin;      // the one admitted employee
    QString m_andere;     // every right, but another employee
    QString m_verwaltung; // groups
    QString m_lager;
    QString m_alt;        // marked deleted
    QString m_lagerist;   // an employee of m_lager

    // Scripted message boxes: antworte queues an answer for the next box, and boxen records the
    // boxes shown.
    SkriptMeldungen& m() { return fx->meldungen(); }

    // Opens the window the way the menu does, through the main window's action; the caller must be
    // the admitted employee for it to become visible.
    void oeffnen()
    {
        FMain->findChild<QAction*>(QStringLiteral("actGruppenrechte_mutieren"))->trigger();
        QVERIFY(FGruppenrechte->isVisible());
    }

    // The window opened with the rights of "Lager" on "200" / "002" (value
    // wert) loaded.
    void lagerGeladen(int wert)
    {
        // The group's row is set before the window opens, so the load reads exactly this value.
        Programmfixture::rechteSetzen(m_lager, {{"200", "002", wert}});
        oeffnen();
        gruppeNennen(QStringLiteral("Lager"));
        laden(QStringLiteral("200"), QStringLiteral("002"));
    }

    // Runs the step while the table is missing: the driver's error, naming
    // the table, is the one box shown.
    void ohneTabelle(const QString& tabelle, const std::function<void()>& schritt)
    {
        // Removes the table for the duration of the step. One Ok is queued for the driver's error
        // box, and the table is restored before the checks so that later queries work.
        TestDatenbank::OhneTabelle weg(tabelle);
        m().antworte(Meldungen::Ok);
        schritt();
        weg.zurueck();
        QCOMPARE(m().boxen().size(), 1);
        QCOMPARE(m().boxen().first().titel, QStringLiteral("Halvaro"));
        QVERIFY2(m().boxen().first().text.contains(tabelle), qPrintable(m().boxen().first().text));
    }

    QStringList boxen() const { return Meldungszeilen::boxen(fx->meldungen()); }

private slots:
    // Verwaltung gets 255 on three pairs; Lager starts without rows; Alt is made inactive.
    void initTestCase()
    {
        fx = std::make_unique<Programmfixture>(QStringLiteral("tfgruppenrechte"));
        // The first employee of the database is the admitted one.
        m_admin = fx->anmelden({});
        // The window admits only this employee; zulassung shows that a group holding every right
        // is still refused.
        QCOMPARE(m_admin, QStringLiteral("1"));
        m_verwaltung = Programmfixture::gruppeAnlegen(QStringLiteral("Verwaltung"));
        m_lager = Programmfixture::gruppeAnlegen(QStringLiteral("Lager"));
        m_alt = Programmfixture::gruppeAnlegen(QStringLiteral("Alt"));
        // The group id is appended to the SQL as text.
        TestDatenbank::ausfuehren(QStringLiteral("UPDATE BENUTZERGRUPPEN SET INAKTIV = \"J\" WHERE BENUTZERGRUPPE_ID = ")
                                  + m_alt);
        Programmfixture::rechteSetzen(m_verwaltung, {{"100", "002", 255}, {"100", "001", 255}, {"200", "002", 255}});
        m_andere = Programmfixture::mitarbeiterAnlegen(QStringLiteral("Andere"), QStringLiteral("andere"),
                                                       QStringLiteral("x"), m_verwaltung);
        m_lagerist = Programmfixture::mitarbeiterAnlegen(QStringLiteral("Lagerist"), QStringLiteral("lager"),
                                                         QStringLiteral("x"), m_lager);
        // The captions row for 300/001 gives only value 1 and value 8 a caption; neuesPaar relies
        // on value 2 having none.
        TestDatenbank::ausfuehren(QStringLiteral(
            "INSERT INTO ZUGRIFFSRECHTE_BEZEICHNUNG (MODUL, SUBMODUL, BEZEICHNUNG, BEZEICHNUNG_WERT1, "
            "BEZEICHNUNG_WERT8) VALUES (\"300\", \"001\", \"Lagerbuchung\", \"Menge\", \"Betrag\")"));

        // The fixture has signed the user in already.
        TFMain::Anmeldung = [] { return true; };
        // The window must be shown and active for the simulated clicks and keys to reach its
        // widgets.
        FMain->show();
        QVERIFY(QTest::qWaitForWindowActive(FMain));
    }

    void cleanupTestCase()
    {
        FMain->hide();
        // Releasing the fixture ends the program and its database for the whole run.
        fx.reset();
    }

    void init()
    {
        // Clears the boxes of the previous test and restores the admitted user, since several
        // tests sign in as someone else.
        m().leeren();
        User.Mitarbeiter_ID = m_admin;
    }

    void cleanup()
    {
        // Closing through the cancel button is what the later checks need: the window hidden and
        // the ribbon tabs shown again.
        if (FGruppenrechte->isVisible())
            QTest::mouseClick(c<QPushButton>("btnAbbruch"), Qt::LeftButton);
        QVERIFY(!FGruppenrechte->isVisible());
        QVERIFY(!Programmfixture::ribbon()->hideTabs());
        PRUEFE_MELDUNGEN(m());
    }

    // Nothing has been loaded in this window yet: the command makes a new
    // one, as at the program's first opening.
    void vorDemErstenLaden()
    {
        // Deleting the window must set the global pointer to null, as the next line checks, so
        // that the action builds a new one.
        delete FGruppenrechte.data();
        QVERIFY(!FGruppenrechte);
        oeffnen();
        QVERIFY(Programmfixture::ribbon()->hideTabs());
        QCOMPARE(FGruppenrechte->parentWidget(), FMain->findChild<QWidget*>(QStringLiteral("Formularpanel"))->parentWidget());
        QVERIFY(!panel3()->isVisible());
        // The button column stands at the right edge over the full height.
        QWidget* knoepfe = c<QWidget>("Panel2");
        QCOMPARE(knoepfe->geometry().right(), FGruppenrechte->width() - 1);
        QCOMPARE(knoepfe->height(), FGruppenrechte->height());
        QCOMPARE(gruppenfeld()->Text(), QString());
        // Alt, being marked inactive, is not offered.
        QCOMPARE(gruppenfeld()->count(), 4); // the empty first group, Verwaltung, Lager and the tester's
        QCOMPARE(gruppenfeld()->itemText(1), QStringLiteral("Gruppe tester"));

        // The panel follows whether the field holds text, not whether that text names a group: "L"
        // already shows it.
        gruppeNennen(QStringLiteral("L"));
        QVERIFY(panel3()->isVisible());
        gruppeNennen(QString());
        QVERIFY(!panel3()->isVisible());
        gruppeNennen(QStringLiteral("Lager"));
        QVERIFY(panel3()->isVisible());
        // Enter does not make the typed text an entry of the list.
        gruppeNennen(QStringLiteral("Neu"));
        QTest::keyClick(gruppenfeld()->lineEdit(), Qt::Key_Return);
        QCOMPARE(gruppenfeld()->count(), 4);

        // Before any load, labels and fields still hold their design-time texts.
        QCOMPARE(lbl("lblModulNr")->text(), QStringLiteral("Label2"));
        QCOMPARE(lbl("lblSubModulNr")->text(), QStringLiteral("Label2"));
        QCOMPARE(lbl("lblBezeichnung")->text(), QStringLiteral("Bezeichnung"));
        QCOMPARE(lbl("lblWert8")->text(), QStringLiteral("lblWert8"));
        QCOMPARE(ed("edWert3")->text(), QStringLiteral("edWert3"));
        // The save stays disabled until a load has completed.
        QVERIFY(!speichernKnopf()->isEnabled());
        QCOMPARE(c<QPushButton>("BitBtn5")->text(), QStringLiteral("F2 Speichern      "));
        QVERIFY(!c<QPushButton>("BitBtn5")->isEnabled());

        // The captions above the boxes, turned, all ending on one line.
        const QStringList erwartet{QStringLiteral("Vollzugriff"), QStringLiteral("Admin"),
                                   QStringLiteral("Stufe 3 - Schreiben"), QStringLiteral("Stufe 3 - Lesen"),
                                   QStringLiteral("Stufe 2 - Schreiben (Gruppenleiter)"),
                                   QStringLiteral("Stufe 2 - Lesen "), QStringLiteral("Stufe 1 - Schreiben (Normal)"),
                                   QStringLiteral("Stufe 1 - Lesen ")};
        // The eight turned captions (JvLabel2 to JvLabel9) are checked in the order of the list
        // above. All bottoms share one y, and height greater than width shows the text runs
        // upright.
        for (int i = 0; i < 8; ++i) {
            auto* l = c<SenkrechtesLabel>(qPrintable(QStringLiteral("JvLabel%1").arg(i + 2)));
            QCOMPARE(l->text(), erwartet.at(i));
            QCOMPARE(l->y() + l->height(), 262);
            QVERIFY(l->height() > l->width());
        }
    }

    void zulassung_data()
    {
        QTest::addColumn<bool>("zugelassen");
        QTest::newRow("der zugelassene Mitarbeiter") << true;
        QTest::newRow("ein anderer mit allen Rechten") << false;
    }

    void zulassung()
    {
        QFETCH(bool, zugelassen);
        User.Mitarbeiter_ID = zugelassen ? m_admin : m_andere;
        // A refused user raises two boxes, so two answers are queued.
        if (!zugelassen) {
            m().antworte(Meldungen::Ok);
            m().antworte(Meldungen::Ok);
        }
        FMain->findChild<QAction*>(QStringLiteral("actGruppenrechte_mutieren"))->trigger();
        QCOMPARE(FGruppenrechte->isVisible(), zugelassen);
        // The ribbon tabs are hidden exactly while the window is open.
        QCOMPARE(Programmfixture::ribbon()->hideTabs(), zugelassen);
        if (zugelassen) {
            QCOMPARE(boxen(), QStringList());
            return;
        }
        QCOMPARE(boxen(), (QStringList{box(QStringLiteral("Hinweis"), Meldungen::Symbol::Warnung, kNichtZugelassen),
                                       Meldungszeilen::dialog(Meldungen::Typ::Information, Meldungen::Ok, kAblehnung)}));
    }

    // A database error while the window opens is shown; the window stays
    // shut and the tabs come back.
    void oeffnenScheitert()
    {
        // With the groups table gone, the opening fails on its first query.
        ohneTabelle(QStringLiteral("BENUTZERGRUPPEN"), [] {
            FMain->findChild<QAction*>(QStringLiteral("actGruppenrechte_mutieren"))->trigger();
        });
        QVERIFY(!FGruppenrechte->isVisible());
        QVERIFY(!Programmfixture::ribbon()->hideTabs());
    }

    void flaggen_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<QStringList>("kaesten");
        // 65 = 64 + 1 ticks cb12 (bit 6) and cb18 (bit 0); 128 ticks only cb11.
        QTest::newRow("Admin und Stufe 1 - Lesen") << 65 << QStringList{"cb12", "cb18"};
        QTest::newRow("alle acht") << 255 << QStringList{"cb11", "cb12", "cb13", "cb14", "cb15", "cb16", "cb17", "cb18"};
        QTest::newRow("keines") << 0 << QStringList{};
        QTest::newRow("Vollzugriff") << 128 << QStringList{"cb11"};
    }

    // Loading shows a stored value in the boxes; ticking them and saving
    // stores that value again.
    void flaggen()
    {
        QFETCH(int, wert);
        QFETCH(QStringList, kaesten);
        Programmfixture::rechteSetzen(m_lager, {{"200", "002", wert}});
        oeffnen();
        gruppeNennen(QStringLiteral("Lager"));
        laden(QStringLiteral("200"), QStringLiteral("002"));
        QCOMPARE(angekreuzt(), kaesten);
        QVERIFY(speichernKnopf()->isEnabled());

        // Storing the complement, for example 255 - 65 = 190, reloads the opposite ticks.
        // ankreuzen then has to click every box, so the saved value can only come from those
        // clicks.
        Programmfixture::rechteSetzen(m_lager, {{"200", "002", 255 - wert}});
        laden(QStringLiteral("200"), QStringLiteral("002"));
        ankreuzen(kaesten);
        speichern();
        QVERIFY(notizGezeigt());
        QCOMPARE(recht(QStringLiteral("`USER`"), m_lager, QStringLiteral("200"), QStringLiteral("002")),
                 QString::number(wert));
        // The save updates the existing row rather than adding one.
        QCOMPARE(zeilen(QStringLiteral("MODUL = \"200\" AND SUBMODUL = \"002\" AND BENUTZERGRUPPE_ID = ") + m_lager), 1);
    }

    // A pair without a row: the message, an empty panel, and the save
    // creates the row; the next save updates it.
    void neuesPaar()
    {
        oeffnen();
        gruppeNennen(QStringLiteral("Verwaltung"));
        // The answer is for the FSGR1 box, since Verwaltung has no row for 300/001.
        m().antworte(Meldungen::Ok);
        laden(QStringLiteral("300"), QStringLiteral("001"));
        QCOMPARE(boxen(), QStringList{fsgr1(QStringLiteral("300"), QStringLiteral("001"))});
        QCOMPARE(angekreuzt(), QStringList());
        QCOMPARE(ed("edWert1")->text(), QString());
        QCOMPARE(lbl("lblBezeichnung")->text(), QStringLiteral("Lagerbuchung"));
        QCOMPARE(lbl("lblWert1")->text(), QStringLiteral("Menge"));
        QCOMPARE(lbl("lblWert2")->text(), QString());
        QCOMPARE(lbl("lblWert8")->text(), QStringLiteral("Betrag"));
        QCOMPARE(lbl("lblModulNr")->text(), QStringLiteral("300"));
        QCOMPARE(lbl("lblSubModulNr")->text(), QStringLiteral("001"));

        const int vorher = zeilen();
        // cb12 alone is bit 6, so the new row must hold 64.
        ankreuzen({"cb12"});
        tippe("edWert1", QStringLiteral("10"));
        speichern();
        QVERIFY(notizGezeigt());
        QCOMPARE(zeilen(), vorher + 1);
        const QString id = recht(QStringLiteral("ZUGRIFFSRECHTE_ID"), m_verwaltung, "300", "001");
        QCOMPARE(recht(QStringLiteral("`USER`"), m_verwaltung, "300", "001"), QStringLiteral("64"));
        QCOMPARE(recht(QStringLiteral("USER_ID"), m_verwaltung, "300", "001"), QStringLiteral("0"));
        QCOMPARE(recht(QStringLiteral("BUTTON"), m_verwaltung, "300", "001"), QStringLiteral("0"));
        QCOMPARE(recht(QStringLiteral("WERT1_MAX"), m_verwaltung, "300", "001"), QStringLiteral("10"));

        // cb11 plus cb12 is 128 + 64 = 192, stored in the same row with the same id.
        ankreuzen({"cb11", "cb12"});
        speichern();
        QCOMPARE(zeilen(), vorher + 1);
        QCOMPARE(recht(QStringLiteral("ZUGRIFFSRECHTE_ID"), m_verwaltung, "300", "001"), id);
        QCOMPARE(recht(QStringLiteral("`USER`"), m_verwaltung, "300", "001"), QStringLiteral("192"));
    }

    // The save writes the pair of the last load, not the edited numbers.
    void paarDesLetztenLadens()
    {
        // 200/001 is deleted so that a save to the edited pair would show up as a new row.
        Programmfixture::rechteSetzen(m_lager, {{"200", "002", 1}});
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM ZUGRIFFSRECHTE WHERE BENUTZERGRUPPE_ID = %1 AND "
                                                 "MODUL = \"200\" AND SUBMODUL = \"001\"")
                                      .arg(m_lager));
        oeffnen();
        gruppeNennen(QStringLiteral("Lager"));
        laden(QStringLiteral("200"), QStringLiteral("002"));
        // The edited key fields are not loaded, so the save still targets 200/002 and the label
        // keeps "002".
        tippe("edModul", QStringLiteral("200"));
        tippe("edSubmodul", QStringLiteral("001"));
        ankreuzen({"cb11"});
        speichern();
        QCOMPARE(recht(QStringLiteral("`USER`"), m_lager, "200", "002"), QStringLiteral("128"));
        QCOMPARE(zeilen(QStringLiteral("BENUTZERGRUPPE_ID = %1 AND SUBMODUL = \"001\"").arg(m_lager)), 0);
        QCOMPARE(lbl("lblSubModulNr")->text(), QStringLiteral("002"));
    }

    void werte_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gespeichert");
        // The typed 25 characters are stored as the first 20.
        QTest::newRow("25 Zeichen") << "edWert3" << "ABCDEFGHIJKLMNOPQRSTUVWXY" << "ABCDEFGHIJKLMNOPQRST";
        // A character the codepage cannot hold is stored as "?".
        QTest::newRow("nicht in der Codepage") << "edWert8" << QStringLiteral("Ωmega") << "?mega";
    }

    void werte()
    {
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(QString, gespeichert);
        lagerGeladen(64);
        tippe(qPrintable(feld), getippt);
        speichern();
        // The column is taken from the field's last digit: edWert3 gives WERT3_MAX.
        const QString spalte = QStringLiteral("WERT%1_MAX").arg(feld.right(1));
        QCOMPARE(recht(spalte, m_lager, "200", "002"), gespeichert);
        // A value-only save leaves the flags as loaded.
        QCOMPARE(recht(QStringLiteral("`USER`"), m_lager, "200", "002"), QStringLiteral("64"));
    }

    void unbekannteGruppe_data()
    {
        QTest::addColumn<QString>("name");
        // One name matches no group; the other names the group marked inactive.
        QTest::newRow("kein Gruppenname") << "Niemand";
        QTest::newRow("als gelöscht markiert") << "Alt";
    }

    // The load goes ahead with the empty key; the save writes nothing.
    void unbekannteGruppe()
    {
        QFETCH(QString, name);
        oeffnen();
        gruppeNennen(name);
        m().antworte(Meldungen::Ok);
        laden(QStringLiteral("200"), QStringLiteral("002"));
        // The failed lookup leaves the key empty, but the load still runs and raises FSGR1.
        QCOMPARE(FGruppenrechte->sBenutzergruppe_ID, QString());
        QCOMPARE(boxen(), QStringList{fsgr1(QStringLiteral("200"), QStringLiteral("002"))});

        const int vorher = zeilen();
        ankreuzen({"cb11"});
        // This answer is for the warning about the missing group.
        m().antworte(Meldungen::Ok);
        speichern();
        QCOMPARE(boxen().last(), box(QStringLiteral("Hinweis"), Meldungen::Symbol::Warnung, kKeineGruppe));
        QCOMPARE(zeilen(), vorher);
        QVERIFY(!FKurzmeldung->isVisible());
    }

    // Loaded for one group, then another named and saved without a new
    // load: the loaded flags and values go to the group named last.
    void speichernFuerZuletztGenannteGruppe()
    {
        // Lager holds 65 with value 1 "5"; both travel to Verwaltung on the save.
        Programmfixture::rechteSetzen(m_lager, {{"200", "002", 65, 0, QStringLiteral("5")}});
        Programmfixture::rechteSetzen(m_verwaltung, {{"200", "002", 255}});
        oeffnen();
        gruppeNennen(QStringLiteral("Lager"));
        laden(QStringLiteral("200"), QStringLiteral("002"));
        QCOMPARE(angekreuzt(), (QStringList{"cb12", "cb18"}));
        gruppeNennen(QStringLiteral("Verwaltung"));
        speichern();
        QVERIFY(notizGezeigt());
        QCOMPARE(FGruppenrechte->sBenutzergruppe_ID, m_verwaltung);
        QCOMPARE(recht(QStringLiteral("`USER`"), m_verwaltung, "200", "002"), QStringLiteral("65"));
        QCOMPARE(recht(QStringLiteral("WERT1_MAX"), m_verwaltung, "200", "002"), QStringLiteral("5"));
        // Lager's own row is left as it was.
        QCOMPARE(recht(QStringLiteral("`USER`"), m_lager, "200", "002"), QStringLiteral("65"));
    }

    // A group lookup that fails leaves no key behind: the save that follows
    // writes nothing, not even to the group named before.
    void gruppensucheScheitert()
    {
        lagerGeladen(64);
        QCOMPARE(FGruppenrechte->sBenutzergruppe_ID, m_lager);
        gruppeNennen(QStringLiteral("Verwaltung"));
        // Moving the focus off the group field runs the lookup while the groups table is missing.
        ohneTabelle(QStringLiteral("BENUTZERGRUPPEN"), [] { ed("edModul")->setFocus(); });
        QCOMPARE(FGruppenrechte->sBenutzergruppe_ID, QString());

        const int vorher = zeilen();
        // Verwaltung's current value is read so the test can prove that the failed save leaves it
        // unchanged.
        const QString verwaltung = recht(QStringLiteral("`USER`"), m_verwaltung, "200", "002");
        ankreuzen({"cb11"});
        m().antworte(Meldungen::Ok);
        speichern();
        QCOMPARE(boxen().last(), box(QStringLiteral("Hinweis"), Meldungen::Symbol::Warnung, kKeineGruppe));
        QVERIFY(!FKurzmeldung->isVisible());
        QCOMPARE(zeilen(), vorher);
        QCOMPARE(recht(QStringLiteral("`USER`"), m_lager, "200", "002"), QStringLiteral("64"));
        QCOMPARE(recht(QStringLiteral("`USER`"), m_verwaltung, "200", "002"), verwaltung);
    }

    // A load that fails half-way leaves boxes of one pair under the labels
    // of another: the save stays off until a load completes.
    void ladenBrichtAb()
    {
        // The 100/003 row exists so that the second load gets as far as the boxes before failing
        // on the captions table.
        Programmfixture::rechteSetzen(m_lager, {{"200", "002", 64}, {"100", "003", 1}});
        oeffnen();
        gruppeNennen(QStringLiteral("Lager"));
        laden(QStringLiteral("200"), QStringLiteral("002"));
        QVERIFY(speichernKnopf()->isEnabled());

        ohneTabelle(QStringLiteral("ZUGRIFFSRECHTE_BEZEICHNUNG"),
                    [] { laden(QStringLiteral("100"), QStringLiteral("003")); });
        // The boxes show 100/003's value 1 while the label still reads "002".
        QCOMPARE(angekreuzt(), QStringList{"cb18"});
        QCOMPARE(lbl("lblSubModulNr")->text(), QStringLiteral("002"));
        QVERIFY(!speichernKnopf()->isEnabled());

        // A load that completes enables the save again, and the failed load wrote nothing to
        // 200/002.
        laden(QStringLiteral("100"), QStringLiteral("003"));
        QVERIFY(speichernKnopf()->isEnabled());
        QCOMPARE(recht(QStringLiteral("`USER`"), m_lager, "200", "002"), QStringLiteral("64"));
    }

    // A save the database refuses shows the driver's text and no notice.
    void speichernScheitert()
    {
        lagerGeladen(64);
        ankreuzen({"cb11"});
        // The save fails on the missing rights table, and the driver's error is its only box.
        ohneTabelle(QStringLiteral("ZUGRIFFSRECHTE"), [] { speichern(); });
        QVERIFY(!FKurzmeldung->isVisible());
        // The stored value stays 64 although cb11 was ticked.
        QCOMPARE(recht(QStringLiteral("`USER`"), m_lager, "200", "002"), QStringLiteral("64"));
    }

    // The main window's action through to a saved row, which the rights
    // check of the group's members then reads; the next opening shows what
    // this one left.
    void vomBefehlBisZumRecht()
    {
        // The row is deleted so that the rights check first meets a missing row and the window
        // then has to create it.
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM ZUGRIFFSRECHTE WHERE BENUTZERGRUPPE_ID = %1 AND "
                                                 "MODUL = \"200\" AND SUBMODUL = \"001\"")
                                      .arg(m_lager));
        User.Mitarbeiter_ID = m_lagerist;
        int vorher = -1;
        // The rights row is missing: its message, then the refusal.
        m().antworte(Meldungen::Ok);
        m().antworte(Meldungen::Ok);
        // With no row the check fails and reports 0 through the pointer.
        QVERIFY(!Rechte_pruefen(QStringLiteral("200"), QStringLiteral("001"), 64, &vorher));
        QCOMPARE(vorher, 0);
        QCOMPARE(m().boxen().size(), 2);
        QVERIFY(m().boxen().first().text.endsWith(QLatin1String("Errorcode: FSBR1/200/001")));

        User.Mitarbeiter_ID = m_admin;
        oeffnen();
        QVERIFY(Programmfixture::ribbon()->hideTabs());
        gruppeNennen(QStringLiteral("Lager"));
        m().antworte(Meldungen::Ok);
        laden(QStringLiteral("200"), QStringLiteral("001"));
        // cb12 plus cb18 stores 64 + 1 = 65, which contains the 64 bit the check needs.
        ankreuzen({"cb12", "cb18"});
        speichern();
        QVERIFY(notizGezeigt());
        QCOMPARE(recht(QStringLiteral("`USER`"), m_lager, "200", "001"), QStringLiteral("65"));

        QTest::mouseClick(c<QPushButton>("btnAbbruch"), Qt::LeftButton);
        QVERIFY(!FGruppenrechte->isVisible());
        QVERIFY(!Programmfixture::ribbon()->hideTabs());

        User.Mitarbeiter_ID = m_lagerist;
        int nachher = -1;
        // The check now passes and reports the stored 65.
        QVERIFY(Rechte_pruefen(QStringLiteral("200"), QStringLiteral("001"), 64, &nachher));
        QCOMPARE(nachher, 65);

        User.Mitarbeiter_ID = m_admin;
        // Cancelling does not discard the window, so reopening shows the group, ticks and loaded
        // pair left by this test, with the panel hidden.
        oeffnen();
        QVERIFY(!panel3()->isVisible());
        QCOMPARE(gruppenfeld()->Text(), QStringLiteral("Lager"));
        QCOMPARE(FGruppenrechte->sBenutzergruppe_ID, m_lager);
        QCOMPARE(angekreuzt(), (QStringList{"cb12", "cb18"}));
        QCOMPARE(lbl("lblSubModulNr")->text(), QStringLiteral("001"));
        QVERIFY(speichernKnopf()->isEnabled());
    }

    void IntToBin_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("ziffern");
        // Eight digits, highest bit first, zero-padded: 65 = 64 + 1 gives 01000001.
        QTest::newRow("65") << 65 << "01000001";
        QTest::newRow("0") << 0 << "00000000";
        QTest::newRow("255") << 255 << "11111111";
        QTest::newRow("128") << 128 << "10000000";
    }

    void IntToBin()
    {
        QFETCH(int, wert);
        QFETCH(QString, ziffern);
        // The value is passed as quint8, so only 0 to 255 can reach the function.
        QCOMPARE(TFGruppenrechte::IntToBin(static_cast<quint8>(wert)), ziffern);
    }
};

QTEST_MAIN(TstTFGruppenrechte)
#include "tst_tfgruppenrechte.moc"
