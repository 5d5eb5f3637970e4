#include "platform/Fenstergeruest.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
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
        if (ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::ShortcutOverride) {
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->key() == Qt::Key_Escape || taste->matches(QKeySequence::Cancel)) {
                if (ereignis->type() == QEvent::KeyPress)
                    return true;
            }
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

// Puts the panel at the right edge of the widget it watches, its parent.
class RechterRand : public QObject {
public:
    explicit RechterRand(QWidget* panel) : QObject(panel), m_panel(panel) { anpassen(); }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Resize)
            anpassen();
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    void anpassen()
    {
        const QWidget* eltern = m_panel ? m_panel->parentWidget() : nullptr;
        if (!eltern)
            return;
        const int breite = m_panel->width();
        m_panel->setGeometry(eltern->width() - breite, 0, breite, eltern->height());
    }

    QPointer<QWidget> m_panel;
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

void amRechtenRand(QWidget* panel)
{
    if (panel && panel->parentWidget())
        panel->parentWidget()->installEventFilter(new RechterRand(panel));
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
