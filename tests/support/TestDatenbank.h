#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>

class DbVerbindung;

// A database of its own for one test executable, made from db/schema.sql on
// the private test server and dropped at the end. The server is given by the
// test script through HALVARO_TEST_HOST, HALVARO_TEST_PORT, HALVARO_TEST_USER
// and HALVARO_TEST_PASSWORD; without them the test fails.
namespace TestDatenbank {

struct Server {
    QString host;
    int port = 0;
    QString benutzer;
    QString passwort;
};
Server server();
// Points a connection at the test server as its administrator, with the
// given database (an empty name: the server alone); does not connect.
void einrichten(DbVerbindung& verbindung, const QString& datenbank);

// Creates the database (name from the test's name and the process id), loads
// the schema, creates FDM if needed and connects FDM.MyCon to it. Returns the
// database name; raises on any failure.
QString anlegen(const QString& testname);
QString name();
// Drops the database and closes the connection.
void entfernen();

// Loads more SQL (a file) into the test database with the command-line client.
void ladeSqlDatei(const QString& pfad);
// Another client ends FDM.MyCon's session, as an administrator, a restarted
// server or an idle timeout would; the program notices at its next statement.
void programmverbindungBeenden();
// Runs one statement on FDM.MyCon; raises DatenbankFehler on failure.
void ausfuehren(const QString& sql);
// The same with values bound by name.
void ausfuehren(const QString& sql, const QVariantMap& werte);
// Runs one INSERT with the values bound by name; returns LAST_INSERT_ID().
QString einfuegen(const QString& sql, const QVariantMap& werte);
// A table renamed away (to its name with "_WEG") for as long as this lives,
// or until zurueck(): what reads it meets the server's "doesn't exist".
class OhneTabelle {
public:
    explicit OhneTabelle(const QString& tabelle);
    ~OhneTabelle();
    void zurueck();
    OhneTabelle(const OhneTabelle&) = delete;
    OhneTabelle& operator=(const OhneTabelle&) = delete;

private:
    QString m_tabelle;
    bool m_weg = false;
};

// The first column of the first row as text (empty when no row), with
// the values bound by name; anzahl reads it as a whole number.
QString wert(const QString& sql, const QVariantMap& werte = {});
int anzahl(const QString& sql, const QVariantMap& werte = {});

}
