// The survey table of realistic base plates: plates, classes and concretes drawn from fixed lists
// with a fixed seed, each loaded in one direction with a share of its resisting moment in that
// direction (the solver's mode 1). The survey and the benchmark solve the same table.
#pragma once

#include "base_plate_input.h"
#include "solver_run.h"

#include <filesystem>
#include <string>
#include <vector>

namespace solver::bench {

struct SurveyLoad {
    BasePlate plate;
    double fraction = 0.0; // share of the resisting moment in the load direction
    double degrees = 0.0;  // direction of the moment vector (0 = about axis 1)
};

// `cases` loads; capacityOptions are those of the mode-1 runs that scale the moments.
[[nodiscard]] std::vector<SurveyLoad> surveyTable(int cases, const RunOptions& capacityOptions,
                                                  bool zeroAxialEyAlongM1 = false);

// One solve of a "1.in" text in a working folder.
RunResult solveIn(const std::filesystem::path& folder, const std::string& text,
                  const RunOptions& options = {});

} // namespace solver::bench
