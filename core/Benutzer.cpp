/*
 * Defines the signed-in user record and copies an employee row's fields into such a record; the
 * display name joins first and last name with one space.
 */
#include "core/Benutzer.h"

#include "platform/DbAbfrage.h"

rUser User;

void Mitarbeiterdaten_uebernehmen(rUser& benutzer, const DbAbfrage& zeile)
{
    benutzer.Mitarbeiter_ID = zeile.feldText(QStringLiteral("MITARBEITER_ID"));
    benutzer.PersNr = zeile.feldText(QStringLiteral("PERSONALNUMMER"));
    benutzer.Sachbearbeitername = zeile.feldText(QStringLiteral("SACHBEARBEITERNAME"));
    benutzer.Rufname = zeile.feldText(QStringLiteral("RUFNAME"));
    // When both names are empty the result is a single space, not the empty text.
    benutzer.Vorname_Nachname =
        zeile.feldText(QStringLiteral("VORNAME")) + QLatin1Char(' ') + zeile.feldText(QStringLiteral("NACHNAME"));
    benutzer.TelefonNr = zeile.feldText(QStringLiteral("TEL_G1"));
    benutzer.EMail = zeile.feldText(QStringLiteral("EMAIL_G"));
}
