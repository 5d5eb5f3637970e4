#pragma once
#include <QObject>
#include <QString>

class QLineEdit;

// Keeps typing from making an edit's text longer than its limit, counted in
// characters (a character outside the Basic Multilingual Plane is one, not
// two UTF-16 units). Unlike QLineEdit::setMaxLength it leaves texts that the
// program sets alone: a stored value longer than the limit is shown and
// saved whole, and the user may shorten it but not lengthen it. Typed,
// pasted and dropped text is cut to what still fits, never inside a
// character.
class Tippgrenze : public QObject {
public:
    // Belongs to the edit.
    Tippgrenze(QLineEdit* edit, int laenge);

    // The number of characters of a text.
    static int zeichen(const QString& text);

private:
    void bearbeitet(const QString& neu);

    QLineEdit* m_edit;
    int m_laenge;
    QString m_bisher;
};
