/*
 * Drives the postcode/place picker through its modal Start call and checks its layout, search,
 * sorting, choosing and cancelling against a small PLZ table. Every test goes through oeffne,
 * which registers a handler for the next modal window, calls Start and lets the handler wrap the
 * dialog in a Picker that finds controls by object name and types or clicks into them. The picker
 * is a global object made afresh in init, so its sort column and last result persist across
 * several oeffne calls within one test but not between tests. A choice comes back through FMain's
 * Uebergabeparameter1, and message boxes are answered from the fixture's message script.
 */
#include <QtTest>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TFDM.h"
#include "core/TFMainSchnittstelle.h"
#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "tests/support/TestDatenbank.h"

namespace {

// The picker's controls, found by their names.
struct Picker {
    // Null when the shown window is not a QDialog; the other pointers are null when no child has
    // that object name, and the tests use them unchecked.
    QDialog* dialog;
    QLineEdit* edSuche;
    DatenGitter* DBGrid1;
    QPushButton* btnWeiter;
    QPushButton* btnAbbruch;

    explicit Picker(QWidget* w)
        : dialog(qobject_cast<QDialog*>(w)),
          edSuche(w->findChild<QLineEdit*>(QStringLiteral("edSuche"))),
          DBGrid1(w->findChild<DatenGitter*>(QStringLiteral("DBGrid1"))),
          btnWeiter(w->findChild<QPushButton*>(QStringLiteral("btnWeiter"))),
          btnAbbruch(w->findChild<QPushButton*>(QStringLiteral("btnAbbruch")))
    {
    }

    // Key by key, so every character raises its own key release; umlauts
    // go as single events. "\b" is Backspace, "→" the End key (the edit
    // selects its whole text when the dialog opens).
    void tippe(const QString& text) const
    {
        // Backspace and End are special characters; every other character becomes a press and
        // release pair.
        for (const QChar c : text) {
            if (c == QLatin1Char('\b')) {
                QTest::keyClick(edSuche, Qt::Key_Backspace);
                continue;
            }
            if (c == QChar(0x2192)) {
                QTest::keyClick(edSuche, Qt::Key_End);
                continue;
            }
            // The key code is the upper-case Unicode value, as Qt key codes for Latin letters are,
            // while the event text keeps the original case, so "zü" enters lower-case text.
            const int taste = c.toUpper().unicode();
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edSuche, &druck);
            QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edSuche, &los);
        }
    }

    void klickeTitel(int spalte) const
    {
        QHeaderView* kopf = DBGrid1->horizontalHeader();
        // Clicks the middle of the section in header-viewport coordinates, e.g. a section at
        // viewport position 100 and 120 wide is clicked at x 160.
        const QPoint p(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }

    QPoint zeilenMitte(int zeile) const
    {
        // Centre of the row's first cell in viewport coordinates, which is what mouse clicks on
        // the grid's viewport expect.
        return DBGrid1->visualRect(DBGrid1->model()->index(zeile, 0)).center();
    }

    // "PLZ|Ort" for every listed row.
    QStringList zeilen() const
    {
        QStringList l;
        const QAbstractItemModel* m = DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            l << m->data(m->index(r, 0)).toString() + QLatin1Char('|') + m->data(m->index(r, 1)).toString();
        return l;
    }

    bool titelFett(int spalte) const
    {
        // Bold marks the column the last search ran on; a header click alone does not move it, as
        // titelklickMitZweiZeichenSuchtNicht shows.
        return DBGrid1->model()->headerData(spalte, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    }
};

// Columns sized automatically, at least 100 pixels each: they fill the
// grid's width, the two narrow design columns (57 and 87) at the minimum and
// the others in their design proportion (170 to 152).
void spaltenFuellenDasGitter(DatenGitter* g)
{
    QList<int> b;
    for (int i = 0; i < 4; ++i)
        b << g->columnWidth(i);
    // The viewport, not the widget, so a visible vertical scroll bar reduces the space the columns
    // must fill.
    const int breite = g->viewport()->width();
    QCOMPARE(b.at(0), 100);
    QCOMPARE(b.at(2), 100);
    QCOMPARE(b.at(0) + b.at(1) + b.at(2) + b.at(3), breite);
    // Allows about two pixels off the 170 to 152 ratio: with 400 pixels left for columns 1 and 3,
    // widths 211 and 189 give 211*152 - 189*170 = -58, well within 340.
    QVERIFY2(qAbs(b.at(1) * 152 - b.at(3) * 170) <= 2 * 170, qPrintable(QStringLiteral("%1 %2").arg(b.at(1)).arg(b.at(3))));
    QCOMPARE(g->horizontalHeader()->minimumSectionSize(), 100);
}

// Holds quotes of both kinds; it is inserted through a bound parameter, and searches must match it
// literally.
const QString kQuote = QStringLiteral("Q'uote \"Ort\"");

// The rows a "%%" search by postcode lists, in string order, so "1010" falls between "01067" and
// "12345". Row 9, whose LAENDER_ID 99 has no LAENDER row, is absent from both lists; row 11 with
// its NULL postcode appears only in the place listing.
const QStringList kAlleNachPlz{
    "01067|Dresden", "1010|Wien",        "12345|" + kQuote, "52062|Aachen",  "5400|Baden",
    "76530|Baden-Baden", "8001|Zürich", "80331|München",   "80333|München"};
// The same search by place: ten rows, the NULL-postcode row between München and the quoted name.
const QStringList kAlleNachOrt{
    "52062|Aachen",  "5400|Baden",   "76530|Baden-Baden", "01067|Dresden", "80331|München",
    "80333|München", "|Ohnepostleitzahl", "12345|" + kQuote, "1010|Wien", "8001|Zürich"};

// Takes its list by value, so reversing leaves the constant lists untouched; gives the descending
// place order.
QStringList umgekehrt(QStringList l)
{
    std::reverse(l.begin(), l.end());
    return l;
}

}

class TstTFPLZ_Ort_Auswaehlen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Kept until cleanupTestCase, so the rows inserted below serve every test.
        m_fx = std::make_unique<Programmfixture>(QStringLiteral("tfplz_ort_auswaehlen"));
        // Ten rows go in here as literals; with row 10 below they make the 11 that suchen counts
        // after each search.
        TestDatenbank::ausfuehren(QStringLiteral(
            "INSERT INTO LAENDER (LAND_ID, LAND) VALUES (1, \"Deutschland\"), (2, \"Schweiz\"), (3, \"Österreich\")"));
        TestDatenbank::ausfuehren(QStringLiteral(
            "INSERT INTO PLZ (PLZ_ID, PLZ, ORT, BUNDESLAND, LAENDER_ID) VALUES "
            "(1, \"80331\", \"München\", \"Bayern\", 1), (2, \"80333\", \"München\", \"Bayern\", 1), "
            "(3, \"8001\", \"Zürich\", \"Zürich\", 2), (4, \"1010\", \"Wien\", \"Wien\", 3), "
            "(5, \"52062\", \"Aachen\", \"Nordrhein-Westfalen\", 1), (6, \"01067\", \"Dresden\", \"Sachsen\", 1), "
            "(7, \"5400\", \"Baden\", \"Aargau\", 2), (8, \"76530\", \"Baden-Baden\", \"Baden-Württemberg\", 1), "
            "(9, \"99999\", \"Nirgendwo\", \"Nirgends\", 99), (11, NULL, \"Ohnepostleitzahl\", \"Bayern\", 1)"));
        // Row 10 binds :Ort, so kQuote's quotes reach the table unchanged.
        DbAbfrage q(FDM->MyCon);
        q.setSQL(QStringLiteral("INSERT INTO PLZ (PLZ_ID, PLZ, ORT, BUNDESLAND, LAENDER_ID) "
                                "VALUES (10, \"12345\", :Ort, \"Hessen\", 1)"));
        q.setText(QStringLiteral("Ort"), kQuote);
        q.execute();
    }

    void cleanupTestCase() { m_fx.reset(); }

    void init()
    {
        m_fx->meldungen().leeren();
        m_meldungen = &m_fx->meldungen();
        // A picker of its own for each test, made as the program makes it.
        delete FPLZ_Ort_Auswaehlen.data();
        FPLZ_Ort_Auswaehlen = new TFPLZ_Ort_Auswaehlen(FMain);
        // Cleared so that weiter and abbrechen see only what the picker writes.
        FMain->Uebergabeparameter_loeschen();
    }

    void cleanup()
    {
        // Runs after each test: clears modal handling, checks the message script, then deletes the
        // picker.
        Modalhelfer_aufraeumen();
        PRUEFE_MELDUNGEN(*m_meldungen);
        delete FPLZ_Ort_Auswaehlen;
    }

    void aufbau()
    {
        bool gezeigt = false;
        oeffne(QString(), [&](const Picker& p) {
            gezeigt = true;
            QCOMPARE(p.dialog->objectName(), QStringLiteral("FPLZ_Ort_Auswaehlen"));
            QCOMPARE(p.dialog->windowTitle(), QStringLiteral("FPLZ_Ort_Auswaehlen"));
            QVERIFY(p.dialog->isModal());
            QCOMPARE(p.dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Eintrag"));
            QCOMPARE(p.edSuche->placeholderText(), QStringLiteral("Suchbegriff..."));
            QCOMPARE(p.btnWeiter->text(), QStringLiteral("F2 Weiter"));
            QVERIFY(p.btnWeiter->isDefault());
            QCOMPARE(p.btnAbbruch->text(), QStringLiteral("Fx Abbruch"));
            QVERIFY(p.dialog->findChild<DbAbfrage*>(QStringLiteral("quPLZ")));

            const QStringList titel{"PLZ", "Ort", "BUNDESLAND", "LAND"};
            for (int i = 0; i < titel.size(); ++i)
                QCOMPARE(p.DBGrid1->model()->headerData(i, Qt::Horizontal).toString(), titel.at(i));
            spaltenFuellenDasGitter(p.DBGrid1);
            // The default sort is PLZ ascending, which is also the column the first search runs
            // on.
            QCOMPARE(p.DBGrid1->SortedField(), QStringLiteral("PLZ"));
            QCOMPARE(p.DBGrid1->SortMarker(), DatenGitter::SortMarke::Up);
            QCOMPARE(p.DBGrid1->toolTip(), QStringLiteral("Es wird jeweils in der markierten Spalte gesucht!"));
            QCOMPARE(p.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
            // QTRY_VERIFY processes events until focus lands in the search edit.
            QTRY_VERIFY(p.edSuche->hasFocus());
        });
        QVERIFY(gezeigt);
    }

    void suchen_data()
    {
        QTest::addColumn<QString>("sortiert");
        QTest::addColumn<QString>("vorbelegung");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("erwartet");

        const QStringList muenchen{"80331|München", "80333|München"};
        // These rows pin the thresholds: a pre-filled text searches at three characters or more
        // ("8033", "Bad", "Öst") but not at two ("80", "%%"), while a key release searches once
        // the text has two characters, even a key like End that adds none.
        QTest::newRow("vier Ziffern vorbelegt") << "PLZ" << "8033" << "" << muenchen;
        QTest::newRow("zwei Ziffern vorbelegt: keine Suche") << "PLZ" << "80" << "" << QStringList();
        QTest::newRow("Taste nach kurzer Vorbelegung") << "PLZ" << "80" << "→"
                                                       << QStringList{"8001|Zürich", "80331|München", "80333|München"};
        QTest::newRow("drittes Zeichen nach Vorbelegung") << "PLZ" << "80" << "→3" << muenchen;
        QTest::newRow("zweites Zeichen sucht") << "PLZ" << "" << "80"
                                               << QStringList{"8001|Zürich", "80331|München", "80333|München"};
        // Three Backspaces leave "8", one character, and the list is emptied rather than kept.
        QTest::newRow("ein Zeichen leert die Liste") << "PLZ" << "8033" << "\b\b\b" << QStringList();
        // "%%" is a LIKE pattern matching any postcode, so every postcode row in kAlleNachPlz is
        // listed.
        QTest::newRow("%% getippt listet alle") << "PLZ" << "" << "%%" << kAlleNachPlz;
        QTest::newRow("%% vorbelegt: keine Suche") << "PLZ" << "%%" << "" << QStringList();
        // "_" matches one character: "8_3" matches 80331 and 80333 but not 8001.
        QTest::newRow("Unterstrich ist Platzhalter") << "PLZ" << "" << "8_3" << muenchen;
        QTest::newRow("Ort mit Umlaut") << "ORT" << "" << "Mü" << muenchen;
        QTest::newRow("Ort gross/klein") << "ORT" << "" << "zü" << QStringList{"8001|Zürich"};
        QTest::newRow("Ort vorbelegt") << "ORT" << "Bad" << "" << QStringList{"5400|Baden", "76530|Baden-Baden"};
        QTest::newRow("%% nach Ort mit leerer PLZ") << "ORT" << "" << "%%" << kAlleNachOrt;
        QTest::newRow("Bundesland") << "BUNDESLAND" << "" << "Bay"
                                    << QStringList{"|Ohnepostleitzahl", "80331|München", "80333|München"};
        // LAND matches the country name, so both rows of country 2 come back.
        QTest::newRow("Land") << "LAND" << "" << "Sch" << QStringList{"5400|Baden", "8001|Zürich"};
        QTest::newRow("Land mit Umlaut vorbelegt") << "LAND" << "Öst" << "" << QStringList{"1010|Wien"};
        QTest::newRow("Anführungszeichen wörtlich") << "ORT" << "" << "Q'uote \"O" << QStringList{"12345|" + kQuote};
        // Quote characters are taken literally: these texts match nothing, and the row count in
        // suchen shows the table unchanged.
        QTest::newRow("feindlicher Text") << "ORT" << "" << "\" OR \"\"=\"" << QStringList();
        QTest::newRow("feindlicher Text 2") << "PLZ" << "" << "'; DELETE FROM PLZ; -- " << QStringList();
    }

    void suchen()
    {
        QFETCH(QString, sortiert);
        QFETCH(QString, vorbelegung);
        QFETCH(QString, getippt);
        QFETCH(QStringList, erwartet);

        QStringList liste;
        oeffne(vorbelegung, [&](const Picker& p) {
            p.tippe(getippt);
            liste = p.zeilen();
            // A search must have restored any override cursor by the time the rows can be read.
            QVERIFY(!QApplication::overrideCursor());
            // A non-empty result makes its first row current.
            if (!erwartet.isEmpty())
                QCOMPARE(p.DBGrid1->currentIndex().row(), 0);
            p.btnAbbruch->click();
        }, sortiert);
        QCOMPARE(liste, erwartet);
        // Still eleven rows after every search text, the hostile ones included.
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral("SELECT COUNT(*) FROM PLZ")), 11);
    }

    void sortierenPerTitelklick()
    {
        // First opening: all rows, then by place, then by place descending.
        QStringList nachPlz, nachOrt, nachOrtAb;
        oeffne(QString(), [&](const Picker& p) {
            // Before any result, a header click leaves the sort field at PLZ.
            p.klickeTitel(1); // no result yet: nothing changes
            QCOMPARE(p.DBGrid1->SortedField(), QStringLiteral("PLZ"));

            p.tippe(QStringLiteral("%%"));
            nachPlz = p.zeilen();
            QVERIFY(p.titelFett(0));
            QVERIFY(!p.titelFett(1));

            // With a result, the click re-sorts by place ascending, moves bold to column 1 and
            // gives focus back to the search edit.
            p.klickeTitel(1);
            nachOrt = p.zeilen();
            QCOMPARE(p.DBGrid1->SortedField(), QStringLiteral("ORT"));
            QCOMPARE(p.DBGrid1->SortMarker(), DatenGitter::SortMarke::Up);
            QVERIFY(p.titelFett(1));
            QVERIFY(!p.titelFett(0));
            QTRY_VERIFY(p.edSuche->hasFocus());

            // A second click on the same header flips to descending and keeps the first row
            // current.
            p.klickeTitel(1);
            nachOrtAb = p.zeilen();
            QCOMPARE(p.DBGrid1->SortMarker(), DatenGitter::SortMarke::Down);
            QVERIFY(p.titelFett(1));
            for (int i : {0, 2, 3})
                QVERIFY(!p.titelFett(i));
            QCOMPARE(p.DBGrid1->currentIndex().row(), 0);
            p.btnAbbruch->click();
        });
        QCOMPARE(nachPlz, kAlleNachPlz);
        QCOMPARE(nachOrt, kAlleNachOrt);
        QCOMPARE(nachOrtAb, umgekehrt(kAlleNachOrt));

        // Second opening with a short text: no search, the last result stays;
        // the next key searches by place, ascending again.
        QStringList behalten, baden;
        // "Ba" is two characters, below the pre-fill threshold, so the descending list from the
        // first opening stays while the marker is back to ascending.
        oeffne(QStringLiteral("Ba"), [&](const Picker& p) {
            behalten = p.zeilen();
            QCOMPARE(p.DBGrid1->SortedField(), QStringLiteral("ORT"));
            QCOMPARE(p.DBGrid1->SortMarker(), DatenGitter::SortMarke::Up);
            // End then "d" makes "Bad"; the key release searches ORT in ascending order.
            p.tippe(QStringLiteral("→d"));
            baden = p.zeilen();
            QVERIFY(p.titelFett(1));
            p.btnAbbruch->click();
        });
        QCOMPARE(behalten, umgekehrt(kAlleNachOrt));
        QCOMPARE(baden, (QStringList{"5400|Baden", "76530|Baden-Baden"}));

        // Third opening: a pre-filled postcode is matched against the place.
        QStringList vorbelegt;
        // "8033" is searched in the ORT column and matches no place.
        oeffne(QStringLiteral("8033"), [&](const Picker& p) {
            vorbelegt = p.zeilen();
            p.btnAbbruch->click();
        });
        QCOMPARE(vorbelegt, QStringList());
        // The sort field outlasts the closing: it is read from the picker after Start has
        // returned.
        QCOMPARE(FPLZ_Ort_Auswaehlen->findChild<DatenGitter*>(QStringLiteral("DBGrid1"))->SortedField(),
                 QStringLiteral("ORT"));
    }

    void titelklickMitZweiZeichenSuchtNicht()
    {
        QStringList nachKlick, nachTaste;
        oeffne(QString(), [&](const Picker& p) {
            // Two typed characters search, here by postcode, leaving an empty result that still
            // counts as one.
            p.tippe(QStringLiteral("Ba")); // searched by postcode: no row, but a result
            // The click changes sort field and marker but does not search again, so the list stays
            // empty.
            p.klickeTitel(1);
            nachKlick = p.zeilen();
            QCOMPARE(p.DBGrid1->SortedField(), QStringLiteral("ORT"));
            QCOMPARE(p.DBGrid1->SortMarker(), DatenGitter::SortMarke::Up);
            QVERIFY(p.titelFett(0)); // bold follows the next search
            QVERIFY(!p.titelFett(1));
            QTRY_VERIFY(p.edSuche->hasFocus());
            p.tippe(QStringLiteral("d"));
            nachTaste = p.zeilen();
            QVERIFY(p.titelFett(1));
            p.btnAbbruch->click();
        });
        QCOMPARE(nachKlick, QStringList());
        QCOMPARE(nachTaste, (QStringList{"5400|Baden", "76530|Baden-Baden"}));
    }

    void weiter_data()
    {
        QTest::addColumn<QString>("vorbelegung");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("erwartet");

        // The expected value is the PLZ_ID written to Uebergabeparameter1: "8033" lists 80331 (ID
        // 1), then 80333 (ID 2).
        QTest::newRow("erste Zeile, Knopf") << "8033" << "" << "Knopf" << "1";
        QTest::newRow("Enter im Suchfeld") << "8033" << "" << "Enter" << "1";
        QTest::newRow("angeklickte Zeile") << "8033" << "" << "Zeile 2" << "2";
        QTest::newRow("Pfeiltaste und Enter in der Liste") << "8033" << "" << "Liste" << "2";
        // Among the "%%" rows, row 0 is 01067 and row 2 the quoted place with ID 10; the
        // Ctrl-click makes row 2 current, and the current row is chosen rather than the first
        // selected.
        QTest::newRow("mehrere markiert, die aktuelle zählt") << "" << "%%" << "Markiert" << "10";
        // A search that found nothing still closes the dialog, with an empty value.
        QTest::newRow("leeres Ergebnis gibt nichts") << "" << "xyz" << "Knopf" << "";
    }

    void weiter()
    {
        QFETCH(QString, vorbelegung);
        QFETCH(QString, getippt);
        QFETCH(QString, weg);
        QFETCH(QString, erwartet);

        bool zuletztOffen = true;
        oeffne(vorbelegung, [&](const Picker& p) {
            p.tippe(getippt);
            if (weg == QLatin1String("Knopf")) {
                QTest::mouseClick(p.btnWeiter, Qt::LeftButton);
            } else if (weg == QLatin1String("Enter")) {
                QTest::keyClick(p.edSuche, Qt::Key_Return);
            } else if (weg == QLatin1String("Zeile 2")) {
                QTest::mouseClick(p.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p.zeilenMitte(1));
                QTest::mouseClick(p.btnWeiter, Qt::LeftButton);
            } else if (weg == QLatin1String("Liste")) {
                p.DBGrid1->setFocus();
                // Down moves the current row from 0 to 1, so Return in the grid chooses ID 2.
                QTest::keyClick(p.DBGrid1, Qt::Key_Down);
                QTest::keyClick(p.DBGrid1, Qt::Key_Return);
            } else if (weg == QLatin1String("Markiert")) {
                QTest::mouseClick(p.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p.zeilenMitte(0));
                QTest::mouseClick(p.DBGrid1->viewport(), Qt::LeftButton, Qt::ControlModifier, p.zeilenMitte(2));
                QCOMPARE(p.DBGrid1->selectionModel()->selectedRows().size(), 2);
                QTest::mouseClick(p.btnWeiter, Qt::LeftButton);
            }
            // Read inside the handler; every way listed must close the dialog.
            zuletztOffen = p.dialog->isVisible();
        });
        QVERIFY(!zuletztOffen);
        QCOMPARE(FMain->Uebergabeparameter1(), erwartet);
    }

    void abbrechen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("weg");

        QTest::newRow("Abbruch") << "" << "Abbruch";
        QTest::newRow("Abbruch behält den Wert") << "77" << "Abbruch";
        QTest::newRow("Schliessfeld") << "" << "Schliessen";
        // Escape and double-click must leave the dialog open; the handler then cancels with the
        // button.
        QTest::newRow("Escape schliesst nicht") << "" << "Escape";
        QTest::newRow("Doppelklick wählt nichts") << "" << "Doppelklick";
    }

    void abbrechen()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, weg);

        // A preset value must survive cancelling, e.g. "77" stays "77".
        FMain->setUebergabeparameter1(vorher);
        bool offenNachTaste = false;
        oeffne(QStringLiteral("8033"), [&](const Picker& p) {
            if (weg == QLatin1String("Schliessen")) {
                // Closes through close() alone; the return skips the Abbruch click.
                p.dialog->close();
                return;
            }
            if (weg == QLatin1String("Escape")) {
                // Escape goes to both the edit and the grid; neither may close the dialog.
                QTest::keyClick(p.edSuche, Qt::Key_Escape);
                QTest::keyClick(p.DBGrid1, Qt::Key_Escape);
                offenNachTaste = p.dialog->isVisible();
            } else if (weg == QLatin1String("Doppelklick")) {
                QTest::mouseDClick(p.DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, p.zeilenMitte(1));
                offenNachTaste = p.dialog->isVisible();
            }
            QTest::mouseClick(p.btnAbbruch, Qt::LeftButton);
        });
        if (weg == QLatin1String("Escape") || weg == QLatin1String("Doppelklick"))
            QVERIFY(offenNachTaste);
        QCOMPARE(FMain->Uebergabeparameter1(), vorher);
        QVERIFY(!FPLZ_Ort_Auswaehlen->isVisible());
    }

    void weiterOhneErgebnis_data()
    {
        QTest::addColumn<QString>("vorbelegung");
        QTest::addColumn<QString>("getippt");
        QTest::newRow("noch keine Suche") << "" << "";
        QTest::newRow("Text gekürzt") << "8033" << "\b\b\b";
    }

    void weiterOhneErgebnis()
    {
        QFETCH(QString, vorbelegung);
        QFETCH(QString, getippt);

        // Answers Ok to the error box that Weiter shows when there is no result.
        m_meldungen->antworte(Meldungen::Ok);
        bool offen = false;
        oeffne(vorbelegung, [&](const Picker& p) {
            p.tippe(getippt);
            QTest::mouseClick(p.btnWeiter, Qt::LeftButton);
            // Unlike an empty search result in weiter, no search at all or a cleared list keeps
            // the dialog open.
            offen = p.dialog->isVisible();
            p.btnAbbruch->click();
        });
        QVERIFY(offen);
        QCOMPARE(m_meldungen->boxen().size(), 1);
        QCOMPARE(m_meldungen->boxen().first().symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(FMain->Uebergabeparameter1(), QString());
    }

    // Also with every row listed (the vertical scroll bar narrows the
    // grid's inside), the columns fill it.
    void spaltenMitVielenZeilen()
    {
        oeffne(QString(), [&](const Picker& p) {
            p.tippe(QStringLiteral("%%"));
            QCOMPARE(p.zeilen(), kAlleNachPlz);
            // 80 pixels cannot show nine rows, so the vertical scroll bar appears and narrows the
            // viewport the columns must fill.
            p.DBGrid1->setFixedHeight(80);
            QTRY_VERIFY(p.DBGrid1->verticalScrollBar()->isVisible());
            spaltenFuellenDasGitter(p.DBGrid1);
        });
    }

    void backslash_data()
    {
        QTest::addColumn<QString>("sortiert");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("erwartet");
        // Only row 12 holds backslashes; "Back\" matches it and not "Backslash", so the backslash
        // is matched as itself rather than as an escape character.
        QTest::newRow("Ort mit Backslash am Ende") << "ORT" << "Back\\" << QStringList{"7\\1|Back\\slash"};
        QTest::newRow("Ort ohne Backslash") << "ORT" << "Backs" << QStringList{"71|Backslash"};
        QTest::newRow("PLZ mit Backslash") << "PLZ" << "7\\1" << QStringList{"7\\1|Back\\slash"};
        // "_" still matches one character: "7_1" matches 7\1 but not the two-character 71.
        QTest::newRow("Platzhalter bleibt") << "PLZ" << "7_1" << QStringList{"7\\1|Back\\slash"};
    }

    // A backslash typed into the search matches a backslash.
    void backslash()
    {
        QFETCH(QString, sortiert);
        QFETCH(QString, getippt);
        QFETCH(QStringList, erwartet);
        // Both rows bind their backslash values, so they reach the table unchanged.
        TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO PLZ (PLZ_ID, PLZ, ORT, BUNDESLAND, LAENDER_ID) VALUES "
                                                 "(12, :P1, :O1, \"Hessen\", 1), (13, \"71\", \"Backslash\", \"Hessen\", 1)"),
                                  {{QStringLiteral("P1"), QStringLiteral("7\\1")},
                                   {QStringLiteral("O1"), QStringLiteral("Back\\slash")}});
        // Deletes rows 12 and 13 when the test returns, pass or fail, so the other tests still see
        // 11 rows.
        const auto weg = qScopeGuard([] { TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM PLZ WHERE PLZ_ID > 11")); });
        QStringList liste;
        // No cancel click here; the guard in oeffne rejects the dialog.
        oeffne(QString(), [&](const Picker& p) {
            p.tippe(getippt);
            liste = p.zeilen();
        }, sortiert);
        QCOMPARE(liste, erwartet);
    }

private:
    // Opens the picker with Start and runs the action while it is shown; the
    // picker is closed afterwards if the action left it open.
    void oeffne(const QString& plz, const std::function<void(const Picker&)>& aktion,
                const QString& sortiert = QString())
    {
        // Set before Start, so the first search already runs on this column.
        if (!sortiert.isEmpty())
            FPLZ_Ort_Auswaehlen->findChild<DatenGitter*>(QStringLiteral("DBGrid1"))->setSortedField(sortiert);
        bool gezeigt = false;
        // Registered before Start, since the handler runs while Start shows the modal picker.
        beimNaechstenModalenFenster([&](QWidget* w) {
            gezeigt = true;
            // Its destructor rejects a dialog that is still visible when the handler ends, also
            // when a failed QCOMPARE or QVERIFY returns from the lambda early, so Start can
            // return.
            struct Schliessen {
                QDialog* d;
                ~Schliessen()
                {
                    if (d && d->isVisible())
                        d->reject();
                }
            } schliessen{qobject_cast<QDialog*>(w)};
            aktion(Picker(w));
        });
        FPLZ_Ort_Auswaehlen->Start(plz);
        // Fails the test when no modal window appeared during Start.
        QVERIFY2(gezeigt, "Auswahl nicht gezeigt");
    }

    std::unique_ptr<Programmfixture> m_fx;
    // Points into the fixture's message script; set in init.
    SkriptMeldungen* m_meldungen = nullptr;
};

QTEST_MAIN(TstTFPLZ_Ort_Auswaehlen)
#include "tst_tfplz_ort_auswaehlen.moc"
