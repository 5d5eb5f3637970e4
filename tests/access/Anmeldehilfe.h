#pragma once
// The sign-in as the access tests drive it: a program folder whose settings
// lead to the fixture's database, typing like a keyboard, and one run of the
// sign-in window.
#include <QtTest>

#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <memory>

#include "tests/support/EinstellungsOrdner.h"
#include "tests/support/Modalhelfer.h"
#include "core/TFDM.h"
#include "access/TFLogin.h"

namespace Anmeldehilfe {

enum Weg { Klick, EnterImPasswort, EnterImNamen };

inline QLineEdit* edUsername(TFLogin* f) { return f->findChild<QLineEdit*>(QStringLiteral("edUsername")); }
inline QLineEdit* edPasswort(TFLogin* f) { return f->findChild<QLineEdit*>(QStringLiteral("edPasswort")); }
inline QToolButton* sbOK(TFLogin* f) { return f->findChild<QToolButton*>(QStringLiteral("sbOK")); }
inline QToolButton* sbAbbruch(TFLogin* f) { return f->findChild<QToolButton*>(QStringLiteral("sbAbbruch")); }

// Types like a keyboard, also characters beyond Latin-1.
inline void tippen(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One attempt as a user makes it: both fields typed afresh, then signed in.
inline void versuchen(TFLogin* f, const QString& login, const QString& passwort, Weg weg = Klick)
{
    edUsername(f)->clear();
    tippen(edUsername(f), login);
    edPasswort(f)->clear();
    tippen(edPasswort(f), passwort);
    switch (weg) {
    case Klick: QTest::mouseClick(sbOK(f), Qt::LeftButton); break;
    case EnterImPasswort: QTest::keyClick(edPasswort(f), Qt::Key_Return); break;
    case EnterImNamen: QTest::keyClick(edUsername(f), Qt::Key_Enter); break;
    }
}

// One run of the sign-in (FLogin): aktion acts on the shown window; a window
// still open afterwards is cancelled, so the run always ends.
inline bool lauf(const std::function<void(TFLogin*)>& aktion)
{
    beimNaechstenModalenFenster<TFLogin>([aktion](TFLogin* f) {
        aktion(f);
        if (f->isVisible())
            QTest::mouseClick(sbAbbruch(f), Qt::LeftButton);
    });
    return FLogin->Start();
}

// The offscreen platform cannot make a window transparent and says so at
// every blink tick of the sign-in.
inline QtMessageHandler g_weiter = nullptr;
inline void ohneDeckkraftWarnung(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
{
    if (!text.contains(QLatin1String("does not support setting window opacity")))
        g_weiter(typ, ort, text);
}

// Installed once: a second install would pass messages on to itself.
inline void deckkraftWarnungAusblenden()
{
    if (!g_weiter)
        g_weiter = qInstallMessageHandler(ohneDeckkraftWarnung);
}

// For initTestCase, once the fixture stands: a program folder with the key
// and the settings that lead to its database, not yet read.
inline std::unique_ptr<EinstellungsOrdner> einrichten()
{
    deckkraftWarnungAusblenden();
    auto ordner = std::make_unique<EinstellungsOrdner>();
    ordner->schreibeSchluessel();
    ordner->schreibeEinstellungen(ordner->testVerbindung());
    Ini_gelesen = false;
    return ordner;
}

}
