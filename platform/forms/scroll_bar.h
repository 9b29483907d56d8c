// Scroll bars placed on a window by its designer (not those of the document area).
#pragma once

#include "control.h"

#include <algorithm>

namespace tenacor::forms {

class ScrollBar : public Control {
public:
    enum class Orientation { Horizontal, Vertical };

    ScrollBar(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::ScrollBar, std::move(name), container) {}

    Orientation orientation = Orientation::Vertical;
    int min() const { return min_; }
    int max() const { return max_; }
    void setRange(int min, int max) {
        min_ = min;
        max_ = max;
        setValue(std::clamp(value_, std::min(min_, max_), std::max(min_, max_)));
        notify(Property::Other);
    }
    int smallChange = 1;
    int largeChange = 1;

    int value() const { return value_; }
    // A new value runs Change, whoever sets it.
    void setValue(int value) {
        if (value == value_) return;
        value_ = value;
        notify(Property::Value);
        Change();
    }
    // The user drags the thumb: Scroll while dragging, then the value's Change.
    void userScroll(int value) {
        value_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
        notify(Property::Value);
        Scroll();
        Change();
    }
    std::optional<std::string> property(std::string_view name) const override {
        if (name == "Value") return std::to_string(value_);
        if (name == "Max") return std::to_string(max_);
        if (name == "Min") return std::to_string(min_);
        return Control::property(name);
    }

    Event<> Scroll;

private:
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
};

} // namespace tenacor::forms
