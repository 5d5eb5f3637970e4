/*
 * Builds the contact data module: the search query, which keeps its statement between runs, a data
 * source over that query for the search grid, and the query that saves.
 */
#include "contacts/TfdmKontakt.h"

#include "platform/DbAbfrage.h"

QPointer<TfdmKontakt> fdmKontakt;

KontaktDatenquelle::KontaktDatenquelle(DbAbfrage* dataSet, QObject* parent)
    : QObject(parent), m_dataSet(dataSet)
{
}

TfdmKontakt::TfdmKontakt(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("fdmKontakt"));
    quKontakt = neueAbfrage(this, QStringLiteral("quKontakt"));
    // The search runs the same statement at every keystroke.
    quKontakt->setAnweisungBehalten(true);
    // Made after quKontakt, since the data source takes that query's pointer when it is
    // constructed.
    dsKontakt = new KontaktDatenquelle(quKontakt, this);
    dsKontakt->setObjectName(QStringLiteral("dsKontakt"));
    quSpeichern = neueAbfrage(this, QStringLiteral("quSpeichern"));
}

TfdmKontakt::~TfdmKontakt() = default;
