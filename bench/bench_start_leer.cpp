// The anchor of the start benchmark: a bare Qt program built with the same
// compiler and flags as the program. It shows a dialog of the sign-in
// window's size and widgets (caption "Login"); Enter in an edit closes it
// and shows a bare main window with a tab bar (caption "FMain"), maximised.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QTabBar>
#include <QToolButton>

namespace {

QLabel* label(QWidget* eltern, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, eltern);
    l->move(x, y);
    return l;
}

QToolButton* knopf(QWidget* eltern, const QColor& farbe, int x, int y)
{
    auto* k = new QToolButton(eltern);
    QPixmap bild(32, 32);
    bild.fill(farbe);
    k->setIcon(QIcon(bild));
    k->setIconSize(QSize(32, 32));
    k->setAutoRaise(true);
    k->setGeometry(x, y, 127, 41);
    return k;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    QDialog anmeldung(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    anmeldung.setWindowTitle(QStringLiteral("Login"));
    anmeldung.setFixedSize(406, 166);
    anmeldung.setWindowOpacity(235.0 / 255.0);
    auto* bild = new QLabel(&anmeldung);
    QPixmap schloss(97, 103);
    schloss.fill(Qt::darkYellow);
    bild->setPixmap(schloss);
    bild->setGeometry(8, 18, 97, 103);
    label(&anmeldung, QStringLiteral("Halvaro"), 7, 139);
    label(&anmeldung, QStringLiteral("Benutzername"), 120, 27);
    label(&anmeldung, QStringLiteral("Passwort"), 120, 73);
    auto* name = new QLineEdit(&anmeldung);
    name->setGeometry(120, 43, 121, 24);
    auto* passwort = new QLineEdit(&anmeldung);
    passwort->setGeometry(120, 88, 121, 24);
    passwort->setEchoMode(QLineEdit::Password);
    knopf(&anmeldung, Qt::darkGreen, 273, 31);
    knopf(&anmeldung, Qt::darkRed, 273, 80);
    label(&anmeldung, QStringLiteral("DB-Status"), 320, 139);
    auto* lampe = new QLabel(&anmeldung);
    lampe->setGeometry(383, 138, 17, 17);
    lampe->setStyleSheet(QStringLiteral("background: green; border-radius: 8px"));
    QObject::connect(name, &QLineEdit::returnPressed, &anmeldung, &QDialog::accept);
    QObject::connect(passwort, &QLineEdit::returnPressed, &anmeldung, &QDialog::accept);
    name->setFocus();
    if (anmeldung.exec() != QDialog::Accepted)
        return 1;

    QMainWindow haupt;
    haupt.setWindowTitle(QStringLiteral("FMain"));
    auto* reiter = new QTabBar(&haupt);
    reiter->addTab(QStringLiteral("Benutzerverwaltung"));
    reiter->addTab(QStringLiteral("Korrekturen"));
    reiter->setCurrentIndex(1);
    haupt.setMenuWidget(reiter);
    haupt.setCentralWidget(new QWidget(&haupt));
    haupt.showMaximized();
    return app.exec();
}
