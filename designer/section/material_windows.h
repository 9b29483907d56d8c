// The material laws of the section: the steel law of the steel points (`MatAcc`) and the concrete
// law (`clss`), each an array of boxes indexed as the solver's material row. The designer never
// shows them; the solver input is written from their values.
#pragma once

#include "platform/forms/forms.h"

#include <map>

namespace tenacor::designer::section {

class MatAcc : public forms::Form {
public:
    static constexpr const char* Name = "MatAcc";
    explicit MatAcc(forms::Program& program);

    // `legame_acciaio`: 0 law type (7, tension only), 1 eps_sy, 2 eps_su, 4 E2 [N/mm²], 5 E1 [N/mm²].
    forms::TextBox& legame_acciaio(int item) const { return *lawBoxes_.at(item); }

    forms::CommandButton& confirm = add<forms::CommandButton>("Command1", nullptr, 600, 2640, 1200, 375);
    forms::Image& icon = add<forms::Image>("Image1", nullptr, 2400, 60, 255, 255);

private:
    std::map<int, forms::TextBox*> lawBoxes_;
    std::map<int, forms::Label*> lawLabels_;
};

class clss : public forms::Form {
public:
    static constexpr const char* Name = "clss";
    explicit clss(forms::Program& program);

    // `legame_cls`: 0 law type, 1 first strain, 5 modulus or strength, 2 second strain, then 4, 6
    // and 7, whose meaning depends on the law type.
    forms::TextBox& legame_cls(int item) const { return *lawBoxes_.at(item); }

    forms::Label& unita_misura = add<forms::Label>("unita_misura", nullptr, 120, 3120, 2400, 255);
    forms::Label& hint = add<forms::Label>("Label9", nullptr, 120, 3420, 2400, 495);
    forms::CommandButton& confirm = add<forms::CommandButton>("Command1", nullptr, 600, 3960, 1200, 375);
    forms::Image& icon = add<forms::Image>("Image1", nullptr, 2400, 60, 255, 255);

    // Enter in a box: enables the parameters of the law type held in element 0.
    void enableSteelLaw();

private:
    void enableBaseLaw();
    std::map<int, forms::TextBox*> lawBoxes_;
    std::map<int, forms::Label*> lawLabels_;
};

} // namespace tenacor::designer::section
