// The plan coordinates of a group for its report: the numbers of the plan that a completed
// verification draws on the verification window (`Ancoraggi3`, `Barre3`), by the names of the
// hidden labels that carry them as text (`Label97` to `Label124`), taken as numbers, so that no
// regional text ever truncates them.
#pragma once

#include "common/report/forms_box_source.h"
#include "designer/base/family.h"
#include "platform/forms/program.h"

#include <map>
#include <optional>
#include <string>

namespace tenacor::designer::reports {

// Label name -> coordinate in twips of the plan picture; an anchor beyond the group's number has
// neither x nor y, so both its cells stay empty. Empty when the input has no plan (an unknown
// number of anchors).
std::map<std::string, std::optional<double>> planNumbers(forms::Program& program, const base::Family& family);

// The same, as a report's source of plan numbers; with them the numbers of the report's chart of
// the plan (its sides and the places of its words, see common/plan_chart.h).
report::FormsBoxSource::PlanNumbers planSource(forms::Program& program, const base::Family& family);

// The words of the report's chart of the plan, by the names of common/plan_chart.h, in the
// program's language: each side with its edge distance or "no edge", the spacings, the note that
// the drawing is schematic.
std::map<std::string, std::string> planTexts(forms::Program& program, const base::Family& family);
report::FormsBoxSource::PlanTexts planTextSource(forms::Program& program, const base::Family& family);

} // namespace tenacor::designer::reports
