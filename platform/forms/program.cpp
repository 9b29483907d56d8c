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
    try {
        created.Load();
    } catch (...) {
        // A window whose load failed is not left half there.
        if (created.loaded_) retire(created);
        throw;
    }
    // A load routine may unload its own window: then there is nothing to show.
    if (!created.loaded_) return created;
    // A window inside the main window shows as soon as it is loaded.
    if (created.mdiChild()) created.show();
    FormLoaded(created);
    return created;
}

bool Program::unload(std::string_view name, UnloadMode mode) {
    Form* f = loaded(name);
    return f == nullptr || unload(*f, mode);
}

namespace {

// Marks a window as being unloaded for as long as its unloading runs, so that a routine of it
// that unloads it again does nothing.
class Unloading {
public:
    explicit Unloading(bool& flag) : flag_(flag) { flag_ = true; }
    ~Unloading() { flag_ = false; }
    Unloading(const Unloading&) = delete;
    Unloading& operator=(const Unloading&) = delete;

private:
    bool& flag_;
};

} // namespace

bool Program::unload(Form& form, UnloadMode mode) {
    if (!form.loaded_) return true;
    if (form.unloading_) return false;
    const Unloading guard(form.unloading_);
    bool refuse = false;
    form.QueryUnload(refuse, mode);
    if (refuse || !form.loaded_) return !form.loaded_;
    if (form.isMdiForm()) {
        // Every window inside is asked first; only when none refuses do they go.
        std::vector<Form*> children;
        for (Form* child : loadedForms())
            if (child->mdiChild()) children.push_back(child);
        for (Form* child : children) {
            if (!child->loaded_ || child->unloading_) continue;
            const Unloading childGuard(child->unloading_);
            child->QueryUnload(refuse, UnloadMode::MdiParent);
            if (refuse) return false;
        }
        for (Form* child : children) {
            if (!child->loaded_ || child->unloading_) continue;
            const Unloading childGuard(child->unloading_);
            child->Unload(refuse);
            if (refuse) return false;
            if (child->loaded_) retire(*child);
        }
    }
    form.Unload(refuse);
    if (refuse) return false;
    if (form.loaded_) retire(form);
    return true;
}

void Program::retire(Form& form) {
    const auto it =
        std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& f) { return f.get() == &form; });
    if (it == loaded_.end()) return;
    form.loaded_ = false;
    // The window goes without a LostFocus of its control; the window that held the focus before
    // takes it back.
    const bool hadFocus = focusedForm_ == &form;
    form.dropFocus();
    if (hadFocus) focusedForm_ = nullptr;
    std::erase(activationOrder_, &form);
    form.hide();
    retired_.push_back(std::move(*it));
    loaded_.erase(it);
    if (hadFocus && form.mdiChild()) returnFocus(form);
    FormUnloaded(form);
}

void Program::unloadAll() {
    // Last loaded first, so the main window goes after the windows inside it.
    while (!loaded_.empty()) {
        Form& last = *loaded_.back();
        // A window that refuses is dropped all the same: the program is going away.
        if (!unload(last, UnloadMode::Code)) retire(last);
    }
}

void Program::formTakesFocus(Form& form) {
    if (form.mdiChild()) {
        std::erase(activationOrder_, &form);
        activationOrder_.push_back(&form);
    }
    Form* previous = focusedForm_;
    focusedForm_ = &form;
    if (previous == nullptr || previous == &form || !previous->loaded()) return;
    Control* had = previous->activeControl();
    previous->dropFocus();
    if (had != nullptr) had->LostFocus();
}

void Program::formHidden(Form& form) {
    if (form.mdiChild() && focusedForm_ == &form) returnFocus(form);
}

void Program::returnFocus(const Form& leaving) {
    for (auto it = activationOrder_.rbegin(); it != activationOrder_.rend(); ++it) {
        if (*it == &leaving || !(*it)->visible()) continue;
        formTakesFocus(**it);
        return;
    }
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
