#pragma once
#include <QString>
#include <QTemporaryDir>

// A MariaDB server of one test's own, started by scripts/dbserver.sh in a
// temporary folder, for tests that must stop or pause the server itself
// without touching the server the other tests share.
class PrivaterServer {
public:
    // Starts the server; raises Fehler when it does not come up.
    PrivaterServer();
    // Stops it (continuing it first if it was paused).
    ~PrivaterServer();
    PrivaterServer(const PrivaterServer&) = delete;
    PrivaterServer& operator=(const PrivaterServer&) = delete;

    int port() const { return m_port; }
    // Pauses the server process (SIGSTOP): it holds its connections and
    // answers nothing, like a server on a network that has gone silent.
    void anhalten();
    void fortsetzen();

private:
    qint64 pid() const;
    QTemporaryDir m_ordner;
    int m_port = 0;
    bool m_angehalten = false;
};
