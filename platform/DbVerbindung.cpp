#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

namespace {

const QString kVorladen = QStringLiteral("Halvaro-Treiber-vorladen");
QThread* vorlader = nullptr;

// Lets the preloading finish, if one runs; its connection is registered then.
void vorladenAbwarten()
{
    if (!vorlader)
        return;
    vorlader->wait();
    delete vorlader;
    vorlader = nullptr;
}

}

QString sqlFehlertext(const QSqlError& e)
{
    QString t = e.databaseText();
    if (t.isEmpty())
        t = e.driverText();
    if (t.isEmpty())
        t = e.text();
    return t;
}

void DbVerbindung::treiberVorladen()
{
    if (vorlader)
        return;
    QThread* haupt = QThread::currentThread();
    vorlader = QThread::create([haupt] {
        // Making a driver loads its plugin and the client library and sets
        // the library up once for the process. The driver is handed to the
        // thread that will use connections.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), kVorladen);
        if (QSqlDriver* treiber = d.driver())
            treiber->moveToThread(haupt);
    });
    vorlader->start();
    // A program that ends before its first connection still lets the thread
    // finish before Qt's own state goes.
    static bool eingetragen = false;
    if (!eingetragen) {
        qAddPostRoutine([] {
            vorladenAbwarten();
            if (QSqlDatabase::contains(kVorladen))
                QSqlDatabase::removeDatabase(kVorladen);
        });
        eingetragen = true;
    }
}

DbVerbindung::DbVerbindung(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

DbVerbindung::~DbVerbindung()
{
    emit sitzungEndet();
    if (!m_angelegt)
        return;
    {
        QSqlDatabase d = QSqlDatabase::database(m_name, false);
        if (d.isOpen())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase DbVerbindung::db() const
{
    if (!m_angelegt) {
        vorladenAbwarten();
        QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
        m_angelegt = true;
        // The preloaded driver has done its part: the client library stays
        // set up as long as one driver of its kind exists, and this
        // connection's driver exists now.
        if (QSqlDatabase::contains(kVorladen))
            QSqlDatabase::removeDatabase(kVorladen);
    }
    return QSqlDatabase::database(m_name, false);
}

void DbVerbindung::setServer(const QString& host) { db().setHostName(host); }
void DbVerbindung::setPort(int port)
{
    // The driver would take such a port as "the default port" or cut it to
    // 16 bits, and so reach a server nobody configured.
    m_portUngueltig = port < 1 || port > 65535;
    db().setPort(port);
}
void DbVerbindung::setUsername(const QString& user) { db().setUserName(user); }
void DbVerbindung::setPassword(const QString& password) { db().setPassword(password); }
void DbVerbindung::setDatabase(const QString& database) { db().setDatabaseName(database); }
QString DbVerbindung::database() const { return db().databaseName(); }

void DbVerbindung::verbinden()
{
    QSqlDatabase d = db();
    if (!d.isValid())
        throw DatenbankFehler(QStringLiteral("Der Datenbanktreiber QMYSQL ist nicht geladen."));
    if (d.isOpen())
        return;
    if (m_portUngueltig)
        throw DatenbankFehler(QStringLiteral("Ungültiger Port: %1").arg(d.port()));
    // The driver's own reconnect stays off: it would silently drop a
    // transaction. A lost connection is opened again by wiederherstellen().
    // An update counts the rows it found, also those that already held the
    // values, so "no row" means the row is not there.
    d.setConnectOptions(QStringLiteral("CLIENT_FOUND_ROWS;MYSQL_OPT_RECONNECT=0;MYSQL_OPT_CONNECT_TIMEOUT=%1;"
                                       "MYSQL_OPT_READ_TIMEOUT=%2;MYSQL_OPT_WRITE_TIMEOUT=%3")
                            .arg(m_verbindenS)
                            .arg(m_lesenS)
                            .arg(m_schreibenS));
    try {
        if (!d.open())
            throw DatenbankFehler(sqlFehlertext(d.lastError()));
        sitzungEinrichten();
    } catch (const DatenbankFehler& e) {
        throw DatenbankFehler(ohneZugangsdaten(e.text()));
    }
    m_verloren = false;
}

// The driver's text quotes the connection's values ("Access denied for user
// 'x'@'h'", "Can't connect to server on 'h'"); they are never shown.
QString DbVerbindung::ohneZugangsdaten(QString text) const
{
    const QSqlDatabase d = db();
    for (const QString& w : {d.userName(), d.password(), d.hostName()})
        if (!w.isEmpty())
            text.replace(QLatin1Char('\'') + w + QLatin1Char('\''), QStringLiteral("'***'"));
    // Behind the user the server names the address it saw this client come
    // from, which need not be the configured host.
    static const QRegularExpression kundenAdresse(QStringLiteral("'\\*\\*\\*'@'[^']*'"));
    text.replace(kundenAdresse, QStringLiteral("'***'@'***'"));
    return text;
}

void DbVerbindung::sitzungEinrichten()
{
    QSqlDatabase d = db();
    // The program writes string literals in double quotes and relies on strict
    // mode; a server configured otherwise must not change what the SQL means.
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral(
            "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,STRICT_ALL_TABLES,NO_ZERO_IN_DATE,"
            "NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'"))
        || !q.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci"))) {
        const QString t = sqlFehlertext(q.lastError());
        d.close();
        throw DatenbankFehler(t);
    }
}

void DbVerbindung::setZeitlimits(int verbinden, int lesen, int schreiben)
{
    m_verbindenS = verbinden;
    m_lesenS = lesen;
    m_schreibenS = schreiben;
}

bool DbVerbindung::istVerbindungsverlust(const QSqlError& fehler)
{
    // Client errors of the MariaDB/MySQL connector: server has gone away,
    // lost connection (also with its system error), and the server's answer
    // to a killed connection or one closed for being idle too long.
    static const QStringList codes{QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("2055"),
                                   QStringLiteral("1927"), QStringLiteral("4031")};
    return codes.contains(fehler.nativeErrorCode());
}

void DbVerbindung::verlorenMelden()
{
    m_verloren = true;
    // Whatever the open transaction wrote is gone with the connection; its
    // end must not report success.
    if (m_tiefe > 0)
        m_verworfen = true;
}

void DbVerbindung::wiederherstellen()
{
    emit sitzungEndet();
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
    m_verloren = true;
    verbinden();
}

void DbVerbindung::trennen()
{
    emit sitzungEndet();
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
    m_tiefe = 0;
    m_verworfen = false;
}

bool DbVerbindung::istVerbunden() const { return db().isOpen(); }

void DbVerbindung::beginneTransaktion()
{
    if (m_tiefe == 0) {
        // A connection lost before is opened again for the new work.
        if (m_verloren)
            wiederherstellen();
        QSqlDatabase d = db();
        bool begonnen = d.transaction();
        if (!begonnen && istVerbindungsverlust(d.lastError())) {
            // A connection lost since the last statement (killed, closed for
            // being idle) shows here first. The begin is all that was sent,
            // so it runs once more on a new connection.
            verlorenMelden();
            wiederherstellen();
            d = db();
            begonnen = d.transaction();
        }
        if (!begonnen) {
            if (istVerbindungsverlust(d.lastError()))
                verlorenMelden();
            throw DatenbankFehler(sqlFehlertext(d.lastError()));
        }
        m_verworfen = false;
    }
    ++m_tiefe;
}

void DbVerbindung::commit()
{
    if (m_tiefe == 0)
        throw DatenbankFehler(QStringLiteral("Es ist keine Transaktion offen."));
    if (m_tiefe > 1) {
        --m_tiefe;
        return;
    }
    QSqlDatabase d = db();
    m_tiefe = 0;
    if (m_verworfen) {
        // A part of the work failed inside; none of it may land.
        d.rollback();
        m_verworfen = false;
        throw DatenbankFehler(QStringLiteral("Die Änderungen wurden verworfen, weil ein Teil davon fehlgeschlagen ist."));
    }
    if (!d.commit()) {
        // Whatever the server still holds open must not be committed later by
        // the next transaction's begin.
        const QString text = sqlFehlertext(d.lastError());
        if (istVerbindungsverlust(d.lastError())) {
            verlorenMelden();
            // The commit may have reached the server before the answer was lost.
            throw CommitUnbestaetigt(text);
        }
        d.rollback();
        throw DatenbankFehler(text);
    }
}

void DbVerbindung::rollback()
{
    if (m_tiefe == 0)
        return;
    if (m_tiefe > 1) {
        --m_tiefe;
        m_verworfen = true;
        return;
    }
    m_tiefe = 0;
    m_verworfen = false;
    if (!m_verloren)
        db().rollback();
}

Transaktion::Transaktion(DbVerbindung& verbindung) : m_verbindung(verbindung)
{
    m_verbindung.beginneTransaktion();
}

Transaktion::~Transaktion()
{
    if (m_offen)
        m_verbindung.rollback();
}

void Transaktion::bestaetigen()
{
    // A failed commit leaves the guard open, so the destructor still rolls back.
    m_verbindung.commit();
    m_offen = false;
}
