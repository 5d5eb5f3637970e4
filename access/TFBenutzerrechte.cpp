#include "access/TFBenutzerrechte.h"
#include "ui_TFBenutzerrechte.h"
#include "core/Knopfbilder.h"

#include "access/Modulschluessel.h"
#include "core/Designgroesse.h"
#include "core/TFKurzmeldung.h"
#include "core/ToolHashMD5.h"
#include "platform/DatenGitter.h"
#include "platform/DbAbfrage.h"
#include "platform/DbVerbindung.h"
#include "platform/Fehleranzeige.h"
#include "platform/Fenstergeruest.h"
#include "platform/Meldungen.h"
#include "platform/Textwerkzeuge.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <utility>

QPointer<TFBenutzerrechte> FBenutzerrechte;

namespace {

const QString Modul_Benutzerrechte = QStringLiteral("100");
const QString SubModul_Benutzerrechte = QStringLiteral("003");
constexpr int Mindestrecht_Benutzerrechte = 64;

const QString kGruppenliste =
    QStringLiteral("Select * From BENUTZERGRUPPEN Where INAKTIV <> \"J\"        Order by BENUTZERGRUPPE ASC");
const QString kGruppenSuche = QStringLiteral("Select * From BENUTZERGRUPPEN Where INAKTIV <> \"J\" Order by BENUTZERGRUPPE ASC");
const QString kBenutzerangaben = QStringLiteral(
    "Select * from MITARBEITER INNER JOIN (KONTAKTDATEN,PLZ,VORGABEN_ANREDE,BENUTZERGRUPPEN) ON  "
    "MITARBEITER.KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID AND MITARBEITER.BENUTZERGRUPPE_ID = "
    "BENUTZERGRUPPEN.BENUTZERGRUPPE_ID AND KONTAKTDATEN.PLZ_ID = PLZ.PLZ_ID AND KONTAKTDATEN.ANREDE_ID = "
    "VORGABEN_ANREDE.ANREDE_ID AND MITARBEITER.INAKTIV = \"N\" AND MITARBEITER.MITARBEITER_ID Like :MITARBEITER_ID");
// Only what the list shows and the window reads of it: the photos and the
// digests stay on the server instead of travelling at every keystroke.
// Where the joined tables share a column name the list reads the employee's.
const QString kBenutzerliste = QStringLiteral(
    "Select MITARBEITER.MITARBEITER_ID, MITARBEITER.LOGINNAME, MITARBEITER.PERSONALNUMMER, MITARBEITER.GESPERRT, "
    "MITARBEITER.BENUTZERGRUPPE_ID, KONTAKTDATEN.NACHNAME, KONTAKTDATEN.VORNAME, BENUTZERGRUPPEN.BENUTZERGRUPPE "
    "From MITARBEITER INNER JOIN (KONTAKTDATEN, BENUTZERGRUPPEN, PLZ, VORGABEN_ANREDE) ON "
    "MITARBEITER.KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID AND "
    "MITARBEITER.BENUTZERGRUPPE_ID = BENUTZERGRUPPEN.BENUTZERGRUPPE_ID AND KONTAKTDATEN.PLZ_ID = PLZ.PLZ_ID AND "
    "KONTAKTDATEN.ANREDE_ID = VORGABEN_ANREDE.ANREDE_ID "
    "Where MITARBEITER.INAKTIV = \"N\" AND MITARBEITER.LOGINNAME <> \"admin\" AND %1 LIKE :Suchbegriff "
    "Order by %2");

// What each sortable column of the list searches and orders by. The grid's
// sorted column only picks one of these entries; no text of the grid
// reaches the SQL.
struct Sortierung {
    QString feld;
    QString suchspalte;
    QStringList ordnung;
};
const QList<Sortierung>& Sortierungen()
{
    static const QList<Sortierung> s{
        {QStringLiteral("LOGINNAME"), QStringLiteral("MITARBEITER.LOGINNAME"), {QStringLiteral("MITARBEITER.LOGINNAME")}},
        {QStringLiteral("PERSONALNUMMER"), QStringLiteral("MITARBEITER.PERSONALNUMMER"),
         {QStringLiteral("MITARBEITER.PERSONALNUMMER")}},
        {QStringLiteral("NACHNAME"), QStringLiteral("KONTAKTDATEN.NACHNAME"),
         {QStringLiteral("KONTAKTDATEN.NACHNAME"), QStringLiteral("KONTAKTDATEN.VORNAME")}},
        {QStringLiteral("VORNAME"), QStringLiteral("KONTAKTDATEN.VORNAME"),
         {QStringLiteral("KONTAKTDATEN.NACHNAME"), QStringLiteral("KONTAKTDATEN.VORNAME")}},
        {QStringLiteral("BENUTZERGRUPPE"), QStringLiteral("BENUTZERGRUPPEN.BENUTZERGRUPPE"),
         {QStringLiteral("BENUTZERGRUPPEN.BENUTZERGRUPPE")}},
    };
    return s;
}

const QString kZugangErlaubt = QStringLiteral("Zugang erlaubt");
const QString kZugangGesperrt = QStringLiteral("Zugang gesperrt");

// The two status pictures of the list, 16 x 16.
QPixmap Statusbild(bool haken)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QPen stift(haken ? QColor(0x1c, 0x9a, 0x2c) : QColor(0xd8, 0x1e, 0x1e), 3.0);
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    maler.setPen(stift);
    if (haken) {
        const QPointF punkte[] = {{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}};
        maler.drawPolyline(punkte, 3);
    } else {
        maler.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        maler.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    }
    return bild;
}

}

TFBenutzerrechte::TFBenutzerrechte(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TFBenutzerrechte>())
{
    ui->setupUi(this);

    ui->BitBtn5->setIcon(Knopfbild(QStringLiteral("speichern")));
    ui->btnAbbruch->setIcon(Knopfbild(QStringLiteral("schliessen")));
    ui->JvXPButton_LoginName->setIcon(Knopfbild(QStringLiteral("speichern")));
    m_ImageList1 << Statusbild(false) << Statusbild(true);

    quBenutzer = neueAbfrage(this, QStringLiteral("quBenutzer"));
    quSuchen_Benutzer = neueAbfrage(this, QStringLiteral("quSuchen_Benutzer"));
    quBenutzergruppen = neueAbfrage(this, QStringLiteral("quBenutzergruppen"));
    quSuchen_BG = neueAbfrage(this, QStringLiteral("quSuchen_BG"));
    quSpeichern = neueAbfrage(this, QStringLiteral("quSpeichern"));

    DatenGitter* gitter = ui->JvDBGrid1;
    gitter->setSpalten({
        {QStringLiteral("STATUS"), QStringLiteral("Status"), 56},
        {QStringLiteral("LOGINNAME"), QStringLiteral("Loginname"), 88},
        {QStringLiteral("PERSONALNUMMER"), QStringLiteral("PersNr"), 62},
        {QStringLiteral("NACHNAME"), QStringLiteral("Nachname"), 94},
        {QStringLiteral("VORNAME"), QStringLiteral("Vorname"), 90},
        {QStringLiteral("BENUTZERGRUPPE"), QStringLiteral("Benutzergruppe"), 155},
    });
    gitter->setAbfrage(quBenutzer);
    // The columns share the grid's width, none narrower than 100 pixels.
    gitter->setSpaltenAutomatisch(100);
    gitter->setZellmaler([this](QPainter& maler, const QRect& zelle, int zeile, int spalte) {
        ColorGrid(ui->JvDBGrid1, quBenutzer, maler, zelle, zeile, spalte);
    });
    ui->JvDBSearchCB_Benutzergruppe->setAbfrage(quBenutzergruppen);

    // A row chosen by the keyboard shows its employee at once; a click shows
    // him when the button is let go (once, also where the press has
    // already made the row current).
    connect(gitter->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& aktuell) {
                if (m_listeStellt || !aktuell.isValid())
                    return;
                m_zeileGewaehlt = true;
                Fehleranzeige::fehlerAbfangen([this] { Zeile_gewaehlt(); });
                // A box shown meanwhile takes the button's release and with it
                // the click, which would give the search field the keyboard.
                if (m_maustaste)
                    ui->edSuche->setFocus();
            });
    connect(gitter, &QAbstractItemView::clicked, this, Fehleranzeige::abgefangen([this] { JvDBGrid1CellClick(); }));
    gitter->viewport()->installEventFilter(this);
    gitter->installEventFilter(this);
    connect(gitter, &DatenGitter::titelGeklickt, this,
            [this](int spalte) { Fehleranzeige::fehlerAbfangen([&] { JvDBGrid1TitleClick(spalte); }); });
    connect(ui->JvXPButton_Benutzergruppe, &QPushButton::clicked, this,
            Fehleranzeige::abgefangen([this] { JvXPButton_BenutzergruppeClick(); }));
    connect(ui->JvXPButton_LoginName, &QPushButton::clicked, this,
            Fehleranzeige::abgefangen([this] { JvXPButton_LoginNameClick(); }));
    connect(ui->JvXPButton_Passwort, &QPushButton::clicked, this,
            Fehleranzeige::abgefangen([this] { JvXPButton_PasswortClick(); }));
    connect(ui->JvXPButton_Zugang, &QPushButton::clicked, this,
            Fehleranzeige::abgefangen([this] { JvXPButton_ZugangClick(); }));
    connect(ui->btnAbbruch, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { btnAbbruchClick(); }));
    ui->edSuche->installEventFilter(this);
    // No employee is shown yet: the access and group boxes show no text.
    ui->JvComboBox_Zugang->setCurrentIndex(-1);
    ui->JvComboBox_Zugang->setEditText(QString());

    FormCreate();
    // Panel2 keeps to the right edge and fills the height.
    Fenstergeruest::rechtsAusrichten(ui->Panel2);
    // Made once at start and shown only by Start.
    hide();
}

TFBenutzerrechte::~TFBenutzerrechte() = default;

void TFBenutzerrechte::FormCreate() { Designgroesse_anwenden(this); }

bool TFBenutzerrechte::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Every key released in the search field rebuilds the list; a held key
    // counts once, when it is let go.
    if (objekt == ui->edSuche && ereignis->type() == QEvent::KeyRelease
        && !static_cast<QKeyEvent*>(ereignis)->isAutoRepeat())
        Fehleranzeige::fehlerAbfangen([this] { edSucheKeyUp(); });
    // A press starts a new click, whether or not it makes its row current.
    if (objekt == ui->JvDBGrid1->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        m_zeileGewaehlt = false;
        m_maustaste = true;
    }
    // The release may never come (a box took it): a key in the list ends
    // the press as well.
    if ((objekt == ui->JvDBGrid1->viewport() && ereignis->type() == QEvent::MouseButtonRelease)
        || (objekt == ui->JvDBGrid1 && ereignis->type() == QEvent::KeyPress))
        m_maustaste = false;
    return QWidget::eventFilter(objekt, ereignis);
}

bool TFBenutzerrechte::Rechte_pruefen()
{
    return Modulschluessel{Modul_Benutzerrechte, SubModul_Benutzerrechte, Mindestrecht_Benutzerrechte}.pruefen();
}

// ---------------------------------------------------------------------------
// Start and end
// ---------------------------------------------------------------------------

void TFBenutzerrechte::Start()
{
    bZugriffModul = Rechte_pruefen();
    if (!bZugriffModul) {
        Modul_beenden(this);
        return;
    }
    // The user must not be left with a half-filled window and no ribbon.
    Modul_oeffnen(this, [this] {
        // The strips that the two panels leave free show black.
        Fenstergeruest::Hintergrund(this, Qt::black);

        // The drop-down fills itself anew from the reopened groups; the
        // employee shown from the last opening keeps the group shown with
        // him, found again by its key (two groups may share a name).
        const QString gruppe = m_Mitarbeiter_ID.isEmpty()
            ? QString()
            : Gruppenschluessel(ui->JvDBSearchCB_Benutzergruppe->ItemIndex());
        quBenutzergruppen->setSQL(kGruppenliste);
        quBenutzergruppen->open();
        ui->JvDBSearchCB_Benutzergruppe->setItemIndex(Gruppeneintrag(gruppe));

        // The sorted column stays from the last opening; its order starts
        // ascending again.
        ui->JvDBGrid1->setSortMarker(DatenGitter::SortMarke::Up);
        Benutzerliste_laden();
        show();
        ui->edSuche->clear();
        ui->edSuche->setFocus();
    });
}

void TFBenutzerrechte::btnAbbruchClick() { Modul_beenden(this); }

// ---------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------

void TFBenutzerrechte::Benutzerliste_laden()
{
    DatenGitter* gitter = ui->JvDBGrid1;
    // The rows the rebuild makes current choose nobody.
    const QScopedValueRollback<bool> stellt(m_listeStellt, true);
    bool gefunden = false;
    {
        Sanduhr sanduhr;
        // A rebuild that fails leaves the list empty and says nothing.
        try {
            {
                AnzeigeSperre sperre(*quBenutzer);
                const QString S = gitter->SortedField();
                for (int i = 0; i < gitter->spaltenAnzahl(); ++i)
                    gitter->setTitelFett(i, gitter->spaltenFeld(i) == S);

                const Sortierung* sortierung = nullptr;
                for (const Sortierung& s : Sortierungen())
                    if (s.feld == S.toUpper())
                        sortierung = &s;
                if (!sortierung)
                    throw Fehler(QStringLiteral("Nach '%1' kann nicht sortiert werden").arg(S));
                const QString richtung = gitter->SortMarker() == DatenGitter::SortMarke::Down
                    ? QStringLiteral(" DESC")
                    : QStringLiteral(" ASC");
                quBenutzer->setSQL(kBenutzerliste.arg(
                    sortierung->suchspalte, sortierung->ordnung.join(richtung + QStringLiteral(", ")) + richtung));
                quBenutzer->setText(QStringLiteral("Suchbegriff"),
                                    likeMuster(ui->edSuche->text()) + QLatin1Char('%'));
                quBenutzer->open();
            }

            // The list stays on the employee whose details are shown, if it
            // still holds him.
            if (!m_Mitarbeiter_ID.isEmpty())
                gefunden = quBenutzer->locate(QStringLiteral("MITARBEITER_ID"), m_Mitarbeiter_ID);
        } catch (const std::exception&) {
        }
    }
    // Otherwise no row is highlighted: a highlighted row would name another
    // employee than the one every save writes to. Set through the view, the
    // empty row also stays when the keyboard enters the list, which would
    // otherwise make the first row current and show its employee.
    if (!gefunden) {
        gitter->selectionModel()->clear();
        gitter->setCurrentIndex(QModelIndex());
    }
    ui->Memo1->setPlainText(quBenutzer->sql());
}

void TFBenutzerrechte::ColorGrid(DatenGitter* dbgIn, DbAbfrage* qryIn, QPainter& maler, const QRect& Rect, int Zeile,
                                 int DataCol)
{
    Q_UNUSED(dbgIn);
    // The grid has drawn the cell its own way; the status picture goes into
    // the first column of every row that holds an employee.
    // Painting must never raise: a list without these columns gets no picture.
    if (DataCol != 0 || !qryIn->isOpen() || Zeile < 0 || Zeile >= qryIn->recordCount()
        || !qryIn->hatFeld(QStringLiteral("BENUTZERGRUPPE_ID")) || !qryIn->hatFeld(QStringLiteral("GESPERRT")))
        return;
    const QString gruppe = DbAbfrage::alsText(qryIn->wertAn(Zeile, qryIn->spaltenIndex(QStringLiteral("BENUTZERGRUPPE_ID"))));
    const QString gesperrt = DbAbfrage::alsText(qryIn->wertAn(Zeile, qryIn->spaltenIndex(QStringLiteral("GESPERRT"))));
    const int bild = gruppe != QLatin1String("1") && !istJ(gesperrt) ? 1 : 0;
    maler.drawPixmap(Rect.left() + 12, Rect.top() + 1, m_ImageList1.value(bild));
}

void TFBenutzerrechte::JvDBGrid1TitleClick(int Column)
{
    if (ui->JvDBGrid1->spaltenFeld(Column) == QLatin1String("STATUS")) {
        Meldungen::box(QStringLiteral("Die Status-Spalte kann nicht sortiert werden."), QStringLiteral("Information"),
                       Meldungen::Symbol::Kein, Meldungen::Ok);
        ui->edSuche->setFocus();
        return;
    }
    ui->JvDBGrid1->setMehrfachauswahl(false);
    Benutzerliste_laden();
    ui->edSuche->clear();
    ui->edSuche->setFocus();
    ui->JvDBGrid1->setMehrfachauswahl(true);
}

void TFBenutzerrechte::edSucheKeyUp() { Benutzerliste_laden(); }

void TFBenutzerrechte::JvDBGrid1CellClick()
{
    // The press has shown the employee already when it made his row current.
    if (!std::exchange(m_zeileGewaehlt, false))
        Zeile_gewaehlt();
    ui->edSuche->setFocus();
}

void TFBenutzerrechte::Zeile_gewaehlt()
{
    if (!quBenutzer->isOpen() || quBenutzer->recordCount() == 0 || !ui->JvDBGrid1->currentIndex().isValid())
        return;
    sAusgewBenutzer = quBenutzer->feldText(QStringLiteral("PERSONALNUMMER"));
    ui->edPasswort1->clear();
    ui->edPasswort2->clear();
    Benutzerangaben_anzeigen(true);
}

// ---------------------------------------------------------------------------
// The details of one employee
// ---------------------------------------------------------------------------

void TFBenutzerrechte::Benutzerangaben_anzeigen(bool Fehlerausgabe)
{
    // The employee of the highlighted row; with none highlighted, nobody.
    const bool zeile = quBenutzer->isOpen() && quBenutzer->recordCount() > 0
        && ui->JvDBGrid1->currentIndex().isValid();
    Mitarbeiter_anzeigen(zeile ? quBenutzer->feldText(QStringLiteral("MITARBEITER_ID")) : QString(), Fehlerausgabe);
}

void TFBenutzerrechte::Mitarbeiter_anzeigen(const QString& Mitarbeiter_ID, bool Fehlerausgabe)
{
    quSuchen_Benutzer->setSQL(kBenutzerangaben);
    quSuchen_Benutzer->setText(QStringLiteral("MITARBEITER_ID"), Mitarbeiter_ID);
    quSuchen_Benutzer->open();
    quSuchen_Benutzer->first();
    const bool da = quSuchen_Benutzer->recordCount() > 0;
    const auto wert = [&](const char* feld) {
        return da ? quSuchen_Benutzer->feldText(QLatin1String(feld)) : QString();
    };
    ui->edVorname->setText(wert("VORNAME"));
    ui->edNachname->setText(wert("NACHNAME"));
    ui->edPersNr->setText(wert("PERSONALNUMMER"));
    ui->edLoginName->setText(wert("LOGINNAME"));
    m_Mitarbeiter_ID = wert("MITARBEITER_ID");
    if (m_Mitarbeiter_ID.isEmpty()) {
        ui->JvDBSearchCB_Benutzergruppe->setItemIndex(-1);
        ui->JvComboBox_Zugang->setCurrentIndex(-1);
        ui->JvComboBox_Zugang->setEditText(QString());
        return;
    }

    // The group by its key: two active groups may share a name. A key that
    // no active group has is a deleted group.
    const QString gruppe = wert("BENUTZERGRUPPE_ID");
    quSuchen_BG->setSQL(kGruppenSuche);
    quSuchen_BG->open();
    int index = -1;
    if (quSuchen_BG->locate(QStringLiteral("BENUTZERGRUPPE_ID"), gruppe)) {
        index = Gruppeneintrag(gruppe);
        // A group made since the drop-down was filled.
        if (index < 0) {
            quBenutzergruppen->setSQL(kGruppenliste);
            quBenutzergruppen->open();
            index = Gruppeneintrag(gruppe);
        }
    }
    if (index < 0 && Fehlerausgabe)
        Meldungen::box(QStringLiteral("Die zugehörige Benutzergruppe wurde gelöscht!\r\n"
                                      "Der Benutzer gehört daher keiner Gruppe mehr an!"),
                       QStringLiteral("Information"), Meldungen::Symbol::Kein, Meldungen::Ok);
    ui->JvDBSearchCB_Benutzergruppe->setItemIndex(index);

    ui->JvComboBox_Zugang->setCurrentText(istJ(wert("GESPERRT")) ? kZugangGesperrt : kZugangErlaubt);
}

int TFBenutzerrechte::Gruppeneintrag(const QString& Benutzergruppe_ID) const
{
    if (Benutzergruppe_ID.isEmpty() || !quBenutzergruppen->isOpen())
        return -1;
    const int spalte = quBenutzergruppen->spaltenIndex(QStringLiteral("BENUTZERGRUPPE_ID"));
    for (int i = 0; i < quBenutzergruppen->recordCount(); ++i)
        if (DbAbfrage::alsText(quBenutzergruppen->wertAn(i, spalte)) == Benutzergruppe_ID)
            return i;
    return -1;
}

QString TFBenutzerrechte::Gruppenschluessel(int eintrag) const
{
    if (eintrag < 0 || !quBenutzergruppen->isOpen() || eintrag >= quBenutzergruppen->recordCount())
        return QString();
    return DbAbfrage::alsText(
        quBenutzergruppen->wertAn(eintrag, quBenutzergruppen->spaltenIndex(QStringLiteral("BENUTZERGRUPPE_ID"))));
}

// ---------------------------------------------------------------------------
// The four saves. Each writes to the employee whose details are shown.
// ---------------------------------------------------------------------------

bool TFBenutzerrechte::Mitarbeiter_schreiben(const QString& sql, const QString& parameter, const QString& wert)
{
    quSpeichern->setSQL(sql);
    quSpeichern->setText(parameter, wert);
    quSpeichern->setText(QStringLiteral("MITARBEITER_ID"), m_Mitarbeiter_ID);
    quSpeichern->executeAllein();
    return quSpeichern->zeileGefunden();
}

void TFBenutzerrechte::Nach_Speichern(bool geschrieben)
{
    // The write has landed: a re-read that fails afterwards shows its error
    // after the notice instead of taking its place.
    if (geschrieben && FKurzmeldung)
        FKurzmeldung->Start(QStringLiteral("Gespeichert!"), QString());
    Benutzerliste_laden();
    Mitarbeiter_anzeigen(m_Mitarbeiter_ID, true);
    ui->edSuche->setFocus();
}

void TFBenutzerrechte::JvXPButton_BenutzergruppeClick()
{
    if (m_Mitarbeiter_ID.isEmpty())
        return;
    // The key of the entry chosen; with none chosen (the employee's group
    // was deleted) there is nothing to write.
    const QString gruppe = Gruppenschluessel(ui->JvDBSearchCB_Benutzergruppe->ItemIndex());
    if (gruppe.isEmpty())
        return;
    Nach_Speichern(Mitarbeiter_schreiben(
        QStringLiteral("Update MITARBEITER Set BENUTZERGRUPPE_ID = :Benutzergruppe_ID WHERE MITARBEITER_ID =    "
                       ":MITARBEITER_ID"),
        QStringLiteral("Benutzergruppe_ID"), gruppe));
}

void TFBenutzerrechte::JvXPButton_LoginNameClick()
{
    if (m_Mitarbeiter_ID.isEmpty())
        return;
    const QString login = ui->edLoginName->text();
    if (login.isEmpty())
        return;
    // Every employee counts, inactive ones too.
    quSuchen_Benutzer->setSQL(QStringLiteral("Select * from MITARBEITER Where LOGINNAME = :LoginName"));
    quSuchen_Benutzer->setText(QStringLiteral("LoginName"), login);
    quSuchen_Benutzer->open();
    for (quSuchen_Benutzer->first(); !quSuchen_Benutzer->eof(); quSuchen_Benutzer->next()) {
        if (quSuchen_Benutzer->feldText(QStringLiteral("MITARBEITER_ID")) != m_Mitarbeiter_ID) {
            Meldungen::MessageDlg(QStringLiteral("Der eingegebene Loginname ist bereits vergeben!"),
                                  Meldungen::Typ::Information, Meldungen::Ok);
            return;
        }
    }
    Nach_Speichern(Mitarbeiter_schreiben(
        QStringLiteral("Update MITARBEITER Set LOGINNAME = :LoginName WHERE MITARBEITER_ID =    :MITARBEITER_ID"),
        QStringLiteral("LoginName"), login));
}

void TFBenutzerrechte::JvXPButton_PasswortClick()
{
    if (m_Mitarbeiter_ID.isEmpty())
        return;
    const QString passwort = ui->edPasswort1->text();
    if (passwort.isEmpty() || passwort != ui->edPasswort2->text()) {
        Meldungen::box(QStringLiteral("Die Felder \"Neues Passwort\" und \"Passwort bestätigen\" sind leer oder deren "
                                      "Inhalt ist unterschiedlich!"),
                       QStringLiteral("Information"), Meldungen::Symbol::Kein, Meldungen::Ok);
        return;
    }
    if (!ToolHashMD5::Kennwort_darstellbar(passwort)) {
        Meldungen::box(ToolHashMD5::Kennwort_nicht_darstellbar(), QStringLiteral("Information"),
                       Meldungen::Symbol::Kein, Meldungen::Ok);
        return;
    }
    Nach_Speichern(Mitarbeiter_schreiben(
        QStringLiteral("Update MITARBEITER Set PASSWORT  = :PASSWORT Where MITARBEITER_ID = :MITARBEITER_ID"),
        QStringLiteral("PASSWORT"), ToolHashMD5::MD5_Kennwort(passwort)));
}

void TFBenutzerrechte::JvXPButton_ZugangClick()
{
    if (m_Mitarbeiter_ID.isEmpty())
        return;
    // Only this exact text allows; anything else typed locks the account.
    const QString gesperrt = JN(ui->JvComboBox_Zugang->currentText() != kZugangErlaubt);
    Nach_Speichern(Mitarbeiter_schreiben(
        QStringLiteral("Update MITARBEITER Set GESPERRT = :Gesperrt WHERE MITARBEITER_ID =    :MITARBEITER_ID"),
        QStringLiteral("Gesperrt"), gesperrt));
}
