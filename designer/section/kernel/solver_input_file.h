// The text of "1.in", the section solver's only input: the axial force with its eccentricities,
// the outline, the concrete and steel laws, the steel points and the target moment. The solver
// reads it item by item, so every line and every number form here is part of the exchange.
#pragma once

#include "designer/section/kernel/design_moments.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::designer::section {

struct OutlinePoint {
    double X = 0; // mm
    double Y = 0; // mm
};

struct AnchorPoint {
    double X = 0;   // mm
    double Y = 0;   // mm
    float area = 0; // mm², held in single precision as the solver's table holds it
};

// What the writer takes from the windows, already read as the file needs it.
struct SectionData {
    double NSd = 0; // kN, tension positive
    // The design moments of the run, worked out once from its actions.
    DesignMoments moments;
    std::string n_vertici; // the count box's text, written unchanged
    std::vector<OutlinePoint> outline;
    // Elements 0, 1, 2, 4, 6 and 7 of the concrete law, as typed, in that order.
    std::array<std::string, 6> legame_cls;
    double fcd = 0; // N/mm²
    // The steel law, elements 1 to 5: law type, eps_sy, eps_su, E1, E2 (element 0 unused).
    std::array<double, 6> tabella_acciaio{};
    double n_barre = 0; // the count box's value
    std::vector<AnchorPoint> bars;
    std::int16_t tcalc = 0;
};

// The tolerance the file gives the solver: its force tolerance is this share of the section's
// largest compression.
inline constexpr double solverTolerance = 0.001;

// fcd = fck / 1.5 x 0.85, in that order.
double fcd(double fck);

// Whether every number of the data is finite: the solver reads no other, and a file that carried
// "Inf" would end in a refusal that reads as a failed analysis.
bool allFinite(const SectionData& data);

// The whole file, lines ended by CR LF, the degree sign of the outline heading as one byte.
std::string solverInputText(const SectionData& data);

// The range of axial force the section can carry, in kN (tension positive): what the solver
// checks before it searches. Known only for bilinear steel (the rods' law in tension only, or in
// both signs) with parabola-rectangle concrete: A_s f_su in tension, f_cd A_c in compression (plus
// A_s f_su for steel that carries compression).
struct AxialRange {
    double tension;     // kN, the largest tension
    double compression; // kN, the largest compression, as a positive number
};
std::optional<AxialRange> axialRange(const SectionData& data);

} // namespace tenacor::designer::section
