// The input window of reinforcing bars used as bonded anchors: the shared input controls with the
// layout pictures of the bar groups.
#pragma once

#include "input_window.h"

namespace tenacor::designer::input {

class Barre1 : public InputWindow {
public:
    static constexpr const char* Name = "Barre1";
    explicit Barre1(forms::Program& program);

    forms::Image& Image1 = sketch("Image1");
    forms::Image& Image2 = sketch("Image2");
    forms::Image& Image3 = sketch("Image3");
    forms::Image& Image4 = sketch("Image4");
    forms::Image& Image5 = sketch("Image5");
    forms::Image& Image6 = sketch("Image6");
    // Pictures that stay hidden; the window has no Image7.
    forms::Image& Image8 = sketch("Image8");
    forms::Image& Image9 = sketch("Image9");
    forms::Image& Image10 = sketch("Image10");
    forms::Image& Image11 = sketch("Image11");
    forms::Image& Image12 = sketch("Image12");
    forms::Image& Image13 = sketch("Image13");

private:
    forms::Image& sketch(const char* name) { return add<forms::Image>(name, &Frame7, 120, 300, 2160, 2460); }
};

} // namespace tenacor::designer::input
