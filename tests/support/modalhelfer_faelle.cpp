// Test functions that fail on purpose, run by tst_modalhelfer: each failing
// case must fail its own function only, and the functions after it must run
// and pass. Not a test of its own.
#include <QtTest>

#include <QDialog>

#include "tests/support/Modalhelfer.h"

class Erwartet : public QDialog {
    Q_OBJECT
};

// Refuses to close, as the sign-in does until it is done.
class Stur : public QDialog {
    Q_OBJECT
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

namespace {

// Set by an action that ran in a test it did not belong to.
bool g_fremdGehandelt = false;

// A modal dialog as a window under test shows one; the helper set up
// before must close it. Returns whether exec() came back.
bool modalerDialog(const QString& name)
{
    QDialog d;
    d.setObjectName(name);
    d.exec();
    return true;
}

}

class TstModalhelferFaelle : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (QTest::currentTestFunction() != QByteArray("nichtAufgeraeumt"))
            Modalhelfer_aufraeumen();
    }

    // The window never comes and the test function ends first: the cleanup
    // fails this function.
    void fensterKommtNicht()
    {
        beimNaechstenModalenFenster([](QWidget*) { g_fremdGehandelt = true; });
    }

    // The window never comes while the test is still running: the helper
    // fails it when its time is up.
    void fensterKommtZuSpaet()
    {
        beimNaechstenModalenFenster([](QWidget*) { g_fremdGehandelt = true; }, 100);
        QTRY_VERIFY_WITH_TIMEOUT(QTest::currentTestFailed(), 10000);
    }

    // A failed check returns before the window comes; the pending action
    // holds this function's locals.
    void scheitertVorDemFenster()
    {
        QString gesehen;
        beimNaechstenModalenFenster([&gesehen](QWidget* w) {
            gesehen = w->objectName();
            g_fremdGehandelt = true;
        });
        QVERIFY2(false, "absichtlich vor dem Fenster");
        modalerDialog(QStringLiteral("nie"));
    }

    // A modal window of another type is closed, and the test goes on.
    void falschesFenster()
    {
        bool erwartetGehandelt = false;
        beimNaechstenModalenFenster<Erwartet>([&](Erwartet*) { erwartetGehandelt = true; });
        QVERIFY(modalerDialog(QStringLiteral("anderes")));
        QVERIFY(!erwartetGehandelt);
    }

    // ... also one that refuses to close.
    void falschesFensterSchliesstNicht()
    {
        beimNaechstenModalenFenster<Erwartet>([](Erwartet*) {});
        Stur d;
        d.setObjectName(QStringLiteral("stur"));
        d.exec();
        QVERIFY(!d.isVisible());
    }

    void naechsterTestLaeuft()
    {
        QString gesehen;
        beimNaechstenModalenFenster([&](QWidget* w) {
            gesehen = w->objectName();
            w->close();
        });
        QVERIFY(modalerDialog(QStringLiteral("naechster")));
        QCOMPARE(gesehen, QStringLiteral("naechster"));
        QVERIFY(!g_fremdGehandelt);
    }

    // A test that forgets the cleanup leaves its helper waiting.
    void nichtAufgeraeumt()
    {
        beimNaechstenModalenFenster([](QWidget*) { g_fremdGehandelt = true; }, 60000);
    }

    // ... which never acts in the next test, even on a modal window.
    void danachKeinFremderHelfer()
    {
        QString gesehen;
        beimNaechstenModalenFenster([&](QWidget* w) {
            gesehen = w->objectName();
            w->close();
        });
        QVERIFY(modalerDialog(QStringLiteral("eigener")));
        QCOMPARE(gesehen, QStringLiteral("eigener"));
        QVERIFY(!g_fremdGehandelt);
    }
};

QTEST_MAIN(TstModalhelferFaelle)
#include "modalhelfer_faelle.moc"
