// Survey of the solver over a table of realistic base plates: how often each tolerance of the
// search fails, and the time per solve. Run by hand (it is not a test):
//   solver_survey [cases] [--original-target] [--no-budget] [--zero-axial-ey-along-m1]
#include "base_plate_input.h"
#include "solver_run.h"
#include "survey_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using solver::bench::BasePlate;

int main(int argc, char** argv) {
    const int cases = argc > 1 ? std::atoi(argv[1]) : 400;
    solver::RunOptions options;
    bool zeroAxialEyAlongM1 = false;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--original-target") options.mendSmallMoment = false;
        if (std::string(argv[i]) == "--no-budget") options.trialBudget = 20000000;
        if (std::string(argv[i]).rfind("--budget=", 0) == 0) options.trialBudget = std::atol(argv[i] + 9);
        if (std::string(argv[i]) == "--zero-axial-ey-along-m1") zeroAxialEyAlongM1 = true;
    }
    // The resisting moment that scales each load comes from the solver's own mode 1 with its
    // usual settings, whatever the options under study.
    solver::RunOptions capacityOptions;
    capacityOptions.mendSmallMoment = options.mendSmallMoment;
    const fs::path folder = fs::temp_directory_path() / "elaboratore_survey";
    fs::create_directories(folder);

    int counts[5] = {};
    // Runs without a result, by what the state reached failed (one run may fail several tests),
    // and those whose target is the whole resisting moment of the section (fraction 1).
    int failAxial = 0, failDirection = 0, failMoment = 0, failVector = 0, failStrains = 0, failBeyond = 0,
        failAtCapacity = 0;
    // Runs and results per kind of load (along an axis, within a degree of one, biaxial) and per
    // share of the resisting moment, and the largest miss of the moment vector among the results.
    struct Category {
        const char* name;
        int runs = 0;
        int results = 0;
    };
    std::vector<Category> kinds{{"along an axis"}, {"near an axis (89.5 deg)"}, {"biaxial"}};
    std::vector<Category> shares{{"up to 40% of capacity"}, {"60-95% of capacity"}, {"full capacity"}};
    std::vector<Category> againKind{{"followed search"}, {"searched again"}};
    double largestVectorMiss = 0.0;
    int directionFailures = 0, axialFailures = 0, exhausted = 0, budget = 0, measured = 0, again = 0,
        againSuccess = 0;
    long successTrialsMax = 0;
    double successMsMax = 0.0;
    std::vector<double> times;
    std::vector<long> trials;
    const std::vector<solver::bench::SurveyLoad> table =
        solver::bench::surveyTable(cases, capacityOptions, zeroAxialEyAlongM1);
    for (int c = 0; c < static_cast<int>(table.size()); ++c) {
        const BasePlate& p = table[static_cast<std::size_t>(c)].plate;
        const double fraction = table[static_cast<std::size_t>(c)].fraction;
        const double degrees = table[static_cast<std::size_t>(c)].degrees;
        const std::string text = solverInputText(p);
        const auto begin = std::chrono::steady_clock::now();
        const solver::RunResult result = solver::bench::solveIn(folder, text, options);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        ++counts[result.exitCode()];
        if (result.exitCode() >= 3 && result.verdict) {
            failAxial += !result.verdict->axial;
            failDirection += !result.verdict->direction;
            failMoment += !result.verdict->moment;
            failVector += !result.verdict->vector;
            failStrains += !result.verdict->strains;
            failBeyond += result.search->beyondCapacity;
            failAtCapacity += fraction == 1.0;
        }
        if (result.search) {
            const bool alongAxis = std::fmod(degrees, 90.0) == 0.0;
            Category& kind = kinds[alongAxis ? 0U : (degrees == 89.5 ? 1U : 2U)];
            Category& share = shares[fraction <= 0.4 ? 0U : (fraction < 1.0 ? 1U : 2U)];
            Category& path = againKind[result.search->searchedAgain ? 1U : 0U];
            for (Category* category : {&kind, &share, &path}) {
                ++category->runs;
                category->results += result.exitCode() == 0;
            }
            if (result.exitCode() == 0 && result.start) {
                const solver::SearchOutcome& s = *result.search;
                const solver::MomentVector target =
                    solver::targetMomentVector(s.selectedAxis, s.selectedTarget, *result.start);
                largestVectorMiss =
                    std::max(largestVectorMiss, std::hypot(s.m1 - target.m1, s.m2 - target.m2) /
                                                    std::hypot(target.m1, target.m2));
            }
            ++measured;
            times.push_back(ms);
            trials.push_back(result.trials);
            directionFailures += !result.search->directionConverged;
            axialFailures += !result.search->axialConverged;
            exhausted += result.search->passesExhausted;
            budget += result.search->budgetExhausted;
            again += result.search->searchedAgain;
            againSuccess += result.search->searchedAgain && result.exitCode() == 0;
            if (result.exitCode() == 0) {
                successTrialsMax = std::max(successTrialsMax, result.trials);
                successMsMax = std::max(successMsMax, ms);
            }
        }
        // With SURVEY_RESULTS=file, one line per plate: its number, exit code, the moment reached over
        // the target and the "cur.out" text, to compare two builds plate by plate.
        if (const char* results = std::getenv("SURVEY_RESULTS")) {
            std::ofstream out(results, std::ios::app);
            const solver::SearchOutcome* s = result.search ? &*result.search : nullptr;
            const double reached = s ? (s->selectedAxis == 2 ? s->m2 : s->m1) : 0.0;
            std::string cur;
            if (result.exitCode() == 0) {
                std::ifstream in(folder / "cur.out", std::ios::binary);
                std::ostringstream stored;
                stored << in.rdbuf();
                cur = stored.str();
                for (char& ch : cur)
                    if (ch == '\r' || ch == '\n') ch = '|';
            }
            out << c << ' ' << result.exitCode() << ' '
                << (s && s->selectedTarget != 0.0 ? reached / s->selectedTarget : 0.0) << ' ' << cur << '\n';
        }
        // With SURVEY_INPUTS=folder, the "1.in" of every plate without a result is kept there as
        // case_<number>.in, to run it again on its own.
        if (const char* inputs = std::getenv("SURVEY_INPUTS"); inputs != nullptr && result.exitCode() != 0) {
            std::ofstream(fs::path(inputs) / ("case_" + std::to_string(c) + ".in"), std::ios::binary) << text;
        }
        if (std::getenv("SURVEY_ALL") || (result.exitCode() != 0 && std::getenv("SURVEY_VERBOSE"))) {
            std::printf("#%d frac=%g n=%d d=%d %gx%g s=%g/%g %s fck=%g N=%g M1=%g M2=%g -> exit %d dir=%d "
                        "ax=%d exh=%d "
                        "beyond=%d again=%d vec=%d passes=%d trials=%ld %.1f ms\n",
                        c, fraction, p.anchors, p.diameter, p.side1, p.side2, p.spacing1, p.spacing2,
                        p.steelClass.c_str(), p.fck, p.axial, p.moment1, p.moment2, result.exitCode(),
                        result.search ? result.search->directionConverged : -1,
                        result.search ? result.search->axialConverged : -1,
                        result.search ? result.search->passesExhausted : -1,
                        result.search ? result.search->beyondCapacity : -1,
                        result.search ? result.search->searchedAgain : -1,
                        result.verdict ? static_cast<int>(result.verdict->vector) : -1,
                        result.search ? result.search->passesRun : -1, result.trials, ms);
        }
    }
    std::sort(times.begin(), times.end());
    std::sort(trials.begin(), trials.end());
    std::printf("cases %d: success %d, input error %d, N out of range %d, no equilibrium %d, undecided %d\n",
                cases, counts[0], counts[1], counts[2], counts[3], counts[4]);
    std::printf(
        "of %d searched: direction search ran out %d (%.1f%%), axial iteration not converged %d (%.1f%%), "
        "200 passes exhausted %d (%.1f%%)\n",
        measured, directionFailures, 100.0 * directionFailures / measured, axialFailures,
        100.0 * axialFailures / measured, exhausted, 100.0 * exhausted / measured);
    std::printf("refused below the full resisting moment: %d (of %d loads below it)\n",
                counts[3] + counts[4] - failAtCapacity, shares[0].runs + shares[1].runs);
    std::printf(
        "without result: axial force %d, direction %d, moment band %d, moment vector %d, strain limits "
        "%d, beyond the capacity %d; of them with the target at the full resisting moment %d\n",
        failAxial, failDirection, failMoment, failVector, failStrains, failBeyond, failAtCapacity);
    for (const auto* group : {&kinds, &shares, &againKind}) {
        for (const Category& category : *group)
            std::printf("  %-26s %4d runs, %4d with a result\n", category.name, category.runs,
                        category.results);
    }
    std::printf("largest miss of the moment vector among the results: %.4f%% of the target vector\n",
                100.0 * largestVectorMiss);
    std::printf("searched again with the twelve directions on every pass %d, of them with a result %d\n",
                again, againSuccess);
    std::printf("trial ceiling reached %d (%.1f%%); successful runs: at most %ld trials, %.2f ms\n", budget,
                100.0 * budget / measured, successTrialsMax, successMsMax);
    if (!times.empty()) {
        std::printf("time per solve: median %.2f ms, p90 %.2f ms, max %.2f ms; trials median %ld, max %ld\n",
                    times[times.size() / 2], times[times.size() * 9 / 10], times.back(),
                    trials[trials.size() / 2], trials.back());
    }
    fs::remove_all(folder);
    return 0;
}
