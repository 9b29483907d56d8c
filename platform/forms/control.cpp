#include "control.h"

#include "form.h"
#include "simple_controls.h"
#include "text_box.h"

#include <algorithm>
#include <cstdio>

namespace tenacor::forms {

std::string_view kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label: return "Label";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::Frame: return "Frame";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::Image: return "Image";
    case ControlKind::Line: return "Line";
    case ControlKind::Shape: return "Shape";
    case ControlKind::Grid: return "Grid";
    case ControlKind::MenuItem: return "MenuItem";
    case ControlKind::Document: return "Document";
    case ControlKind::ScrollBar: return "ScrollBar";
    }
    return "Control";
}

std::string colorText(Color c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&H%08X&", static_cast<unsigned>(c));
    return buffer;
}

std::string boolText(bool value) {
    return value ? "True" : "False";
}

Control::Control(Form& form, ControlKind kind, std::string name, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), container_(container) {}

std::string Control::baseName() const {
    const auto open = name_.find('(');
    return open == std::string::npos ? name_ : name_.substr(0, open);
}

std::optional<int> Control::arrayIndex() const {
    const auto open = name_.find('(');
    if (open == std::string::npos) return std::nullopt;
    return std::stoi(name_.substr(open + 1));
}

void Control::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    notify(Property::Text);
    Change();
}

void Control::setTextQuietly(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    notify(Property::Text);
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // A control that disappears, or a panel that comes over it, takes the focus away from it.
    form_.dropFocusIfUnreachable();
    notify(Property::Visible);
}

bool Control::shown() const {
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled_) form_.dropFocusIfUnreachable();
    notify(Property::Enabled);
}

bool Control::usable() const {
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

namespace {

// The kinds that the window system draws as opaque windows of their own, over what lies below.
bool isPanel(ControlKind kind) {
    return kind == ControlKind::Frame || kind == ControlKind::PictureBox || kind == ControlKind::Grid ||
           kind == ControlKind::Document;
}

struct Area {
    int left, top, right, bottom;
    bool holdsMiddleOf(const Area& other) const {
        const int x = (other.left + other.right) / 2;
        const int y = (other.top + other.bottom) / 2;
        return left <= x && x < right && top <= y && y < bottom;
    }
};

// The control's place in the window's client area.
Area areaInWindow(const Control& control) {
    int left = control.left();
    int top = control.top();
    for (const Control* c = control.container(); c != nullptr; c = c->container()) {
        left += c->left();
        top += c->top();
    }
    return {left, top, left + control.width(), top + control.height()};
}

// Labels, images, lines and shapes are painted on their container's face, below every window
// in it; windows lie in the order they were added, the later one on top.
bool isGraphical(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line ||
           kind == ControlKind::Shape;
}

} // namespace

Control* Control::coveredBy() const {
    const std::vector<Control*>& order = form_.controls();
    const Area area = areaInWindow(*this);
    for (const Control* level = this; level != nullptr; level = level->container_) {
        const auto here = std::find(order.begin(), order.end(), level);
        if (here == order.end()) continue;
        const auto from = isGraphical(level->kind_) ? order.begin() : std::next(here);
        for (auto it = from; it != order.end(); ++it) {
            Control* above = *it;
            if (above != level && above->container_ == level->container_ && isPanel(above->kind_) &&
                above->shown() && areaInWindow(*above).holdsMiddleOf(area))
                return above;
        }
    }
    return nullptr;
}

void Control::setLocked(bool locked) {
    if (locked == locked_) return;
    locked_ = locked;
    notify(Property::Locked);
}

void Control::setBackColor(Color color) {
    if (color == backColor_) return;
    backColor_ = color;
    notify(Property::BackColor);
}

void Control::setForeColor(Color color) {
    if (color == foreColor_) return;
    foreColor_ = color;
    notify(Property::ForeColor);
}

void Control::setFont(Font font) {
    if (font == font_) return;
    font_ = std::move(font);
    notify(Property::Font);
}

void Control::setAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    notify(Property::Alignment);
}

void Control::move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    form_.dropFocusIfUnreachable();
    notify(Property::Geometry);
}

bool Control::hasFocus() const {
    return form_.activeControl() == this;
}

bool Control::setFocus() {
    if (!canTakeFocus() || !reachable()) return false;
    form_.moveFocus(this);
    return true;
}

std::optional<std::string> Control::property(std::string_view name) const {
    if (name == "Text" || name == "Caption") return text_;
    if (name == "Visible") return boolText(visible_);
    if (name == "Enabled") return boolText(enabled_);
    if (name == "Locked") return boolText(locked_);
    if (name == "BackColor") return colorText(backColor_);
    if (name == "ForeColor") return colorText(foreColor_);
    if (name == "Left") return std::to_string(left_);
    if (name == "Top") return std::to_string(top_);
    if (name == "Width") return std::to_string(width_);
    if (name == "Height") return std::to_string(height_);
    if (name == "TabIndex") return std::to_string(tabIndex_);
    if (name == "Alignment") return std::to_string(static_cast<int>(alignment_));
    if (name == "FontName") return font_.name;
    if (name == "FontBold") return boolText(font_.bold);
    if (name == "HasFocus") return boolText(hasFocus());
    return std::nullopt;
}

bool Control::focusForUser() {
    if (!canTakeFocus() || !shown() || !usable()) return true;
    // A box, list or button under a panel is out of the user's reach: nothing may change it.
    if (coveredBy() != nullptr) return false;
    return form_.moveFocus(this);
}

void Control::userClick() {
    if (!focusForUser()) return;
    Click();
}

namespace {

// The window's default button (Enter) or cancel button (Escape), when one is there to press.
CommandButton* buttonForKey(const Form& form, int keyCode) {
    if (keyCode != 13 && keyCode != 27) return nullptr;
    for (Control* c : form.controls()) {
        if (c->kind() != ControlKind::CommandButton || !c->shown() || !c->usable()) continue;
        auto* button = static_cast<CommandButton*>(c);
        if (keyCode == 13 ? button->isDefault() : button->isCancel()) return button;
    }
    return nullptr;
}

} // namespace

void Control::userKey(KeyEvent key, char ascii) {
    // A control under a panel takes no key, also when the focus was left on it.
    if (coveredBy() != nullptr) return;
    // Enter presses the window's default button and Escape its cancel button, wherever the focus
    // is, except on a command button (Enter presses that one) or in a multi-line box. The focus
    // stays where it is, as on the original window system: the box's LostFocus does not run.
    const bool multiLine = kind_ == ControlKind::TextBox && static_cast<const TextBox*>(this)->multiLine();
    if (kind_ != ControlKind::CommandButton && !(multiLine && key.keyCode == 13)) {
        if (CommandButton* button = buttonForKey(form_, key.keyCode)) {
            button->Click();
            return;
        }
    }
    if (form_.keyPreview()) form_.KeyDown(key);
    KeyDown(key);
    if (ascii != 0) {
        int code = static_cast<unsigned char>(ascii);
        if (form_.keyPreview()) form_.KeyPress(code);
        if (code != 0) KeyPress(code);
        if (code != 0) acceptKey(static_cast<char>(code));
    }
    KeyUp(key);
}

void Control::acceptKey(char) {}

} // namespace tenacor::forms
