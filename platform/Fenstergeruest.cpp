#include "platform/Fenstergeruest.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

namespace {

// Swallows Escape (with any modifiers, and the platform's cancel key)
// before QDialog turns it into reject().
class EscapeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyPress) {
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->key() == Qt::Key_Escape || taste->matches(QKeySequence::Cancel))
                return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

// Sits on the panel's parent and moves the panel when the parent is resized.
class RechtsFilter : public QObject {
public:
    explicit RechtsFilter(QWidget* panel) : QObject(panel), m_panel(panel) {}

    void ausrichten()
    {
        const QWidget* eltern = m_panel->parentWidget();
        const int breite = m_panel->width();
        m_panel->setGeometry(eltern->width() - breite, 0, breite, eltern->height());
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Resize && ziel == m_panel->parentWidget())
            ausrichten();
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    QWidget* m_panel;
};

}

namespace Fenstergeruest {

void Dialograhmen(QDialog* dialog, Escape escape, bool festeGroesse)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    if (festeGroesse)
        dialog->setFixedSize(dialog->size());
    if (escape == Escape::schliesstNichts) {
        // Key presses reach the dialog's keyPressEvent from its children
        // too; a filter on the dialog sees those that get there.
        dialog->installEventFilter(new EscapeFilter(dialog));
    }
}

void Hintergrund(QWidget* fenster, const QColor& farbe)
{
    // Polishing at the first showing applies the layout's style sheet to the
    // palette; done first, it cannot overwrite the colour set here.
    fenster->ensurePolished();
    QPalette p = fenster->palette();
    p.setColor(QPalette::Window, farbe);
    fenster->setPalette(p);
    fenster->setAutoFillBackground(true);
}

void rechtsAusrichten(QWidget* panel)
{
    QWidget* eltern = panel->parentWidget();
    if (!eltern)
        return;
    auto* filter = new RechtsFilter(panel);
    eltern->installEventFilter(filter);
    filter->ausrichten();
}

}

Sanduhr::Sanduhr()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_an = true;
    }
}

Sanduhr::~Sanduhr()
{
    if (m_an)
        QGuiApplication::restoreOverrideCursor();
}
