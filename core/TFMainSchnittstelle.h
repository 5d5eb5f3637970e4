#pragma once
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>

// What the module windows may use of the main window: the ribbon's tab
// lock, the four hand-over values and the fallback picture. The main window
// itself (TFMain) sits on top of every subsystem and implements this.
class TFMainSchnittstelle : public QMainWindow {
    Q_OBJECT
public:
    explicit TFMainSchnittstelle(QWidget* parent = nullptr) : QMainWindow(parent) {}

    // Hide / show the ribbon's tabs and page. Callers use the program-wide
    // FMain; implementations act on FMain too, whatever instance is called.
    virtual void Menu_sperren() = 0;
    virtual void Menu_freigeben() = 0;
    // The first picture of imglWorstCase (shown when no photo can be shown).
    virtual QPixmap imglWorstCase() const = 0;

    QString Uebergabeparameter1() const { return FUebergabeparameter1; }
    QString Uebergabeparameter2() const { return FUebergabeparameter2; }
    QString Uebergabeparameter3() const { return FUebergabeparameter3; }
    QString Uebergabeparameter4() const { return FUebergabeparameter4; }
    void setUebergabeparameter1(const QString& v) { FUebergabeparameter1 = v; }
    void setUebergabeparameter2(const QString& v) { FUebergabeparameter2 = v; }
    void setUebergabeparameter3(const QString& v) { FUebergabeparameter3 = v; }
    void setUebergabeparameter4(const QString& v) { FUebergabeparameter4 = v; }
    void Uebergabeparameter_loeschen()
    {
        FUebergabeparameter1.clear();
        FUebergabeparameter2.clear();
        FUebergabeparameter3.clear();
        FUebergabeparameter4.clear();
    }

private:
    QString FUebergabeparameter1;
    QString FUebergabeparameter2;
    QString FUebergabeparameter3;
    QString FUebergabeparameter4;
};

// The program-wide main window.
extern QPointer<TFMainSchnittstelle> FMain;
