#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TFBenutzergruppen;
}
class DbAbfrage;
class Positionsliste;

// The user groups (BENUTZERGRUPPEN): add, rename, mark deleted, reactivate
// by adding a deleted name again, and move up and down. A new window is made
// for each run of the main window's command; it is not modal, the ribbon's
// tabs stay hidden while it is open, and on closing it shows them again and
// frees itself.
class TFBenutzergruppen : public QDialog {
    Q_OBJECT
public:
    explicit TFBenutzergruppen(QWidget* parent = nullptr);
    ~TFBenutzergruppen() override;

    // Checks the rights, loads the list and shows the window; refused, it
    // closes (and so frees itself): the caller must not touch it afterwards.
    void Start();

    DbAbfrage* quBenutzergruppen;
    DbAbfrage* quSuchen;
    DbAbfrage* quSpeichern;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // Binds the handlers below to the controls.
    friend class Positionsliste;

    void FormCreate();
    void FormClose();
    void actAnlegenExecute();
    void actLoeschenExecute();
    void actAbbruchExecute();
    void actSpeichernExecute();
    void DBEdit2DblClick();
    void ToolButton_UpClick();
    void ToolButton_downClick();
    void Rechte_pruefen();

    std::unique_ptr<Ui::TFBenutzergruppen> ui;
    Positionsliste* m_liste;
    bool bZugriffModul = false;
    bool bMutieren = false;
    QString sAusgewDS;
};

extern QPointer<TFBenutzergruppen> FBenutzergruppen;
