#include "TFMainSchnittstelle.h"

QPointer<TFMainSchnittstelle> FMain;
