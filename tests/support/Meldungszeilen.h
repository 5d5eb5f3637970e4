#pragma once
// The boxes a test saw, each as one line with everything the user sees of
// it, and the same lines built for the expected side:
//   a box:            caption|symbol|buttons|default button|text
//   a dialog:         Dialog|type|buttons|default button|text
//   a plain message:  Einfach|text
// Symbol, type and buttons are their numbers in Meldungen.
#include <QString>
#include <QStringList>

#include "platform/Meldungen.h"
#include "tests/support/SkriptMeldungen.h"

namespace Meldungszeilen {

inline QString box(const QString& titel, Meldungen::Symbol symbol, int knoepfe, int vorgabe, const QString& text)
{
    return QStringLiteral("%1|%2|%3|%4|%5").arg(titel).arg(int(symbol)).arg(knoepfe).arg(vorgabe).arg(text);
}

inline QString dialog(Meldungen::Typ typ, int knoepfe, const QString& text, int vorgabe = Meldungen::KeinKnopf)
{
    return QStringLiteral("Dialog|%1|%2|%3|%4").arg(int(typ)).arg(knoepfe).arg(vorgabe).arg(text);
}

inline QString einfach(const QString& text) { return QStringLiteral("Einfach|") + text; }

inline QString zeile(const Meldungen::Anfrage& a)
{
    switch (a.form) {
    case Meldungen::Form::Box: return box(a.titel, a.symbol, a.knoepfe, a.vorgabe, a.text);
    case Meldungen::Form::Dialog: return dialog(a.typ, a.knoepfe, a.text, a.vorgabe);
    case Meldungen::Form::Einfach: break;
    }
    return einfach(a.text);
}

inline QStringList boxen(const SkriptMeldungen& m)
{
    QStringList l;
    for (const Meldungen::Anfrage& a : m.boxen())
        l << zeile(a);
    return l;
}

}
