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
