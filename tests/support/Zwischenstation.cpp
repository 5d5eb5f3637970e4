/*
 * Relays TCP connections from a free loopback port to a server port on loopback, with one
 * background thread serving all of them through poll(). Each accepted client gets its own server
 * connection. Server bytes go back unchanged, while client bytes are cut into packets so that a
 * COMMIT can be dropped, answered then dropped, or held back once the test has armed a trap
 * through the atomic members. A pipe wakes the thread so the destructor can stop it.
 */
#include "tests/support/Zwischenstation.h"

#include "platform/Fehleranzeige.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Port 0 lets the system choose a free port, which the constructor reads back afterwards with
// getsockname.
sockaddr_in loopback(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a closed peer into an
// error return instead of a SIGPIPE that would end the test process.
bool allesSchreiben(int fd, const char* daten, qsizetype n)
{
    while (n > 0) {
        const ssize_t k = ::send(fd, daten, static_cast<size_t>(n), MSG_NOSIGNAL);
        if (k <= 0)
            return false;
        daten += k;
        n -= k;
    }
    return true;
}

// A client packet: three bytes of length, one of sequence, the payload.
// A COMMIT is the text command (0x03) with that text.
bool istCommit(const QByteArray& nutzlast)
{
    // Example: the payload 03 " commit " matches too, since blanks are trimmed and case is
    // ignored.
    return nutzlast.size() > 1 && nutzlast.at(0) == 0x03
        && nutzlast.mid(1).trimmed().toUpper() == QByteArrayLiteral("COMMIT");
}

struct Paar {
    int client = -1;
    int server = -1;
    QByteArray puffer; // client bytes of a packet not yet complete
    void schliessen()
    {
        ::close(client);
        ::close(server);
        client = server = -1;
    }
};

}

Zwischenstation::Zwischenstation(int zielPort) : m_zielPort(zielPort)
{
    int wecker[2];
    if (::pipe(wecker) != 0)
        throw Fehler(QStringLiteral("Zwischenstation: keine Pipe"));
    m_weckerLesen = wecker[0];
    m_weckerSchreiben = wecker[1];
    m_lauscher = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t laenge = sizeof a;
    if (m_lauscher < 0 || ::bind(m_lauscher, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
        || ::listen(m_lauscher, 16) != 0 || ::getsockname(m_lauscher, reinterpret_cast<sockaddr*>(&a), &laenge) != 0)
        throw Fehler(QStringLiteral("Zwischenstation: kann nicht lauschen"));
    m_port = ntohs(a.sin_port);
    m_faden = std::thread([this] { laufen(); });
}

Zwischenstation::~Zwischenstation()
{
    // The byte on the pipe sets fds[0] and ends the loop; joining before the closes keeps the
    // thread from polling closed descriptors.
    const char x = 0;
    (void)!::write(m_weckerSchreiben, &x, 1);
    m_faden.join();
    ::close(m_lauscher);
    ::close(m_weckerLesen);
    ::close(m_weckerSchreiben);
}

void Zwischenstation::naechstenCommitAbbrechen(bool erreicht)
{
    // Cleared first, so commitAbgebrochen turns true only once this trap has fired.
    m_abgebrochen = false;
    m_falle = erreicht ? nachDerAntwort : vorDemServer;
}

void Zwischenstation::naechstenCommitVerzoegern(int ms)
{
    m_abgebrochen = false;
    m_nachgereicht = false;
    m_verzoegerungMs = ms;
    m_falle = verzoegert;
}

void Zwischenstation::laufen()
{
    std::vector<Paar> paare;
    // A delayed COMMIT: the server's side of its session, the packet, and
    // when it goes on.
    int gehalten = -1;
    QByteArray gehaltenesPaket;
    std::chrono::steady_clock::time_point faellig;
    for (;;) {
        // Slots 0 and 1 are the pipe and the listener; pair i takes 2+2i for its client and 3+2i
        // for its server, so the third pair uses slots 6 and 7.
        std::vector<pollfd> fds{{m_weckerLesen, POLLIN, 0}, {m_lauscher, POLLIN, 0}};
        for (const Paar& p : paare) {
            fds.push_back({p.client, POLLIN, 0});
            fds.push_back({p.server, POLLIN, 0});
        }
        // Poll waits without limit unless a COMMIT is held; then it waits until the COMMIT is due,
        // clamped at 0 once that time has passed.
        int warten = -1;
        if (gehalten >= 0)
            warten = static_cast<int>(std::max<qint64>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(faellig - std::chrono::steady_clock::now())
                       .count()));
        if (::poll(fds.data(), fds.size(), warten) < 0)
            continue;
        if (fds[0].revents)
            break;
        // The held packet goes out on its own session. Its answer is awaited for up to ten seconds
        // and discarded before the close, so m_nachgereicht means the server has answered.
        if (gehalten >= 0 && std::chrono::steady_clock::now() >= faellig) {
            if (allesSchreiben(gehalten, gehaltenesPaket.constData(), gehaltenesPaket.size())) {
                pollfd antwort{gehalten, POLLIN, 0};
                char rest[1024];
                if (::poll(&antwort, 1, 10000) > 0)
                    (void)::recv(gehalten, rest, sizeof rest, 0);
            }
            ::close(gehalten);
            gehalten = -1;
            m_nachgereicht = true;
        }
        for (size_t i = 0; i < paare.size(); ++i) {
            Paar& p = paare[i];
            char daten[65536];
            if (fds[2 + 2 * i + 1].revents) {
                const ssize_t n = ::recv(p.server, daten, sizeof daten, 0);
                if (n <= 0 || !allesSchreiben(p.client, daten, n)) {
                    p.schliessen();
                    continue;
                }
            }
            if (!fds[2 + 2 * i].revents)
                continue;
            const ssize_t n = ::recv(p.client, daten, sizeof daten, 0);
            if (n <= 0) {
                p.schliessen();
                continue;
            }
            p.puffer.append(daten, n);
            while (p.client >= 0 && p.puffer.size() >= 4) {
                const auto b = [&p](int k) { return static_cast<unsigned char>(p.puffer.at(k)); };
                // The length is three little-endian bytes: 10 00 00 is a 16-byte payload, so 20
                // bytes must be buffered before the packet is handled; a partial packet waits in
                // puffer.
                const qsizetype laenge = b(0) | (b(1) << 8) | (b(2) << 16);
                if (p.puffer.size() < 4 + laenge)
                    break;
                const QByteArray paket = p.puffer.left(4 + laenge);
                p.puffer.remove(0, 4 + laenge);
                // Read once, so both checks below use one value even while the test thread rearms
                // it.
                const int falle = m_falle;
                // The client is cut off, but the server side stays open as gehalten, which keeps
                // the transaction open until the packet is due; client bytes still buffered are
                // dropped by the break.
                if (falle == verzoegert && istCommit(paket.mid(4))) {
                    m_falle = keine;
                    ::close(p.client);
                    gehalten = p.server;
                    gehaltenesPaket = paket;
                    faellig = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_verzoegerungMs.load());
                    p.client = p.server = -1;
                    m_abgebrochen = true;
                    break;
                }
                if (falle != keine && istCommit(paket.mid(4))) {
                    m_falle = keine;
                    // nachDerAntwort forwards the COMMIT and waits for one read of the answer;
                    // vorDemServer closes the connection without forwarding it.
                    if (falle == nachDerAntwort && allesSchreiben(p.server, paket.constData(), paket.size())) {
                        // The server's answer shows the commit has happened.
                        pollfd antwort{p.server, POLLIN, 0};
                        if (::poll(&antwort, 1, 10000) > 0)
                            (void)::recv(p.server, daten, sizeof daten, 0);
                    }
                    m_abgebrochen = true;
                    p.schliessen();
                    break;
                }
                if (!allesSchreiben(p.server, paket.constData(), paket.size()))
                    p.schliessen();
            }
        }
        // Removal waits until after the loop so that the slot indexes into fds stayed aligned with
        // paare during it.
        paare.erase(std::remove_if(paare.begin(), paare.end(), [](const Paar& p) { return p.client < 0; }),
                    paare.end());
        if (fds[1].revents) {
            const int c = ::accept(m_lauscher, nullptr, nullptr);
            if (c < 0)
                continue;
            if (m_verweigern) {
                ::close(c);
                continue;
            }
            const int s = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in ziel = loopback(m_zielPort);
            if (s < 0 || ::connect(s, reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel) != 0) {
                ::close(c);
                if (s >= 0)
                    ::close(s);
                continue;
            }
            Paar p;
            p.client = c;
            p.server = s;
            paare.push_back(p);
        }
    }
    for (Paar& p : paare)
        p.schliessen();
    if (gehalten >= 0)
        ::close(gehalten);
}
