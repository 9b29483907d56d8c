// Finding what a script command names: the window and control of a target, the value it reads,
// the control a user action may reach, and the files of the program's folder.
#include "script_target.h"
#include "script_words.h"

namespace tenacor::formscript {

using namespace tenacor::forms;

std::filesystem::path ScriptRunner::programPath(const std::string& name) const {
    const std::filesystem::path path(name);
    return path.is_absolute() ? path : options_.programFolder / path;
}

ScriptRunner::Target ScriptRunner::target(const std::string& spec, bool load) {
    Target t;
    t.spec = spec;
    const auto firstDot = spec.find('.');
    if (firstDot == std::string::npos)
        throw CommandFailed("target " + quoted(spec) + " is not WINDOW.CONTROL");
    t.window = spec.substr(0, firstDot);
    std::string rest = spec.substr(firstDot + 1);
    const auto secondDot = rest.find('.');
    if (secondDot != std::string::npos) {
        t.property = rest.substr(secondDot + 1);
        rest = rest.substr(0, secondDot);
    }
    if (!program_->defined(t.window)) throw CommandFailed("no window " + t.window);
    if (!load && !program_->isLoaded(t.window)) {
        t.property = rest;
        return t;
    }
    t.form = &program_->form(t.window);
    t.ctl = t.form->find(rest);
    if (t.ctl == nullptr) {
        // Not a control: a property of the window itself ("Ancoraggi1.Caption").
        if (!t.property.empty()) throw CommandFailed(t.window + " has no control " + rest);
        t.property = rest;
    } else {
        t.control = rest;
    }
    return t;
}

std::string ScriptRunner::read(const Target& t) {
    if (t.ctl == nullptr) {
        const std::string& p = t.property;
        if (p == "Loaded") return boolText(t.form != nullptr);
        if (t.form == nullptr) throw CommandFailed("window " + t.window + " is not loaded");
        const Form& f = *t.form;
        if (p == "Caption") return f.caption();
        if (p == "Visible") return boolText(f.visible());
        if (p == "Left") return std::to_string(f.left());
        if (p == "Top") return std::to_string(f.top());
        if (p == "Width") return std::to_string(f.width());
        if (p == "Height") return std::to_string(f.height());
        if (p == "BackColor") return colorText(f.backColor());
        if (p == "ActiveControl") return f.activeControl() ? f.activeControl()->name() : std::string{};
        throw CommandFailed(t.window + " has no control or property " + p);
    }
    const std::string property = t.property.empty() ? "Text" : t.property;
    const auto value = t.ctl->property(property);
    if (!value)
        throw CommandFailed(t.spec + ": " + std::string(kindName(t.ctl->kind())) + " has no property " +
                            property);
    return *value;
}

Control& ScriptRunner::usableControl(const Target& t, const char* action) {
    if (t.ctl == nullptr)
        throw CommandFailed("cannot " + std::string(action) + " " + t.spec + ": not a control");
    if (!t.form->visible())
        throw CommandFailed("cannot " + std::string(action) + " " + t.spec + ": window not shown");
    if (!t.ctl->shown())
        throw CommandFailed("cannot " + std::string(action) + " " + t.spec + ": not visible");
    if (!t.ctl->usable()) throw CommandFailed("cannot " + std::string(action) + " " + t.spec + ": disabled");
    if (t.ctl->canTakeFocus())
        if (const Control* panel = t.ctl->coveredBy())
            throw CommandFailed("cannot " + std::string(action) + " " + t.spec + ": under " + panel->name());
    return *t.ctl;
}

} // namespace tenacor::formscript
