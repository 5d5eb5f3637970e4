/*
 * Routes every message box through one Dienst: each entry point fills an Anfrage and passes it to
 * dienst(), which is the installed service or, when none is set, EchteBoxen, a QMessageBox over
 * the active window.
 */
#include "platform/Meldungen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Meldungen {
namespace {

QMessageBox::Icon qtSymbol(Symbol s)
{
    switch (s) {
    case Symbol::Warnung: return QMessageBox::Warning;
    case Symbol::Fehler: return QMessageBox::Critical;
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Kein: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtKnopf(int k)
{
    switch (k) {
    case Ok: return QMessageBox::Ok;
    case Ja: return QMessageBox::Yes;
    case Nein: return QMessageBox::No;
    case Abbrechen: return QMessageBox::Cancel;
    default: return QMessageBox::NoButton;
    }
}

class EchteBoxen : public Dienst {
public:
    int zeigen(const Anfrage& a) override
    {
        QMessageBox box(qtSymbol(a.symbol), a.titel, a.text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        // Plain text, so markup in a message appears literally instead of being rendered.
        box.setTextFormat(Qt::PlainText);
        // Each Knopf bit set in knoepfe adds its standard button.
        for (int k : {Ja, Nein, Ok, Abbrechen})
            if (a.knoepfe & k)
                box.addButton(qtKnopf(k));
        if (a.vorgabe != KeinKnopf)
            box.setDefaultButton(qtKnopf(a.vorgabe));
        const int r = box.exec();
        // exec() returns the StandardButton that was pressed; it is mapped back to its Knopf bit.
        for (int k : {Ok, Ja, Nein, Abbrechen})
            if (r == qtKnopf(k))
                return k;
        // Closed by the window's close box: the box's escape answer.
        return (a.knoepfe & Abbrechen) ? Abbrechen : (a.knoepfe & Nein) ? Nein : Ok;
    }
};

EchteBoxen g_echt;
Dienst* g_dienst = nullptr;

}

void setDienst(Dienst* d) { g_dienst = d; }
// Without setDienst, or after setDienst(nullptr), the static EchteBoxen instance answers.
Dienst* dienst() { return g_dienst ? g_dienst : &g_echt; }

void ShowMessage(const QString& text)
{
    Anfrage a;
    a.form = Form::Einfach;
    // The plain form takes the application's name as caption and keeps the default Ok button and
    // no symbol.
    a.titel = QApplication::applicationName();
    a.text = text;
    dienst()->zeigen(a);
}

int MessageDlg(const QString& text, Typ typ, int knoepfe, int vorgabe)
{
    Anfrage a;
    a.form = Form::Dialog;
    a.typ = typ;
    switch (typ) {
    case Typ::Information: a.titel = QStringLiteral("Information"); a.symbol = Symbol::Information; break;
    case Typ::Warnung: a.titel = QStringLiteral("Warnung"); a.symbol = Symbol::Warnung; break;
    case Typ::Bestaetigung: a.titel = QStringLiteral("Bestätigen"); a.symbol = Symbol::Frage; break;
    case Typ::Fehler: a.titel = QStringLiteral("Fehler"); a.symbol = Symbol::Fehler; break;
    }
    // knoepfe and vorgabe are passed on as given; EchteBoxen sets a default button only when
    // vorgabe is not KeinKnopf.
    a.knoepfe = knoepfe;
    a.vorgabe = vorgabe;
    a.text = text;
    return dienst()->zeigen(a);
}

int box(const QString& text, const QString& titel, Symbol symbol, int knoepfe, int vorgabe)
{
    Anfrage a;
    a.form = Form::Box;
    a.titel = titel;
    a.symbol = symbol;
    a.knoepfe = knoepfe;
    a.vorgabe = vorgabe;
    a.text = text;
    return dienst()->zeigen(a);
}

}
