#pragma once
#include <QtGlobal>
class QString;
class QWidget;

// Keeps a window at its design size: scales the window, its children and
// their pixel fonts by 96 / the screen's pixels per inch. With a ratio of 1
// it changes nothing.
void Designgroesse_anwenden(QWidget* fenster);

// The scaling itself, by a given factor.
void Designgroesse_skalieren(QWidget* fenster, qreal faktor);

// Sets a font of a family at a size in pixels, as the window layouts give
// their fonts (a .ui file stores only point sizes).
void pixelSchrift(QWidget* w, const QString& familie, int pixel, bool fett = false);
