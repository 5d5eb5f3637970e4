#pragma once
// Helpers for the tests of the two list editors (user groups, reference
// tables): what the list shows, choosing and double-clicking a row, the
// rows of the table, and the boxes shown, each as one line of text.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStringList>
#include <QtTest>

#include "core/TFDM.h"
#include "app/TFMain.h"
#include "core/TFKurzmeldung.h"
#include "tests/support/Notizhilfe.h"
#include "platform/DatenPanelListe.h"
#include "platform/DbAbfrage.h"
#include "platform/Meldungen.h"
#include "tests/support/Meldungszeilen.h"
#include "tests/support/SkriptMeldungen.h"
#include "tests/support/TestDatenbank.h"

namespace Listenhilfe {

// Keys of new rows start here: the rows a test lays out have smaller ones.
constexpr int kNeueSchluessel = 50;

inline DatenPanelListe* liste(QWidget* fenster) { return fenster->findChild<DatenPanelListe*>(QStringLiteral("DBCtrlGrid1")); }

// The texts of the list's panels, top to bottom.
inline QStringList texte(QWidget* fenster)
{
    QStringList t;
    DatenPanelListe* l = liste(fenster);
    for (int i = 0; i < l->zeilen(); ++i)
        t << l->model()->index(i, 0).data().toString();
    return t;
}

// The current row's text; "<keine>" without a current row.
inline QString aktuell(QWidget* fenster)
{
    DatenPanelListe* l = liste(fenster);
    const int z = l->aktuelleZeile();
    return z < 0 ? QStringLiteral("<keine>") : l->model()->index(z, 0).data().toString();
}

inline QModelIndex zeileMit(QWidget* fenster, const QString& text)
{
    DatenPanelListe* l = liste(fenster);
    for (int i = 0; i < l->zeilen(); ++i)
        if (l->model()->index(i, 0).data().toString() == text)
            return l->model()->index(i, 0);
    return QModelIndex();
}

// A click on the row with the text.
inline bool waehle(QWidget* fenster, const QString& text)
{
    const QModelIndex i = zeileMit(fenster, text);
    if (!i.isValid())
        return false;
    DatenPanelListe* l = liste(fenster);
    l->scrollTo(i);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(i).center());
    return aktuell(fenster) == text;
}

inline void doppelklick(QWidget* fenster, const QPoint& punkt)
{
    QTest::mouseDClick(liste(fenster)->viewport(), Qt::LeftButton, {}, punkt);
}

inline bool doppelklick(QWidget* fenster, const QString& text)
{
    const QModelIndex i = zeileMit(fenster, text);
    if (!i.isValid())
        return false;
    liste(fenster)->scrollTo(i);
    doppelklick(fenster, liste(fenster)->visualRect(i).center());
    return true;
}

inline QAction* aktion(QWidget* fenster, const char* name) { return fenster->findChild<QAction*>(QLatin1String(name)); }

// The controls that the modes switch, as one line: which are shown and
// enabled. "browse" and "edit" are the two expected lines.
inline QString modus(QWidget* fenster)
{
    const auto an = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    const auto knopf = [&](const char* name) {
        return an(fenster->findChild<QAbstractButton*>(QLatin1String(name))->isEnabled());
    };
    return QStringLiteral("Edit1=%1 Label1=%2 Liste=%3 Up=%4 down=%5 F2=%6%7 F3=%8%9 F7=%10%11 F12=%12%13")
        .arg(an(fenster->findChild<QLineEdit*>(QStringLiteral("Edit1"))->isVisible()),
             an(fenster->findChild<QLabel*>(QStringLiteral("Label1"))->isVisible()), an(liste(fenster)->isEnabled()),
             an(fenster->findChild<QWidget*>(QStringLiteral("ToolButton_Up"))->isVisible()),
             an(fenster->findChild<QWidget*>(QStringLiteral("ToolButton_down"))->isVisible()),
             an(aktion(fenster, "actAnlegen")->isEnabled()), knopf("BitBtn1"),
             an(aktion(fenster, "actLoeschen")->isEnabled()), knopf("BitBtn4"))
        .arg(an(aktion(fenster, "actSpeichern")->isEnabled()), knopf("BitBtn2"),
             an(aktion(fenster, "actAbbruch")->isEnabled()), knopf("BitBtn5"));
}
inline const QString kBrowse = QStringLiteral("Edit1=0 Label1=0 Liste=1 Up=1 down=1 F2=11 F3=11 F7=00 F12=00");
inline const QString kEdit = QStringLiteral("Edit1=1 Label1=1 Liste=0 Up=0 down=0 F2=00 F3=00 F7=11 F12=11");

// New rows of the table get keys from kNeueSchluessel on (after the rows
// with greater keys are gone).
inline void neueSchluesselAb(const QString& tabelle)
{
    TestDatenbank::ausfuehren(QStringLiteral("ALTER TABLE %1 AUTO_INCREMENT = %2").arg(tabelle).arg(kNeueSchluessel));
}

// Rows "key|text|INAKTIV|POSITION" into a table of the layout.
inline void anlegen(const QString& tabelle, const QString& id, const QString& feld, const QStringList& zeilen)
{
    for (const QString& z : zeilen) {
        const QStringList t = z.split(QLatin1Char('|'));
        TestDatenbank::ausfuehren(QStringLiteral("INSERT INTO %1 (%2, %3, INAKTIV, POSITION) VALUES (:K, :T, :I, :P)")
                                      .arg(tabelle, id, feld),
                                  {{QStringLiteral("K"), t.at(0).toInt()},
                                   {QStringLiteral("T"), t.at(1)},
                                   {QStringLiteral("I"), t.at(2)},
                                   {QStringLiteral("P"), t.at(3).toInt()}});
    }
}

// Every row with a key from ab on, as "key|text|INAKTIV|POSITION"; a new row
// reads "neu" for its key, and for its POSITION when that equals its key.
inline QStringList zeilen(const QString& tabelle, const QString& id, const QString& feld, int ab)
{
    DbAbfrage q(FDM->MyCon);
    q.setSQL(QStringLiteral("SELECT %1, %2, INAKTIV, POSITION FROM %3 WHERE %1 >= :AB ORDER BY %1").arg(id, feld, tabelle));
    q.setZahl(QStringLiteral("AB"), QString::number(ab));
    q.open();
    QStringList l;
    for (q.first(); !q.eof(); q.next()) {
        QString k = q.feldText(id);
        QString p = q.feldText(QStringLiteral("POSITION"));
        if (k.toInt() >= kNeueSchluessel) {
            if (p == k)
                p = QStringLiteral("neu");
            k = QStringLiteral("neu");
        }
        l << QStringList{k, q.feldText(feld), q.feldText(QStringLiteral("INAKTIV")), p}.join(QLatin1Char('|'));
    }
    return l;
}

using Meldungszeilen::box;
using Meldungszeilen::boxen;
using Meldungszeilen::dialog;
inline QString hinweis(const QString& text) { return box(QStringLiteral("Hinweis"), Meldungen::Symbol::Warnung, Meldungen::Ok, 0, text); }

// The second line of the first-entry message, without its full stop.
inline const QString kErsterEintrag = QStringLiteral("Der markierte Datensatz kann nicht verschoben werden!\r\n"
                                                     "Der erste (leere) Eintrag muss zwingend an erster Position "
                                                     "verbleiben");
inline const int kJaNein = Meldungen::Ja | Meldungen::Nein;

inline QLineEdit* Edit1(QWidget* fenster) { return fenster->findChild<QLineEdit*>(QStringLiteral("Edit1")); }

// The rows with one replaced by neu; with no row to replace, neu added. A
// row to replace that is not there is a fault of the test's table, which
// would otherwise expect "nothing written".
inline QStringList mit(QStringList zeilen, const QString& ersetzt, const QString& neu)
{
    if (ersetzt.isEmpty()) {
        zeilen << neu;
        return zeilen;
    }
    if (!zeilen.contains(ersetzt))
        qFatal("Listenhilfe::mit: Zeile \"%s\" fehlt", qPrintable(ersetzt));
    for (QString& z : zeilen)
        if (z == ersetzt)
            z = neu;
    return zeilen;
}

// Queues the answers of the boxes expected (a box line ending in "|Ja" or
// "|Nein" is answered so, any other with OK); returns the box lines
// without their answers.
inline QStringList antworten(SkriptMeldungen& m, const QStringList& erwartet)
{
    QStringList boxen;
    for (const QString& b : erwartet) {
        boxen << b.section(QLatin1Char('|'), 0, 4);
        m.antworte(b.endsWith(QLatin1String("|Ja"))     ? Meldungen::Ja
                   : b.endsWith(QLatin1String("|Nein")) ? Meldungen::Nein
                                                        : Meldungen::Ok);
    }
    return boxen;
}

// Edit mode with the text typed: F2 when umbenennen is empty, otherwise a
// double-click on that row (which puts its text into Edit1 and greys the
// list).
inline void bearbeiten(QWidget* fenster, const QString& umbenennen, const QString& eingabe)
{
    if (umbenennen.isEmpty()) {
        aktion(fenster, "actAnlegen")->trigger();
    } else {
        QVERIFY(doppelklick(fenster, umbenennen));
        QCOMPARE(Edit1(fenster)->text(), umbenennen);
        QCOMPARE(liste(fenster)->feld()->textFarbe(), QColor(0x8D, 0x8D, 0x8D));
    }
    QCOMPARE(modus(fenster), kEdit);
    Edit1(fenster)->setText(eingabe);
}

// The answer to F3: the refusal when antwort is 0, else the question.
inline QString loeschBox(int antwort)
{
    return antwort == 0 ? box(QStringLiteral("Information!"), Meldungen::Symbol::Warnung, Meldungen::Ok, 0,
                              QStringLiteral("Dieser Datensatz darf nicht gelöscht werden!"))
                        : box(QStringLiteral("Sicherheitsabfrage"), Meldungen::Symbol::Frage, kJaNein, Meldungen::Nein,
                              QStringLiteral("Soll der markierte Datensatz wirklich gelöscht werden?"));
}

// The error display's box with the server's text.
inline QString fehlerBox(const QString& text)
{
    return box(QStringLiteral("Halvaro"), Meldungen::Symbol::Fehler, Meldungen::Ok, Meldungen::Ok, text);
}

// A trigger that fails every INSERT or UPDATE on the table with the text
// "gesperrt"; gone with the guard.
inline auto schreibSperre(const QString& tabelle, const QString& ereignis)
{
    TestDatenbank::ausfuehren(QStringLiteral("CREATE TRIGGER SCHREIB_SPERRE BEFORE %1 ON %2 FOR EACH ROW "
                                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gesperrt'")
                                  .arg(ereignis, tabelle));
    return qScopeGuard([] { TestDatenbank::ausfuehren(QStringLiteral("DROP TRIGGER SCHREIB_SPERRE")); });
}

// A trigger that fails every change of POSITION of the row with the key
// (the second half of a swap of the rows 10 and 11); gone with the guard.
inline auto tauschSperre(const QString& tabelle, const QString& id)
{
    TestDatenbank::ausfuehren(QStringLiteral("CREATE TRIGGER TAUSCH_SPERRE BEFORE UPDATE ON %1 FOR EACH ROW "
                                             "IF NEW.%2 = 11 AND NEW.POSITION <> OLD.POSITION THEN "
                                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Tausch gesperrt'; END IF")
                                  .arg(tabelle, id));
    return qScopeGuard([] { TestDatenbank::ausfuehren(QStringLiteral("DROP TRIGGER TAUSCH_SPERRE")); });
}

}
