#include "platform/SuchKombobox.h"
#include "platform/DbAbfrage.h"

#include <QCoreApplication>

#include <QApplication>
#include <QFocusEvent>
#include <QStringList>

SuchKombobox::SuchKombobox(QWidget* parent) : QComboBox(parent)
{
    // Typed text never becomes an item of its own.
    setInsertPolicy(QComboBox::NoInsert);
}

SuchKombobox::~SuchKombobox() = default;

void SuchKombobox::setAbfrage(DbAbfrage* abfrage)
{
    if (m_abfrage)
        disconnect(m_abfrage, nullptr, this, nullptr);
    m_abfrage = abfrage;
    if (abfrage) {
        connect(abfrage, &DbAbfrage::datenGeaendert, this, &SuchKombobox::neuFuellen);
        // While the application shuts down, the widgets may already be half
        // gone: then the query is only forgotten.
        connect(abfrage, &QObject::destroyed, this, [this] {
            if (!QCoreApplication::closingDown())
                neuFuellen();
        });
    }
    neuFuellen();
}

void SuchKombobox::setListFeld(const QString& feld)
{
    m_feld = feld;
    neuFuellen();
}

void SuchKombobox::neuFuellen()
{
    QStringList eintraege;
    int aktuell = -1;
    DbAbfrage* q = m_abfrage;
    if (q && q->isOpen() && !m_feld.isEmpty() && q->hatFeld(m_feld)) {
        const int spalte = q->spaltenIndex(m_feld);
        const int n = q->recordCount();
        eintraege.reserve(n);
        for (int i = 0; i < n; ++i)
            eintraege.append(DbAbfrage::alsText(q->wertAn(i, spalte)));
        aktuell = q->recNo() - 1;
    }
    const QSignalBlocker sperre(this);
    clear();
    addItems(eintraege);
    setCurrentIndex(aktuell);
    if (isEditable())
        setEditText(aktuell >= 0 ? itemText(aktuell) : QString());
}

int SuchKombobox::ItemIndex() const
{
    const int i = currentIndex();
    if (i >= 0 && isEditable() && currentText() != itemText(i))
        return -1;
    return i;
}

void SuchKombobox::setItemIndex(int index)
{
    const int i = index >= 0 && index < count() ? index : -1;
    setCurrentIndex(i);
    if (isEditable())
        setEditText(i >= 0 ? itemText(i) : QString());
}

QString SuchKombobox::Text() const { return currentText(); }

void SuchKombobox::setText(const QString& text)
{
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (isEditable())
        setEditText(text);
}

void SuchKombobox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    // Qt also takes the focus away for the box's own drop-down, for message
    // boxes and for other windows; only a move within the window is leaving.
    QWidget* neu = QApplication::focusWidget();
    if (neu && neu != this && !isAncestorOf(neu) && neu->window() == window())
        emit verlassen();
}
