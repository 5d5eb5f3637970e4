#pragma once
#include <QtGlobal>
class QString;
class QWidget;

// Keeps a window at its design size: sets the pixel fonts its layout gives
// (Pixelschriften_setzen), then scales the window, its children and their
// pixel fonts by 96 / the screen's pixels per inch. With a ratio of 1 it
// changes only the fonts.
void Designgroesse_anwenden(QWidget* fenster);

// The fonts of a layout in pixels: every widget of the window whose
// property "pixelSchrift" holds "family, size px" or "family, size px,
// fett" (bold) gets that font. A .ui file's font element holds points only.
void Pixelschriften_setzen(QWidget* fenster);

// The scaling itself, by a given factor.
void Designgroesse_skalieren(QWidget* fenster, qreal faktor);

// Sets a font of a family at a size in pixels, as the window layouts give
// their fonts (a .ui file stores only point sizes).
void pixelSchrift(QWidget* w, const QString& familie, int pixel, bool fett = false);
