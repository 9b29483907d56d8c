#include "keyboard_scrolling.h"

#include "main_window.h"
#include "platform/services/services.h"

namespace tenacor::designer::shell {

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

} // namespace

void scorrimento_tastiera(Program& program, int codice_tasto) {
    const ScrollKey* key = nullptr;
    for (const ScrollKey& k : scrollKeys)
        if (k.keyCode == codice_tasto) key = &k;
    if (key == nullptr) return;
    Form* main = program.loaded(MDIForm1::Name);
    if (main == nullptr) return;
    main->scrollDocumentArea(key->vertical, key->step);
    ridisegna(program);
}

bool tastiera_scorre(Program& program) {
    const Form* main = program.loaded(MDIForm1::Name);
    if (main == nullptr) return false;
    const services::ScreenMetrics screen = program.services().screen();
    return main->width() == screen.widthTwips - 1000 || main->height() == screen.heightTwips - 1000;
}

void collega_scorrimento(Form& window) {
    auto scroll = [&window](KeyEvent& key) {
        if (tastiera_scorre(window.program())) scorrimento_tastiera(window.program(), key.keyCode);
    };
    window.KeyDown += scroll;
    for (Control* c : window.controls())
        if (c->kind() == ControlKind::TextBox) c->KeyDown += scroll;
}

} // namespace tenacor::designer::shell
