/*
 * Builds the rod table during compilation from three record arrays, then picks between it and the
 * bar records for the window asked for. The view of the rod table stays valid, as that table has
 * static storage.
 */
#include "bar_records.h"
#include "parametri_posa.h"
#include "rod_records.h"

#include <algorithm>

namespace tenacor::designer::catalogue {

namespace {

// The rod table joins the families in their order of application.
constexpr auto tabella_ancoraggi = [] {
    std::array<parametri_posa, parametri_posa_vinilestere_epossidico.size() +
                                   parametri_posa_poliestere.size() +
                                   parametri_posa_epossidico_sismico.size()>
        tabella{};
    auto fine = std::copy(parametri_posa_vinilestere_epossidico.begin(),
                          parametri_posa_vinilestere_epossidico.end(), tabella.begin());
    // Each copy returns the position after its last row, so polyester starts at index 21 and
    // seismic epoxy at 27.
    fine = std::copy(parametri_posa_poliestere.begin(), parametri_posa_poliestere.end(), fine);
    std::copy(parametri_posa_epossidico_sismico.begin(), parametri_posa_epossidico_sismico.end(), fine);
    return tabella;
}();

} // namespace

std::span<const parametri_posa> tabella_parametri_posa(FamilyKind finestra) {
    if (finestra == FamilyKind::Bars) return parametri_posa_barre;
    return tabella_ancoraggi;
}

} // namespace tenacor::designer::catalogue
