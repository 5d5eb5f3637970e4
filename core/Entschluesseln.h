#pragma once
#include <QString>

// The values that scramble the settings file's connection entries. They are
// not built into the program: they live in the key file beside it, written
// together with the settings file.
struct Schluesselwerte {
    quint16 schluessel = 0;
    quint16 multiplikator = 0;
    quint16 summand = 0;
    QString pruefwert; // the fixed text of the integrity check, scrambled (38 hex digits)
};

// Reads "Schluessel.ini" from the folder. False when the file is missing or
// any entry is missing or out of range.
bool LeseSchluesselDatei(const QString& ordner, Schluesselwerte& werte);

// Descrambles hexadecimal text (either letter case; a last odd digit is
// ignored; a pair that is no hexadecimal number gives the empty text).
QString Entschluesseln(const QString& hexText, quint16 schluessel, quint16 multiplikator, quint16 summand);
QString Entschluesseln(const QString& hexText, const Schluesselwerte& werte);
