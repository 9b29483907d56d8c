// Time of one solve, as the designer waits for it inside "Calcola": write "1.in", run the solver
// on its folder, results written. Typical base plates first, then a kind of run whose search cannot
// meet its tolerances and ends at the trial ceiling before the direct solve, then the whole survey
// table.
#include "base_plate_input.h"
#include "solver_run.h"
#include "survey_table.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using solver::bench::BasePlate;

// A plate: rods, sides, spacings, class, fck, then NSd [kN] tension positive, MSd1, MSd2 [kNm].
constexpr auto* plate = &solver::bench::basePlate;

void solve(benchmark::State& state, const BasePlate& p) {
    const fs::path folder =
        fs::temp_directory_path() / ("elaboratore_bench_" + std::to_string(state.thread_index()));
    fs::create_directories(folder);
    const std::string text = solver::bench::solverInputText(p);
    int exitCode = 0;
    long trials = 0;
    bool again = false;
    for (auto _ : state) {
        std::ofstream(folder / "1.in", std::ios::binary) << text;
        std::ostringstream console;
        const solver::RunResult result = solver::programma_principale(folder, console);
        exitCode = result.exitCode();
        trials = result.trials;
        again = result.search && result.search->searchedAgain;
        benchmark::DoNotOptimize(exitCode);
    }
    state.counters["exit"] = exitCode;
    state.counters["trials"] = static_cast<double>(trials);
    state.counters["again"] = again ? 1.0 : 0.0;
    fs::remove_all(folder);
}

// Typical base plates: NSd [kN] tension positive, MSd1, MSd2 [kNm], moments within capacity.
BENCHMARK_CAPTURE(solve, OneM16_200x200_compression,
                  plate(1, 16, 200, 200, 0, 0, "classe 8.8", 30, -20, 2, 0));
BENCHMARK_CAPTURE(solve, TwoM12_250x150_uniaxial, plate(2, 12, 250, 150, 150, 0, "classe 5.8", 25, -5, 0, 3));
BENCHMARK_CAPTURE(solve, FourM16_300x300_biaxial,
                  plate(4, 16, 300, 300, 200, 200, "classe 8.8", 30, -20, 10, 4));
BENCHMARK_CAPTURE(solve, FourM20_400x400_tension,
                  plate(4, 20, 400, 400, 300, 300, "classe 8.8", 30, 40, 15, 0));
BENCHMARK_CAPTURE(solve, FourM12_200x300_A4, plate(4, 12, 200, 300, 120, 200, "A4-70", 20, -10, 4, 1));
BENCHMARK_CAPTURE(solve, SixM20_400x500_biaxial,
                  plate(6, 20, 400, 500, 280, 190, "classe 8.8", 30, -50, 40, 15));
BENCHMARK_CAPTURE(solve, EightM24_500x500_biaxial,
                  plate(8, 24, 500, 500, 200, 200, "classe 8.8", 40, -100, 60, 40));
BENCHMARK_CAPTURE(solve, EightM30_600x600_tension,
                  plate(8, 30, 600, 600, 250, 250, "classe 8.8", 30, 150, 120, 0));
// Many angles whose planes meet the rupture of the steel before N is balanced: the search once ran
// 300,000 trials here; it now stops at its ceiling and the direct solve gives the state.
BENCHMARK_CAPTURE(solve, WorstCase_TrialCeiling,
                  plate(4, 8, 400, 400, 320, 320, "classe 8.8", 30, 32, 1.189, 3.268));

// The survey table (400 plates and loads, bench/solver/survey_table.h), each solved once per
// iteration: the median and the worst time of one solve [ms], and the loads without a state below
// their full resisting moment. Targets: median <= 5 ms, worst <= 50 ms, no such refusal.
void surveyTable(benchmark::State& state) {
    static const std::vector<solver::bench::SurveyLoad> table =
        solver::bench::surveyTable(400, solver::RunOptions{});
    const fs::path folder = fs::temp_directory_path() / "elaboratore_bench_survey";
    fs::create_directories(folder);
    std::vector<std::string> texts;
    for (const auto& load : table)
        texts.push_back(solver::bench::solverInputText(load.plate));
    std::vector<double> times;
    int refusedBelow = 0;
    for (auto _ : state) {
        times.clear();
        refusedBelow = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto begin = std::chrono::steady_clock::now();
            const solver::RunResult result = solver::bench::solveIn(folder, texts[i]);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
            refusedBelow += result.exitCode() != 0 && table[i].fraction < 1.0;
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["loads"] = static_cast<double>(times.size());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["refused_below_capacity"] = refusedBelow;
    fs::remove_all(folder);
}
BENCHMARK(surveyTable)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
