#include "program.h"

#include <algorithm>
#include <stdexcept>

namespace tenacor::forms {

Program::Program(services::Services& services) : services_(services) {}

Program::~Program() = default;

void Program::define(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

Form* Program::loaded(std::string_view name) const {
    for (const auto& f : loaded_)
        if (f->name() == name) return f.get();
    return nullptr;
}

std::vector<Form*> Program::loadedForms() const {
    std::vector<Form*> forms;
    for (const auto& f : loaded_)
        forms.push_back(f.get());
    return forms;
}

Form& Program::form(std::string_view name) {
    if (Form* existing = loaded(name)) return *existing;
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::out_of_range("no window named " + std::string(name));
    loaded_.push_back(factory->second(*this));
    Form& created = *loaded_.back();
    created.loaded_ = true;
    created.Load();
    // A window inside the main window shows as soon as it is loaded.
    if (created.mdiChild() && created.loaded_) created.show();
    FormLoaded(created);
    return created;
}

bool Program::unload(std::string_view name, UnloadMode mode) {
    Form* f = loaded(name);
    return f == nullptr || unload(*f, mode);
}

bool Program::unload(Form& form, UnloadMode mode) {
    if (!form.loaded_) return true;
    bool refuse = false;
    form.QueryUnload(refuse, mode);
    if (refuse) return false;
    if (form.isMdiForm()) {
        for (Form* child : loadedForms())
            if (child->mdiChild() && !unload(*child, UnloadMode::MdiParent)) return false;
    }
    form.Unload(refuse);
    if (refuse) return false;
    const auto it =
        std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& f) { return f.get() == &form; });
    if (it == loaded_.end()) return true;
    form.loaded_ = false;
    form.hide();
    form.dropFocus();
    if (focusedForm_ == &form) focusedForm_ = nullptr;
    retired_.push_back(std::move(*it));
    loaded_.erase(it);
    FormUnloaded(form);
    return true;
}

void Program::unloadAll() {
    // Last loaded first, so the main window goes after the windows inside it.
    while (!loaded_.empty()) {
        Form& last = *loaded_.back();
        if (!unload(last, UnloadMode::Code)) {
            // A window that refuses is dropped all the same: the program is going away.
            last.loaded_ = false;
            if (focusedForm_ == &last) focusedForm_ = nullptr;
            retired_.push_back(std::move(loaded_.back()));
            loaded_.pop_back();
            FormUnloaded(*retired_.back());
        }
    }
}

void Program::formTakesFocus(Form& form) {
    Form* previous = focusedForm_;
    focusedForm_ = &form;
    if (previous == nullptr || previous == &form || !previous->loaded()) return;
    Control* had = previous->activeControl();
    previous->dropFocus();
    if (had != nullptr) had->LostFocus();
}

void Program::end() {
    if (ended_) return;
    ended_ = true;
    Ended();
}

void Program::setScreenPointer(MousePointer pointer) {
    if (pointer == screenPointer_) return;
    screenPointer_ = pointer;
    PointerChanged();
}

} // namespace tenacor::forms
