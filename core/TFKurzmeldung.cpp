#include "core/TFKurzmeldung.h"
#include "ui_TFKurzmeldung.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "core/Designgroesse.h"
#include "core/TFMainSchnittstelle.h"

QPointer<TFKurzmeldung> FKurzmeldung;

// A tool-tip window is never activated, on any platform, and is placed
// where it is asked to be, also where the window system places ordinary
// windows itself.
TFKurzmeldung::TFKurzmeldung(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      ui(std::make_unique<Ui::TFKurzmeldung>())
{
    Q_INIT_RESOURCE(kurzmeldung);
    ui->setupUi(this);
    setAttribute(Qt::WA_ShowWithoutActivating);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TFKurzmeldung::Timer1Timer);

    FormCreate();
    // Only the card and its shadow belong to the window; the corners beside
    // them are cut away, which needs no compositing window manager.
    setMask(QRegion(ui->JvSecretPanel1->geometry()) + QRegion(ui->JvSecretPanel2->geometry()));
}

TFKurzmeldung::~TFKurzmeldung() = default;

void TFKurzmeldung::FormCreate() { Designgroesse_anwenden(this); }

void TFKurzmeldung::Start(const QString& Titel, const QString& Text1)
{
    Timer1->stop();
    setWindowOpacity(230.0 / 255.0);
    ui->lbl0->setText(Titel);
    ui->lbl0->adjustSize();
    ui->lbl1->setText(Text1);
    ui->lbl1->adjustSize();

    QRect bezug;
    if (FMain && FMain->isVisible())
        bezug = FMain->frameGeometry();
    else if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        bezug = bildschirm->availableGeometry();
    if (bezug.isValid())
        move(bezug.center() - QPoint(width() / 2, height() / 2));

    show();
    iZaehler = 0;
    Timer1->start();
}

void TFKurzmeldung::Timer1Timer()
{
    // Processing the messages may run this handler again (or a Start); the
    // inner run is dropped so every tick counts once.
    if (m_imTimer)
        return;
    m_imTimer = true;
    QCoreApplication::processEvents();
    ++iZaehler;
    if (iZaehler >= 5) {
        Timer1->stop();
        hide();
    }
    m_imTimer = false;
}
