// A window's menu bar from its menu items: captions, separators, ticks, visibility and enabled
// state follow the model; choosing an item runs its Click.
#pragma once

#include "platform/forms/menu_item.h"
#include "user_actions.h"

#include <QObject>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tenacor::qt {

class MenuBarView : public QObject {
public:
    MenuBarView(const std::vector<forms::MenuItem*>& topItems, QMenuBar& bar, UserActions& actions);

    void detach() { detached_ = true; }

private:
    void addItem(forms::MenuItem& item, QWidget& menu);
    void apply(forms::MenuItem& item, QAction& action);

    UserActions& actions_;
    bool detached_ = false;
};

} // namespace tenacor::qt
