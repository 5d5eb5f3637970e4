#pragma once
#include <QVector>

#include "contacts/TKontakt.h"

// The contact record's fields, once: the property, the column its load
// reads, the kinds whose load reads it, and what Init makes of it. Init,
// LadeDaten and the tests walk these lists; the writers name their columns
// themselves, because their SQL and its order are fixed.
namespace Kontaktfeldtabelle {

// The kinds whose load reads a field.
enum Arten : unsigned {
    keine = 0,
    beiDebitor = 1,
    beiKreditor = 2,
    beiMitarbeiter = 4,
    beiAllen = beiDebitor | beiKreditor | beiMitarbeiter,
};

// What Init does with a text field.
enum class Start {
    leeren,   // the empty text
    Wert,     // the starting value given
    behalten, // keeps what it holds (KontaktArt is Init's argument)
};

struct Textfeld {
    const char* name;          // the property's name
    QString TgsKontakt::*feld;
    const char* spalte;        // the column LadeDaten reads; nullptr: none
    unsigned arten;            // the kinds whose load reads it
    Start start;
    const char* startwert;     // for Start::Wert
    bool alsJN = false;        // a J/N column kept as text: anything but "J" loads as "N"
};

struct Flag {
    const char* name;
    bool TgsKontakt::*feld;
    const char* spalte;        // the J/N column LadeDaten reads; nullptr: none
    unsigned arten;
    bool startwert;            // Init's value
};

// In the order the record declares them; the photo, Muster and the ESD
// date are not among them.
const QVector<Textfeld>& texte();
const QVector<Flag>& flags();

}
