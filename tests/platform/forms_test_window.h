// A window with one control of each kind that records its events, for the window-layer tests.
#pragma once

#include "platform/forms/forms.h"
#include "platform/headless/headless_services.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tenacor::forms::testing {

// Supplies a form whose controls write their events to a log as text such as "Text1.Change", and a
// fixture that hosts it. The window's handlers go through the static note(), which passes entries
// to the log that Window::log points at and drops them when there is none. The fixture sets that
// pointer before window() can load the form, so even the Load event is caught.
class EventLog {
public:
    void add(std::string entry) { entries_.push_back(std::move(entry)); }
    // Hands over the entries and leaves the log empty, so the next call returns only newer ones.
    std::vector<std::string> take() { return std::exchange(entries_, {}); }

private:
    std::vector<std::string> entries_;
};

class Window : public Form {
public:
    static constexpr const char* Name = "Window";
    // Shared by all windows of this class and not owned, so only one fixture can record at a time.
    static inline EventLog* log = nullptr;

    explicit Window(Program& p) : Form(p, Name) {
        // The control members below are initialised before this body runs, so controls() already
        // lists them. Controls that a test adds later get no recorder.
        for (Control* c : controls())
            record(*c);
        Load += [] { note("Window.Load"); };
        QueryUnload += [this](bool& refuse, UnloadMode) {
            note("Window.QueryUnload");
            refuse = refuseUnload;
        };
        Unload += [](bool&) { note("Window.Unload"); };
        Combo1.addItem("heading");
        Combo1.addItem("C20/25");
        Combo1.addItem("C25/30");
    }

    TextBox& Text1 = add<TextBox>("Text1");
    TextBox& Text2 = add<TextBox>("Text2");
    ComboBox& Combo1 = add<ComboBox>("Combo1");
    CheckBox& Check1 = add<CheckBox>("Check1");
    // Apart from the controls above, which a frame over them would hide.
    Frame& Frame1 = add<Frame>("Frame1", nullptr, 0, 2000, 3000, 1200);
    OptionButton& Option1 = add<OptionButton>("Option1", &Frame1);
    OptionButton& Option2 = add<OptionButton>("Option2", &Frame1);
    OptionButton& Option3 = add<OptionButton>("Option3");
    CommandButton& Command1 = add<CommandButton>("Command1");
    Label& unilab1 = add<Label>("unilab(1)");
    Label& unilab3 = add<Label>("unilab(3)");
    MenuItem& mnuFile = add<MenuItem>("mnuFile");
    MenuItem& mnuNew = add<MenuItem>("mnuNew", &mnuFile);
    MenuItem& mnuSep = add<MenuItem>("mnuSep", &mnuFile);
    MenuItem& mnuExit = add<MenuItem>("mnuExit", &mnuFile);
    bool refuseUnload = false;

    static void note(std::string entry) {
        if (log != nullptr) log->add(std::move(entry));
    }

private:
    static void record(Control& c) {
        // The handlers keep their own copy of the name.
        const std::string n = c.name();
        c.Change += [n] { note(n + ".Change"); };
        c.Click += [n] { note(n + ".Click"); };
        c.GotFocus += [n] { note(n + ".GotFocus"); };
        c.LostFocus += [n] { note(n + ".LostFocus"); };
        c.Validate += [n](bool&) { note(n + ".Validate"); };
        c.KeyDown += [n](KeyEvent& k) { note(n + ".KeyDown " + std::to_string(k.keyCode)); };
        c.KeyPress += [n](int& key) { note(n + ".KeyPress " + std::string(1, static_cast<char>(key))); };
        c.KeyUp += [n](KeyEvent&) { note(n + ".KeyUp"); };
    }
};

// Services and a program with the test window defined, and the log hooked up.
struct WindowFixture {
    services::HeadlessServices services{std::filesystem::temp_directory_path(),
                                        services::RegionalFormat::english(), services::languageEnglishUs};
    Program program{services};
    EventLog log;

    WindowFixture() {
        Window::log = &log;
        program.define<Window>();
    }
    // Runs before the members are destroyed, so an event raised while the program goes down is
    // dropped and not written to a log that no longer exists.
    ~WindowFixture() { Window::log = nullptr; }
    Window& window() { return program.form<Window>(); }
};

} // namespace tenacor::forms::testing
