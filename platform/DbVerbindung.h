#pragma once
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include "platform/Fehleranzeige.h"

class QSqlError;

// The one database connection. Its settings are applied before connecting;
// a failure raises DatenbankFehler with the driver's text. The password is
// kept only inside the driver's connection and never shown.
class DbVerbindung : public QObject {
    Q_OBJECT
public:
    explicit DbVerbindung(const QString& name, QObject* parent = nullptr);
    ~DbVerbindung() override;

    // Loads the driver with its client library on a thread of its own while
    // the caller goes on (at the program's start: while the first window is
    // built). A connection's first use waits for it. Without this call the
    // driver loads at a connection's first use.
    static void treiberVorladen();

    void setServer(const QString& host);
    void setPort(int port);
    void setUsername(const QString& user);
    void setPassword(const QString& password);
    void setDatabase(const QString& database);
    QString database() const;

    // Time limits in seconds for connecting, and for each read and write
    // on the open connection; they take effect at the next connect. A server
    // that stops answering then fails like one that is gone, instead of
    // holding the window for as long as it is silent.
    void setZeitlimits(int verbinden, int lesen, int schreiben);

    // Opens the connection; nothing happens if it is open already. Every
    // connect, the first and each one after a loss, raises its failure with
    // the user name, password and host masked: the driver's text quotes them.
    void verbinden();
    void trennen();
    bool istVerbunden() const;

    // Transactions for saves that write more than one statement. They nest:
    // an inner begin joins the open transaction, and only the outermost
    // commit or rollback reaches the server. An inner rollback marks the
    // whole transaction as failed; the outermost commit then rolls all of
    // it back and raises DatenbankFehler. A begin that finds the connection
    // lost opens it again once and begins anew: nothing of the transaction
    // has reached the server yet. A commit that loses its answer raises
    // CommitUnbestaetigt.
    void beginneTransaktion();
    void commit();
    void rollback();
    bool inTransaktion() const { return m_tiefe > 0; }

    // A lost connection (server restarted, connection killed, timed out).
    // The query component reports it here; the connection is then opened
    // again with the same settings, at once outside a transaction, or once
    // the transaction that lost it has ended (that transaction has failed).
    static bool istVerbindungsverlust(const QSqlError& fehler);
    void verlorenMelden();
    bool istVerloren() const { return m_verloren; }
    // Opens the lost connection again; raises DatenbankFehler when the
    // server cannot be reached (the connection then stays marked as lost).
    void wiederherstellen();

    QString name() const { return m_name; }

signals:
    // The connection is about to close (disconnect, reconnect, end): the
    // statements prepared on it end with it.
    void sitzungEndet();

private:
    // The driver's connection: only the query component runs statements on it.
    friend class DbAbfrage;
    QSqlDatabase db() const;

    QString m_name;
    // The driver's connection is registered at the first use, not before.
    mutable bool m_angelegt = false;
    void sitzungEinrichten();
    QString ohneZugangsdaten(QString text) const;

    int m_tiefe = 0;
    bool m_verloren = false;
    int m_verbindenS = 5;
    int m_lesenS = 30;
    int m_schreibenS = 30;
    bool m_verworfen = false;
    bool m_portUngueltig = false;
};

// A commit whose answer was lost with the connection: the server may have
// committed or not. Whoever inserted in the transaction looks its rows up
// before treating the work as undone.
class CommitUnbestaetigt : public DatenbankFehler {
public:
    using DatenbankFehler::DatenbankFehler;
};

// Runs a block of statements as one transaction: rolled back unless
// bestaetigen() was reached, so all of it lands or none of it does. Inside
// another transaction it joins that one; its failure then fails the outer one.
class Transaktion {
public:
    explicit Transaktion(DbVerbindung& verbindung);
    ~Transaktion();
    void bestaetigen();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;

private:
    DbVerbindung& m_verbindung;
    bool m_offen = true;
};

// The driver's text of an error, as the user sees it.
QString sqlFehlertext(const QSqlError& e);
