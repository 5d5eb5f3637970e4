/*
 * Checks the short notice FKurzmeldung that Start shows over the main window: its size, opacity,
 * frameless shape and centring, its label texts and fonts, how a second Start restarts it, how it
 * hides by itself through Timer1 and iZaehler, that it hides even while a modal dialog runs, and
 * that it takes no focus. A last data-driven test covers Designgroesse_skalieren on a plain widget
 * tree. initTestCase builds the fixture once and shows FMain maximized. cleanup hides the notice
 * after each test, so every Start begins from a hidden notice.
 */
#include <QtTest>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <memory>

#include "core/Designgroesse.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"
#include "core/TFKurzmeldung.h"
#include "app/TFMain.h"

class TstTFKurzmeldung : public QObject {
    Q_OBJECT

    std::unique_ptr<Programmfixture> m_fx;

    // Looks up a child label by object name; findChild gives null when no child has that name.
    QLabel* label(const char* name) { return FKurzmeldung->findChild<QLabel*>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        m_fx = std::make_unique<Programmfixture>(QStringLiteral("tfkurzmeldung"));
        // The notice is placed over the main window; nobody signs in here.
        TFMain::Anmeldung = nullptr;
        FMain->showMaximized();
        PRUEFE_MELDUNGEN(m_fx->meldungen());
    }

    void cleanupTestCase() { m_fx.reset(); }

    void cleanup()
    {
        // Runs after every test, so a notice left visible by one test cannot carry over into the
        // next test's Start.
        Modalhelfer_aufraeumen();
        FKurzmeldung->hide();
    }

    void aussehen()
    {
        FKurzmeldung->Start(QStringLiteral("Gespeichert!"), QString());
        QVERIFY(FKurzmeldung->isVisible());
        QCOMPARE(FKurzmeldung->size(), QSize(282, 97));
        // Opacity is compared as a 0–255 value so that floating-point rounding cannot fail the
        // test: an opacity of about 0.902 gives qRound(230.0) = 230.
        QCOMPARE(qRound(FKurzmeldung->windowOpacity() * 255), 230);
        QVERIFY(FKurzmeldung->windowFlags() & Qt::FramelessWindowHint);
        const QPoint abstand = FKurzmeldung->geometry().center() - FMain->frameGeometry().center();
        // Allows up to two pixels of combined x and y offset from the main window's frame centre,
        // so an offset of (1, 1) passes and (2, 1) fails; the message prints the offset.
        QVERIFY2(abstand.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(abstand.x()).arg(abstand.y())));

        QCOMPARE(label("lbl0")->text(), QStringLiteral("Gespeichert!"));
        QCOMPARE(label("lbl0")->font().pixelSize(), 16);
        QVERIFY(label("lbl0")->font().bold());
        QCOMPARE(label("lbl1")->text(), QString());
        QCOMPARE(label("lbl1")->font().pixelSize(), 13);
        QCOMPARE(label("Image1")->pixmap().size(), QSize(32, 32));

        // The card and its shadow, offset to the right and down; the corners beside them are cut away.
        const QRegion maske = FKurzmeldung->mask();
        QVERIFY(maske.contains(QPoint(0, 0)));
        // The size is 282 by 97, so (281, 96) is the widget's last pixel.
        QVERIFY(maske.contains(QPoint(281, 96)));
        QVERIFY(!maske.contains(QPoint(280, 2)));
        QVERIFY(!maske.contains(QPoint(2, 94)));
    }

    // Two saves within half a second: one notice with the second texts,
    // counted from the second Start.
    void zweiStarts()
    {
        FKurzmeldung->Start(QStringLiteral("Gespeichert!"), QStringLiteral("eins"));
        // Waits until the counter has reached at least 3, so the second Start falls in the middle
        // of a running countdown.
        QTRY_VERIFY_WITH_TIMEOUT(FKurzmeldung->iZaehler >= 3, 10000);
        QVERIFY(FKurzmeldung->isVisible());

        FKurzmeldung->Start(QStringLiteral("Geändert!"), QString());
        QVERIFY(FKurzmeldung->isVisible());
        QCOMPARE(FKurzmeldung->iZaehler, 0);
        QCOMPARE(label("lbl0")->text(), QStringLiteral("Geändert!"));
        QCOMPARE(label("lbl1")->text(), QString());
        QCOMPARE(FKurzmeldung->size(), QSize(282, 97));

        QTRY_VERIFY_WITH_TIMEOUT(!FKurzmeldung->isVisible(), 10000);
        // The notice hides with the counter at 5 and the timer stopped, counted from the second
        // Start and not the first.
        QCOMPARE(FKurzmeldung->iZaehler, 5);
        QVERIFY(!FKurzmeldung->Timer1->isActive());
    }

    void schliesstWaehrendModalemDialog()
    {
        bool versteckt = false;
        bool sichtbarBeimOeffnen = false;
        // The callback runs once the dialog below is open, inside its exec. It records whether the
        // notice is still visible, then waits up to ten seconds, processing events, for the notice
        // to hide. It then closes the dialog so that exec returns. It has to be registered before
        // exec, because exec blocks.
        beimNaechstenModalenFenster([&](QWidget* dialog) {
            sichtbarBeimOeffnen = FKurzmeldung->isVisible();
            versteckt = QTest::qWaitFor([] { return !FKurzmeldung->isVisible(); }, 10000);
            dialog->close();
        });
        FKurzmeldung->Start(QStringLiteral("Gespeichert"), QString());
        QDialog frage;
        frage.exec();
        QVERIFY(sichtbarBeimOeffnen);
        QVERIFY(versteckt);
    }

    void nimmtKeinenFokus()
    {
        QWidget fenster;
        auto* eingabe = new QLineEdit(&fenster);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        eingabe->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), eingabe);

        FKurzmeldung->Start(QStringLiteral("Gespeichert"), QString());
        QVERIFY(FKurzmeldung->isVisible());
        // Delivers any activation that showing the notice may have caused before the active window
        // and focus are checked.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &fenster);
        QCOMPARE(QApplication::focusWidget(), eingabe);
        QTRY_VERIFY_WITH_TIMEOUT(!FKurzmeldung->isVisible(), 10000);
        QCOMPARE(QApplication::focusWidget(), eingabe);
    }

    void designgroesse_data()
    {
        QTest::addColumn<qreal>("faktor");
        QTest::addColumn<QSize>("fenster");
        QTest::addColumn<QRect>("kind");
        QTest::addColumn<int>("schriftKind");
        QTest::addColumn<int>("schriftEnkel");
        QTest::newRow("Verhältnis 1") << 1.0 << QSize(200, 100) << QRect(10, 20, 80, 40) << 16 << 16;
        // With factor 0.5 every value halves: 200×100 becomes 100×50, the child's (10, 20, 80, 40)
        // becomes (5, 10, 40, 20), and its 16-pixel font becomes 8. The grandchild has only bold
        // set and takes the child's 16 pixels, so it also ends at 8 and must stay bold.
        QTest::newRow("Verhältnis 2") << 0.5 << QSize(100, 50) << QRect(5, 10, 40, 20) << 8 << 8;
    }

    void designgroesse()
    {
        QFETCH(qreal, faktor);
        QFETCH(QSize, fenster);
        QFETCH(QRect, kind);
        QFETCH(int, schriftKind);
        QFETCH(int, schriftEnkel);
        QWidget w;
        w.resize(200, 100);
        auto* k = new QWidget(&w);
        k->setGeometry(10, 20, 80, 40);
        QFont f = k->font();
        f.setPixelSize(16);
        k->setFont(f);
        auto* enkel = new QLabel(k);
        QFont fett = enkel->font();
        fett.setBold(true);
        enkel->setFont(fett);

        Designgroesse_skalieren(&w, faktor);

        QCOMPARE(w.size(), fenster);
        QCOMPARE(k->geometry(), kind);
        QCOMPARE(k->font().pixelSize(), schriftKind);
        QCOMPARE(enkel->font().pixelSize(), schriftEnkel);
        QVERIFY(enkel->font().bold());
    }
};

QTEST_MAIN(TstTFKurzmeldung)
#include "tst_tfkurzmeldung.moc"
