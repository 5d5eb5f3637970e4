#include "contacts/TfdmKontakt.h"

#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "core/TFDM.h"

QPointer<TfdmKontakt> fdmKontakt;

KontaktDatenquelle::KontaktDatenquelle(DbAbfrage* dataSet, QObject* parent)
    : QObject(parent), m_dataSet(dataSet)
{
}

TfdmKontakt::TfdmKontakt(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("fdmKontakt"));
    DbVerbindung* con = FDM ? FDM->MyCon : nullptr;
    quKontakt = new DbAbfrage(con, this);
    quKontakt->setObjectName(QStringLiteral("quKontakt"));
    dsKontakt = new KontaktDatenquelle(quKontakt, this);
    dsKontakt->setObjectName(QStringLiteral("dsKontakt"));
    quSpeichern = new DbAbfrage(con, this);
    quSpeichern->setObjectName(QStringLiteral("quSpeichern"));
}

TfdmKontakt::~TfdmKontakt() = default;
