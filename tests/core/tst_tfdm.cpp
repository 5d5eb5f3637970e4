#include <QtTest>

#include "DbVerbindung.h"
#include "EinstellungsOrdner.h"
#include "SkriptMeldungen.h"
#include "TFDM.h"
#include "TestDatenbank.h"

class TstTFDM : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestDatenbank::anlegen(QStringLiteral("tfdm")); }
    void cleanupTestCase() { TestDatenbank::entfernen(); }

    void verbindetMitGueltigerDatei()
    {
        SkriptMeldungen m;
        EinstellungsOrdner o;
        o.schreibeSchluessel();
        auto v = o.testVerbindung();
        v.datenbank = v.datenbank.toLower();
        o.schreibeEinstellungen(v);
        FDM->MyCon->trennen();
        Ini_gelesen = false;
        QVERIFY(FDM->MitDB_Verbinden());
        QVERIFY(Ini_gelesen);
        QVERIFY(FDM->MyCon->istVerbunden());
        QCOMPARE(FDM->MyCon->database(), TestDatenbank::name());
        PRUEFE_MELDUNGEN(m);
    }
};

QTEST_MAIN(TstTFDM)
#include "tst_tfdm.moc"
