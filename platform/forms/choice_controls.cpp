/*
 * Changes the state of check boxes and option buttons, by program or by user, through setValue.
 * The new value is stored before the view is notified and Click runs, so a routine reads the new
 * state.
 */
#include "choice_controls.h"

#include "form.h"

namespace tenacor::forms {

void CheckBox::setValue(int value) {
    if (value == value_) return;
    value_ = value;
    notify(Property::Value);
    Click();
}

std::optional<std::string> CheckBox::property(std::string_view name) const {
    if (name == "Value") return std::to_string(value_);
    return Control::property(name);
}

void CheckBox::userClick() {
    if (!focusForUser()) return;
    // A greyed box (2) becomes ticked, as an unticked one does.
    setValue(value_ == 1 ? 0 : 1);
}

void CheckBox::acceptKey(char ascii) {
    if (ascii == ' ') setValue(value_ == 1 ? 0 : 1);
}

void OptionButton::setValue(bool value) {
    if (value == value_) return;
    // The others are cleared first, so no routine run by this change finds two buttons selected.
    if (value) clearSiblings();
    value_ = value;
    notify(Property::Value);
    if (value_) Click();
}

void OptionButton::clearSiblings() {
    for (Control* other : form().controls()) {
        if (other == this || other->kind() != ControlKind::OptionButton || other->container() != container())
            continue;
        auto* sibling = static_cast<OptionButton*>(other);
        if (sibling->value_) {
            sibling->value_ = false;
            sibling->notify(Property::Value);
        }
    }
}

std::optional<std::string> OptionButton::property(std::string_view name) const {
    if (name == "Value") return boolText(value_);
    return Control::property(name);
}

void OptionButton::userClick() {
    if (!focusForUser()) return;
    // A click on a selected button changes nothing: the user cannot clear it this way.
    setValue(true);
}

} // namespace tenacor::forms
