#pragma once
#include <QFrame>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

class QAction;
class QBoxLayout;
class QLabel;
class QStackedWidget;
class QTabBar;

// A small ribbon bar: tabs over pages, pages of captioned groups, groups of
// large buttons. It is laid out in a window's .ui file: a Ribbon holds
// RibbonPage children (added with addPage), a page holds RibbonGroup children
// (addGroup), a group holds RibbonItem children (addItem).

// A large button with a 32 x 32 icon and a caption of its own. It is bound to
// an action (named by the property "aktion") and triggers it when clicked;
// it takes the action's icon and enabled state, never its caption.
class RibbonItem : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QString aktion READ aktion WRITE setAktion)
public:
    explicit RibbonItem(QWidget* parent = nullptr);

    QString aktion() const { return m_aktionName; }
    void setAktion(const QString& name) { m_aktionName = name; }
    QAction* gebundeneAktion() const { return m_aktion; }
    void binde(QAction* aktion);

private:
    void uebernehme();

    QString m_aktionName;
    QPointer<QAction> m_aktion;
};

// A group of items, left to right, with its caption below them.
class RibbonGroup : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit RibbonGroup(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);
    void addItem(QWidget* item);
    QList<RibbonItem*> items() const;

private:
    QBoxLayout* m_items;
    QLabel* m_caption;
};

// The command page of one tab: groups left to right. Its caption is the
// tab's text.
class RibbonPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
public:
    explicit RibbonPage(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void addGroup(QWidget* group);
    QList<RibbonGroup*> groups() const;

signals:
    void captionChanged();

private:
    QBoxLayout* m_groups;
    QString m_caption;
};

// The application-menu button left of the tabs; its entries are the actions
// added to it (menus included), shown in a drop-down menu.
class RibbonApplicationMenuBar : public QToolButton {
    Q_OBJECT
public:
    explicit RibbonApplicationMenuBar(QWidget* parent = nullptr);
};

// An empty quick-access bar right of the application-menu button.
class RibbonQuickAccessToolbar : public QWidget {
    Q_OBJECT
public:
    explicit RibbonQuickAccessToolbar(QWidget* parent = nullptr);
};

class Ribbon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex)
    Q_PROPERTY(bool hideTabs READ hideTabs WRITE setHideTabs)
public:
    explicit Ribbon(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

    // A RibbonPage becomes a tab; the application-menu button and the
    // quick-access bar take their places in the row of the tabs.
    void addPage(QWidget* page);
    QList<RibbonPage*> pages() const;

    int tabIndex() const;
    // May be set before the pages are added; it takes effect once that page exists.
    void setTabIndex(int index);
    RibbonPage* currentPage() const;

    // Hidden tabs take the page with them: the ribbon shrinks and none of
    // its commands can be chosen. Shown again, the page that was active
    // comes back.
    bool hideTabs() const { return m_hideTabs; }
    void setHideTabs(bool hide);

    // Binds every item to the action of its name among the children of owner.
    void bindeAktionen(const QObject* owner);

    QTabBar* tabBar() const { return m_tabs; }

private:
    QString m_caption;
    QBoxLayout* m_kopf;
    QTabBar* m_tabs;
    QStackedWidget* m_seiten;
    int m_gewuenschterTab = 0;
    bool m_hideTabs = false;
};
