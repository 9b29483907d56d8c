#include "certification_window.h"

#include "common/looks.h"
#include "designer/base/keyboard_scrolling.h"

namespace tenacor::designer::results {

using namespace tenacor::forms;

CertificationWindow::CertificationWindow(Program& program, const char* name) : Form(program, name) {
    setMdiChild(true);
    setBackColor(common::colore_sola_lettura);
    setClientSize(6000, 3700);
    base::connectKeyboardScrolling(*this);
}

TextBox& CertificationWindow::box(const char* name, int row) {
    add<Label>(std::string("etichetta_") + name, nullptr, 120, 150 + row * 390, 2400, 255).setCaption(name);
    TextBox& value = add<TextBox>(name, nullptr, 2640, 120 + row * 390, 1200, 285);
    value.setLocked(true);
    value.setAlignment(Alignment::Right);
    return value;
}

} // namespace tenacor::designer::results
