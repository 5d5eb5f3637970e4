#pragma once
#include <QString>
#include <QtGlobal>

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

// The user's colour scheme: toolkit colour values ($00BBGGRR).
struct rFarbschema {
    qint32 MenuPanel = 0;
    qint32 FormularPanel = 0;
    qint32 Hintergrund = 0;
    qint32 Grid_Color = 0;
    qint32 CtrlGrid_Color = 0;
    qint32 CtrlGrid_Select = 0;
    qint32 CtrlGrid_DBEdit = 0;
    qint32 GroupBox = 0;
    qint32 CtrlGrid = 0;
    qint32 Feld_nurlesen = 0;
    qint32 Feld_soll = 0;
    qint32 Feld_muss = 0;
};
extern rFarbschema Farbschema;

// Loads Farbschema from the settings store; stops at the first value that
// is no integer (raising KonvertierungsFehler), keeping the colours before it.
void Farbschema_lesen();

// Waits at least ms milliseconds while processing window messages;
// Warten(0) processes nothing.
void Warten(quint32 ms);

// The name of the operating-system account running the program.
QString Windows_Benutzername();
