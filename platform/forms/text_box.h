// Text boxes: the field a user types into, with a caret and a selection.
#pragma once

#include "control.h"

#include <functional>
#include <optional>
#include <string_view>

namespace tenacor::forms {

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, Control* container)
        : Control(form, ControlKind::TextBox, std::move(name), container) {
        setBackColor(colors::windowBackground);
    }

    // Setting the text by code puts the caret at its end, with nothing selected.
    void setText(std::string text) override;

    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void select(int start, int length);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool multi) { multiLine_ = multi; }
    bool border() const { return border_; }
    void setBorder(bool border) { border_ = border; }

    bool canTakeFocus() const override { return true; }
    std::optional<std::string> property(std::string_view name) const override;

    // The user replaces the whole text (a paste, a cut, a drop): one Change. With a whole-text rule
    // the text is first given to the rule; a text it refuses leaves the box as it was, with a beep.
    void userType(std::string text);

    // What a box takes when its text arrives at once: the text as the box keeps it, or nothing to
    // refuse it whole. Boxes with a key filter set one, so that a paste cannot slip past the keys.
    using WholeTextRule = std::function<std::optional<std::string>(std::string_view)>;
    void setWholeTextRule(WholeTextRule rule) { wholeTextRule_ = std::move(rule); }

protected:
    void acceptKey(char ascii) override;

private:
    int selStart_ = 0;
    int selLength_ = 0;
    int maxLength_ = 0; // 0: no limit
    bool multiLine_ = false;
    bool border_ = true;
    WholeTextRule wholeTextRule_;
};

// A key filter as a whole-text rule: the text is typed key by key into an empty box, each key given
// to `filter` with the text typed so far (caret at its end); the filter returns the character to
// insert or 0. A text with a key the filter drops, or turns into an editing key, is refused whole.
std::optional<std::string> typedInFull(std::string_view text,
                                       const std::function<int(int key, std::string_view typed)>& filter);

} // namespace tenacor::forms
