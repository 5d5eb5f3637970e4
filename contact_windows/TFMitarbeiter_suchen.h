#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TFMitarbeiter_suchen;
}
class QLineEdit;
class QTimer;
class TDB_Key;
class TKontakt;

// The employee search: a modal dialog that searches the employees as the
// user types into one of three fields and hands the outcome back through
// the main window's hand-over values 1 (status) and 2:
//   "Abbruch" / unchanged         nothing chosen (also on refused access)
//   ""        / MITARBEITER_ID    an existing employee was chosen
//   "Neu"     / typed Pers.-Nr.   a new employee is to be created
// One instance serves every run; creating it touches no database.
class TFMitarbeiter_suchen : public QDialog {
    Q_OBJECT
public:
    explicit TFMitarbeiter_suchen(QWidget* parent = nullptr);
    ~TFMitarbeiter_suchen() override;

    // Runs the whole dialog and returns when it has closed. The caller has
    // cleared the hand-over values. Never raises: whatever goes wrong has
    // been shown and leaves the status "Abbruch".
    void Start();

    // Every way of closing passes here (buttons, close box, refusal).
    void done(int r) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormCreate();
    void FormActivate();
    void FormClose();
    void edSuchfeldKeyUp(QLineEdit* Sender, int Key, Qt::KeyboardModifiers Shift);
    void BitBtn1Click();
    void BitBtn4Click();

    void Rechte_pruefen();
    void Ergebnis_aufklappen();
    void Ergebnis_zuklappen();

    bool Suchzeichen_lesen();
    void gitterBinden();
    int fensterHoehe();
    bool fensterHoeheSetzen(int hoehe);
    void rahmenAbwarten();
    void rahmenNachtragen();

    std::unique_ptr<Ui::TFMitarbeiter_suchen> ui;
    bool bZugriffModul = false;
    int Suchzeichen_minimum = 0;
    // Held for one run of Start only.
    std::unique_ptr<TKontakt> m_kontakt;
    std::unique_ptr<TDB_Key> m_dbKey;
    // Title bar and border, known once the window has been shown.
    int m_rahmenHoehe = 0;
    // While a fold or unfold runs; it measures the frame itself.
    bool m_klappt = false;
    // Asks for the frame after the first showing, until it is known.
    QTimer* m_rahmenZeitgeber = nullptr;
    int m_rahmenVersuche = 0;
};

extern QPointer<TFMitarbeiter_suchen> FMitarbeiter_suchen;
