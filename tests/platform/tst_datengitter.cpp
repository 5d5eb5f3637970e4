/*
 * Checks DatenGitter, a grid bound to a DbAbfrage, and SuchKombobox, which is filled from the same
 * query, against the six-row table T_GITTER created once in initTestCase. init gives every test a
 * new query and a shown 400 × 300 grid with the columns NAME, ORT and STATUS. The grid's header
 * paints through PfeilStil, so pfeil can read back the sort arrows actually drawn, and oeffne sets
 * the SQL and opens the query. The tests cover field-to-column mapping, sort marker changes on
 * title clicks, the current row followed in both directions, multi-selection, refreshes held back
 * while controls are disabled, the combobox's items, index, text and verlassen signal, automatic
 * column widths, and cell painting that must match QStyledItemDelegate pixel for pixel.
 */
#include <QtTest>

#include <QHeaderView>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"
#include "platform/SuchKombobox.h"
#include "core/TFDM.h"
#include "tests/support/TestDatenbank.h"

using SortMarke = DatenGitter::SortMarke;
// Lets SortMarke serve as a column type in QTest data and as a QCOMPARE value.
Q_DECLARE_METATYPE(DatenGitter::SortMarke)

namespace {

QString zelle(const DatenGitter& g, int zeile, int spalte)
{
    // Gives the display text of one cell; a NULL or missing field yields an invalid value, whose
    // toString is empty.
    return g.model()->data(g.model()->index(zeile, spalte)).toString();
}

QStringList eintraege(const QComboBox& k)
{
    QStringList l;
    for (int i = 0; i < k.count(); ++i)
        l << k.itemText(i);
    return l;
}

// Records the sort arrow of every title the header draws.
class PfeilStil : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget) const override
    {
        // Each painted header section stores its indicator, and a later paint of the same section
        // overwrites it; the hash is mutable because drawControl is const.
        if (element == CE_Header)
            if (const auto* titel = qstyleoption_cast<const QStyleOptionHeader*>(option))
                pfeile.insert(titel->section, titel->sortIndicator);
        QProxyStyle::drawControl(element, option, maler, widget);
    }
    mutable QHash<int, QStyleOptionHeader::SortIndicator> pfeile;
};

void klickeTitel(DatenGitter& g, int spalte)
{
    QHeaderView* kopf = g.horizontalHeader();
    // Aims at the middle of the section, in viewport coordinates, halfway down the header; for an
    // unscrolled column 0 that is 90 pixels wide, x is 45.
    const QPoint p(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2);
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

void klickeZeile(DatenGitter& g, int zeile)
{
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier,
                      g.visualRect(g.model()->index(zeile, 0)).center());
}

}

class TstDatenGitter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestDatenbank::anlegen(QStringLiteral("datengitter"));
        // Bruno has a NULL ORT. POSITION runs 5, 4, 3, 2, 1 from Anna to Emil and is 6 for Franz,
        // so POSITION DESC lists Franz first.
        TestDatenbank::ausfuehren(QStringLiteral(
            "CREATE TABLE T_GITTER (ID INT PRIMARY KEY, NAME VARCHAR(50) NULL, ORT VARCHAR(50) NULL, "
            "POSITION INT NULL) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"));
        TestDatenbank::ausfuehren(QStringLiteral(
            "INSERT INTO T_GITTER VALUES (1, \"Anna\", \"Bern\", 5), (2, \"Bruno\", NULL, 4), "
            "(3, \"Clara\", \"Chur\", 3), (4, \"Dora\", \"Davos\", 2), (5, \"Emil\", \"Sion\", 1), "
            "(6, \"Franz\", \"Thun\", 6)"));
    }
    void cleanupTestCase() { TestDatenbank::entfernen(); }

    void init()
    {
        m_abfrage = std::make_unique<DbAbfrage>(FDM->MyCon);
        m_gitter = std::make_unique<DatenGitter>();
        // Each entry gives field, title and width; STATUS is no field of T_GITTER, so that column
        // stays empty.
        m_gitter->setSpalten({{QStringLiteral("NAME"), QStringLiteral("Name"), 90},
                              {QStringLiteral("ORT"), QStringLiteral("Ort"), 70},
                              {QStringLiteral("STATUS"), QStringLiteral("Status"), 50}});
        m_gitter->setAbfrage(m_abfrage.get());
        // m_stil is declared before the grid, so it is destroyed after the grid and outlives the
        // header that paints with it.
        m_gitter->horizontalHeader()->setStyle(&m_stil);
        m_gitter->resize(400, 300);
        m_gitter->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_gitter.get()));
    }

    void cleanup()
    {
        // The grid is destroyed first so that it never holds a pointer to a query that is already
        // gone.
        m_gitter.reset();
        m_abfrage.reset();
    }

    void zeigtFelderNachSpaltenMitTiteln()
    {
        oeffne();
        DatenGitter& g = *m_gitter;
        QCOMPARE(g.model()->rowCount(), 6);
        QCOMPARE(g.model()->columnCount(), 3);
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ort"));
        QCOMPARE(zelle(g, 0, 0), QStringLiteral("Anna"));
        QCOMPARE(zelle(g, 0, 1), QStringLiteral("Bern"));
        QCOMPARE(zelle(g, 1, 1), QString()); // NULL
        QCOMPARE(zelle(g, 0, 2), QString()); // column without field
        QCOMPARE(g.columnWidth(0), 90);
        QCOMPARE(g.columnWidth(1), 70);

        // New rows keep the widths; a closed query shows no rows.
        g.setColumnWidth(1, 120);
        oeffne(QStringLiteral("WHERE ID > 4"));
        QCOMPARE(g.model()->rowCount(), 2);
        QCOMPARE(zelle(g, 1, 0), QStringLiteral("Franz"));
        QCOMPARE(g.columnWidth(0), 90);
        QCOMPARE(g.columnWidth(1), 120);
        m_abfrage->close();
        QCOMPARE(g.model()->rowCount(), 0);
    }

    void titelklickSortMarker_data()
    {
        QTest::addColumn<SortMarke>("marke");
        QTest::addColumn<QList<int>>("klicks");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<SortMarke>("erwartet");

        // The rows trace these rules. A title other than the sorted one becomes the sorted title
        // with Up, and clicking the sorted title flips between Up and Down. A column without a
        // field emits the signal but changes nothing. Three clicks on ORT, starting from NAME Up,
        // give ORT Up, then Down, then Up.
        QTest::newRow("anderer Titel") << SortMarke::Up << QList<int>{1} << "ORT" << SortMarke::Up;
        QTest::newRow("anderer Titel bei Down") << SortMarke::Down << QList<int>{1} << "ORT" << SortMarke::Up;
        QTest::newRow("sortierter Titel: Up wird Down") << SortMarke::Up << QList<int>{0} << "NAME" << SortMarke::Down;
        QTest::newRow("sortierter Titel: Down wird Up") << SortMarke::Down << QList<int>{0} << "NAME" << SortMarke::Up;
        QTest::newRow("zweimal derselbe") << SortMarke::Up << QList<int>{1, 1} << "ORT" << SortMarke::Down;
        QTest::newRow("dreimal derselbe") << SortMarke::Up << QList<int>{1, 1, 1} << "ORT" << SortMarke::Up;
        QTest::newRow("hin und zurueck") << SortMarke::Up << QList<int>{1, 0} << "NAME" << SortMarke::Up;
        QTest::newRow("Spalte ohne Feld") << SortMarke::Down << QList<int>{2} << "NAME" << SortMarke::Down;
    }

    void titelklickSortMarker()
    {
        QFETCH(SortMarke, marke);
        QFETCH(QList<int>, klicks);
        QFETCH(QString, feld);
        QFETCH(SortMarke, erwartet);

        oeffne();
        DatenGitter& g = *m_gitter;
        g.setSortedField(QStringLiteral("NAME"));
        g.setSortMarker(marke);

        // The handler sees the state the grid has already set.
        QList<int> gemeldet;
        QString feldImSignal;
        SortMarke markeImSignal = SortMarke::None;
        // Reading the grid inside the handler shows whether its state is already set when
        // titelGeklickt is emitted.
        connect(&g, &DatenGitter::titelGeklickt, this, [&](int spalte) {
            gemeldet << spalte;
            feldImSignal = g.SortedField();
            markeImSignal = g.SortMarker();
        });
        for (int spalte : klicks)
            klickeTitel(g, spalte);

        QCOMPARE(gemeldet, klicks);
        QCOMPARE(g.SortedField(), feld);
        QCOMPARE(g.SortMarker(), erwartet);
        QCOMPARE(feldImSignal, feld);
        QCOMPARE(markeImSignal, erwartet);

        // The arrow drawn shows the grid's state, not the header's own flip.
        const int sortiert = feld == QLatin1String("NAME") ? 0 : 1;
        QCOMPARE(pfeil(sortiert), erwartet == SortMarke::Down ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp);
        QCOMPARE(pfeil(1 - sortiert), QStyleOptionHeader::None);
        // The grid itself reorders nothing.
        QCOMPARE(zelle(g, 0, 0), QStringLiteral("Anna"));
    }

    // Without oeffne the query is not open: clicks still emit titelGeklickt, yet the field, the
    // marker and the arrows stay as set.
    void titelklickOhneOffeneAbfrageAendertNichts()
    {
        DatenGitter& g = *m_gitter;
        g.setSortedField(QStringLiteral("NAME"));
        g.setSortMarker(SortMarke::Up);
        QSignalSpy spy(&g, &DatenGitter::titelGeklickt);
        klickeTitel(g, 1);
        klickeTitel(g, 0);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(g.SortedField(), QStringLiteral("NAME"));
        QCOMPARE(g.SortMarker(), SortMarke::Up);
        QCOMPARE(pfeil(0), QStyleOptionHeader::SortUp);
        QCOMPARE(pfeil(1), QStyleOptionHeader::None);
    }

    void fetterTitel()
    {
        DatenGitter& g = *m_gitter;
        const auto fett = [&g](int spalte) {
            return g.model()->headerData(spalte, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
        };
        QVERIFY(!fett(0));
        g.setTitelFett(1, true);
        QVERIFY(fett(1));
        QVERIFY(!fett(0));
        g.setTitelFett(1, false);
        QVERIFY(!fett(1));
    }

    void gitterFolgtAbfrage()
    {
        oeffne();
        DatenGitter& g = *m_gitter;
        QCOMPARE(g.currentIndex().row(), 0);
        // recNo counts from 1 and rows count from 0, so record 4 is row 3.
        m_abfrage->setRecNo(4);
        QCOMPARE(g.currentIndex().row(), 3);
        QVERIFY(g.selectionModel()->isRowSelected(3, QModelIndex()));
        m_abfrage->last();
        QCOMPARE(g.currentIndex().row(), 5);
        QVERIFY(m_abfrage->locate(QStringLiteral("NAME"), QStringLiteral("Bruno")));
        QCOMPARE(g.currentIndex().row(), 1);
        m_abfrage->close();
        QVERIFY(!g.currentIndex().isValid());
    }

    void abfrageFolgtGitter()
    {
        oeffne();
        DatenGitter& g = *m_gitter;
        klickeZeile(g, 4);
        // Row 4 is the fifth record in ID order, Emil.
        QCOMPARE(m_abfrage->recNo(), 5);
        QCOMPARE(m_abfrage->feldText(QStringLiteral("NAME")), QStringLiteral("Emil"));
        QTest::keyClick(g.viewport(), Qt::Key_Up);
        QCOMPARE(m_abfrage->recNo(), 4);
        // Ctrl+Home jumps to the first row, which is record 1.
        QTest::keyClick(g.viewport(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(m_abfrage->recNo(), 1);
        // A click on the row indicator picks the row too.
        QHeaderView* indikator = g.verticalHeader();
        // Clicks five pixels into section 2 of the vertical header, which selects record 3.
        QTest::mouseClick(indikator->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(indikator->width() / 2, indikator->sectionViewportPosition(2) + 5));
        QCOMPARE(m_abfrage->recNo(), 3);
    }

    void mehrfachauswahlBehaeltMarkierungen()
    {
        oeffne();
        DatenGitter& g = *m_gitter;
        g.setMehrfachauswahl(true);
        klickeZeile(g, 1);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          g.visualRect(g.model()->index(3, 0)).center());
        // The Ctrl-click adds row 3 to row 1, and the current record follows the last click,
        // record 4. Switching multi-selection off clears the marks but keeps that record.
        QCOMPARE(m_abfrage->recNo(), 4);
        QCOMPARE(g.selectionModel()->selectedRows().size(), 2);
        g.setMehrfachauswahl(false);
        QCOMPARE(g.selectionModel()->selectedRows().size(), 0);
        QCOMPARE(m_abfrage->recNo(), 4);
    }

    void gesperrteAnzeigeFolgtErstNachFreigabe()
    {
        oeffne();
        DatenGitter& g = *m_gitter;
        m_abfrage->disableControls();
        // While the controls are disabled, neither the moved record nor the reopened query reaches
        // the grid, so it keeps row 0 and the old six rows.
        m_abfrage->setRecNo(3);
        QCOMPARE(g.currentIndex().row(), 0);
        oeffne(QStringLiteral("WHERE ID >= 3"));
        QCOMPARE(g.model()->rowCount(), 6);
        m_abfrage->enableControls();
        // Enabling the controls shows the reopened result, IDs 3 to 6, with Clara first and row 0
        // current.
        QCOMPARE(g.model()->rowCount(), 4);
        QCOMPARE(g.currentIndex().row(), 0);
        QCOMPARE(zelle(g, 0, 0), QStringLiteral("Clara"));
    }

    void kombiboxEintraegeInAbfrageReihenfolge()
    {
        SuchKombobox k;
        k.setListFeld(QStringLiteral("NAME"));
        k.setAbfrage(m_abfrage.get());
        QCOMPARE(k.count(), 0);
        QCOMPARE(k.ItemIndex(), -1);

        // Ordered by POSITION DESC, so the items must follow the query's order, not alphabetical
        // order.
        oeffne(QString(), QStringLiteral("POSITION DESC"));
        QCOMPARE(eintraege(k), (QStringList{"Franz", "Anna", "Bruno", "Clara", "Dora", "Emil"}));
        // After a refill the query's current row is selected.
        QCOMPARE(k.ItemIndex(), 0);
        QCOMPARE(k.Text(), QStringLiteral("Franz"));

        // Reopened: filled anew; held back while the controls are disabled.
        m_abfrage->disableControls();
        // Disabled controls hold back the refill, so the old six items remain until
        // enableControls.
        oeffne(QStringLiteral("WHERE ID IN (2, 4)"));
        QCOMPARE(k.count(), 6);
        m_abfrage->enableControls();
        QCOMPARE(eintraege(k), (QStringList{"Bruno", "Dora"}));

        m_abfrage->close();
        QCOMPARE(k.count(), 0);
        QCOMPARE(k.Text(), QString());
    }

    void kombiboxIndexUndText_data()
    {
        QTest::addColumn<bool>("editierbar");
        QTest::newRow("Liste") << false;
        QTest::newRow("mit Eingabe") << true;
    }

    void kombiboxIndexUndText()
    {
        QFETCH(bool, editierbar);
        SuchKombobox k;
        k.setEditable(editierbar);
        // Here setAbfrage comes before setListFeld, the reverse of the earlier test; both orders
        // must work.
        k.setAbfrage(m_abfrage.get());
        k.setListFeld(QStringLiteral("NAME"));
        oeffne();

        // Index 2 in ID order is Clara.
        k.setItemIndex(2);
        QCOMPARE(k.ItemIndex(), 2);
        QCOMPARE(k.Text(), QStringLiteral("Clara"));
        k.setItemIndex(-1);
        QCOMPARE(k.ItemIndex(), -1);
        QCOMPARE(k.Text(), QString());
        k.setText(QStringLiteral("Dora"));
        QCOMPARE(k.ItemIndex(), 3);
        QCOMPARE(k.Text(), QStringLiteral("Dora"));
        // Matching is exact, case included: an editable box keeps the typed text, while a
        // list-only box shows no text.
        k.setText(QStringLiteral("dora")); // no item has exactly this text
        QCOMPARE(k.ItemIndex(), -1);
        QCOMPARE(k.Text(), editierbar ? QStringLiteral("dora") : QString());
        QCOMPARE(k.count(), 6);
    }

    void kombiboxGetippterText()
    {
        SuchKombobox k;
        k.setEditable(true);
        k.setListFeld(QStringLiteral("NAME"));
        k.setAbfrage(m_abfrage.get());
        oeffne();
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        k.setItemIndex(1);
        QTest::keyClick(k.lineEdit(), Qt::Key_End);
        // End followed by x appends to Bruno; a typed text that matches no item gives index -1.
        QTest::keyClicks(k.lineEdit(), QStringLiteral("x"));
        QCOMPARE(k.Text(), QStringLiteral("Brunox"));
        QCOMPARE(k.ItemIndex(), -1);
        QTest::keyClick(k.lineEdit(), Qt::Key_Return);
        QCOMPARE(k.count(), 6); // typed text never becomes an item
    }

    void kombiboxVerlassen()
    {
        QWidget fenster;
        auto* k = new SuchKombobox(&fenster);
        auto* anderes = new QLineEdit(&fenster);
        auto* layout = new QVBoxLayout(&fenster);
        layout->addWidget(k);
        layout->addWidget(anderes);
        k->setListFeld(QStringLiteral("NAME"));
        k->setAbfrage(m_abfrage.get());
        oeffne();
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        // verlassen must fire only when focus moves to another widget of the window. Opening and
        // closing the popup must not fire it, nor must switching to another window and back.
        QSignalSpy spy(k, &SuchKombobox::verlassen);

        k->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(k->hasFocus());
        k->showPopup();
        QTRY_VERIFY(k->view()->isVisible());
        k->hidePopup();
        QTRY_VERIFY(k->hasFocus());
        QCOMPARE(spy.count(), 0);

        QWidget anderesFenster;
        anderesFenster.show();
        QApplication::setActiveWindow(&anderesFenster);
        QVERIFY(QTest::qWaitForWindowActive(&anderesFenster));
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QTRY_VERIFY(k->hasFocus());
        QCOMPARE(spy.count(), 0);

        anderes->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(spy.count(), 1);
    }

    void spaltenAutomatisch_data()
    {
        QTest::addColumn<int>("innen");          // width of the grid's inside
        QTest::addColumn<QList<int>>("breiten"); // the columns afterwards
        // Given widths 57, 170, 87, 152 and a minimum of 100.
        QTest::newRow("breit") << 600 << QList<int>{100, 207, 106, 187};
        // The given widths sum to 466. At 600, PLZ's share of about 73 is below 100, so PLZ takes
        // 100 and the other 500 pixels go to 170, 87 and 152, which sum to 409. The listed widths
        // match truncated shares with the last column taking the rest: 207, 106, then 187. At 1000
        // every share is above 100: 122, 364, 186, then the rest, 328. At 400 and 300 every column
        // ends at the minimum.
        QTest::newRow("genau viermal das Minimum") << 400 << QList<int>{100, 100, 100, 100};
        QTest::newRow("zu schmal") << 300 << QList<int>{100, 100, 100, 100};
        QTest::newRow("sehr breit") << 1000 << QList<int>{122, 364, 186, 328};
    }

    // Columns sized automatically fill the grid's inside in the proportion
    // of their given widths; a share below the minimum takes the minimum
    // and the others share the rest.
    void spaltenAutomatisch()
    {
        QFETCH(int, innen);
        QFETCH(QList<int>, breiten);
        DatenGitter& g = *m_gitter;
        g.setSpalten({{QStringLiteral("PLZ"), QStringLiteral("PLZ"), 57},
                      {QStringLiteral("ORT"), QStringLiteral("Ort"), 170},
                      {QStringLiteral("BUNDESLAND"), QStringLiteral("BUNDESLAND"), 87},
                      {QStringLiteral("LAND"), QStringLiteral("LAND"), 152}});
        g.setSpaltenAutomatisch(100);
        g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Adds the difference between the wanted and the current inner width; with both scroll
        // bars off, the viewport's width is the whole inside.
        g.resize(g.width() + innen - g.viewport()->width(), 300);
        QTRY_COMPARE(g.viewport()->width(), innen);
        QList<int> ist;
        for (int i = 0; i < 4; ++i)
            ist << g.columnWidth(i);
        QCOMPARE(ist, breiten);
        // The minimum also becomes the header's smallest section size.
        QCOMPARE(g.horizontalHeader()->minimumSectionSize(), 100);
        // New rows keep the widths.
        oeffne();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(g.columnWidth(i), breiten.at(i));
    }

    void maltZellenWieDerStil_data()
    {
        QTest::addColumn<bool>("wechselfarbe");
        QTest::addColumn<bool>("fokus");
        QTest::newRow("schlicht") << false << false;
        QTest::newRow("Wechselfarbe, Fokus") << true << true;
    }

    // The grid paints its cells itself, for speed: the pixels are those of
    // the style's own item painting, with the selected row, an empty cell
    // and a text too long for its column.
    void maltZellenWieDerStil()
    {
        QFETCH(bool, wechselfarbe);
        QFETCH(bool, fokus);
        DatenGitter& g = *m_gitter;
        if (wechselfarbe)
            g.setWechselFarbe(QColor(255, 255, 160));
        // ID 2 gets a name too long for its column, and Bruno's NULL ORT gives an empty cell;
        // setRecNo(2) selects that same row.
        m_abfrage->setSQL(QStringLiteral(
            "SELECT ID, IF(ID = 2, CONCAT(NAME, \" mit einem Zusatz, der nicht in die Spalte passt\"), NAME) AS NAME, "
            "ORT FROM T_GITTER ORDER BY ID"));
        m_abfrage->open();
        m_abfrage->setRecNo(2);
        if (fokus) {
            QApplication::setActiveWindow(&g);
            QVERIFY(QTest::qWaitForWindowActive(&g));
            g.setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(g.hasFocus());
        }
        // The grid's own delegate paints first. The style's delegate is then swapped in for a
        // second grab, and the own delegate is restored before stil, a local, is destroyed.
        const QImage eigen = g.viewport()->grab().toImage();
        QAbstractItemDelegate* eigenerMaler = g.itemDelegate();
        QStyledItemDelegate stil;
        g.setItemDelegate(&stil);
        const QImage vomStil = g.viewport()->grab().toImage();
        g.setItemDelegate(eigenerMaler);
        QCOMPARE(eigen, vomStil);
    }

private:
    QStyleOptionHeader::SortIndicator pfeil(int spalte)
    {
        // Clearing first and then grabbing forces a fresh header paint, so only arrows from this
        // paint count; a section that records nothing reads as None.
        m_stil.pfeile.clear();
        m_gitter->horizontalHeader()->grab();
        return m_stil.pfeile.value(spalte, QStyleOptionHeader::None);
    }

    void oeffne(const QString& bedingung = QString(), const QString& ordnung = QStringLiteral("ID"))
    {
        // %1 takes the condition, which may be empty, and %2 takes the order.
        m_abfrage->setSQL(QStringLiteral("SELECT * FROM T_GITTER %1 ORDER BY %2").arg(bedingung, ordnung));
        m_abfrage->open();
    }

    PfeilStil m_stil;
    std::unique_ptr<DbAbfrage> m_abfrage;
    std::unique_ptr<DatenGitter> m_gitter;
};

QTEST_MAIN(TstDatenGitter)
#include "tst_datengitter.moc"
