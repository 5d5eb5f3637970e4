#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class TFGruppenrechte;
}
class DbAbfrage;

// One group's rights on one module key, as the editor's table holds them.
struct rRechte {
    QString Modul;
    QString SubModul;
    bool Stufe_1_lesen = false;
    bool Stufe_1_schreiben = false;
    bool Stufe_2_lesen = false;
    bool Stufe_2_schreiben = false;
    bool Stufe_3_lesen = false;
    bool Stufe_3_schreiben = false;
    bool Admin = false;
    bool Vollzugriff = false;
    int Button = 0;
    QString Wert1_MAX;
    QString Wert2_MAX;
    QString Wert3_MAX;
    QString Wert4_MAX;
    QString Wert5_MAX;
    QString Wert6_MAX;
    QString Wert7_MAX;
    QString Wert8_MAX;
};

// The group-rights editor: a group is named, a module key loaded, its eight
// rights flags and eight limit values edited and saved into ZUGRIFFSRECHTE.
// Only one employee, fixed here, may use it. The main window docks the one
// instance below its ribbon and calls Start; "Modus beenden" hides it again.
class TFGruppenrechte : public QWidget {
    Q_OBJECT
public:
    explicit TFGruppenrechte(QWidget* parent = nullptr);
    ~TFGruppenrechte() override;

    // The admission test, then the window opens, or it is refused with two
    // messages and the ribbon's tabs come back.
    void Start();

    // The eight binary digits of Value, the most significant first.
    static QString IntToBin(quint8 Value);

    // The admission test of the last Start passed.
    bool bZugriffModul = false;
    // Key of the group named in the group field, taken when the field is
    // left; empty when the name matches no active group.
    QString sBenutzergruppe_ID;

    DbAbfrage* quBenutzergruppen;
    DbAbfrage* quSuchen;

private:
    void FormCreate();
    void jvDBSearchCB_BenutzergruppenChange();
    void jvDBSearchCB_BenutzergruppenExit();
    void btnLadenClick();
    void BitBtn4Click();
    void btnAbbruchClick();

    void Rechte_pruefen();
    void Benutzergruppen_laden();
    void Rechte_initialisieren();
    void Rechte_laden(const QString& Modul, const QString& Submodul);
    void Rechte_speichern(const QString& Modul, const QString& Submodul);

    // A save writes the panel onto the module key shown in the labels, so it
    // is allowed only once a load has filled the panel and the labels for
    // one key together.
    void setSpeichernErlaubt(bool erlaubt);

    std::unique_ptr<Ui::TFGruppenrechte> ui;
    std::array<rRechte, 100> Recht;
};

extern QPointer<TFGruppenrechte> FGruppenrechte;
