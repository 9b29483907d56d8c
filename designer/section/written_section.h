// Program-wide values of the hand-off that live as long as the program: the steel law last given
// to the solver and what the last solver input says about the section's range.
#pragma once

#include "designer/section/kernel/solver_input_file.h"

#include <array>
#include <optional>

namespace tenacor::designer::section {

// `tabella_acciaio`: elements 1 to 5, law type, eps_sy, eps_su, E1, E2.
struct SteelTable {
    std::array<double, 6> values{};
};

struct WrittenSection {
    std::optional<AxialRange> axialRange;
};

} // namespace tenacor::designer::section
