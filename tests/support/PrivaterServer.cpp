/*
 * Starts and stops the server by sourcing scripts/dbserver.sh in bash with the object's temporary
 * folder, and reads the port the script prints. It pauses and continues the server with signals
 * sent to the PID in mariadb.pid in that folder. m_angehalten is set by anhalten, so fortsetzen
 * and the destructor send SIGCONT only after a pause. The destructor continues the process before
 * stopping it, so the stop script does not meet a stopped process.
 */
#include "tests/support/PrivaterServer.h"

#include "platform/Fehleranzeige.h"

#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <signal.h>
#include <sys/types.h>

namespace {

QString skript() { return QStringLiteral(HALVARO_SOURCE_DIR "/scripts/dbserver.sh"); }

// The command is the -c script and "bash" becomes $0, so the arguments arrive as $1, $2 and so on.
// Not finishing within 120 s, a crash or a nonzero exit raises Fehler with stderr; otherwise the
// trimmed stdout is returned.
QString bash(const QString& befehl, const QStringList& argumente)
{
    QProcess p;
    p.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"), befehl, QStringLiteral("bash")} + argumente);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw Fehler(QStringLiteral("Privater Server: %1").arg(QString::fromLocal8Bit(p.readAllStandardError())));
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

}

PrivaterServer::PrivaterServer()
{
    if (!m_ordner.isValid())
        throw Fehler(QStringLiteral("Privater Server: kein temporärer Ordner"));
    const QString ausgabe =
        bash(QStringLiteral(". \"$1\" && db_start \"$2\" >/dev/null && echo \"$DB_PORT\""), {skript(), m_ordner.path()});
    // Only the last output line is taken; a non-number there gives 0 and is refused below.
    m_port = ausgabe.section(QLatin1Char('\n'), -1).toInt();
    if (m_port == 0)
        throw Fehler(QStringLiteral("Privater Server: kein Port (%1)").arg(ausgabe));
}

PrivaterServer::~PrivaterServer()
{
    // Errors are swallowed, because a destructor must not throw.
    try {
        fortsetzen();
        bash(QStringLiteral(". \"$1\" && db_stop \"$2\""), {skript(), m_ordner.path()});
    } catch (...) {
    }
}

qint64 PrivaterServer::pid() const
{
    QFile f(m_ordner.filePath(QStringLiteral("mariadb.pid")));
    if (!f.open(QIODevice::ReadOnly))
        throw Fehler(QStringLiteral("Privater Server: keine PID-Datei"));
    // The trimmed file content; text that is not a number gives 0.
    return QString::fromLatin1(f.readAll()).trimmed().toLongLong();
}

void PrivaterServer::anhalten()
{
    const qint64 nummer = pid();
    ::kill(static_cast<pid_t>(nummer), SIGSTOP);
    m_angehalten = true;
    // The signal arrives asynchronously: wait until the process is stopped
    // (state "T" in /proc), so no statement slips through before it.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 5000) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(nummer));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray zeile = stat.readAll();
            // A stat line reads "pid (comm) state …", and comm may itself hold ')' or spaces, so
            // the last ')' is searched. For "123 (mariadbd) T" it is at 13, and the state sits at
            // 15, past the space.
            const int ende = zeile.lastIndexOf(')');
            if (ende > 0 && zeile.size() > ende + 2 && zeile.at(ende + 2) == 'T')
                return;
        }
        QThread::msleep(5);
    }
    // m_angehalten is already true here, so the destructor still sends SIGCONT.
    throw Fehler(QStringLiteral("Privater Server: der Prozess hält nicht an"));
}

void PrivaterServer::fortsetzen()
{
    // Without an earlier anhalten no signal is sent, so calling this twice, or from the
    // destructor, does nothing.
    if (!m_angehalten)
        return;
    ::kill(static_cast<pid_t>(pid()), SIGCONT);
    m_angehalten = false;
}
