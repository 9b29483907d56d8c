/*
 * Turns the list text of a steel class into the numbers of its bilinear law. classLaw finds the
 * row, lawValues takes the row's literals or works out the stainless strain and slope, and
 * lawTable reads those texts back as numbers, which sigma_su then combines into a stress.
 */
#include "steel_law.h"

#include "common/number_text.h"

#include <cmath>

namespace tenacor::designer::section {

namespace {

constexpr ClassLaw classi[] = {
    {"classe 4.6", "class 4.6", "0.0006", "0.11", "731"},
    {"classe 4.8", "class 4.8", "0.0009", "0.12", "336"},
    {"classe 5.6", "class 5.6", "0.001", "0.13", "1008"},
    {"classe 5.8", "class 5.8", "0.0014", "0.15", "459"},
    {"classe 6.8", "class 6.8", "0.0016", "0.13", "607"},
    {"classe 8.8", "class 8.8", "0.0021", "0.08", "1370"},
    {"A4-50", "A4/HCR-50", "0.0004", nullptr, nullptr, 0.6, 2.86, 102},
    {"A4-70", "A4/HCR-70", "0.0012", nullptr, nullptr, 0.4, 1.86, 133},
    {"A4-80", "A4/HCR-80", "0.0019", nullptr, nullptr, 0.3, 1.6, 125},
};

} // namespace

std::span<const ClassLaw> classLaws() {
    return classi;
}

const ClassLaw* classLaw(std::string_view testo) {
    for (const ClassLaw& classe : classi)
        if (testo == classe.italiano || testo == classe.inglese) return &classe;
    return nullptr;
}

// For a stainless class hef must be above zero, as it is a divisor. A4-70 with d = 12 and hef =
// 110 gives eps_su = 4.8 / 204.6 = 0.02346 and E2 = 133 / 0.02226, about 5975.
LawValues lawValues(const ClassLaw& classe, double d, double hef) {
    if (!classe.inox()) return {classe.eps_sy, std::string(classe.eps_su), classe.E2, std::nullopt};
    const double eps_su = classe.k1 * d / (classe.k2 * hef);
    const double eps_sy = common::pointValue(classe.eps_sy);
    // With a point whatever the regional format, so that the box reads back the full slope.
    const double E2 = classe.K / (eps_su - eps_sy);
    return {classe.eps_sy, std::nullopt, common::pointText(E2), eps_su};
}

SteelLawTable lawTable(const ClassLaw& classe, double d, double hef) {
    const LawValues valori = lawValues(classe, d, hef);
    SteelLawTable legge{};
    legge[1] = bilinearLawType;
    legge[2] = common::pointValue(valori.eps_sy);
    // Only the strain is rounded, 0.02346 to 0.0235; the slope still comes from the unrounded one.
    legge[3] = valori.eps_su ? common::pointValue(*valori.eps_su) : std::round(*valori.epsu_inox * 1e4) / 1e4;
    legge[4] = E1_acciaio;
    legge[5] = common::pointValue(valori.E2);
    return legge;
}

// Class 8.8: 200000 * 0.0021 + (0.08 - 0.0021) * 1370 = 420 + 106.7 = 526.7 N/mm².
double sigma_su(const SteelLawTable& legge) {
    return legge[4] * legge[2] + (legge[3] - legge[2]) * legge[5];
}

} // namespace tenacor::designer::section
