/*
 * Defines FMain, a QPointer that clears itself when its window is destroyed.
 */
#include "core/TFMainSchnittstelle.h"

QPointer<TFMainSchnittstelle> FMain;
