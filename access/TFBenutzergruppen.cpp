/*
 * A non-modal dialog for maintaining the user groups, which hands its three queries and the
 * table's names to Positionsliste, and that helper carries the list, the editing modes and the
 * moves. Start admits the window only after the module rights check. Anlegen and a double-click on
 * a row set bMutieren to pick between insert and rename, and the double-click also keeps the row's
 * key in sAusgewDS. actSpeichernExecute then takes the search result for the typed name and picks
 * exactly one of four outcomes. Closing it through the close box gives the main window's menu
 * back.
 */
#include "access/TFBenutzergruppen.h"
#include "ui_TFBenutzergruppen.h"

#include "access/Modulschluessel.h"
#include "access/Positionsliste.h"
#include "core/TFKurzmeldung.h"
#include "core/TFMainSchnittstelle.h"
#include "platform/DatenPanelListe.h"
#include "platform/DbAbfrage.h"
#include "platform/Fenstergeruest.h"

#include <QCloseEvent>

// A QPointer, so it reads as null once the dialog has freed itself on closing.
QPointer<TFBenutzergruppen> FBenutzergruppen;

namespace {

const QString Modul_Benutzergruppen = QStringLiteral("100");
const QString SubModul_Benutzergruppen = QStringLiteral("001");
constexpr int Mindestrecht_Benutzergruppen = 128;

const QString kTabelle = QStringLiteral("BENUTZERGRUPPEN");
const QString kID_Feld = QStringLiteral("BENUTZERGRUPPE_ID");
const QString kFeld = QStringLiteral("BENUTZERGRUPPE");

const QString kErsterEintrag = QStringLiteral("Der markierte Datensatz kann nicht verschoben werden!\r\n"
                                              "Der erste (leere) Eintrag muss zwingend an erster Position verbleiben");

// Protected by name only, compared exactly: a renamed one may be deleted.
bool geschuetzt(const QString& name)
{
    // The empty name is also protected, which keeps the empty first entry from being deleted; the
    // move messages require that entry to stay at the top.
    return name == QLatin1String("Hauptadministrator") || name == QLatin1String("Administrator")
        || name == QLatin1String("Nicht zugeordnet") || name.isEmpty();
}

void gespeichert()
{
    // Without a notice window the save still counts; only the message is skipped.
    if (FKurzmeldung)
        FKurzmeldung->Start(QStringLiteral("Gespeichert!"), QString());
}

}

TFBenutzergruppen::TFBenutzergruppen(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFBenutzergruppen>())
{
    ui->setupUi(this);
    // Made for one run; closing frees it.
    setAttribute(Qt::WA_DeleteOnClose);

    quBenutzergruppen = neueAbfrage(this, QStringLiteral("quBenutzergruppen"));
    quSuchen = neueAbfrage(this, QStringLiteral("quSuchen"));
    quSpeichern = neueAbfrage(this, QStringLiteral("quSpeichern"));
    // The names are passed as pointers to these file-level constants, which outlive the dialog.
    m_liste = Positionsliste::einrichten(this, *ui, quBenutzergruppen, quSuchen, quSpeichern,
                                         Positionsliste::Namen{&kTabelle, &kID_Feld, &kFeld});
    ui->DBCtrlGrid1->feld()->setFeld(kFeld);

    FormCreate();
    // Only the close box closes it; Start gives it its size.
    Fenstergeruest::Dialograhmen(this, Fenstergeruest::Escape::schliesstNichts, false);
}

TFBenutzergruppen::~TFBenutzergruppen() = default;

void TFBenutzergruppen::FormCreate() { Positionsliste::Designgroesse(this, ui->DBCtrlGrid1); }

void TFBenutzergruppen::Start()
{
    Rechte_pruefen();
    // Refused, nothing is loaded, and the window is closed and freed here.
    if (!bZugriffModul) {
        Modul_beenden(this);
        return;
    }
    // A list that cannot be read: the window goes and gives the tabs back.
    Modul_oeffnen(this, [this] {
        Positionsliste::Groesse_setzen(this, 550, 284);
        m_liste->Browse();
        m_liste->Liste_laden();
        show();
    });
}

void TFBenutzergruppen::Rechte_pruefen()
{
    bZugriffModul =
        Modulschluessel{Modul_Benutzergruppen, SubModul_Benutzergruppen, Mindestrecht_Benutzergruppen}.pruefen();
}

void TFBenutzergruppen::closeEvent(QCloseEvent* ereignis)
{
    QDialog::closeEvent(ereignis);
    // Only an accepted close frees the menu; a refused close leaves the menu locked.
    if (ereignis->isAccepted())
        FormClose();
}

void TFBenutzergruppen::FormClose()
{
    if (FMain)
        FMain->Menu_freigeben();
}

void TFBenutzergruppen::actAnlegenExecute()
{
    // Insert mode: the next save adds the name rather than renaming a row.
    bMutieren = false;
    m_liste->Neu();
}

void TFBenutzergruppen::DBEdit2DblClick()
{
    if (!m_liste->hatAktuelleZeile())
        return;
    // The key is taken before Umbenennen changes the mode; without a current row, neither the mode
    // nor the key changes.
    const QString schluessel = QString::number(m_liste->aktuellerSchluessel());
    bMutieren = true;
    sAusgewDS = schluessel;
    m_liste->Umbenennen();
}

void TFBenutzergruppen::actAbbruchExecute() { m_liste->Browse(); }

void TFBenutzergruppen::actLoeschenExecute() { m_liste->Loeschen(geschuetzt); }

void TFBenutzergruppen::actSpeichernExecute()
{
    const QString name = ui->Edit1->text();
    const Positionsliste::Fund fund = m_liste->Eingabe_suchen(
        name, QStringLiteral("Datensatz leer - Änderungen werden nicht gespeichert!"),
        Positionsliste::Reihenfolge::NachText);
    const bool gefunden = fund.gefunden;
    const bool inaktiv = fund.inaktiv;
    bool erledigt = fund.erledigt;

    // Exactly one case applies. An active name typed for a new group is refused; the found/rename
    // combination matches none of the cases and writes nothing.
    if (!erledigt && gefunden && !inaktiv && !bMutieren) {
        Positionsliste::existiert(
            QStringLiteral("Die Benutzergruppe existiert schon!!\r\nBitte vergeben Sie einen anderen Namen."));
        erledigt = true;
    }
    // A rename onto a name that any row holds, its own included, writes nothing.
    if (!erledigt && !gefunden && bMutieren) {
        m_liste->Text_schreiben(quBenutzergruppen, ganzeZahl(sAusgewDS, kID_Feld), name);
        erledigt = true;
    }
    // Short-circuit: Reaktivieren runs only after the user agrees, and "Gespeichert!" shows only
    // if it then succeeds.
    if (!erledigt && gefunden && inaktiv && !bMutieren) {
        if (Positionsliste::reaktivieren_fragen(
                QStringLiteral("Die Benutzergruppe existiert schon, ist aber als gelöscht markiert!\r\n"
                               "Soll die Benutzergruppe wieder aktiviert und freigegeben werden?"))
            && m_liste->Reaktivieren(quBenutzergruppen, fund.Schluessel))
            gespeichert();
        erledigt = true;
    }
    if (!erledigt && !gefunden && !bMutieren) {
        // A new group is active and starts at position "0"; the name is bound as a parameter, not
        // pasted into the SQL.
        m_liste->Einfuegen(QStringLiteral("Insert Into BENUTZERGRUPPEN Set BENUTZERGRUPPE = :BENUTZERGRUPPE, "
                                          "INAKTIV        = \"N\",   POSITION       = \"0\""),
                           QStringLiteral("BENUTZERGRUPPE"), name);
        gespeichert();
    }
    // Every outcome, refused or written, ends in browse mode with a fresh list.
    m_liste->Browse();
    m_liste->Liste_laden();
}

void TFBenutzergruppen::ToolButton_UpClick()
{
    // Both directions pass the same message for the first (empty) entry, which must not leave the
    // top.
    m_liste->Verschieben(Positionsliste::Richtung::Hoch,
                         QStringLiteral("Der markierte Datensatz ist bereits an erster Position!"), kErsterEintrag);
}

void TFBenutzergruppen::ToolButton_downClick()
{
    m_liste->Verschieben(Positionsliste::Richtung::Runter,
                         QStringLiteral("Der markierte Datensatz ist bereits an letzter Position!"), kErsterEintrag);
}
