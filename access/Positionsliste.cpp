#include "access/Positionsliste.h"

#include "core/Knopfbilder.h"

#include "core/Designgroesse.h"
#include "core/Farben.h"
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
#include <QWidget>

namespace {

// The list's text while an entry is being renamed.
const QColor kTextGrau(0x8D, 0x8D, 0x8D);

QVariant zahl(qint64 wert) { return QVariant(static_cast<qlonglong>(wert)); }

}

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
                               DbAbfrage* quSpeichern, QObject* parent)
    : QObject(parent), m_el(elemente), m_quListe(quListe), m_quSuchen(quSuchen), m_quSpeichern(quSpeichern)
{
}

void Positionsliste::einrichten(int feldBreite, const Ereignisse& e)
{
    m_el.Label1->adjustSize();
    m_el.Label2->adjustSize();

    PanelFeld* DBEdit2 = m_el.Liste->feld();
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setGeometrie(QRect(1, 1, feldBreite, 17));
    DBEdit2->setFarbe(toolkitFarbe(15395562));
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPixelSize(12);
    DBEdit2->setSchrift(schrift);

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

void Positionsliste::Designgroesse(QWidget* fenster, DatenPanelListe* liste)
{
    const int hoehe = liste->height();
    Designgroesse_anwenden(fenster);
    // The panels are painted, not laid out: they follow the list's scale.
    liste->skalieren(qreal(liste->height()) / hoehe);
}

bool Positionsliste::setTabelle(const QString& Tabelle, const QString& ID_Feld, const QString& Feld)
{
    if (!istBezeichner(Tabelle) || !istBezeichner(ID_Feld) || !istBezeichner(Feld))
        return false;
    m_tabelle = Tabelle;
    m_idFeld = ID_Feld;
    m_feld = Feld;
    return true;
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
    m_quListe->close();
    m_quListe->setSQL(QStringLiteral("Select * From ") + m_tabelle
                      + QStringLiteral(" Where INAKTIV <> \"J\" Order by POSITION, ") + m_idFeld);
    m_quListe->open();
}

bool Positionsliste::leer() const { return !m_quListe->isOpen() || m_quListe->recordCount() == 0; }

bool Positionsliste::hatAktuelleZeile() const { return !leer() && m_quListe->recNo() > 0; }

QString Positionsliste::aktuellerText() const { return hatAktuelleZeile() ? m_quListe->feldText(m_feld) : QString(); }

qint64 Positionsliste::aktuellerSchluessel() const
{
    return ganzeZahl(hatAktuelleZeile() ? m_quListe->feldText(m_idFeld) : QString(), m_idFeld);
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
    iPosNr = aktuellerSchluessel();
    sPosNr = QString::number(iPosNr);
    m_quListe->setSQL(QStringLiteral("UpDate ") + m_tabelle + QStringLiteral(" SET INAKTIV = \"J\" Where ") + m_idFeld
                      + QStringLiteral(" = :ID"));
    m_quListe->setWert(QStringLiteral("ID"), zahl(iPosNr));
    m_quListe->execute();
    Liste_laden();
    if (leer())
        m_el.actLoeschen->setEnabled(false);
}

Positionsliste::Fund Positionsliste::Suchen(const QString& text, Reihenfolge reihenfolge)
{
    const QString ordnung = reihenfolge == Reihenfolge::NachText ? m_feld + QStringLiteral(", ") + m_idFeld : m_idFeld;
    m_quSuchen->close();
    m_quSuchen->setSQL(QStringLiteral("Select * From ") + m_tabelle + QStringLiteral(" Where ") + m_feld
                       + QStringLiteral(" = :FELD Order by ") + ordnung);
    m_quSuchen->setText(QStringLiteral("FELD"), text);
    m_quSuchen->open();
    Fund fund;
    if (m_quSuchen->recordCount() > 0) {
        m_quSuchen->first();
        fund.gefunden = true;
        fund.inaktiv = istJ(m_quSuchen->feldText(QStringLiteral("INAKTIV")));
        fund.Schluessel = ganzeZahl(m_quSuchen->feldText(m_idFeld), m_idFeld);
    }
    return fund;
}

Positionsliste::Fund Positionsliste::Eingabe_suchen(const QString& text, const QString& leer, Reihenfolge reihenfolge)
{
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
    iPosNr = schluessel;
    sPosNr = QString::number(schluessel);
    q->setSQL(QStringLiteral("UpDate ") + m_tabelle + QStringLiteral(" SET ") + m_feld
              + QStringLiteral(" = :FELD Where ") + m_idFeld + QStringLiteral(" = :ID"));
    q->setText(QStringLiteral("FELD"), text);
    q->setWert(QStringLiteral("ID"), zahl(schluessel));
    q->execute();
    return q->rowsAffected() > 0;
}

bool Positionsliste::Reaktivieren(DbAbfrage* q, qint64 schluessel)
{
    iPosNr = schluessel;
    sPosNr = QString::number(schluessel);
    q->setSQL(QStringLiteral("UpDate ") + m_tabelle + QStringLiteral(" SET INAKTIV = \"N\"            Where ") + m_idFeld
              + QStringLiteral(" = :ID"));
    q->setWert(QStringLiteral("ID"), zahl(schluessel));
    q->execute();
    return q->rowsAffected() > 0;
}

qint64 Positionsliste::Einfuegen(const QString& insertSQL, const QString& parameter, const QString& text)
{
    // Without its POSITION the new row would sort first; it lands whole or not at all.
    Transaktion transaktion(*m_quSpeichern->verbindung());
    m_quSpeichern->setSQL(insertSQL);
    m_quSpeichern->setText(parameter, text);
    m_quSpeichern->execute();
    m_quSpeichern->setSQL(QStringLiteral("Select LAST_INSERT_ID()"));
    m_quSpeichern->open();
    const qint64 schluessel = ganzeZahl(DbAbfrage::alsText(m_quSpeichern->wertAn(0, 0)), m_idFeld);
    schreibePosition(schluessel, schluessel);
    transaktion.bestaetigen();
    iPosNr = schluessel;
    sPosNr = QString::number(schluessel);
    return schluessel;
}

void Positionsliste::schreibePosition(qint64 schluessel, qint64 position)
{
    m_quSpeichern->setSQL(QStringLiteral("UpDate ") + m_tabelle + QStringLiteral(" SET POSITION = :POSITION Where ")
                          + m_idFeld + QStringLiteral(" = :ID"));
    m_quSpeichern->setWert(QStringLiteral("POSITION"), zahl(position));
    m_quSpeichern->setWert(QStringLiteral("ID"), zahl(schluessel));
    m_quSpeichern->execute();
}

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
    const int nachbar = zeile + (richtung == Richtung::Runter ? 1 : -1);
    if (zeile < 0 || nachbar < 0 || nachbar >= m_quListe->recordCount())
        return hinweis(keinNachbar);
    const int idSpalte = m_quListe->spaltenIndex(m_idFeld);
    const QString schluesselText = DbAbfrage::alsText(m_quListe->wertAn(zeile, idSpalte));
    const QString nachbarText = DbAbfrage::alsText(m_quListe->wertAn(nachbar, idSpalte));
    if (schluesselText == nachbarText)
        return hinweis(keinNachbar);
    if (schluesselText == QLatin1String("1") || nachbarText == QLatin1String("1"))
        return hinweis(ersterEintrag);

    const qint64 schluessel = zahlAn(zeile, m_idFeld);
    const qint64 position = zahlAn(zeile, QStringLiteral("POSITION"));
    const qint64 nachbarSchluessel = zahlAn(nachbar, m_idFeld);
    const qint64 nachbarPosition = zahlAn(nachbar, QStringLiteral("POSITION"));
    {
        // Half a swap would leave two rows on one position.
        Transaktion transaktion(*m_quSpeichern->verbindung());
        schreibePosition(schluessel, nachbarPosition);
        schreibePosition(nachbarSchluessel, position);
        transaktion.bestaetigen();
    }

    Liste_laden();
    // The moved row becomes current again; when it has left the list
    // meanwhile, the last row does.
    const QString gesucht = QString::number(schluessel);
    const int spalte = m_quListe->spaltenIndex(m_idFeld);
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
    if (const QScreen* bildschirm = fenster->screen())
        fenster->move(bildschirm->availableGeometry().center() - QPoint(breite / 2, hoehe / 2));
}
