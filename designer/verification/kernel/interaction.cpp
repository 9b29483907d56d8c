#include "designer/verification/kernel/interaction.h"

#include <cmath>

namespace tenacor::designer::verification {

template <std::size_t N>
int governingRow(const std::array<std::optional<double>, N>& ratios) {
    int row = -1;
    for (std::size_t i = 0; i < N; ++i)
        if (ratios[i] && (row < 0 || *ratios[i] > *ratios[row])) row = static_cast<int>(i);
    return row;
}
template int governingRow(const std::array<std::optional<double>, 4>&);
template int governingRow(const std::array<std::optional<double>, 3>&);

namespace {

// Steel failure governs a side only when its ratio is above every other ratio of that side: on an
// exact tie a concrete or bond mode governs as much as the steel, and its interaction is the 1.5
// one, the larger sum of the two.
template <std::size_t N>
bool steelAloneGoverns(const std::array<std::optional<double>, N>& ratios, int governing) {
    if (governing != 0) return false;
    for (std::size_t i = 1; i < N; ++i)
        if (ratios[i] && !(*ratios[i] < *ratios[0])) return false;
    return true;
}

} // namespace

double interactionExponent(bool tensionBySteel, bool shearBySteel) {
    return tensionBySteel && shearBySteel ? alphaSteelSteel : alphaOtherwise;
}

InteractionValues interaction(const InteractionInput& in) {
    const auto& tension = in.tension;
    const auto& shear = in.shear;
    InteractionValues v;
    v.tensionRow = governingRow(tension);
    v.shearRow = governingRow(shear);
    v.beta_N_max = v.tensionRow >= 0 ? *tension[v.tensionRow] : 0;
    v.beta_V_max = v.shearRow >= 0 ? *shear[v.shearRow] : 0;
    if (in.seismic) {
        v.alpha = 1;
        v.beta_NV = v.beta_N_max + v.beta_V_max;
        return v;
    }
    v.alpha =
        interactionExponent(steelAloneGoverns(tension, v.tensionRow), steelAloneGoverns(shear, v.shearRow));
    v.beta_NV = std::pow(v.beta_N_max, v.alpha) + std::pow(v.beta_V_max, v.alpha);
    return v;
}

} // namespace tenacor::designer::verification
