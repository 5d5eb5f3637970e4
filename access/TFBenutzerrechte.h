#pragma once
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class TFBenutzerrechte;
}
class DatenGitter;
class DbAbfrage;
class QPainter;

// The user editor: the active employees' sign-in accounts. The list on the
// left is searched and sorted by the column whose title was clicked last;
// the employee chosen by a click is shown on the right, where the user
// group, the login name, a new password and the access are each saved by
// their own button. The main window docks the one instance below its ribbon
// and calls Start; the window stays until "Modus beenden".
class TFBenutzerrechte : public QWidget {
    Q_OBJECT
public:
    explicit TFBenutzerrechte(QWidget* parent = nullptr);
    ~TFBenutzerrechte() override;

    // Checks the rights and opens the window, or refuses (the ribbon's tabs
    // are then back).
    void Start();

    // Shows the employee of the list's highlighted row in the details panel
    // (nobody when no row is highlighted); Fehlerausgabe allows the message
    // about a deleted group.
    void Benutzerangaben_anzeigen(bool Fehlerausgabe);

    // Draws the status picture into the first column of an employee's row.
    void ColorGrid(DatenGitter* dbgIn, DbAbfrage* qryIn, QPainter& maler, const QRect& Rect, int Zeile, int DataCol);

    DbAbfrage* quBenutzer;
    DbAbfrage* quSuchen_Benutzer;
    DbAbfrage* quBenutzergruppen;
    DbAbfrage* quSuchen_BG;
    DbAbfrage* quSpeichern;

    bool bZugriffModul = false;
    // Personnel number of the employee last chosen in the list (click or
    // keyboard); kept from one opening to the next.
    QString sAusgewBenutzer;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormCreate();
    void JvDBGrid1CellClick();
    // The row made current by the user: its employee is shown.
    void Zeile_gewaehlt();
    void JvDBGrid1TitleClick(int Column);
    void edSucheKeyUp();
    void JvXPButton_BenutzergruppeClick();
    void JvXPButton_LoginNameClick();
    void JvXPButton_PasswortClick();
    void JvXPButton_ZugangClick();
    void btnAbbruchClick();

    bool Rechte_pruefen();
    void Benutzerliste_laden();
    // The details of the employee with this key (nobody for an empty key).
    void Mitarbeiter_anzeigen(const QString& Mitarbeiter_ID, bool Fehlerausgabe);
    // The drop-down's entry of the group with this key (-1 for none), and the
    // key of an entry (empty for none).
    int Gruppeneintrag(const QString& Benutzergruppe_ID) const;
    QString Gruppenschluessel(int eintrag) const;

    // Writes one column of the shown employee's row with the statement
    // given; false when the row is no longer there.
    bool Mitarbeiter_schreiben(const QString& sql, const QString& parameter, const QString& wert);
    // After a save: the list rebuilt and found again on the shown employee,
    // the details refilled, and the notice when the write found its row.
    void Nach_Speichern(bool geschrieben);

    std::unique_ptr<Ui::TFBenutzerrechte> ui;
    // Key of the employee whose details are shown (empty when none): every
    // save writes to this employee, whatever row the list is on by then.
    QString m_Mitarbeiter_ID;
    // The window sets the list's row itself (a rebuild): nobody is chosen.
    bool m_listeStellt = false;
    // The press of the current click has already shown its row's employee.
    bool m_zeileGewaehlt = false;
    // The mouse button went down in the list and has not come up there yet.
    bool m_maustaste = false;
    // ImageList1: 0 the red cross, 1 the green check mark.
    QList<QPixmap> m_ImageList1;
};

extern QPointer<TFBenutzerrechte> FBenutzerrechte;
