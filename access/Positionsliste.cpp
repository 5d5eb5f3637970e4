/*
 * Drives one editor window's ordered list: it binds the window's controls and handlers, switches
 * them between browse and edit modes, and runs each statement on one of three queries. The list
 * query feeds the shown list and also carries the soft delete, after which Liste_laden must put
 * the select back; the search query answers lookups; the save query carries inserts and position
 * writes. Table and column names are read through the window's pointers at each statement. The
 * delete, rename, reactivate and insert writes set iPosNr and sPosNr.
 */
#include "access/Positionsliste.h"

#include "core/Knopfbilder.h"

#include "core/Designgroesse.h"
#include "platform/DatenPanelListe.h"
#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"
#include "platform/Meldungen.h"
#include "platform/Textwerkzeuge.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QVector>
#include <QWidget>

#include <utility>

namespace {

// The list's text while an entry is being renamed.
const QColor kTextGrau(0x8D, 0x8D, 0x8D);

// Keys and positions are bound as qlonglong, the 64-bit integer type QVariant carries.
QVariant zahl(qint64 wert) { return QVariant(static_cast<qlonglong>(wert)); }

}

// Accepts only a text that toLongLong reads in base 10 with no surrounding blanks: "-5" gives -5,
// while " 12", "12a" and the empty text throw, so a missing value stops the statement instead of
// becoming 0.
qint64 ganzeZahl(const QString& text, const QString& spalte)
{
    bool ok = false;
    const qint64 wert = text.toLongLong(&ok, 10);
    if (!ok || text.trimmed() != text)
        throw KonvertierungsFehler(
            QStringLiteral("Der Wert \"%1\" der Spalte %2 ist keine ganze Zahl; die Änderung wird nicht ausgeführt.")
                .arg(text, spalte));
    return wert;
}

Positionsliste::Positionsliste(const Bedienelemente& elemente, DbAbfrage* quListe, DbAbfrage* quSuchen,
                               DbAbfrage* quSpeichern, const Namen& namen, QObject* parent)
    : QObject(parent), m_el(elemente), m_quListe(quListe), m_quSuchen(quSuchen), m_quSpeichern(quSpeichern),
      m_namen(namen)
{
}

// Each handler is wrapped by Fehleranzeige::abgefangen and connected with the window as context
// object, so Qt drops the connections when the window is destroyed.
void Positionsliste::einrichten(const Ereignisse& e)
{
    m_el.Label1->adjustSize();
    m_el.Label2->adjustSize();

    PanelFeld* DBEdit2 = m_el.Liste->feld();
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));

    m_el.BitBtn1->setDefaultAction(m_el.actAnlegen);
    m_el.BitBtn5->setDefaultAction(m_el.actAbbruch);
    m_el.BitBtn4->setDefaultAction(m_el.actLoeschen);
    m_el.BitBtn2->setDefaultAction(m_el.actSpeichern);
    m_el.actAnlegen->setIcon(Knopfbild(QStringLiteral("datei_neu")));
    m_el.actAbbruch->setIcon(Knopfbild(QStringLiteral("abbruch")));
    m_el.actLoeschen->setIcon(Knopfbild(QStringLiteral("papierkorb")));
    m_el.actSpeichern->setIcon(Knopfbild(QStringLiteral("speichern")));
    m_el.ToolButton_Up->setIcon(Knopfbild(QStringLiteral("pfeil_hoch")));
    m_el.ToolButton_down->setIcon(Knopfbild(QStringLiteral("pfeil_runter")));

    m_el.Liste->setAbfrage(m_quListe);

    QObject* fenster = parent();
    connect(m_el.actAnlegen, &QAction::triggered, fenster, Fehleranzeige::abgefangen(e.actAnlegenExecute));
    connect(m_el.actLoeschen, &QAction::triggered, fenster, Fehleranzeige::abgefangen(e.actLoeschenExecute));
    connect(m_el.actAbbruch, &QAction::triggered, fenster, Fehleranzeige::abgefangen(e.actAbbruchExecute));
    connect(m_el.actSpeichern, &QAction::triggered, fenster, Fehleranzeige::abgefangen(e.actSpeichernExecute));
    connect(DBEdit2, &PanelFeld::DblClick, fenster, Fehleranzeige::abgefangen(e.DBEdit2DblClick));
    connect(m_el.ToolButton_Up, &QToolButton::clicked, fenster, Fehleranzeige::abgefangen(e.ToolButton_UpClick));
    connect(m_el.ToolButton_down, &QToolButton::clicked, fenster, Fehleranzeige::abgefangen(e.ToolButton_downClick));
}

// The list's height is taken before the design size changes it, so the panels scale by new over
// old: a list grown from 300 to 450 pixels scales them by 1.5.
void Positionsliste::Designgroesse(QWidget* fenster, DatenPanelListe* liste)
{
    const int hoehe = liste->height();
    Designgroesse_anwenden(fenster);
    // The panels are painted, not laid out: they follow the list's scale.
    liste->skalieren(qreal(liste->height()) / hoehe);
}

bool Positionsliste::einfacheNamen(const QString& Tabelle, const QString& ID_Feld, const QString& Feld)
{
    return istBezeichner(Tabelle) && istBezeichner(ID_Feld) && istBezeichner(Feld);
}

void Positionsliste::Browse()
{
    m_el.Edit1->clear();
    m_el.Edit1->hide();
    m_el.Label1->hide();
    m_el.ToolButton_Up->show();
    m_el.ToolButton_down->show();
    m_el.actAnlegen->setEnabled(true);
    m_el.actLoeschen->setEnabled(true);
    m_el.actSpeichern->setEnabled(false);
    m_el.actAbbruch->setEnabled(false);
    // Puts back the palette's text colour, undoing the grey that Umbenennen sets.
    m_el.Liste->feld()->setTextFarbe(QApplication::palette().color(QPalette::Active, QPalette::WindowText));
    m_el.Liste->setEnabled(true);
}

void Positionsliste::Neu()
{
    m_el.Edit1->show();
    m_el.Edit1->clear();
    m_el.Edit1->setFocus();
    m_el.Label1->show();
    m_el.ToolButton_Up->hide();
    m_el.ToolButton_down->hide();
    m_el.actAnlegen->setEnabled(false);
    m_el.actLoeschen->setEnabled(false);
    m_el.actAbbruch->setEnabled(true);
    m_el.actSpeichern->setEnabled(true);
    m_el.Liste->setEnabled(false);
}

void Positionsliste::Umbenennen()
{
    m_el.Label1->show();
    m_el.Edit1->show();
    // Without a current row aktuellerText gives an empty text, so the field starts empty.
    m_el.Edit1->setText(aktuellerText());
    m_el.Edit1->setFocus();
    m_el.Liste->setEnabled(false);
    m_el.Liste->feld()->setTextFarbe(kTextGrau);
    m_el.actAnlegen->setEnabled(false);
    m_el.actLoeschen->setEnabled(false);
    m_el.actAbbruch->setEnabled(true);
    m_el.actSpeichern->setEnabled(true);
    m_el.ToolButton_Up->hide();
    m_el.ToolButton_down->hide();
}

void Positionsliste::Liste_laden()
{
    // Closing first lets the select replace whatever statement the query held, such as the soft
    // delete of Loeschen.
    m_quListe->close();
    // Rows whose INAKTIV is NULL are left out as well, since a comparison with NULL is never true.
    m_quListe->setSQL(QStringLiteral("Select * From ") + tabelle()
                      + QStringLiteral(" Where INAKTIV <> \"J\" Order by POSITION, ") + idFeld());
    m_quListe->open();
}

// A closed query counts as empty, so the callers below need no open check of their own.
bool Positionsliste::leer() const { return !m_quListe->isOpen() || m_quListe->recordCount() == 0; }

// recNo counts from 1 here, so a value of 0 or less means no row is current.
bool Positionsliste::hatAktuelleZeile() const { return !leer() && m_quListe->recNo() > 0; }

QString Positionsliste::aktuellerText() const { return hatAktuelleZeile() ? m_quListe->feldText(textFeld()) : QString(); }

qint64 Positionsliste::aktuellerSchluessel() const
{
    // Without a current row the empty text goes to ganzeZahl, so this throws KonvertierungsFehler
    // rather than returning 0.
    return ganzeZahl(hatAktuelleZeile() ? m_quListe->feldText(idFeld()) : QString(), idFeld());
}

void Positionsliste::Loeschen(const std::function<bool(const QString&)>& geschuetzt)
{
    if (!hatAktuelleZeile() || geschuetzt(aktuellerText())) {
        Meldungen::box(QStringLiteral("Dieser Datensatz darf nicht gelöscht werden!"), QStringLiteral("Information!"),
                       Meldungen::Symbol::Warnung, Meldungen::Ok);
        return;
    }
    if (Meldungen::box(QStringLiteral("Soll der markierte Datensatz wirklich gelöscht werden?"),
                       QStringLiteral("Sicherheitsabfrage"), Meldungen::Symbol::Frage, Meldungen::Ja | Meldungen::Nein,
                       Meldungen::Nein)
        != Meldungen::Ja)
        return;
    // The key is recorded before the update, so iPosNr names the row even if the statement fails.
    iPosNr = aktuellerSchluessel();
    sPosNr = QString::number(iPosNr);
    // The soft delete runs on the list query itself; the Liste_laden below is needed to replace
    // this UPDATE with the select again.
    m_quListe->setSQL(QStringLiteral("UpDate ") + tabelle() + QStringLiteral(" SET INAKTIV = \"J\" Where ") + idFeld()
                      + QStringLiteral(" = :ID"));
    m_quListe->setWert(QStringLiteral("ID"), zahl(iPosNr));
    m_quListe->executeAllein();
    Liste_laden();
    // After the last active row is gone, F3 stays off until Browse enables it again.
    if (leer())
        m_el.actLoeschen->setEnabled(false);
}

Positionsliste::Fund Positionsliste::Suchen(const QString& text, Reihenfolge reihenfolge)
{
    // The chosen order decides which matching row comes first and so which row the Fund describes.
    const QString ordnung = reihenfolge == Reihenfolge::NachText ? textFeld() + QStringLiteral(", ") + idFeld() : idFeld();
    m_quSuchen->close();
    // There is no INAKTIV filter: a deleted row holding the text is found too and reported with
    // inaktiv set.
    m_quSuchen->setSQL(QStringLiteral("Select * From ") + tabelle() + QStringLiteral(" Where ") + textFeld()
                       + QStringLiteral(" = :FELD Order by ") + ordnung);
    m_quSuchen->setText(QStringLiteral("FELD"), text);
    m_quSuchen->open();
    Fund fund;
    if (m_quSuchen->recordCount() > 0) {
        m_quSuchen->first();
        fund.gefunden = true;
        fund.inaktiv = istJ(m_quSuchen->feldText(QStringLiteral("INAKTIV")));
        fund.Schluessel = ganzeZahl(m_quSuchen->feldText(idFeld()), idFeld());
    }
    return fund;
}

Positionsliste::Fund Positionsliste::Eingabe_suchen(const QString& text, const QString& leer, Reihenfolge reihenfolge)
{
    // Only erledigt is set here; gefunden stays false, so a caller tells the empty entry from a
    // miss by erledigt alone.
    if (text.isEmpty()) {
        Meldungen::box(leer, QStringLiteral("Achtung"), Meldungen::Symbol::Warnung, Meldungen::Ok);
        Fund fund;
        fund.erledigt = true;
        return fund;
    }
    return Suchen(text, reihenfolge);
}

void Positionsliste::existiert(const QString& text)
{
    Meldungen::box(text, QStringLiteral("Information"), Meldungen::Symbol::Kein, Meldungen::Ok);
}

bool Positionsliste::reaktivieren_fragen(const QString& text)
{
    return Meldungen::box(text, QStringLiteral("Sicherheitsabfrage"), Meldungen::Symbol::Kein,
                          Meldungen::Ja | Meldungen::Nein, Meldungen::Ja)
        == Meldungen::Ja;
}

bool Positionsliste::Text_schreiben(DbAbfrage* q, qint64 schluessel, const QString& text)
{
    // The key is recorded before the statement runs, so iPosNr and sPosNr hold it even when
    // executeAllein throws.
    iPosNr = schluessel;
    sPosNr = QString::number(schluessel);
    q->setSQL(QStringLiteral("UpDate ") + tabelle() + QStringLiteral(" SET ") + textFeld()
              + QStringLiteral(" = :FELD Where ") + idFeld() + QStringLiteral(" = :ID"));
    q->setText(QStringLiteral("FELD"), text);
    q->setWert(QStringLiteral("ID"), zahl(schluessel));
    q->executeAllein();
    return q->zeileGefunden();
}

bool Positionsliste::Reaktivieren(DbAbfrage* q, qint64 schluessel)
{
    iPosNr = schluessel;
    sPosNr = QString::number(schluessel);
    q->setSQL(QStringLiteral("UpDate ") + tabelle() + QStringLiteral(" SET INAKTIV = \"N\"            Where ") + idFeld()
              + QStringLiteral(" = :ID"));
    q->setWert(QStringLiteral("ID"), zahl(schluessel));
    q->executeAllein();
    return q->zeileGefunden();
}

qint64 Positionsliste::Einfuegen(const QString& insertSQL, const QString& parameter, const QString& text)
{
    // Without its POSITION the new row would sort first; it lands whole or not at all.
    Transaktion transaktion(*m_quSpeichern->verbindung());
    m_quSpeichern->setSQL(insertSQL);
    m_quSpeichern->setText(parameter, text);
    m_quSpeichern->execute();
    // The driver's key for the insert is read at once, before the next setSQL replaces the
    // statement it belongs to.
    const QVariant nummeriert = m_quSpeichern->eingefuegterSchluessel();
    m_quSpeichern->setSQL(QStringLiteral("Select LAST_INSERT_ID()"));
    m_quSpeichern->open();
    // The two reads must agree: a driver key of 57 with LAST_INSERT_ID() 57 passes, a null driver
    // key or 56 throws; a result that is no whole number already throws here.
    const qint64 schluessel = ganzeZahl(DbAbfrage::alsText(m_quSpeichern->wertAn(0, 0)), idFeld());
    // Where the database does not number the keys, LAST_INSERT_ID() still
    // holds an older key of this connection, of no row or of another one;
    // the position must not go there, and the new row would stay on 0.
    if (nummeriert.isNull() || DbAbfrage::alsText(nummeriert) != QString::number(schluessel))
        throw Fehler(QStringLiteral("Die Datenbank hat dem neuen Eintrag in %1 keinen Schlüssel gegeben: der neue "
                                    "Eintrag wird nicht gespeichert.")
                         .arg(tabelle()));
    // The key doubles as the POSITION: key 57 gets POSITION 57, placing the row after rows whose
    // positions are smaller.
    schreibePosition(schluessel, schluessel);
    // The update must have found the new row.
    if (!m_quSpeichern->zeileGefunden())
        throw Fehler(QStringLiteral("Kein Eintrag mit dem Schlüssel '%1' in %2: der neue Eintrag wird nicht "
                                    "gespeichert.")
                         .arg(QString::number(schluessel), tabelle()));
    // Confirmed only after both checks; iPosNr and sPosNr are set after it, so a failed insert
    // leaves them on the previous row.
    transaktion.bestaetigen();
    iPosNr = schluessel;
    sPosNr = QString::number(schluessel);
    return schluessel;
}

// Runs on the save query and leaves its outcome there: Einfuegen checks zeileGefunden afterwards,
// Verschieben does not.
void Positionsliste::schreibePosition(qint64 schluessel, qint64 position)
{
    m_quSpeichern->setSQL(QStringLiteral("UpDate ") + tabelle() + QStringLiteral(" SET POSITION = :POSITION Where ")
                          + idFeld() + QStringLiteral(" = :ID"));
    m_quSpeichern->setWert(QStringLiteral("POSITION"), zahl(position));
    m_quSpeichern->setWert(QStringLiteral("ID"), zahl(schluessel));
    m_quSpeichern->execute();
}

// Reads a cell of quListe by 0-based row index without moving the current row; a text that is no
// whole number throws, naming the column.
qint64 Positionsliste::zahlAn(int zeile, const QString& feld) const
{
    return ganzeZahl(DbAbfrage::alsText(m_quListe->wertAn(zeile, m_quListe->spaltenIndex(feld))), feld);
}

void Positionsliste::Verschieben(Richtung richtung, const QString& keinNachbar, const QString& ersterEintrag)
{
    const auto hinweis = [](const QString& text) {
        Meldungen::box(text, QStringLiteral("Hinweis"), Meldungen::Symbol::Warnung, Meldungen::Ok);
    };
    // The neighbour is read beside the current row, which stays current.
    const int zeile = hatAktuelleZeile() ? m_quListe->recNo() - 1 : -1;
    // Hoch on the first row gives neighbour -1, Runter on the last gives recordCount; both end in
    // the keinNachbar hint.
    const int nachbar = zeile + (richtung == Richtung::Runter ? 1 : -1);
    if (zeile < 0 || nachbar < 0 || nachbar >= m_quListe->recordCount())
        return hinweis(keinNachbar);
    const int idSpalte = m_quListe->spaltenIndex(idFeld());
    const QString schluesselText = DbAbfrage::alsText(m_quListe->wertAn(zeile, idSpalte));
    const QString nachbarText = DbAbfrage::alsText(m_quListe->wertAn(nachbar, idSpalte));
    if (schluesselText == nachbarText)
        return hinweis(keinNachbar);
    // Keys are compared as text, so only a key that reads exactly "1" counts as the first entry.
    if (schluesselText == QLatin1String("1") || nachbarText == QLatin1String("1"))
        return hinweis(ersterEintrag);

    // The two rows need a position to change places; without one the move
    // stops here, before anything is written.
    zahlAn(zeile, QStringLiteral("POSITION"));
    zahlAn(nachbar, QStringLiteral("POSITION"));

    // The list as shown, with the two rows exchanged. Each place keeps its
    // position unless that would not lie above the place before it (rows on
    // one position, as the repair command leaves them): then it is one
    // above. With distinct positions this is the plain swap of the two.
    // Rows without a position sort first and are left as they are.
    const int anzahl = m_quListe->recordCount();
    const int positionSpalte = m_quListe->spaltenIndex(QStringLiteral("POSITION"));
    // anfang is the index of the first row with a position; rows before it keep key and position 0
    // in the vectors and never enter plaetze.
    int anfang = 0;
    while (anfang < anzahl && DbAbfrage::alsText(m_quListe->wertAn(anfang, positionSpalte)).isEmpty())
        ++anfang;
    QVector<qint64> schluessel(anzahl);
    QVector<qint64> alt(anzahl);
    for (int i = anfang; i < anzahl; ++i) {
        schluessel[i] = zahlAn(i, idFeld());
        alt[i] = zahlAn(i, QStringLiteral("POSITION"));
    }
    QVector<int> herkunft(anzahl); // the row at each place, by its place before
    for (int i = 0; i < anzahl; ++i)
        herkunft[i] = i;
    // With distinct positions 10, 20, 30 and Hoch from index 1, herkunft becomes 1, 0, 2 and neu
    // stays 10, 20, 30, so row 1 gets 10 and row 0 gets 20.
    std::swap(herkunft[zeile], herkunft[nachbar]);
    QVector<qint64> neu(anzahl);
    // neu[i] is the position of place i, whichever row lands there. With alt 10, 20, 20, 30 and
    // Runter from index 1, neu is 10, 20, 21, 30 and herkunft 0, 2, 1, 3, so only the moved row is
    // written, to 21, and its neighbour on 20 now sorts before it.
    for (int i = anfang; i < anzahl; ++i)
        neu[i] = i == anfang ? alt[i] : qMax(alt[i], neu[i - 1] + 1);
    {
        // Half a move would leave two rows on one position.
        Transaktion transaktion(*m_quSpeichern->verbindung());
        // The marked row first, then its neighbour, then the rows put apart.
        QVector<int> plaetze{nachbar, zeile};
        for (int i = anfang; i < anzahl; ++i)
            if (i != zeile && i != nachbar)
                plaetze << i;
        // A row is written only when its place's new position differs from its own old one; rows
        // already in order cost no statement.
        for (int platz : plaetze)
            if (neu[platz] != alt[herkunft[platz]])
                schreibePosition(schluessel[herkunft[platz]], neu[platz]);
        transaktion.bestaetigen();
    }
    // The key is taken before the reload, since zeile refers to the old list.
    const qint64 gesuchterSchluessel = schluessel[zeile];

    Liste_laden();
    // The moved row becomes current again; when it has left the list
    // meanwhile, the last row does.
    const QString gesucht = QString::number(gesuchterSchluessel);
    const int spalte = m_quListe->spaltenIndex(idFeld());
    for (int i = 0; i < m_quListe->recordCount(); ++i) {
        if (DbAbfrage::alsText(m_quListe->wertAn(i, spalte)) == gesucht) {
            m_quListe->setRecNo(i + 1);
            return;
        }
    }
    m_quListe->last();
}

void Positionsliste::Groesse_setzen(QWidget* fenster, int breite, int hoehe)
{
    // Set before the window shows, when its frame is not known yet: the size
    // is the client size, and the window system adds its frame around it.
    fenster->setFixedSize(breite, hoehe);
    // Without a screen the window keeps its place; otherwise a window of 800 by 600 on an
    // available area centred at (960, 520) moves to (560, 220).
    if (const QScreen* bildschirm = fenster->screen())
        fenster->move(bildschirm->availableGeometry().center() - QPoint(breite / 2, hoehe / 2));
}
