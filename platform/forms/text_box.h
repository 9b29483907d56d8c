// Text boxes: the field a user types into, with a caret and a selection.
#pragma once

#include "control.h"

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

    // The user replaces the whole text (pasting over a selection of everything): one Change.
    void userType(std::string text);

protected:
    void acceptKey(char ascii) override;

private:
    int selStart_ = 0;
    int selLength_ = 0;
    int maxLength_ = 0; // 0: no limit
    bool multiLine_ = false;
    bool border_ = true;
};

} // namespace tenacor::forms
