/*
 * Joins the three rod record arrays into one table at compile time and returns a read-only view of
 * it, or of the bar records, according to the window.
 */
#include "designer/catalogue/kernel/bar_records.h"
#include "designer/catalogue/kernel/parametri_posa.h"
#include "designer/catalogue/kernel/rod_records.h"

#include <algorithm>

namespace tenacor::designer::catalogue {

namespace {

// The rod table joins the families in their order of application.
constexpr auto anchorageTable = [] {
    // The size is summed from the sources, 21 + 6 + 8 = 35 rows, so it follows when a row is
    // added.
    std::array<parametri_posa, vinylesterEpoxyInstallation.size() + polyesterInstallation.size() +
                                   seismicEpoxyInstallation.size()>
        table{};
    auto fine =
        std::copy(vinylesterEpoxyInstallation.begin(), vinylesterEpoxyInstallation.end(), table.begin());
    fine = std::copy(polyesterInstallation.begin(), polyesterInstallation.end(), fine);
    std::copy(seismicEpoxyInstallation.begin(), seismicEpoxyInstallation.end(), fine);
    return table;
}();

} // namespace

std::span<const parametri_posa> tabella_parametri_posa(FamilyKind window) {
    // Any value other than Bars gets the rod table.
    if (window == FamilyKind::Bars) return barInstallation;
    return anchorageTable;
}

} // namespace tenacor::designer::catalogue
