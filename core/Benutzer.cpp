#include "core/Benutzer.h"

rUser User;
