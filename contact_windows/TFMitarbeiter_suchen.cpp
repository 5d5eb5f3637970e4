#include "contact_windows/TFMitarbeiter_suchen.h"
#include "ui_TFMitarbeiter_suchen.h"

#include "platform/DbAbfrage.h"
#include "core/Designgroesse.h"
#include "platform/Fehleranzeige.h"
#include "platform/Fenstergeruest.h"
#include "platform/Warten.h"
#include "platform/Meldungen.h"
#include "access/Modulschluessel.h"
#include "core/TDB_Key.h"
#include "core/TFMainSchnittstelle.h"
#include "contacts/TKontakt.h"
#include "platform/Textwerkzeuge.h"
#include "contacts/TfdmKontakt.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

QPointer<TFMitarbeiter_suchen> FMitarbeiter_suchen;

namespace {

const QString Modul_Mitarbeiter_suchen = QStringLiteral("200");
const QString SubModul_Mitarbeiter_suchen = QStringLiteral("001");
const int Mindestrecht_Mitarbeiter_suchen = 64;
const Modulschluessel kModulschluessel{Modul_Mitarbeiter_suchen, SubModul_Mitarbeiter_suchen,
                                       Mindestrecht_Mitarbeiter_suchen};

// Outer heights of the window (title bar included) between which the
// result list folds and unfolds, and the step of the animation.
const int kHoeheAufgeklappt = 409;
const int kHoeheZugeklappt = 197;
const int kHoeheSchritt = 10;

const QString kStatusAbbruch = QStringLiteral("Abbruch");
const QString kStatusNeu = QStringLiteral("Neu");

void status(const QString& Status)
{
    if (FMain)
        FMain->setUebergabeparameter1(Status);
}

DbAbfrage* suchergebnis() { return fdmKontakt ? fdmKontakt->quKontakt : nullptr; }

int trefferzahl()
{
    const DbAbfrage* q = suchergebnis();
    return q && q->isOpen() ? q->recordCount() : 0;
}

// The contact search drops the database's refusal and leaves a closed
// result; that is a failure, not "nobody found".
void suchergebnisPruefen()
{
    const DbAbfrage* q = suchergebnis();
    if (!q || !q->isOpen())
        throw DatenbankFehler(QStringLiteral("Die Mitarbeitersuche ist fehlgeschlagen: die Datenbank hat die Suche "
                                             "nicht ausgeführt.\r\n\r\nBitte versuchen Sie es erneut oder "
                                             "informieren Sie einen Administrator."));
}

}

TFMitarbeiter_suchen::TFMitarbeiter_suchen(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFMitarbeiter_suchen>())
{
    ui->setupUi(this);

    ui->JvDBGrid1->setSpalten({
        {QStringLiteral("PERSONALNUMMER"), QStringLiteral("PersNr."), 100},
        {QStringLiteral("LOGINNAME"), QStringLiteral("Loginname"), 100},
        {QStringLiteral("NACHNAME"), QStringLiteral("NAME"), 256},
    });
    // The three columns share the grid's width and are never scrolled
    // sideways; none is narrower than 100 pixels.
    ui->JvDBGrid1->setSpaltenAutomatisch(100);
    ui->JvDBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gitterBinden();

    for (QLineEdit* feld : {ui->edPersonalNr, ui->edLoginname, ui->edNachname})
        feld->installEventFilter(this);
    connect(ui->BitBtn1, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { BitBtn1Click(); }));
    connect(ui->BitBtn4, &QPushButton::clicked, this, Fehleranzeige::abgefangen([this] { BitBtn4Click(); }));

    FormCreate();
    // A dialog border: the width is fixed, the height only changes by
    // folding. There is no cancel button: Escape closes nothing.
    Fenstergeruest::Dialograhmen(this, Fenstergeruest::Escape::schliesstNichts);
}

TFMitarbeiter_suchen::~TFMitarbeiter_suchen() = default;

void TFMitarbeiter_suchen::FormCreate() { Designgroesse_anwenden(this); }

void TFMitarbeiter_suchen::FormActivate() { ui->edPersonalNr->setFocus(); }

void TFMitarbeiter_suchen::FormClose() { Ergebnis_zuklappen(); }

void TFMitarbeiter_suchen::gitterBinden()
{
    DbAbfrage* q = suchergebnis();
    if (q && ui->JvDBGrid1->abfrage() != q)
        ui->JvDBGrid1->setAbfrage(q);
}

void TFMitarbeiter_suchen::Start()
{
    status(kStatusAbbruch);
    const auto freigeben = qScopeGuard([this] {
        m_kontakt.reset();
        m_dbKey.reset();
    });
    Fehleranzeige::fehlerAbfangen([this] {
        gitterBinden();
        m_kontakt = std::make_unique<TKontakt>();
        m_kontakt->Init(QStringLiteral("Mitarbeiter"));
        m_dbKey = std::make_unique<TDB_Key>();
        Rechte_pruefen();
        if (!bZugriffModul) {
            // The window was never shown; the main window shows its tabs
            // again because the status stays "Abbruch".
            done(QDialog::Rejected);
            return;
        }
        Ergebnis_zuklappen();
        ui->edPersonalNr->clear();
        ui->edLoginname->clear();
        ui->edNachname->clear();
        if (!Suchzeichen_lesen())
            return;
        ui->BitBtn1->setEnabled(false);
        exec();
    });
}

void TFMitarbeiter_suchen::Rechte_pruefen()
{
    bZugriffModul = kModulschluessel.pruefen();
}

bool TFMitarbeiter_suchen::Suchzeichen_lesen()
{
    const QString wert = m_dbKey->LeseKey(QStringLiteral("Mitarbeiter"), QStringLiteral("Suchzeichen_Minimum"));
    try {
        Suchzeichen_minimum = StrToInt(wert);
    } catch (const KonvertierungsFehler&) {
        Meldungen::MessageDlg(QStringLiteral("Die Mitarbeitersuche kann nicht geöffnet werden.\r\n"
                                             "\r\n"
                                             "Die Einstellung \"Suchzeichen_Minimum\" im Modul \"Mitarbeiter\" "
                                             "fehlt oder ist keine ganze Zahl (gelesen: \"%1\").\r\n"
                                             "Bitte informieren Sie einen Administrator!")
                                  .arg(wert),
                              Meldungen::Typ::Fehler, Meldungen::Ok);
        return false;
    }
    return true;
}

void TFMitarbeiter_suchen::edSuchfeldKeyUp(QLineEdit* Sender, int Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    if (!m_kontakt)
        return;
    QString spalte;
    QLineEdit* andere1 = nullptr;
    QLineEdit* andere2 = nullptr;
    if (Sender == ui->edPersonalNr) {
        spalte = QStringLiteral("PERSONALNUMMER");
        andere1 = ui->edLoginname;
        andere2 = ui->edNachname;
    } else if (Sender == ui->edLoginname) {
        spalte = QStringLiteral("LOGINNAME");
        andere1 = ui->edPersonalNr;
        andere2 = ui->edNachname;
    } else if (Sender == ui->edNachname) {
        spalte = QStringLiteral("NACHNAME");
        andere1 = ui->edPersonalNr;
        andere2 = ui->edLoginname;
    } else {
        return;
    }

    const QString text = Sender->text();
    if (text.length() >= Suchzeichen_minimum || text == QLatin1String("%%")) {
        Ergebnis_aufklappen();
        // The unfolding processes events; the search takes the text as it
        // stands now.
        m_kontakt->Suchen(Sender->text(), spalte, false);
        // A failed search leaves nothing to continue with.
        const DbAbfrage* ergebnis = suchergebnis();
        ui->BitBtn1->setEnabled(ergebnis && ergebnis->isOpen());
        suchergebnisPruefen();
    } else {
        Ergebnis_zuklappen();
        ui->BitBtn1->setEnabled(false);
    }

    // Both rules act on the result in hand, also one left by an earlier key.
    if (trefferzahl() == 1 && (Key == Qt::Key_Return || Key == Qt::Key_Enter)) {
        Ergebnis_zuklappen();
        m_kontakt->LadeDaten();
        ui->edPersonalNr->setText(m_kontakt->Personalnummer);
        ui->edLoginname->setText(m_kontakt->Loginname);
        ui->edNachname->setText(m_kontakt->Nachname);
        ui->BitBtn1->setEnabled(true);
    }
    if (trefferzahl() == 1 && Key == Qt::Key_Backspace) {
        if (Sender->text().length() < Suchzeichen_minimum)
            Ergebnis_zuklappen();
        ui->BitBtn1->setEnabled(false);
        andere1->clear();
        andere2->clear();
    }
}

void TFMitarbeiter_suchen::BitBtn1Click()
{
    if (!m_kontakt)
        return;
    bool genug = false;
    for (const QLineEdit* feld : {ui->edPersonalNr, ui->edLoginname, ui->edNachname})
        genug |= feld->text().length() >= Suchzeichen_minimum;
    if (!genug)
        return;

    // The chosen row is searched again by its key, so an employee deleted
    // in the meantime is not handed over.
    suchergebnisPruefen();
    const QString id = suchergebnis()->feldText(QStringLiteral("MITARBEITER_ID"));
    m_kontakt->Suchen(id, QStringLiteral("MITARBEITER_ID"), false);
    suchergebnisPruefen();
    m_kontakt->LadeDaten();

    if (!m_kontakt->Mitarbeiter_ID.isEmpty()) {
        status(QString());
        if (FMain)
            FMain->setUebergabeparameter2(m_kontakt->Mitarbeiter_ID);
        accept();
        return;
    }
    const int antwort = Meldungen::MessageDlg(QStringLiteral("Die gesuchte Datensatz existiert noch nicht.\r\n"
                                                             "\r\n"
                                                             "Soll ein neuer Datensatz angelegt werden?"),
                                              Meldungen::Typ::Bestaetigung, Meldungen::Ja | Meldungen::Nein,
                                              Meldungen::Nein);
    if (antwort == Meldungen::Ja) {
        status(kStatusNeu);
        if (FMain)
            FMain->setUebergabeparameter2(ui->edPersonalNr->text());
        accept();
        return;
    }
    ui->edPersonalNr->setFocus();
}

void TFMitarbeiter_suchen::BitBtn4Click() { reject(); }

void TFMitarbeiter_suchen::done(int r)
{
    Fehleranzeige::fehlerAbfangen([this] { FormClose(); });
    QDialog::done(r);
}

int TFMitarbeiter_suchen::fensterHoehe()
{
    // Before the first showing the frame is not known yet; it counts as
    // what it was last time (none at all the very first time).
    if (isVisible())
        m_rahmenHoehe = frameGeometry().height() - height();
    // The height last asked for: a window manager applies a new size a
    // moment later, and a loop that read the old one would step in place.
    return maximumHeight() + m_rahmenHoehe;
}

bool TFMitarbeiter_suchen::fensterHoeheSetzen(int hoehe)
{
    const int vorher = maximumHeight();
    setFixedHeight(qMax(1, hoehe - m_rahmenHoehe));
    return maximumHeight() != vorher;
}

void TFMitarbeiter_suchen::rahmenAbwarten()
{
    // The window manager frames the window only after it is shown, and no
    // event says when; until then its frame is asked for now and then.
    if (!m_rahmenZeitgeber) {
        m_rahmenZeitgeber = new QTimer(this);
        m_rahmenZeitgeber->setInterval(10);
        connect(m_rahmenZeitgeber, &QTimer::timeout, this, [this] {
            // A window without a frame (no window manager) stops asking.
            if (!isVisible() || ++m_rahmenVersuche > 200) {
                m_rahmenZeitgeber->stop();
                return;
            }
            // A fold or unfold that runs just now measures the frame itself
            // but may have passed its bound already.
            if (m_klappt || frameGeometry().height() <= height())
                return;
            m_rahmenZeitgeber->stop();
            rahmenNachtragen();
        });
    }
    m_rahmenVersuche = 0;
    m_rahmenZeitgeber->start();
}

void TFMitarbeiter_suchen::rahmenNachtragen()
{
    // The first fold ran before the window manager had framed the window
    // and counted no frame. The fold goes on from where it stopped, in the
    // same steps, so the window ends at the height a fold with the frame
    // would have reached.
    if (ui->JvSecretPanel1->isVisible())
        return;
    const int hoehe = fensterHoehe();
    if (hoehe <= kHoeheZugeklappt || hoehe >= kHoeheAufgeklappt)
        return;
    const QScopedValueRollback<bool> klappt(m_klappt, true);
    do {
        if (!fensterHoeheSetzen(fensterHoehe() - kHoeheSchritt))
            break;
        Warten(1);
    } while (fensterHoehe() > kHoeheZugeklappt);
}

void TFMitarbeiter_suchen::Ergebnis_aufklappen()
{
    const QScopedValueRollback<bool> klappt(m_klappt, true);
    if (fensterHoehe() > kHoeheAufgeklappt)
        return;
    // The height is read anew at every step: a key handled while waiting
    // may fold or unfold in between. A height that no longer changes ends
    // the loop.
    do {
        if (!fensterHoeheSetzen(fensterHoehe() + kHoeheSchritt))
            break;
        Warten(1);
    } while (fensterHoehe() < kHoeheAufgeklappt);
    ui->JvSecretPanel1->show();
    ui->JvSecretPanel2->show();
    ui->JvDBGrid1->show();
}

void TFMitarbeiter_suchen::Ergebnis_zuklappen()
{
    const QScopedValueRollback<bool> klappt(m_klappt, true);
    ui->JvDBGrid1->hide();
    ui->JvSecretPanel1->hide();
    ui->JvSecretPanel2->hide();
    Warten(10);
    if (fensterHoehe() < kHoeheAufgeklappt)
        return;
    do {
        if (!fensterHoeheSetzen(fensterHoehe() - kHoeheSchritt))
            break;
        Warten(1);
    } while (fensterHoehe() > kHoeheZugeklappt);
}

bool TFMitarbeiter_suchen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyRelease) {
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // A held key raises one key-up, at its release. When Enter has
        // pressed "F2 Weiter" and that closed the dialog, its key-up is not
        // handled.
        if (feld && isVisible() && !taste->isAutoRepeat()) {
            const int key = taste->key();
            const Qt::KeyboardModifiers shift = taste->modifiers();
            Fehleranzeige::fehlerAbfangen([&] { edSuchfeldKeyUp(feld, key, shift); });
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TFMitarbeiter_suchen::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous() && m_rahmenHoehe == 0)
        rahmenAbwarten();
    // Only when the dialog opens: Qt activates the window again after every
    // message box, which must not move the focus.
    if (!ereignis->spontaneous())
        FormActivate();
}
