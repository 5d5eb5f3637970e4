/*
 * Creates the three named queries for the rights loader and store. fdmBenutzerrechte holds the
 * instance in a QPointer, which becomes null once the object is destroyed.
 */
#include "access/TfdmBenutzerrechte.h"

#include "platform/DbAbfrage.h"

QPointer<TfdmBenutzerrechte> fdmBenutzerrechte;

TfdmBenutzerrechte::TfdmBenutzerrechte(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("fdmBenutzerrechte"));
    quBR = neueAbfrage(this, QStringLiteral("quBR"));
    quSpeichern = neueAbfrage(this, QStringLiteral("quSpeichern"));
    quSuchen = neueAbfrage(this, QStringLiteral("quSuchen"));
}

TfdmBenutzerrechte::~TfdmBenutzerrechte() = default;
