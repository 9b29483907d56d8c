#include "help_page.h"

namespace tenacor::designer::base {

using namespace tenacor::forms;

HelpPage::HelpPage(Program& program, std::string name, const char* text, bool italian)
    : Form(program, std::move(name)) {
    setCaption(italian ? "Aiuto" : "Help");
    setBorderStyle(BorderStyle::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(colors::white);
    OLE1.setRichText(text);
    OLE1.setBackColor(colors::white);
    // The text takes the whole window whichever way its size is set: by the user, by the routine
    // that shows it, or as a client size when the page is made.
    auto fill = [this] { OLE1.move(0, 0, clientWidth(), clientHeight()); };
    fill();
    Changed += [fill](Property what) {
        if (what == Property::Geometry) fill();
    };
}

} // namespace tenacor::designer::base
