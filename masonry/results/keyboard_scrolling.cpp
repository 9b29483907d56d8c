/*
 * Turns key presses into scroll steps of the main window. connectScrolling puts one handler on a
 * window and its text boxes; it asks keysScroll first, and scorri_con_tasti then looks the key up
 * in a table.
 */
#include "keyboard_scrolling.h"

namespace tenacor::masonry::results {

using namespace tenacor::forms;

namespace {

struct TastoScorrimento {
    int codice;
    bool verticale;
    Form::ScrollStep passo;
};

// In the horizontal rows LineDown means right and LineUp left. A key not listed here does nothing.
constexpr TastoScorrimento tasti[] = {
    {40, true, Form::ScrollStep::LineDown},  {38, true, Form::ScrollStep::LineUp},
    {33, true, Form::ScrollStep::PageUp},    {34, true, Form::ScrollStep::PageDown},
    {39, false, Form::ScrollStep::LineDown}, {37, false, Form::ScrollStep::LineUp},
};

constexpr const char* finestra_principale = "MDIForm1";

} // namespace

bool keysScroll(Program& program) {
    const Form* main = program.loaded(finestra_principale);
    if (main == nullptr) return false;
    const services::ScreenMetrics screen = program.services().screen();
    return main->width() == screen.widthTwips - 1000 || main->height() == screen.heightTwips - 1000;
}

void scorri_con_tasti(Program& program, int codice_tasto) {
    for (const TastoScorrimento& t : tasti) {
        if (t.codice != codice_tasto) continue;
        if (Form* main = program.loaded(finestra_principale)) main->scrollDocumentArea(t.verticale, t.passo);
        return;
    }
}

void connectScrolling(Form& window) {
    auto scorri = [&window](KeyEvent& key) {
        if (keysScroll(window.program())) scorri_con_tasti(window.program(), key.keyCode);
    };
    window.KeyDown += scorri;
    // Reaches only the text boxes that exist at this call, so connect a window after its boxes are
    // added.
    for (Control* c : window.controls())
        if (c->kind() == ControlKind::TextBox) c->KeyDown += scorri;
}

} // namespace tenacor::masonry::results
