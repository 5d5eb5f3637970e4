#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TFVorgaben;
}
class DbAbfrage;
class Positionsliste;

// The one editor of the reference tables: small tables of texts with a key,
// INAKTIV and POSITION, given by table, key column and text column at each
// Start. Entries are added, renamed, marked deleted, reactivated by adding
// a deleted text again, and moved up and down. One instance serves every
// run; it runs modally.
class TFVorgaben : public QDialog {
    Q_OBJECT
public:
    explicit TFVorgaben(QWidget* parent = nullptr);
    ~TFVorgaben() override;

    // Checks the rights, prepares the window for the table and shows it
    // modally. True once it has closed; false when the rights were refused
    // or a name was no plain identifier (nothing opened then).
    bool Start(const QString& Tabelle, const QString& ID_Feld, const QString& Feld);

    DbAbfrage* quVorgaben;
    DbAbfrage* quSuchen;
    DbAbfrage* quSpeichern;

private:
    // Binds the handlers below to the controls.
    friend class Positionsliste;

    void FormCreate();
    void actAnlegenExecute();
    void actLoeschenExecute();
    void actAbbruchExecute();
    void actSpeichernExecute();
    void DBEdit2DblClick();
    void ToolButton_UpClick();
    void ToolButton_downClick();
    void Rechte_pruefen();
    void Farben_setzen();

    std::unique_ptr<Ui::TFVorgaben> ui;
    Positionsliste* m_liste;
    // The list reads these at every statement and writes them into its SQL
    // text: Start keeps only plain names.
    QString sTabelle;
    QString sID_Feld;
    QString sFeld;
    bool bZugriffModul = false;
    bool bMutieren = false;
};

extern QPointer<TFVorgaben> FVorgaben;
