#pragma once
#include <QObject>
#include <QPointer>

#include "core/Entschluesseln.h"

class DbVerbindung;
class DbAbfrage;

// The database module: owns the program's one connection and opens it with
// the settings read from "Einstellungen.ini" in the program's folder.
class TFDM : public QObject {
    Q_OBJECT
public:
    explicit TFDM(QObject* parent = nullptr);
    ~TFDM() override;

    DbVerbindung* MyCon;
    DbAbfrage* quSpeichern;

    bool Lese_Ini();
    bool MitDB_Verbinden();

private:
    QString Server_User;
    QString Server_Passwort;
    QString Server_Hostname;
    qint32 Server_Port = 0;
    QString Server_DB;
    QString Server_Protocol;
    QString Server_MD5Hash;
    Schluesselwerte m_schluessel;
};

extern QPointer<TFDM> FDM;
// True once a read of the settings file has been accepted.
extern bool Ini_gelesen;
