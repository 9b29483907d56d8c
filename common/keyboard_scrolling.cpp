#include "keyboard_scrolling.h"

namespace tenacor::common {

using namespace tenacor::forms;

namespace {

struct ScrollKey {
    int keyCode;
    bool vertical;
    Form::ScrollStep step;
};

constexpr ScrollKey scrollKeys[] = {
    {40, true, Form::ScrollStep::LineDown},  {38, true, Form::ScrollStep::LineUp},
    {33, true, Form::ScrollStep::PageUp},    {34, true, Form::ScrollStep::PageDown},
    {39, false, Form::ScrollStep::LineDown}, {37, false, Form::ScrollStep::LineUp},
};

// The main window of every window program, whose document area the keys scroll.
constexpr const char* mainWindow = "MDIForm1";

// Controls that make no use of the scrolling keys themselves. A text box moves its caret on the
// arrows across and still scrolls, as it always has.
bool passesKeys(const Control& control) {
    switch (control.kind()) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return true;
    default: return false;
    }
}

} // namespace

bool scorri_con_tasti(Program& program, int codice_tasto) {
    for (const ScrollKey& key : scrollKeys) {
        if (key.keyCode != codice_tasto) continue;
        if (Form* main = program.loaded(mainWindow)) main->scrollDocumentArea(key.vertical, key.step);
        return true;
    }
    return false;
}

void scrollDocumentAreaWithKeys(Program& program, std::function<void()> afterScroll) {
    auto scroll = [&program, afterScroll = std::move(afterScroll)](KeyEvent& key) {
        if (scorri_con_tasti(program, key.keyCode) && afterScroll) afterScroll();
    };
    auto connect = [scroll](Control& control) {
        if (passesKeys(control)) control.KeyDown += scroll;
    };
    // Connected once the window stands whole, with every control its class adds; the elements of
    // a control array that a routine loads later are connected as they come.
    program.FormLoaded += [scroll, connect](Form& window) {
        if (!window.mdiChild()) return;
        window.KeyDown += scroll;
        for (Control* control : window.controls())
            connect(*control);
        window.ControlAdded += connect;
    };
}

} // namespace tenacor::common
