// The checks of one verification of a rod group on the windows. Each step reads what it needs
// from the run (the inputs read once, the resin data, the distribution and the areas of the
// latest pass), calls its kernel and writes each of its boxes once, as two-decimal regional text.
// A check that cannot be computed answers with a row in error, which stops the run.
#pragma once

#include "designer/areas/areas_window_glue.h"
#include "designer/loads/detail_boxes.h"
#include "designer/loads/kernel/load_distribution.h"
#include "designer/resin/kernel/resin_values.h"
#include "designer/section/verification_window.h"
#include "designer/verification/kernel/combined_pullout.h"
#include "designer/verification/kernel/concrete_cone.h"
#include "designer/verification/kernel/group_layout.h"
#include "designer/verification/kernel/result_row.h"
#include "designer/verification/pryout_by_anchor.h"
#include "designer/verification/result_row_display.h"
#include "designer/verification/rod_inputs.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace tenacor::designer::verification {

// The order of the rows in the tables of a run.
enum TensionRow { steelN = 0, coneN = 1, combinedN = 2, splittingN = 3 };
enum ShearRow { steelV = 0, pryoutV = 1, edgeV = 2 };

struct RunContext {
    forms::Program& program;
    RodInputs in;
    section::Ancoraggi3& window;
    // What the run takes from above the verification.
    const RodRunSteps& steps;
    resin::ResinValues resin;
    loads::Distribution loads;
    areas::ProjectedAreas areas;
    Frames frames;
    // Values that later checks take over, as shown.
    std::optional<ConeValues> cone;
    std::optional<CombinedValues> combined;
    // The rows of the run; a row that has not run is an error row without reason.
    std::array<ResultRow, 4> tension{};
    std::array<ResultRow, 3> shear{};

    void write(const loads::BoxAddress& box, double value) const;
    void writeText(const loads::BoxAddress& box, const std::string& value) const;
    std::string text(const loads::BoxAddress& box) const;
    // The caption of a label or frame of a detail window, where the window lays one out.
    void caption(loads::DetailWindow window, const char* control, const std::string& value) const;
    void show(loads::DetailWindow window, const char* control, bool visible) const;
    // The characteristic bond resistance of the concrete state, cracked or not [N/mm²]; none while
    // the state is not known.
    std::optional<double> tau_Rk() const;
};

// Where a row goes: its boxes and which seismic factors it takes (0..3 tension steel, cone,
// combined, splitting; 4..6 shear steel, pry-out, edge), which also tells its seismic design
// resistance and the copies of its ratio in the detail windows (boxes::modeBoxes).
struct RowPlace {
    const section::ResultRow& row;
    int seismicIndex = 0;
    RowNotices notices{};
};

// The detail windows of the rod run as a target of the shared detail lists.
struct DetailTarget;
DetailTarget detailTarget(const RunContext& run);

// Fills a row from its acting value and ordinary design resistance [kN]: with the seismic
// verification the resistance is the seismic one (each factor as the resin data give it, a
// missing factor making the row an error) and the ratio goes to the seismic copy, "-" to the
// ordinary one; without it the ratio goes to the ordinary copy.
ResultRow fillRow(RunContext& run, const RowPlace& place, double acting, std::optional<double> R_d,
                  const char* R_d_name);

// A row whose resistance the loads have used up: shown failing, its ratio "> 99".
ResultRow fillExhaustedRow(RunContext& run, const RowPlace& place, double acting, std::string reason);

// A waived row with the ratio its check would have, where it can be computed: the interaction
// still counts it. Nothing is shown.
ResultRow withWaivedRatio(const RunContext& run, int seismicIndex, ResultRow waived, double acting,
                          std::optional<double> R_d);

// A row whose check cannot be computed: red, without ratio, the error naming what is missing.
ResultRow failedRow(RunContext& run, const RowPlace& place, const CheckFailure& error);

// A waived row: its notice over its place, "-" in every detail box of its check.
void waiveRow(RunContext& run, const RowPlace& place, std::span<const loads::BoxAddress> details,
              const std::string& reason);

// Tension checks.
ResultRow steelTension(RunContext& run);
ResultRow concreteConeRow(RunContext& run);
ResultRow combinedRow(RunContext& run);
ResultRow pullOutRow(RunContext& run);
// Whether splitting is required, applied to its row and details; an error when it cannot be told.
std::optional<ResultRow> splittingNeedStep(RunContext& run);
ResultRow splittingRow(RunContext& run);
// The waived splitting row with the ratio of the splitting check where it can be computed.
ResultRow waivedSplittingRow(RunContext& run, ResultRow waived);

// Shear checks.
ResultRow steelShear(RunContext& run);
ResultRow pryoutRow(RunContext& run);
ResultRow concreteEdgeRow(RunContext& run);

} // namespace tenacor::designer::verification
