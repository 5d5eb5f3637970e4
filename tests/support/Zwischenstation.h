#pragma once
#include <QString>
#include <atomic>
#include <memory>
#include <thread>

// A relay on loopback between the program and a test server, for faults the
// server itself cannot show: a COMMIT that is cut off, before or after it
// reached the server, and connections that are refused. Without a fault it
// passes every byte on unchanged. It reads the client's packets (plain
// protocol, no TLS), so it is meant for a server of the test's own.
class Zwischenstation {
public:
    // Listens on a free loopback port and relays to 127.0.0.1:zielPort;
    // raises Fehler when it cannot listen.
    explicit Zwischenstation(int zielPort);
    ~Zwischenstation();
    Zwischenstation(const Zwischenstation&) = delete;
    Zwischenstation& operator=(const Zwischenstation&) = delete;

    int port() const { return m_port; }

    // The next COMMIT ends its connection: with erreicht, once the server
    // has answered it (the commit happened, its answer is lost); without,
    // before the server sees it (the server rolls back).
    void naechstenCommitAbbrechen(bool erreicht);
    // The next COMMIT ends its client's connection before the server sees
    // it, and reaches the server ms later on the session it belongs to, as
    // behind a stalled server or proxy: the transaction is still open while
    // the client, on a new connection, asks what happened.
    void naechstenCommitVerzoegern(int ms);
    // Whether the armed COMMIT has come by.
    bool commitAbgebrochen() const { return m_abgebrochen; }
    // Whether the delayed COMMIT has reached the server and been answered.
    bool commitNachgereicht() const { return m_nachgereicht; }
    // New connections are closed at once while this is on.
    void verweigern(bool an) { m_verweigern = an; }

private:
    void laufen();

    int m_lauscher = -1;
    int m_port = 0;
    int m_zielPort = 0;
    int m_weckerLesen = -1;
    int m_weckerSchreiben = -1;
    enum Falle { keine, vorDemServer, nachDerAntwort, verzoegert };
    std::atomic<int> m_falle{keine};
    std::atomic<int> m_verzoegerungMs{0};
    std::atomic<bool> m_abgebrochen{false};
    std::atomic<bool> m_nachgereicht{false};
    std::atomic<bool> m_verweigern{false};
    std::thread m_faden;
};
