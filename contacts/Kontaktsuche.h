#pragma once
#include <QString>

// What the callers of the contact record's search need to know about it.
namespace Kontaktsuche {

// A whole key written the way the server writes it ("5", never "05" or
// "+5"): matching it exactly as a pattern is the same as comparing the
// number, and the number can use the key's index.
bool istSchluesselzahl(const QString& text);

// After the contact record's search: the search drops the database's
// refusal and leaves a closed result, which is a failure, raised with the
// driver's text (or, lacking one, "Die <Suche> ist fehlgeschlagen: ..."),
// not "nobody found".
void Suchergebnis_pruefen(const QString& Suche);

}
