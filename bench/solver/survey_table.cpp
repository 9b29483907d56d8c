#include "survey_table.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

namespace solver::bench {
namespace {

namespace fs = std::filesystem;

std::string withMode(std::string text, const char* mode) {
    const std::string from = "\r\n 100 \r\n 2 \r\n";
    text.replace(text.find(from), from.size(), std::string("\r\n 100 \r\n ") + mode + " \r\n");
    return text;
}

// The resisting moment in the load direction (mode 1): a state that carries N as closely as a
// result must, 0.001 max(|N|, A_s f_y).
RunResult resistingState(const fs::path& folder, const BasePlate& p, const RunOptions& options) {
    return solveIn(folder, withMode(solverInputText(p), "1"), options);
}

} // namespace

RunResult solveIn(const fs::path& folder, const std::string& text, const RunOptions& options) {
    std::ofstream(folder / "1.in", std::ios::binary) << text;
    std::ostringstream console;
    return programma_principale(folder, console, options);
}

std::vector<SurveyLoad> surveyTable(int cases, const RunOptions& capacityOptions, bool zeroAxialEyAlongM1) {
    const fs::path folder = fs::temp_directory_path() / "elaboratore_survey_table";
    fs::create_directories(folder);
    std::vector<SurveyLoad> table;
    std::mt19937 random(12345);
    auto pick = [&](const auto& values) { return values[random() % values.size()]; };
    const std::vector<int> anchors{1, 2, 3, 4, 6, 8};
    const std::vector<int> diameters{8, 10, 12, 16, 20, 24, 27, 30};
    const std::vector<double> sides{150, 200, 250, 300, 400, 500, 600};
    const std::vector<std::string> classes{"classe 4.6", "classe 5.8", "classe 8.8", "A4-70"};
    const std::vector<double> fcks{20, 30, 40, 50};
    const std::vector<double> fractions{0.05, 0.2, 0.4, 0.6, 0.8, 0.95, 1.0};
    const std::vector<double> angles{0, 20, 45, 70, 89.5, 90, 180, 225, 270, 300};
    const std::vector<double> axialShares{-0.3, -0.1, 0.0, 0.1, 0.4}; // of the rod group's tension capacity

    for (int c = 0; c < cases; ++c) {
        BasePlate p;
        p.zeroAxialEyAlongM1 = zeroAxialEyAlongM1;
        p.anchors = pick(anchors);
        p.diameter = pick(diameters);
        p.side1 = pick(sides);
        p.side2 = std::clamp(p.side1 * pick(std::vector<double>{0.75, 1.0, 1.5}), 150.0, 600.0);
        const double edge = std::max(40.0, 2.0 * p.diameter);
        const bool threeWide = p.anchors == 8;
        const bool threeHigh = p.anchors == 3 || p.anchors == 6 || p.anchors == 8;
        p.spacing1 = (p.side1 - 2 * edge) / (threeWide ? 2 : 1);
        p.spacing2 = (p.side2 - 2 * edge) / (threeHigh ? 2 : 1);
        if (p.spacing1 < 3 * p.diameter || p.spacing2 < 3 * p.diameter) {
            --c;
            continue;
        }
        p.steelClass = pick(classes);
        p.embedment = 12.0 * p.diameter;
        p.fck = pick(fcks);
        const double tensionCapacity = p.anchors * stressedArea(p.diameter) *
                                       rodUltimateStress(p.steelClass, p.diameter, p.embedment) /
                                       1000.0; // [kN]
        p.axial = std::round(pick(axialShares) * tensionCapacity);
        const double degrees = pick(angles);
        const double angle = degrees * std::acos(-1.0) / 180.0;
        // Resisting moment in the load direction (mode 1) sets the scale of the design moment.
        p.moment1 = std::cos(angle);
        p.moment2 = std::sin(angle);
        if (std::abs(p.moment1) < 1e-12) p.moment1 = 0.0;
        if (std::abs(p.moment2) < 1e-12) p.moment2 = 0.0;
        const RunResult ultimate = resistingState(folder, p, capacityOptions);
        // Only a resisting moment whose state balances N within the strain limits scales a load.
        if (!ultimate.search || ultimate.search->passes.empty() || !ultimate.verdict ||
            !ultimate.verdict->balanced()) {
            --c;
            continue;
        }
        const double capacity = ultimate.search->passes.front().moment / 1e6; // [kNm]
        const double fraction = pick(fractions);
        p.moment1 = std::round(1000.0 * fraction * capacity * p.moment1) / 1000.0;
        p.moment2 = std::round(1000.0 * fraction * capacity * p.moment2) / 1000.0;
        if (p.moment1 == 0.0 && p.moment2 == 0.0) {
            --c;
            continue;
        }
        table.push_back({p, fraction, degrees});
    }
    fs::remove_all(folder);
    return table;
}

} // namespace solver::bench
