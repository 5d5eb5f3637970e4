/*
 * Runs GUI tests of the user-group window TFBenutzergruppen, opened through the main window's
 * actBenutzergruppen_mutieren action by a user whose group holds 128 for module 100/001. init
 * trims BENUTZERGRUPPEN back to the fixture's groups 1 and 2 and makes both active with POSITION
 * equal to their key. Each test then adds its own rows with anlegen, written as
 * key|name|INAKTIV|POSITION. Tests drive the window through its actions, keys, buttons and list,
 * then compare the rows zeilen reads, the list texts, the mode and the messages recorded by the
 * fixture. cleanup closes any window left open and ends with the fixture's message check.
 */
#include <QtTest>

#include <QScopeGuard>

#include "access/TFBenutzergruppen.h"
#include "app/TFMain.h"
#include "core/TFKurzmeldung.h"
#include "tests/support/Listenhilfe.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"

using namespace Listenhilfe;
using TestDatenbank::ausfuehren;
using M = Meldungen::Symbol;

namespace {

// Table, key column and name column passed to the Listenhilfe helpers.
const QString kTabelle = QStringLiteral("BENUTZERGRUPPEN");
const QString kId = QStringLiteral("BENUTZERGRUPPE_ID");
const QString kFeld = QStringLiteral("BENUTZERGRUPPE");
}

class TstTFBenutzergruppen : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> fx;
    QString m_gruppe;

    // Runs the main window's command; the window it opened, or null.
    TFBenutzergruppen* starten()
    {
        // The action creates the window; when the rights check refuses, no visible window exists
        // and null is returned. FBenutzergruppen is checked first because it is null once the
        // window has been deleted.
        FMain->findChild<QAction*>(QStringLiteral("actBenutzergruppen_mutieren"))->trigger();
        return FBenutzergruppen && FBenutzergruppen->isVisible() ? FBenutzergruppen.data() : nullptr;
    }

private slots:
    // The login gives the signed-in user's group 128 on 100/001, the right the window asks for.
    // Requiring the highest key to be 2 pins down the two base groups the tests count on; for
    // example, einfuegenScheitert expects exactly 2 rows.
    void initTestCase()
    {
        fx = std::make_unique<Programmfixture>(QStringLiteral("tfbenutzergruppen"));
        fx->anmelden({{QStringLiteral("100"), QStringLiteral("001"), 128}});
        m_gruppe = TestDatenbank::wert(QStringLiteral("SELECT MAX(BENUTZERGRUPPE_ID) FROM BENUTZERGRUPPEN"));
        QCOMPARE(m_gruppe, QStringLiteral("2"));
    }

    void cleanupTestCase() { fx.reset(); }

    // Each test starts from the same two groups. Rows above key 2 are removed and INAKTIV and
    // POSITION are reset, POSITION to the key, so group 1 comes first and group 2 second in
    // POSITION order. The recorded messages are cleared and the short notice is hidden.
    void init()
    {
        fx->meldungen().leeren();
        ausfuehren(QStringLiteral("DELETE FROM BENUTZERGRUPPEN WHERE BENUTZERGRUPPE_ID > 2"));
        ausfuehren(QStringLiteral("UPDATE BENUTZERGRUPPEN SET INAKTIV = \"N\", POSITION = BENUTZERGRUPPE_ID"));
        neueSchluesselAb(kTabelle);
        FKurzmeldung->hide();
    }

    // Closes a window a test left open and waits until it is deleted or hidden, so the next
    // starten gets a fresh one. The modal helper must report success, and the fixture's messages
    // are checked after each test.
    void cleanup()
    {
        if (FBenutzergruppen && FBenutzergruppen->isVisible())
            FBenutzergruppen->close();
        QTRY_VERIFY(FBenutzergruppen.isNull() || !FBenutzergruppen->isVisible());
        QVERIFY(Modalhelfer_aufraeumen());
        PRUEFE_MELDUNGEN(fx->meldungen());
    }

    // Each run of the command makes a window of its own, hides the tabs
    // while it is open, and frees it with the tabs shown again on closing.
    void lebenszyklus()
    {
        // "Alt" is inactive and not listed. The list holds group 1 with its empty name, then
        // "Gruppe tester" (group 2) and "Verkauf", by POSITION 1, 2 and 10.
        anlegen(kTabelle, kId, kFeld, {QStringLiteral("10|Verkauf|N|10"), QStringLiteral("11|Alt|J|5")});
        QPointer<TFBenutzergruppen> erstes = starten();
        QVERIFY(erstes);
        QVERIFY(!erstes->isModal());
        QVERIFY(Programmfixture::tabsVerborgen());
        QCOMPARE(erstes->windowTitle(), QStringLiteral("Benutzergruppen"));
        QCOMPARE(texte(erstes), (QStringList{QString(), QStringLiteral("Gruppe tester"), QStringLiteral("Verkauf")}));
        QCOMPARE(modus(erstes), kBrowse);
        // The edit of the list's panels, as the layout has it.
        QCOMPARE(liste(erstes)->feld()->geometrie(), QRect(1, 1, 186, 17));
        QCOMPARE(liste(erstes)->feld()->farbe(), QColor(0xEA, 0xEA, 0xEA));
        QCOMPARE(liste(erstes)->feld()->schrift().family(), QStringLiteral("Verdana"));
        QCOMPARE(liste(erstes)->feld()->schrift().pixelSize(), 12);
        QVERIFY(!liste(erstes)->feld()->schrift().bold());

        // An edit left open does not carry over to the next window.
        aktion(erstes, "actAnlegen")->trigger();
        QCOMPARE(modus(erstes), kEdit);
        Edit1(erstes)->setText(QStringLiteral("halb"));
        // Closing in edit mode saves nothing: the rows compared at the end are still the two
        // inserted ones.
        erstes->close();
        QTRY_VERIFY(erstes.isNull());
        QVERIFY(!Programmfixture::tabsVerborgen());

        QPointer<TFBenutzergruppen> zweites = starten();
        QVERIFY(zweites);
        QVERIFY(Programmfixture::tabsVerborgen());
        QCOMPARE(modus(zweites), kBrowse);
        QVERIFY(Edit1(zweites)->text().isEmpty());
        zweites->close();
        QTRY_VERIFY(zweites.isNull());
        QVERIFY(!Programmfixture::tabsVerborgen());
        QCOMPARE(zeilen(kTabelle, kId, kFeld, 10), (QStringList{QStringLiteral("10|Verkauf|N|10"), QStringLiteral("11|Alt|J|5")}));
    }

    // The keys work through their actions, and not while those are disabled.
    void tasten()
    {
        // In browse mode F7 and F12 leave the mode unchanged. F2 enters edit mode, where F3 and a
        // second F2 change nothing, and F12 leaves it again. No box is recorded, so F3 never
        // reached the delete question.
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f, Qt::Key_F7);
        QTest::keyClick(f, Qt::Key_F12);
        QCOMPARE(modus(f), kBrowse);
        QTest::keyClick(f, Qt::Key_F2);
        QCOMPARE(modus(f), kEdit);
        QTest::keyClick(f, Qt::Key_F3);
        QTest::keyClick(f, Qt::Key_F2);
        QCOMPARE(modus(f), kEdit);
        QTest::keyClick(f, Qt::Key_F12);
        QCOMPARE(modus(f), kBrowse);
        QVERIFY(fx->meldungen().boxen().isEmpty());
    }

    // 127 falls short of the 128 the window needs, so the trigger shows the denial dialog, no
    // window opens and the tabs stay shown. The scope guard restores 128 when the test ends, even
    // after a failed check, so later tests can open the window.
    void verweigert()
    {
        Programmfixture::rechteSetzen(m_gruppe, {{QStringLiteral("100"), QStringLiteral("001"), 127}});
        const auto zurueck = qScopeGuard(
            [this] { Programmfixture::rechteSetzen(m_gruppe, {{QStringLiteral("100"), QStringLiteral("001"), 128}}); });
        fx->meldungen().antworte(Meldungen::Ok);
        QVERIFY(!starten());
        QCOMPARE(boxen(fx->meldungen()),
                 QStringList{dialog(Meldungen::Typ::Information, Meldungen::Ok,
                                    QStringLiteral("Sie besitzen nicht die erforderlichen Rechte, um dieses Modul "
                                                   "zu starten!\r\n\r\nModul:        100\r\nSubModul: 001"))});
        QTRY_VERIFY(FBenutzergruppen.isNull());
        QVERIFY(!Programmfixture::tabsVerborgen());
    }

    // umbenennen names the group to rename, or is empty for a new one. erwartet lists the expected
    // messages, nachher the rows afterwards, and notiz whether the short notice appears.
    void speichern_data()
    {
        QTest::addColumn<QString>("umbenennen"); // empty: F2
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QStringList>("nachher");
        QTest::addColumn<bool>("notiz");

        const QString leer = box(QStringLiteral("Achtung"), M::Warnung, Meldungen::Ok, 0,
                                 QStringLiteral("Datensatz leer - Änderungen werden nicht gespeichert!"));
        const QString existiert = box(QStringLiteral("Information"), M::Kein, Meldungen::Ok, 0,
                                      QStringLiteral("Die Benutzergruppe existiert schon!!\r\nBitte vergeben Sie einen "
                                                     "anderen Namen."));
        const QString frage = box(QStringLiteral("Sicherheitsabfrage"), M::Kein, kJaNein, Meldungen::Ja,
                                  QStringLiteral("Die Benutzergruppe existiert schon, ist aber als gelöscht markiert!\r\n"
                                                 "Soll die Benutzergruppe wieder aktiviert und freigegeben werden?"));
        const QStringList vorher{QStringLiteral("10|Verkauf|N|10"), QStringLiteral("11|Lager|J|4"),
                                 QStringLiteral("12|Einkauf|N|12")};

        // Empty input shows the warning and saves nothing, whether for a new group or a rename.
        QTest::newRow("neu leer") << QString() << QString() << QStringList{leer} << vorher << false;
        QTest::newRow("umbenennen leer") << "Verkauf" << QString() << QStringList{leer} << vorher << false;
        // A free new name is inserted and the short notice appears; the expectation writes the new
        // row's key and POSITION as neu.
        QTest::newRow("neu") << QString() << "Personal" << QStringList() << mit(vorher, QString(), "neu|Personal|N|neu") << true;
        // "verkauf" is refused as existing, so new names are compared with "Verkauf" without
        // regard to case.
        QTest::newRow("neu existiert") << QString() << "verkauf" << QStringList{existiert} << vorher << false;
        // A new name equal to a deleted group asks whether to reactivate it. Ja sets key 11 back
        // to INAKTIV N, keeping POSITION 4, and shows the notice; Nein leaves it unchanged.
        QTest::newRow("neu gelöscht, Ja") << QString() << "Lager" << QStringList{frage + "|Ja"}
                                          << mit(vorher, "11|Lager|J|4", "11|Lager|N|4") << true;
        QTest::newRow("neu gelöscht, Nein") << QString() << "Lager" << QStringList{frage + "|Nein"} << vorher << false;
        // A rename to a free name updates the row in place with no notice. Renaming onto an
        // existing name, active or deleted, or to the same name changes nothing and raises no
        // message.
        QTest::newRow("umbenennen") << "Verkauf" << "Vertrieb" << QStringList()
                                    << mit(vorher, "10|Verkauf|N|10", "10|Vertrieb|N|10") << false;
        QTest::newRow("umbenennen auf aktive") << "Verkauf" << "Einkauf" << QStringList() << vorher << false;
        QTest::newRow("umbenennen auf gelöschte") << "Verkauf" << "Lager" << QStringList() << vorher << false;
        QTest::newRow("umbenennen unverändert") << "Verkauf" << "Verkauf" << QStringList() << vorher << false;
    }

    // Every save leaves the edit mode and shows the list in POSITION order.
    void speichern()
    {
        QFETCH(QString, umbenennen);
        QFETCH(QString, eingabe);
        QFETCH(QStringList, erwartet);
        QFETCH(QStringList, nachher);
        QFETCH(bool, notiz);
        anlegen(kTabelle, kId, kFeld,
                {QStringLiteral("10|Verkauf|N|10"), QStringLiteral("11|Lager|J|4"), QStringLiteral("12|Einkauf|N|12")});
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        // A failing check inside bearbeiten returns only from the helper, so the test stops here
        // itself.
        bearbeiten(f, umbenennen, eingabe);
        if (QTest::currentTestFailed())
            return;
        // Queues the answers for the expected messages and returns the descriptions compared after
        // the save.
        const QStringList erwarteteBoxen = antworten(fx->meldungen(), erwartet);
        aktion(f, "actSpeichern")->trigger();

        QCOMPARE(boxen(fx->meldungen()), erwarteteBoxen);
        QCOMPARE(zeilen(kTabelle, kId, kFeld, 10), nachher);
        QCOMPARE(notizGezeigt(), notiz);
        QCOMPARE(modus(f), kBrowse);
        // After a save the list's text colour is back to the palette's window text.
        QCOMPARE(liste(f)->feld()->textFarbe(), QApplication::palette().color(QPalette::Active, QPalette::WindowText));
        // The list, reloaded, in POSITION order.
        DbAbfrage q(FDM->MyCon);
        // The expected list is built from the active groups ordered by POSITION, then key. For
        // example, in the "neu gelöscht, Ja" row Lager with POSITION 4 lands between "Gruppe
        // tester" (2) and Verkauf (10).
        q.setSQL(QStringLiteral("SELECT BENUTZERGRUPPE FROM BENUTZERGRUPPEN WHERE INAKTIV <> \"J\" "
                                "ORDER BY POSITION, BENUTZERGRUPPE_ID"));
        q.open();
        QStringList sollListe;
        for (q.first(); !q.eof(); q.next())
            sollListe << q.feldText(QStringLiteral("BENUTZERGRUPPE"));
        QCOMPARE(texte(f), sollListe);
    }

    // ereignis is the kind of statement schreibSperre blocks, abfrage the window's query object
    // that must hold the failing statement, and sql that statement's exact text, spaces included.
    void sqlTexte_data()
    {
        QTest::addColumn<QString>("ereignis");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("abfrage");
        QTest::addColumn<QString>("sql");

        // A new group is inserted with INAKTIV "N" and POSITION "0".
        QTest::newRow("neu") << "INSERT" << "Personal" << "quSpeichern"
                             << "Insert Into BENUTZERGRUPPEN Set BENUTZERGRUPPE = :BENUTZERGRUPPE, INAKTIV        = "
                                "\"N\",   POSITION       = \"0\"";
        // Reactivation sets only INAKTIV, for the row given by :ID.
        QTest::newRow("reaktivieren") << "UPDATE" << "Lager" << "quBenutzergruppen"
                                      << "UpDate BENUTZERGRUPPEN SET INAKTIV = \"N\"            Where "
                                         "BENUTZERGRUPPE_ID = :ID";
    }

    // The statement texts of the insert and the reactivation, as the
    // failing statement leaves them in its query.
    void sqlTexte()
    {
        QFETCH(QString, ereignis);
        QFETCH(QString, eingabe);
        QFETCH(QString, abfrage);
        QFETCH(QString, sql);
        anlegen(kTabelle, kId, kFeld, {QStringLiteral("11|Lager|J|4")});
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        // The block lasts as long as weg, that is, to the end of the test.
        const auto weg = schreibSperre(kTabelle, ereignis);
        bearbeiten(f, QString(), eingabe);
        // Entering "Lager" first asks whether to reactivate it. Ja leads to the UPDATE that then
        // fails, and the Ok answers the error box.
        if (ereignis == QLatin1String("UPDATE"))
            fx->meldungen().antworte(Meldungen::Ja);
        fx->meldungen().antworte(Meldungen::Ok);
        aktion(f, "actSpeichern")->trigger();
        // After the failure the window stays in edit mode, no notice is shown, and the row is
        // unchanged.
        QCOMPARE(boxen(fx->meldungen()).constLast(), fehlerBox(QStringLiteral("gesperrt")));
        QCOMPARE(f->findChild<DbAbfrage*>(abfrage)->sql(), sql);
        QVERIFY(!notizGezeigt());
        QCOMPARE(modus(f), kEdit);
        QCOMPARE(zeilen(kTabelle, kId, kFeld, 10), QStringList{QStringLiteral("11|Lager|J|4")});
    }

    // antwort 0 means the delete is refused without a question and the refusal is answered with
    // Ok. Any other value is the answer to the delete question; inaktiv is the expected INAKTIV
    // afterwards.
    void loeschen_data()
    {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<int>("antwort"); // 0: refused without question
        QTest::addColumn<QString>("inaktiv");

        // The names "Administrator", "Hauptadministrator" and "Nicht zugeordnet", and the empty
        // entry of key 1, are refused. The match is exact in case and text, so "administrator" and
        // a single space can be deleted after Ja, while Nein keeps "Verkauf".
        QTest::newRow("Administrator") << "Administrator" << 0 << "N";
        QTest::newRow("Hauptadministrator") << "Hauptadministrator" << 0 << "N";
        QTest::newRow("Nicht zugeordnet") << "Nicht zugeordnet" << 0 << "N";
        QTest::newRow("leerer erster Eintrag") << QString() << 0 << "N";
        QTest::newRow("administrator, Ja") << "administrator" << int(Meldungen::Ja) << "J";
        QTest::newRow("ein Leerzeichen, Ja") << " " << int(Meldungen::Ja) << "J";
        QTest::newRow("Verkauf, Nein") << "Verkauf" << int(Meldungen::Nein) << "N";
    }

    // Deleting sets INAKTIV to J instead of removing the row. The key is looked up with BINARY so
    // that "administrator" does not find "Administrator" under a case-insensitive comparison; the
    // empty entry is key 1. The list shows a group exactly while its row stays N.
    void loeschen()
    {
        QFETCH(QString, gruppe);
        QFETCH(int, antwort);
        QFETCH(QString, inaktiv);
        anlegen(kTabelle, kId, kFeld,
                {QStringLiteral("10|Administrator|N|10"), QStringLiteral("11|Hauptadministrator|N|11"),
                 QStringLiteral("12|Nicht zugeordnet|N|12"), QStringLiteral("13|administrator|N|13"),
                 QStringLiteral("14| |N|14"), QStringLiteral("15|Verkauf|N|15")});
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        QVERIFY(waehle(f, gruppe));
        fx->meldungen().antworte(antwort == 0 ? int(Meldungen::Ok) : antwort);
        aktion(f, "actLoeschen")->trigger();
        QCOMPARE(boxen(fx->meldungen()), QStringList{loeschBox(antwort)});
        const QString schluessel = gruppe.isEmpty() ? QStringLiteral("1")
                                                    : TestDatenbank::wert(QStringLiteral("SELECT BENUTZERGRUPPE_ID FROM "
                                                                                         "BENUTZERGRUPPEN WHERE "
                                                                                         "BINARY BENUTZERGRUPPE = :G"),
                                                                          {{QStringLiteral("G"), gruppe}});
        QCOMPARE(TestDatenbank::wert(QStringLiteral("SELECT INAKTIV FROM BENUTZERGRUPPEN WHERE BENUTZERGRUPPE_ID = :K"),
                                     {{QStringLiteral("K"), schluessel}}),
                 inaktiv);
        QCOMPARE(texte(f).contains(gruppe), inaktiv == QLatin1String("N"));
        QVERIFY(!notizGezeigt());
    }

    // A protected group given another name may then be deleted.
    void geschuetzteUmbenannt()
    {
        // A double-click opens the edit of that entry. After the new name is saved, delete asks
        // and Ja marks the row deleted, so protection goes by name only.
        anlegen(kTabelle, kId, kFeld, {QStringLiteral("10|Administrator|N|10")});
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        QVERIFY(doppelklick(f, QStringLiteral("Administrator")));
        Edit1(f)->setText(QStringLiteral("Admins alt"));
        aktion(f, "actSpeichern")->trigger();
        QVERIFY(waehle(f, QStringLiteral("Admins alt")));
        fx->meldungen().antworte(Meldungen::Ja);
        aktion(f, "actLoeschen")->trigger();
        QCOMPARE(zeilen(kTabelle, kId, kFeld, 10), QStringList{QStringLiteral("10|Admins alt|J|10")});
    }

    // Deleting the last row shown disables F3; the empty list answers the
    // move buttons with their messages and ignores a double-click.
    void leereListe()
    {
        // Group 1 is marked deleted directly in the table. Deleting "Gruppe tester" then leaves
        // the list empty, and both actLoeschen and BitBtn4 are disabled. Up and down each answer
        // with their position message, and a double-click on the empty list opens no editor.
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        ausfuehren(QStringLiteral("UPDATE BENUTZERGRUPPEN SET INAKTIV = \"J\" WHERE BENUTZERGRUPPE_ID = 1"));
        QVERIFY(waehle(f, QStringLiteral("Gruppe tester")));
        fx->meldungen().antworte(Meldungen::Ja);
        aktion(f, "actLoeschen")->trigger();
        QVERIFY(texte(f).isEmpty());
        QVERIFY(!aktion(f, "actLoeschen")->isEnabled());
        QVERIFY(!f->findChild<QAbstractButton*>(QStringLiteral("BitBtn4"))->isEnabled());

        fx->meldungen().leeren();
        fx->meldungen().antworte(Meldungen::Ok);
        fx->meldungen().antworte(Meldungen::Ok);
        f->findChild<QAbstractButton*>(QStringLiteral("ToolButton_Up"))->click();
        f->findChild<QAbstractButton*>(QStringLiteral("ToolButton_down"))->click();
        QCOMPARE(boxen(fx->meldungen()),
                 (QStringList{hinweis(QStringLiteral("Der markierte Datensatz ist bereits an erster Position!")),
                              hinweis(QStringLiteral("Der markierte Datensatz ist bereits an letzter Position!"))}));
        doppelklick(f, QPoint(20, 10));
        QVERIFY(!aktion(f, "actLoeschen")->isEnabled());
        QVERIFY(aktion(f, "actAnlegen")->isEnabled());
        QVERIFY(!Edit1(f)->isVisible());

        // The next save leaves the edit mode with F3 enabled again.
        aktion(f, "actAnlegen")->trigger();
        Edit1(f)->setText(QStringLiteral("Neu"));
        aktion(f, "actSpeichern")->trigger();
        QCOMPARE(texte(f), QStringList{QStringLiteral("Neu")});
        QCOMPARE(modus(f), kBrowse);
    }

    // Each row gives the marked group, the direction, the expected message (empty for none), the
    // list afterwards and the rows afterwards. Moving A down swaps its POSITION with B's (A 20, B
    // 10), and moving C up swaps with B (C 20, B 30). Up from the first entry and down from the
    // last give the position messages. Moves from or onto key 1's entry give kErsterEintrag and
    // change nothing.
    void verschieben_data()
    {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<bool>("runter");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QStringList>("nachher");

        const QStringList unveraendert{"", "Gruppe tester", "A", "B", "C"};
        const QStringList vorher{"10|A|N|10", "11|B|N|20", "12|C|N|30"};
        QTest::newRow("hoch am Anfang") << QString() << false
                                        << "Der markierte Datensatz ist bereits an erster Position!" << unveraendert
                                        << vorher;
        QTest::newRow("runter am Ende") << "C" << true << "Der markierte Datensatz ist bereits an letzter Position!"
                                        << unveraendert << vorher;
        QTest::newRow("runter mit Schlüssel 1") << QString() << true << kErsterEintrag << unveraendert << vorher;
        QTest::newRow("hoch auf Schlüssel 1") << "Gruppe tester" << false << kErsterEintrag << unveraendert << vorher;
        QTest::newRow("runter") << "A" << true << QString() << QStringList{"", "Gruppe tester", "B", "A", "C"}
                                << QStringList{"10|A|N|20", "11|B|N|10", "12|C|N|30"};
        QTest::newRow("hoch") << "C" << false << QString() << QStringList{"", "Gruppe tester", "A", "C", "B"}
                              << QStringList{"10|A|N|10", "11|B|N|30", "12|C|N|20"};
    }

    // The marked group stays selected, moved or not.
    void verschieben()
    {
        // Ok is queued only when a message is expected; the marked group must stay current either
        // way.
        QFETCH(QString, gruppe);
        QFETCH(bool, runter);
        QFETCH(QString, meldung);
        QFETCH(QStringList, liste);
        QFETCH(QStringList, nachher);
        anlegen(kTabelle, kId, kFeld, {"10|A|N|10", "11|B|N|20", "12|C|N|30"});
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        QVERIFY(waehle(f, gruppe));
        if (!meldung.isEmpty())
            fx->meldungen().antworte(Meldungen::Ok);
        f->findChild<QAbstractButton*>(runter ? "ToolButton_down" : "ToolButton_Up")->click();
        QCOMPARE(boxen(fx->meldungen()), meldung.isEmpty() ? QStringList() : QStringList{hinweis(meldung)});
        QCOMPARE(texte(f), liste);
        QCOMPARE(aktuell(f), gruppe);
        QCOMPARE(zeilen(kTabelle, kId, kFeld, 10), nachher);
        QVERIFY(!notizGezeigt());
    }

    // B moving up and A moving down are the same exchange, seen from each side.
    void gleichePosition_data()
    {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<bool>("runter");

        QTest::newRow("hoch") << "B" << false;
        QTest::newRow("runter") << "A" << true;
    }

    // Two groups on one position change places both ways, and no two
    // groups of the list keep one position.
    void gleichePosition()
    {
        QFETCH(QString, gruppe);
        QFETCH(bool, runter);
        // A and B share POSITION 20 and C has 21. Either move puts B before A and ends with A 21,
        // B 20, C 22, so C is pushed from 21 to 22 and no two groups keep one position.
        anlegen(kTabelle, kId, kFeld, {"10|A|N|20", "11|B|N|20", "12|C|N|21"});
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        QCOMPARE(texte(f), (QStringList{"", "Gruppe tester", "A", "B", "C"}));
        QVERIFY(waehle(f, gruppe));
        f->findChild<QAbstractButton*>(runter ? "ToolButton_down" : "ToolButton_Up")->click();
        QCOMPARE(texte(f), (QStringList{"", "Gruppe tester", "B", "A", "C"}));
        QCOMPARE(aktuell(f), gruppe);
        QCOMPARE(zeilen(kTabelle, kId, kFeld, 10), (QStringList{"10|A|N|21", "11|B|N|20", "12|C|N|22"}));
        QVERIFY(!notizGezeigt());
    }

    // A new group whose POSITION cannot be written is not kept: nothing
    // lands, the error is shown, no notice, and the edit goes on.
    void einfuegenScheitert()
    {
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        // Blocking UPDATE makes the POSITION write after the insert fail. Only the error box
        // appears, and the two base groups are all that remain.
        const auto weg = schreibSperre(kTabelle, QStringLiteral("UPDATE"));
        bearbeiten(f, QString(), QStringLiteral("Personal"));
        fx->meldungen().antworte(Meldungen::Ok);
        aktion(f, "actSpeichern")->trigger();
        QCOMPARE(boxen(fx->meldungen()), QStringList{fehlerBox(QStringLiteral("gesperrt"))});
        QVERIFY(!notizGezeigt());
        QCOMPARE(modus(f), kEdit);
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM BENUTZERGRUPPEN")), 2);
    }

    // A swap whose second half fails writes neither half.
    void tauschScheitert()
    {
        anlegen(kTabelle, kId, kFeld, {"10|A|N|10", "11|B|N|20"});
        // The block is set before the window opens. The error box is the only message, positions
        // stay at 10 and 20, the list keeps A before B, A stays marked, and the window stays in
        // browse mode.
        const auto weg = tauschSperre(kTabelle, kId);
        TFBenutzergruppen* f = starten();
        QVERIFY(f);
        QVERIFY(waehle(f, QStringLiteral("A")));
        fx->meldungen().antworte(Meldungen::Ok);
        f->findChild<QAbstractButton*>(QStringLiteral("ToolButton_down"))->click();
        QCOMPARE(boxen(fx->meldungen()), QStringList{fehlerBox(QStringLiteral("Tausch gesperrt"))});
        QCOMPARE(zeilen(kTabelle, kId, kFeld, 10), (QStringList{"10|A|N|10", "11|B|N|20"}));
        QCOMPARE(texte(f), (QStringList{"", "Gruppe tester", "A", "B"}));
        QCOMPARE(aktuell(f), QStringLiteral("A"));
        QCOMPARE(modus(f), kBrowse);
    }
};

QTEST_MAIN(TstTFBenutzergruppen)
#include "tst_tfbenutzergruppen.moc"
