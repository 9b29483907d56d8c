// Picture boxes: a drawing surface that may also hold other controls.
#pragma once

#include "canvas.h"
#include "control.h"

namespace tenacor::forms {

class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, Control* container);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string picture) {
        picture_ = std::move(picture);
        notify(Property::Picture);
    }
    bool border() const { return border_; }
    void setBorder(bool border) { border_ = border; }
    // The client area: the control less its 3-D border of two pixels a side.
    double clientWidth() const { return width() - (border_ ? 4 * twipsPerPixel : 0); }
    double clientHeight() const { return height() - (border_ ? 4 * twipsPerPixel : 0); }

    Event<> Paint;

private:
    Canvas canvas_;
    std::string picture_;
    bool border_ = true;
};

} // namespace tenacor::forms
