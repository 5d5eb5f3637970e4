#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"
#include "app/Instanzen.h"
#include "app/TFMain.h"

namespace {

// The last line of defence: an error that a handler let through is shown
// here instead of unwinding through the event loop.
class HalvaroApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* empfaenger, QEvent* ereignis) override
    {
        bool ergebnis = false;
        Fehleranzeige::fehlerAbfangen([&] { ergebnis = QApplication::notify(empfaenger, ereignis); });
        return ergebnis;
    }
};

}

int main(int argc, char** argv)
{
    HalvaroApplication app(argc, argv);
    // The database driver loads beside the sign-in window's construction.
    DbVerbindung::treiberVorladen();
    app.setApplicationName(QStringLiteral("Halvaro"));
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtDeutsch);
    // A message box closed before the main window shows must not end the
    // program; closing the main window does.
    app.setQuitOnLastWindowClosed(false);

    // The windows behind the sign-in are made by the main window once the
    // user has signed in.
    ErzeugeAnmeldeinstanzen();
    // Queued: the main window may close during its first showing, before
    // the event loop runs.
    QObject::connect(qobject_cast<TFMain*>(FMain.data()), &TFMain::geschlossen, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    FMain->showMaximized();
    const int ergebnis = app.exec();
    delete FMain.data();
    return ergebnis;
}
