#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TFLogin;
}
class DbAbfrage;
class QTimer;

// The sign-in: connects to the database, then checks login name and password
// against the employee rows and fills User. Three failed attempts in one run,
// or a locked account, end the run. Only the two buttons and a successful
// sign-in close the window.
class TFLogin : public QDialog {
    Q_OBJECT
public:
    explicit TFLogin(QWidget* parent = nullptr);
    ~TFLogin() override;

    // One run: connects, shows the window modally and returns whether a user
    // signed in (User.Login_erlaubt). False without showing the window when
    // no connection can be made, and false when the run fails with an error.
    bool Start();

    // Enter (character 13) in either edit clicks sbOK and is swallowed (Key becomes 0).
    void KeyPress(QObject* Sender, QChar& Key);
    void sbOKClick();
    void sbAbbruchClick();
    void Timer_ErrorTimer();
    void Timer_FocusTimer();
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    // The check of one attempt; called only by sbOKClick.
    void Zugang_pruefen();

    bool bCanClose = false;
    int iZaehler_Fehlversuch = 0;
    int iTimer_Zaehler = 0;
    int iTimer_Focus = 0;

    QTimer* Timer_Error;
    QTimer* Timer_Focus;
    DbAbfrage* quLogin;

    // Every way of closing ends here; the password does not outlive the window.
    void done(int r) override;
    // Escape and the window manager's close: only when closing is allowed.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool starten();
    void Blinken_beenden();

    std::unique_ptr<Ui::TFLogin> ui;
    // Set while an attempt is checked: the 800 ms wait processes input, and
    // Enter must not start a second check inside the first.
    bool m_pruefungLaeuft = false;
};

extern QPointer<TFLogin> FLogin;
