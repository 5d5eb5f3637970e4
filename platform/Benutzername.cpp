#include "platform/Benutzername.h"

#include "platform/Fehleranzeige.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

QString Windows_Benutzername() { return Benutzername_des_Kontos(geteuid()); }

QString Benutzername_des_Kontos(uid_t konto, Kontoabfrage abfrage)
{
    const long vorschlag = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> puffer(vorschlag > 0 ? static_cast<std::size_t>(vorschlag) : 1024);
    passwd eintrag{};
    passwd* gefunden = nullptr;
    for (;;) {
        const int fehler = abfrage(konto, &eintrag, puffer.data(), puffer.size(), &gefunden);
        // Too small a buffer is no failure of the lookup: ask again with more room.
        if (fehler == ERANGE && puffer.size() < (1u << 20)) {
            puffer.resize(puffer.size() * 2);
            continue;
        }
        if (fehler != 0)
            throw Fehler(QString::fromLocal8Bit(std::strerror(fehler)));
        break;
    }
    // An account without an entry in the user database has no name; the
    // sign-in then simply opens with an empty login name.
    if (!gefunden || !gefunden->pw_name)
        return QString();
    return QString::fromLocal8Bit(gefunden->pw_name);
}
