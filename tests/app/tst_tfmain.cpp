#include <QtTest>

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "core/Benutzer.h"
#include "core/Farbschema.h"
#include "tests/support/Modalhelfer.h"
#include "platform/Ribbon.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TFDM.h"
#include "core/TFKurzmeldung.h"
#include "app/TFMain.h"
#include "tests/support/TestDatenbank.h"

namespace {

// reparaturFehlschlag runs this statement itself while the table is missing, to learn the driver's
// exact error text, which the repair command's error box must then show word for word.
const QString kReparaturSql = QStringLiteral("UPDATE VORGABEN_ABTEILUNG SET POSITION = \"7\" WHERE ABTEILUNG_ID = \"7\"");

// What the stand-in module windows were asked to do, each entry with the
// state of the ribbon at that moment.
QStringList g_protokoll;
QString g_antwort1;
QString g_antwort2;

// The default is FMain; sperrenWirktAufFMain passes a second TFMain to read that window's own
// ribbon instead.
Ribbon* ribbon(QWidget* fenster = FMain.data()) { return fenster->findChild<Ribbon*>(QStringLiteral("Ribbon1")); }

// "gesperrt": no tab and no command can be seen; "frei": tabs and page shown.
QString ribbonZustand()
{
    Ribbon* r = ribbon();
    // The flag becomes true as soon as any single RibbonItem is visible. "unklar" therefore
    // catches a half-applied state, for example tabs that are hidden while an item is still
    // visible, which then fails any comparison with "gesperrt" or "frei".
    bool einBefehlSichtbar = false;
    for (auto* item : r->findChildren<RibbonItem*>())
        einBefehlSichtbar |= item->isVisible();
    if (r->hideTabs() && !r->tabBar()->isVisible() && !einBefehlSichtbar)
        return QStringLiteral("gesperrt");
    if (!r->hideTabs() && r->tabBar()->isVisible() && r->currentPage()->isVisible() && einBefehlSichtbar)
        return QStringLiteral("frei");
    return QStringLiteral("unklar");
}

void protokolliere(const QString& was) { g_protokoll << was + QLatin1Char('[') + ribbonZustand() + QLatin1Char(']'); }

// A module window made at start and docked by the main window.
class Modulfenster : public QWidget {
public:
    explicit Modulfenster(const QString& name) { setObjectName(name); }
    void Start(const QStringList& argumente)
    {
        // Arguments are joined with commas, so {"Neu","4711"} gives "FMechanism"-free text
        // "FMitarbeiterverwaltung(Neu,4711)" and an empty list gives "FBenutzerrechte()".
        protokolliere(objectName() + QLatin1Char('(') + argumente.join(QLatin1Char(',')) + QLatin1Char(')'));
        show();
    }
    // Like its "Modus beenden" button.
    void beenden()
    {
        close();
        FMain->Menu_freigeben();
    }
};

// The user-group window: made afresh for each run, frees itself on closing.
int g_gruppenErzeugt = 0;
// frischeBenutzergruppenJeLauf compares both counters with its run number: after two runs both
// must be 2, which shows that one window is made and one is freed per run.
int g_gruppenFrei = 0;
// The QPointer turns null once the window it points to is destroyed, and the test waits for
// exactly that.
QPointer<QWidget> g_FBenutzergruppen;
class Gruppenfenster : public QWidget {
public:
    Gruppenfenster()
    {
        ++g_gruppenErzeugt;
        // With this attribute, close() schedules deletion instead of deleting at once, so the
        // destructor, and with it g_gruppenFrei, runs only once the event loop turns; this is why
        // the test uses QTRY_VERIFY.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    ~Gruppenfenster() override { ++g_gruppenFrei; }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Freeing the menu in closeEvent returns the tabs on every way of closing, and the test
        // checks this immediately after close() returns.
        FMain->Menu_freigeben();
        QWidget::closeEvent(e);
    }
};

int g_pwErzeugt = 0;
int g_pwFrei = 0;
QPointer<QDialog> g_FPW_Wechsel;
// This dialog carries no delete-on-close attribute. g_pwFrei therefore rises right after the
// command returns only if the command frees the dialog itself, and frischesPasswortfensterJeLauf
// checks exactly that.
class PasswortFenster : public QDialog {
public:
    PasswortFenster() { ++g_pwErzeugt; }
    ~PasswortFenster() override { ++g_pwFrei; }
};

}

class TstTFMain : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> m_fx;
    Modulfenster* m_mitarbeiter = nullptr;
    Modulfenster* m_benutzerrechte = nullptr;
    Modulfenster* m_gruppenrechte = nullptr;

    TFMain* haupt() { return qobject_cast<TFMain*>(FMain.data()); }
    QAction* aktion(const QString& name) { return FMain->findChild<QAction*>(name); }
    // The caption includes the '&' accelerator marker, for example "&Reparatur DB-Eintrag"; the
    // first item whose caption matches is returned, or null if none does.
    RibbonItem* item(const QString& caption)
    {
        for (auto* i : FMain->findChildren<RibbonItem*>())
            if (i->text() == caption)
                return i;
        return nullptr;
    }

    void verbindeFenster()
    {
        TFMain::Anmeldung = [] {
            protokolliere(QStringLiteral("Anmeldung"));
            return g_antwort1 != QLatin1String("nein");
        };
        TFMain::Mitarbeiter_suchen_Start = [] {
            // All four hand-over parameters are concatenated into the entry, so "Suche()" proves
            // they were all empty. befehle presets them to alt1 through alt4 beforehand, so the
            // entry shows that the main window cleared them before it called the search.
            protokolliere(QStringLiteral("Suche(") + FMain->Uebergabeparameter1() + FMain->Uebergabeparameter2()
                          + FMain->Uebergabeparameter3() + FMain->Uebergabeparameter4() + QLatin1Char(')'));
            FMain->setUebergabeparameter1(g_antwort1);
            FMain->setUebergabeparameter2(g_antwort2);
        };
        // Each docked-window hook is a window together with the call that starts it;
        // angedocktesModulMitFehler adds a third member that makes the window on demand, with the
        // window member left null.
        TFMain::Mitarbeiterverwaltung = {m_mitarbeiter, [this](const QString& Status, const QString& Mitarbeiter_ID) {
                                             m_mitarbeiter->Start({Status, Mitarbeiter_ID});
                                         }};
        TFMain::Benutzerrechte = {m_benutzerrechte, [this] { m_benutzerrechte->Start({}); }};
        TFMain::Gruppenrechte = {m_gruppenrechte, [this] { m_gruppenrechte->Start({}); }};
        TFMain::Vorgaben_Start = [](const QString& Tabelle, const QString& ID_Feld, const QString& Feld) {
            protokolliere(QStringLiteral("FVorgaben(%1,%2,%3)").arg(Tabelle, ID_Feld, Feld));
            return true;
        };
        // A new Gruppenfenster is made on every call, matching the user-group window that is made
        // afresh for each run.
        TFMain::Benutzergruppen_neu_starten = [] {
            g_FBenutzergruppen = new Gruppenfenster;
            protokolliere(QStringLiteral("FBenutzergruppen"));
            g_FBenutzergruppen->show();
        };
        TFMain::PW_Wechsel_neu = [] {
            // The dialog is handed back to the main window, which runs it modally; the QPointer
            // lets tests see when it is gone.
            g_FPW_Wechsel = new PasswortFenster;
            return g_FPW_Wechsel.data();
        };
    }

    void trenneFenster(const QString& ohne)
    {
        // "alle" clears every hook, "Mitarbeiterverwaltung" clears only the employee window, and
        // an empty string, which most befehle rows use, leaves every hook connected.
        if (ohne == QLatin1String("alle")) {
            TFMain::Anmeldung = nullptr;
            TFMain::Mitarbeiter_suchen_Start = nullptr;
            TFMain::Benutzerrechte = {};
            TFMain::Gruppenrechte = {};
            TFMain::Vorgaben_Start = nullptr;
            TFMain::Benutzergruppen_neu_starten = nullptr;
            TFMain::PW_Wechsel_neu = nullptr;
        }
        if (ohne == QLatin1String("alle") || ohne == QLatin1String("Mitarbeiterverwaltung"))
            TFMain::Mitarbeiterverwaltung = {};
    }

private slots:
    void initTestCase()
    {
        m_fx = std::make_unique<Programmfixture>(QStringLiteral("tfmain"));
        // The employee ID is set before the first showing.
        User.Mitarbeiter_ID = QStringLiteral("1");
        m_mitarbeiter = new Modulfenster(QStringLiteral("FMitarbeiterverwaltung"));
        m_benutzerrechte = new Modulfenster(QStringLiteral("FBenutzerrechte"));
        m_gruppenrechte = new Modulfenster(QStringLiteral("FGruppenrechte"));
        trenneFenster(QStringLiteral("alle"));
        FMain->showMaximized();
        QVERIFY(FMain->isVisible());
        PRUEFE_MELDUNGEN(m_fx->meldungen());
    }

    void cleanupTestCase() { m_fx.reset(); }

    void init()
    {
        // The record and the answers are cleared before the hooks are reconnected, so nothing from
        // a previous test appears in this test's comparisons.
        g_protokoll.clear();
        g_antwort1.clear();
        g_antwort2.clear();
        verbindeFenster();
        m_fx->meldungen().leeren();
    }

    void cleanup()
    {
        Modalhelfer_aufraeumen();
        for (auto* f : {m_mitarbeiter, m_benutzerrechte, m_gruppenrechte})
            f->close();
        if (g_FBenutzergruppen)
            g_FBenutzergruppen->close();
        FMain->Menu_freigeben();
        trenneFenster(QStringLiteral("alle"));
        PRUEFE_MELDUNGEN(m_fx->meldungen());
    }

    void aufbau()
    {
        QCOMPARE(FMain->windowTitle(), QStringLiteral("FMain"));
        QCOMPARE(FMain->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(FMain->font().pixelSize(), 11);
        QVERIFY(FMain->windowState() & Qt::WindowMaximized);
        for (const char* name : {"Ribbon1", "RibbonApplicationMenuBar1", "RibbonQuickAccessToolbar1", "RibbonPage1",
                                 "RibbonPage2", "RibbonGroup8", "RibGrupBenutzer", "RibbonGroup18", "RibbonGroup1",
                                 "Formularpanel", "imglWorstCase"})
            QVERIFY2(FMain->findChild<QObject*>(QLatin1String(name)), name);
        // The image list's size must be exactly 256 × 256.
        QCOMPARE(FMain->imglWorstCase().size(), QSize(256, 256));

        // The application menu: one entry holding one entry of the same caption, bound to nothing.
        auto* menueKnopf = FMain->findChild<RibbonApplicationMenuBar*>(QStringLiteral("RibbonApplicationMenuBar1"));
        QCOMPARE(menueKnopf->actions().size(), 1);
        QMenu* eintrag = menueKnopf->actions().first()->menu();
        QVERIFY(eintrag);
        QCOMPARE(eintrag->title(), QStringLiteral("&ActionClientItem0"));
        QCOMPARE(eintrag->actions().size(), 1);
        QCOMPARE(eintrag->actions().first()->text(), QStringLiteral("&ActionClientItem0"));
        QVERIFY(eintrag->actions().first()->menu() == nullptr);
    }

    void ribbonOeffnetAufKorrekturen()
    {
        Ribbon* r = ribbon();
        // At start the ribbon shows its second tab, "Korrekturen", and the only item visible is
        // that page's repair command.
        QCOMPARE(r->tabBar()->count(), 2);
        QCOMPARE(r->tabBar()->tabText(0), QStringLiteral("Benutzerverwaltung"));
        QCOMPARE(r->tabBar()->tabText(1), QStringLiteral("Korrekturen"));
        QCOMPARE(r->tabIndex(), 1);
        QCOMPARE(r->currentPage()->objectName(), QStringLiteral("RibbonPage2"));
        QStringList sichtbar;
        for (auto* i : r->findChildren<RibbonItem*>())
            if (i->isVisible())
                sichtbar << i->text();
        QCOMPARE(sichtbar, QStringList{QStringLiteral("&Reparatur DB-Eintrag")});

        QStringList gruppen;
        // The groups must be in this order on the first page; ribbonBefehle then checks which
        // items each group holds.
        for (auto* g : r->pages().at(0)->groups())
            gruppen << g->objectName();
        QCOMPARE(gruppen, (QStringList{"RibbonGroup8", "RibGrupBenutzer", "RibbonGroup18"}));
    }

    void ribbonBefehle_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<QString>("gruppenCaption");
        QTest::addColumn<QString>("seite");
        QTest::newRow("Mitarbeiter") << "&Mitarbeiter mutieren" << "actMitarbeiter_suchen" << "RibbonGroup8" << "Mitarbeiter" << "RibbonPage1";
        QTest::newRow("Passwort") << "&Passwort ändern" << "actPW_wechseln" << "RibbonGroup8" << "Mitarbeiter" << "RibbonPage1";
        QTest::newRow("Benutzerrechte") << "B&enutzerrechte mutieren" << "actBenutzerrechte_mutieren" << "RibGrupBenutzer" << "Rechte mutieren" << "RibbonPage1";
        QTest::newRow("Abteilungen") << "&Abteilungen" << "actAbteilung" << "RibGrupBenutzer" << "Rechte mutieren" << "RibbonPage1";
        QTest::newRow("Benutzergruppen") << "&Benutzergruppen mutieren" << "actBenutzergruppen_mutieren" << "RibGrupBenutzer" << "Rechte mutieren" << "RibbonPage1";
        QTest::newRow("Benutzer wechseln") << "&Benutzer wechseln" << "actUser_wechseln" << "RibbonGroup18" << "User" << "RibbonPage1";
        // The repair item's action has the object name "Reparatur" and sits on the second page,
        // unlike every other command, which sits on RibbonPage1.
        QTest::newRow("Reparatur") << "&Reparatur DB-Eintrag" << "Reparatur" << "RibbonGroup1" << "Korrektur DB-Eintrag" << "RibbonPage2";
    }

    void ribbonBefehle()
    {
        QFETCH(QString, caption);
        QFETCH(QString, aktion);
        QFETCH(QString, gruppe);
        QFETCH(QString, gruppenCaption);
        QFETCH(QString, seite);
        RibbonItem* i = item(caption);
        QVERIFY(i);
        QCOMPARE(i->gebundeneAktion(), this->aktion(aktion));
        // The item's caption carries the accelerator marker while the action's text does not:
        // "&Passwort ändern" against "Passwort ändern", for example.
        QVERIFY(i->text() != i->gebundeneAktion()->text());
        QCOMPARE(i->iconSize(), QSize(32, 32));
        QVERIFY(!i->icon().pixmap(32, 32).isNull());
        auto* g = qobject_cast<RibbonGroup*>(i->parentWidget());
        QVERIFY(g);
        QCOMPARE(g->objectName(), gruppe);
        QCOMPARE(g->caption(), gruppenCaption);
        QCOMPARE(g->parentWidget()->objectName(), seite);
    }

    void aktionen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("kategorie");
        QTest::newRow("actUser_wechseln") << "actUser_wechseln" << "Benutzer wechseln" << "Mitarbeiter";
        QTest::newRow("actPW_wechseln") << "actPW_wechseln" << "Passwort ändern" << "Mitarbeiter";
        QTest::newRow("actMitarbeiter_suchen") << "actMitarbeiter_suchen" << "Mitarbeiter mutieren" << "Mitarbeiter";
        QTest::newRow("actBenutzergruppen_mutieren") << "actBenutzergruppen_mutieren" << "Benutzergruppen mutieren" << "Rechte";
        QTest::newRow("actBenutzerrechte_mutieren") << "actBenutzerrechte_mutieren" << "Benutzerrechte mutieren" << "Rechte";
        QTest::newRow("actGruppenrechte_mutieren") << "actGruppenrechte_mutieren" << "Gruppenrechte mutieren" << "Rechte";
        QTest::newRow("actAbteilung") << "actAbteilung" << "Abteilungen" << "Rechte";
        // The repair action is the one action without a category, so its expected "Kategorie"
        // property reads as an empty string.
        QTest::newRow("Reparatur") << "Reparatur" << "Reparatur" << "";
    }

    void aktionen()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, kategorie);
        QAction* a = aktion(name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->property("Kategorie").toString(), kategorie);
        // With no shortcuts on any action, the keyboard reaches a command only through its item's
        // accelerator letter, which tastenkuerzel covers.
        QVERIFY(a->shortcuts().isEmpty());
    }

    // Which commands hide the tabs, which show them again, and what they
    // ask of the module windows. "ohne" leaves windows unconnected.
    void befehle_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("antwort1");
        QTest::addColumn<QString>("antwort2");
        QTest::addColumn<QString>("ohne");
        QTest::addColumn<QStringList>("protokoll");
        QTest::addColumn<QString>("danach");

        // Every search row starts with the search called while the tabs are hidden and with all
        // four hand-over parameters cleared.
        const QString suche = QStringLiteral("Suche()[gesperrt]");
        // Only the exact status "Abbruch" ends the search with nothing further and shows the tabs
        // again. Any other status, including "abbruch" and "ABBRUCH" that differ only in case,
        // starts the employee window with that status and ID, and the tabs stay hidden.
        QTest::newRow("Suche abgebrochen") << "actMitarbeiter_suchen" << "Abbruch" << "" << ""
                                           << QStringList{suche} << "frei";
        QTest::newRow("Suche: Mitarbeiter gewählt") << "actMitarbeiter_suchen" << "" << "12" << ""
            << QStringList{suche, "FMitarbeiterverwaltung(,12)[gesperrt]"} << "gesperrt";
        QTest::newRow("Suche: neuer Mitarbeiter") << "actMitarbeiter_suchen" << "Neu" << "4711" << ""
            << QStringList{suche, "FMitarbeiterverwaltung(Neu,4711)[gesperrt]"} << "gesperrt";
        QTest::newRow("Suche: abbruch klein") << "actMitarbeiter_suchen" << "abbruch" << "" << ""
            << QStringList{suche, "FMitarbeiterverwaltung(abbruch,)[gesperrt]"} << "gesperrt";
        QTest::newRow("Suche: ABBRUCH gross") << "actMitarbeiter_suchen" << "ABBRUCH" << "" << ""
            << QStringList{suche, "FMitarbeiterverwaltung(ABBRUCH,)[gesperrt]"} << "gesperrt";
        QTest::newRow("Benutzerrechte") << "actBenutzerrechte_mutieren" << "" << "" << ""
                                        << QStringList{"FBenutzerrechte()[gesperrt]"} << "gesperrt";
        QTest::newRow("Gruppenrechte") << "actGruppenrechte_mutieren" << "" << "" << ""
                                       << QStringList{"FGruppenrechte()[gesperrt]"} << "gesperrt";
        // The departments command calls its window while the tabs are shown and leaves them shown.
        QTest::newRow("Abteilungen") << "actAbteilung" << "" << "" << ""
            << QStringList{"FVorgaben(VORGABEN_ABTEILUNG,ABTEILUNG_ID,ABTEILUNG)[frei]"} << "frei";
        // Switching user hides the tabs during sign-in and shows them again afterwards, whether
        // the sign-in succeeds or, with "nein", fails.
        QTest::newRow("Benutzer wechseln") << "actUser_wechseln" << "" << "" << ""
                                           << QStringList{"Anmeldung[gesperrt]"} << "frei";
        QTest::newRow("Benutzer wechseln abgebrochen") << "actUser_wechseln" << "nein" << "" << ""
                                                       << QStringList{"Anmeldung[gesperrt]"} << "frei";
        QTest::newRow("Passwort ändern") << "actPW_wechseln" << "" << "" << ""
                                         << QStringList{"FPW_Wechsel[gesperrt]"} << "frei";
        // The user-group window stays open after the command, so the tabs remain hidden until it
        // closes.
        QTest::newRow("Benutzergruppen") << "actBenutzergruppen_mutieren" << "" << "" << ""
                                         << QStringList{"FBenutzergruppen[gesperrt]"} << "gesperrt";

        // With an employee chosen but no employee window connected, only the search is recorded
        // and the tabs are shown again.
        QTest::newRow("ohne Mitarbeiterfenster") << "actMitarbeiter_suchen" << "" << "12" << "Mitarbeiterverwaltung"
                                                 << QStringList{suche} << "frei";
        // With every hook cleared, no command records anything and each one leaves the tabs shown.
        for (const char* a : {"actMitarbeiter_suchen", "actBenutzerrechte_mutieren", "actGruppenrechte_mutieren",
                              "actAbteilung", "actUser_wechseln", "actPW_wechseln", "actBenutzergruppen_mutieren"})
            QTest::addRow("ohne Fenster: %s", a) << a << "" << "" << "alle" << QStringList{} << "frei";
    }

    void befehle()
    {
        QFETCH(QString, aktion);
        QFETCH(QString, antwort1);
        QFETCH(QString, antwort2);
        QFETCH(QString, ohne);
        QFETCH(QStringList, protokoll);
        QFETCH(QString, danach);
        SkriptMeldungen m;
        g_antwort1 = antwort1;
        g_antwort2 = antwort2;
        trenneFenster(ohne);
        // The search must find the hand-over values cleared.
        FMain->setUebergabeparameter1(QStringLiteral("alt1"));
        FMain->setUebergabeparameter2(QStringLiteral("alt2"));
        FMain->setUebergabeparameter3(QStringLiteral("alt3"));
        FMain->setUebergabeparameter4(QStringLiteral("alt4"));
        bool dialogOffen = false;
        // Only the connected password command opens a modal dialog. The handler runs inside the
        // dialog's loop, checks that the dialog is the one the hook made, and records
        // "FPW_Wechsel" with the ribbon state while the dialog is open.
        if (aktion == QLatin1String("actPW_wechseln") && ohne.isEmpty())
            beimNaechstenModalenFenster([&](QWidget* w) {
                dialogOffen = (w == g_FPW_Wechsel);
                protokolliere(QStringLiteral("FPW_Wechsel"));
                w->close();
            });
        // Every row relies on the previous test's cleanup having shown the tabs.
        QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
        this->aktion(aktion)->trigger();
        QCOMPARE(g_protokoll, protokoll);
        QCOMPARE(ribbonZustand(), danach);
        if (aktion == QLatin1String("actPW_wechseln") && ohne.isEmpty())
            QVERIFY(dialogOffen);
        PRUEFE_MELDUNGEN(m);
    }

    // A modal command whose window fails with an error shows the error and
    // leaves the tabs shown: no window is open that would show them again.
    void modalerBefehlMitFehler_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::newRow("Benutzer wechseln") << "actUser_wechseln";
        QTest::newRow("Mitarbeiter mutieren") << "actMitarbeiter_suchen";
        QTest::newRow("Passwort ändern") << "actPW_wechseln";
    }

    void modalerBefehlMitFehler()
    {
        QFETCH(QString, aktion);
        SkriptMeldungen m;
        const QString text = QStringLiteral("Lost connection to server during query");
        // Each of the three modal hooks raises the same database error, and m is scripted with one
        // Ok answer for the single box expected.
        TFMain::Anmeldung = [text]() -> bool { throw DatenbankFehler(text); };
        TFMain::Mitarbeiter_suchen_Start = [text] { throw DatenbankFehler(text); };
        TFMain::PW_Wechsel_neu = [text]() -> QDialog* { throw DatenbankFehler(text); };
        m.antworte(Meldungen::Ok);

        this->aktion(aktion)->trigger();

        QCOMPARE(m.boxen().size(), 1);
        QCOMPARE(m.boxen().first().text, text);
        // The record stays empty because each raising hook throws before it records anything.
        QVERIFY(g_protokoll.isEmpty());
        QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
        PRUEFE_MELDUNGEN(m);
    }

    // A docked window whose making or Start raises: the error shows and the
    // tabs come back, as no window is open that would give them back.
    void angedocktesModulMitFehler_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<bool>("erzeugen"); // the making raises; otherwise Start
        QTest::newRow("Benutzerrechte, Start") << "actBenutzerrechte_mutieren" << false;
        QTest::newRow("Gruppenrechte, Start") << "actGruppenrechte_mutieren" << false;
        QTest::newRow("Benutzerrechte, Erzeugen") << "actBenutzerrechte_mutieren" << true;
        QTest::newRow("Mitarbeiterfenster, Erzeugen") << "actMitarbeiter_suchen" << true;
        QTest::newRow("Mitarbeiterfenster, Start") << "actMitarbeiter_suchen" << false;
    }

    void angedocktesModulMitFehler()
    {
        QFETCH(QString, aktion);
        QFETCH(bool, erzeugen);
        SkriptMeldungen m;
        const QString text = QStringLiteral("Lost connection to server during query");
        const auto wirft = [text] { throw DatenbankFehler(text); };
        const auto macht = [text, erzeugen](QWidget* fenster) -> QWidget* {
            if (erzeugen)
                throw DatenbankFehler(text);
            return fenster;
        };
        // The window member is null, so the command must call the third member to obtain the
        // window, which is the point where a failure to make the window is raised.
        TFMain::Benutzerrechte = {nullptr, wirft, [this, macht] { return macht(m_benutzerrechte); }};
        TFMain::Gruppenrechte = {nullptr, wirft, [this, macht] { return macht(m_gruppenrechte); }};
        TFMain::Mitarbeiterverwaltung = {nullptr, [wirft](const QString&, const QString&) { wirft(); },
                                         [this, macht] { return macht(m_mitarbeiter); }};
        // With status "Neu", the search goes on to the employee window, as the befehle row "Suche:
        // neuer Mitarbeiter" shows; without that, the employee rows would never reach the failing
        // hook.
        g_antwort1 = QStringLiteral("Neu");
        m.antworte(Meldungen::Ok);

        this->aktion(aktion)->trigger();

        QCOMPARE(m.boxen().size(), 1);
        QCOMPARE(m.boxen().first().text, text);
        QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
        PRUEFE_MELDUNGEN(m);
    }

    void andockenFuelltClientflaeche()
    {
        auto* panel = FMain->findChild<QWidget*>(QStringLiteral("Formularpanel"));
        // A second run checks that docking the same window again places it exactly as the first
        // run did.
        for (int lauf = 0; lauf < 2; ++lauf) {
            aktion(QStringLiteral("actBenutzerrechte_mutieren"))->trigger();
            QVERIFY(!m_benutzerrechte->isWindow());
            QCOMPARE(m_benutzerrechte->parentWidget(), panel->parentWidget());
            QVERIFY(m_benutzerrechte->isVisible());
            // The docked window takes the Formularpanel's place; QTRY is used because that
            // geometry may be applied only after a layout pass.
            QTRY_COMPARE(m_benutzerrechte->geometry(), panel->geometry());
            QVERIFY(m_benutzerrechte->geometry().top() >= ribbon()->geometry().bottom());
            QCOMPARE(m_benutzerrechte->geometry().width(), FMain->width());
            m_benutzerrechte->beenden();
            QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
        }
        // Both runs record a Start made while the tabs were hidden.
        QCOMPARE(g_protokoll, (QStringList{"FBenutzerrechte()[gesperrt]", "FBenutzerrechte()[gesperrt]"}));
    }

    void sperrenWirktAufFMain()
    {
        TFMain anderes;
        // The second window builds its own ribbon, so ribbon(&anderes) finds one to compare with.
        anderes.Oberflaeche_bauen();
        // Locking through another TFMain hides FMain's tabs and leaves that window's own tabs
        // shown, so the lock acts on the global main window.
        anderes.Menu_sperren();
        QVERIFY(ribbon()->hideTabs());
        QVERIFY(!ribbon(&anderes)->hideTabs());
        // Freeing through the same other instance returns FMain to "frei".
        anderes.Menu_freigeben();
        QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
    }

    // The item's accelerator letter runs its command only while the tabs are shown.
    void tastenkuerzel_data()
    {
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("Tabs sichtbar") << false;
        QTest::newRow("Tabs versteckt") << true;
    }

    void tastenkuerzel()
    {
        QFETCH(bool, gesperrt);
        SkriptMeldungen m;
        // Key clicks reach the ribbon only while FMain is the active window, so the test waits for
        // activation.
        FMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FMain));
        if (gesperrt)
            FMain->Menu_sperren();
        // The short-message window is hidden first, so its reappearing afterwards shows that the
        // repair command ran.
        FKurzmeldung->hide();
        RibbonItem* reparatur = item(QStringLiteral("&Reparatur DB-Eintrag"));
        // Alt+R matches the 'R' marked in "&Reparatur DB-Eintrag".
        QTest::keyClick(FMain, Qt::Key_R, Qt::AltModifier);
        // The button shows itself pressed at once and clicks a moment later.
        QCOMPARE(reparatur->isDown(), !gesperrt);
        if (!gesperrt)
            QTRY_VERIFY(FKurzmeldung->isVisible());
        // After its delayed click the button is released again; when the tabs are hidden it is
        // never pressed at all.
        QVERIFY(!reparatur->isDown());
        QCOMPARE(FKurzmeldung->isVisible(), !gesperrt);
        PRUEFE_MELDUNGEN(m);
    }

    void frischeBenutzergruppenJeLauf()
    {
        // Both counters are reset so that they equal the run number after each run, that is 1 and
        // then 2.
        g_gruppenErzeugt = g_gruppenFrei = 0;
        for (int lauf = 1; lauf <= 2; ++lauf) {
            aktion(QStringLiteral("actBenutzergruppen_mutieren"))->trigger();
            QCOMPARE(g_gruppenErzeugt, lauf);
            QVERIFY(g_FBenutzergruppen && g_FBenutzergruppen->isVisible());
            // While the user-group window is open the tabs stay hidden; closing it shows them at
            // once through the window's closeEvent.
            QCOMPARE(ribbonZustand(), QStringLiteral("gesperrt"));
            g_FBenutzergruppen->close();
            QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
            // Deletion is deferred, so the test waits for the pointer to become null.
            QTRY_VERIFY(g_FBenutzergruppen.isNull());
            QCOMPARE(g_gruppenFrei, lauf);
        }
    }

    void frischesPasswortfensterJeLauf()
    {
        g_pwErzeugt = g_pwFrei = 0;
        for (int lauf = 1; lauf <= 2; ++lauf) {
            QPointer<QDialog> gezeigt;
            beimNaechstenModalenFenster([&](QWidget* w) {
                gezeigt = qobject_cast<QDialog*>(w);
                // The ribbon's state is read while the dialog is still open, from within its modal
                // loop.
                QCOMPARE(ribbonZustand(), QStringLiteral("gesperrt"));
                w->close();
            });
            aktion(QStringLiteral("actPW_wechseln"))->trigger();
            // Right after the command returns, both counters equal the run number: the dialog was
            // made and freed within the one command.
            QCOMPARE(g_pwErzeugt, lauf);
            QCOMPARE(g_pwFrei, lauf);
            QVERIFY(gezeigt.isNull());
            QVERIFY(g_FPW_Wechsel.isNull());
            QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
        }
    }

    void reparatur_data()
    {
        QTest::addColumn<bool>("mitZeile7");
        QTest::newRow("mit Zeile 7") << true;
        QTest::newRow("ohne Zeile 7") << false;
    }

    void reparatur()
    {
        QFETCH(bool, mitZeile7);
        SkriptMeldungen m;
        // Row 7 is removed and, for the "mit Zeile 7" row, inserted again with POSITION 3, so the
        // repair has something to change in one row and nothing to change in the other.
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM VORGABEN_ABTEILUNG WHERE ABTEILUNG_ID = 7"));
        if (mitZeile7)
            TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO VORGABEN_ABTEILUNG (ABTEILUNG_ID, ABTEILUNG, INAKTIV, "
                                                     "POSITION) VALUES (7, \"Lager\", \"N\", 3)"));
        // The result lists "ID:POSITION" pairs ordered by ID; row 7 appears in it as "7:3" before
        // the repair.
        const QString zeilenVorher = TestDatenbank::wert(QStringLiteral("SELECT GROUP_CONCAT(ABTEILUNG_ID, \":\", "
                                                                        "POSITION ORDER BY ABTEILUNG_ID) FROM VORGABEN_ABTEILUNG"));
        FKurzmeldung->hide();

        QTest::mouseClick(item(QStringLiteral("&Reparatur DB-Eintrag")), Qt::LeftButton);

        QVERIFY(FKurzmeldung->isVisible());
        // The repair reports "Geändert" with an empty second line even in the row without row 7,
        // where no data changes.
        QCOMPARE(FKurzmeldung->findChild<QLabel*>(QStringLiteral("lbl0"))->text(), QStringLiteral("Geändert"));
        QCOMPARE(FKurzmeldung->findChild<QLabel*>(QStringLiteral("lbl1"))->text(), QString());
        const QString zeilen = TestDatenbank::wert(QStringLiteral("SELECT GROUP_CONCAT(ABTEILUNG_ID, \":\", "
                                                                  "POSITION ORDER BY ABTEILUNG_ID) FROM VORGABEN_ABTEILUNG"));
        QCOMPARE(zeilen, mitZeile7 ? QString(zeilenVorher).replace(QStringLiteral("7:3"), QStringLiteral("7:7"))
                                   : zeilenVorher);
        QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
        QVERIFY(m.boxen().isEmpty());
    }

    void reparaturFehlschlag()
    {
        SkriptMeldungen m;
        // While this guard lives, the table is absent, so the repair statement fails; the check on
        // the caught text confirms that the failure names the table.
        const TestDatenbank::OhneTabelle weg(QStringLiteral("VORGABEN_ABTEILUNG"));
        QString treibertext;
        // Running the statement directly yields the exact driver text for this database, which the
        // command's box must repeat.
        try {
            DbAbfrage q(FDM->MyCon);
            q.setSQL(kReparaturSql);
            q.execute();
        } catch (const DatenbankFehler& f) {
            treibertext = f.text();
        }
        QVERIFY(treibertext.contains(QStringLiteral("VORGABEN_ABTEILUNG")));
        FKurzmeldung->hide();
        m.antworte(Meldungen::Ok);

        QTest::mouseClick(item(QStringLiteral("&Reparatur DB-Eintrag")), Qt::LeftButton);

        QCOMPARE(m.boxen().size(), 1);
        QCOMPARE(m.boxen().first().text, treibertext);
        QCOMPARE(m.boxen().first().symbol, Meldungen::Symbol::Fehler);
        // On failure the short message stays hidden, and the box carries the error symbol.
        QVERIFY(!FKurzmeldung->isVisible());
        QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
        PRUEFE_MELDUNGEN(m);
    }

    // The first showing signs in, then reads the colour scheme, then shows
    // the window; later showings (restoring from the task bar) do nothing.
    void ersteAnzeige_data()
    {
        // Each row gives the sign-in result, the MENUPANEL value the sign-in leaves in the master
        // table, whether the window ends up visible, how many error boxes appear, and the
        // MenuPanel value that results.
        QTest::addColumn<bool>("anmeldungOk");
        QTest::addColumn<QString>("farbwert");
        QTest::addColumn<bool>("sichtbar");
        QTest::addColumn<int>("fehlerboxen");
        QTest::addColumn<int>("menuPanel");
        QTest::newRow("angemeldet") << true << "255" << true << 0 << 255;
        // A value that is not a number gives one error box and leaves MenuPanel at -1, yet the
        // window is still shown.
        QTest::newRow("Farbwert keine Zahl") << true << "rot" << true << 1 << -1;
        // A failed sign-in reads no colours and shows nothing: the window stays hidden and emits
        // geschlossen once.
        QTest::newRow("Anmeldung gescheitert") << false << "255" << false << 0 << -1;
    }

    void ersteAnzeige()
    {
        QFETCH(bool, anmeldungOk);
        QFETCH(QString, farbwert);
        QFETCH(bool, sichtbar);
        QFETCH(int, fehlerboxen);
        QFETCH(int, menuPanel);
        SkriptMeldungen m;
        for (int i = 0; i < fehlerboxen; ++i)
            m.antworte(Meldungen::Ok);
        const QString masterwert = TestDatenbank::wert(
            QStringLiteral("SELECT WERT FROM EINSTELLUNGEN_FARBSCHEMA_MASTER WHERE KEY1 = \"MENUPANEL\""));
        // The scope guard writes the saved master value back even when a QCOMPARE leaves the test
        // early, so later rows and tests see the original setting.
        const auto zurueck = qScopeGuard([masterwert] {
            DbAbfrage q(FDM->MyCon);
            q.setSQL(QStringLiteral("UPDATE EINSTELLUNGEN_FARBSCHEMA_MASTER SET WERT = :w WHERE KEY1 = \"MENUPANEL\""));
            q.setText(QStringLiteral("w"), masterwert);
            q.execute();
        });
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM EINSTELLUNGEN_FARBSCHEMA"));
        Farbschema = rFarbschema();
        // -1 marks the colours as unread, and that value remains wherever reading is skipped or
        // fails.
        Farbschema.MenuPanel = -1;

        // A new TFMain rather than FMain, so that its first showing is a genuine first one.
        TFMain fenster;
        int anmeldungen = 0;
        bool sichtbarBeiAnmeldung = true;
        TFMain::Anmeldung = [&] {
            ++anmeldungen;
            // The window's visibility is recorded at sign-in and must be false there: the window
            // shows only after the sign-in has returned.
            sichtbarBeiAnmeldung = fenster.isVisible();
            // Whatever the sign-in leaves in the settings is what is read after it.
            DbAbfrage q(FDM->MyCon);
            q.setSQL(QStringLiteral("UPDATE EINSTELLUNGEN_FARBSCHEMA_MASTER SET WERT = :w WHERE KEY1 = \"MENUPANEL\""));
            q.setText(QStringLiteral("w"), farbwert);
            q.execute();
            return anmeldungOk;
        };
        QSignalSpy geschlossen(&fenster, &TFMain::geschlossen);

        fenster.showMaximized();

        QCOMPARE(anmeldungen, 1);
        QVERIFY(!sichtbarBeiAnmeldung);
        QCOMPARE(fenster.isVisible(), sichtbar);
        QCOMPARE(geschlossen.count(), sichtbar ? 0 : 1);
        QCOMPARE(Farbschema.MenuPanel, menuPanel);
        QCOMPARE(m.boxen().size(), fehlerboxen);
        for (const auto& b : m.boxen())
            QCOMPARE(b.symbol, Meldungen::Symbol::Fehler);

        if (sichtbar) {
            // Minimising, restoring, hiding and showing again must neither sign in a second time
            // nor close the window.
            fenster.showMinimized();
            fenster.showMaximized();
            fenster.hide();
            fenster.show();
            QCOMPARE(anmeldungen, 1);
            QVERIFY(fenster.isVisible());
            QCOMPARE(geschlossen.count(), 0);
        }
        PRUEFE_MELDUNGEN(m);
    }

    void benutzerWechselnLaesstFarbschema_data()
    {
        QTest::addColumn<bool>("angemeldet");
        QTest::newRow("Anmeldung abgebrochen") << false;
        QTest::newRow("neuer Benutzer angemeldet") << true;
    }

    // "&Benutzer wechseln" reads no colours: the scheme in use stays, also
    // when the stored colours differ from it.
    void benutzerWechselnLaesstFarbschema()
    {
        QFETCH(bool, angemeldet);
        SkriptMeldungen m;
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM EINSTELLUNGEN_FARBSCHEMA"));
        rFarbschema inGebrauch;
        qint32 wert = 101;
        // Each of the twelve fields gets its own value, from 101 up to 112, so any reset or reload
        // of even one field shows up in the comparison.
        for (qint32* feld : {&inGebrauch.MenuPanel, &inGebrauch.FormularPanel, &inGebrauch.Hintergrund,
                             &inGebrauch.Grid_Color, &inGebrauch.CtrlGrid_Color, &inGebrauch.CtrlGrid_Select,
                             &inGebrauch.CtrlGrid_DBEdit, &inGebrauch.GroupBox, &inGebrauch.CtrlGrid,
                             &inGebrauch.Feld_nurlesen, &inGebrauch.Feld_soll, &inGebrauch.Feld_muss})
            *feld = wert++;
        Farbschema = inGebrauch;
        int anmeldungen = 0;
        TFMain::Anmeldung = [&] {
            ++anmeldungen;
            return angemeldet;
        };

        aktion(QStringLiteral("actUser_wechseln"))->trigger();

        QCOMPARE(anmeldungen, 1);
        QCOMPARE(ribbonZustand(), QStringLiteral("frei"));
        const auto felder = [](const rFarbschema& f) {
            return QList<qint32>{f.MenuPanel, f.FormularPanel, f.Hintergrund, f.Grid_Color, f.CtrlGrid_Color,
                                 f.CtrlGrid_Select, f.CtrlGrid_DBEdit, f.GroupBox, f.CtrlGrid, f.Feld_nurlesen,
                                 f.Feld_soll, f.Feld_muss};
        };
        QCOMPARE(felder(Farbschema), felder(inGebrauch));
        // The stored table is still empty, so switching user also wrote no colours.
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM EINSTELLUNGEN_FARBSCHEMA")), 0);
        // A reload would have given other colours: the stored ones.
        Farbschema_lesen();
        // With the table empty, a reload gives values other than 101 to 112, so the equality
        // checked above can only hold if the command did not reload.
        QVERIFY(felder(Farbschema) != felder(inGebrauch));
        PRUEFE_MELDUNGEN(m);
    }
};

QTEST_MAIN(TstTFMain)
#include "tst_tfmain.moc"
