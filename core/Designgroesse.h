#pragma once
#include <QtGlobal>
class QString;
class QWidget;

// Keeps a window at its design size: applies the pixel fonts its layout
// declares, then scales the window, its children and their pixel fonts by
// 96 / the screen's pixels per inch (with a ratio of 1 it scales nothing),
// then widens each label whose caption the machine's font makes wider than
// the label, as far as its neighbours leave room.
void Designgroesse_anwenden(QWidget* fenster);

// The scaling itself, by a given factor.
void Designgroesse_skalieren(QWidget* fenster, qreal faktor);

// The window layouts give their fonts in pixels, but a .ui font holds
// points only: a .ui declares a font's family and weight as its font and
// its pixel height in the dynamic property "pixelgroesse". This applies
// those heights to the window and its children, and widens labels as
// Designgroesse_anwenden does; a window that does not scale calls it
// instead of Designgroesse_anwenden.
void Pixelschriften_anwenden(QWidget* fenster);
