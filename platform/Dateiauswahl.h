#pragma once
#include <QString>
#include <functional>

class QWidget;

// The file chooser. Windows ask for files through here, never through
// QFileDialog directly, so that tests can answer in place of the user.
namespace Dateiauswahl {

// Asks for a picture file to open, with the dialog's caption and its list of
// file types ("Name (*.a *.b);;Name (*.c)"). Returns the chosen path, or the
// empty text when the user cancelled.
QString Bilddatei_oeffnen(const QString& titel, const QString& filter, QWidget* eltern = nullptr);

// The file types of every picture format the program can read, all of them
// first, then each on its own, then all files.
QString Bildformate();

// Tests: answers every question in place of the dialog (with its caption and
// filter); an empty function brings the dialog back.
using Antwort = std::function<QString(const QString& titel, const QString& filter)>;
void setAntwort(Antwort antwort);

}
