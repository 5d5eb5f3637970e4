#pragma once
#include <QString>

class QWidget;

// The message service. Every box the program shows goes through here, in one
// of three forms: a plain box, a typed dialog, or a box with its own caption
// and symbol. Tests replace the service with a scripted one.
namespace Meldungen {

enum Knopf { KeinKnopf = 0, Ok = 1, Ja = 2, Nein = 4, Abbrechen = 8 };

enum class Form { Einfach, Dialog, Box };
enum class Typ { Information, Warnung, Bestaetigung, Fehler };
enum class Symbol { Kein, Warnung, Fehler, Information, Frage };

struct Anfrage {
    Form form = Form::Einfach;
    QString titel;               // caption of the box
    Symbol symbol = Symbol::Kein;
    Typ typ = Typ::Information;   // only for Form::Dialog
    int knoepfe = Ok;            // or-ed Knopf values
    int vorgabe = KeinKnopf;     // default button
    QString text;
};

class Dienst {
public:
    virtual ~Dienst() = default;
    // Shows the box and returns the button that closed it.
    virtual int zeigen(const Anfrage& anfrage) = 0;
};

// Replaces the service (tests); nullptr brings back the real boxes.
void setDienst(Dienst* dienst);
Dienst* dienst();

// A plain box with the OK button.
void ShowMessage(const QString& text);
// A typed dialog: the caption and symbol follow the type.
int MessageDlg(const QString& text, Typ typ, int knoepfe, int vorgabe = KeinKnopf);
// A box with a caption and symbol of its own.
int box(const QString& text, const QString& titel, Symbol symbol, int knoepfe, int vorgabe = KeinKnopf);

}
