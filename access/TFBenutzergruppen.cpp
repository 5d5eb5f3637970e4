#include "access/TFBenutzergruppen.h"
#include "ui_TFBenutzergruppen.h"
#include "core/Knopfbilder.h"

#include "access/Modulschluessel.h"
#include "access/Positionsliste.h"
#include "core/Designgroesse.h"
#include "core/Farben.h"
#include "core/TFKurzmeldung.h"
#include "core/TFMainSchnittstelle.h"
#include "platform/DatenPanelListe.h"
#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "platform/Fenstergeruest.h"
#include "platform/Meldungen.h"

#include <QCloseEvent>
#include <QStyle>

QPointer<TFBenutzergruppen> FBenutzergruppen;

namespace {

const QString Modul_Benutzergruppen = QStringLiteral("100");
const QString SubModul_Benutzergruppen = QStringLiteral("001");
constexpr int Mindestrecht_Benutzergruppen = 128;

const QString kErsterEintrag = QStringLiteral("Der markierte Datensatz kann nicht verschoben werden!\r\n"
                                              "Der erste (leere) Eintrag muss zwingend an erster Position verbleiben");

// Protected by name only, compared exactly: a renamed one may be deleted.
bool geschuetzt(const QString& name)
{
    return name == QLatin1String("Hauptadministrator") || name == QLatin1String("Administrator")
        || name == QLatin1String("Nicht zugeordnet") || name.isEmpty();
}

void gespeichert()
{
    if (FKurzmeldung)
        FKurzmeldung->Start(QStringLiteral("Gespeichert!"), QString());
}

}

TFBenutzergruppen::TFBenutzergruppen(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFBenutzergruppen>())
{
    ui->setupUi(this);
    // Made for one run; closing frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The captions are as wide as their text.
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();

    PanelFeld* DBEdit2 = ui->DBCtrlGrid1->feld();
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setGeometrie(QRect(1, 1, 186, 17));
    DBEdit2->setFarbe(toolkitFarbe(15395562));
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPixelSize(12);
    DBEdit2->setSchrift(schrift);
    DBEdit2->setFeld(QStringLiteral("BENUTZERGRUPPE"));

    ui->BitBtn1->setDefaultAction(ui->actAnlegen);
    ui->BitBtn5->setDefaultAction(ui->actAbbruch);
    ui->BitBtn4->setDefaultAction(ui->actLoeschen);
    ui->BitBtn2->setDefaultAction(ui->actSpeichern);
    ui->actAnlegen->setIcon(Knopfbild(QStringLiteral("datei_neu")));
    ui->actAbbruch->setIcon(Knopfbild(QStringLiteral("abbruch")));
    ui->actLoeschen->setIcon(Knopfbild(QStringLiteral("papierkorb")));
    ui->actSpeichern->setIcon(Knopfbild(QStringLiteral("speichern")));
    ui->ToolButton_Up->setIcon(Knopfbild(QStringLiteral("pfeil_hoch")));
    ui->ToolButton_down->setIcon(Knopfbild(QStringLiteral("pfeil_runter")));

    quBenutzergruppen = neueAbfrage(this, QStringLiteral("quBenutzergruppen"));
    quSuchen = neueAbfrage(this, QStringLiteral("quSuchen"));
    quSpeichern = neueAbfrage(this, QStringLiteral("quSpeichern"));
    ui->DBCtrlGrid1->setAbfrage(quBenutzergruppen);

    Positionsliste::Bedienelemente elemente;
    elemente.Liste = ui->DBCtrlGrid1;
    elemente.Label1 = ui->Label1;
    elemente.Edit1 = ui->Edit1;
    elemente.ToolButton_Up = ui->ToolButton_Up;
    elemente.ToolButton_down = ui->ToolButton_down;
    elemente.actAnlegen = ui->actAnlegen;
    elemente.actLoeschen = ui->actLoeschen;
    elemente.actAbbruch = ui->actAbbruch;
    elemente.actSpeichern = ui->actSpeichern;
    m_liste = new Positionsliste(elemente, quBenutzergruppen, quSuchen, quSpeichern, this);
    m_liste->setTabelle(QStringLiteral("BENUTZERGRUPPEN"), QStringLiteral("BENUTZERGRUPPE_ID"),
                        QStringLiteral("BENUTZERGRUPPE"));

    connect(ui->actAnlegen, &QAction::triggered, this, Fehleranzeige::abgefangen([this] { actAnlegenExecute(); }));
    connect(ui->actLoeschen, &QAction::triggered, this, Fehleranzeige::abgefangen([this] { actLoeschenExecute(); }));
    connect(ui->actAbbruch, &QAction::triggered, this, Fehleranzeige::abgefangen([this] { actAbbruchExecute(); }));
    connect(ui->actSpeichern, &QAction::triggered, this, Fehleranzeige::abgefangen([this] { actSpeichernExecute(); }));
    connect(DBEdit2, &PanelFeld::DblClick, this, Fehleranzeige::abgefangen([this] { DBEdit2DblClick(); }));
    connect(ui->ToolButton_Up, &QToolButton::clicked, this, Fehleranzeige::abgefangen([this] { ToolButton_UpClick(); }));
    connect(ui->ToolButton_down, &QToolButton::clicked, this,
            Fehleranzeige::abgefangen([this] { ToolButton_downClick(); }));

    FormCreate();
    // Only the close box closes it; Start gives it its size.
    Fenstergeruest::Dialograhmen(this, Fenstergeruest::Escape::schliesstNichts, false);
}

TFBenutzergruppen::~TFBenutzergruppen() = default;

void TFBenutzergruppen::FormCreate()
{
    const int hoehe = ui->DBCtrlGrid1->height();
    Designgroesse_anwenden(this);
    // The panels are painted, not laid out: they follow the list's scale.
    ui->DBCtrlGrid1->skalieren(qreal(ui->DBCtrlGrid1->height()) / hoehe);
}

void TFBenutzergruppen::Start()
{
    Rechte_pruefen();
    if (!bZugriffModul) {
        Modul_beenden(this);
        return;
    }
    try {
        Positionsliste::Aussengroesse_setzen(this, 550, 284);
        m_liste->Browse();
        m_liste->Liste_laden();
        show();
    } catch (...) {
        // The list could not be read: the window goes and gives the tabs back.
        close();
        throw;
    }
}

void TFBenutzergruppen::Rechte_pruefen()
{
    bZugriffModul =
        Modulschluessel{Modul_Benutzergruppen, SubModul_Benutzergruppen, Mindestrecht_Benutzergruppen}.pruefen();
}

void TFBenutzergruppen::closeEvent(QCloseEvent* ereignis)
{
    QDialog::closeEvent(ereignis);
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
    bMutieren = false;
    m_liste->Neu();
}

void TFBenutzergruppen::DBEdit2DblClick()
{
    if (!m_liste->hatAktuelleZeile())
        return;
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
    bool gefunden = false;
    bool inaktiv = false;
    bool erledigt = false;
    qint64 fundSchluessel = 0;

    if (name.isEmpty()) {
        Meldungen::box(QStringLiteral("Datensatz leer - Änderungen werden nicht gespeichert!"), QStringLiteral("Achtung"),
                       Meldungen::Symbol::Warnung, Meldungen::Ok);
        erledigt = true;
    }
    if (!erledigt) {
        const Positionsliste::Fund fund = m_liste->Suchen(name, Positionsliste::Reihenfolge::NachText);
        gefunden = fund.gefunden;
        inaktiv = fund.inaktiv;
        fundSchluessel = fund.Schluessel;
    }
    if (!erledigt && gefunden && !inaktiv && !bMutieren) {
        Meldungen::box(QStringLiteral("Die Benutzergruppe existiert schon!!\r\nBitte vergeben Sie einen anderen Namen."),
                       QStringLiteral("Information"), Meldungen::Symbol::Kein, Meldungen::Ok);
        erledigt = true;
    }
    // A rename onto a name that any row holds, its own included, writes nothing.
    if (!erledigt && !gefunden && bMutieren) {
        m_liste->Text_schreiben(quBenutzergruppen, ganzeZahl(sAusgewDS, QStringLiteral("BENUTZERGRUPPE_ID")), name);
        erledigt = true;
    }
    if (!erledigt && gefunden && inaktiv && !bMutieren) {
        const int antwort = Meldungen::box(
            QStringLiteral("Die Benutzergruppe existiert schon, ist aber als gelöscht markiert!\r\n"
                           "Soll die Benutzergruppe wieder aktiviert und freigegeben werden?"),
            QStringLiteral("Sicherheitsabfrage"), Meldungen::Symbol::Kein, Meldungen::Ja | Meldungen::Nein,
            Meldungen::Ja);
        if (antwort == Meldungen::Ja && m_liste->Reaktivieren(quBenutzergruppen, fundSchluessel))
            gespeichert();
        erledigt = true;
    }
    if (!erledigt && !gefunden && !bMutieren) {
        m_liste->Einfuegen(name);
        gespeichert();
    }
    m_liste->Browse();
    m_liste->Liste_laden();
}

void TFBenutzergruppen::ToolButton_UpClick()
{
    m_liste->Verschieben(Positionsliste::Richtung::Hoch,
                         QStringLiteral("Der markierte Datensatz ist bereits an erster Position!"), kErsterEintrag);
}

void TFBenutzergruppen::ToolButton_downClick()
{
    m_liste->Verschieben(Positionsliste::Richtung::Runter,
                         QStringLiteral("Der markierte Datensatz ist bereits an letzter Position!"), kErsterEintrag);
}
