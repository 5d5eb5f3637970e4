/*
 * Signs a user in against the employee table. Start wraps starten so that an error counts as a
 * failed sign-in. starten connects, resets the fields and counters and runs the window modally
 * until it closes. Enter in either edit goes from eventFilter to KeyPress, which clicks sbOK;
 * sbOKClick then runs Zugang_pruefen, which counts failures, blinks the window through Timer_Error
 * and on success copies the employee into User. Every close passes through FormCloseQuery, so the
 * window closes only once bCanClose has been set by a cancel or a successful sign-in.
 */
#include "access/TFLogin.h"
#include "ui_TFLogin.h"
#include "core/Knopfbilder.h"

#include "platform/DbAbfrage.h"
#include "platform/Fehleranzeige.h"
#include "core/Benutzer.h"
#include "core/Designgroesse.h"
#include "platform/Textwerkzeuge.h"
#include "platform/Warten.h"
#include "platform/Benutzername.h"
#include "platform/Meldungen.h"
#include "core/TFDM.h"
#include "core/ToolHashMD5.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

QPointer<TFLogin> FLogin;

namespace {

// Alpha blending 235 of 255.
constexpr qreal kDeckkraft = 235.0 / 255.0;

const QString kKeineVerbindung = QStringLiteral(
    "Es konnte keine Verbindung mit der Datenbank hergestellt werden.\r\n\r\n"
    "Bitte versuchen Sie es in ein paar Minuten nochmals oder verständigen Sie einen Administrator!");
const QString kGesperrt = QStringLiteral("Der Benutzer wurde gesperrt!");
const QString kAbgebrochen = QStringLiteral("Unbekannter Benutzer und/oder Passwort falsch!\r\n\r\n"
                                            "Der Anmeldevorgang wird abgebrochen.");

// The picture at the left: a padlock.
QPixmap Schloss()
{
    QPixmap bild(97, 103);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt measures arc angles in sixteenths of a degree, so 0 to 180*16 draws the upper half of the
    // ellipse, which forms the shackle.
    p.drawArc(QRectF(26, 8, 45, 60), 0, 180 * 16);
    p.drawLine(QPointF(26, 38), QPointF(26, 48));
    p.drawLine(QPointF(71, 38), QPointF(71, 48));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(218, 170, 40));
    p.drawRoundedRect(QRectF(12, 46, 73, 52), 8, 8);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QRectF(42, 60, 13, 13));
    p.drawRect(QRectF(46, 70, 5, 14));
    return bild;
}

}

TFLogin::TFLogin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ui(new Ui::TFLogin)
{
    ui->setupUi(this);
    // The sign-in keeps its design size on every screen: its pixel fonts
    // are applied, but it is not scaled. Borderless and on top, it has no
    // dialog frame; only FormCloseQuery decides whether it may close.
    Pixelschriften_anwenden(this);
    setModal(true);
    setWindowOpacity(kDeckkraft);

    ui->Image1->setPixmap(Schloss());
    ui->sbOK->setIcon(Knopfbild(QStringLiteral("ok")));
    ui->sbAbbruch->setIcon(Knopfbild(QStringLiteral("abbruch")));

    Timer_Error = new QTimer(this);
    Timer_Error->setObjectName(QStringLiteral("Timer_Error"));
    Timer_Error->setInterval(80);
    Timer_Focus = new QTimer(this);
    Timer_Focus->setObjectName(QStringLiteral("Timer_Focus"));
    Timer_Focus->setInterval(50);
    quLogin = neueAbfrage(this, QStringLiteral("quLogin"));

    connect(ui->sbOK, &QToolButton::clicked, this, Fehleranzeige::abgefangen([this] { sbOKClick(); }));
    connect(ui->sbAbbruch, &QToolButton::clicked, this, Fehleranzeige::abgefangen([this] { sbAbbruchClick(); }));
    connect(Timer_Error, &QTimer::timeout, this, &TFLogin::Timer_ErrorTimer);
    connect(Timer_Focus, &QTimer::timeout, this, &TFLogin::Timer_FocusTimer);
    ui->edUsername->installEventFilter(this);
    ui->edPasswort->installEventFilter(this);
}

TFLogin::~TFLogin() = default;

bool TFLogin::Start()
{
    bool angemeldet = false;
    // An error here is no sign-in: the caller sees False and User stays as it was.
    const bool ohneFehler = Fehleranzeige::fehlerAbfangen([&]() { angemeldet = starten(); });
    // Both must hold: a run that raised an error returns false even if User.Login_erlaubt was
    // already true.
    return ohneFehler && angemeldet;
}

bool TFLogin::starten()
{
    ui->LED_DB->setActive(true);
    if (!FDM->MitDB_Verbinden()) {
        Meldungen::ShowMessage(kKeineVerbindung);
        return false;
    }
    // Once connected, the LED switches to green on and black off.
    ui->LED_DB->setColorOn(QColor(0, 128, 0));
    ui->LED_DB->setColorOff(QColor(0, 0, 0));
    ui->LED_DB->setActive(true);

    // Each run starts closed to every route except the two buttons and a successful check.
    bCanClose = false;
    ui->edUsername->clear();
    ui->edPasswort->clear();
    ui->edUsername->setText(Windows_Benutzername());
    iTimer_Zaehler = 0;
    iTimer_Focus = 0;
    iZaehler_Fehlversuch = 0;
    Timer_Error->stop();
    Timer_Focus->start();
    // A run cancelled in the middle of a blink must not start hidden.
    setWindowOpacity(kDeckkraft);
    ui->edUsername->setFocus();

    exec();
    return User.Login_erlaubt;
}

void TFLogin::KeyPress(QObject*, QChar& Key)
{
    // Any key other than Enter leaves Key unchanged, so eventFilter passes it on to the edit.
    if (Key == QChar(13)) {
        ui->sbOK->click();
        Key = QChar(0);
    }
}

void TFLogin::sbOKClick()
{
    // Enter pressed again during the wait after a failure.
    if (m_pruefungLaeuft)
        return;
    if (iZaehler_Fehlversuch < 3) {
        m_pruefungLaeuft = true;
        // Resets the flag on every way out of the block, including an error raised inside
        // Zugang_pruefen.
        struct Freigabe {
            bool& laeuft;
            ~Freigabe() { laeuft = false; }
        } freigabe{m_pruefungLaeuft};
        Zugang_pruefen();
    }
    // Tested again after the attempt, so the third failure cancels the run at once instead of on
    // the next click.
    if (iZaehler_Fehlversuch >= 3)
        ui->sbAbbruch->click();
}

void TFLogin::sbAbbruchClick()
{
    User.Login_erlaubt = false;
    User.Login_Abbruch = true;
    // Set before close, otherwise closeEvent would refuse the close.
    bCanClose = true;
    close();
}

void TFLogin::Zugang_pruefen()
{
    // A new attempt cuts short the blink of the previous failure.
    Blinken_beenden();

    // MITARBEITER's columns come first, so its INAKTIV is the one read by name.
    quLogin->setSQL(QStringLiteral("Select MITARBEITER.*, KONTAKTDATEN.* from MITARBEITER"
                                   " inner join KONTAKTDATEN on (MITARBEITER.KONTAKTDATEN_ID = KONTAKTDATEN.KONTAKTDATEN_ID"
                                   " and MITARBEITER.LOGINNAME = :LOGINNAME)"));
    quLogin->setText(QStringLiteral("LOGINNAME"), ui->edUsername->text());
    quLogin->open();

    bool fehlgeschlagen = false;
    if (istJ(quLogin->feldText(QStringLiteral("GESPERRT")))) {
        Meldungen::MessageDlg(kGesperrt, Meldungen::Typ::Warnung, Meldungen::Ok);
        iZaehler_Fehlversuch = 30;
        fehlgeschlagen = true;
    } else if (quLogin->recordCount() != 1) {
        fehlgeschlagen = true;
    } else if (istJ(quLogin->feldText(QStringLiteral("INAKTIV")))) {
        // A deleted employee drops out of every list, so nobody could lock the account any more.
        fehlgeschlagen = true;
    } else if (ToolHashMD5::MD5_Kennwort(ui->edPasswort->text()) != quLogin->feldText(QStringLiteral("PASSWORT"))) {
        fehlgeschlagen = true;
    }

    if (fehlgeschlagen) {
        // Example: the third wrong password raises the count from 2 to 3, which shows the abort
        // message here and then makes sbOKClick cancel. For a locked account the count is set to
        // 30 and raised to 31, so the run still ends but the abort message is skipped, since only
        // the lock message applies.
        ++iZaehler_Fehlversuch;
        // Timer_Error toggles the opacity every 80 ms and stops itself after 5 ticks, about 400
        // ms, so the blink ends within the 800 ms wait.
        Timer_Error->start();
        Warten(800);
        if (iZaehler_Fehlversuch >= 3 && iZaehler_Fehlversuch <= 30)
            Meldungen::box(kAbgebrochen, QStringLiteral("Problem"), Meldungen::Symbol::Warnung, Meldungen::Ok);
        return;
    }

    // Read completely before User changes, so an error leaves the previous user in place.
    rUser neu = User;
    Mitarbeiterdaten_uebernehmen(neu, *quLogin);
    neu.Loginname = ui->edUsername->text();
    neu.PW_falsch = false;
    neu.Gesperrt = false;
    neu.Eingeloggt = true;
    neu.Login_erlaubt = true;
    neu.Login_Abbruch = false;
    User = neu;

    // Timers and the LED are stopped before the window closes, so nothing keeps ticking after the
    // run.
    Timer_Error->stop();
    Timer_Focus->stop();
    ui->LED_DB->setActive(false);
    bCanClose = true;
    close();
}

void TFLogin::Timer_ErrorTimer()
{
    ++iTimer_Zaehler;
    // Hiding the window would end its modal run: the blink makes it transparent instead.
    setWindowOpacity(windowOpacity() > 0.0 ? 0.0 : kDeckkraft);
    if (iTimer_Zaehler >= 5)
        Blinken_beenden();
}

void TFLogin::Timer_FocusTimer()
{
    ++iTimer_Focus;
    // After 5 ticks of 50 ms, about 250 ms after the run starts, the focus is set once, passing
    // through the password field and ending on the user name field.
    if (iTimer_Focus >= 5) {
        Timer_Focus->stop();
        ui->edUsername->setFocus();
        ui->edPasswort->setFocus();
        ui->edUsername->setFocus();
    }
}

// The only gate for closing: both closeEvent and reject ask here.
void TFLogin::FormCloseQuery(QObject*, bool& CanClose) { CanClose = bCanClose; }

void TFLogin::Blinken_beenden()
{
    Timer_Error->stop();
    iTimer_Zaehler = 0;
    setWindowOpacity(kDeckkraft);
}

bool TFLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == ui->edUsername || watched == ui->edPasswort)) {
        auto* taste = static_cast<QKeyEvent*>(event);
        const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
        // Keys that produce no text, such as arrow keys, go to the edit unchanged.
        if (eingabe || !taste->text().isEmpty()) {
            QChar Key = eingabe ? QChar(13) : taste->text().at(0);
            // An error inside KeyPress is caught here, so the key event is still handled and not
            // lost.
            Fehleranzeige::fehlerAbfangen([&]() { KeyPress(watched, Key); });
            if (Key == QChar(0))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFLogin::closeEvent(QCloseEvent* event)
{
    bool CanClose = true;
    FormCloseQuery(this, CanClose);
    if (!CanClose) {
        // Ignoring the event keeps the modal run going.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFLogin::reject()
{
    bool CanClose = true;
    FormCloseQuery(this, CanClose);
    // Escape and the window manager's close do nothing until a button or a successful sign-in has
    // allowed closing.
    if (CanClose)
        QDialog::reject();
}

void TFLogin::done(int r)
{
    // Runs on every way the dialog ends, so the next run never finds the old password.
    ui->edPasswort->clear();
    QDialog::done(r);
}
