#pragma once
#include <QString>

// The name of the operating-system account running the program.
QString Windows_Benutzername();
