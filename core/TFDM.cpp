/*
 * Reads the database settings from Einstellungen.ini, checks them against the digest stored with
 * them, and opens the program's connection with them. Lese_Ini fills the private server fields and
 * the key values, and leaves the global Ini_gelesen true only when every entry is present, the key
 * file reads and the digest matches. MitDB_Verbinden reads the file first where needed, then
 * descrambles user, password and host and connects. The constructor makes the connection that
 * every query without its own runs on, so it must run before such queries are used.
 */
#include "core/TFDM.h"

#include "platform/Cp1252.h"
#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"
#include "platform/IniDatei.h"
#include "platform/Meldungen.h"
#include "platform/Programmordner.h"
#include "platform/Textwerkzeuge.h"
#include "core/ToolHashMD5.h"

QPointer<TFDM> FDM;
bool Ini_gelesen = false;

namespace {

const QString kMeldungLesefehler = QStringLiteral(
    "Fehler beim einlesen der Daten aus der Datei Einstellungen.ini!\r\n\r\n"
    "Das Programm wird nach dem dritten Fehlversuch vorsorglich beendet.");
const QString kMeldungBeschaedigt = QStringLiteral(
    "Die Datei Einstellungen.ini scheint beschädigt zu sein.\r\n"
    "Bitte verständigen Sie einen Administrator!\r\n\r\n"
    "Das Programm wird vorsorglich beendet.");
// %1 receives the error's class name and %2 its text.
const QString kMeldungVerbindung = QStringLiteral("Fehler beim verbinden mit der Datenbank!\r\n\r\n%1:%2");

}

TFDM::TFDM(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FDM"));
    MyCon = new DbVerbindung(QStringLiteral("MyCon"), this);
    MyCon->setObjectName(QStringLiteral("MyCon"));
    quSpeichern = neueAbfrage(this, QStringLiteral("quSpeichern"));
    // The module's own connection, also if another module is made later.
    quSpeichern->setVerbindung(MyCon);
    // Every query made without a connection of its own runs on this one.
    DbAbfrage::setProgrammverbindung(MyCon);
}

TFDM::~TFDM()
{
    // The query goes before the connection it was set to.
    delete quSpeichern;
    delete MyCon;
}

bool TFDM::Lese_Ini()
{
    bool ergebnis = true;
    try {
        const QString ordner = programmOrdner();
        const IniDatei Quarnix_Ini(ordner + QStringLiteral("Einstellungen.ini"));
        const QString abschnitt = QStringLiteral("DB_Server");
        // Any text entry missing from the file comes back as this marker. The port defaults to "0"
        // instead, and a port of 0 counts as missing too.
        const QString fehlt = QStringLiteral("Error");
        Server_User = Quarnix_Ini.ReadString(abschnitt, QStringLiteral("Username"), fehlt);
        Server_Passwort = Quarnix_Ini.ReadString(abschnitt, QStringLiteral("Passwort"), fehlt);
        Server_Hostname = Quarnix_Ini.ReadString(abschnitt, QStringLiteral("Hostname"), fehlt);
        Server_Port = StrToInt(Quarnix_Ini.ReadString(abschnitt, QStringLiteral("Port"), QStringLiteral("0")));
        Server_DB = Quarnix_Ini.ReadString(abschnitt, QStringLiteral("DB_Name"), fehlt);
        Server_Protocol = Quarnix_Ini.ReadString(abschnitt, QStringLiteral("Protokoll"), fehlt);
        Server_MD5Hash = Quarnix_Ini.ReadString(abschnitt, QStringLiteral("MD5-Hash"), fehlt);
        Ini_gelesen = true;

        // All six text entries and a nonzero port must be present. Server_Protocol is only checked
        // for presence here and is not used for connecting.
        const bool unplausibel = Server_User == fehlt || Server_Passwort == fehlt || Server_Hostname == fehlt
            || Server_DB == fehlt || Server_Protocol == fehlt || Server_MD5Hash == fehlt || Server_Port == 0;
        // The key file belongs to the settings file: without it nothing can be checked or descrambled.
        if (unplausibel || !LeseSchluesselDatei(ordner, m_schluessel)) {
            Meldungen::ShowMessage(kMeldungLesefehler);
            Ini_gelesen = false;
            return false;
        }

        // The fixed text is descrambled from the key file's check value with that same key.
        const QString festerText = Entschluesseln(m_schluessel.pruefwert, m_schluessel);
        // The digest covers the user, password and host as stored (still scrambled), followed by
        // the fixed text, all as Windows-1252 bytes.
        const QByteArray verbunden = cp1252::encode(Server_User + Server_Passwort + Server_Hostname + festerText);
        const QString pruefsumme = QString::fromLatin1(ToolHashMD5::MD5_Hex(ToolHashMD5::MD5_Text(verbunden)));
        // The comparison is case-sensitive, so the file's entry must be the 32 upper-case hex
        // characters that MD5_Hex produces.
        if (pruefsumme != Server_MD5Hash) {
            Meldungen::ShowMessage(kMeldungBeschaedigt);
            ergebnis = false;
            Ini_gelesen = false;
        }
    } catch (const std::exception&) {
        Meldungen::ShowMessage(kMeldungLesefehler);
        ergebnis = false;
        Ini_gelesen = false;
    }
    return ergebnis;
}

bool TFDM::MitDB_Verbinden()
{
    bool ergebnis = false;
    // The file is read only while no read has been accepted. A failed read returns false without
    // connecting, and the next call tries the read again.
    if (!Ini_gelesen)
        ergebnis = Lese_Ini();
    if (!Ini_gelesen)
        return ergebnis;
    // Only these three values are descrambled, just before use. The database name and port go to
    // the connection as stored, the name upper-cased in ASCII.
    const QString benutzer = Entschluesseln(Server_User, m_schluessel);
    const QString passwort = Entschluesseln(Server_Passwort, m_schluessel);
    const QString host = Entschluesseln(Server_Hostname, m_schluessel);
    try {
        MyCon->setDatabase(asciiUpper(Server_DB));
        MyCon->setPort(Server_Port);
        MyCon->setUsername(benutzer);
        MyCon->setPassword(passwort);
        MyCon->setServer(host);
        MyCon->verbinden();
        // True only once verbinden has returned without throwing.
        ergebnis = true;
    } catch (const Fehler& e) {
        // The connection masks the descrambled values in its own texts.
        Meldungen::ShowMessage(kMeldungVerbindung.arg(e.klassenName(), e.text()));
        ergebnis = false;
    } catch (const std::exception& e) {
        // Standard exceptions carry no class name of their own, so they are reported under
        // "Fehler".
        Meldungen::ShowMessage(kMeldungVerbindung.arg(QStringLiteral("Fehler"), QString::fromLocal8Bit(e.what())));
        ergebnis = false;
    }
    return ergebnis;
}
