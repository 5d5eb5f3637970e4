/*
 * Tests three global helpers against a scratch database and a shiftable tick counter.
 * Farbschema_lesen fills the twelve fields of Farbschema from the colour-scheme tables, Warten
 * waits a number of milliseconds, and toolkitFarbe and toolkitWert convert between stored numbers
 * and QColor. init makes the user employee 7, sets every colour field to 1 and empties both colour
 * tables. Each test therefore starts only from the rows it inserts itself, and a field still at 1
 * shows that reading never reached it. Reads are wrapped in a SkriptMeldungen, with one scripted
 * OK answer for each message box the case expects.
 */
#include <QtTest>

#include "core/Farben.h"
#include "platform/Fehleranzeige.h"
#include "core/Benutzer.h"
#include "core/Farbschema.h"
#include "platform/Warten.h"
#include "tests/support/SkriptMeldungen.h"
#include "core/TDB_Key.h"
#include "tests/support/TestDatenbank.h"
#include "platform/Tickzaehler.h"

namespace {

// Keys as stored in KEY1, in the same order as the fields that farben returns and setzeAlle sets;
// the error test relies on index 5 being CTRLGRID_SELECT.
const QStringList kSchluessel{
    QStringLiteral("MENUPANEL"),     QStringLiteral("FORMULARPANEL"),   QStringLiteral("HINTERGRUND"),
    QStringLiteral("GRID_COLOR"),    QStringLiteral("CTRLGRID_COLOR"),  QStringLiteral("CTRLGRID_SELECT"),
    QStringLiteral("CTRLGRID_DBEDIT"), QStringLiteral("GROUPBOX"),      QStringLiteral("CTRLGRID"),
    QStringLiteral("FELD_NURLESEN"), QStringLiteral("FELD_SOLL"),       QStringLiteral("FELD_MUSS")};

// The fields in the order of the keys above.
QList<qint32> farben()
{
    const rFarbschema& f = Farbschema;
    return {f.MenuPanel,       f.FormularPanel, f.Hintergrund,   f.Grid_Color,
            f.CtrlGrid_Color,  f.CtrlGrid_Select, f.CtrlGrid_DBEdit, f.GroupBox,
            f.CtrlGrid,        f.Feld_nurlesen, f.Feld_soll,     f.Feld_muss};
}

// Sets all twelve colour fields to one value, so a field that reading skipped can be recognised
// afterwards.
void setzeAlle(qint32 wert)
{
    rFarbschema& f = Farbschema;
    for (qint32* feld : {&f.MenuPanel, &f.FormularPanel, &f.Hintergrund, &f.Grid_Color, &f.CtrlGrid_Color,
                         &f.CtrlGrid_Select, &f.CtrlGrid_DBEdit, &f.GroupBox, &f.CtrlGrid, &f.Feld_nurlesen,
                         &f.Feld_soll, &f.Feld_muss})
        *feld = wert;
}

// Rows of a _MASTER table are defaults with an empty module and KLONEN "Ja"; any other table gets
// a user row with an empty PC_NAME, where mitarbeiter is inserted unquoted and so has to be a
// number.
void farbZeile(const QString& tabelle, const QString& key, const QString& wert, const QString& mitarbeiter = QString())
{
    if (tabelle.endsWith(QLatin1String("_MASTER")))
        TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO %1 (MODUL, KEY1, WERT, BESCHREIBUNG, KLONEN) "
                                                 "VALUES (\"\", \"%2\", \"%3\", \"Farbe\", \"Ja\")")
                                      .arg(tabelle, key, wert));
    else
        TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO %1 (PC_NAME, MITARBEITER_ID, MODUL, KEY1, WERT, BESCHREIBUNG) "
                                                 "VALUES (\"\", %2, \"\", \"%3\", \"%4\", \"Farbe\")")
                                      .arg(tabelle, mitarbeiter, key, wert));
}

// Counts posted QEvent::User events and accepts them, so the waiting test can see whether Warten
// delivered queued events.
class Zaehler : public QObject {
public:
    int ereignisse = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++ereignisse;
            return true;
        }
        return QObject::event(e);
    }
};

}

class TstGlobale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestDatenbank::anlegen(QStringLiteral("globale"));
        // Created once for the whole run and parented to the application, so it lives as long as
        // the application does.
        fdmDB_Key = new TfdmDB_Key(qApp);
    }
    void cleanupTestCase() { TestDatenbank::entfernen(); }

    void init()
    {
        User = rUser();
        User.Mitarbeiter_ID = QStringLiteral("7");
        setzeAlle(1);
        setTickVersatz(0);
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM EINSTELLUNGEN_FARBSCHEMA"));
        TestDatenbank::ausfuehren(QStringLiteral("DELETE FROM EINSTELLUNGEN_FARBSCHEMA_MASTER"));
    }
    // Clears any shift of the tick counter, so a failed wrap test leaves no offset behind for the
    // next test.
    void cleanup() { setTickVersatz(0); }

    void farbschema_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<qint32>("zahl");
        QTest::addColumn<QColor>("farbe");
        // Decimal text and $-prefixed hexadecimal text give the same number; 255 is red and
        // 16711680 ($00FF0000) is blue, so the lowest byte holds red.
        QTest::newRow("dezimal rot") << "255" << 255 << QColor(Qt::red);
        QTest::newRow("hexadezimal rot") << "$FF" << 255 << QColor(Qt::red);
        QTest::newRow("dezimal blau") << "16711680" << 16711680 << QColor(Qt::blue);
        QTest::newRow("hexadezimal blau") << "$00ff0000" << 16711680 << QColor(Qt::blue);
    }

    void farbschema()
    {
        QFETCH(QString, wert);
        QFETCH(qint32, zahl);
        QFETCH(QColor, farbe);
        for (const QString& key : kSchluessel)
            farbZeile(QStringLiteral("EINSTELLUNGEN_FARBSCHEMA"), key, wert, QStringLiteral("7"));

        SkriptMeldungen m;
        Farbschema_lesen();
        for (qint32 f : farben())
            QCOMPARE(f, zahl);
        // Converting both ways checks that the two helpers agree, e.g. 16711680 gives QColor blue
        // and blue gives back 16711680.
        QCOMPARE(toolkitFarbe(Farbschema.Hintergrund), farbe);
        QCOMPARE(toolkitWert(farbe), zahl);
        PRUEFE_MELDUNGEN(m);
    }

    void farbschemaAusVorgaben()
    {
        for (int i = 0; i < kSchluessel.size(); ++i)
            farbZeile(QStringLiteral("EINSTELLUNGEN_FARBSCHEMA_MASTER"), kSchluessel.at(i), QString::number(100 + i));

        SkriptMeldungen m;
        Farbschema_lesen();
        const QList<qint32> f = farben();
        for (int i = 0; i < f.size(); ++i)
            QCOMPARE(f.at(i), 100 + i);
        // Each default is copied to the user, keyed by an empty computer name.
        QCOMPARE(TestDatenbank::anzahl(QStringLiteral(
                     "SELECT COUNT(*) FROM EINSTELLUNGEN_FARBSCHEMA WHERE MITARBEITER_ID = 7 AND PC_NAME = BINARY \"\"")),
                 kSchluessel.size());
        PRUEFE_MELDUNGEN(m);
    }

    void farbschemaStopptBeiFehler_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QStringList>("meldungen");
        // An unparsable value and an empty value fail without any box; "-" inserts no row for the
        // sixth key, so with no default present the missing-key box appears before the exception.
        QTest::newRow("keine Zahl") << "blau" << QStringList();
        QTest::newRow("leer") << "" << QStringList();
        QTest::newRow("fehlender Schluessel") << "-" << QStringList{QStringLiteral(
            "Achtung!\r\nFolgender Key existiert nicht oder aber mehrfach in der Master-Tabelle:\r\n\r\n"
            "Tabelle: EINSTELLUNGEN_FARBSCHEMA\r\nModul: \r\nKey:      CTRLGRID_SELECT\r\n\r\n"
            "Bitte verständigen Sie einen Administrator!")};
    }

    // The sixth colour is bad: the five before it are set, the rest keep their values.
    void farbschemaStopptBeiFehler()
    {
        QFETCH(QString, wert);
        QFETCH(QStringList, meldungen);
        for (int i = 0; i < kSchluessel.size(); ++i) {
            if (i != 5)
                farbZeile(QStringLiteral("EINSTELLUNGEN_FARBSCHEMA"), kSchluessel.at(i), QStringLiteral("$FF"),
                          QStringLiteral("7"));
            else if (wert != QLatin1String("-"))
                farbZeile(QStringLiteral("EINSTELLUNGEN_FARBSCHEMA"), kSchluessel.at(i), wert, QStringLiteral("7"));
        }

        SkriptMeldungen m;
        // One scripted OK answer for each box this row expects.
        for (int i = 0; i < meldungen.size(); ++i)
            m.antworte(Meldungen::Ok);
        QVERIFY_THROWS_EXCEPTION(KonvertierungsFehler, Farbschema_lesen());
        QCOMPARE(m.texte(), meldungen);
        const QList<qint32> f = farben();
        for (int i = 0; i < f.size(); ++i)
            QCOMPARE(f.at(i), i < 5 ? 255 : 1);
        PRUEFE_MELDUNGEN(m);
    }

    void wartenUeberDenUeberlauf()
    {
        // Start 50 ms before the 32-bit counter wraps.
        setTickVersatz(0);
        // With the offset reset, tickCount() returns the raw count r, so the offset 0xFFFFFFFF -
        // 50 - r puts the shifted counter 50 ms below the wrap, plus whatever time passes between
        // the two calls.
        setTickVersatz(0xFFFFFFFFu - 50u - tickCount());
        const quint32 vorher = tickCount();
        // Checks that the start really lies within the last 255 ticks before the wrap.
        QVERIFY(vorher > 0xFFFFFF00u);

        Warten(200);
        const quint32 nachher = tickCount();
        QVERIFY(nachher < vorher); // the counter did wrap during the wait
        // Counted in the counter's own milliseconds: 0xFFFFFFFF + 1 wraps to 0.
        const quint64 vergangen = (quint64(1) << 32) + nachher - vorher;
        // Example: vorher 0xFFFFFFCD (4294967245) and nachher 150 give 4294967296 + 150 -
        // 4294967245 = 201, which is at least the 200 ms waited.
        QVERIFY2(vergangen >= 200, qPrintable(QString::number(vergangen)));
    }

    void wartenVerarbeitetEreignisse_data()
    {
        QTest::addColumn<quint32>("ms");
        QTest::addColumn<int>("ereignisse");
        // With 0 ms Warten returns without handling either the posted event or the zero-delay
        // timer; with 20 ms both are delivered, one event each.
        QTest::newRow("0 ms") << 0u << 0;
        QTest::newRow("20 ms") << 20u << 1;
    }

    void wartenVerarbeitetEreignisse()
    {
        QFETCH(quint32, ms);
        QFETCH(int, ereignisse);
        Zaehler z;
        bool timerLief = false;
        QCoreApplication::postEvent(&z, new QEvent(QEvent::User));
        QTimer::singleShot(0, &z, [&timerLief] { timerLief = true; });
        Warten(ms);
        QCOMPARE(z.ereignisse, ereignisse);
        QCOMPARE(timerLief, ereignisse > 0);
        // Delivers the event that the 0 ms row left queued, while z still exists.
        QCoreApplication::sendPostedEvents(&z);
    }
};

QTEST_MAIN(TstGlobale)
#include "tst_globale.moc"
