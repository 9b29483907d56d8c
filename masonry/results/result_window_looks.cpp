// The looks that the masonry result windows share.
#include "result_window_looks.h"

#include "common/language.h"

namespace tenacor::masonry::results {

using namespace tenacor::forms;
using common::byLanguage;
using common::lingua;

Label& label(Form& form, const std::string& name, Control* container, int left, int top, int width,
             int height, std::string caption, const Font& font) {
    Label& label = form.add<Label>(name, container, left, top, width, height);
    label.setCaption(std::move(caption));
    label.setFont(font);
    label.setBackColor(neutral);
    return label;
}

// A result box: locked, borderless, bold, right-aligned, on the neutral colour.
void resultStyle(TextBox& box, bool edge) {
    box.setLocked(true);
    box.setBorder(edge);
    box.setFont(times12);
    box.setAlignment(Alignment::Right);
    box.setBackColor(neutral);
    box.setTabStop(false);
}

void baseDetailWindow(Form& form, int width, int height) {
    form.setCaption("");
    form.setMdiChild(true);
    form.setControlBox(false);
    form.setMinButton(false);
    form.setMaxButton(false);
    form.setBackColor(neutral);
    // A window without caption and control box has no title bar: a panel whose designed size is
    // all client area, so the frames at its foot show whole and the window below starts where it
    // ends.
    form.setBorderStyle(BorderStyle::None);
    form.move(0, 0, width, height);
    form.setClientSize(width, height);
}

void button(CommandButton& button) {
    button.setFont(fontOf("Times New Roman", 9.75, true));
}

void textsByLanguage(Form& form, std::initializer_list<DetailText> texts) {
    const int code = lingua(form.program());
    if (code != common::Italian && code != common::English) return;
    for (const DetailText& t : texts)
        form.control(t.control).setCaption(byLanguage(code, t.italian, t.english));
}

void frames(Form&, std::initializer_list<Frame*> frames) {
    for (Frame* f : frames) {
        f->setFont(times10);
        f->setBackColor(neutral);
    }
}

} // namespace tenacor::masonry::results
