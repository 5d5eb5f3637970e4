/*
 * Drives the reference table editor TFVorgaben against a test database set up by Programmfixture:
 * opening, refusal by rights or by table name, saving new and renamed entries, deleting, moving
 * entries up and down, and writes that the database rejects. Each test fills VORGABEN_ABTEILUNG or
 * VORGABEN_TITEL through anlegen, queues answers for the message boxes it expects, then opens the
 * modal editor through imFenster and acts from a callback registered before the window appears.
 * Afterwards it compares the recorded boxes with the expected ones and the table rows read by
 * zeilenVon. init resets both tables before each test, and cleanup checks that the editor was
 * closed.
 */
#include <QtTest>

#include <QScopeGuard>

#include "app/TFMain.h"
#include "core/Farbschema.h"
#include "core/TFKurzmeldung.h"
#include "reference_tables/TFVorgaben.h"
#include "tests/support/Listenhilfe.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"

using namespace Listenhilfe;
using TestDatenbank::ausfuehren;
using M = Meldungen::Symbol;

namespace {

// The two tables with their own key and text column names; any other table here uses EINTRAG_ID
// and EINTRAG.
const QString kAbteilung = QStringLiteral("VORGABEN_ABTEILUNG");
const QString kTitel = QStringLiteral("VORGABEN_TITEL");
// A table of the layout whose keys the database does not number.
const QString kOhneZaehler = QStringLiteral("VORGABEN_OHNE_ZAEHLER");

// Key and text column of the tables the tests use.
QString idFeld(const QString& tabelle)
{
    // Any name other than the two constants falls through to EINTRAG_ID, which is what
    // kOhneZaehler relies on.
    return tabelle == kAbteilung ? QStringLiteral("ABTEILUNG_ID")
         : tabelle == kTitel     ? QStringLiteral("TITEL_ID")
                                 : QStringLiteral("EINTRAG_ID");
}
QString textFeld(const QString& tabelle)
{
    // Same three cases in the same order as idFeld, so each table gets a matching key and text
    // column.
    return tabelle == kAbteilung ? QStringLiteral("ABTEILUNG") : tabelle == kTitel ? QStringLiteral("TITEL") : QStringLiteral("EINTRAG");
}

}

class TstTFVorgaben : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> fx;
    // Key of the user group with the highest id, read once in initTestCase; verweigert changes
    // this group's rights and puts them back.
    QString m_gruppe;
    // Result of the last Start made by imFenster; the department path goes through the menu action
    // and leaves it alone, which is why leereTabelle resets it first.
    bool m_startErgebnis = false;

    // Opens the editor on the table (the departments through the main
    // window's command, any other table through Start) and runs the steps
    // while it is shown; the window is closed afterwards. False when the
    // editor did not open.
    bool imFenster(const QString& tabelle, const std::function<void(TFVorgaben*)>& schritte)
    {
        // Set only from inside the handler, so it is true only when a TFVorgaben window actually
        // went modal.
        bool gelaufen = false;
        // Registered before the trigger because the window is modal: the action or Start below
        // returns only after the window closes, and the close in the handler is what ends that
        // wait.
        beimNaechstenModalenFenster<TFVorgaben>([&](TFVorgaben* f) {
            gelaufen = true;
            schritte(f);
            f->close();
        });
        if (tabelle == kAbteilung)
            FMain->findChild<QAction*>(QStringLiteral("actAbteilung"))->trigger();
        else
            m_startErgebnis = FVorgaben->Start(tabelle, idFeld(tabelle), textFeld(tabelle));
        return gelaufen;
    }

    // ab bounds the keys: with the default 10 the row with key 1 that init keeps is left out of
    // the expected lists; passing 0 includes it.
    QStringList zeilenVon(const QString& tabelle, int ab = 10) { return zeilen(tabelle, idFeld(tabelle), textFeld(tabelle), ab); }

private slots:
    void initTestCase()
    {
        fx = std::make_unique<Programmfixture>(QStringLiteral("tfvorgaben"));
        // Logs in with right 64 on module 000, submodule 002; verweigert shows that 63 on the same
        // module is refused.
        fx->anmelden({{QStringLiteral("000"), QStringLiteral("002"), 64}});
        m_gruppe = TestDatenbank::wert(QStringLiteral("SELECT MAX(BENUTZERGRUPPE_ID) FROM BENUTZERGRUPPEN"));
    }

    void cleanupTestCase() { fx.reset(); }

    void init()
    {
        fx->meldungen().leeren();
        for (const QString& t : {kAbteilung, kTitel}) {
            // Keeps only the row with key 1 in each table, so every test starts from that single
            // empty entry plus the rows it adds itself.
            ausfuehren(QStringLiteral("DELETE FROM %1 WHERE %2 > 1").arg(t, idFeld(t)));
            // The kept row is also made active again and put back at position 1, where earlier
            // moves may have changed it.
            ausfuehren(QStringLiteral("UPDATE %1 SET INAKTIV = \"N\", POSITION = 1").arg(t));
            neueSchluesselAb(t);
        }
        // Hides a notice left from an earlier test, so a notice seen now belongs to this test.
        FKurzmeldung->hide();
    }

    void cleanup()
    {
        // Every test must leave the editor closed; a callback that returned early still reaches
        // the close in imFenster.
        QVERIFY(!FVorgaben->isVisible());
        QVERIFY(Modalhelfer_aufraeumen());
        PRUEFE_MELDUNGEN(fx->meldungen());
    }

    // The command opens the editor on the departments, modally, prepared
    // for the table, with the tabs left shown.
    void start()
    {
        // Rows are key|text|inactive flag|position; the inactive row 11 is not listed, and the
        // others show by position after the empty key-1 entry at 1: Einkauf at 5, then Lager at
        // 10.
        anlegen(kAbteilung, QStringLiteral("ABTEILUNG_ID"), QStringLiteral("ABTEILUNG"),
                {"10|Lager|N|10", "11|Alt|J|2", "12|Einkauf|N|5"});
        // Colours are stored as 0xBBGGRR: 0x123456 shows as RGB 0x56, 0x34, 0x12, 0x0000FF as red
        // and 0xFF0000 as blue.
        Farbschema.Hintergrund = 0x123456;
        Farbschema.Feld_muss = 0x0000FF;
        Farbschema.CtrlGrid_Color = 0x00FF00;
        Farbschema.CtrlGrid_Select = 0xFF0000;
        Farbschema.CtrlGrid_DBEdit = 0xEAEAEA;
        // Restores the default colour scheme at scope exit, also when a check inside the handler
        // returns early.
        const auto zurueck = qScopeGuard([] { Farbschema = rFarbschema(); });
        const bool gelaufen = imFenster(kAbteilung, [&](TFVorgaben* f) {
            QVERIFY(f->isModal());
            QVERIFY(!Programmfixture::tabsVerborgen());
            QCOMPARE(f->windowTitle(), QStringLiteral("Vorgaben Tabelle \"VORGABEN_ABTEILUNG\""));
            QCOMPARE(texte(f), (QStringList{QString(), QStringLiteral("Einkauf"), QStringLiteral("Lager")}));
            // The selection starts on the first row, the empty key-1 entry.
            QCOMPARE(aktuell(f), QString());
            QCOMPARE(modus(f), kBrowse);
            QCOMPARE(f->palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
            QCOMPARE(Edit1(f)->palette().color(QPalette::Base), QColor(255, 0, 0));
            QCOMPARE(liste(f)->Color(), QColor(0, 255, 0));
            QCOMPARE(liste(f)->SelectedColor(), QColor(0, 0, 255));
            QCOMPARE(liste(f)->feld()->objectName(), QStringLiteral("DBEdit2"));
            QCOMPARE(liste(f)->feld()->Feld(), QStringLiteral("ABTEILUNG"));
            // The edit's place and font, from the layout.
            QCOMPARE(liste(f)->feld()->geometrie(), QRect(1, 1, 400, 17));
            QCOMPARE(liste(f)->feld()->schrift().family(), QStringLiteral("Verdana"));
            QCOMPARE(liste(f)->feld()->schrift().pixelSize(), 12);
            QVERIFY(!liste(f)->feld()->schrift().bold());
        });
        QVERIFY(gelaufen);
        QVERIFY(!Programmfixture::tabsVerborgen());
    }

    void verweigert_data()
    {
        QTest::addColumn<int>("recht");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("meldung");

        // The rights refusal is an information box naming module 000 and submodule 002.
        const QString ablehnung = dialog(Meldungen::Typ::Information, Meldungen::Ok,
                                         QStringLiteral("Sie besitzen nicht die erforderlichen Rechte, um dieses "
                                                        "Modul zu starten!\r\n\r\nModul:        000\r\nSubModul: 002"));
        QTest::newRow("Rechte") << 63 << kAbteilung << ablehnung;
        // With too low a right the rights check comes first, so an unusable table name gets the
        // same refusal.
        QTest::newRow("Rechte vor dem Namen") << 63 << "VORGABEN_TITEL WHERE 1=1 --" << ablehnung;
        // With the right granted, a table name that is not a plain identifier is refused with an
        // error naming the table, key and text column given.
        QTest::newRow("kein einfacher Name")
            << 64 << "VORGABEN_TITEL WHERE 1=1 --"
            << dialog(Meldungen::Typ::Fehler, Meldungen::Ok,
                      QStringLiteral("Die Vorgabentabelle kann nicht geöffnet werden.\r\n\r\nTabelle \"VORGABEN_TITEL "
                                     "WHERE 1=1 --\", Schlüsselspalte \"TITEL_ID\" und Textspalte \"TITEL\" müssen "
                                     "einfache Namen sein (Buchstaben, Ziffern und Unterstrich, nicht mit einer Ziffer "
                                     "beginnend)."));
    }

    // Refused, nothing opens, Start is false and the tabs are shown.
    void verweigert()
    {
        QFETCH(int, recht);
        QFETCH(QString, tabelle);
        QFETCH(QString, meldung);
        Programmfixture::rechteSetzen(m_gruppe, {{QStringLiteral("000"), QStringLiteral("002"), recht}});
        // Puts the group back to right 64 when the test ends, whichever row ran.
        const auto zurueck = qScopeGuard(
            [this] { Programmfixture::rechteSetzen(m_gruppe, {{QStringLiteral("000"), QStringLiteral("002"), 64}}); });
        fx->meldungen().antworte(Meldungen::Ok);
        bool angezeigt = false;
        // Records whether the editor was already visible when the box came up; nothing may be
        // shown before the refusal.
        fx->meldungen().beimNaechsten([&](const Meldungen::Anfrage&) { angezeigt = FVorgaben->isVisible(); });
        const bool ergebnis = FVorgaben->Start(tabelle, QStringLiteral("TITEL_ID"), QStringLiteral("TITEL"));
        QVERIFY(!ergebnis);
        QVERIFY(!angezeigt);
        QCOMPARE(boxen(fx->meldungen()), QStringList{meldung});
        QVERIFY(!FVorgaben->isVisible());
        QVERIFY(!Programmfixture::tabsVerborgen());
    }

    void speichern_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("umbenennen"); // empty: F2
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<QStringList>("nachher");
        QTest::addColumn<bool>("notiz");

        const QString leer = box(QStringLiteral("Achtung"), M::Warnung, Meldungen::Ok, 0,
                                 QStringLiteral("Kein Eintrag vorgenommen - Datensatz wird nicht gespeichert!"));
        const QString existiert =
            box(QStringLiteral("Information"), M::Kein, Meldungen::Ok, 0,
                QStringLiteral("Dieser Eintrag existiert schon!!\r\nBitte vergeben Sie einen anderen Namen."));
        // The reactivation question defaults to Ja; the text after '|' in a row picks the answer
        // given.
        const QString frage = box(QStringLiteral("Sicherheitsabfrage"), M::Kein, kJaNein, Meldungen::Ja,
                                  QStringLiteral("Dieser Eintrag existiert schon, ist aber als gelöscht markiert!\r\n"
                                                 "Soll der Eintrag wieder aktiviert und freigegeben werden?"));
        // Verkauf is active, Lager inactive, and Archiv appears twice: inactive with key 13,
        // active with key 14.
        const QStringList vorher{"10|Verkauf|N|10", "11|Lager|J|4", "12|Einkauf|N|12", "13|Archiv|J|13",
                                 "14|Archiv|N|14"};
        for (const QString& t : {kAbteilung, kTitel}) {
            // Each row name starts with the table, and the table fills the first column.
            const auto zeile = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(t + QStringLiteral(": ") + QLatin1String(name))) << t; };
            // Saving an empty text warns, writes nothing, shows no notice and drops back to browse
            // mode.
            zeile("neu leer") << QString() << QString() << QStringList{leer} << false << vorher << false;
            zeile("umbenennen leer") << "Verkauf" << QString() << QStringList{leer} << false << vorher << false;
            // A new name is inserted active and the notice is shown.
            zeile("neu") << QString() << "Personal" << QStringList() << false << mit(vorher, QString(), "neu|Personal|N|neu")
                         << true;
            // The duplicate check ignores case: "verkauf" matches Verkauf, so an information box
            // appears and the edit stays open with the typed text.
            zeile("neu existiert") << QString() << "verkauf" << QStringList{existiert} << true << vorher << false;
            // A name matching an inactive row asks whether to reactivate it; Ja sets that row
            // active instead of inserting a second one.
            zeile("neu gelöscht, Ja") << QString() << "Lager" << QStringList{frage + "|Ja"} << false
                                      << mit(vorher, "11|Lager|J|4", "11|Lager|N|4") << true;
            // Nein leaves every row as it was and shows no notice.
            zeile("neu gelöscht, Nein") << QString() << "Lager" << QStringList{frage + "|Nein"} << false << vorher
                                        << false;
            // The row with the smaller key decides.
            zeile("neu zweimal, gelöscht zuerst") << QString() << "Archiv" << QStringList{frage + "|Ja"} << false
                                                  << mit(vorher, "13|Archiv|J|13", "13|Archiv|N|13") << true;
            zeile("umbenennen") << "Verkauf" << "Vertrieb" << QStringList() << false
                                << mit(vorher, "10|Verkauf|N|10", "10|Vertrieb|N|10") << true;
            // A rename onto the name of another active entry is allowed, so two rows then read
            // Einkauf.
            zeile("umbenennen auf aktive") << "Verkauf" << "Einkauf" << QStringList() << false
                                           << mit(vorher, "10|Verkauf|N|10", "10|Einkauf|N|10") << true;
            // An unchanged name still counts as a save and shows the notice.
            zeile("umbenennen unverändert") << "Verkauf" << "Verkauf" << QStringList() << false << vorher << true;
            // A rename onto an inactive entry's name keeps the old name, with neither a box nor a
            // notice.
            zeile("umbenennen auf gelöschte") << "Verkauf" << "Lager" << QStringList() << false << vorher << false;
        }
    }

    void speichern()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, umbenennen);
        QFETCH(QString, eingabe);
        QFETCH(QStringList, erwartet);
        QFETCH(bool, bleibt);
        QFETCH(QStringList, nachher);
        QFETCH(bool, notiz);
        anlegen(tabelle, idFeld(tabelle), textFeld(tabelle),
                {"10|Verkauf|N|10", "11|Lager|J|4", "12|Einkauf|N|12", "13|Archiv|J|13", "14|Archiv|N|14"});
        // The answers are queued before the window opens, since the boxes come up while the modal
        // editor runs.
        const QStringList erwarteteBoxen = antworten(fx->meldungen(), erwartet);
        QVERIFY(imFenster(tabelle, [&](TFVorgaben* f) {
            bearbeiten(f, umbenennen, eingabe);
            // A failed check inside bearbeiten returns only from that helper; this stops the
            // remaining steps once the test has failed.
            if (QTest::currentTestFailed())
                return;
            aktion(f, "actSpeichern")->trigger();
            QCOMPARE(boxen(fx->meldungen()), erwarteteBoxen);
            QCOMPARE(notizGezeigt(), notiz);
            // bleibt means the editor stays in edit mode holding the typed text.
            QCOMPARE(modus(f), bleibt ? kEdit : kBrowse);
            if (bleibt)
                QCOMPARE(Edit1(f)->text(), eingabe);
        }));
        QCOMPARE(zeilenVon(tabelle), nachher);
    }

    void loeschen_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<int>("antwort"); // 0: refused without question
        QTest::addColumn<QString>("inaktiv");

        // The empty key-1 entry and an entry of a single blank are refused without a question;
        // only a real name asks.
        QTest::newRow("leerer erster Eintrag") << QString() << 0 << "N";
        QTest::newRow("ein Leerzeichen") << " " << 0 << "N";
        QTest::newRow("Nein") << "Lager" << int(Meldungen::Nein) << "N";
        QTest::newRow("Ja") << "Lager" << int(Meldungen::Ja) << "J";
    }

    void loeschen()
    {
        QFETCH(QString, eintrag);
        QFETCH(int, antwort);
        QFETCH(QString, inaktiv);
        anlegen(kAbteilung, QStringLiteral("ABTEILUNG_ID"), QStringLiteral("ABTEILUNG"), {"10| |N|10", "11|Lager|N|11"});
        // A refused delete still shows a box that needs Ok; a real one waits for Ja or Nein.
        fx->meldungen().antworte(antwort == 0 ? int(Meldungen::Ok) : antwort);
        QVERIFY(imFenster(kAbteilung, [&](TFVorgaben* f) {
            QVERIFY(waehle(f, eintrag));
            aktion(f, "actLoeschen")->trigger();
            // A deleted entry leaves the list; one that was kept stays in it.
            QCOMPARE(texte(f).contains(eintrag), inaktiv == QLatin1String("N"));
        }));
        QCOMPARE(boxen(fx->meldungen()), QStringList{loeschBox(antwort)});
        // Maps the chosen entry to its key: empty is row 1, a single blank is row 10, Lager is row
        // 11.
        const QString schluessel = eintrag.isEmpty() ? QStringLiteral("1") : eintrag == QLatin1String(" ") ? QStringLiteral("10") : QStringLiteral("11");
        QCOMPARE(TestDatenbank::wert(QStringLiteral("SELECT INAKTIV FROM VORGABEN_ABTEILUNG WHERE ABTEILUNG_ID = :K"),
                                     {{QStringLiteral("K"), schluessel}}),
                 inaktiv);
    }

    void nachVerbindungsverlust_data()
    {
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<QStringList>("nachher");

        // Deleting marks Lager inactive; the other rows keep their flags and positions.
        QTest::newRow("löschen") << "loeschen" << QStringList{"10|Lager|J|10", "11|Einkauf|N|11", "12|Alt|J|12"};
        QTest::newRow("umbenennen") << "umbenennen" << QStringList{"10|Versand|N|10", "11|Einkauf|N|11", "12|Alt|J|12"};
        QTest::newRow("reaktivieren") << "reaktivieren" << QStringList{"10|Lager|N|10", "11|Einkauf|N|11", "12|Alt|N|12"};
        QTest::newRow("neu") << "neu"
                             << QStringList{"10|Lager|N|10", "11|Einkauf|N|11", "12|Alt|J|12", "neu|Personal|N|neu"};
        // Moving Einkauf up swaps the positions of keys 10 and 11.
        QTest::newRow("verschieben") << "verschieben" << QStringList{"10|Lager|N|11", "11|Einkauf|N|10", "12|Alt|J|12"};
    }

    // The session ended while the window stood open (killed, or closed for
    // being idle; for the delete and the reactivation while their question
    // waited): the first change goes through all the same, as nothing of it
    // had reached the server.
    void nachVerbindungsverlust()
    {
        QFETCH(QString, schritt);
        QFETCH(QStringList, nachher);
        anlegen(kAbteilung, QStringLiteral("ABTEILUNG_ID"), QStringLiteral("ABTEILUNG"),
                {"10|Lager|N|10", "11|Einkauf|N|11", "12|Alt|J|12"});
        // For delete and reactivation the session is ended when the question box comes up, between
        // the click and the write; the other steps end it before acting.
        const bool frage = schritt == QLatin1String("loeschen") || schritt == QLatin1String("reaktivieren");
        if (frage) {
            fx->meldungen().beimNaechsten([](const Meldungen::Anfrage&) { TestDatenbank::programmverbindungBeenden(); });
            fx->meldungen().antworte(Meldungen::Ja);
        }
        QVERIFY(imFenster(kAbteilung, [&](TFVorgaben* f) {
            if (!frage)
                TestDatenbank::programmverbindungBeenden();
            if (schritt == QLatin1String("loeschen")) {
                QVERIFY(waehle(f, QStringLiteral("Lager")));
                aktion(f, "actLoeschen")->trigger();
            } else if (schritt == QLatin1String("verschieben")) {
                QVERIFY(waehle(f, QStringLiteral("Einkauf")));
                f->findChild<QAbstractButton*>(QStringLiteral("ToolButton_Up"))->click();
            } else {
                // The rename picks Lager and types Versand, a new entry types Personal, and the
                // reactivation types the inactive name Alt.
                bearbeiten(f, schritt == QLatin1String("umbenennen") ? QStringLiteral("Lager") : QString(),
                           schritt == QLatin1String("umbenennen") ? QStringLiteral("Versand")
                           : schritt == QLatin1String("neu")      ? QStringLiteral("Personal")
                                                                   : QStringLiteral("Alt"));
                aktion(f, "actSpeichern")->trigger();
                // The save goes through, so the notice is shown.
                QVERIFY(notizGezeigt());
            }
            QCOMPARE(modus(f), kBrowse);
        }));
        QCOMPARE(zeilenVon(kAbteilung), nachher);
    }

    // An empty table: F3 disabled from the start, the moves answered with
    // their messages, a double-click ignored.
    void leereTabelle()
    {
        // Every title row is marked inactive, including key 1, so the list has no rows at all.
        ausfuehren(QStringLiteral("UPDATE VORGABEN_TITEL SET INAKTIV = \"J\""));
        // One Ok for each of the two position messages from the up and down buttons.
        fx->meldungen().antworte(Meldungen::Ok);
        fx->meldungen().antworte(Meldungen::Ok);
        // Cleared because an earlier test may have left it true, so only this Start can set it.
        m_startErgebnis = false;
        QVERIFY(imFenster(kTitel, [&](TFVorgaben* f) {
            QCOMPARE(f->windowTitle(), QStringLiteral("Vorgaben Tabelle \"VORGABEN_TITEL\""));
            QCOMPARE(liste(f)->feld()->Feld(), QStringLiteral("TITEL"));
            QVERIFY(texte(f).isEmpty());
            QVERIFY(!aktion(f, "actLoeschen")->isEnabled());
            f->findChild<QAbstractButton*>(QStringLiteral("ToolButton_Up"))->click();
            f->findChild<QAbstractButton*>(QStringLiteral("ToolButton_down"))->click();
            // A double-click on the empty list opens no edit field.
            doppelklick(f, QPoint(20, 10));
            QVERIFY(!Edit1(f)->isVisible());
        }));
        // Start is true once the window has closed.
        QVERIFY(m_startErgebnis);
        QCOMPARE(boxen(fx->meldungen()),
                 (QStringList{hinweis(QStringLiteral("Der markierte Datensatz ist bereits an ersterPosition!")),
                              hinweis(QStringLiteral("Der markierte Datensatz ist bereits an letzter Position!"))}));
    }

    void verschieben_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("runter");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QStringList>("nachher");

        // The empty key-1 entry leads the list at position 1; A, B and C follow at 10, 20 and 30.
        const QStringList unveraendert{"", "A", "B", "C"};
        const QStringList vorher{"10|A|N|10", "11|B|N|20", "12|C|N|30"};
        for (const QString& t : {kAbteilung, kTitel}) {
            const auto zeile = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(t + QStringLiteral(": ") + QLatin1String(name))) << t; };
            zeile("hoch am Anfang") << QString() << false << "Der markierte Datensatz ist bereits an ersterPosition!"
                                    << unveraendert << vorher;
            zeile("runter am Ende") << "C" << true << "Der markierte Datensatz ist bereits an letzter Position!"
                                    << unveraendert << vorher;
            // Moving the key-1 entry down, or A up onto it, is refused with the kErsterEintrag
            // text; the downward case ends with a full stop.
            zeile("runter mit Schlüssel 1") << QString() << true << kErsterEintrag + "." << unveraendert << vorher;
            zeile("hoch auf Schlüssel 1") << "A" << false << kErsterEintrag << unveraendert << vorher;
            // A move swaps the positions of the two neighbours: A and B exchange 10 and 20.
            zeile("runter") << "A" << true << QString() << QStringList{"", "B", "A", "C"}
                            << QStringList{"10|A|N|20", "11|B|N|10", "12|C|N|30"};
            zeile("hoch") << "C" << false << QString() << QStringList{"", "A", "C", "B"}
                          << QStringList{"10|A|N|10", "11|B|N|30", "12|C|N|20"};
        }
    }

    void verschieben()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, eintrag);
        QFETCH(bool, runter);
        QFETCH(QString, meldung);
        QFETCH(QStringList, liste);
        QFETCH(QStringList, nachher);
        anlegen(tabelle, idFeld(tabelle), textFeld(tabelle), {"10|A|N|10", "11|B|N|20", "12|C|N|30"});
        // Only the refused moves show a box that needs an answer.
        if (!meldung.isEmpty())
            fx->meldungen().antworte(Meldungen::Ok);
        QVERIFY(imFenster(tabelle, [&](TFVorgaben* f) {
            QVERIFY(waehle(f, eintrag));
            f->findChild<QAbstractButton*>(runter ? "ToolButton_down" : "ToolButton_Up")->click();
            QCOMPARE(texte(f), liste);
            QCOMPARE(aktuell(f), eintrag);
        }));
        QCOMPARE(boxen(fx->meldungen()), meldung.isEmpty() ? QStringList() : QStringList{hinweis(meldung)});
        QCOMPARE(zeilenVon(tabelle), nachher);
    }

    // A swap whose second half fails writes neither half.
    void tauschScheitert()
    {
        anlegen(kAbteilung, QStringLiteral("ABTEILUNG_ID"), QStringLiteral("ABTEILUNG"), {"10|A|N|10", "11|B|N|20"});
        // Blocks the second update of a swap until weg goes out of scope.
        const auto weg = tauschSperre(kAbteilung, QStringLiteral("ABTEILUNG_ID"));
        fx->meldungen().antworte(Meldungen::Ok);
        QVERIFY(imFenster(kAbteilung, [&](TFVorgaben* f) {
            QVERIFY(waehle(f, QStringLiteral("A")));
            f->findChild<QAbstractButton*>(QStringLiteral("ToolButton_down"))->click();
            // List and selection stay as before the click, and the database keeps both old
            // positions too.
            QCOMPARE(texte(f), (QStringList{"", "A", "B"}));
            QCOMPARE(aktuell(f), QStringLiteral("A"));
            QCOMPARE(modus(f), kBrowse);
        }));
        QCOMPARE(boxen(fx->meldungen()), QStringList{fehlerBox(QStringLiteral("Tausch gesperrt"))});
        QCOMPARE(zeilenVon(kAbteilung), (QStringList{"10|A|N|10", "11|B|N|20"}));
    }

    // A new entry whose POSITION cannot be written is not kept: nothing
    // lands, the error is shown, no notice, and the edit goes on.
    void einfuegenScheitert()
    {
        // The trigger rejects every update of the table; the insert itself passes, so the position
        // update after it is what raises 'Position gesperrt'.
        ausfuehren(QStringLiteral("CREATE TRIGGER POSITION_SPERRE BEFORE UPDATE ON VORGABEN_ABTEILUNG FOR EACH ROW "
                                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Position gesperrt'"));
        const auto weg = qScopeGuard([] { ausfuehren(QStringLiteral("DROP TRIGGER POSITION_SPERRE")); });
        fx->meldungen().antworte(Meldungen::Ok);
        QVERIFY(imFenster(kAbteilung, [&](TFVorgaben* f) {
            aktion(f, "actAnlegen")->trigger();
            Edit1(f)->setText(QStringLiteral("Personal"));
            aktion(f, "actSpeichern")->trigger();
            QVERIFY(!notizGezeigt());
            QCOMPARE(modus(f), kEdit);
            QCOMPARE(Edit1(f)->text(), QStringLiteral("Personal"));
        }));
        QCOMPARE(boxen(fx->meldungen()), QStringList{fehlerBox(QStringLiteral("Position gesperrt"))});
        // Only the key-1 row remains, so the inserted row was taken back.
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM VORGABEN_ABTEILUNG")), 1);
    }

    void einfuegenOhneSchluesselzaehler_data()
    {
        QTest::addColumn<QString>("letzterSchluessel");
        QTest::newRow("kein Eintrag mit dem Schlüssel") << "999";
        QTest::newRow("anderer Eintrag mit dem Schlüssel") << "12";
    }

    // In a table whose keys the database does not number, LAST_INSERT_ID()
    // names an older key of the connection: the new row's position would go
    // to no row or to another one. Nothing lands, the error is shown, no
    // notice, and the edit goes on.
    void einfuegenOhneSchluesselzaehler()
    {
        QFETCH(QString, letzterSchluessel);
        // EINTRAG_ID has no AUTO_INCREMENT, so an insert gets no key of its own.
        ausfuehren(QStringLiteral("CREATE TABLE %1 (EINTRAG_ID INT NOT NULL DEFAULT 0 PRIMARY KEY, "
                                  "EINTRAG VARCHAR(50) NULL, INAKTIV CHAR(1) NULL DEFAULT \"N\", POSITION INT NULL) "
                                  "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                       .arg(kOhneZaehler));
        const auto weg = qScopeGuard([] { ausfuehren(QStringLiteral("DROP TABLE %1").arg(kOhneZaehler)); });
        const QStringList vorher{"1| |N|1", "12|Lager|N|5"};
        anlegen(kOhneZaehler, idFeld(kOhneZaehler), textFeld(kOhneZaehler), vorher);
        // Sets LAST_INSERT_ID to a chosen key: 999 matches no row, 12 matches Lager.
        TestDatenbank::wert(QStringLiteral("SELECT LAST_INSERT_ID(%1)").arg(letzterSchluessel));
        fx->meldungen().antworte(Meldungen::Ok);
        QVERIFY(imFenster(kOhneZaehler, [&](TFVorgaben* f) {
            bearbeiten(f, QString(), QStringLiteral("Personal"));
            aktion(f, "actSpeichern")->trigger();
            QVERIFY(!notizGezeigt());
            QCOMPARE(modus(f), kEdit);
            QCOMPARE(Edit1(f)->text(), QStringLiteral("Personal"));
        }));
        QCOMPARE(boxen(fx->meldungen()),
                 QStringList{fehlerBox(QStringLiteral("Die Datenbank hat dem neuen Eintrag in VORGABEN_OHNE_ZAEHLER "
                                                      "keinen Schlüssel gegeben: der neue Eintrag wird nicht "
                                                      "gespeichert."))});
        // Reads from key 0 so the row with key 1 is compared too.
        QCOMPARE(zeilenVon(kOhneZaehler, 0), vorher);
    }

    void sqlTexte_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("ereignis");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("sql");

        for (const QString& t : {kAbteilung, kTitel}) {
            QTest::newRow(qPrintable(t + QStringLiteral(": neu")))
                << t << "INSERT" << "Personal"
                << QStringLiteral("Insert Into %1 Set %2 = :FELD, INAKTIV = \"N\", POSITION  = \"0\"").arg(t, textFeld(t));
            QTest::newRow(qPrintable(t + QStringLiteral(": reaktivieren")))
                << t << "UPDATE" << "Lager"
                << QStringLiteral("UpDate %1 SET INAKTIV = \"N\"            Where %2 = :ID").arg(t, idFeld(t));
        }
    }

    // The statement texts of the insert and the reactivation, as the
    // failing statement leaves them in quSpeichern.
    void sqlTexte()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, ereignis);
        QFETCH(QString, eingabe);
        QFETCH(QString, sql);
        anlegen(tabelle, idFeld(tabelle), textFeld(tabelle), {"11|Lager|J|4"});
        // Makes statements of the given kind fail with 'gesperrt' until weg goes out of scope.
        const auto weg = schreibSperre(tabelle, ereignis);
        // Lager is inactive, so saving that name asks the reactivation question before the update.
        if (ereignis == QLatin1String("UPDATE"))
            fx->meldungen().antworte(Meldungen::Ja);
        fx->meldungen().antworte(Meldungen::Ok);
        QVERIFY(imFenster(tabelle, [&](TFVorgaben* f) {
            bearbeiten(f, QString(), eingabe);
            aktion(f, "actSpeichern")->trigger();
            QCOMPARE(boxen(fx->meldungen()).constLast(), fehlerBox(QStringLiteral("gesperrt")));
            QCOMPARE(f->quSpeichern->sql(), sql);
            QVERIFY(!notizGezeigt());
            QCOMPARE(modus(f), kEdit);
        }));
        QCOMPARE(zeilenVon(tabelle), QStringList{QStringLiteral("11|Lager|J|4")});
    }

    // A rename whose row has gone meanwhile writes nothing and says nothing.
    void umbenennenOhneZeile()
    {
        anlegen(kAbteilung, QStringLiteral("ABTEILUNG_ID"), QStringLiteral("ABTEILUNG"), {"10|Verkauf|N|10"});
        QVERIFY(imFenster(kAbteilung, [&](TFVorgaben* f) {
            // Opens the row for editing, then deletes it in the database while the editor still
            // shows it.
            QVERIFY(doppelklick(f, QStringLiteral("Verkauf")));
            ausfuehren(QStringLiteral("DELETE FROM VORGABEN_ABTEILUNG WHERE ABTEILUNG_ID = 10"));
            Edit1(f)->setText(QStringLiteral("Vertrieb"));
            aktion(f, "actSpeichern")->trigger();
            QVERIFY(!notizGezeigt());
            QCOMPARE(modus(f), kBrowse);
            // The list is read again and holds only the key-1 entry.
            QCOMPARE(texte(f), QStringList{QString()});
        }));
        QVERIFY(zeilenVon(kAbteilung).isEmpty());
    }

    // A POSITION that is no whole number stops the move before it writes.
    void positionOhneZahl()
    {
        anlegen(kAbteilung, QStringLiteral("ABTEILUNG_ID"), QStringLiteral("ABTEILUNG"), {"10|A|N|10", "11|B|N|20"});
        // With positions set to NULL, A and B sort before the key-1 entry at position 1.
        ausfuehren(QStringLiteral("UPDATE VORGABEN_ABTEILUNG SET POSITION = NULL WHERE ABTEILUNG_ID >= 10"));
        fx->meldungen().antworte(Meldungen::Ok);
        QVERIFY(imFenster(kAbteilung, [&](TFVorgaben* f) {
            QCOMPARE(texte(f), (QStringList{"A", "B", ""}));
            QVERIFY(waehle(f, QStringLiteral("A")));
            f->findChild<QAbstractButton*>(QStringLiteral("ToolButton_down"))->click();
            QCOMPARE(aktuell(f), QStringLiteral("A"));
        }));
        QCOMPARE(boxen(fx->meldungen()),
                 QStringList{box(QStringLiteral("Halvaro"), M::Fehler, Meldungen::Ok, Meldungen::Ok,
                                 QStringLiteral("Der Wert \"\" der Spalte POSITION ist keine ganze Zahl; die Änderung "
                                                "wird nicht ausgeführt."))});
        // A NULL position shows as an empty last field; the refused move wrote nothing.
        QCOMPARE(zeilenVon(kAbteilung), (QStringList{"10|A|N|", "11|B|N|"}));
    }

    void positionOhneZahlAnderswo_data()
    {
        QTest::addColumn<QString>("positionC");
        QTest::addColumn<QStringList>("nachher");

        // With C at 30 the swap exchanges 20 and 30; with C also at 20, B gets 21 so the two no
        // longer share a position.
        QTest::newRow("getrennte Positionen") << "30" << QStringList{"10|A|N|", "11|B|N|30", "12|C|N|20"};
        QTest::newRow("gleiche Position") << "20" << QStringList{"10|A|N|", "11|B|N|21", "12|C|N|20"};
    }

    // An entry without a POSITION (it sorts first) keeps the other entries
    // movable, and the move leaves it as it is.
    void positionOhneZahlAnderswo()
    {
        QFETCH(QString, positionC);
        QFETCH(QStringList, nachher);
        anlegen(kAbteilung, QStringLiteral("ABTEILUNG_ID"), QStringLiteral("ABTEILUNG"),
                {"10|A|N|10", "11|B|N|20", "12|C|N|" + positionC});
        ausfuehren(QStringLiteral("UPDATE VORGABEN_ABTEILUNG SET POSITION = NULL WHERE ABTEILUNG_ID = 10"));
        QVERIFY(imFenster(kAbteilung, [&](TFVorgaben* f) {
            // A, with no position, sorts first, then the key-1 entry, then B and C.
            QCOMPARE(texte(f), (QStringList{"A", "", "B", "C"}));
            QVERIFY(waehle(f, QStringLiteral("C")));
            f->findChild<QAbstractButton*>(QStringLiteral("ToolButton_Up"))->click();
            QCOMPARE(texte(f), (QStringList{"A", "", "C", "B"}));
            QCOMPARE(aktuell(f), QStringLiteral("C"));
        }));
        QVERIFY(boxen(fx->meldungen()).isEmpty());
        QCOMPARE(zeilenVon(kAbteilung), nachher);
    }

    void reparaturUndGleichePosition_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("runter");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QStringList>("nachher");

        const QStringList getauscht{"", "Einkauf", "Lager", "Verkauf"};
        // After the repair Lager and Einkauf both sit at 7; moving either one apart gives Lager 8
        // and Einkauf 7.
        const QStringList auseinander{"7|Lager|N|8", "8|Einkauf|N|7", "9|Verkauf|N|9"};
        QTest::newRow("Einkauf hoch") << "Einkauf" << false << getauscht << auseinander;
        QTest::newRow("Lager runter") << "Lager" << true << getauscht << auseinander;
        // The swap with Einkauf would put Verkauf on Lager's position.
        QTest::newRow("Verkauf hoch, Gleichstand davor")
            << "Verkauf" << false << QStringList{"", "Lager", "Verkauf", "Einkauf"}
            << QStringList{"7|Lager|N|7", "8|Einkauf|N|9", "9|Verkauf|N|8"};
    }

    // The repair command puts department 7 on position 7 beside another
    // row there. A move still changes the order as shown, and afterwards no
    // two entries of the list share a position.
    void reparaturUndGleichePosition()
    {
        QFETCH(QString, eintrag);
        QFETCH(bool, runter);
        QFETCH(QStringList, liste);
        QFETCH(QStringList, nachher);
        anlegen(kAbteilung, QStringLiteral("ABTEILUNG_ID"), QStringLiteral("ABTEILUNG"),
                {"7|Lager|N|3", "8|Einkauf|N|7", "9|Verkauf|N|9"});
        FMain->findChild<QAction*>(QStringLiteral("Reparatur"))->trigger();
        // The repair changes only Lager's position, from 3 to 7.
        QCOMPARE(zeilenVon(kAbteilung, 7), (QStringList{"7|Lager|N|7", "8|Einkauf|N|7", "9|Verkauf|N|9"}));
        QVERIFY(imFenster(kAbteilung, [&](TFVorgaben* f) {
            QCOMPARE(texte(f), (QStringList{"", "Lager", "Einkauf", "Verkauf"}));
            QVERIFY(waehle(f, eintrag));
            f->findChild<QAbstractButton*>(runter ? "ToolButton_down" : "ToolButton_Up")->click();
            QCOMPARE(texte(f), liste);
            QCOMPARE(aktuell(f), eintrag);
        }));
        QCOMPARE(zeilenVon(kAbteilung, 7), nachher);
        // Four distinct positions among the active rows: the key-1 entry plus the three
        // departments.
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(DISTINCT POSITION) FROM VORGABEN_ABTEILUNG WHERE "
                                                      "INAKTIV <> \"J\"")),
                 4);
    }
};

QTEST_MAIN(TstTFVorgaben)
#include "tst_tfvorgaben.moc"
