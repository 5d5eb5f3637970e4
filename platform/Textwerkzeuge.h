#pragma once
#include <QString>

// Upper-cases the ASCII letters a-z only; every other character stays as it is.
QString asciiUpper(const QString& text);

// Integer conversion with the rules the stored settings were written for:
// optional blanks and sign, then decimal digits, or hexadecimal digits after "$"
// (also "0x"). False when the text is no 32-bit integer.
bool textZuInt(const QString& text, qint32& wert);

// The same, raising KonvertierungsFehler with the text in its message.
qint32 StrToInt(const QString& text);

// True when the text is a plain SQL identifier (letters, digits, underscore,
// not starting with a digit). Only such names may be written into SQL text.
bool istBezeichner(const QString& name);

// Yes/no columns hold "J" and "N".
QString JN(bool flag);
// True only for exactly "J".
bool istJ(const QString& text);

// The one form in which dates travel as text: "01.01.2000".
extern const QString Datumsformat; // "dd.MM.yyyy"

// A search term as a LIKE pattern: the server takes a backslash as its
// escape character, so each one is doubled to stand for itself; "%" and "_"
// keep their wildcard meaning.
QString likeMuster(const QString& suchbegriff);
