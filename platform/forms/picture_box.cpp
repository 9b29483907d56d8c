/*
 * Joins a picture box to its canvas: one callback supplies the client size, another turns changes
 * into Drawing notices.
 */
#include "picture_box.h"

namespace tenacor::forms {

PictureBox::PictureBox(Form& form, std::string name, Control* container)
    : Control(form, ControlKind::PictureBox, std::move(name), container), canvas_([this] {
          return std::pair{clientWidth(), clientHeight()};
      }) {
    canvas_.onChanged = [this] { notify(Property::Drawing); };
}

} // namespace tenacor::forms
