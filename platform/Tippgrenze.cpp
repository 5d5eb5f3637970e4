#include "platform/Tippgrenze.h"

#include <QLineEdit>

namespace {

// The first n characters of a text, as UTF-16 units.
int einheitenFuer(const QString& text, int n)
{
    int i = 0;
    for (; i < text.size() && n > 0; --n)
        i += (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return i;
}

}

Tippgrenze::Tippgrenze(QLineEdit* edit, int laenge)
    : QObject(edit), m_edit(edit), m_laenge(laenge), m_bisher(edit->text())
{
    connect(edit, &QLineEdit::textChanged, this, [this] { m_bisher = m_edit->text(); });
    connect(edit, &QLineEdit::textEdited, this, &Tippgrenze::bearbeitet);
}

int Tippgrenze::zeichen(const QString& text)
{
    return static_cast<int>(text.toUcs4().size());
}

void Tippgrenze::bearbeitet(const QString& neu)
{
    const int erlaubt = qMax(m_laenge, zeichen(m_bisher));
    if (zeichen(neu) <= erlaubt)
        return;
    // The part of the text that the user replaced lies between what the old
    // and the new text have in common at their start and their end; neither
    // border may fall between the two halves of a character.
    const int alt = static_cast<int>(m_bisher.size());
    const int jetzt = static_cast<int>(neu.size());
    int vorne = 0;
    while (vorne < alt && vorne < jetzt && m_bisher.at(vorne) == neu.at(vorne))
        ++vorne;
    if (vorne > 0 && m_bisher.at(vorne - 1).isHighSurrogate())
        --vorne;
    int hinten = 0;
    while (hinten < alt - vorne && hinten < jetzt - vorne
           && m_bisher.at(alt - 1 - hinten) == neu.at(jetzt - 1 - hinten))
        ++hinten;
    if (hinten > 0 && m_bisher.at(alt - hinten).isLowSurrogate())
        --hinten;
    const QString davor = m_bisher.left(vorne);
    const QString danach = m_bisher.right(hinten);
    const QString eingefuegt = neu.mid(vorne, jetzt - vorne - hinten);
    const int platz = qMax(0, erlaubt - zeichen(davor) - zeichen(danach));
    const QString passt = eingefuegt.left(einheitenFuer(eingefuegt, platz));
    m_edit->setText(davor + passt + danach);
    m_edit->setCursorPosition(static_cast<int>(davor.size() + passt.size()));
}
