#pragma once
#include <QtGlobal>

// The user's colour scheme: toolkit colour values ($00BBGGRR, see Farben.h).
struct rFarbschema {
    qint32 MenuPanel = 0;
    qint32 FormularPanel = 0;
    qint32 Hintergrund = 0;
    qint32 Grid_Color = 0;
    qint32 CtrlGrid_Color = 0;
    qint32 CtrlGrid_Select = 0;
    qint32 CtrlGrid_DBEdit = 0;
    qint32 GroupBox = 0;
    qint32 CtrlGrid = 0;
    qint32 Feld_nurlesen = 0;
    qint32 Feld_soll = 0;
    qint32 Feld_muss = 0;
};
extern rFarbschema Farbschema;

// Loads Farbschema from the settings store; stops at the first value that
// is no integer (raising KonvertierungsFehler), keeping the colours before it.
void Farbschema_lesen();

// The program's highlight: every list, drop-down and grid shows its
// highlighted entry in these colours, readable at a contrast of 6 : 1
// (the toolkit's default blue under white reaches only 3.7 : 1). Sets them
// in the application's palette; the program-wide instances are made after it.
void Markierungsfarben_setzen();
