/*
 * Gives each test a temporary program folder: the constructor makes fresh key values and points
 * the program folder there, and the destructor clears it again. Schluessel.ini and
 * Einstellungen.ini are written either through EinstellungenSchreiber with those key values or as
 * raw bytes.
 */
#include "tests/support/EinstellungsOrdner.h"
#include "platform/Programmordner.h"
#include "tests/support/TestDatenbank.h"

#include <QFile>

EinstellungsOrdner::EinstellungsOrdner()
{
    // Both the key file and the encrypted settings use these same values, so they match.
    m_schluessel = EinstellungenSchreiber::neueSchluesselwerte();
    setProgrammOrdner(m_dir.path());
}

// Runs before m_dir is destroyed, while the folder still exists.
EinstellungsOrdner::~EinstellungsOrdner() { setProgrammOrdner(QString()); }

QString EinstellungsOrdner::pfad() const { return m_dir.path() + QLatin1Char('/'); }

EinstellungenSchreiber::Verbindung EinstellungsOrdner::testVerbindung() const
{
    const TestDatenbank::Server s = TestDatenbank::server();
    EinstellungenSchreiber::Verbindung v;
    v.benutzer = s.benutzer;
    v.passwort = s.passwort;
    v.host = s.host;
    v.port = s.port;
    v.datenbank = TestDatenbank::name();
    return v;
}

void EinstellungsOrdner::schreibeSchluessel()
{
    EinstellungenSchreiber::schreibeSchluesselDatei(pfad() + QStringLiteral("Schluessel.ini"), m_schluessel);
}

void EinstellungsOrdner::schreibeSchluesselText(const QByteArray& inhalt)
{
    QFile f(pfad() + QStringLiteral("Schluessel.ini"));
    // Truncate replaces any earlier file; the bytes go in exactly as given.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(inhalt);
}

void EinstellungsOrdner::schreibeEinstellungen(const EinstellungenSchreiber::Verbindung& v)
{
    EinstellungenSchreiber::schreibeEinstellungen(pfad() + QStringLiteral("Einstellungen.ini"), v, m_schluessel);
}

void EinstellungsOrdner::schreibeEinstellungenText(const QByteArray& inhalt)
{
    QFile f(pfad() + QStringLiteral("Einstellungen.ini"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(inhalt);
}

// datei is relative to pfad(), e.g. "Einstellungen.ini".
void EinstellungsOrdner::entferne(const QString& datei) { QFile::remove(pfad() + datei); }
