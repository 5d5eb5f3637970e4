#pragma once
#include <QString>

// The signed-in user. Filled by the sign-in; read by the settings store, the
// rights loaders, the password change and the group-rights editor.
struct rUser {
    QString Mitarbeiter_ID;
    QString Loginname;
    QString Rufname;
    QString Sachbearbeitername;
    QString Vorname_Nachname;
    QString TelefonNr;
    QString EMail;
    QString PersNr;
    QString PC_Name; // stays empty: the settings store keys its rows with it
    bool Login_erlaubt = false;
    bool Gesperrt = false;
    QString PW_Neu_MD5;
    bool PW_aendern = false;
    bool Login_Abbruch = false;
    bool PW_falsch = false;
    bool Eingeloggt = false;
};
extern rUser User;

class DbAbfrage;
// The employee's details from the current row of a query over MITARBEITER
// joined with KONTAKTDATEN: key, staff number, names, phone and e-mail.
void Mitarbeiterdaten_uebernehmen(rUser& benutzer, const DbAbfrage& zeile);
