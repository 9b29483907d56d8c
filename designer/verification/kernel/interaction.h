// Interaction of tension and shear (TR 029 5.2.4, ETAG 001 Annex C 5.2.4):
// beta_N^alpha + beta_V^alpha <= 1 with ONE exponent for both terms: 2.0 only when steel failure
// governs both the tension and the shear side (alone: an exact tie with another mode takes the
// 1.5, which gives the larger sum), 1.5 otherwise. With the seismic verification the two ratios
// are simply added (TR 045).
#pragma once

#include <array>
#include <optional>

namespace tenacor::designer::verification {

constexpr double alphaSteelSteel = 2.0;
constexpr double alphaOtherwise = 1.5;

// The ratios of the rows, not rounded; none for a check that takes no part (a waived check whose
// ratio cannot be computed). A waived check that can be computed takes part with its ratio. A
// check that could not be computed never gets here: its error stops the run first. The rows, the
// exponent and the sum are decided on these ratios, not on their two-decimal texts: two ratios
// shown 0.60 and 0.80 may be 0.60499 and 0.80499, whose sum 1.014 fails.
struct InteractionInput {
    // tension, in the order of precedence on a tie: steel, combined (or pull-out), cone, splitting
    std::array<std::optional<double>, 4> tension;
    // shear: steel, pry-out, concrete edge
    std::array<std::optional<double>, 3> shear;
    bool seismic = false;
};

struct InteractionValues {
    double beta_N_max = 0; // not rounded; its box shows it as the governing row does
    double beta_V_max = 0; // not rounded
    int tensionRow = 0;    // index in InteractionInput::tension of the governing row
    int shearRow = 0;      // index in InteractionInput::shear
    double alpha = 1;      // the exponent of both terms; 1 for the seismic sum
    double beta_NV = 0;    // of the two ratios, not rounded
};

// The governing ratio of one side: the largest, the earlier row on a tie; index -1 when no row
// of that side takes part.
template <std::size_t N>
int governingRow(const std::array<std::optional<double>, N>& ratios);

InteractionValues interaction(const InteractionInput& in);

// The exponent both terms take.
double interactionExponent(bool tensionBySteel, bool shearBySteel);

} // namespace tenacor::designer::verification
