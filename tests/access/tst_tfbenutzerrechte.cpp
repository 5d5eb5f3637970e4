/*
 * Drives the user-rights window through the main window's command with real mouse and key events,
 * and checks both what its widgets show and what lands in the MITARBEITER table. initTestCase
 * signs in, creates the groups, one postal code and the employees of Belegschaft, keeping their
 * keys in m_id and m_gruppe. init writes every employee's account columns back before each test,
 * and cleanup closes the window and checks the recorded messages. Most tests follow zeige: open,
 * sort by surname, clear the search, click a row. Each expected box gets its OK answer queued with
 * meldungen().antworte before the step that shows it.
 */
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <memory>

#include "access/TFBenutzerrechte.h"
#include "app/TFMain.h"
#include "core/Benutzer.h"
#include "core/TFKurzmeldung.h"
#include "tests/support/Meldungszeilen.h"
#include "tests/support/Notizhilfe.h"
#include "tests/support/Steuerelement.h"
#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"
#include "platform/Ribbon.h"
#include "platform/SuchKombobox.h"
#include "tests/access/Anmeldehilfe.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/TestDatenbank.h"
#include "tests/support/Vergleichsdigest.h"

using SortMarke = DatenGitter::SortMarke;
// Registering the type lets SortMarke serve as a column of the data-driven tests, through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(DatenGitter::SortMarke)

namespace {

// A box captioned "Information" without a symbol, and an information
// dialog, each with an OK button.
QString information(const QString& text)
{
    return Meldungszeilen::box(QStringLiteral("Information"), Meldungen::Symbol::Kein, Meldungen::Ok,
                               Meldungen::KeinKnopf, text);
}
QString dialog(Meldungen::Typ typ, const QString& text) { return Meldungszeilen::dialog(typ, Meldungen::Ok, text); }

// Expected box lines, built once. Tests compare boxen() against them with QCOMPARE, so the wording
// must match the window's text character for character, including the \r\n line breaks.
const QString kPasswortMeldung = information(QStringLiteral(
    "Die Felder \"Neues Passwort\" und \"Passwort bestätigen\" sind leer oder deren Inhalt ist unterschiedlich!"));
const QString kLoginVergeben =
    dialog(Meldungen::Typ::Information, QStringLiteral("Der eingegebene Loginname ist bereits vergeben!"));
const QString kGruppeGeloescht = information(QStringLiteral(
    "Die zugehörige Benutzergruppe wurde gelöscht!\r\nDer Benutzer gehört daher keiner Gruppe mehr an!"));
const QString kZeichenMeldung =
    information(QStringLiteral("Das Passwort enthält Zeichen, die nicht gespeichert werden können."));


// One employee of the fixture, as it stands before every test.
struct Mitarbeiter {
    QString schluessel; // the test's name for the employee
    QString nachname;
    QVariant vorname;   // invalid: NULL
    QString login;
    QString persnr;
    QString gruppe;     // group name; "" is the first, empty group
    // "J" or "N" as stored in GESPERRT; init writes it back before every test.
    QString gesperrt;
    // "J" or "N" for MITARBEITER.INAKTIV, written only when the employee is created.
    QString inaktiv;
    // Chooses ANREDE_ID in anlegen: 1 with a salutation, 999 without.
    bool mitAnrede;
};

// A function-local static, built on the first call and shared by initTestCase, init and anlegen.
// liste_data expects only the logins from aamsel to eernst in the window's list, so the inactive
// employee, admin and ohneanrede are expected never to be listed.
const QList<Mitarbeiter>& Belegschaft()
{
    static const QList<Mitarbeiter> b{
        {"amsel", "Amsel", "Anna", "aamsel", "1001", "Verkauf", "N", "N", true},
        {"bruno", "Berger", "Bruno", "bberg", "1002", "", "N", "N", true},
        {"carla", "Berger", "Carla", "cberg", "1003", "Technik", "J", "N", true},
        {"dach", "Dach", QVariant(), "ddach", "1004", "Lager", "N", "N", true},
        {"ernst", "Ernst", "Eva", "eernst", "1005", "Alt", "N", "N", true},
        {"inaktiv", "Inaktiv", "Ida", "iinak", "1006", "Verkauf", "N", "J", true},
        {"admin", "Admin", "Adam", "admin", "1000", "Verkauf", "N", "N", true},
        {"ohneanrede", "Ohneanrede", "Otto", "oohne", "1007", "Verkauf", "N", "N", false},
    };
    return b;
}

// Stored as every employee's PASSWORT on creation and again by init. passwortSpeichern compares
// against it to tell that nothing was written.
const QString kAltesPasswort = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

}

// One fixture serves all test slots. Database rows made in initTestCase stay for the whole run,
// and init resets only their account columns, so a test that changes anything else must undo it
// itself.
class TstTFBenutzerrechte : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> m_fx;
    // The user signed in by initTestCase. Tests that sign in again replace User, so init and
    // anmeldenMitGesetztemPasswortDannGesperrt restore it from here.
    rUser m_tester;
    QHash<QString, QString> m_id;     // test's name -> MITARBEITER_ID
    // The empty name maps to "1", the key of the first, empty group.
    QHash<QString, QString> m_gruppe; // group name -> key
    // Key of the single PLZ row that every contact made by anlegen points to.
    QString m_plz;

    SkriptMeldungen& meldungen() { return m_fx->meldungen(); }
    // The recorded messages as text lines, in the same form as information() and dialog() build,
    // so they can be compared with the k constants.
    QStringList boxen() const { return Meldungszeilen::boxen(m_fx->meldungen()); }

    // Returns whatever window the global currently holds. After frischesFenster it is null until
    // oeffnen runs the command again.
    TFBenutzerrechte* w() const { return FBenutzerrechte; }
    template <typename T>
    T* c(const char* name) const
    {
        return steuerelement<T>(w(), name);
    }
    // Column 0 holds the status picture, column 1 the login and column 3 the surname (see
    // fensterUndSpalten). zeilen, klickeZeile and statusbild rely on that order.
    DatenGitter* gitter() const { return c<DatenGitter>("JvDBGrid1"); }
    QLineEdit* ed(const char* name) const { return c<QLineEdit>(name); }
    QPushButton* knopf(const char* name) const { return c<QPushButton>(name); }
    SuchKombobox* gruppenliste() const { return c<SuchKombobox>("JvDBSearchCB_Benutzergruppe"); }
    QComboBox* zugang() const { return c<QComboBox>("JvComboBox_Zugang"); }

    // The column name is spliced into the SQL with arg, so it must come from the tests. The
    // employee key is bound as :ID. An unknown test name yields an empty key and so matches no
    // row.
    QString ma(const QString& spalte, const QString& schluessel) const
    {
        return TestDatenbank::wert(QStringLiteral("SELECT %1 FROM MITARBEITER WHERE MITARBEITER_ID = :ID").arg(spalte),
                                   {{QStringLiteral("ID"), m_id.value(schluessel)}});
    }
    // Same splicing as ma. The key is bound as an int, so an unknown test name becomes 0.
    void setzeMa(const QString& schluessel, const QString& spalte, const QVariant& wert)
    {
        TestDatenbank::ausfuehren(QStringLiteral("UPDATE MITARBEITER SET %1 = :W WHERE MITARBEITER_ID = :I").arg(spalte),
                                  {{QStringLiteral("W"), wert}, {QStringLiteral("I"), m_id.value(schluessel).toInt()}});
    }
    // Every account column of every employee, to see that nothing was written.
    QString konten() const
    {
        // Reads through FDM->MyCon rather than through TestDatenbank. Each employee gives one
        // entry such as "12:aamsel/…/N/3" for key 12, login aamsel, not locked, group 3, and the
        // entries are joined by spaces in key order, so any written account column changes the
        // string.
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("SELECT MITARBEITER_ID, LOGINNAME, PASSWORT, GESPERRT, BENUTZERGRUPPE_ID "
                                "FROM MITARBEITER ORDER BY MITARBEITER_ID"));
        q.open();
        QStringList l;
        for (q.first(); !q.eof(); q.next())
            l << q.feldText(QStringLiteral("MITARBEITER_ID")) + QLatin1Char(':') + q.feldText(QStringLiteral("LOGINNAME"))
                    + QLatin1Char('/') + q.feldText(QStringLiteral("PASSWORT")) + QLatin1Char('/')
                    + q.feldText(QStringLiteral("GESPERRT")) + QLatin1Char('/')
                    + q.feldText(QStringLiteral("BENUTZERGRUPPE_ID"));
        return l.join(QLatin1Char(' '));
    }

    // The window as the program's first opening finds it: the main window's
    // command makes a new one, which has shown nobody yet.
    void frischesFenster()
    {
        // A failing QVERIFY returns only from this helper. The test goes on but is marked failed,
        // and the same holds for every helper below.
        delete FBenutzerrechte.data();
        QVERIFY(!FBenutzerrechte);
    }
    // The key of the group the drop-down shows ("" for none).
    QString gewaehlteGruppe() const
    {
        // The drop-down's item i is taken to be row i of quBenutzergruppen. Returning the key
        // rather than the text tells apart groups of one name (see gleichnamigeGruppen). An index
        // of -1 gives a null QString.
        const int i = gruppenliste()->currentIndex();
        DbAbfrage* q = w()->quBenutzergruppen;
        return i < 0 ? QString() : DbAbfrage::alsText(q->wertAn(i, q->spaltenIndex(QStringLiteral("BENUTZERGRUPPE_ID"))));
    }

    // The main window's command, as the ribbon runs it.
    void oeffnen()
    {
        // The action is found by its object name, so renaming it makes every test fail here.
        QAction* befehl = FMain->findChild<QAction*>(QStringLiteral("actBenutzerrechte_mutieren"));
        QVERIFY(befehl);
        befehl->trigger();
    }
    void oeffnenSichtbar()
    {
        oeffnen();
        // Open means visible, embedded so that its top window is the main window, and with the
        // ribbon's tabs hidden. ohneRechtVerweigert and zweiteOeffnungBehaeltSpalteUndSuchtext
        // check that the tabs come back.
        QVERIFY(w()->isVisible());
        QCOMPARE(w()->parentWidget()->window(), FMain.data());
        QVERIFY(Programmfixture::ribbon()->hideTabs());
    }

    // The list as the user reads it: the login names from top to bottom.
    QStringList zeilen() const
    {
        // Reads the model directly, so the result reflects each rebuild of the list at once. Only
        // the login column is read.
        QStringList l;
        const QAbstractItemModel* m = gitter()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            l << m->data(m->index(i, 1)).toString();
        return l;
    }
    // -1 when the login is not in the current list.
    int zeileVon(const QString& login) const { return zeilen().indexOf(login); }
    QString aktuelleZeile() const
    {
        // A null QString when the view has no current row, which several tests treat as "no row
        // highlighted".
        const int z = gitter()->currentIndex().row();
        return z < 0 ? QString() : gitter()->model()->data(gitter()->model()->index(z, 1)).toString();
    }

    void klickeTitel(const QString& feld)
    {
        // Finds the column by its field name, and the last match wins. A field that is not a
        // column fails the QVERIFY before any click.
        int spalte = -1;
        for (int i = 0; i < gitter()->spaltenAnzahl(); ++i)
            if (gitter()->spaltenFeld(i) == feld)
                spalte = i;
        QVERIFY(spalte >= 0);
        QHeaderView* kopf = gitter()->horizontalHeader();
        const QPoint p(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2);
        // Clicks the middle of the header section, as a user would, so the window's own header
        // handling runs.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }
    // Clicks the title until the list is sorted by it in that direction.
    void sortiere(const QString& feld, SortMarke marke)
    {
        // At most three clicks. If the header never reaches the wanted field and direction, the
        // loop still ends and the two QCOMPAREs fail instead of hanging.
        for (int i = 0; i < 3 && (gitter()->SortedField() != feld || gitter()->SortMarker() != marke); ++i)
            klickeTitel(feld);
        QCOMPARE(gitter()->SortedField(), feld);
        QCOMPARE(gitter()->SortMarker(), marke);
    }
    void klickeZeile(const QString& login)
    {
        // The row must be in the current list, so callers clear or set the search first.
        const int z = zeileVon(login);
        QVERIFY2(z >= 0, qPrintable(login + QStringLiteral(" fehlt in der Liste")));
        // Clicks the surname cell, column 3, rather than the status picture in column 0.
        const QRect r = gitter()->visualRect(gitter()->model()->index(z, 3));
        QTest::mouseClick(gitter()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Saves the access of the shown employee as locked.
    void sperren()
    {
        // Sets the editable combo's text rather than its index. zugangSpeichern shows that the
        // save reads the text, and that only "Zugang erlaubt" saves as not locked.
        zugang()->setEditText(QStringLiteral("Zugang gesperrt"));
        QTest::mouseClick(knopf("JvXPButton_Zugang"), Qt::LeftButton);
    }
    // One OK for each box the step is expected to show.
    void antworteOk(const QStringList& erwartet)
    {
        // Only the number of expected boxes matters here. The answers must be queued before the
        // step, because the boxes appear during it.
        for (int i = 0; i < erwartet.size(); ++i)
            meldungen().antworte(Meldungen::Ok);
    }
    // Picks the group by its name; a null name leaves the drop-down alone.
    void waehleGruppe(const QString& name)
    {
        // A null name leaves the drop-down alone, while "" picks the first, empty group through
        // findText. Example: gruppeSpeichern's row "erste, leere Gruppe" passes "" and saves key
        // "1".
        if (!name.isNull())
            gruppenliste()->setCurrentIndex(gruppenliste()->findText(name));
    }
    // Opens the window with every employee listed by surname and shows
    // the one with that login by a click.
    void zeige(const QString& login)
    {
        // The usual path to a shown employee: every row listed in surname order, then a click on
        // the login.
        oeffnenSichtbar();
        sortiere(QStringLiteral("NACHNAME"), SortMarke::Up);
        suche(QString());
        klickeZeile(login);
    }
    // Deletes what the search field holds and types the text: every key
    // released rebuilds the list.
    void suche(const QString& text)
    {
        // selectAll plus one Backspace clears the field in a single key event. keyClicks then
        // types one key per character, so suche("Ber") rebuilds the list four times and
        // suche(QString()) once.
        ed("edSuche")->selectAll();
        QTest::keyClick(ed("edSuche"), Qt::Key_Backspace);
        QTest::keyClicks(ed("edSuche"), text);
    }
    void tippe(QLineEdit* e, const QString& text)
    {
        // Clearing first means the typed text replaces what the field held rather than extending
        // it.
        e->clear();
        Anmeldehilfe::tippen(e, text);
    }

    void anlegen(const Mitarbeiter& m)
    {
        // The contact row comes first, because the MITARBEITER row takes its key. A group name
        // missing from m_gruppe gives an empty key, which toInt turns into 0.
        const QString kontakt = TestDatenbank::einfuegen(
            QStringLiteral("INSERT INTO KONTAKTDATEN (NACHNAME, VORNAME, PLZ_ID, ANREDE_ID, INAKTIV, MITARBEITER) "
                           "VALUES (:N, :V, :P, :A, \"N\", \"J\")"),
            {{QStringLiteral("N"), m.nachname},
             {QStringLiteral("V"), m.vorname},
             {QStringLiteral("P"), m_plz.toInt()},
             {QStringLiteral("A"), m.mitAnrede ? 1 : 999}});
        // A second anlegen under the same test name overwrites the key kept here.
        // mitarbeiterWegKeineNotiz makes a fresh zoller on each run.
        m_id.insert(m.schluessel,
                    TestDatenbank::einfuegen(
                        QStringLiteral("INSERT INTO MITARBEITER (KONTAKTDATEN_ID, PERSONALNUMMER, LOGINNAME, PASSWORT, "
                                       "GESPERRT, BENUTZERGRUPPE_ID, INAKTIV) VALUES (:K, :N, :L, :P, :G, :B, :I)"),
                        {{QStringLiteral("K"), kontakt.toInt()},
                         {QStringLiteral("N"), m.persnr},
                         {QStringLiteral("L"), m.login},
                         {QStringLiteral("P"), kAltesPasswort},
                         {QStringLiteral("G"), m.gesperrt},
                         {QStringLiteral("B"), m_gruppe.value(m.gruppe).toInt()},
                         {QStringLiteral("I"), m.inaktiv}}));
    }

private slots:
    void initTestCase()
    {
        Anmeldehilfe::deckkraftWarnungAusblenden();
        m_fx = std::make_unique<Programmfixture>(QStringLiteral("tfbenutzerrechte"));
        // With 64 as the third value the window's command opens. ohneRechtVerweigert signs in with
        // 63 for the same 100/003 and is refused.
        m_fx->anmelden({{QStringLiteral("100"), QStringLiteral("003"), 64}});
        // Kept so that init can undo the sign-ins of later tests.
        m_tester = User;

        // The empty group is not created here: key "1" is taken to exist already.
        m_gruppe.insert(QString(), QStringLiteral("1"));
        for (const char* g : {"Verkauf", "Technik", "Lager", "Alt"})
            m_gruppe.insert(QLatin1String(g), Programmfixture::gruppeAnlegen(QLatin1String(g)));
        // Marking Alt inactive after ernst's group has been chosen makes him a member of a deleted
        // group. The window then leaves Alt out of the drop-down and shows kGruppeGeloescht when
        // he is chosen.
        TestDatenbank::ausfuehren(QStringLiteral("UPDATE BENUTZERGRUPPEN SET INAKTIV = \"J\" WHERE BENUTZERGRUPPE = \"Alt\""));
        m_plz = TestDatenbank::einfuegen(QStringLiteral("INSERT INTO PLZ (PLZ, ORT) VALUES (:P, :O)"),
                                         {{QStringLiteral("P"), QStringLiteral("8000")},
                                          {QStringLiteral("O"), QStringLiteral("Zürich")}});
        // m_gruppe and m_plz must be filled before this loop, because anlegen reads both.
        for (const Mitarbeiter& m : Belegschaft())
            anlegen(m);

        // The main window opens without a sign-in: the test has signed in.
        TFMain::Anmeldung = nullptr;
        // The command and the focus checks need the main window shown and active.
        FMain->show();
        FMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FMain));
    }

    void cleanupTestCase()
    {
        // Destroys the fixture before the application ends.
        m_fx.reset();
    }

    void init()
    {
        // Only login, password, locked flag and group are reset. Names, INAKTIV and rows added by
        // tests are not, so tests that change those undo the change themselves or, like the zoller
        // row, leave it behind.
        for (const Mitarbeiter& m : Belegschaft()) {
            TestDatenbank::ausfuehren(
                QStringLiteral("UPDATE MITARBEITER SET LOGINNAME = :L, PASSWORT = :P, GESPERRT = :G, "
                               "BENUTZERGRUPPE_ID = :B WHERE MITARBEITER_ID = :I"),
                {{QStringLiteral("L"), m.login},
                 {QStringLiteral("P"), kAltesPasswort},
                 {QStringLiteral("G"), m.gesperrt},
                 {QStringLiteral("B"), m_gruppe.value(m.gruppe).toInt()},
                 {QStringLiteral("I"), m_id.value(m.schluessel).toInt()}});
        }
        User = m_tester;
        // Each test starts with the short-notice window hidden and its timer stopped, so the
        // notice checks begin from the same state.
        FKurzmeldung->Timer1->stop();
        FKurzmeldung->hide();
        // Empties the recorded messages, so boxen() holds only this test's boxes.
        meldungen().leeren();
        // A sign-in run by an earlier test leaves another window active,
        // and the focus checks need the main window's.
        FMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FMain));
    }

    void cleanup()
    {
        // Closing through "Modus beenden" hides the window, so each test's oeffnen starts from a
        // hidden window, which is the second opening that zweiteOeffnung… tests check.
        if (w()->isVisible())
            QTest::mouseClick(knopf("btnAbbruch"), Qt::LeftButton);
        QVERIFY(Modalhelfer_aufraeumen());
        PRUEFE_MELDUNGEN(meldungen());
    }

    void ohneRechtVerweigert()
    {
        // Signs in under another name with 63 instead of 64. The OK for the refusal is queued
        // before oeffnen, and init later restores the tester.
        m_fx->anmelden({{QStringLiteral("100"), QStringLiteral("003"), 63}}, QStringLiteral("schwach"));
        meldungen().antworte(Meldungen::Ok);
        oeffnen();
        QCOMPARE(boxen(), QStringList{dialog(Meldungen::Typ::Information,
                                             QStringLiteral("Sie besitzen nicht die erforderlichen Rechte, um dieses "
                                                            "Modul zu starten!\r\n\r\nModul:        100\r\n"
                                                            "SubModul: 003"))});
        // The refused command neither shows the window nor hides the ribbon's tabs.
        QVERIFY(!w()->isVisible());
        QVERIFY(!Programmfixture::ribbon()->hideTabs());
    }

    // Before any employee is chosen nothing is shown, no row is
    // highlighted, and no save writes.
    void ohneGezeigtenMitarbeiterSpeichertNichts()
    {
        frischesFenster();
        oeffnenSichtbar();
        // The list is filled even though nobody is chosen.
        QVERIFY(!zeilen().isEmpty());
        QCOMPARE(aktuelleZeile(), QString());
        QVERIFY(!gitter()->selectionModel()->hasSelection());
        QCOMPARE(ed("edPersNr")->text(), QString());
        QCOMPARE(zugang()->currentText(), QString());
        QCOMPARE(gruppenliste()->currentText(), QString());
        // A search rebuilds the list and still leaves no row current.
        suche(QStringLiteral("A"));
        QCOMPARE(aktuelleZeile(), QString());
        const QString vorher = konten();
        tippe(ed("edLoginName"), QStringLiteral("neu"));
        tippe(ed("edPasswort1"), QStringLiteral("a"));
        tippe(ed("edPasswort2"), QStringLiteral("b"));
        zugang()->setEditText(QStringLiteral("Zugang gesperrt"));
        // Clicks all four save buttons with typed changes in every field, and konten() must not
        // change.
        for (const char* k : {"JvXPButton_LoginName", "JvXPButton_Benutzergruppe", "JvXPButton_Passwort", "JvXPButton_Zugang"})
            QTest::mouseClick(knopf(k), Qt::LeftButton);
        QCOMPARE(konten(), vorher);
        QVERIFY(!notizGezeigt());
        QCOMPARE(boxen(), QStringList());

        // A click chooses the row and shows its employee.
        suche(QString());
        klickeZeile(QStringLiteral("ddach"));
        // The click makes the row current and fills the details from ddach's row.
        QCOMPARE(aktuelleZeile(), QStringLiteral("ddach"));
        QCOMPARE(ed("edPersNr")->text(), QStringLiteral("1004"));
        QCOMPARE(zugang()->currentText(), QStringLiteral("Zugang erlaubt"));
        QCOMPARE(gruppenliste()->currentText(), QStringLiteral("Lager"));
    }

    void fensterUndSpalten()
    {
        oeffnenSichtbar();
        QStringList titel;
        QList<int> breiten;
        for (int i = 0; i < gitter()->spaltenAnzahl(); ++i) {
            titel << gitter()->spaltenTitel(i);
            breiten << gitter()->columnWidth(i);
        }
        // The column order that zeilen (1), klickeZeile (3) and statusbild (0) rely on.
        QCOMPARE(titel, (QStringList{"Status", "Loginname", "PersNr", "Nachname", "Vorname", "Benutzergruppe"}));
        // Sized to fit, none narrower than 100 pixels.
        for (int b : breiten)
            QVERIFY2(b >= 100, qPrintable(QString::number(b)));
        QCOMPARE(c<QGroupBox>("GroupBox5")->title(), QStringLiteral("Lister der aktuellen Benutzer"));
        QCOMPARE(c<QGroupBox>("GroupBox6")->title(), QStringLiteral("Übersicht über den ausgewählten Benutzer"));
        for (const char* k : {"JvXPButton_LoginName", "JvXPButton_Benutzergruppe", "JvXPButton_Passwort", "JvXPButton_Zugang"})
            QCOMPARE(knopf(k)->text(), QStringLiteral("Änderung speichern"));
        QCOMPARE(knopf("BitBtn5")->text(), QStringLiteral("Fx      Speichern"));
        // The F-key save button stays disabled in this window.
        QVERIFY(!knopf("BitBtn5")->isEnabled());
        QCOMPARE(knopf("btnAbbruch")->text(), QStringLiteral("Modus beenden"));
        QCOMPARE(ed("edPasswort1")->echoMode(), QLineEdit::Password);
        QCOMPARE(ed("edPasswort2")->echoMode(), QLineEdit::Password);
        // Item 0 is the locked entry and item 1 the allowed one.
        QCOMPARE(zugang()->itemText(0), QStringLiteral("Zugang gesperrt"));
        QCOMPARE(zugang()->itemText(1), QStringLiteral("Zugang erlaubt"));
        // The groups not marked deleted, by name.
        QStringList gruppen;
        for (int i = 0; i < gruppenliste()->count(); ++i)
            gruppen << gruppenliste()->itemText(i);
        // Comparing with a sorted copy checks that the drop-down lists its groups by name.
        QStringList sortiert = gruppen;
        std::sort(sortiert.begin(), sortiert.end());
        QCOMPARE(gruppen, sortiert);
        // The empty group is listed, and Alt, marked inactive in initTestCase, is not.
        for (const char* g : {"", "Lager", "Technik", "Verkauf"})
            QVERIFY(gruppen.contains(QLatin1String(g)));
        QVERIFY(!gruppen.contains(QStringLiteral("Alt")));
        // QTRY_COMPARE, because the focus reaches the search field through the event loop and not
        // during the command.
        QTRY_COMPARE(QApplication::focusWidget(), ed("edSuche"));
    }

    void liste_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<SortMarke>("marke");
        QTest::addColumn<QString>("suchtext");
        QTest::addColumn<QStringList>("logins");

        const QStringList alle{"aamsel", "bberg", "cberg", "ddach", "eernst"};
        QStringList rueckwaerts = alle;
        std::reverse(rueckwaerts.begin(), rueckwaerts.end());
        QTest::newRow("Nachname auf") << "NACHNAME" << SortMarke::Up << "" << alle;
        QTest::newRow("Nachname ab") << "NACHNAME" << SortMarke::Down << "" << rueckwaerts;
        // dach has a NULL first name and is left out when sorting by first name. Anna, Bruno,
        // Carla and Eva happen to match the surname order.
        QTest::newRow("Vorname: nach Nachname, ohne leeren Vornamen")
            << "VORNAME" << SortMarke::Up << "" << QStringList{"aamsel", "bberg", "cberg", "eernst"};
        QTest::newRow("Vorname ab") << "VORNAME" << SortMarke::Down << "" << QStringList{"eernst", "cberg", "bberg", "aamsel"};
        QTest::newRow("Nachname beginnt mit") << "NACHNAME" << SortMarke::Up << "Ber" << QStringList{"bberg", "cberg"};
        // The search matches only from the start of the value: "erg" finds no surname, though
        // Berger contains it.
        QTest::newRow("nur am Anfang") << "NACHNAME" << SortMarke::Up << "erg" << QStringList();
        // An underscore matches one character: "B_rg" is the start of both Bergers.
        QTest::newRow("Unterstrich ist Platzhalter") << "NACHNAME" << SortMarke::Up << "B_rg" << QStringList{"bberg", "cberg"};
        // The backslash is not an escape, so "E\rnst" matches nothing.
        QTest::newRow("Rückstrich steht für sich") << "NACHNAME" << SortMarke::Up << "E\\rnst" << QStringList();
        // A percent sign matches any run of characters: "%st" finds Ernst.
        QTest::newRow("Prozent ist Platzhalter") << "NACHNAME" << SortMarke::Up << "%st" << QStringList{"eernst"};
        // The search runs on the sorted field: "b" on login finds only bberg, not the Bergers'
        // surnames.
        QTest::newRow("Loginname") << "LOGINNAME" << SortMarke::Up << "b" << QStringList{"bberg"};
        QTest::newRow("Loginname ab") << "LOGINNAME" << SortMarke::Down << "" << rueckwaerts;
        // "100" is the start of every number from 1001 to 1005, so all five appear, reversed.
        QTest::newRow("Personalnummer ab") << "PERSONALNUMMER" << SortMarke::Down << "100" << rueckwaerts;
        QTest::newRow("Benutzergruppe, auch gelöschte")
            << "BENUTZERGRUPPE" << SortMarke::Up << "" << QStringList{"bberg", "eernst", "ddach", "cberg", "aamsel"};
        QTest::newRow("Benutzergruppe beginnt mit") << "BENUTZERGRUPPE" << SortMarke::Up << "T" << QStringList{"cberg"};
    }

    void liste()
    {
        QFETCH(QString, feld);
        QFETCH(SortMarke, marke);
        QFETCH(QString, suchtext);
        QFETCH(QStringList, logins);

        oeffnenSichtbar();
        sortiere(feld, marke);
        suche(suchtext);
        QCOMPARE(zeilen(), logins);
        // Only the sorted column's title is bold.
        for (int i = 0; i < gitter()->spaltenAnzahl(); ++i)
            QCOMPARE(gitter()->titelFett(i), gitter()->spaltenFeld(i) == feld);
    }

    void titelklickNimmtSuchtextUndLeertFeld()
    {
        oeffnenSichtbar();
        sortiere(QStringLiteral("NACHNAME"), SortMarke::Up);
        suche(QStringLiteral("b"));
        // The surname search "b" finds both Bergers.
        QCOMPARE(zeilen(), (QStringList{"bberg", "cberg"}));
        // A title click searches the new field with the old text, so login "b" leaves only bberg,
        // and it empties the field.
        klickeTitel(QStringLiteral("LOGINNAME"));
        QCOMPARE(zeilen(), QStringList{"bberg"});
        QCOMPARE(ed("edSuche")->text(), QString());
        QVERIFY(gitter()->titelFett(1));
        QVERIFY(!gitter()->titelFett(3));
        QTRY_COMPARE(QApplication::focusWidget(), ed("edSuche"));
        // The next key release searches with the new text.
        QTest::keyClick(ed("edSuche"), Qt::Key_C);
        QCOMPARE(zeilen(), QStringList{"cberg"});
    }

    void statusSpalteSortiertNicht()
    {
        oeffnenSichtbar();
        sortiere(QStringLiteral("LOGINNAME"), SortMarke::Down);
        const QStringList vorher = zeilen();
        // The refusal box is answered before the click that shows it.
        meldungen().antworte(Meldungen::Ok);
        klickeTitel(QStringLiteral("STATUS"));
        QCOMPARE(boxen(), QStringList{information(QStringLiteral("Die Status-Spalte kann nicht sortiert werden."))});
        // The click on the status title changes neither the sort nor the rows.
        QCOMPARE(gitter()->SortedField(), QStringLiteral("LOGINNAME"));
        QCOMPARE(gitter()->SortMarker(), SortMarke::Down);
        QCOMPARE(zeilen(), vorher);
    }

    void statusbild_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("haken");
        // A true haken expects a green mark and false a red one: bberg in the first, empty group
        // and the locked cberg get red, while eernst in a deleted group still gets green.
        QTest::newRow("Gruppe, offen") << "aamsel" << true;
        QTest::newRow("erste, leere Gruppe") << "bberg" << false;
        QTest::newRow("gesperrt") << "cberg" << false;
        QTest::newRow("gelöschte Gruppe") << "eernst" << true;
    }

    void statusbild()
    {
        QFETCH(QString, login);
        QFETCH(bool, haken);
        oeffnenSichtbar();
        sortiere(QStringLiteral("NACHNAME"), SortMarke::Up);
        suche(QString());
        // The status cell of the employee's row. zeileVon returns -1 if the login is missing,
        // which gives an invalid index.
        const QRect zelle = gitter()->visualRect(gitter()->model()->index(zeileVon(login), 0));
        const QImage bild = gitter()->viewport()->grab().toImage();
        int rot = 0;
        int gruen = 0;
        // Samples a 16 by 16 square, 256 pixels, starting 12 pixels in and 1 down in the status
        // cell, and counts the clearly red and clearly green ones by fixed channel thresholds.
        for (int x = zelle.left() + 12; x < zelle.left() + 28; ++x)
            for (int y = zelle.top() + 1; y < zelle.top() + 17; ++y) {
                const QColor p = bild.pixelColor(x, y);
                rot += p.red() > 150 && p.green() < 90 && p.blue() < 90;
                gruen += p.green() > 120 && p.red() < 90 && p.blue() < 90;
            }
        // Expects more than 10 pixels of the wanted colour and none of the other, so a picture in
        // both colours fails either way.
        QVERIFY2(haken ? gruen > 10 && rot == 0 : rot > 10 && gruen == 0,
                 qPrintable(QStringLiteral("rot %1, grün %2").arg(rot).arg(gruen)));
    }

    void zweiteOeffnungBehaeltSpalteUndSuchtext()
    {
        oeffnenSichtbar();
        sortiere(QStringLiteral("LOGINNAME"), SortMarke::Down);
        suche(QStringLiteral("b"));
        QTest::mouseClick(knopf("btnAbbruch"), Qt::LeftButton);
        QVERIFY(!w()->isVisible());
        QVERIFY(!Programmfixture::ribbon()->hideTabs());

        oeffnenSichtbar();
        // After reopening the sort field is kept but the direction reads Up, even though Down was
        // set before closing.
        QCOMPARE(gitter()->SortedField(), QStringLiteral("LOGINNAME"));
        QCOMPARE(gitter()->SortMarker(), SortMarke::Up);
        QVERIFY(gitter()->titelFett(1));
        // The list still holds the login search "b" while the field is empty, as after a title
        // click.
        QCOMPARE(zeilen(), QStringList{"bberg"});
        QCOMPARE(ed("edSuche")->text(), QString());
    }

    void zweiteOeffnungBehaeltGewaehltenMitarbeiter_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("wahl");   // group chosen before closing; none: left as shown
        QTest::addColumn<QString>("gruppe"); // the group drop-down shows afterwards; none: no entry
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("Gruppe") << "ddach" << QString() << "Lager" << QStringList();
        QTest::newRow("andere Gruppe gewählt") << "ddach" << "Technik" << "Technik" << QStringList();
        QTest::newRow("gelöschte Gruppe") << "eernst" << QString() << QString() << QStringList{kGruppeGeloescht};
    }

    void zweiteOeffnungBehaeltGewaehltenMitarbeiter()
    {
        QFETCH(QString, login);
        QFETCH(QString, wahl);
        QFETCH(QString, gruppe);
        QFETCH(QStringList, meldungen);

        // Answers for the deleted-group box go in before zeige, because the click shows it.
        antworteOk(meldungen);
        zeige(login);
        waehleGruppe(wahl);
        // A half-typed password that must survive closing and reopening.
        tippe(ed("edPasswort1"), QStringLiteral("halb"));
        QTest::mouseClick(knopf("btnAbbruch"), Qt::LeftButton);

        oeffnenSichtbar();
        QCOMPARE(aktuelleZeile(), login);
        QCOMPARE(ed("edLoginName")->text(), login);
        QCOMPARE(ed("edPasswort1")->text(), QStringLiteral("halb"));
        // The reopened groups leave the drop-down on what it showed.
        QCOMPARE(gruppenliste()->currentIndex(), gruppe.isNull() ? -1 : gruppenliste()->findText(gruppe));
        QCOMPARE(gruppenliste()->currentText(), gruppe);
        // The deleted-group box appears once, at the click, and not again on reopening.
        QCOMPARE(boxen(), meldungen);
    }

    void klickZeigtMitarbeiter()
    {
        oeffnenSichtbar();
        sortiere(QStringLiteral("NACHNAME"), SortMarke::Up);
        suche(QString());
        // Typed before the click, so the click is seen to clear it (checked below).
        tippe(ed("edPasswort1"), QStringLiteral("alt"));
        klickeZeile(QStringLiteral("cberg"));
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("cberg"));
        QCOMPARE(ed("edPersNr")->text(), QStringLiteral("1003"));
        QCOMPARE(ed("edNachname")->text(), QStringLiteral("Berger"));
        QCOMPARE(ed("edVorname")->text(), QStringLiteral("Carla"));
        QCOMPARE(gruppenliste()->currentText(), QStringLiteral("Technik"));
        // cberg is locked in Belegschaft, so the combo shows the locked entry.
        QCOMPARE(zugang()->currentText(), QStringLiteral("Zugang gesperrt"));
        QCOMPARE(ed("edPasswort1")->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), ed("edSuche"));

        // A deleted group: the message, and no group shown.
        meldungen().antworte(Meldungen::Ok);
        klickeZeile(QStringLiteral("eernst"));
        QCOMPARE(boxen(), QStringList{kGruppeGeloescht});
        // No group is shown for a deleted one, while the access combo still follows the row.
        QCOMPARE(gruppenliste()->currentIndex(), -1);
        QCOMPARE(zugang()->currentText(), QStringLiteral("Zugang erlaubt"));
    }

    // A row chosen by the keyboard shows its employee, and the saves write
    // to him; the rebuilt list is found again on him.
    void tastaturWaehltMitarbeiter()
    {
        zeige(QStringLiteral("aamsel"));
        tippe(ed("edPasswort1"), QStringLiteral("halb"));
        gitter()->setFocus();
        // Down moves from aamsel to bberg in surname order, shows him and clears the typed
        // password, and the keyboard stays in the list.
        QTest::keyClick(gitter(), Qt::Key_Down);
        QCOMPARE(aktuelleZeile(), QStringLiteral("bberg"));
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("bberg"));
        QCOMPARE(ed("edPasswort1")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), gitter());
        QTest::keyClick(gitter(), Qt::Key_Down);
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("cberg"));
        QTest::keyClick(gitter(), Qt::Key_Up);
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("bberg"));
        // The lock is written to bruno, the employee shown by the keyboard, and amsel stays open.
        sperren();
        QCOMPARE(ma("GESPERRT", "bruno"), QStringLiteral("J"));
        QCOMPARE(ma("GESPERRT", "amsel"), QStringLiteral("N"));
        QVERIFY(notizGezeigt());
        QCOMPARE(aktuelleZeile(), QStringLiteral("bberg"));
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("bberg"));
        // After the save the keyboard is back in the search field, while the list and details stay
        // on bberg.
        QTRY_COMPARE(QApplication::focusWidget(), ed("edSuche"));
    }

    // The keyboard entering a list that holds no current row chooses nobody:
    // the details and the typed password stay, until a key moves in it.
    void tabulatorInDieListeWaehltNiemanden_data()
    {
        QTest::addColumn<QString>("gezeigt"); // shown before; none: the program's first opening
        QTest::newRow("erste Öffnung") << QString();
        QTest::newRow("nach Suche ohne den Gezeigten") << "aamsel";
    }

    void tabulatorInDieListeWaehltNiemanden()
    {
        QFETCH(QString, gezeigt);
        // An empty gezeigt starts from a window that has never shown anybody. Otherwise amsel is
        // shown and the search "Ber" leaves her out, so there is no current row either way.
        if (gezeigt.isEmpty()) {
            frischesFenster();
            oeffnenSichtbar();
        } else {
            zeige(gezeigt);
            suche(QStringLiteral("Ber"));
        }
        tippe(ed("edPasswort1"), QStringLiteral("halb"));
        // Focus arrives with the backtab reason, as with Shift+Tab from the next control.
        gitter()->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(QApplication::focusWidget(), gitter());
        QCOMPARE(aktuelleZeile(), QString());
        // Comparing with a null QString passes for an empty field, which is what a fresh window
        // shows.
        QCOMPARE(ed("edLoginName")->text(), gezeigt);
        QCOMPARE(ed("edPasswort1")->text(), QStringLiteral("halb"));

        // The first Down chooses the first row, shows it and clears the typed password.
        QTest::keyClick(gitter(), Qt::Key_Down);
        const QString erste = zeilen().value(0);
        QCOMPARE(aktuelleZeile(), erste);
        QCOMPARE(ed("edLoginName")->text(), erste);
        QCOMPARE(ed("edPasswort1")->text(), QString());
    }

    // A box shown while the press chooses the row takes the button's
    // release, and with it the click: the keyboard is back in the search
    // field all the same, so the next key searches instead of moving the
    // list to another employee.
    void mausdruckMitMeldungGibtSuchfeldZurueck()
    {
        zeige(QStringLiteral("aamsel"));
        meldungen().antworte(Meldungen::Ok);
        // eernst's surname cell. Pressing there shows the deleted-group box during the press.
        const QRect r = gitter()->visualRect(gitter()->model()->index(zeileVon(QStringLiteral("eernst")), 3));
        // Only the press is sent. The release goes to the box, as the comment above describes.
        QTest::mousePress(gitter()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QCOMPARE(boxen(), QStringList{kGruppeGeloescht});
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("eernst"));
        QTRY_COMPARE(QApplication::focusWidget(), ed("edSuche"));
        // The key goes to whichever widget has the focus, which must be the search field for "b"
        // to land there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
        QCOMPARE(ed("edSuche")->text(), QStringLiteral("b"));
        QCOMPARE(zeilen(), (QStringList{"bberg", "cberg"}));
        // The search rebuilds the list but leaves eernst's details in place.
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("eernst"));
    }

    // A search whose list does not hold the employee shown highlights no
    // row; the save writes to him, and the details stay his.
    void sperrenNachSucheTrifftGezeigten()
    {
        zeige(QStringLiteral("aamsel"));
        QCOMPARE(aktuelleZeile(), QStringLiteral("aamsel"));
        suche(QStringLiteral("Ber"));
        QCOMPARE(zeilen(), (QStringList{"bberg", "cberg"}));
        QCOMPARE(aktuelleZeile(), QString());
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("aamsel"));
        // The lock is written to aamsel, though her row is not in the list.
        sperren();
        QCOMPARE(ma("GESPERRT", "amsel"), QStringLiteral("J"));
        QCOMPARE(ma("GESPERRT", "bruno"), QStringLiteral("N"));
        QVERIFY(notizGezeigt());
        QCOMPARE(aktuelleZeile(), QString());
        QVERIFY(!gitter()->selectionModel()->hasSelection());
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("aamsel"));
        QCOMPARE(zugang()->currentText(), QStringLiteral("Zugang gesperrt"));
        QCOMPARE(gruppenliste()->currentText(), QStringLiteral("Verkauf"));

        // The search that holds her again highlights her row.
        suche(QStringLiteral("A"));
        QCOMPARE(aktuelleZeile(), QStringLiteral("aamsel"));
    }

    void speichernNachSuche()
    {
        zeige(QStringLiteral("aamsel"));
        // Sorting by login makes the search below run on logins.
        sortiere(QStringLiteral("LOGINNAME"), SortMarke::Up);
        suche(QStringLiteral("a"));
        QCOMPARE(aktuelleZeile(), QStringLiteral("aamsel"));
        tippe(ed("edLoginName"), QStringLiteral("zamsel"));
        QTest::mouseClick(knopf("JvXPButton_LoginName"), Qt::LeftButton);
        // Renamed to zamsel, so the login search "a" no longer holds her, and the rebuilt list is
        // empty: admin and the inactive one were never listed.
        QCOMPARE(ma("LOGINNAME", "amsel"), QStringLiteral("zamsel"));
        QVERIFY(notizGezeigt());
        // The search no longer holds her: no row is highlighted, and the
        // details still show her.
        QCOMPARE(zeilen(), QStringList());
        QCOMPARE(aktuelleZeile(), QString());
        QCOMPARE(ed("edLoginName")->text(), QStringLiteral("zamsel"));
        QCOMPARE(ed("edPersNr")->text(), QStringLiteral("1001"));
    }

    void loginSpeichern_data()
    {
        QTest::addColumn<QString>("zwilling"); // login given to amsel and to the inactive employee first
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("notiz");

        QTest::newRow("neuer Name") << "" << "anna.amsel" << "anna.amsel" << QStringList() << true;
        QTest::newRow("eigener Name") << "" << "aamsel" << "aamsel" << QStringList() << true;
        // Spaces at both ends are saved as typed.
        QTest::newRow("Leerzeichen bleiben") << "" << " aa " << " aa " << QStringList() << true;
        QTest::newRow("Name eines anderen") << "" << "bberg" << "aamsel" << QStringList{kLoginVergeben} << false;
        // The check ignores case: "BBERG" is refused as taken.
        QTest::newRow("anders geschrieben") << "" << "BBERG" << "aamsel" << QStringList{kLoginVergeben} << false;
        // Inactive employees and the admin count as holders of a login.
        QTest::newRow("Name eines Inaktiven") << "" << "iinak" << "aamsel" << QStringList{kLoginVergeben} << false;
        QTest::newRow("Name des Administrators") << "" << "admin" << "aamsel" << QStringList{kLoginVergeben} << false;
        // Two rows hold "zwilling", amsel's own and the inactive employee's, and the save is
        // refused even though one of them is her own.
        QTest::newRow("zwei Zeilen, eine die eigene")
            << "zwilling" << "zwilling" << "zwilling" << QStringList{kLoginVergeben} << false;
        // An empty login shows no box, writes nothing and shows no notice.
        QTest::newRow("leer") << "" << "" << "aamsel" << QStringList() << false;
    }

    void loginSpeichern()
    {
        QFETCH(QString, zwilling);
        QFETCH(QString, eingabe);
        QFETCH(QString, gespeichert);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, notiz);

        if (!zwilling.isEmpty()) {
            // Both get the same login before the window opens. init restores both logins
            // afterwards.
            setzeMa(QStringLiteral("amsel"), QStringLiteral("LOGINNAME"), zwilling);
            setzeMa(QStringLiteral("inaktiv"), QStringLiteral("LOGINNAME"), zwilling);
        }
        // With a twin login, amsel's row shows that login, since the inactive employee is not
        // listed.
        zeige(zwilling.isEmpty() ? QStringLiteral("aamsel") : zwilling);
        // A refused save must leave every account column of every employee as it was.
        const QString vorher = konten();
        tippe(ed("edLoginName"), eingabe);
        antworteOk(meldungen);
        QTest::mouseClick(knopf("JvXPButton_LoginName"), Qt::LeftButton);
        QCOMPARE(boxen(), meldungen);
        QCOMPARE(ma("LOGINNAME", "amsel"), gespeichert);
        QCOMPARE(notizGezeigt(), notiz);
        if (!notiz)
            QCOMPARE(konten(), vorher);
    }

    void passwortSpeichern_data()
    {
        QTest::addColumn<QString>("passwort1");
        QTest::addColumn<QString>("passwort2");
        QTest::addColumn<QByteArray>("bytes"); // what is digested; empty: nothing written
        QTest::addColumn<QString>("meldung");  // the box when nothing is written

        // bytes is what the password must be encoded to before digest. The rows cover accepted
        // passwords, mismatches and characters that cannot be encoded.
        QTest::newRow("gleich, mit Umlauten und Euro")
            << QStringLiteral("Grüße€") << QStringLiteral("Grüße€") << QByteArray("Gr\xFC\xDF" "e\x80") << "";
        QTest::newRow("Zeichen der Codepage über 0x80")
            << QStringLiteral("Žœ—™") << QStringLiteral("Žœ—™") << QByteArray("\x8E\x9C\x97\x99") << "";
        QTest::newRow("ein Zeichen") << "x" << "x" << QByteArray("x") << "";
        QTest::newRow("Fragezeichen") << "??" << "??" << QByteArray("??") << "";
        QTest::newRow("beide leer") << "" << "" << QByteArray() << kPasswortMeldung;
        QTest::newRow("erstes leer") << "" << "x" << QByteArray() << kPasswortMeldung;
        QTest::newRow("verschieden") << "abc" << "abd" << QByteArray() << kPasswortMeldung;
        // The two fields are compared with case.
        QTest::newRow("Gross- und Kleinschreibung") << "abc" << "ABC" << QByteArray() << kPasswortMeldung;
        QTest::newRow("kyrillisch") << QStringLiteral("пароль") << QStringLiteral("пароль") << QByteArray()
                                    << kZeichenMeldung;
        QTest::newRow("ein Zeichen ausserhalb") << QStringLiteral("Łódź1") << QStringLiteral("Łódź1") << QByteArray()
                                                << kZeichenMeldung;
        QTest::newRow("ausserhalb der Grundebene") << QStringLiteral("ab😀") << QStringLiteral("ab😀") << QByteArray()
                                                   << kZeichenMeldung;
        // When the fields differ, the mismatch message wins over the one about characters.
        QTest::newRow("verschieden und ausserhalb") << QStringLiteral("пароль") << QStringLiteral("парол")
                                                    << QByteArray() << kPasswortMeldung;
    }

    void passwortSpeichern()
    {
        QFETCH(QString, passwort1);
        QFETCH(QString, passwort2);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, meldung);

        zeige(QStringLiteral("aamsel"));
        // setText rather than typing, so characters no key produces get into the fields.
        ed("edPasswort1")->setText(passwort1);
        ed("edPasswort2")->setText(passwort2);
        // An answer is queued only when a box is expected.
        if (bytes.isEmpty())
            meldungen().antworte(Meldungen::Ok);
        QTest::mouseClick(knopf("JvXPButton_Passwort"), Qt::LeftButton);
        QCOMPARE(boxen(), bytes.isEmpty() ? QStringList{meldung} : QStringList());
        // Only amsel's digest changes, and bruno's is checked to stay.
        QCOMPARE(ma("PASSWORT", "amsel"), bytes.isEmpty() ? kAltesPasswort : digest(bytes));
        QCOMPARE(ma("PASSWORT", "bruno"), kAltesPasswort);
        QCOMPARE(notizGezeigt(), !bytes.isEmpty());
        // The fields keep both entries after the save, accepted or not.
        QCOMPARE(ed("edPasswort1")->text(), passwort1);
        QCOMPARE(ed("edPasswort2")->text(), passwort2);
    }

    void zugangSpeichern_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gesperrt");
        QTest::newRow("erlaubt") << "J" << "Zugang erlaubt" << "N";
        QTest::newRow("gesperrt") << "N" << "Zugang gesperrt" << "J";
        // Only the exact text "Zugang erlaubt" saves N: lower case, a trailing space or an empty
        // text all save J.
        QTest::newRow("klein geschrieben") << "N" << "zugang erlaubt" << "J";
        QTest::newRow("mit Leerzeichen") << "N" << "Zugang erlaubt " << "J";
        QTest::newRow("leer") << "N" << "" << "J";
        // An unchanged value is still written and confirmed by the notice.
        QTest::newRow("unverändert erlaubt") << "N" << "Zugang erlaubt" << "N";
    }

    void zugangSpeichern()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, text);
        QFETCH(QString, gesperrt);

        setzeMa(QStringLiteral("amsel"), QStringLiteral("GESPERRT"), vorher);
        zeige(QStringLiteral("aamsel"));
        // Typing into the combo's own line edit sets its edit text as a user would.
        zugang()->lineEdit()->clear();
        Anmeldehilfe::tippen(zugang()->lineEdit(), text);
        QTest::mouseClick(knopf("JvXPButton_Zugang"), Qt::LeftButton);
        QCOMPARE(ma("GESPERRT", "amsel"), gesperrt);
        QVERIFY(notizGezeigt());
        // After the save the combo shows the entry for what was stored, not the typed text.
        QCOMPARE(zugang()->currentText(), gesperrt == QLatin1String("J") ? QStringLiteral("Zugang gesperrt")
                                                                          : QStringLiteral("Zugang erlaubt"));
    }

    void gruppeSpeichern_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("wahl"); // group chosen; none: the drop-down left alone
        QTest::addColumn<QString>("gruppe"); // the employee's group afterwards
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("notiz");

        QTest::newRow("andere Gruppe") << "aamsel" << "Lager" << "Lager" << QStringList() << true;
        QTest::newRow("erste, leere Gruppe") << "aamsel" << "" << "" << QStringList() << true;
        // With the deleted group and nothing chosen the save writes nothing and shows no notice,
        // so he stays in Alt.
        QTest::newRow("gelöschte Gruppe, nichts gewählt")
            << "eernst" << QString() << "Alt" << QStringList{kGruppeGeloescht} << false;
        QTest::newRow("gelöschte Gruppe, neue gewählt")
            << "eernst" << "Technik" << "Technik" << QStringList{kGruppeGeloescht} << true;
    }

    void gruppeSpeichern()
    {
        QFETCH(QString, login);
        QFETCH(QString, wahl);
        QFETCH(QString, gruppe);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, notiz);

        // Queued before zeige, because the deleted-group box appears at the click on eernst.
        antworteOk(meldungen);
        zeige(login);
        const QString vorher = konten();
        waehleGruppe(wahl);
        QTest::mouseClick(knopf("JvXPButton_Benutzergruppe"), Qt::LeftButton);
        QCOMPARE(boxen(), meldungen);
        // Only the two logins of the data rows are mapped to their test names.
        const QString schluessel = login == QLatin1String("aamsel") ? QStringLiteral("amsel") : QStringLiteral("ernst");
        QCOMPARE(ma("BENUTZERGRUPPE_ID", schluessel), m_gruppe.value(gruppe));
        QCOMPARE(notizGezeigt(), notiz);
        // After a save the drop-down shows the saved group. Without one no account column may
        // change.
        if (notiz)
            QCOMPARE(gruppenliste()->currentText(), gruppe);
        else
            QCOMPARE(konten(), vorher);
    }

    // A write the server refuses shows the driver's text, and no notice.
    void abgelehnteSchreibungZeigtTreibertext()
    {
        zeige(QStringLiteral("aamsel"));
        const QString vorher = konten();
        // A 101-character login, set directly, which the server is expected to refuse.
        ed("edLoginName")->setText(QString(101, QLatin1Char('x')));
        meldungen().antworte(Meldungen::Ok);
        QTest::mouseClick(knopf("JvXPButton_LoginName"), Qt::LeftButton);
        QCOMPARE(meldungen().boxen().size(), 1);
        const Meldungen::Anfrage box = meldungen().boxen().at(0);
        QCOMPARE(box.symbol, Meldungen::Symbol::Fehler);
        // One error box whose driver text names the refused column.
        QVERIFY2(box.text.contains(QLatin1String("LOGINNAME")), qPrintable(box.text));
        QVERIFY(!notizGezeigt());
        QCOMPARE(konten(), vorher);
    }

    // Painting the list leaves the keyboard where it is: a password being
    // typed does not go on in the search field.
    void neuZeichnenLaesstFokus()
    {
        zeige(QStringLiteral("aamsel"));
        ed("edPasswort1")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), ed("edPasswort1"));
        // repaint paints at once, so any focus change it caused would be in place before the keys.
        gitter()->viewport()->repaint();
        // The keys go to the focused widget, so they land in the search field if painting moved
        // the focus.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("geheim"));
        QCOMPARE(ed("edPasswort1")->text(), QStringLiteral("geheim"));
        QCOMPARE(ed("edSuche")->text(), QString());
    }

    // An employee whose row is gone by the time of the save: nothing is
    // confirmed.
    void mitarbeiterWegKeineNotiz()
    {
        // Made on every run under the name zoller and deleted below, so init never restores him.
        Mitarbeiter zoller{"zoller", "Zoller", "Zora", "zzoll", "1099", "Verkauf", "N", "N", true};
        anlegen(zoller);
        zeige(QStringLiteral("zzoll"));
        QCOMPARE(ed("edNachname")->text(), QStringLiteral("Zoller"));
        // The row is deleted behind the window, which still shows him.
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM MITARBEITER WHERE MITARBEITER_ID = :I"),
                                  {{QStringLiteral("I"), m_id.value(QStringLiteral("zoller")).toInt()}});
        sperren();
        QVERIFY(!notizGezeigt());
        QCOMPARE(boxen(), QStringList());
        // The rebuilt list no longer holds him, and no box is shown.
        QCOMPARE(zeileVon(QStringLiteral("zzoll")), -1);
    }

    // Two active groups of one name: the drop-down shows the employee's own
    // entry, and an unchanged save leaves him in his group, also after the
    // window has been closed and opened again.
    void gleichnamigeGruppen_data()
    {
        QTest::addColumn<int>("welche"); // the employee is in the first or the second group made
        QTest::newRow("erste") << 0;
        QTest::newRow("zweite") << 1;
    }

    void gleichnamigeGruppen()
    {
        QFETCH(int, welche);
        // Two active groups with the same name, each with its own key.
        const QStringList doppelt{Programmfixture::gruppeAnlegen(QStringLiteral("Doppelt")),
                                  Programmfixture::gruppeAnlegen(QStringLiteral("Doppelt"))};
        // Marks both groups inactive when the test returns, also when a failed check returns
        // early, so later tests see them neither in the drop-down nor in its sort order.
        const auto weg = qScopeGuard([&] {
            for (const QString& g : doppelt)
                TestDatenbank::ausfuehren(QStringLiteral("UPDATE BENUTZERGRUPPEN SET INAKTIV = \"J\" "
                                                         "WHERE BENUTZERGRUPPE_ID = :G"),
                                          {{QStringLiteral("G"), g.toInt()}});
        });
        const QString gruppe = doppelt.at(welche);
        // amsel joins one of the two groups. init moves her back to Verkauf.
        setzeMa(QStringLiteral("amsel"), QStringLiteral("BENUTZERGRUPPE_ID"), gruppe.toInt());

        zeige(QStringLiteral("aamsel"));
        QCOMPARE(gruppenliste()->currentText(), QStringLiteral("Doppelt"));
        // The key, not the text, shows which of the two entries the drop-down chose.
        QCOMPARE(gewaehlteGruppe(), gruppe);
        QTest::mouseClick(knopf("JvXPButton_Benutzergruppe"), Qt::LeftButton);
        QVERIFY(notizGezeigt());
        QCOMPARE(ma("BENUTZERGRUPPE_ID", "amsel"), gruppe);
        QCOMPARE(gewaehlteGruppe(), gruppe);

        // Closing and reopening must keep the same entry, and a second save keeps her group.
        QTest::mouseClick(knopf("btnAbbruch"), Qt::LeftButton);
        oeffnenSichtbar();
        QCOMPARE(gewaehlteGruppe(), gruppe);
        QTest::mouseClick(knopf("JvXPButton_Benutzergruppe"), Qt::LeftButton);
        QCOMPARE(ma("BENUTZERGRUPPE_ID", "amsel"), gruppe);
    }

    // The update has landed when the reading that follows it fails: the
    // notice shows, and the error after it.
    void wiederlesenScheitertNachSpeichern()
    {
        zeige(QStringLiteral("aamsel"));
        {
            // The table is hidden only for this scope, around the save. The update runs and the
            // reading after it fails.
            TestDatenbank::OhneTabelle weg(QStringLiteral("VORGABEN_ANREDE"));
            meldungen().antworte(Meldungen::Ok);
            sperren();
        }
        // The lock is stored despite the failed reading, the notice shows, and one error box names
        // the table.
        QCOMPARE(ma("GESPERRT", "amsel"), QStringLiteral("J"));
        QVERIFY(notizGezeigt());
        QCOMPARE(meldungen().boxen().size(), 1);
        QCOMPARE(meldungen().boxen().first().symbol, Meldungen::Symbol::Fehler);
        QVERIFY2(meldungen().boxen().first().text.contains(QLatin1String("VORGABEN_ANREDE")),
                 qPrintable(meldungen().boxen().first().text));
    }

    // A list the database refuses to build says nothing: the cursor is back,
    // the list's statement stands in the memo, and the next key builds it.
    void listeScheitertStill()
    {
        oeffnenSichtbar();
        sortiere(QStringLiteral("NACHNAME"), SortMarke::Up);
        suche(QString());
        QVERIFY(!zeilen().isEmpty());
        {
            // The table is hidden only while the B key rebuilds the list.
            TestDatenbank::OhneTabelle weg(QStringLiteral("VORGABEN_ANREDE"));
            QTest::keyClick(ed("edSuche"), Qt::Key_B);
        }
        // The failure shows no box, puts the cursor back and leaves the query's controls enabled.
        QCOMPARE(boxen(), QStringList());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!w()->quBenutzer->controlsDisabled());
        const QString memo = c<QPlainTextEdit>("Memo1")->toPlainText();
        // The memo holds the statement that failed, which the query still carries.
        QCOMPARE(memo, w()->quBenutzer->sql());
        QVERIFY2(memo.contains(QLatin1String("KONTAKTDATEN.NACHNAME LIKE :Suchbegriff")), qPrintable(memo));
        // With the table back, the search "be" on surnames builds the list again: both Bergers.
        QTest::keyClick(ed("edSuche"), Qt::Key_E);
        QCOMPARE(zeilen(), (QStringList{"bberg", "cberg"}));
    }

    // Neither the photos nor the digests are read for the list.
    void listeLiestKeineFotosUndPasswoerter()
    {
        oeffnenSichtbar();
        // The list's query must be open and name its columns, and neither FOTO nor PASSWORT may be
        // among them.
        QVERIFY(w()->quBenutzer->isOpen());
        QVERIFY(!w()->quBenutzer->hatFeld(QStringLiteral("FOTO")));
        QVERIFY(!w()->quBenutzer->hatFeld(QStringLiteral("PASSWORT")));
        QVERIFY(!w()->quBenutzer->sql().contains(QLatin1Char('*')));
    }

    // Every save runs its update inside a transaction.
    void speichernInTransaktion()
    {
        // Dropping first removes a trigger left by an aborted run.
        TestDatenbank::ausfuehren(QStringLiteral("DROP TRIGGER IF EXISTS MA_TRANSAKTION"));
        // On each update of MITARBEITER the trigger copies @@in_transaction into @in_transaktion.
        TestDatenbank::ausfuehren(QStringLiteral("CREATE TRIGGER MA_TRANSAKTION BEFORE UPDATE ON MITARBEITER "
                                                 "FOR EACH ROW SET @in_transaktion = @@in_transaction"));
        // Drops the trigger when the test returns, also after a failed check.
        const auto weg = qScopeGuard([] { TestDatenbank::ausfuehren(QStringLiteral("DROP TRIGGER MA_TRANSAKTION")); });
        // Starting from NULL means a value left from earlier cannot pass the check.
        TestDatenbank::ausfuehren(QStringLiteral("SET @in_transaktion = NULL"));
        zeige(QStringLiteral("aamsel"));
        sperren();
        QVERIFY(notizGezeigt());
        QCOMPARE(ma("GESPERRT", "amsel"), QStringLiteral("J"));
        // "1" means the lock's update ran inside a transaction.
        QCOMPARE(TestDatenbank::wert(QStringLiteral("SELECT @in_transaktion")), QStringLiteral("1"));
    }

    // A session ended while the window stood idle: the first save opens the
    // connection again and goes through, as nothing of it had been sent.
    void getoetetVorDemSpeichern()
    {
        zeige(QStringLiteral("aamsel"));
        // Ends the program's own connection while the window shows amsel. The save below must
        // still store the lock.
        TestDatenbank::programmverbindungBeenden();
        sperren();
        QVERIFY(notizGezeigt());
        QCOMPARE(ma("GESPERRT", "amsel"), QStringLiteral("J"));
    }

    // What the editor sets is what the sign-in checks.
    void anmeldenMitGesetztemPasswortDannGesperrt()
    {
        zeige(QStringLiteral("aamsel"));
        // "Neu€1" is typed into both fields and saved before the sign-in uses it.
        tippe(ed("edPasswort1"), QStringLiteral("Neu€1"));
        tippe(ed("edPasswort2"), QStringLiteral("Neu€1"));
        QTest::mouseClick(knopf("JvXPButton_Passwort"), Qt::LeftButton);
        QVERIFY(notizGezeigt());
        QTest::mouseClick(knopf("btnAbbruch"), Qt::LeftButton);

        // Kept to the end of the test, as Anmeldehilfe::lauf and versuchen are used after it.
        const auto ordner = Anmeldehilfe::einrichten();

        // The sign-in with the new password succeeds and makes amsel the user.
        QVERIFY(Anmeldehilfe::lauf([](TFLogin* f) { Anmeldehilfe::versuchen(f, "aamsel", QStringLiteral("Neu€1")); }));
        QCOMPARE(User.Mitarbeiter_ID, m_id.value(QStringLiteral("amsel")));

        // Back to the tester before opening the window again, so the command is allowed.
        User = m_tester;
        zeige(QStringLiteral("aamsel"));
        sperren();
        QVERIFY(notizGezeigt());
        QTest::mouseClick(knopf("btnAbbruch"), Qt::LeftButton);

        // The OK for the warning that the failed sign-in shows is queued first.
        meldungen().antworte(Meldungen::Ok);
        QVERIFY(!Anmeldehilfe::lauf([](TFLogin* f) { Anmeldehilfe::versuchen(f, "aamsel", QStringLiteral("Neu€1")); }));
        QCOMPARE(boxen(), QStringList{dialog(Meldungen::Typ::Warnung, QStringLiteral("Der Benutzer wurde gesperrt!"))});
    }
};

// Creates the application and runs the private slots in the order declared. The moc include below
// is needed because this class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TstTFBenutzerrechte)
#include "tst_tfbenutzerrechte.moc"
