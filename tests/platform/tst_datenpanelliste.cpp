/*
 * Tests a list widget that draws one panel per row of a DbAbfrage, using a twelve-row table built
 * once in a test database. Each test gets a fresh open query and a fresh, shown list whose panels
 * are 19 by 188 pixels. The helpers read back what the list shows and where each row lies. The
 * list holds the query's raw pointer, so cleanup destroys the list before the query.
 */
#include <QtTest>

#include "core/TFDM.h"
#include "platform/DatenPanelListe.h"
#include "platform/DbAbfrage.h"
#include "tests/support/TestDatenbank.h"

class TstDatenPanelListe : public QObject {
    Q_OBJECT

    std::unique_ptr<DatenPanelListe> m_liste;
    std::unique_ptr<DbAbfrage> m_q;

    // Reads column 0 of every row the list reports, so a NULL NAME and an empty NAME both come
    // back as an empty string.
    QStringList texte() const
    {
        QStringList t;
        for (int i = 0; i < m_liste->zeilen(); ++i)
            t << m_liste->model()->index(i, 0).data().toString();
        return t;
    }
    // The rectangle is in viewport coordinates, which is what the visibility checks and the mouse
    // events below need.
    QRect zeile(int i) const { return m_liste->visualRect(m_liste->model()->index(i, 0)); }

private slots:
    void initTestCase()
    {
        TestDatenbank::anlegen(QStringLiteral("datenpanelliste"));
        // NAME is nullable so that row 12 can hold NULL while row 1 holds an empty string; the
        // display of both is checked.
        TestDatenbank::ausfuehren(QStringLiteral("CREATE TABLE T_LISTE (ID INT PRIMARY KEY, NAME VARCHAR(50) NULL) "
                                                 "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"));
        TestDatenbank::ausfuehren(QStringLiteral(
            "INSERT INTO T_LISTE VALUES (1, \"\"), (2, \"b\"), (3, \"c\"), (4, \"d\"), (5, \"e\"), (6, \"f\"), "
            "(7, \"g\"), (8, \"h\"), (9, \"i\"), (10, \"j\"), (11, \"k\"), (12, NULL)"));
    }

    void cleanupTestCase() { TestDatenbank::entfernen(); }

    void init()
    {
        m_q = std::make_unique<DbAbfrage>(FDM->MyCon);
        m_q->setSQL(QStringLiteral("SELECT * FROM T_LISTE ORDER BY ID"));
        m_q->open();
        m_liste = std::make_unique<DatenPanelListe>();
        // Nine rows of 19 pixels make 171, the height given to resize below, so exactly nine
        // panels fit.
        m_liste->setRowCount(9);
        m_liste->setPanelHeight(19);
        m_liste->setPanelWidth(188);
        m_liste->resize(205, 171);
        m_liste->feld()->setFeld(QStringLiteral("NAME"));
        // The list keeps this raw pointer, so the query must outlive the list.
        m_liste->setAbfrage(m_q.get());
        m_liste->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_liste.get()));
    }

    void cleanup()
    {
        // The list goes first because it still points at the query.
        m_liste.reset();
        m_q.reset();
    }

    // One panel per row, of the panel's size; nine fit the list's height.
    void zeilen()
    {
        QCOMPARE(texte(), (QStringList{"", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", ""}));
        QCOMPARE(zeile(0).height(), 19);
        // QRect::bottom() is top() + height() - 1, so rows lie edge to edge with no gap.
        QCOMPARE(zeile(1).top(), zeile(0).bottom() + 1);
        QVERIFY(m_liste->viewport()->rect().contains(zeile(8)));
        QVERIFY(!m_liste->viewport()->rect().contains(zeile(9)));
        // With no field name the list still has all twelve rows; it just shows no text in them.
        m_liste->feld()->setFeld(QString());
        QCOMPARE(texte(), QStringList(12, QString()));
    }

    // A layout places and colours the edit through the list; the edit
    // writes in the list's font until it is given one of its own.
    void feldAusDemLayout()
    {
        // Set by name through Qt's property system, the way a layout would set them.
        m_liste->setProperty("FeldGeometrie", QRect(1, 1, 186, 17));
        m_liste->setProperty("FeldFarbe", QColor(234, 234, 234));
        QCOMPARE(m_liste->feld()->geometrie(), QRect(1, 1, 186, 17));
        QCOMPARE(m_liste->feld()->farbe(), QColor(234, 234, 234));
        QFont liste(QStringLiteral("Verdana"));
        liste.setPixelSize(12);
        m_liste->setFont(liste);
        QCOMPARE(m_liste->feld()->schrift(), m_liste->font());
        QFont eigene(QStringLiteral("Tahoma"));
        eigene.setPixelSize(11);
        m_liste->feld()->setSchrift(eigene);
        // After the edit has its own font, a change of the list's font no longer reaches it.
        m_liste->setFont(liste);
        QCOMPARE(m_liste->feld()->schrift(), eigene);
    }

    // Scaled with its window, the panels and their edit keep their proportions.
    void skalieren()
    {
        m_liste->feld()->setGeometrie(QRect(1, 1, 186, 17));
        QFont schrift = m_liste->feld()->schrift();
        schrift.setPixelSize(12);
        m_liste->feld()->setSchrift(schrift);
        // Halving rounds up at .5: 19 becomes 10, 188 becomes 94, and the edit's 17-pixel height
        // becomes 9, with a font of 12 pixels becoming 6.
        m_liste->skalieren(0.5);
        QCOMPARE(m_liste->PanelHeight(), 10);
        QCOMPARE(m_liste->PanelWidth(), 94);
        QCOMPARE(zeile(1).top(), 10);
        QCOMPARE(m_liste->feld()->geometrie(), QRect(1, 1, 93, 9));
        QCOMPARE(m_liste->feld()->schrift().pixelSize(), 6);
    }

    // The current row follows the query and the query the list.
    void aktuelleZeile()
    {
        QCOMPARE(m_liste->aktuelleZeile(), 0);
        // recNo is counted from 1 and list rows from 0, so record 11 is row 10. That row lies
        // below the nine visible rows, so the list has to scroll to it.
        m_q->setRecNo(11);
        QCOMPARE(m_liste->aktuelleZeile(), 10);
        QVERIFY(m_liste->viewport()->rect().contains(zeile(10)));
        m_q->first();
        // A click on row 2 moves the query to record 3, and Down then moves it to record 4.
        QTest::mouseClick(m_liste->viewport(), Qt::LeftButton, {}, zeile(2).center());
        QCOMPARE(m_q->recNo(), 3);
        QTest::keyClick(m_liste.get(), Qt::Key_Down);
        QCOMPARE(m_q->recNo(), 4);

        // Rebuilt while the controls are off, the list keeps what it shows.
        {
            // While the guard lives, the query reopens with three rows but the list keeps its
            // twelve; only after the guard ends does it show the new rows, on row 0.
            AnzeigeSperre sperre(*m_q);
            m_q->setSQL(QStringLiteral("SELECT * FROM T_LISTE WHERE ID > 9 ORDER BY ID"));
            m_q->open();
            QCOMPARE(m_liste->zeilen(), 12);
        }
        QCOMPARE(texte(), (QStringList{"j", "k", ""}));
        QCOMPARE(m_liste->aktuelleZeile(), 0);
        // A closed query leaves no rows and no current row, reported as -1.
        m_q->close();
        QCOMPARE(m_liste->zeilen(), 0);
        QCOMPARE(m_liste->aktuelleZeile(), -1);
    }

    // A double-click on a row makes it current and reports it; beside the
    // rows it does nothing.
    void doppelklick()
    {
        QSignalSpy spy(m_liste->feld(), &PanelFeld::DblClick);
        int zeileBeimSignal = -1;
        // Records recNo at the moment the signal arrives, which proves the row became current
        // before it was reported.
        connect(m_liste->feld(), &PanelFeld::DblClick, this, [&] { zeileBeimSignal = m_q->recNo(); });
        QTest::mouseDClick(m_liste->viewport(), Qt::LeftButton, {}, zeile(4).center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(zeileBeimSignal, 5);

        // With only two rows of 19 pixels, y = 150 lies below every row.
        m_q->setSQL(QStringLiteral("SELECT * FROM T_LISTE WHERE ID < 3 ORDER BY ID"));
        m_q->open();
        QTest::mouseDClick(m_liste->viewport(), Qt::LeftButton, {}, QPoint(20, 150));
        QCOMPARE(spy.count(), 1);
        // A disabled list ignores the double-click and leaves the query on record 1, where the
        // reopen put it.
        m_liste->setEnabled(false);
        QTest::mouseDClick(m_liste->viewport(), Qt::LeftButton, {}, zeile(1).center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_q->recNo(), 1);
    }
};

QTEST_MAIN(TstDatenPanelListe)
#include "tst_datenpanelliste.moc"
