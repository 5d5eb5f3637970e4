#pragma once
#include <QString>

// The folder of the program file, with a trailing separator. Settings files
// are looked up here, never in the current directory.
QString programmOrdner();
// Tests point the program at a folder of their own; the empty text undoes it.
void setProgrammOrdner(const QString& ordner);
