#include "platform/Benutzername.h"

#include <pwd.h>
#include <unistd.h>

QString Windows_Benutzername()
{
    // An account without an entry in the password database has no name;
    // the sign-in then simply opens with an empty login name.
    const passwd* eintrag = getpwuid(geteuid());
    if (!eintrag || !eintrag->pw_name)
        return QString();
    return QString::fromLocal8Bit(eintrag->pw_name);
}
