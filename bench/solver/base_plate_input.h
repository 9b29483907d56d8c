// Base plates as the designer hands them to the solver: a rectangle with one steel point per
// rod, written into the text of "1.in" with the designer's number forms and orientation rules.
#pragma once

#include <string>

namespace solver::bench {

struct BasePlate {
    int anchors = 4;         // 1, 2, 3, 4, 6 or 8
    double side1 = 300.0;    // bfix [mm]
    double side2 = 300.0;    // hfix [mm]
    double spacing1 = 200.0; // s1 [mm]
    double spacing2 = 200.0; // s2 [mm]
    int diameter = 16;       // rod diameter [mm]
    std::string steelClass = "classe 8.8";
    double embedment = 125.0; // hef [mm], for the stainless laws
    double fck = 30.0;        // [N/mm2]
    double axial = 0.0;       // NSd [kN], tension positive
    double moment1 = 0.0;     // MSd1 [kNm]
    double moment2 = 0.0;     // MSd2 [kNm]
    // N = 0: the designer writes ex = M2 and, by this flag, ey = M1 (the row whose eccentricity
    // about axis 1 bends the section against its own target -M1 10^6) instead of ey = -M1, the
    // row of the plain orientation with a compressive N of 1 N that the solver accepts.
    bool zeroAxialEyAlongM1 = false;
};

// A plate with its rods (embedment 12 d), concrete and load: NSd [kN] tension positive, MSd1 and
// MSd2 [kNm].
[[nodiscard]] BasePlate basePlate(int anchors, int diameter, double side1, double side2, double spacing1,
                                  double spacing2, const char* steelClass, double fck, double axial,
                                  double moment1, double moment2);

// Stressed cross-section of a rod [mm2].
[[nodiscard]] double stressedArea(int diameter);
// Ultimate stress of the rod's steel law [N/mm2].
[[nodiscard]] double rodUltimateStress(const std::string& steelClass, int diameter, double embedment);
[[nodiscard]] std::string solverInputText(const BasePlate& plate);

} // namespace solver::bench
