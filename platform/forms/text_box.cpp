#include "text_box.h"

#include "../services/services.h"
#include "form.h"
#include "program.h"

#include <algorithm>

namespace tenacor::forms {

void TextBox::setText(std::string text) {
    if (maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_) text.resize(maxLength_);
    selStart_ = static_cast<int>(text.size());
    selLength_ = 0;
    Control::setText(std::move(text));
}

void TextBox::select(int start, int length) {
    const int size = static_cast<int>(text().size());
    selStart_ = std::clamp(start, 0, size);
    selLength_ = std::clamp(length, 0, size - selStart_);
}

std::optional<std::string> TextBox::property(std::string_view name) const {
    if (name == "SelStart") return std::to_string(selStart_);
    if (name == "SelLength") return std::to_string(selLength_);
    return Control::property(name);
}

void TextBox::userType(std::string text) {
    if (locked()) return;
    if (coveredBy() != nullptr) {
        // Under a panel the box keeps its text; a view that took the edit shows it again.
        notify(Property::Text);
        return;
    }
    if (wholeTextRule_) {
        std::optional<std::string> taken = wholeTextRule_(text);
        if (!taken) {
            form().program().services().beep();
            // The view may already show the refused text: it takes the box's text back.
            notify(Property::Text);
            return;
        }
        text = std::move(*taken);
    }
    setText(std::move(text));
}

std::optional<std::string> typedInFull(std::string_view text,
                                       const std::function<int(int key, std::string_view typed)>& filter) {
    std::string typed;
    for (const char c : text) {
        const int key = filter(static_cast<unsigned char>(c), typed);
        if (key < ' ' || key > 126) return std::nullopt;
        typed += static_cast<char>(key);
    }
    return typed;
}

void TextBox::acceptKey(char ascii) {
    if (locked()) return;
    // A routine may have rewritten the text since the caret was placed.
    select(selStart_, selLength_);
    std::string edited = text();
    int caret = selStart_;
    if (ascii == '\b') {
        if (selLength_ > 0) {
            edited.erase(selStart_, selLength_);
        } else if (caret > 0) {
            // One character back, all the bytes of it.
            int start = caret - 1;
            while (start > 0 &&
                   (static_cast<unsigned char>(edited[static_cast<std::size_t>(start)]) & 0xC0) == 0x80)
                --start;
            edited.erase(start, caret - start);
            caret = start;
        }
    } else if (static_cast<unsigned char>(ascii) >= 32 || (ascii == '\r' && multiLine_)) {
        if (maxLength_ > 0 && static_cast<int>(edited.size()) - selLength_ >= maxLength_) return;
        edited.replace(selStart_, selLength_, 1, ascii);
        ++caret;
    } else {
        return; // other control characters do not edit the text
    }
    Control::setText(edited);
    // The caret follows the key unless the box's routine changed the text again.
    if (text() == edited) {
        selStart_ = caret;
        selLength_ = 0;
    } else {
        select(static_cast<int>(text().size()), 0);
    }
}

} // namespace tenacor::forms
