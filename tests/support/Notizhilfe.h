#pragma once
#include <QLabel>
#include <QString>

#include "core/TFKurzmeldung.h"

// Whether the short notice shows with this title (what the saves show,
// "Gespeichert!", unless another is named).
inline bool notizGezeigt(const QString& titel = QStringLiteral("Gespeichert!"))
{
    return FKurzmeldung && FKurzmeldung->isVisible()
        && FKurzmeldung->findChild<QLabel*>(QStringLiteral("lbl0"))->text() == titel;
}
