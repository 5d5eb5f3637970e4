#pragma once
// Helpers for the tests of the contact windows and their shared contact
// fields: controls found by their names, typing as a user does, choosing in
// the postcode picker, and the notice. Header only; a test using it links
// the contact windows.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/TFKurzmeldung.h"
#include "platform/DatenGitter.h"
#include "platform/SuchKombobox.h"

namespace Kontaktfensterhilfe {

// A window's controls, found by their names; a missing one ends the test
// run.
template <typename W>
struct Steuerelemente {
    W* w;

    explicit Steuerelemente(W* fenster) : w(fenster) {}

    template <typename T = QLineEdit>
    T* c(const char* name) const
    {
        T* gefunden = w->template findChild<T*>(QLatin1String(name));
        if (!gefunden)
            qFatal("Steuerelement %s fehlt", name);
        return gefunden;
    }
    QLineEdit* ed(const char* name) const { return c<QLineEdit>(name); }
    SuchKombobox* liste(const char* name) const { return c<SuchKombobox>(name); }

    // Replaces the field's text by typing; an empty text deletes it.
    void tippe(const char* name, const QString& text) const
    {
        QLineEdit* e = ed(name);
        e->setFocus();
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, text);
    }
};

// Picks a row of the postcode picker's list, as a click does, and closes
// the picker with "F2 Weiter"; a negative row cancels it with "Fx Abbruch".
inline void imPickerWaehlen(QWidget* picker, int zeile)
{
    if (zeile < 0) {
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("btnAbbruch")), Qt::LeftButton);
        return;
    }
    auto* gitter = picker->findChild<DatenGitter*>(QStringLiteral("DBGrid1"));
    const QRect r = gitter->visualRect(gitter->model()->index(zeile, 0));
    QTest::mouseClick(gitter->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("btnWeiter")), Qt::LeftButton);
}

// Whether the notice shows with this title.
inline bool notizGezeigt(const QString& titel)
{
    return FKurzmeldung->isVisible() && FKurzmeldung->findChild<QLabel*>(QStringLiteral("lbl0"))->text() == titel;
}

}
