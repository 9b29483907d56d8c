// The masonry loads window: the tension and shear load of each anchor.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::masonry::results {

class Soll : public forms::Form {
public:
    static constexpr const char* Name = "Soll";
    explicit Soll(forms::Program& program);
    forms::Frame& Frame3 = add<forms::Frame>("Frame3", nullptr, 50, 240, 7515, 2895);
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 6240, 0, 1335, 375);
    forms::TextBox& NSdanc(int anchor) const;
    forms::TextBox& VSdanc(int anchor) const;
    void chooseScheme();
};

} // namespace tenacor::masonry::results
