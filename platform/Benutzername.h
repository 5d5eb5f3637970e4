#pragma once
#include <QString>

#include <pwd.h>
#include <sys/types.h>

// The name of the operating-system account running the program. Empty when
// the account has no entry in the user database; a failed lookup raises
// Fehler with the system's text for the error.
QString Windows_Benutzername();

// The same for a given account, through a given lookup with the signature
// of getpwuid_r (tests hand in one that fails).
using Kontoabfrage = int (*)(uid_t, passwd*, char*, size_t, passwd**);
QString Benutzername_des_Kontos(uid_t konto, Kontoabfrage abfrage = ::getpwuid_r);
