/*
 * Builds a ribbon from Qt widgets: a header row with a tab bar, a QStackedWidget of pages kept
 * index-aligned with the tabs, pages of groups and groups of buttons. bindeAktionen binds each
 * button to a named QAction of an owner; the button then mirrors its icon and enabled state and
 * triggers it on click.
 */
#include "platform/Ribbon.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>

RibbonItem::RibbonItem(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // A click triggers the bound action; an unbound item does nothing.
    connect(this, &QToolButton::clicked, this, [this]() {
        if (m_aktion)
            m_aktion->trigger();
    });
}

void RibbonItem::binde(QAction* aktion)
{
    // Rebinding first drops the old action's connections to this item, so changes of the old
    // action no longer reach it.
    if (m_aktion)
        disconnect(m_aktion, nullptr, this, nullptr);
    m_aktion = aktion;
    if (m_aktion)
        connect(m_aktion, &QAction::changed, this, &RibbonItem::uebernehme);
    uebernehme();
}

void RibbonItem::uebernehme()
{
    // An item with no matching action stays disabled.
    if (!m_aktion) {
        setEnabled(false);
        return;
    }
    // An action without an icon leaves the button's current icon in place; the action's text is
    // not taken over.
    if (!m_aktion->icon().isNull())
        setIcon(m_aktion->icon());
    setEnabled(m_aktion->isEnabled());
}

RibbonGroup::RibbonGroup(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(4, 2, 4, 2);
    aussen->setSpacing(2);
    m_items = new QHBoxLayout;
    m_items->setSpacing(2);
    aussen->addLayout(m_items, 1);
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setForegroundRole(QPalette::PlaceholderText);
    aussen->addWidget(m_caption);
}

QString RibbonGroup::caption() const { return m_caption->text(); }

void RibbonGroup::setCaption(const QString& caption) { m_caption->setText(caption); }

void RibbonGroup::addItem(QWidget* item) { m_items->addWidget(item); }

QList<RibbonItem*> RibbonGroup::items() const
{
    QList<RibbonItem*> liste;
    for (int i = 0; i < m_items->count(); ++i)
        if (auto* item = qobject_cast<RibbonItem*>(m_items->itemAt(i)->widget()))
            liste << item;
    return liste;
}

RibbonPage::RibbonPage(QWidget* parent) : QWidget(parent)
{
    m_groups = new QHBoxLayout(this);
    m_groups->setContentsMargins(2, 2, 2, 2);
    m_groups->setSpacing(0);
    // The trailing stretch keeps the groups packed to the left; addGroup always inserts in front
    // of it.
    m_groups->addStretch(1);
}

void RibbonPage::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged();
}

void RibbonPage::addGroup(QWidget* group)
{
    // Before the closing stretch; a thin line separates neighbouring groups.
    const int vorStretch = m_groups->count() - 1;
    // count() - 1 is the number of items before the stretch: with one group present it is 1, so
    // the line goes to index 1 and the new group to index 2.
    if (vorStretch > 0) {
        auto* linie = new QFrame(this);
        linie->setFrameShape(QFrame::VLine);
        linie->setFrameShadow(QFrame::Sunken);
        m_groups->insertWidget(vorStretch, linie);
    }
    m_groups->insertWidget(m_groups->count() - 1, group);
}

QList<RibbonGroup*> RibbonPage::groups() const
{
    QList<RibbonGroup*> liste;
    for (int i = 0; i < m_groups->count(); ++i)
        if (auto* g = qobject_cast<RibbonGroup*>(m_groups->itemAt(i)->widget()))
            liste << g;
    return liste;
}

RibbonApplicationMenuBar::RibbonApplicationMenuBar(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(24, 24));
    setAutoRaise(true);
}

RibbonQuickAccessToolbar::RibbonQuickAccessToolbar(QWidget* parent) : QWidget(parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

Ribbon::Ribbon(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* senkrecht = new QVBoxLayout(this);
    senkrecht->setContentsMargins(0, 0, 0, 0);
    senkrecht->setSpacing(0);
    m_kopf = new QHBoxLayout;
    m_kopf->setContentsMargins(2, 2, 2, 0);
    m_kopf->setSpacing(4);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("RibbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_kopf->addWidget(m_tabs);
    m_kopf->addStretch(1);
    senkrecht->addLayout(m_kopf);
    m_seiten = new QStackedWidget(this);
    m_seiten->setObjectName(QStringLiteral("RibbonSeiten"));
    m_seiten->setFrameShape(QFrame::StyledPanel);
    senkrecht->addWidget(m_seiten);
    // Tab index and page index stay the same number because addPage adds each page to both in one
    // step.
    connect(m_tabs, &QTabBar::currentChanged, m_seiten, &QStackedWidget::setCurrentIndex);
}

void Ribbon::addPage(QWidget* page)
{
    if (auto* seite = qobject_cast<RibbonPage*>(page)) {
        m_seiten->addWidget(seite);
        const int index = m_tabs->addTab(seite->caption());
        // The tab text follows later caption changes; the page's index is looked up again each
        // time instead of being captured.
        connect(seite, &RibbonPage::captionChanged, this, [this, seite]() {
            const int i = m_seiten->indexOf(seite);
            if (i >= 0)
                m_tabs->setTabText(i, seite->caption());
        });
        // A tab asked for by setTabIndex before this page existed is selected once the page with
        // that index arrives.
        if (index == m_gewuenschterTab)
            m_tabs->setCurrentIndex(index);
        return;
    }
    // Application menu and quick-access bar stand left of the tabs, in the
    // order they are added.
    if (qobject_cast<RibbonApplicationMenuBar*>(page) || qobject_cast<RibbonQuickAccessToolbar*>(page)) {
        // Inserting at the tab bar's position puts each new widget right of earlier ones and left
        // of the tabs.
        m_kopf->insertWidget(m_kopf->indexOf(m_tabs), page);
        return;
    }
    // Any other widget goes just before the header's trailing stretch, right of the tabs.
    m_kopf->insertWidget(m_kopf->count() - 1, page);
}

QList<RibbonPage*> Ribbon::pages() const
{
    QList<RibbonPage*> liste;
    for (int i = 0; i < m_seiten->count(); ++i)
        liste << qobject_cast<RibbonPage*>(m_seiten->widget(i));
    return liste;
}

// Before any page exists, the requested index is reported back.
int Ribbon::tabIndex() const { return m_tabs->count() ? m_tabs->currentIndex() : m_gewuenschterTab; }

void Ribbon::setTabIndex(int index)
{
    m_gewuenschterTab = index;
    // An index out of range is kept and applied later by addPage.
    if (index >= 0 && index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}

RibbonPage* Ribbon::currentPage() const { return qobject_cast<RibbonPage*>(m_seiten->currentWidget()); }

void Ribbon::setHideTabs(bool hide)
{
    m_hideTabs = hide;
    m_tabs->setVisible(!hide);
    m_seiten->setVisible(!hide);
}

void Ribbon::bindeAktionen(const QObject* owner)
{
    for (auto* item : findChildren<RibbonItem*>()) {
        // An empty action name binds nullptr, which disables the item; findChild searches the
        // owner's children recursively by object name.
        QAction* aktion = item->aktion().isEmpty() ? nullptr : owner->findChild<QAction*>(item->aktion());
        item->binde(aktion);
    }
}
