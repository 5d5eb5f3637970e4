#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TFPLZ_Ort_Auswaehlen;
}
class DbAbfrage;

// The postcode picker: a modal dialog that lists postcodes with place,
// region and country and hands the key of the chosen row back through the
// main window's hand-over value 1. One instance serves every opening; the
// search text, the sorted column and the last result stay between openings.
class TFPLZ_Ort_Auswaehlen : public QDialog {
    Q_OBJECT
public:
    explicit TFPLZ_Ort_Auswaehlen(QWidget* parent = nullptr);
    ~TFPLZ_Ort_Auswaehlen() override;

    // Shows the picker modally with PLZ as the search text and returns when
    // it is closed. The opener clears the hand-over values before and reads
    // value 1 afterwards: empty means nothing was chosen.
    void Start(const QString& PLZ);

    DbAbfrage* quPLZ;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormCreate();
    void FormShow();
    void edSucheKeyUp();
    void DBGrid1TitleClick(int Column);
    void btnWeiterClick();
    void btnAbbruchClick();
    void PLZ_suchen();

    std::unique_ptr<Ui::TFPLZ_Ort_Auswaehlen> ui;
};

extern QPointer<TFPLZ_Ort_Auswaehlen> FPLZ_Ort_Auswaehlen;
