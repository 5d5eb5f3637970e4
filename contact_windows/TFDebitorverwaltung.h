#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class TFDebitorverwaltung;
}
class DbAbfrage;
class Kontaktfelder;
class TKontakt;

// The debtor window: one debtor's address, communication, conditions,
// marketing flags and bank data, shown and saved through a contact record,
// or an empty window for a new debtor. Nobody docks it: Start shows it as
// an ordinary window of its own, not modal.
class TFDebitorverwaltung : public QWidget {
    Q_OBJECT
public:
    explicit TFDebitorverwaltung(QWidget* parent = nullptr);
    ~TFDebitorverwaltung() override;

    DbAbfrage* quAnrede;
    DbAbfrage* quTitel;
    DbAbfrage* quSuchen;
    DbAbfrage* quPLZ;

public slots:
    // Status "Neu" (exactly) prepares a new debtor; any other status shows
    // the debtor whose DEBITOR_ID is Debitor_ID. Returns once the window is
    // shown, or closed again after a refusal (the ribbon's tabs are then
    // back).
    void Start(const QString& Status, const QString& Debitor_ID);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void aufbauen();
    void FormCreate();
    void btnSpeichernClick();
    void BitBtn1Click();
    void actInArbeitExecute();

    bool Rechte_pruefen();
    // False when the id names no debtor.
    bool Debitor_anzeigen(const QString& Debitor_ID);
    // Puts the record's values into the controls that show them, but for
    // those of the contact fields.
    void Felder_fuellen();
    // Empties what a new debtor starts without, the contact fields' postcode,
    // place, country and remarks among them.
    void Felder_leeren();
    bool Mussfelder_pruefen();

    std::unique_ptr<Ui::TFDebitorverwaltung> ui;

    bool bZugriffModul = false;
    // Postcode, salutation, title and remarks with their handlers; the keys
    // the save writes (sAnrede_ID, sTitel_ID, sPLZ_ID) live there.
    Kontaktfelder* m_kontaktfelder;
    // Exists from an allowed Start until the window closes.
    std::unique_ptr<TKontakt> Kontakt;
    // The user's right to save, and a debtor that can be saved: the save
    // button's state, checked again by the save itself.
    bool m_bSpeichern = false;
};

extern QPointer<TFDebitorverwaltung> FDebitorverwaltung;
