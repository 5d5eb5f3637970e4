/*
 * Drives the employee search dialog through its main-window action and checks its layout, the
 * search run on each key release, the folding of the result list, and what it hands back through
 * the main window's two transfer parameters. It also checks the refusals that keep the dialog from
 * showing at all. initTestCase fills the test database once with a country, a postcode, three user
 * groups with rights and seven employees, one of them inactive. init then resets the
 * least-characters setting, clears the contact query and builds a fresh dialog watched by a show
 * counter, and cleanup deletes that dialog and checks that the ribbon tabs are usable again. Each
 * test opens the dialog through oeffne, which runs its checks while the modal dialog is up;
 * answers to the questions the dialog asks are queued on the message recorder before the action is
 * triggered.
 */
#include <QtTest>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"
#include "core/Benutzer.h"
#include "tests/support/Modalhelfer.h"
#include "platform/Ribbon.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/SkriptMeldungen.h"
#include "app/TFMain.h"
#include "contact_windows/TFMitarbeiter_suchen.h"
#include "tests/support/TestDatenbank.h"
#include "contacts/TfdmKontakt.h"

using TestDatenbank::einfuegen;

namespace {

// The question asked when Continue is pressed and no matching active employee exists; lines are
// separated by CR LF, and ergebnis and frageNeinBleibtOffen compare the recorded text with it
// exactly.
const QString kFrage = QStringLiteral("Die gesuchte Datensatz existiert noch nicht.\r\n\r\n"
                                      "Soll ein neuer Datensatz angelegt werden?");

// Every active employee, as the grid shows them ("PersNr|Login|Name").
const QString kAdmin = QStringLiteral("10001|admin|Berger");
const QString kMueller = QStringLiteral("10002|mueller|Müller");
const QString kMuehlberg = QStringLiteral("10003|mhb|Mühlberg");
const QString kWolf = QStringLiteral("10010|kwolf|Wolf");
const QString kGast = QStringLiteral("20001|gast|Gast");
// The inactive employee "Müllerin" (PersNr 10004) has no constant because no expected result may
// contain it; "Ohnerecht" belongs to a group without a rights row and is still listed.
const QString kOhne = QStringLiteral("30001|ohne|Ohnerecht");

// The offscreen platform reports every change of a window's size limits,
// which the folding makes at each step; nothing else is dropped.
QtMessageHandler g_vorherigeAusgabe = nullptr;
// Compares the whole text, so only that exact message is dropped; every other message goes to the
// handler that was active before initTestCase installed this one.
void ausgabe(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    g_vorherigeAusgabe(typ, kontext, text);
}

// True only when the ribbon neither hides its tabs nor keeps the tab bar hidden; oeffne proves the
// tabs are hidden while the dialog is up, and this proves they come back once the dialog has gone
// or was refused.
bool tabsFrei()
{
    Ribbon* r = Programmfixture::ribbon();
    return !r->hideTabs() && r->tabBar()->isVisible();
}

// Writes a contact row and an employee row under the same id, so the :K parameter fills both keys
// of the second insert; salutation, title, postcode, department and status all point to row 1 set
// up in initTestCase. INAKTIV "J" marks an employee the search must leave out.
void mitarbeiter(int id, const QString& persNr, const QString& login, const QString& name, int gruppe,
                 const QString& inaktiv = QStringLiteral("N"))
{
    einfuegen(QStringLiteral("INSERT INTO KONTAKTDATEN (KONTAKTDATEN_ID, ANREDE_ID, TITEL_ID, VORNAME, NACHNAME, "
                             "PLZ_ID, MITARBEITER) VALUES (:K, 1, 1, \"Vorname\", :N, 1, \"J\")"),
              {{QStringLiteral("K"), id}, {QStringLiteral("N"), name}});
    einfuegen(QStringLiteral("INSERT INTO MITARBEITER (MITARBEITER_ID, KONTAKTDATEN_ID, PERSONALNUMMER, LOGINNAME, "
                             "BENUTZERGRUPPE_ID, ABTEILUNG_ID, MA_ANG_STATUS_ID, INAKTIV) "
                             "VALUES (:K, :K, :P, :L, :G, 1, 1, :I)"),
              {{QStringLiteral("K"), id},
               {QStringLiteral("P"), persNr},
               {QStringLiteral("L"), login},
               {QStringLiteral("G"), gruppe},
               {QStringLiteral("I"), inaktiv}});
}

// The signed-in user's own value of the least number of characters; a null
// text removes it, so the default of the settings store applies.
void minimum(const QString& wert)
{
    // Removes the key for every user and PC before writing, so at most the one row inserted below
    // is left for the dialog to read.
    TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM EINSTELLUNGEN WHERE KEY1 = \"SUCHZEICHEN_MINIMUM\""));
    // The value is bound as text, so einstellungUngueltig can store words, an empty text or "3x"
    // where a number is expected; only a null text leaves the row out.
    if (!wert.isNull())
        einfuegen(QStringLiteral("INSERT INTO EINSTELLUNGEN (PC_NAME, MITARBEITER_ID, MODUL, KEY1, WERT) "
                                 "VALUES (\"\", 1, \"MITARBEITER\", \"SUCHZEICHEN_MINIMUM\", :W)"),
                  {{QStringLiteral("W"), wert}});
}

// Counts how often a widget is shown.
class Zeigezaehler : public QObject {
public:
    int anzahl = 0;
    // Counts every Show event the filtered object receives; init resets the count for each test,
    // and the refusal tests expect zero.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++anzahl;
        // Returning false lets every event continue to the dialog unchanged.
        return false;
    }
};

// The dialog's controls, found by their names.
struct Suche {
    QDialog* dialog;
    QLineEdit* edPersonalNr;
    QLineEdit* edLoginname;
    QLineEdit* edNachname;
    QPushButton* BitBtn1;
    QPushButton* BitBtn4;
    DatenGitter* JvDBGrid1;
    QWidget* JvSecretPanel1;
    QWidget* JvSecretPanel2;

    // Looks each control up once by object name, searching all descendants; findChild yields null
    // for a name it cannot find, and dialog is null if the widget is no QDialog.
    explicit Suche(QWidget* w)
        : dialog(qobject_cast<QDialog*>(w)),
          edPersonalNr(w->findChild<QLineEdit*>(QStringLiteral("edPersonalNr"))),
          edLoginname(w->findChild<QLineEdit*>(QStringLiteral("edLoginname"))),
          edNachname(w->findChild<QLineEdit*>(QStringLiteral("edNachname"))),
          BitBtn1(w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))),
          BitBtn4(w->findChild<QPushButton*>(QStringLiteral("BitBtn4"))),
          JvDBGrid1(w->findChild<DatenGitter*>(QStringLiteral("JvDBGrid1"))),
          JvSecretPanel1(w->findChild<QWidget*>(QStringLiteral("JvSecretPanel1"))),
          JvSecretPanel2(w->findChild<QWidget*>(QStringLiteral("JvSecretPanel2")))
    {
    }

    // Used by the data-driven tests, whose rows name the field to type in as text.
    QLineEdit* feld(const QString& name) const { return dialog->findChild<QLineEdit*>(name); }

    // Key by key, so that every character raises its own key-up; umlauts go
    // as single events. "\b" is Backspace, "\n" Enter.
    static void tippe(QLineEdit* feld, const QString& text)
    {
        for (const QChar c : text) {
            // Backspace and Enter go through QTest::keyClick, since they carry no text to insert.
            if (c == QLatin1Char('\b')) {
                QTest::keyClick(feld, Qt::Key_Backspace);
                continue;
            }
            if (c == QLatin1Char('\n')) {
                QTest::keyClick(feld, Qt::Key_Return);
                continue;
            }
            // Qt's key codes for letters are the upper-case code points, so 'k' is sent as
            // Qt::Key_K and 'ü' as U+00DC, which is Qt::Key_Udiaeresis; the lower-case character
            // still travels as the event text.
            const int taste = c.toUpper().unicode();
            // Press and release are sent directly, each with the character as text, so the line
            // edit inserts it and the dialog sees a key-up for that single character.
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &druck);
            QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &los);
        }
    }

    // The frame geometry includes any window-manager frame, so heights measured before and after
    // framing can be compared.
    int hoehe() const { return dialog->frameGeometry().height(); }
    // A window manager frames the window a moment after it is shown (the
    // offscreen platform never does); the dialog then finishes its first
    // fold with the frame counted.
    void rahmenAbwarten() const
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QTRY_VERIFY(dialog->frameGeometry().height() > dialog->height());
        // Waits until the folded height has settled; the tests accept 188 to 197 pixels folded and
        // 409 to 419 unfolded.
        QTRY_VERIFY2(hoehe() <= 197, qPrintable(QString::number(hoehe())));
    }
    bool aufgeklappt() const
    {
        // The two checks are not negations of each other: a half-folded state, such as one panel
        // shown and the grid hidden, makes both false, and suchen compares both so such a state
        // fails.
        return JvSecretPanel1->isVisible() && JvSecretPanel2->isVisible() && JvDBGrid1->isVisible();
    }
    bool zugeklappt() const
    {
        return !JvSecretPanel1->isVisible() && !JvSecretPanel2->isVisible() && !JvDBGrid1->isVisible();
    }

    // Reads the grid's model, not the painted cells, so rows left from an earlier search still
    // count while the list is folded, as the "%% nur genau so" row expects; cells are joined with
    // "|" to match constants such as kAdmin.
    QStringList zeilen() const
    {
        QStringList l;
        const QAbstractItemModel* m = JvDBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList z;
            for (int s = 0; s < m->columnCount(); ++s)
                z << m->data(m->index(r, s)).toString();
            l << z.join(QLatin1Char('|'));
        }
        return l;
    }

    // Order is personal number, login name, surname, matching the expected lists in
    // enterMitEinemTreffer and backspaceMitEinemTreffer.
    QStringList felder() const { return {edPersonalNr->text(), edLoginname->text(), edNachname->text()}; }
};

}

class TstTFMitarbeiter_suchen : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> m_fx;
    // Points at the fixture's recorder; init sets it again before each test.
    SkriptMeldungen* m_meldungen = nullptr;
    // Installed on each new dialog in init; counts how often that dialog was shown.
    Zeigezaehler m_gezeigt;

    // Triggering this action runs the main window's whole path: rights check, reading the
    // least-characters setting, then the modal dialog.
    QAction* befehl() { return FMain->findChild<QAction*>(QStringLiteral("actMitarbeiter_suchen")); }

    // "&Mitarbeiter mutieren" in the main window; the action runs while the
    // dialog is shown, which is closed afterwards if it is still open.
    bool oeffne(const std::function<void(const Suche&)>& aktion)
    {
        bool gezeigt = false;
        beimNaechstenModalenFenster([&](QWidget* w) {
            gezeigt = true;
            const Suche s(w);
            // Read before the action, because an action that closes the dialog may already have
            // freed the tabs.
            const bool gesperrt = Programmfixture::ribbon()->hideTabs();
            aktion(s);
            QVERIFY(gesperrt);
            // Only a dialog the action left open is rejected; aufbau shows that a rejected dialog
            // reports "Abbruch".
            if (s.dialog->isVisible())
                s.dialog->reject();
        });
        befehl()->trigger();
        return gezeigt;
    }

private slots:
    void initTestCase()
    {
        g_vorherigeAusgabe = qInstallMessageHandler(ausgabe);
        m_fx = std::make_unique<Programmfixture>(QStringLiteral("tfmitarbeiter_suchen"));
        TFMain::Anmeldung = nullptr;
        // The search alone: what it hands over is checked here, the employee
        // window it would lead to is not opened.
        TFMain::Mitarbeiterverwaltung = {};
        FMain->showMaximized();

        // Country 1 and postcode 1 are the rows mitarbeiter refers to by fixed id.
        TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO LAENDER (LAND_ID, LAND) VALUES (1, \"Schweiz\")"));
        TestDatenbank::ausfuehren(
            QStringLiteral("INSERT INTO PLZ (PLZ_ID, PLZ, ORT, LAENDER_ID) VALUES (1, \"8000\", \"Zürich\", 1)"));
        TestDatenbank::ausfuehren(QStringLiteral(
            "INSERT INTO BENUTZERGRUPPEN (BENUTZERGRUPPE_ID, BENUTZERGRUPPE, INAKTIV, POSITION) VALUES "
            "(2, \"Personal\", \"N\", 2), (3, \"Gäste\", \"N\", 3), (4, \"Ohne Rechte\", \"N\", 4)"));
        // Group 2 gets 64 on module 200, submodule 001 and may open the search; group 3 gets 63
        // and is refused, and group 4 has no row at all, as zugriffVerweigert_data expects.
        Programmfixture::rechteSetzen(QStringLiteral("2"), {{"200", "001", 64}});
        Programmfixture::rechteSetzen(QStringLiteral("3"), {{"200", "001", 63}});
        // Employee 1 is the user init signs in; all seven rows are made once here, so tests that
        // change a row must set it back.
        mitarbeiter(1, QStringLiteral("10001"), QStringLiteral("admin"), QStringLiteral("Berger"), 2);
        mitarbeiter(2, QStringLiteral("10002"), QStringLiteral("mueller"), QStringLiteral("Müller"), 2);
        mitarbeiter(3, QStringLiteral("10003"), QStringLiteral("mhb"), QStringLiteral("Mühlberg"), 2);
        mitarbeiter(4, QStringLiteral("10010"), QStringLiteral("kwolf"), QStringLiteral("Wolf"), 2);
        mitarbeiter(5, QStringLiteral("20001"), QStringLiteral("gast"), QStringLiteral("Gast"), 3);
        // Inactive, yet its name starts with "Mü" and its number with "100", so the searches for
        // those texts show that inactive rows are left out.
        mitarbeiter(6, QStringLiteral("10004"), QStringLiteral("alt"), QStringLiteral("Müllerin"), 2,
                    QStringLiteral("J"));
        mitarbeiter(7, QStringLiteral("30001"), QStringLiteral("ohne"), QStringLiteral("Ohnerecht"), 4);
    }

    void cleanupTestCase() { m_fx.reset(); }

    void init()
    {
        // Answers or boxes left over from the previous test must not leak into this one.
        m_fx->meldungen().leeren();
        m_meldungen = &m_fx->meldungen();
        Programmfixture::angemeldet(QStringLiteral("1"));
        // With no user value, the default from the settings store applies;
        // backspaceMitEinemTreffer shows it treats three characters as enough and two as too few.
        minimum(QString());
        // Each test starts without a search result, and with a window of its
        // own, made as the program makes it.
        fdmKontakt->quKontakt->setSQL(QString());
        // FMitarbeiter_suchen is read through data(), so it may already be null here, and deleting
        // null does nothing.
        delete FMitarbeiter_suchen.data();
        // Parented to the main window, which is how the program makes it.
        FMitarbeiter_suchen = new TFMitarbeiter_suchen(FMain);
        m_gezeigt.anzahl = 0;
        FMitarbeiter_suchen->installEventFilter(&m_gezeigt);
    }

    void cleanup()
    {
        // Runs before the message check and the delete, so modal-window helper state from a failed
        // test does not carry over.
        Modalhelfer_aufraeumen();
        PRUEFE_MELDUNGEN(*m_meldungen);
        delete FMitarbeiter_suchen.data();
        // A dialog deleted or refused in any state must leave the ribbon tabs free.
        QVERIFY(tabsFrei());
    }

    void aufbau()
    {
        QVERIFY(oeffne([](const Suche& s) {
            QCOMPARE(s.dialog->objectName(), QStringLiteral("FMitarbeiter_suchen"));
            QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Mitarbeiter suchen"));
            QVERIFY(s.dialog->isModal());
            // The design width, fixed at 681 pixels, whereas the height changes with folding.
            QCOMPARE(s.dialog->width(), 681);
            QCOMPARE(s.dialog->findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(),
                     QStringLiteral("Mitarbeiterdaten mutieren"));
            QCOMPARE(s.dialog->findChild<QLabel*>(QStringLiteral("lblMatNr"))->text(), QStringLiteral("Pers.-Nr."));
            QCOMPARE(s.dialog->findChild<QLabel*>(QStringLiteral("lblBuchungsNr_WE"))->text(),
                     QStringLiteral("Loginname"));
            QCOMPARE(s.dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Name"));
            QCOMPARE(s.edPersonalNr->placeholderText(), QStringLiteral("PersonalNr"));
            QCOMPARE(s.edLoginname->placeholderText(), QStringLiteral("Loginname"));
            QCOMPARE(s.edNachname->placeholderText(), QStringLiteral("Nachname"));
            QCOMPARE(s.edLoginname->maxLength(), 30);
            QCOMPARE(s.edNachname->maxLength(), 30);
            // Only the two text fields are limited to 30 characters; the personal number field
            // allows more.
            QVERIFY(s.edPersonalNr->maxLength() > 30);
            QCOMPARE(s.BitBtn1->text(), QStringLiteral("F2 Weiter"));
            QVERIFY(s.BitBtn1->isDefault());
            // Continue stays disabled until a search has run.
            QVERIFY(!s.BitBtn1->isEnabled());
            QCOMPARE(s.BitBtn4->text(), QStringLiteral("Fx Abbruch"));
            QVERIFY(!s.BitBtn4->isDefault());

            const QStringList titel{"PersNr.", "Loginname", "NAME"};
            for (int i = 0; i < titel.size(); ++i)
                QCOMPARE(s.JvDBGrid1->model()->headerData(i, Qt::Horizontal).toString(), titel.at(i));
            // Sized to fit in the proportion of their design widths, none narrower than 100 pixels.
            for (int i = 0; i < titel.size(); ++i)
                QVERIFY(s.JvDBGrid1->columnWidth(i) >= 100);
            // The name column's design width is more than twice that of the number column, and the
            // proportion survives the fitting.
            QVERIFY(s.JvDBGrid1->columnWidth(2) > 2 * s.JvDBGrid1->columnWidth(0));
            QCOMPARE(s.JvDBGrid1->farbe(), QColor(255, 255, 128));
            QCOMPARE(s.JvDBGrid1->wechselFarbe(), QColor(251, 251, 253));
            QCOMPARE(s.JvDBGrid1->festeFarbe(), QColor(98, 198, 251));
            QCOMPARE(s.JvDBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
            QVERIFY(s.JvDBGrid1->mehrfachauswahl());
            QCOMPARE(s.JvDBGrid1->cursor().shape(), Qt::PointingHandCursor);
            // The grid shows the contact module's shared query, which init clears for each test.
            QCOMPARE(s.JvDBGrid1->abfrage(), fdmKontakt->dsKontakt->DataSet());

            QVERIFY(s.zugeklappt());
            // Focus arrives through the event loop after showing, so the check polls.
            QTRY_VERIFY(s.edPersonalNr->hasFocus());
        }));
        // Closing with reject leaves "Abbruch" as the first transfer parameter.
        QCOMPARE(FMain->Uebergabeparameter1(), QStringLiteral("Abbruch"));
    }

    // Each row sets the least number of characters, the field typed in, the keys typed, the
    // expected rows in order and whether the list unfolds. Rows are sorted descending by the
    // column of the field typed in: "Mü" in the name field gives Müller before Mühlberg, and "%%"
    // in the login field gives ohne, mueller, mhb, kwolf, gast, admin.
    void suchen_data()
    {
        QTest::addColumn<QString>("mindest");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<bool>("aufgeklappt");

        const QString nr = QStringLiteral("edPersonalNr");
        const QString login = QStringLiteral("edLoginname");
        const QString name = QStringLiteral("edNachname");
        // Two characters under a minimum of 3 run no search, and the grid stays empty because init
        // cleared the query.
        QTest::newRow("unter dem Minimum: keine Suche") << "3" << name << "Mü" << QStringList() << false;
        QTest::newRow("Minimum erreicht") << "3" << name << "Mül" << QStringList{kMueller} << true;
        QTest::newRow("Name absteigend, Gelöschte fehlen") << "2" << name << "Mü" << QStringList{kMueller, kMuehlberg}
                                                           << true;
        // The comparison ignores case, so "mÜl" still finds Müller.
        QTest::newRow("Gross/klein nach Sortierfolge") << "3" << name << "mÜl" << QStringList{kMueller} << true;
        QTest::newRow("Personalnummer absteigend")
            << "3" << nr << "100" << QStringList{kWolf, kMuehlberg, kMueller, kAdmin} << true;
        QTest::newRow("Loginname") << "3" << login << "kwo" << QStringList{kWolf} << true;
        QTest::newRow("kein Treffer") << "3" << name << "Xyz" << QStringList() << true;
        // Quotes and an equals sign find no row, and suchen also checks that the table still holds
        // seven employees.
        QTest::newRow("feindlicher Text") << "3" << name << "\" OR \"\"=\"" << QStringList() << true;
        QTest::newRow("%% trotz Minimum 5") << "5" << login << "%%"
                                            << QStringList{kOhne, kMueller, kMuehlberg, kWolf, kGast, kAdmin} << true;
        // "%%a" is short: the list folds, and the result of "%%" stays.
        QTest::newRow("%% nur genau so") << "5" << login << "%%a"
                                         << QStringList{kOhne, kMueller, kMuehlberg, kWolf, kGast, kAdmin} << false;
        // Backspace in an empty field leaves zero characters, which a minimum of 0 accepts, so
        // every active employee is listed in descending personal-number order, 30001 first.
        QTest::newRow("Minimum 0: leeres Feld listet alle")
            << "0" << nr << "\b" << QStringList{kOhne, kGast, kWolf, kMuehlberg, kMueller, kAdmin} << true;
        QTest::newRow("Minimum -1") << "-1" << login << "\b"
                                    << QStringList{kOhne, kMueller, kMuehlberg, kWolf, kGast, kAdmin} << true;
    }

    void suchen()
    {
        QFETCH(QString, mindest);
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(QStringList, erwartet);
        QFETCH(bool, aufgeklappt);

        // The setting is read when the dialog is opened, so it must be written before oeffne.
        minimum(mindest);
        QVERIFY(oeffne([&](const Suche& s) {
            Suche::tippe(s.feld(feld), getippt);
            QCOMPARE(s.zeilen(), erwartet);
            QCOMPARE(s.aufgeklappt(), aufgeklappt);
            QCOMPARE(s.zugeklappt(), !aufgeklappt);
            QCOMPARE(s.BitBtn1->isEnabled(), aufgeklappt);
            // After any hit the first row is current, which Continue and Enter act upon.
            if (!erwartet.isEmpty())
                QCOMPARE(s.JvDBGrid1->currentIndex().row(), 0);
            // The search must not leave a busy cursor behind.
            QVERIFY(!QApplication::overrideCursor());
        }));
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM MITARBEITER")), 7);
    }

    // Traces one typing sequence under the default minimum: "Mü" stays folded at its start height,
    // "Mül" unfolds to 409 to 419 pixels, "Müll" keeps that height, two backspaces back to "Mü"
    // fold again, and another "l" unfolds before Abbruch closes the dialog.
    void auf_und_zuklappen()
    {
        int beiStart = 0, auf = 0, nochmals = 0, zu = 0;
        bool panelsAuf = false, panelsZu = false;
        QVERIFY(oeffne([&](const Suche& s) {
            s.rahmenAbwarten();
            beiStart = s.hoehe();
            Suche::tippe(s.edNachname, QStringLiteral("Mü"));
            QCOMPARE(s.hoehe(), beiStart); // folding while folded changes nothing
            Suche::tippe(s.edNachname, QStringLiteral("l"));
            auf = s.hoehe();
            panelsAuf = s.aufgeklappt();
            Suche::tippe(s.edNachname, QStringLiteral("l"));
            nochmals = s.hoehe();
            Suche::tippe(s.edNachname, QStringLiteral("\b\b"));
            zu = s.hoehe();
            panelsZu = s.zugeklappt();
            Suche::tippe(s.edNachname, QStringLiteral("l"));
            QVERIFY(s.aufgeklappt());
            s.BitBtn4->click(); // closing folds the list
        }));
        QVERIFY2(beiStart >= 188 && beiStart <= 197, qPrintable(QString::number(beiStart)));
        QVERIFY2(auf >= 409 && auf <= 419, qPrintable(QString::number(auf)));
        QVERIFY(panelsAuf);
        QCOMPARE(nochmals, auf);
        QVERIFY2(zu >= 188 && zu <= 197, qPrintable(QString::number(zu)));
        QVERIFY(panelsZu);
        // Read after the dialog has closed: closing also folds the list, so the window is at
        // folded height for the next opening.
        const int nachSchliessen = FMitarbeiter_suchen->frameGeometry().height();
        QVERIFY2(nachSchliessen >= 188 && nachSchliessen <= 197, qPrintable(QString::number(nachSchliessen)));
    }

    // The outer heights, frame included, are the same at the first opening
    // (before the window manager has framed the window) and at the second.
    void hoehenBeiErsterUndZweiterOeffnung()
    {
        QList<int> zu, auf;
        // init runs once per test, so both passes open the same dialog object and the second pass
        // sees it as the program would on a later call.
        for (int lauf = 0; lauf < 2; ++lauf) {
            QVERIFY(oeffne([&](const Suche& s) {
                s.rahmenAbwarten();
                zu << s.hoehe();
                QVERIFY(s.zugeklappt());
                Suche::tippe(s.edNachname, QStringLiteral("Mül"));
                auf << s.hoehe();
                QVERIFY(s.aufgeklappt());
                s.BitBtn4->click();
            }));
        }
        QCOMPARE(zu.size(), 2);
        QVERIFY2(zu.at(0) >= 188 && zu.at(0) <= 197, qPrintable(QString::number(zu.at(0))));
        QVERIFY2(auf.at(0) >= 409 && auf.at(0) <= 419, qPrintable(QString::number(auf.at(0))));
        // The first folded height may be measured before the window manager framed the window;
        // rahmenAbwarten makes both values include the frame.
        QCOMPARE(zu.at(1), zu.at(0));
        QCOMPARE(auf.at(1), auf.at(0));
    }

    // The login "mh" is too short to search; "Mül" in the name field then finds only Müller, and
    // the backspace to "Mü" folds the list and empties the other two fields while the single old
    // hit stays. A first Enter copies that hit into the three fields and enables Continue without
    // closing; a second Enter presses Continue, which returns an empty status and the employee id
    // "2".
    void enterMitEinemTreffer()
    {
        QStringList nachRueck, nachEnter;
        bool weiterNachRueck = true, weiterNachEnter = false, offenNachEnter = false, zuNachEnter = false;
        QVERIFY(oeffne([&](const Suche& s) {
            Suche::tippe(s.edLoginname, QStringLiteral("mh"));
            Suche::tippe(s.edNachname, QStringLiteral("Mül\b"));
            // Below the minimum: folded, no continue; the single old hit stays.
            nachRueck = s.felder();
            weiterNachRueck = s.BitBtn1->isEnabled();
            QVERIFY(s.zugeklappt());
            Suche::tippe(s.edNachname, QStringLiteral("\n"));
            nachEnter = s.felder();
            weiterNachEnter = s.BitBtn1->isEnabled();
            offenNachEnter = s.dialog->isVisible();
            zuNachEnter = s.zugeklappt();
            QCOMPARE(FMain->Uebergabeparameter1(), QStringLiteral("Abbruch"));
            // The second Enter presses "F2 Weiter".
            Suche::tippe(s.edNachname, QStringLiteral("\n"));
        }));
        QCOMPARE(nachRueck, (QStringList{"", "", "Mü"}));
        QVERIFY(!weiterNachRueck);
        QCOMPARE(nachEnter, (QStringList{"10002", "mueller", "Müller"}));
        QVERIFY(weiterNachEnter);
        QVERIFY(offenNachEnter);
        QVERIFY(zuNachEnter);
        QCOMPARE(FMain->Uebergabeparameter1(), QString());
        QCOMPARE(FMain->Uebergabeparameter2(), QStringLiteral("2"));
    }

    void backspaceMitEinemTreffer_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("bleibt");
        QTest::addColumn<bool>("aufgeklappt");

        // With the default minimum, "Müll" minus one character keeps three and stays unfolded,
        // while "Mül" drops to two and folds.
        QTest::newRow("bleibt über dem Minimum") << "Müll" << "Mül" << true;
        QTest::newRow("fällt unter das Minimum") << "Mül" << "Mü" << false;
    }

    void backspaceMitEinemTreffer()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, bleibt);
        QFETCH(bool, aufgeklappt);

        QVERIFY(oeffne([&](const Suche& s) {
            Suche::tippe(s.edNachname, getippt);
            QCOMPARE(s.zeilen(), QStringList{kMueller});
            // Filling the other fields by hand shows that a backspace in the name field clears
            // them and disables Continue even when the remaining text still meets the minimum.
            s.edPersonalNr->setText(QStringLiteral("10002"));
            s.edLoginname->setText(QStringLiteral("mueller"));
            Suche::tippe(s.edNachname, QStringLiteral("\b"));
            QCOMPARE(s.felder(), (QStringList{"", "", bleibt}));
            QVERIFY(!s.BitBtn1->isEnabled());
            QCOMPARE(s.aufgeklappt(), aufgeklappt);
            // The next key that meets the minimum enables continue again.
            Suche::tippe(s.edNachname, QStringLiteral("l"));
            QVERIFY(s.BitBtn1->isEnabled());
            QVERIFY(s.aufgeklappt());
        }));
    }

    // Each row names the field, the keys, how the dialog is left ("Knopf" clicks Continue, "Zeile
    // 2" first clicks the second row, "Abbruch" and "Schliessen" close it, empty means Enter
    // closed it while typing), the answer to the new-record question, and both transfer parameters
    // expected.
    void ergebnis_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("antwort"); // to the question, KeinKnopf: none expected
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("wert2");

        const int keine = Meldungen::KeinKnopf;
        QTest::newRow("gewählt, Knopf") << "edLoginname" << "mue" << "Knopf" << keine << "" << "2";
        QTest::newRow("gewählt, Enter") << "edLoginname" << "kwo\n" << "" << keine << "" << "4";
        // "100" lists Wolf, Mühlberg, Müller, Berger; the second row is Mühlberg, so employee id
        // "3" is handed over.
        QTest::newRow("gewählt, zweite Zeile") << "edPersonalNr" << "100" << "Zeile 2" << keine << "" << "3";
        // No employee has number 99999; answering Yes returns "Neu" together with the typed
        // number.
        QTest::newRow("neu mit Pers.-Nr.") << "edPersonalNr" << "99999" << "Knopf" << int(Meldungen::Ja) << "Neu"
                                           << "99999";
        // A new record started from the name field hands over no second value.
        QTest::newRow("neu ohne Pers.-Nr.") << "edNachname" << "Xyz\n" << "" << int(Meldungen::Ja) << "Neu" << "";
        QTest::newRow("Abbruch") << "edNachname" << "Mül" << "Abbruch" << keine << "Abbruch" << "";
        QTest::newRow("Schliessfeld") << "edNachname" << "Mül" << "Schliessen" << keine << "Abbruch" << "";
    }

    void ergebnis()
    {
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(QString, weg);
        QFETCH(int, antwort);
        QFETCH(QString, status);
        QFETCH(QString, wert2);

        // The question is asked while the dialog runs, so its answer has to be queued before
        // opening.
        if (antwort != Meldungen::KeinKnopf)
            m_meldungen->antworte(antwort);
        bool offen = true;
        QVERIFY(oeffne([&](const Suche& s) {
            Suche::tippe(s.feld(feld), getippt);
            if (weg == QLatin1String("Knopf")) {
                QTest::mouseClick(s.BitBtn1, Qt::LeftButton);
            } else if (weg == QLatin1String("Zeile 2")) {
                const QPoint p = s.JvDBGrid1->visualRect(s.JvDBGrid1->model()->index(1, 0)).center();
                QTest::mouseClick(s.JvDBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
                QTest::mouseClick(s.BitBtn1, Qt::LeftButton);
            } else if (weg == QLatin1String("Abbruch")) {
                QTest::mouseClick(s.BitBtn4, Qt::LeftButton);
            } else if (weg == QLatin1String("Schliessen")) {
                s.dialog->close();
            }
            offen = s.dialog->isVisible();
        }));
        QVERIFY(!offen);
        QCOMPARE(FMain->Uebergabeparameter1(), status);
        QCOMPARE(FMain->Uebergabeparameter2(), wert2);
        if (antwort != Meldungen::KeinKnopf) {
            QCOMPARE(m_meldungen->boxen().size(), 1);
            const Meldungen::Anfrage& frage = m_meldungen->boxen().first();
            QCOMPARE(frage.form, Meldungen::Form::Dialog);
            QCOMPARE(frage.typ, Meldungen::Typ::Bestaetigung);
            // The question offers Yes and No, with No as the default button.
            QCOMPARE(frage.knoepfe, Meldungen::Ja | Meldungen::Nein);
            QCOMPARE(frage.vorgabe, int(Meldungen::Nein));
            QCOMPARE(frage.text, kFrage);
        } else {
            QVERIFY(m_meldungen->boxen().isEmpty());
        }
    }

    void frageNeinBleibtOffen_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("inzwischenGeloescht");
        QTest::newRow("nicht gefunden") << "99999" << false;
        // Employee 2 is found while typing and set inactive before Continue, so Continue searches
        // again, finds nothing and asks.
        QTest::newRow("inzwischen gelöscht") << "10002" << true;
    }

    void frageNeinBleibtOffen()
    {
        QFETCH(QString, getippt);
        QFETCH(bool, inzwischenGeloescht);

        // Answers are used in the order queued: No to the first question, Yes to the second.
        m_meldungen->antworte(Meldungen::Nein);
        m_meldungen->antworte(Meldungen::Ja);
        bool offen = false;
        QVERIFY(oeffne([&](const Suche& s) {
            Suche::tippe(s.edPersonalNr, getippt);
            // Focus is moved away so that the later check proves answering No returns it to the
            // personal-number field.
            s.edLoginname->setFocus();
            QTRY_VERIFY(s.edLoginname->hasFocus());
            if (inzwischenGeloescht)
                TestDatenbank::ausfuehren(QStringLiteral("UPDATE MITARBEITER SET INAKTIV = \"J\" WHERE MITARBEITER_ID = 2"));
            QTest::mouseClick(s.BitBtn1, Qt::LeftButton);
            offen = s.dialog->isVisible();
            QTRY_VERIFY(s.edPersonalNr->hasFocus());
            QCOMPARE(FMain->Uebergabeparameter1(), QStringLiteral("Abbruch"));
            QCOMPARE(FMain->Uebergabeparameter2(), QString());
            QTest::mouseClick(s.BitBtn1, Qt::LeftButton); // asked again: Yes
        }));
        // Runs outside the dialog, so employee 2 is active again for the tests that follow.
        TestDatenbank::ausfuehren(QStringLiteral("UPDATE MITARBEITER SET INAKTIV = \"N\" WHERE MITARBEITER_ID = 2"));
        QVERIFY(offen);
        QCOMPARE(m_meldungen->texte(), (QStringList{kFrage, kFrage}));
        QCOMPARE(FMain->Uebergabeparameter1(), QStringLiteral("Neu"));
        QCOMPARE(FMain->Uebergabeparameter2(), getippt);
    }

    // Enter with Continue disabled, Escape in the field and on the dialog, and F2 all leave the
    // dialog open with "Abbruch" still set.
    void tastenOhneWirkung()
    {
        bool offen = false;
        QVERIFY(oeffne([&](const Suche& s) {
            // Enter while continue is disabled.
            Suche::tippe(s.edNachname, QStringLiteral("M\n"));
            QTest::keyClick(s.edNachname, Qt::Key_Escape);
            QTest::keyClick(s.edNachname, Qt::Key_F2);
            QTest::keyClick(s.dialog, Qt::Key_Escape);
            offen = s.dialog->isVisible();
        }));
        QVERIFY(offen);
        QCOMPARE(FMain->Uebergabeparameter1(), QStringLiteral("Abbruch"));
    }

    // With a minimum of 5, "%%" lists all employees and enables Continue, yet neither the click
    // nor Enter closes the dialog or hands anything over.
    void weiterOhneGenugZeichen()
    {
        minimum(QStringLiteral("5"));
        bool offen = false, weiter = false;
        QVERIFY(oeffne([&](const Suche& s) {
            Suche::tippe(s.edNachname, QStringLiteral("%%"));
            weiter = s.BitBtn1->isEnabled();
            QTest::mouseClick(s.BitBtn1, Qt::LeftButton);
            QTest::keyClick(s.edNachname, Qt::Key_Return);
            offen = s.dialog->isVisible();
        }));
        QVERIFY(weiter);
        QVERIFY(offen);
        QCOMPARE(FMain->Uebergabeparameter1(), QStringLiteral("Abbruch"));
    }

    // A failed search must not count as "not found": no new-record question appears, only one
    // error box.
    void fehlgeschlageneSucheIstKeinLeeresErgebnis_data()
    {
        QTest::addColumn<bool>("vorherGefunden");
        QTest::newRow("beim Tippen") << false;
        QTest::newRow("beim Weiter") << true;
    }

    void fehlgeschlageneSucheIstKeinLeeresErgebnis()
    {
        QFETCH(bool, vorherGefunden);

        // Answers the single error box the failed search shows.
        m_meldungen->antworte(Meldungen::Ok);
        bool offen = false, weiter = true;
        QVERIFY(oeffne([&](const Suche& s) {
            if (vorherGefunden)
                Suche::tippe(s.edNachname, QStringLiteral("Mül"));
            // An employee search now refers to a table that is gone.
            TestDatenbank::OhneTabelle weg(QStringLiteral("VORGABEN_MA_ANG_STATUS"));
            if (vorherGefunden)
                QTest::mouseClick(s.BitBtn1, Qt::LeftButton);
            else
                Suche::tippe(s.edNachname, QStringLiteral("Mül"));
            weg.zurueck();
            weiter = s.BitBtn1->isEnabled();
            offen = s.dialog->isVisible();
            // Either way the grid ends up empty, not showing the earlier hit.
            QCOMPARE(s.zeilen(), QStringList());
        }));
        QVERIFY(offen);
        QCOMPARE(weiter, vorherGefunden);
        QCOMPARE(m_meldungen->boxen().size(), 1);
        const Meldungen::Anfrage& box = m_meldungen->boxen().first();
        QCOMPARE(box.symbol, Meldungen::Symbol::Fehler);
        QVERIFY2(box.text.startsWith(QStringLiteral("Die Mitarbeitersuche ist fehlgeschlagen")), qPrintable(box.text));
        QCOMPARE(FMain->Uebergabeparameter1(), QStringLiteral("Abbruch"));
    }

    // "fehlt" hides the setting from the store as well, which shows one more box before the error
    // checked last; the other rows store a user value that is empty or not a whole number, and the
    // error quotes the text read.
    void einstellungUngueltig_data()
    {
        QTest::addColumn<QString>("wert"); // null: no value anywhere
        QTest::addColumn<QString>("gelesen");
        QTest::addColumn<int>("boxen");

        QTest::newRow("fehlt") << QString() << "" << 2;
        QTest::newRow("keine Zahl") << "drei" << "drei" << 1;
        QTest::newRow("leer") << "" << "" << 1;
        QTest::newRow("Zahl mit Rest") << "3x" << "3x" << 1;
    }

    void einstellungUngueltig()
    {
        QFETCH(QString, wert);
        QFETCH(QString, gelesen);
        QFETCH(int, boxen);

        // Renaming the master key hides the store's default, so no value exists anywhere; the key
        // is renamed back right after the trigger.
        if (wert.isNull())
            TestDatenbank::ausfuehren(
                QStringLiteral("UPDATE EINSTELLUNGEN_MASTER SET KEY1 = \"WEG\" WHERE KEY1 = \"SUCHZEICHEN_MINIMUM\""));
        else
            minimum(wert);
        for (int i = 0; i < boxen; ++i)
            m_meldungen->antworte(Meldungen::Ok);
        // Triggered directly rather than through oeffne, because the dialog must never appear; the
        // show counter proves it stayed hidden.
        befehl()->trigger();
        TestDatenbank::ausfuehren(
            QStringLiteral("UPDATE EINSTELLUNGEN_MASTER SET KEY1 = \"SUCHZEICHEN_MINIMUM\" WHERE KEY1 = \"WEG\""));

        QCOMPARE(m_gezeigt.anzahl, 0);
        QCOMPARE(FMain->Uebergabeparameter1(), QStringLiteral("Abbruch"));
        QCOMPARE(m_meldungen->boxen().size(), boxen);
        // Only the last box is checked; for the missing setting the box before it comes from
        // reading the store.
        const Meldungen::Anfrage& box = m_meldungen->boxen().last();
        QCOMPARE(box.form, Meldungen::Form::Dialog);
        QCOMPARE(box.typ, Meldungen::Typ::Fehler);
        QCOMPARE(box.text, QStringLiteral("Die Mitarbeitersuche kann nicht geöffnet werden.\r\n\r\n"
                                          "Die Einstellung \"Suchzeichen_Minimum\" im Modul \"Mitarbeiter\" fehlt "
                                          "oder ist keine ganze Zahl (gelesen: \"%1\").\r\n"
                                          "Bitte informieren Sie einen Administrator!")
                               .arg(gelesen));
        QVERIFY(tabsFrei());
    }

    void zugriffVerweigert_data()
    {
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<QStringList>("texte");

        const QString ablehnung = QStringLiteral("Sie besitzen nicht die erforderlichen Rechte, um dieses Modul zu "
                                                 "starten!\r\n\r\nModul:        200\r\nSubModul: 001");
        // User 5 is in group 3, whose value 63 is refused with a single information box.
        QTest::newRow("Rechtewert 63") << "5" << QStringList{ablehnung};
        // User 7 is in group 4, which has no rights row: a load error comes first, then the same
        // refusal.
        QTest::newRow("keine Rechtezeile")
            << "7"
            << QStringList{QStringLiteral("Es konnten keine Benutzerrechte geladen werden,\r"
                                          "bitte informieren Sie einen Administrator!\r\r\rErrorcode: FSBR1/200/001"),
                           ablehnung};
    }

    void zugriffVerweigert()
    {
        QFETCH(QString, benutzer);
        QFETCH(QStringList, texte);

        // Set directly after init signed in user 1, so the rights check runs for this employee.
        User.Mitarbeiter_ID = benutzer;
        // Old values in both parameters show that a refusal overwrites them with "Abbruch" and an
        // empty text.
        FMain->setUebergabeparameter1(QStringLiteral("alt"));
        FMain->setUebergabeparameter2(QStringLiteral("alt"));
        bool gesperrtBeiAblehnung = false;
        for (int i = 0; i < texte.size(); ++i)
            m_meldungen->antworte(Meldungen::Ok);
        // Reads the ribbon when the first box is shown, proving the tabs are already locked while
        // the refusal is on screen.
        m_meldungen->beimNaechsten(
            [&](const Meldungen::Anfrage&) { gesperrtBeiAblehnung = Programmfixture::ribbon()->hideTabs(); });
        befehl()->trigger();

        QCOMPARE(m_meldungen->texte(), texte);
        QCOMPARE(m_meldungen->boxen().last().typ, Meldungen::Typ::Information);
        QVERIFY(gesperrtBeiAblehnung);
        QCOMPARE(m_gezeigt.anzahl, 0);
        QCOMPARE(FMain->Uebergabeparameter1(), QStringLiteral("Abbruch"));
        QCOMPARE(FMain->Uebergabeparameter2(), QString());
        QVERIFY(tabsFrei());
    }
};

// Creates the application and runs the private slots in order, each data row of a test between
// init and cleanup.
QTEST_MAIN(TstTFMitarbeiter_suchen)
#include "tst_tfmitarbeiter_suchen.moc"
