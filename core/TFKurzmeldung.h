#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TFKurzmeldung;
}
class QTimer;

// The short notice that confirms a save: shown for half a second after the
// last Start, then hidden by itself; it takes no focus.
class TFKurzmeldung : public QWidget {
    Q_OBJECT
public:
    explicit TFKurzmeldung(QWidget* parent = nullptr);
    ~TFKurzmeldung() override;

    void Start(const QString& Titel, const QString& Text1);

    QTimer* Timer1;
    int iZaehler = 0;

private slots:
    void Timer1Timer();

private:
    void FormCreate();
    std::unique_ptr<Ui::TFKurzmeldung> ui;
    bool m_imTimer = false;
};

extern QPointer<TFKurzmeldung> FKurzmeldung;
