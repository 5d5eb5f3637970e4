#pragma once
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>
#include <utility>

#include "core/TFMainSchnittstelle.h"

namespace Ui {
class TFMain;
}
class QDialog;

// An image list of the layout: pictures of one size, by index.
class Bildliste : public QObject {
    Q_OBJECT
public:
    Bildliste(const QString& name, QSize groesse, QObject* parent);
    QSize Groesse;
    QList<QPixmap> Bilder;
};

// A module window that the main window docks below its ribbon: the
// program-wide instance made at start, and its Start. Erzeugen, where set,
// makes the instance when it is first needed and stands for Fenster.
template <typename... Argumente>
struct Andockfenster {
    QPointer<QWidget> Fenster;
    std::function<void(Argumente...)> Start;
    std::function<QWidget*()> Erzeugen = {};
};

// The main window: the ribbon whose commands open the module windows, the
// area those windows are docked into, and the hand-over values.
class TFMain : public TFMainSchnittstelle {
    Q_OBJECT
public:
    explicit TFMain(QWidget* parent = nullptr);
    ~TFMain() override;

    void Menu_sperren() override;
    void Menu_freigeben() override;
    QPixmap imglWorstCase() const override;

    // The windows of the other subsystems, as the main window reaches them.
    // Each is connected where its window is created; an empty one stands for
    // a window the program does not have, and its command then does nothing
    // more than show the tabs again.

    // The sign-in: true when a user is signed in. Without it nobody signs
    // in, no colour scheme is loaded and the program simply opens.
    static std::function<bool()> Anmeldung;
    // The employee search, run modally; it leaves its outcome in hand-over
    // values 1 and 2 ("Abbruch" when nothing is to be opened).
    static std::function<void()> Mitarbeiter_suchen_Start;
    // The employee window, started with Status and Mitarbeiter_ID.
    static Andockfenster<const QString&, const QString&> Mitarbeiterverwaltung;
    static Andockfenster<> Benutzerrechte;
    static Andockfenster<> Gruppenrechte;
    static std::function<bool(const QString& Tabelle, const QString& ID_Feld, const QString& Feld)> Vorgaben_Start;
    // Makes a new user-group window into FBenutzergruppen and starts it; the
    // window shows the tabs again and frees itself when it closes.
    static std::function<void()> Benutzergruppen_neu_starten;
    // Makes a new password window into FPW_Wechsel and returns it; the main
    // window shows it modally and frees it.
    static std::function<QDialog*()> PW_Wechsel_neu;
    // Makes the windows nobody sees before signing in; run once after the
    // first sign-in, before the main window shows (empty when they are made).
    static std::function<void()> Restliche_Instanzen;

    // The command handlers, each given the action that ran it.
    void actMitarbeiter_suchenExecute(QObject* Sender);
    void actPW_wechselnExecute(QObject* Sender);
    void actBenutzerrechte_mutierenExecute(QObject* Sender);
    void actAbteilungExecute(QObject* Sender);
    void actBenutzergruppen_mutierenExecute(QObject* Sender);
    void actUser_wechselnExecute(QObject* Sender);
    void actGruppenrechte_mutierenExecute(QObject* Sender);
    void ReparaturExecute(QObject* Sender);

    // The first showing runs the sign-in and loads the colour scheme first.
    void setVisible(bool visible) override;
    // Builds the ribbon and the docking area now (the first showing after
    // the sign-in does it otherwise).
    void Oberflaeche_bauen();

signals:
    // The main window was closed: the program ends.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Sign-in, colour scheme; false when the program is to end.
    bool FormShow();
    void Formular_starten(const QString& Formularname);
    void andocken(QWidget* fenster);
    // Hides the tabs, docks the module window below the ribbon and starts
    // it; the window gives the tabs back when it ends. A window the program
    // does not have, or one whose making or Start raises, shows the tabs
    // again at once.
    template <typename... Argumente, typename... Werte>
    void Modul_starten(const Andockfenster<Argumente...>& modul, Werte&&... werte)
    {
        Menu_sperren();
        try {
            QWidget* fenster = modul.Erzeugen ? modul.Erzeugen() : modul.Fenster.data();
            if (!fenster || !modul.Start) {
                Menu_freigeben();
                return;
            }
            andocken(fenster);
            modul.Start(std::forward<Werte>(werte)...);
        } catch (...) {
            // No window is open that would give them back.
            Menu_freigeben();
            throw;
        }
    }

    Ui::TFMain* oberflaeche();

    std::unique_ptr<Ui::TFMain> ui;
    Bildliste* m_imglWorstCase;
    bool m_ersteAnzeige = true;
};
