#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "access/TFLogin.h"
#include "access/TFPW_Wechsel.h"
#include "app/Instanzen.h"
#include "app/TFMain.h"
#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "core/Designgroesse.h"
#include "core/TFKurzmeldung.h"
#include "tests/support/SkriptMeldungen.h"

// Runs on a screen scaled by 2 (QT_SCALE_FACTOR=2, set by the test's
// environment): every window with the design-size rule shows its design
// size in the screen's pixels, the sign-in follows the screen's scale.
class TstDesigngroesse : public QObject {
    Q_OBJECT

    static qreal skala() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

    // The size in the screen's pixels, within the one pixel that halving an
    // odd design size costs.
    static void bildschirmgroesse(QWidget* w, QSize entwurf)
    {
        const QSize pixel = w->size() * skala();
        QVERIFY2(qAbs(pixel.width() - entwurf.width()) <= 1 && qAbs(pixel.height() - entwurf.height()) <= 1,
                 qPrintable(QStringLiteral("%1: %2 x %3 statt %4 x %5")
                                .arg(w->objectName())
                                .arg(pixel.width())
                                .arg(pixel.height())
                                .arg(entwurf.width())
                                .arg(entwurf.height())));
    }

private slots:
    void initTestCase()
    {
        SkriptMeldungen m;
        QCOMPARE(skala(), 2.0);
        ErzeugeInstanzen();
        PRUEFE_MELDUNGEN(m);
    }

    // A window, a child and a grandchild: positions, sizes and pixel fonts
    // are halved, so on the screen they keep their design pixels.
    void fensterMitKindern()
    {
        QWidget w;
        w.resize(200, 100);
        auto* k = new QWidget(&w);
        k->setGeometry(10, 20, 80, 40);
        // As a layout declares it: family and weight as the font, the
        // height in pixels as a property.
        QFont schrift(QStringLiteral("Verdana"));
        schrift.setBold(true);
        k->setFont(schrift);
        k->setProperty("pixelgroesse", 16);
        auto* enkel = new QLabel(k);
        enkel->setGeometry(2, 4, 30, 12);

        Designgroesse_anwenden(&w);

        QCOMPARE(w.size(), QSize(100, 50));
        QCOMPARE(k->geometry(), QRect(5, 10, 40, 20));
        QCOMPARE(k->font().pixelSize(), 8);
        QCOMPARE(enkel->geometry(), QRect(1, 2, 15, 6));
        QCOMPARE(enkel->font().pixelSize(), 8);
        QVERIFY(enkel->font().bold());
    }

    void fensterDesProgramms_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QSize>("entwurf");
        QTest::newRow("Kurzmeldung") << "FKurzmeldung" << QSize(282, 97);
        QTest::newRow("Postleitzahl") << "FPLZ_Ort_Auswaehlen" << QSize(735, 384);
        QTest::newRow("Passwortwechsel") << "FPW_Wechsel" << QSize(554, 146);
    }

    void fensterDesProgramms()
    {
        QFETCH(QString, fenster);
        QFETCH(QSize, entwurf);
        QWidget* w = nullptr;
        if (fenster == QLatin1String("FKurzmeldung"))
            w = FKurzmeldung;
        else if (fenster == QLatin1String("FPLZ_Ort_Auswaehlen"))
            w = FPLZ_Ort_Auswaehlen;
        else
            w = FPW_Wechsel;
        QVERIFY(w);
        bildschirmgroesse(w, entwurf);
    }

    // The notice's title: 16 pixels high on the screen.
    void schriftDerKurzmeldung()
    {
        const QLabel* titel = FKurzmeldung->findChild<QLabel*>(QStringLiteral("lbl0"));
        QCOMPARE(titel->font().pixelSize() * skala(), 16.0);
    }

    // The sign-in has no such rule: it grows with the screen's scale.
    void anmeldungFolgtDemBildschirm()
    {
        QCOMPARE(FLogin->size(), QSize(406, 166));
        QCOMPARE(FLogin->size() * skala(), QSize(812, 332));
    }
};

QTEST_MAIN(TstDesigngroesse)
#include "tst_designgroesse.moc"
