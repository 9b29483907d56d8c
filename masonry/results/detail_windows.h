// The masonry detail windows: the tension and shear details and the certification data.
#pragma once

#include "platform/forms/forms.h"

#include <string>
#include <string_view>

namespace tenacor::masonry::results {

// A detail window: a column of labelled boxes in each frame, a close button and a title.
class DetailWindow : public forms::Form {
public:
    forms::TextBox& value(std::string_view name) const { return control<forms::TextBox>(name); }
    // A box with its symbol on the left and its unit on the right, in a frame.
    forms::TextBox& addRow(forms::Frame& frame, const char* name, int top, const char* symbol,
                           const char* unit = "");

protected:
    DetailWindow(forms::Program& program, const char* name);
};

class Ancoraggi44 : public DetailWindow {
public:
    static constexpr const char* Name = "Ancoraggi44";
    explicit Ancoraggi44(forms::Program& program);
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 120, 0, 2415, 375);
    forms::Label& Label153 = add<forms::Label>("Label153", nullptr, 480, 360, 2000, 420);
    forms::Frame& Frame1 = add<forms::Frame>("Frame1", nullptr, 100, 960, 2410, 3375);
    forms::Frame& Frame3 = add<forms::Frame>("Frame3", nullptr, 2600, 0, 2535, 4335);
    forms::Frame& Frame2 = add<forms::Frame>("Frame2", nullptr, 5200, 0, 2410, 4335);
    forms::Frame& Frame4 = add<forms::Frame>("Frame4", nullptr, 7720, 0, 2670, 4335);
};

class Ancoraggi22 : public DetailWindow {
public:
    static constexpr const char* Name = "Ancoraggi22";
    explicit Ancoraggi22(forms::Program& program);
    forms::CommandButton& Command1 = add<forms::CommandButton>("Command1", nullptr, 120, 0, 2415, 375);
    forms::Label& Label44 = add<forms::Label>("Label44", nullptr, 720, 360, 1800, 420);
    forms::Frame& Frame6 = add<forms::Frame>("Frame6", nullptr, 100, 840, 2410, 4935);
    forms::Frame& Frame7 = add<forms::Frame>("Frame7", nullptr, 2640, 0, 2535, 5775);
    forms::Frame& Frame8 = add<forms::Frame>("Frame8", nullptr, 5200, 0, 2410, 6255);
    forms::Frame& Frame4 = add<forms::Frame>("Frame4", nullptr, 7720, 0, 2670, 5775);
};

class Ancoraggi88 : public DetailWindow {
public:
    static constexpr const char* Name = "Ancoraggi88";
    explicit Ancoraggi88(forms::Program& program);
    forms::Frame& Frame3 = add<forms::Frame>("Frame3", nullptr, 50, 120, 5955, 1695);
    forms::CommandButton& Command10 = add<forms::CommandButton>("Command10", nullptr, 7320, 600, 1789, 700);
};

} // namespace tenacor::masonry::results
