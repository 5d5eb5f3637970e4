#include "access/TfdmBenutzerrechte.h"

#include "platform/DbAbfrage.h"
#include "core/TFDM.h"

QPointer<TfdmBenutzerrechte> fdmBenutzerrechte;

TfdmBenutzerrechte::TfdmBenutzerrechte(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("fdmBenutzerrechte"));
    DbVerbindung* con = FDM ? FDM->MyCon : nullptr;
    quBR = new DbAbfrage(con, this);
    quBR->setObjectName(QStringLiteral("quBR"));
    quSpeichern = new DbAbfrage(con, this);
    quSpeichern->setObjectName(QStringLiteral("quSpeichern"));
    quSuchen = new DbAbfrage(con, this);
    quSuchen->setObjectName(QStringLiteral("quSuchen"));
}

TfdmBenutzerrechte::~TfdmBenutzerrechte() = default;
