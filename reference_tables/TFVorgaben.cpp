/*
 * A dialog that edits one reference table, named anew at each Start, through the global FVorgaben
 * instance. The constructor builds the three queries and hands them, with pointers to the name
 * fields, to a Positionsliste, which loads, inserts, renames, deletes and moves entries. The
 * dialog adds the rights and name checks, the colours and the choice of what a save writes. Start
 * must store the names before it browses and loads the list, and then runs the dialog modally.
 * bMutieren, set by adding (false) or by double-clicking an entry (true), chooses between renaming
 * and inserting when saving.
 */
#include "reference_tables/TFVorgaben.h"
#include "ui_TFVorgaben.h"

#include "access/Modulschluessel.h"
#include "access/Positionsliste.h"
#include "core/Farben.h"
#include "core/Farbschema.h"
#include "core/TFKurzmeldung.h"
#include "platform/DatenPanelListe.h"
#include "platform/DbAbfrage.h"
#include "platform/Fenstergeruest.h"
#include "platform/Meldungen.h"

QPointer<TFVorgaben> FVorgaben;

namespace {

// Together these form the Modulschluessel that Rechte_pruefen checks.
const QString Modul_Vorgaben = QStringLiteral("000");
const QString SubModul_Vorgaben = QStringLiteral("002");
constexpr int Mindestrecht_Vorgaben = 64;

// Shared by both moves; moving down appends a full stop.
const QString kNichtVerschiebbar = QStringLiteral("Der markierte Datensatz kann nicht verschoben werden!\r\n"
                                                  "Der erste (leere) Eintrag muss zwingend an erster Position verbleiben");

// The first, empty entry: its text is empty or one blank.
bool geschuetzt(const QString& text) { return text.isEmpty() || text == QLatin1String(" "); }

}

TFVorgaben::TFVorgaben(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFVorgaben>())
{
    ui->setupUi(this);
    quVorgaben = neueAbfrage(this, QStringLiteral("quVorgaben"));
    quSuchen = neueAbfrage(this, QStringLiteral("quSuchen"));
    quSpeichern = neueAbfrage(this, QStringLiteral("quSpeichern"));
    // The list gets the addresses of the name fields, not their values, so it sees whatever each
    // Start writes into them.
    m_liste = Positionsliste::einrichten(this, *ui, quVorgaben, quSuchen, quSpeichern,
                                         Positionsliste::Namen{&sTabelle, &sID_Feld, &sFeld});

    FormCreate();
    // The close box hides it; Escape closes nothing. Start gives it its size.
    Fenstergeruest::Dialograhmen(this, Fenstergeruest::Escape::schliesstNichts, false);
}

TFVorgaben::~TFVorgaben() = default;

void TFVorgaben::FormCreate() { Positionsliste::Designgroesse(this, ui->DBCtrlGrid1); }

bool TFVorgaben::Start(const QString& Tabelle, const QString& ID_Feld, const QString& Feld)
{
    Rechte_pruefen();
    // Refused rights end the module and open nothing.
    if (!bZugriffModul) {
        Modul_beenden(this);
        return false;
    }
    // The names are written into the SQL text.
    if (!Positionsliste::einfacheNamen(Tabelle, ID_Feld, Feld)) {
        Meldungen::MessageDlg(QStringLiteral("Die Vorgabentabelle kann nicht geöffnet werden.\r\n"
                                             "\r\n"
                                             "Tabelle \"%1\", Schlüsselspalte \"%2\" und Textspalte \"%3\" müssen "
                                             "einfache Namen sein (Buchstaben, Ziffern und Unterstrich, nicht mit "
                                             "einer Ziffer beginnend).")
                                  .arg(Tabelle, ID_Feld, Feld),
                              Meldungen::Typ::Fehler, Meldungen::Ok);
        return false;
    }
    Positionsliste::Groesse_setzen(this, 780, 284);
    sTabelle = Tabelle;
    sID_Feld = ID_Feld;
    sFeld = Feld;
    // The grid's edit has no field while the list is browsed and loaded. It is bound to this run's
    // text column only afterwards.
    ui->DBCtrlGrid1->feld()->setFeld(QString());
    Farben_setzen();
    m_liste->Browse();
    m_liste->Liste_laden();
    ui->DBCtrlGrid1->feld()->setFeld(sFeld);
    // An empty list leaves nothing to delete.
    if (m_liste->leer())
        ui->actLoeschen->setEnabled(false);
    setWindowTitle(QStringLiteral("Vorgaben Tabelle \"") + sTabelle + QLatin1Char('"'));
    // exec blocks until the dialog closes, so true is returned only after the run.
    exec();
    return true;
}

void TFVorgaben::Rechte_pruefen()
{
    bZugriffModul = Modulschluessel{Modul_Vorgaben, SubModul_Vorgaben, Mindestrecht_Vorgaben}.pruefen();
}

void TFVorgaben::Farben_setzen()
{
    Fenstergeruest::Hintergrund(this, toolkitFarbe(Farbschema.Hintergrund));
    Fenstergeruest::Hintergrund(ui->JvToolBar1, toolkitFarbe(Farbschema.Hintergrund));
    // Polished first, so the first showing cannot reset the colour.
    ui->Edit1->ensurePolished();
    // The Base role is the field's background, here set to the Feld_muss colour.
    QPalette feld = ui->Edit1->palette();
    feld.setColor(QPalette::Base, toolkitFarbe(Farbschema.Feld_muss));
    ui->Edit1->setPalette(feld);
    ui->DBCtrlGrid1->setColor(toolkitFarbe(Farbschema.CtrlGrid_Color));
    ui->DBCtrlGrid1->setSelectedColor(toolkitFarbe(Farbschema.CtrlGrid_Select));
    ui->DBCtrlGrid1->feld()->setFarbe(toolkitFarbe(Farbschema.CtrlGrid_DBEdit));
}

void TFVorgaben::actAnlegenExecute()
{
    // An add: a save then inserts or reactivates instead of renaming.
    bMutieren = false;
    m_liste->Neu();
}

void TFVorgaben::DBEdit2DblClick()
{
    // Without a current row there is nothing to rename, and bMutieren keeps its earlier value.
    if (!m_liste->hatAktuelleZeile())
        return;
    bMutieren = true;
    m_liste->Umbenennen();
}

void TFVorgaben::actAbbruchExecute() { m_liste->Browse(); }

// Loeschen receives geschuetzt as the test for the empty first entry.
void TFVorgaben::actLoeschenExecute() { m_liste->Loeschen(geschuetzt); }

void TFVorgaben::actSpeichernExecute()
{
    const QString text = ui->Edit1->text();
    const Positionsliste::Fund fund = m_liste->Eingabe_suchen(
        text, QStringLiteral("Kein Eintrag vorgenommen - Datensatz wird nicht gespeichert!"),
        Positionsliste::Reihenfolge::NachSchluessel);
    const bool gefunden = fund.gefunden;
    const bool inaktiv = fund.inaktiv;
    bool erledigt = fund.erledigt;
    bool verlassen = true;
    bool geschrieben = false;

    // Adding a text that an active entry already has: the message is shown, and the edit stays
    // open because verlassen is false. Only the list is reloaded.
    if (!erledigt && gefunden && !inaktiv && !bMutieren) {
        Positionsliste::existiert(
            QStringLiteral("Dieser Eintrag existiert schon!!\r\nBitte vergeben Sie einen anderen Namen."));
        erledigt = true;
        verlassen = false;
    }
    // Written also onto the text of another active entry, and unchanged.
    if (!erledigt && !inaktiv && bMutieren)
        geschrieben = m_liste->Text_schreiben(quSpeichern, m_liste->aktuellerSchluessel(), text);
    // Adding a text that belongs to a deleted entry: the edit ends whether or not the user agrees
    // to reactivate it. Only a yes writes anything.
    if (!erledigt && gefunden && inaktiv && !bMutieren) {
        if (Positionsliste::reaktivieren_fragen(
                QStringLiteral("Dieser Eintrag existiert schon, ist aber als gelöscht markiert!\r\n"
                               "Soll der Eintrag wieder aktiviert und freigegeben werden?")))
            geschrieben = m_liste->Reaktivieren(quSpeichern, fund.Schluessel);
        erledigt = true;
    }
    // A new text: sTabelle and sFeld go into the SQL text as Start checked them, and the text
    // itself goes in only as the parameter FELD.
    if (!erledigt && !gefunden && !bMutieren) {
        m_liste->Einfuegen(QStringLiteral("Insert Into ") + sTabelle + QStringLiteral(" Set ") + sFeld
                               + QStringLiteral(" = :FELD, INAKTIV = \"N\", POSITION  = \"0\""),
                           QStringLiteral("FELD"), text);
        geschrieben = true;
    }
    // When Eingabe_suchen has already settled the case, or a rename meets an inactive entry,
    // nothing is written here. The dialog still returns to browsing, without the short message.
    if (verlassen) {
        m_liste->Browse();
        if (geschrieben && FKurzmeldung)
            FKurzmeldung->Start(QStringLiteral("Gespeichert!"), QString());
    }
    // Reloaded in every case, even while the edit stays open after a duplicate.
    m_liste->Liste_laden();
}

void TFVorgaben::ToolButton_UpClick()
{
    m_liste->Verschieben(Positionsliste::Richtung::Hoch,
                         QStringLiteral("Der markierte Datensatz ist bereits an ersterPosition!"), kNichtVerschiebbar);
}

void TFVorgaben::ToolButton_downClick()
{
    m_liste->Verschieben(Positionsliste::Richtung::Runter,
                         QStringLiteral("Der markierte Datensatz ist bereits an letzter Position!"),
                         kNichtVerschiebbar + QLatin1Char('.'));
}
