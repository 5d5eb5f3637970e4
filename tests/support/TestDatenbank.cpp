/*
 * Creates, fills and drops one test database per process on the server named by environment
 * variables, and runs statements on it through FDM's connection. g_name holds the database's name
 * from anlegen until entfernen. The statement helpers need anlegen to have run, since they use
 * g_name or FDM->MyCon. CREATE, DROP and KILL go through verwaltung on a connection of their own.
 */
#include "tests/support/TestDatenbank.h"

#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"
#include "core/TFDM.h"

#include <QCoreApplication>
#include <QProcess>

namespace TestDatenbank {
namespace {
QString g_name;

QString umgebung(const char* name)
{
    const QByteArray v = qgetenv(name);
    return QString::fromLocal8Bit(v);
}

// CREATE and DROP DATABASE run on a connection of their own to the server,
// outside any database: the test database does not exist yet, or is about
// to go.
void verwaltung(const QString& sql)
{
    DbVerbindung verbindung(QStringLiteral("testverwaltung"));
    // An empty database name connects to the server without choosing a database.
    einrichten(verbindung, QString());
    try {
        verbindung.verbinden();
    } catch (const DatenbankFehler& f) {
        throw DatenbankFehler(QStringLiteral("Testserver nicht erreichbar: ") + f.text());
    }
    DbAbfrage q(&verbindung);
    q.setSQL(sql);
    q.execute();
}
}

Server server()
{
    Server s;
    s.host = umgebung("HALVARO_TEST_HOST");
    s.port = umgebung("HALVARO_TEST_PORT").toInt();
    s.benutzer = umgebung("HALVARO_TEST_USER");
    s.passwort = umgebung("HALVARO_TEST_PASSWORD");
    // The password may be empty, but host, port and user may not; a port that is not a number
    // reads as 0 and is refused too.
    if (s.host.isEmpty() || s.port == 0 || s.benutzer.isEmpty())
        throw DatenbankFehler(QStringLiteral(
            "HALVARO_TEST_HOST/PORT/USER fehlen: Tests laufen mit scripts/test gegen den privaten Server."));
    return s;
}

void einrichten(DbVerbindung& verbindung, const QString& datenbank)
{
    const Server s = server();
    verbindung.setServer(s.host);
    verbindung.setPort(s.port);
    verbindung.setUsername(s.benutzer);
    verbindung.setPassword(s.passwort);
    verbindung.setDatabase(datenbank);
}

QString name() { return g_name; }

void ladeSqlDatei(const QString& pfad)
{
    const Server s = server();
    QProcess p;
    // --no-defaults keeps option files from changing the connection. The password goes through
    // MYSQL_PWD rather than the arguments, and only when it is set.
    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("--default-character-set=utf8mb4"),
                     QStringLiteral("-h"), s.host, QStringLiteral("-P"), QString::number(s.port),
                     QStringLiteral("-u"), s.benutzer, g_name};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!s.passwort.isEmpty())
        env.insert(QStringLiteral("MYSQL_PWD"), s.passwort);
    p.setProcessEnvironment(env);
    p.setStandardInputFile(pfad);
    p.start(QStringLiteral("mariadb"), args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw DatenbankFehler(QStringLiteral("Laden von %1 fehlgeschlagen: %2")
                                  .arg(pfad, QString::fromLocal8Bit(p.readAllStandardError())));
}

QString anlegen(const QString& testname)
{
    QString basis = testname.toUpper();
    // After upper-casing, every character that is not an ASCII letter or digit becomes '_':
    // "tf-gruppe" gives "TF_GRUPPE". The process ID then keeps parallel processes apart.
    for (QChar& c : basis)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            c = QLatin1Char('_');
    g_name = QStringLiteral("HALVARO_T_%1_%2").arg(basis).arg(QCoreApplication::applicationPid());
    // Dropping first clears one left by an earlier run with the same name.
    verwaltung(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(g_name));
    verwaltung(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(g_name));
    ladeSqlDatei(QStringLiteral(HALVARO_SCHEMA_SQL));

    // FDM is made here only if none exists yet; Programmfixture has made it already.
    if (!FDM)
        FDM = new TFDM(QCoreApplication::instance());
    // Disconnecting first makes the new settings take effect on a fresh connection.
    FDM->MyCon->trennen();
    einrichten(*FDM->MyCon, g_name);
    FDM->MyCon->verbinden();
    return g_name;
}

void entfernen()
{
    // Nothing to do before anlegen or after an earlier entfernen, so calling this twice is
    // harmless.
    if (g_name.isEmpty())
        return;
    if (FDM)
        FDM->MyCon->trennen();
    verwaltung(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(g_name));
    g_name.clear();
}

void programmverbindungBeenden()
{
    // The ID of the program's own connection; the KILL is sent from the separate connection.
    const QString id = wert(QStringLiteral("Select CONNECTION_ID()"));
    if (id.toLongLong() <= 0)
        throw DatenbankFehler(QStringLiteral("Keine Verbindungsnummer"));
    // A number read from the server, written as the statement's argument:
    // KILL takes no placeholder.
    verwaltung(QStringLiteral("KILL %1").arg(id.toLongLong()));
}

void ausfuehren(const QString& sql)
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(sql);
    q.execute();
}

namespace {
void binden(DbAbfrage& q, const QVariantMap& werte)
{
    for (auto it = werte.begin(); it != werte.end(); ++it)
        q.setWert(it.key(), it.value());
}
}

void ausfuehren(const QString& sql, const QVariantMap& werte)
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(sql);
    binden(q, werte);
    q.execute();
}

QString einfuegen(const QString& sql, const QVariantMap& werte)
{
    ausfuehren(sql, werte);
    // LAST_INSERT_ID belongs to the connection, and wert runs on the same FDM->MyCon as the
    // insert.
    return wert(QStringLiteral("SELECT LAST_INSERT_ID()"));
}

OhneTabelle::OhneTabelle(const QString& tabelle) : m_tabelle(tabelle)
{
    // The table becomes <name>_WEG. m_weg is set only once the rename has succeeded, so after a
    // failure the destructor has nothing to undo.
    ausfuehren(QStringLiteral("RENAME TABLE %1 TO %1_WEG").arg(m_tabelle));
    m_weg = true;
}

OhneTabelle::~OhneTabelle()
{
    try {
        zurueck();
    } catch (const DatenbankFehler& f) {
        // The destructor warns instead of throwing.
        qWarning("Tabelle %s nicht zurueckbenannt: %s", qPrintable(m_tabelle), qPrintable(f.text()));
    }
}

void OhneTabelle::zurueck()
{
    if (!m_weg)
        return;
    // m_weg is cleared before renaming back, so a failed rename is not tried again by the
    // destructor.
    m_weg = false;
    ausfuehren(QStringLiteral("RENAME TABLE %1_WEG TO %1").arg(m_tabelle));
}

QString wert(const QString& sql, const QVariantMap& werte)
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(sql);
    binden(q, werte);
    q.open();
    // Only the first column of the first row counts; no row gives an empty string, which anzahl
    // turns into 0.
    if (q.recordCount() == 0)
        return QString();
    return DbAbfrage::alsText(q.wertAn(0, 0));
}

int anzahl(const QString& sql, const QVariantMap& werte) { return wert(sql, werte).toInt(); }

}
