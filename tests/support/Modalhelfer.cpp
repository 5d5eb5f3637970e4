#include "tests/support/Modalhelfer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QList<QPointer<QTimer>> g_wartende;

QString beschreibung(QWidget* w)
{
    if (!w)
        return QStringLiteral("keines");
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// The test function and data row running now; empty outside a test run
// (the benchmarks use the helper too).
QString laufenderTest()
{
    const char* funktion = QTest::currentTestFunction();
    if (!funktion)
        return QString();
    const char* zeile = QTest::currentDataTag();
    return QString::fromUtf8(funktion) + QLatin1Char('/') + QString::fromUtf8(zeile ? zeile : "");
}

// Fails the running test; outside a test run there is nothing to fail, so
// the text is only printed.
void scheitern(const QString& text)
{
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(text), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(text));
}

void beenden(QTimer* timer)
{
    timer->stop();
    g_wartende.removeAll(timer);
    timer->deleteLater();
}

}

void beimNaechstenModalenFenster(std::function<void(QWidget*)> aktion, int wartezeitMs)
{
    auto* timer = new QTimer;
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    auto gesehen = std::make_shared<QPointer<QWidget>>();
    auto gesehenUhr = std::make_shared<QElapsedTimer>();
    timer->setInterval(10);
    const QString test = laufenderTest();
    timer->setProperty("test", test);
    g_wartende.append(timer);
    QObject::connect(timer, &QTimer::timeout, [timer, uhr, gesehen, gesehenUhr, aktion, wartezeitMs, test]() {
        if (laufenderTest() != test) {
            // Its test ended without Modalhelfer_aufraeumen(): the action
            // holds that test's locals and must not run into this one.
            beenden(timer);
            qWarning("Modalhelfer aus %s verworfen (nicht aufgeräumt)", qPrintable(test));
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        // Acted on as a user would: once it is shown and has become the
        // active window. Closing it before its activation has arrived can
        // leave no window active afterwards. One that never becomes active
        // is acted on after a while all the same.
        if (w && w->isVisible() && *gesehen != w) {
            *gesehen = w;
            gesehenUhr->start();
        }
        if (w && w->isVisible() && (w->isActiveWindow() || gesehenUhr->elapsed() > 1000)) {
            // The action may run event loops of its own; the timer's
            // connection (and this lambda) must not be its only owner.
            const std::function<void(QWidget*)> a = aktion;
            beenden(timer);
            a(w);
            return;
        }
        if (uhr->elapsed() > wartezeitMs) {
            beenden(timer);
            scheitern(QStringLiteral("Kein modales Fenster erschienen (aktiv: %1)")
                          .arg(beschreibung(QApplication::activeWindow())));
        }
    });
    timer->start();
}

void Modalhelfer_falschesFenster(QWidget* gefunden, const char* erwartet)
{
    const QString text = QStringLiteral("Modales Fenster %1 statt %2").arg(beschreibung(gefunden), QLatin1String(erwartet));
    // A window may refuse to close (the sign-in does until it is done);
    // hiding still ends its modal run, so the test goes on.
    if (!gefunden->close())
        gefunden->hide();
    scheitern(text);
}

bool Modalhelfer_aufraeumen()
{
    const QString test = laufenderTest();
    int offen = 0;
    for (const QPointer<QTimer>& t : std::as_const(g_wartende)) {
        if (!t)
            continue;
        t->stop();
        t->deleteLater();
        // One left by an earlier test that was not cleaned up is no failure of this one.
        if (t->property("test").toString() == test)
            ++offen;
        else
            qWarning("Modalhelfer aus %s verworfen (nicht aufgeräumt)", qPrintable(t->property("test").toString()));
    }
    g_wartende.clear();
    if (offen > 0) {
        scheitern(QStringLiteral("Ein erwartetes modales Fenster ist nicht erschienen (aktiv: %1)")
                      .arg(beschreibung(QApplication::activeWindow())));
        return false;
    }
    return true;
}
