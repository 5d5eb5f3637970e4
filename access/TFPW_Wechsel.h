#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TFPW_Wechsel;
}

// The signed-in user changes their own password: the old one once, the new
// one twice. The new digest is stored through the employee's contact
// record. A new dialog is made for each run and freed once it has closed;
// it closes only through its two buttons or its close box.
class TFPW_Wechsel : public QDialog {
    Q_OBJECT
public:
    explicit TFPW_Wechsel(QWidget* parent = nullptr);
    ~TFPW_Wechsel() override;

    void FormCreate();
    void FormShow();
    void btnErfassenClick();
    void btnAbbruchClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    std::unique_ptr<Ui::TFPW_Wechsel> ui;
};

extern QPointer<TFPW_Wechsel> FPW_Wechsel;
