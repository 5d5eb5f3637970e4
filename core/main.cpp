/*
 * Starts the application, creates the database module as a child of it, and shows a plain
 * maximized window until the event loop ends.
 */
#include <QApplication>
#include <QMainWindow>

#include "TFDM.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Halvaro"));
    FDM = new TFDM(&app);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("FMain"));
    w.showMaximized();
    return app.exec();
}
