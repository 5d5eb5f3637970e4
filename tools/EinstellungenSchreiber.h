#pragma once
#include <QString>

#include "core/Entschluesseln.h"

// Writes the settings file and its key file; the program only reads them.
namespace EinstellungenSchreiber {

// The inverse of Entschluesseln: plain text to scrambled hexadecimal text.
QString Verschluesseln(const QString& klartext, const Schluesselwerte& werte);

// New random key values with a random fixed text of 19 bytes.
Schluesselwerte neueSchluesselwerte();

bool schreibeSchluesselDatei(const QString& pfad, const Schluesselwerte& werte);

struct Verbindung {
    QString benutzer;
    QString passwort;
    QString host;
    int port = 3306;
    QString datenbank;
    QString protokoll = QStringLiteral("TCP");
};

// The file's text with the integrity entry, CR LF line ends, cp1252 bytes.
QByteArray einstellungenText(const Verbindung& v, const Schluesselwerte& werte);
bool schreibeEinstellungen(const QString& pfad, const Verbindung& v, const Schluesselwerte& werte);

}
