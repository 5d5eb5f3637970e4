#pragma once
// Helpers for the tests of the contact windows and their shared contact
// fields: the messages, controls found by their names, typing as a user
// does, choosing in the postcode picker, and the notice. Header only; a test
// using it links the contact windows.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "core/TFKurzmeldung.h"
#include "tests/support/Notizhilfe.h"
#include "tests/support/Steuerelement.h"
#include "platform/DatenGitter.h"
#include "platform/SuchKombobox.h"
#include "tests/support/Modalhelfer.h"
#include "tests/support/TestDatenbank.h"

namespace Kontaktfensterhilfe {

// The messages of the contact fields and of the contact windows' saves.
inline const QString kMussfelder = QStringLiteral("Bitte füllen Sie die blauen \"Muss\"-Felder aus!");
inline const QString kKeinOrt = QStringLiteral("Es wurde kein Ort ausgewählt!");
inline const QString kKeinNeuerOrt = QStringLiteral("Es wurde kein neuer Ort ausgewählt!");
inline const QString kBegriffUnbekannt = QStringLiteral("Der eingegebene Begriff existiert nicht.");
inline const QString kAnredeGeloescht =
    QStringLiteral("Die zugehörige Anrede wurde gelöscht!\r\nDie Anrede muss daher neu zugeordnet werden!");

// The offscreen platform has no window manager that activates a window
// again once the picker has closed; the focus the window set shows then.
// (The closed picker still counts as active, and with it the window that
// holds it: the activation itself is waited for.)
inline void wiederAktivieren(QWidget* fenster)
{
    QWidget* oben = fenster->window();
    oben->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == oben);
    QVERIFY(QTest::qWaitForWindowActive(oben));
}

// The lookup rows the contact windows' tests draw on: two countries, six
// postcodes (two of them "5400", and "77777", whose row names no place),
// two active salutations and an inactive one, an active title and an
// inactive one.
inline void vorgabenAnlegen()
{
    TestDatenbank::ausfuehren(
        QStringLiteral("INSERT INTO LAENDER (LAND_ID, LAND) VALUES (1, \"Deutschland\"), (2, \"Schweiz\")"));
    TestDatenbank::ausfuehren(
        QStringLiteral("INSERT INTO PLZ (PLZ_ID, PLZ, ORT, BUNDESLAND, LAENDER_ID) VALUES "
                       "(1, \"80331\", \"München\", \"Bayern\", 1), (2, \"5400\", \"Baden\", \"Aargau\", 2), "
                       "(3, \"5400\", \"Ennetbaden\", \"Aargau\", 2), "
                       "(4, \"01067\", \"Dresden\", \"Sachsen\", 1), (5, \"20095\", \"Hamburg\", \"Hamburg\", 1), "
                       "(6, \"77777\", \"\", \"\", 1)"));
    TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO VORGABEN_ANREDE (ANREDE_ID, ANREDE, INAKTIV, POSITION) "
                                             "VALUES (2, \"Herr\", \"N\", 2), (3, \"Frau\", \"N\", 3), "
                                             "(4, \"Firma\", \"J\", 4)"));
    TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO VORGABEN_TITEL (TITEL_ID, TITEL, INAKTIV, POSITION) "
                                             "VALUES (2, \"Dr.\", \"N\", 2), (3, \"Prof.\", \"J\", 3)"));
}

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

// Whether the postcode picker opened, and with which search text.
struct Pickerbesuch {
    bool gezeigt = false;
    QString suchtext;
};

// A contact window's controls, found by their names; a missing one ends
// the test run.
template <typename W>
struct Steuerelemente {
    W* w;

    explicit Steuerelemente(W* fenster) : w(fenster) {}

    template <typename T = QLineEdit>
    T* c(const char* name) const
    {
        return steuerelement<T>(w, name);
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
    // Replaces the text of a search combo box's edit by typing; an empty
    // text deletes it.
    void tippeInListe(const char* name, const QString& text) const
    {
        SuchKombobox* l = liste(name);
        l->setFocus();
        l->lineEdit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(l->lineEdit(), Qt::Key_Delete);
        else
            QTest::keyClicks(l->lineEdit(), text);
    }
    // Leaves the current field for another control of the window.
    void weiter() const { ed("edStrasse2")->setFocus(); }

    // Types the postcode and leaves the field. A picker is expected when
    // zeile > -2; it is answered with that row (negative: cancelled).
    Pickerbesuch postleitzahlTippen(const QString& plz, int zeile) const
    {
        Pickerbesuch besuch;
        if (zeile > -2) {
            beimNaechstenModalenFenster([&besuch, zeile](QWidget* picker) {
                besuch.gezeigt = true;
                besuch.suchtext = picker->findChild<QLineEdit*>(QStringLiteral("edSuche"))->text();
                imPickerWaehlen(picker, zeile);
            });
        }
        tippe("edPLZ", plz);
        weiter();
        return besuch;
    }

    // Clicks "..." beside the postcode; the picker that opens is answered
    // with that row (negative: cancelled).
    Pickerbesuch postleitzahlKnopf(int zeile) const
    {
        Pickerbesuch besuch;
        beimNaechstenModalenFenster([&besuch, zeile](QWidget* picker) {
            besuch.gezeigt = true;
            besuch.suchtext = picker->findChild<QLineEdit*>(QStringLiteral("edSuche"))->text();
            imPickerWaehlen(picker, zeile);
        });
        QTest::mouseClick(c<QToolButton>("JvXPButton_PLZ"), Qt::LeftButton);
        return besuch;
    }
};

}
