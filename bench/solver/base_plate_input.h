// Base plates as the designer hands them to the solver: a rectangle with one steel point per
// rod, written into the text of "1.in" with the designer's number forms and orientation rules.
#pragma once

#include <string>

namespace elaboratore::bench {

struct BasePlate {
    int anchors = 4;          // 1, 2, 3, 4, 6 or 8
    double side_1 = 300.0;    // bfix [mm]
    double side_2 = 300.0;    // hfix [mm]
    double spacing_1 = 200.0; // s1 [mm]
    double spacing_2 = 200.0; // s2 [mm]
    int diameter = 16;        // rod diameter [mm]
    std::string steel_class = "classe 8.8";
    double embedment = 125.0; // hef [mm], for the stainless laws
    double fck = 30.0;        // [N/mm2]
    double axial = 0.0;       // NSd [kN], tension positive
    double moment_1 = 0.0;    // MSd1 [kNm]
    double moment_2 = 0.0;    // MSd2 [kNm]
    // N = 0: the designer writes ex = M2 and, by this flag, ey = M1 (the row whose eccentricity
    // about axis 1 bends the section against its own target -M1 10^6) instead of ey = -M1, the
    // row of the plain orientation with a compressive N of 1 N that the solver accepts.
    bool zero_axial_ey_along_m1 = false;
};

// Stressed cross-section of a rod [mm2].
[[nodiscard]] double stressed_area(int diameter);
// Ultimate stress of the rod's steel law [N/mm2].
[[nodiscard]] double rod_ultimate_stress(const std::string& steel_class, int diameter, double embedment);
[[nodiscard]] std::string solver_input_text(const BasePlate& plate);

} // namespace elaboratore::bench
