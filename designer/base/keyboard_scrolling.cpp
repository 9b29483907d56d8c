#include "keyboard_scrolling.h"

#include "plan_redraw.h"
#include "platform/services/services.h"

namespace tenacor::designer::base {

using namespace tenacor::forms;

namespace {

struct ScrollKey {
    int keyCode;
    bool vertical;
    Form::ScrollStep step;
};

// The main window, whose document area the keys scroll.
constexpr const char* mainWindow = "MDIForm1";

constexpr ScrollKey scrollKeys[] = {
    {40, true, Form::ScrollStep::LineDown},  {38, true, Form::ScrollStep::LineUp},
    {33, true, Form::ScrollStep::PageUp},    {34, true, Form::ScrollStep::PageDown},
    {39, false, Form::ScrollStep::LineDown}, {37, false, Form::ScrollStep::LineUp},
};

} // namespace

void scorrimento_tastiera(Program& program, int codice_tasto) {
    const ScrollKey* key = nullptr;
    for (const ScrollKey& k : scrollKeys)
        if (k.keyCode == codice_tasto) key = &k;
    if (key == nullptr) return;
    Form* main = program.loaded(mainWindow);
    if (main == nullptr) return;
    main->scrollDocumentArea(key->vertical, key->step);
    ridisegna(program);
}

bool keysScroll(Program& program) {
    const Form* main = program.loaded(mainWindow);
    if (main == nullptr) return false;
    const services::ScreenMetrics screen = program.services().screen();
    return main->width() == screen.widthTwips - 1000 || main->height() == screen.heightTwips - 1000;
}

void connectKeyboardScrolling(Form& window) {
    auto scroll = [&window](KeyEvent& key) {
        if (keysScroll(window.program())) scorrimento_tastiera(window.program(), key.keyCode);
    };
    window.KeyDown += scroll;
    for (Control* c : window.controls())
        if (c->kind() == ControlKind::TextBox) c->KeyDown += scroll;
}

} // namespace tenacor::designer::base
