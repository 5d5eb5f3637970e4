#pragma once
#include <QColor>
#include <QtGlobal>

// The toolkit's colour values are integers $00BBGGRR (red in the low byte).
QColor toolkitFarbe(qint32 wert);
qint32 toolkitWert(const QColor& farbe);
