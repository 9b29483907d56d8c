// The masonry loads window: the tension and shear load of each anchor.
#pragma once

#include "platform/forms/forms.h"
#include "platform/services/services.h"

#include <string>

namespace tenacor::masonry::results {

// A force as the loads window shows it: plain decimals in the regional format, never an exponent,
// at most 10 significant digits and 10 decimals, trailing zeros dropped, no grouping
// (2.5e-8 kN shows "0,000000025"; a force below 0,5 x 10^-10 kN shows 0).
std::string forceText(double kN, const services::RegionalFormat& format);

class Soll : public forms::Form {
public:
    static constexpr const char* Name = "Soll";
    explicit Soll(forms::Program& program);
    forms::Frame& Frame3 = add<forms::Frame>("Frame3", nullptr, 50, 240, 8580, 2895);
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 7295, 0, 1335, 375);
    forms::TextBox& NSdanc(int anchor) const;
    forms::TextBox& VSdanc(int anchor) const;
    // Shows the scheme of one, two or four anchors; any other number leaves the schemes as they are.
    void chooseScheme(int numero_ancoranti);
};

} // namespace tenacor::masonry::results
