#include "Instanzen.h"

#include <QCoreApplication>

#include "TDB_Key.h"
#include "TFDM.h"
#include "TFKurzmeldung.h"
#include "TFMain.h"

void ErzeugeInstanzen()
{
    auto* haupt = new TFMain;
    FMain = haupt;
    FDM = new TFDM(QCoreApplication::instance());
    fdmDB_Key = new TfdmDB_Key(QCoreApplication::instance());
    FKurzmeldung = new TFKurzmeldung(haupt);
}
