#pragma once
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class TFMitarbeiterverwaltung;
}
class DbAbfrage;
class Kontaktfelder;
class QPixmap;
class TKontakt;

// The employee window: one employee's contact and employee data, shown,
// entered and saved through a contact record, with the employee's photo.
// The main window docks the one instance below its ribbon and calls Start;
// the window then stays open, not modal, until "Modus beenden". It works as
// well as a window of its own.
class TFMitarbeiterverwaltung : public QWidget {
    Q_OBJECT
public:
    explicit TFMitarbeiterverwaltung(QWidget* parent = nullptr);
    ~TFMitarbeiterverwaltung() override;

    // Status "Neu" prepares a new employee with Mitarbeiter_ID as its
    // personnel number; any other status loads the employee with the key
    // Mitarbeiter_ID. Returns once the window is shown, or closed again after
    // a refusal or a database failure (the ribbon's tabs are then back).
    void Start(const QString& Status, const QString& Mitarbeiter_ID);

    // Shows the picture file Datei, else keinbild.jpg from the pictures
    // folder, else the main window's fallback picture; a named file that
    // cannot be shown is reported.
    void Bild_laden(const QString& Datei);

    DbAbfrage* quAnrede;
    DbAbfrage* quTitel;
    DbAbfrage* quAbteilung;
    DbAbfrage* quSuchen;
    DbAbfrage* quPLZ;
    DbAbfrage* quSpeichern;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void btnAbbruchClick();
    void Button1Click();
    void BitBtn5Click();
    void btnBildClick();

    bool Rechte_pruefen();
    void Vorgaben_laden();
    void Mitarbeiter_anzeigen(const QString& Mitarbeiter_ID);
    void Felder_leeren();
    void Foto_aus_Blob_laden();
    QString Abteilung_ID_ermitteln();
    bool Mussfelder_pruefen();
    void Foto_speichern(const QString& Datei);

    bool Bild_zeigen(const QString& Datei);
    void Bild_anzeigen(const QPixmap& bild);

    std::unique_ptr<Ui::TFMitarbeiterverwaltung> ui;
    // Postcode, salutation, title and remarks, with the keys sAnrede_ID,
    // sTitel_ID, sPLZ_ID and sAktuelle_PLZ.
    Kontaktfelder* m_kontaktfelder;

    QString sAbteilung_ID;
    // Decodes the photo before it is shown; exists from an allowed Start
    // until the window closes, like the contact record.
    std::unique_ptr<QImage> JPG;
    std::unique_ptr<TKontakt> Kontakt;
    // The file name of the last chosen picture.
    QString m_bilddatei;
    // The list has no entry for the department key loaded with the employee:
    // the record's key is saved back until the user picks a department.
    bool m_abteilungBehalten = false;
};

extern QPointer<TFMitarbeiterverwaltung> FMitarbeiterverwaltung;
