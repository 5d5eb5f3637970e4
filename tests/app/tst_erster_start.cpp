// The program's own start: only what the sign-in needs is made before it;
// the rest after the first sign-in, and the windows behind ribbon commands
// when their command first runs. Each then works as if made at start.
#include <QtTest>

#include <QAction>
#include <QDialog>

#include "access/TFBenutzerrechte.h"
#include "access/TFLogin.h"
#include "core/TDB_Key.h"
#include "core/TFDM.h"
#include "access/TFGruppenrechte.h"
#include "access/TfdmBenutzerrechte.h"
#include "app/Instanzen.h"
#include "app/TFMain.h"
#include "platform/Ribbon.h"
#include "contact_windows/TFDebitorverwaltung.h"
#include "contact_windows/TFMitarbeiter_suchen.h"
#include "contact_windows/TFMitarbeiterverwaltung.h"
#include "contact_windows/TFPLZ_Ort_Auswaehlen.h"
#include "contacts/TfdmKontakt.h"
#include "core/TFKurzmeldung.h"
#include "reference_tables/TFVorgaben.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/Programmfixture.h"
#include "tests/support/SkriptMeldungen.h"
#include "tests/support/TestDatenbank.h"

class TstErsterStart : public QObject {
    Q_OBJECT

    SkriptMeldungen* m_meldungen = nullptr;

    void ausloesen(const char* aktion)
    {
        auto* a = FMain->findChild<QAction*>(QLatin1String(aktion));
        QVERIFY2(a, aktion);
        a->trigger();
    }

private slots:
    void initTestCase()
    {
        m_meldungen = new SkriptMeldungen;
        ErzeugeAnmeldeinstanzen();
        TestDatenbank::anlegen(QStringLiteral("erster_start"));
        // The group-rights editor admits employee 1: the first one made here.
        const QString gruppe = Programmfixture::gruppeAnlegen(QStringLiteral("Verwaltung"));
        Programmfixture::rechteSetzen(gruppe, {{"100", "003", 255}, {"000", "002", 255}, {"200", "001", 255}});
        const QString id = Programmfixture::mitarbeiterAnlegen(QStringLiteral("Erster"), QStringLiteral("erster"),
                                                               QStringLiteral("erster"), gruppe);
        QCOMPARE(id, QStringLiteral("1"));
        // Stands for the sign-in window, which its own tests drive.
        TFMain::Anmeldung = [id] {
            Programmfixture::angemeldet(id);
            return true;
        };
    }

    void cleanup() { QVERIFY(Modalhelfer_aufraeumen()); }

    void vorDerAnmeldungNurIhreFenster()
    {
        QVERIFY(FMain && FDM && FLogin && fdmDB_Key);
        QVERIFY(!FKurzmeldung && !fdmKontakt && !FDebitorverwaltung && !FPLZ_Ort_Auswaehlen && !fdmBenutzerrechte);
        QVERIFY(!FMitarbeiter_suchen && !FMitarbeiterverwaltung && !FGruppenrechte && !FBenutzerrechte && !FVorgaben);
        // Already of its layout's size, which the sign-in centres itself over.
        QCOMPARE(FMain->size(), QSize(1126, 689));
        // Nor the ribbon: the main window builds it after the sign-in.
        QVERIFY(!FMain->findChild<Ribbon*>());
        QVERIFY(!FMain->findChild<QAction*>(QStringLiteral("actAbteilung")));
    }

    void nachDerAnmeldungDerRest()
    {
        m_meldungen->erlaubeAlle();
        FMain->showMaximized();
        QVERIFY(FMain->isVisible());
        QVERIFY(FKurzmeldung && fdmKontakt && FDebitorverwaltung && FPLZ_Ort_Auswaehlen && fdmBenutzerrechte);
        QCOMPARE(FDebitorverwaltung->objectName(), QStringLiteral("FDebitorverwaltung"));
        QVERIFY(!FDebitorverwaltung->isVisible());
        // Its layout comes with its first Start.
        QVERIFY(!FDebitorverwaltung->findChild<QWidget*>(QStringLiteral("JvPageControl1")));
        QVERIFY(FMain->findChild<Ribbon*>(QStringLiteral("Ribbon1")));
        QVERIFY(!FMitarbeiterverwaltung && !FGruppenrechte && !FBenutzerrechte && !FVorgaben);
        m_meldungen->leeren();
    }

    // A docked window made on its command's first run is docked, shown and
    // coloured like one made at start (its black strips included).
    void angedocktBeimErstenBefehl()
    {
        ausloesen("actBenutzerrechte_mutieren");
        QVERIFY(FBenutzerrechte);
        QTRY_VERIFY(FBenutzerrechte->isVisible());
        QVERIFY(!FBenutzerrechte->isWindow());
        const QImage bild = FBenutzerrechte->grab().toImage();
        QCOMPARE(QColor(bild.pixel(bild.width() / 2, 2)), QColor(Qt::black));
        QVERIFY(m_meldungen->boxen().isEmpty());

        ausloesen("actGruppenrechte_mutieren");
        QVERIFY(FGruppenrechte);
        QTRY_VERIFY(FGruppenrechte->isVisible());
        QVERIFY(!FGruppenrechte->isWindow());
        QVERIFY2(m_meldungen->boxen().isEmpty(), qPrintable(m_meldungen->texte().join(QLatin1Char('|'))));
    }

    void modalBeimErstenBefehl()
    {
        bool gezeigt = false;
        beimNaechstenModalenFenster([&gezeigt](QWidget* w) {
            gezeigt = w == FVorgaben.data();
            w->close();
        });
        ausloesen("actAbteilung");
        QVERIFY(gezeigt);

        gezeigt = false;
        beimNaechstenModalenFenster([&gezeigt](QWidget* w) {
            gezeigt = w == FMitarbeiter_suchen.data();
            w->close();
        });
        ausloesen("actMitarbeiter_suchen");
        QVERIFY(gezeigt);
        QVERIFY2(m_meldungen->boxen().isEmpty(), qPrintable(m_meldungen->texte().join(QLatin1Char('|'))));
    }

    void cleanupTestCase()
    {
        delete FMain.data();
        TestDatenbank::entfernen();
        delete m_meldungen;
    }
};

QTEST_MAIN(TstErsterStart)
#include "tst_erster_start.moc"
