/*
 * Two helpers for the contact search. One tells whether a search text is a whole key in canonical
 * form. The other turns a closed search result into a DatenbankFehler that carries the driver's
 * last error or a message built from the caller's description.
 */
#include "contacts/Kontaktsuche.h"

#include "contacts/TfdmKontakt.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"

#include <QRegularExpression>

namespace Kontaktsuche {

bool istSchluesselzahl(const QString& text)
{
    // At most 18 digits, which always fits in a 64-bit integer when Suchen binds the text with
    // toLongLong. "0" and "42" match; "042", "-1" and "" do not.
    static const QRegularExpression muster(QStringLiteral("^(0|[1-9][0-9]{0,17})$"));
    return muster.match(text).hasMatch();
}

void Suchergebnis_pruefen(const QString& Suche)
{
    // With no data module there is no query, and that also counts as a failed search.
    const DbAbfrage* q = fdmKontakt ? fdmKontakt->quKontakt : nullptr;
    if (q && q->isOpen())
        return;
    const QString text = q ? q->letzterFehler() : QString();
    throw DatenbankFehler(!text.isEmpty() ? text
                                          : QStringLiteral("Die ") + Suche
                                                + QStringLiteral(" ist fehlgeschlagen: die Datenbank hat die Suche "
                                                                 "nicht ausgeführt."));
}

}
