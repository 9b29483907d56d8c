/*
 * Builds the Qt menus from the model's menu items and keeps their actions up to date. addItem
 * calls itself for the children: an item with children becomes a submenu, one without becomes an
 * action whose trigger runs the item's userClick. The view is a child of the bar and is destroyed
 * with it.
 */
#include "menu_bar_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace tenacor::qt {

MenuBarView::MenuBarView(const std::vector<forms::MenuItem*>& topItems, QMenuBar& bar, UserActions& actions)
    : QObject(&bar), actions_(actions) {
    for (forms::MenuItem* item : topItems)
        addItem(*item, bar);
}

void MenuBarView::addItem(forms::MenuItem& item, QWidget& menu) {
    QAction* action = nullptr;
    const std::vector<forms::MenuItem*> children = item.children();
    if (!children.empty()) {
        auto* submenu = new QMenu(&menu);
        for (forms::MenuItem* child : children)
            addItem(*child, *submenu);
        // A submenu is represented by its own action, so apply treats both kinds alike.
        action = submenu->menuAction();
    } else {
        action = new QAction(&menu);
        QObject::connect(action, &QAction::triggered, this, [this, &item] {
            if (!detached_) actions_.run([&] { item.userClick(); });
        });
    }
    menu.addAction(action);
    apply(item, *action);
    // The item's event may come after the action or this view is gone, so the handler checks both.
    const QPointer<QAction> guarded(action);
    const QPointer<MenuBarView> self(this);
    item.Changed += [this, self, guarded, &item](forms::Property) {
        if (self && guarded && !detached_) apply(item, *guarded);
    };
}

void MenuBarView::apply(forms::MenuItem& item, QAction& action) {
    action.setSeparator(item.separator());
    action.setText(QString::fromStdString(item.caption()));
    action.setVisible(item.visible());
    action.setEnabled(item.enabled());
    // An action must be checkable before it can be checked, so the order of these two lines
    // matters.
    action.setCheckable(item.checked());
    action.setChecked(item.checked());
    if (!item.shortcut().empty()) action.setShortcut(QKeySequence(QString::fromStdString(item.shortcut())));
}

} // namespace tenacor::qt
