// A window program: the registry of its windows and the services it runs on. A window comes into
// being the first time code touches it and lives until it is unloaded; touching it again after
// that loads a new one.
#pragma once

#include "appearance.h"
#include "event.h"
#include "form.h"
#include "kept_data.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace tenacor::services {
class Services;
}

namespace tenacor::forms {

class Program {
public:
    using Factory = std::function<std::unique_ptr<Form>(Program&)>;

    explicit Program(services::Services& services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    services::Services& services() const { return services_; }

    // Window classes declare `static constexpr const char* Name`.
    template <typename F>
    void define() {
        define(F::Name, [](Program& p) { return std::make_unique<F>(p); });
    }
    void define(std::string name, Factory factory);
    bool defined(std::string_view name) const { return factories_.contains(std::string(name)); }

    // The window, loaded now if it is not (its Load runs before this returns).
    Form& form(std::string_view name);
    template <typename F>
    F& form() {
        return static_cast<F&>(form(F::Name));
    }
    // The window if it is loaded, without loading it.
    Form* loaded(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return loaded(name) != nullptr; }
    // Loaded windows, in the order they were loaded.
    std::vector<Form*> loadedForms() const;

    // QueryUnload and Unload may refuse; true when the window is gone. The multiple-document
    // main window first unloads the windows inside it.
    bool unload(Form& form, UnloadMode mode = UnloadMode::Code);
    bool unload(std::string_view name, UnloadMode mode = UnloadMode::Code);
    void unloadAll();

    // The program ends (the End statement, or its last window closed).
    void end();
    // Called by the event loop when a user event has been handled: with no window left loaded,
    // the program ends. A routine may unload every window and load another before it returns.
    void endIfNoWindows() {
        if (loaded_.empty()) end();
    }
    bool ended() const { return ended_; }

    // Program-wide variables of a kind (a module's globals), created on first use and kept for
    // the life of the program. They hold data and events only (kept_data.h).
    template <typename T>
    T& globals() {
        static_assert(keptAsData<T>(), "the program's globals hold data and events, never a function: a part "
                                       "that called another through it would reach it unseen; make the call "
                                       "from a part above both, or hand the function in as an argument");
        std::shared_ptr<void>& slot = globals_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // The window whose control has the focus. When the user moves to another window, the control
    // that had the focus there loses it (its LostFocus runs, not its Validate).
    Form* focusedForm() const { return focusedForm_; }
    void formTakesFocus(Form& form);
    // A window inside the main window that holds the focus hides: the focus goes back to the one
    // of those windows that held it before and is still shown, as the desktop activates it.
    void formHidden(Form& form);

    // The screen's mouse pointer (hourglass while busy).
    MousePointer screenPointer() const { return screenPointer_; }
    void setScreenPointer(MousePointer pointer);

    Event<Form&> FormLoaded;
    Event<Form&> FormUnloaded;
    Event<> Ended;
    Event<> PointerChanged;

private:
    // Takes a loaded window out of the registry; it stays alive, retired.
    void retire(Form& form);
    void returnFocus(const Form& leaving);

    services::Services& services_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::unique_ptr<Form>> loaded_;
    // Unloaded windows stay alive until the program ends, so that a routine still running in
    // one of them after its Unload never touches freed memory.
    std::vector<std::unique_ptr<Form>> retired_;
    std::map<std::type_index, std::shared_ptr<void>> globals_;
    Form* focusedForm_ = nullptr;
    // The windows inside the main window in the order they took the focus, the latest last.
    std::vector<Form*> activationOrder_;
    bool ended_ = false;
    MousePointer screenPointer_ = MousePointer::Default;
};

} // namespace tenacor::forms
