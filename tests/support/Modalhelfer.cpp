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

}

void beimNaechstenModalenFenster(std::function<void(QWidget*)> aktion, int wartezeitMs)
{
    auto* timer = new QTimer;
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    timer->setInterval(10);
    g_wartende.append(timer);
    QObject::connect(timer, &QTimer::timeout, [timer, uhr, aktion, wartezeitMs]() {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
            timer->stop();
            g_wartende.removeAll(timer);
            timer->deleteLater();
            aktion(w);
            return;
        }
        if (uhr->elapsed() > wartezeitMs) {
            timer->stop();
            g_wartende.removeAll(timer);
            timer->deleteLater();
            const QString text = QStringLiteral("Kein modales Fenster erschienen (aktiv: %1)")
                                     .arg(beschreibung(QApplication::activeWindow()));
            QTest::qFail(qPrintable(text), __FILE__, __LINE__);
        }
    });
    timer->start();
}

void Modalhelfer_falschesFenster(QWidget* gefunden, const char* erwartet)
{
    const QString text = QStringLiteral("Modales Fenster %1 statt %2").arg(beschreibung(gefunden), QLatin1String(erwartet));
    gefunden->close();
    QTest::qFail(qPrintable(text), __FILE__, __LINE__);
}

bool Modalhelfer_aufraeumen()
{
    const int offen = g_wartende.size();
    for (const QPointer<QTimer>& t : std::as_const(g_wartende)) {
        if (t) {
            t->stop();
            t->deleteLater();
        }
    }
    g_wartende.clear();
    if (offen > 0) {
        QTest::qFail("Ein erwartetes modales Fenster ist nicht erschienen", __FILE__, __LINE__);
        return false;
    }
    return true;
}
