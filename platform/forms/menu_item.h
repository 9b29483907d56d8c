// Menu items of a window's menu bar. A top-level item has no container; a submenu item's
// container is the item it drops from. A caption of "-" is a separator.
#pragma once

#include "control.h"

#include <vector>

namespace tenacor::forms {

class MenuItem : public Control {
public:
    MenuItem(Form& form, std::string name, Control* parentMenu)
        : Control(form, ControlKind::MenuItem, std::move(name), parentMenu) {}

    MenuItem* parentMenu() const { return static_cast<MenuItem*>(container()); }
    bool checked() const { return checked_; }
    void setChecked(bool checked) {
        if (checked == checked_) return;
        checked_ = checked;
        notify(Property::Value);
    }
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }
    bool separator() const { return text() == "-"; }
    // The items that drop from this one, in menu order.
    std::vector<MenuItem*> children() const;

    std::optional<std::string> property(std::string_view name) const override {
        if (name == "Checked") return boolText(checked_);
        if (name == "Shortcut") return shortcut_;
        return Control::property(name);
    }
    // A menu choice does not move the focus.
    void userClick() override {
        if (usable() && shown()) Click();
    }

private:
    bool checked_ = false;
    std::string shortcut_;
};

} // namespace tenacor::forms
