// Check boxes and option buttons.
#pragma once

#include "control.h"

namespace tenacor::forms {

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::CheckBox, std::move(name), container) {}

    // 0 unticked, 1 ticked, 2 greyed. A change runs Click, whoever makes it.
    int value() const { return value_; }
    void setValue(int value);
    bool ticked() const { return value_ == 1; }

    bool canTakeFocus() const override { return true; }
    std::optional<std::string> property(std::string_view name) const override;
    void userClick() override;

protected:
    void acceptKey(char ascii) override; // the space bar ticks and unticks

private:
    int value_ = 0;
};

// Option buttons in one container (the window, a frame or a picture box) are one group: selecting
// one clears the others without running their routines.
class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::OptionButton, std::move(name), container) {}

    bool value() const { return value_; }
    // Click runs only when the button becomes selected.
    void setValue(bool value);

    bool canTakeFocus() const override { return true; }
    std::optional<std::string> property(std::string_view name) const override;
    void userClick() override;

private:
    void clearSiblings();

    bool value_ = false;
};

} // namespace tenacor::forms
