// The script commands that act as the user: typing, leaving a box, choosing in a list, clicking,
// keys and closing a window.
#include "platform/forms/forms.h"
#include "script_runner.h"
#include "script_target.h"
#include "script_words.h"

#include <cctype>
#include <map>

namespace tenacor::formscript {

using namespace tenacor::forms;

namespace {

struct KeySpec {
    KeyEvent event;
    char ascii;
};

KeySpec parseKey(const std::string& name) {
    static const std::map<std::string, KeySpec> named = {
        {"Enter", {{13, 0}, '\r'}}, {"Backspace", {{8, 0}, '\b'}}, {"Escape", {{27, 0}, 27}},
        {"Space", {{32, 0}, ' '}},  {"Tab", {{9, 0}, 0}},          {"Delete", {{46, 0}, 0}},
        {"Left", {{37, 0}, 0}},     {"Up", {{38, 0}, 0}},          {"Right", {{39, 0}, 0}},
        {"Down", {{40, 0}, 0}},     {"PageUp", {{33, 0}, 0}},      {"PageDown", {{34, 0}, 0}},
        {"End", {{35, 0}, 0}},      {"Home", {{36, 0}, 0}},
    };
    if (const auto it = named.find(name); it != named.end()) return it->second;
    if (name.size() == 6 && name.rfind("Ctrl+", 0) == 0 &&
        std::isalpha(static_cast<unsigned char>(name[5]))) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[5])));
        return {{letter, 2}, static_cast<char>(letter - 'A' + 1)};
    }
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        const int number = std::stoi(name.substr(1));
        if (number >= 1 && number <= 12) return {{111 + number, 0}, 0};
    }
    if (name.size() == 1) {
        const char c = name[0];
        int code = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
        if (c == '.') code = 190;
        if (c == ',') code = 188;
        if (c == '-') code = 189;
        if (c == '+') code = 187;
        return {{code, 0}, c};
    }
    throw CommandFailed("unknown key " + quoted(name));
}

} // namespace

void ScriptRunner::commandSet(const std::string& rest) {
    const auto [spec, value] = firstWord(rest);
    Target t = target(spec);
    Control& c = usableControl(t, "type into");
    auto* box = dynamic_cast<TextBox*>(&c);
    auto* combo = dynamic_cast<ComboBox*>(&c);
    if (box != nullptr) {
        if (box->locked()) throw CommandFailed("cannot type into " + spec + ": locked");
        box->setFocus();
        box->userType(value);
    } else if (combo != nullptr && combo->style() != ComboStyle::DropdownList) {
        combo->setFocus();
        combo->setText(value);
    } else {
        throw CommandFailed("cannot type into " + spec + ": " + std::string(kindName(c.kind())));
    }
}

void ScriptRunner::commandLeave(const std::string& rest) {
    Target t = target(rest);
    Control& c = usableControl(t, "leave");
    if (!c.hasFocus()) c.setFocus();
    t.form->focusNext();
}

void ScriptRunner::commandChoose(const std::string& rest) {
    const auto [spec, item] = firstWord(rest);
    Target t = target(spec);
    auto* list = dynamic_cast<ListControl*>(&usableControl(t, "choose in"));
    if (list == nullptr) throw CommandFailed(spec + " is not a list");
    const int index = list->find(item);
    if (index < 0)
        throw CommandFailed(spec + " has no item " + quoted(item) + " (List: " + *list->property("List") +
                            ")");
    list->userChoose(index);
}

void ScriptRunner::commandClick(const std::string& rest) {
    Target t = target(rest);
    usableControl(t, "click").userClick();
}

void ScriptRunner::commandKey(const std::string& rest) {
    const auto [spec, keyName] = firstWord(rest);
    Target t = target(spec);
    Control& c = usableControl(t, "type into");
    const KeySpec key = parseKey(keyName);
    if (!c.hasFocus()) c.setFocus();
    if (key.event.keyCode == 9) {
        t.form->focusNext();
        return;
    }
    c.userKey(key.event, key.ascii);
}

void ScriptRunner::commandType(const std::string& rest) {
    const auto [spec, text] = firstWord(rest);
    for (const char c : text)
        commandKey(spec + " " + (c == ' ' ? std::string("Space") : std::string(1, c)));
}

void ScriptRunner::commandClose(const std::string& rest) {
    if (!program_->defined(rest)) throw CommandFailed("no window " + rest);
    if (Form* f = program_->loaded(rest)) program_->unload(*f, UnloadMode::UserClose);
}

} // namespace tenacor::formscript
