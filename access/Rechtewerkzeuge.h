#pragma once
#include <QString>

class DbAbfrage;

// What the rights loader and the group-rights store share.
namespace Rechtewerkzeuge {

// A text of digits as a number: from the last character to the first, each
// digit is added, shifted left by its distance from the end ("1000" gives 8,
// "" gives 0). Digits shifted past the 32 bits of the result fall away. A
// character that is no decimal digit raises KonvertierungsFehler.
qint32 BinToInt(const QString& Binary);

// True when the query is not open or holds no row.
bool IstLeer(const DbAbfrage* q);

// A limit value as the rights rows keep it: in the single-byte code page,
// at most 20 characters.
QString Kurztext(const QString& text);

// "Problem" box shown when a rights row cannot be read; code is "FSBR1" or "FSGR1".
void Ladefehler_melden(const QString& code, const QString& Modul, const QString& Submodul);

// Copies the current row of quelle (without its key, field 0) as a new row
// into tabelle, whose fields are those of ziel; field ersatzFeld gets
// ersatzWert instead. Written through schreiber; ziel is read again.
// A closed ziel, or one without fields up to ersatzFeld, raises Fehler and
// nothing is written.
void Zeile_klonen(const QString& tabelle, DbAbfrage* quelle, DbAbfrage* ziel, int ersatzFeld,
                  const QString& ersatzWert, DbAbfrage* schreiber);

}
