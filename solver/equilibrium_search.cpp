#include "equilibrium_search.h"

#include "equilibrium_check.h"
#include "fixed_format.h"
#include "output_files.h"
#include "search_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

namespace solver {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kMode2Passes = 200;
constexpr int kUnbalancedBeyondUltimate = 3;

bool curvedConcreteLaw(const MaterialRow& concrete) {
    return concrete.type() == 7.0 || concrete.type() == 8.0;
}

struct StepRecord {
    double m1 = 0.0;
    double m2 = 0.0;
    double curvature = 0.0;
    double chiX = 0.0;
    double chiY = 0.0;
};

} // namespace

Search::Search(const InputModel& model, const SectionGeometry& geometry, const ElasticStart& start,
               FibreSection& section, const SearchSettings& settings, SearchStreams streams)
    : model_(model), geometry_(geometry), start_(start), section_(section), settings_(settings),
      streams_(streams), load_{start.loadX, start.loadY}, follow_(settings.followDirection),
      axialTolerance_(settings.forceTolerance) {}

double Search::selectedMoment() const {
    return outcome_.selectedAxis == 2 ? outcome_.m2 : outcome_.m1;
}

PassOutcome Search::passOutcome() const {
    return {curvature_, selectedMoment(),
            outcome_.axialConverged && outcome_.directionConverged &&
                section_.withinStrainLimits(outcome_.last)};
}

// One outer pass at the curvature in force: the search of the direction (or of the domain), then
// its records.
void Search::outerPass(int pass) {
    if (model_.modo_analisi == 3) {
        domainSearch(pass);
    } else {
        outcome_.directionConverged = directionSearch(pass);
    }
    if (outcome_.budgetExhausted) return;
    outcome_.passesRun = pass;
    outcome_.passes.push_back(passRecord());
    if (!curvedConcreteLaw(section_.concreteLaw())) writePassRow(outcome_.passes.back());
    if (model_.modo_analisi == 2) passOutcomes_.push_back(passOutcome());
}

// Mode 3: the axis walks round the section in four directions of 15 steps of 6 degrees, the
// load point in the matching corner of the box, and every step gives a point of the domain.
void Search::domainSearch(int pass) {
    constexpr int kDirections = 4;
    constexpr int kSteps = 15;
    const BoundingBox& box = geometry_.box;
    const double alpha = std::atan((box.ymax - geometry_.yc) / (geometry_.xc - box.xmin)) * kDegrees;
    const std::array<Point, kDirections> corners{
        {{box.xmin, box.ymax}, {box.xmin, box.ymin}, {box.xmax, box.ymin}, {box.xmax, box.ymax}}};
    std::vector<StepRecord> records;
    records.reserve(kDirections * kSteps);
    for (int d = 1; d <= kDirections; ++d) {
        streams_.console << ' ' << (kDirections - d) << '\n';
        load_ = corners[static_cast<std::size_t>(d - 1)];
        double angle = d % 2 == 1 ? alpha : alpha + 90.0;
        for (int k = 1; k <= kSteps; ++k) {
            axialStep(pass, angle);
            if (outcome_.axialConverged || records.empty()) {
                const double chi = outcome_.last.curvature;
                const double stepAngle = outcome_.lastAngle / kDegrees;
                records.push_back({outcome_.m1, outcome_.m2, chi, std::abs(std::sin(stepAngle) * chi),
                                   std::abs(std::cos(stepAngle) * chi)});
                if (!outcome_.axialConverged) records.back() = {};
            } else {
                records.push_back(records.back());
            }
            angle -= 6.0;
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StepRecord& r = records[i];
        if (!finiteValues({r.m1, r.m2, r.curvature, r.chiX, r.chiY})) {
            streams_.unwritable = true;
            continue;
        }
        streams_.dom << integerField(static_cast<long>(i + 1), 4) << fixedField(r.m1, 16, 2)
                     << fixedField(r.m2, 16, 2) << fixedField(r.curvature, 16, 12)
                     << fixedField(r.chiX, 16, 12) << fixedField(r.chiY, 16, 12) << "\r\n";
    }
}

PassRecord Search::passRecord() const {
    const TrialResult& t = outcome_.last;
    const double angle = outcome_.lastAngle / kDegrees;
    PassRecord record;
    record.m1 = outcome_.m1;
    record.m2 = outcome_.m2;
    record.moment = std::sqrt(outcome_.m1 * outcome_.m1 + outcome_.m2 * outcome_.m2);
    record.curvature = t.curvature;
    record.chiX = std::abs(std::sin(angle) * t.curvature);
    record.chiY = std::abs(std::cos(angle) * t.curvature);
    record.maxConcreteStrain = t.maxConcreteStrain();
    record.minSteelStrain = t.minSteelStrain();
    return record;
}

std::string passRowText(const PassRecord& r, const SectionGeometry& geometry) {
    std::string row;
    for (const double value :
         {r.m1, r.m2, r.moment, r.curvature, r.chiX, r.chiY, r.maxConcreteStrain, r.minSteelStrain}) {
        row += fixedField(value, 26, 6);
    }
    for (const double value : {geometry.nuMinus, geometry.nuPlus, geometry.concreteCapacity}) {
        row += fixedField(value, 10, 0);
    }
    return row + "\r\n";
}

bool finiteRow(const PassRecord& r, const SectionGeometry& geometry) {
    return finiteValues({r.m1, r.m2, r.moment, r.curvature, r.chiX, r.chiY, r.maxConcreteStrain,
                         r.minSteelStrain, geometry.nuMinus, geometry.nuPlus, geometry.concreteCapacity});
}

void Search::writePassRow(const PassRecord& r) const {
    if (!finiteRow(r, geometry_)) {
        streams_.unwritable = true;
        return;
    }
    streams_.mom << passRowText(r, geometry_);
}

// Laws 7 and 8: the pass with the largest moment (the first on ties), then every pass.
void Search::writeCurvedLawSummary() const {
    const auto& passes = outcome_.passes;
    if (passes.empty()) return;
    const auto best =
        std::max_element(passes.begin(), passes.end(),
                         [](const PassRecord& a, const PassRecord& b) { return a.moment < b.moment; });
    for (const PassRecord& r : passes) {
        if (!finiteValues({r.m1, r.m2, r.moment, r.maxConcreteStrain, r.minSteelStrain})) {
            streams_.unwritable = true;
            return;
        }
    }
    for (const double value :
         {best->m1, best->m2, best->moment, best->maxConcreteStrain, best->minSteelStrain}) {
        streams_.mom << fixedField(value, 20, 4);
    }
    streams_.mom << "\r\n \r\n";
    for (const PassRecord& r : passes) {
        streams_.mom << fixedField(r.m1, 14, 4) << fixedField(r.m2, 14, 4) << fixedField(r.moment, 14, 4)
                     << "\r\n";
    }
}

SearchOutcome Search::run() {
    const int mode = model_.modo_analisi;
    const bool curvedLaw = curvedConcreteLaw(section_.concreteLaw());
    const int passes = mode == 2 ? kMode2Passes : (curvedLaw ? 20 : 1);

    // Mode 2 compares the moment about axis 1, or about axis 2 for a load along x alone. When the
    // clean-up has dropped ey, the target still is the moment about axis 1 (the load has ey != 0):
    // carried over to axis 2 with the load's own ratio, it becomes the larger moment M1 ex/ey.
    outcome_.selectedAxis = (start_.ey == 0.0 && start_.ex != 0.0) ? 2 : 1;
    outcome_.selectedTarget = model_.targetMoment;
    // The moment vector of the load; with the clean-up's target as it stood (the mend off), the
    // vector of that target.
    outcome_.applied = settings_.mendSmallMoment || !start_.eyCleared
                           ? loadMomentVector(model_)
                           : targetMomentVector(outcome_.selectedAxis, outcome_.selectedTarget, start_);
    if (settings_.mendSmallMoment && start_.eyCleared) {
        outcome_.selectedTarget = model_.targetMoment * model_.ex / model_.ey;
    }
    const double target = outcome_.selectedTarget;

    double ultimateCurvature = 0.0; // chi_1
    bool undershoot = false;
    int h = 0;
    int unbalancedBeyond = 0; // passes in a row past chi_1 without a balanced state
    bool ended = false;
    for (int p = 1; p <= passes; ++p) {
        const double selected = selectedMoment();
        if (p >= 2 && std::abs(selected - target) < settings_.forceTolerance) {
            ended = true;
            break;
        }
        if (curvedLaw && mode != 2) section_.concreteLaw().entry(4) += static_cast<double>(0.00022f);
        if (mode == 2) {
            streams_.console << integerField(kMode2Passes - p, 4) << '\n';
            if (p >= 2) {
                // Past the ultimate curvature few planes keep every fibre within its strain limits:
                // passes there in a row without a balanced state tell that the target lies beyond
                // the capacity, and the larger curvatures to come cannot do better.
                unbalancedBeyond = curvature_ > ultimateCurvature && !passOutcomes_.back().balanced
                                       ? unbalancedBeyond + 1
                                       : 0;
                if (unbalancedBeyond >= kUnbalancedBeyondUltimate) {
                    outcome_.beyondCapacity = true;
                    break;
                }
                if (std::abs(selected) > std::abs(target)) {
                    if (undershoot) {
                        ended = true;
                        break;
                    }
                    curvature_ = std::abs(curvature_ - ultimateCurvature / kMode2Passes);
                } else if (std::abs(selected) < std::abs(target)) {
                    undershoot = true;
                    h += 2;
                    const double delta = ultimateCurvature / (h * kMode2Passes);
                    const double signedDelta = (selected - target) >= 0.0 ? delta : -delta;
                    if (selected < 0.0) {
                        curvature_ = std::abs(curvature_ + signedDelta);
                    } else if (selected > 0.0) {
                        curvature_ = std::abs(curvature_ - signedDelta);
                    }
                }
            }
        }
        outerPass(p);
        if (outcome_.budgetExhausted) break;
        if (p == 1) ultimateCurvature = curvature_;
    }
    outcome_.withinStrainLimits = section_.withinStrainLimits(outcome_.last);
    outcome_.passesExhausted = mode == 2 && !ended && !outcome_.budgetExhausted && !outcome_.beyondCapacity;
    if (mode == 2 && !outcome_.budgetExhausted && !outcome_.beyondCapacity &&
        !checkEquilibrium(outcome_, start_, settings_, mode).balanced()) {
        refineCurvature();
        outcome_.withinStrainLimits = section_.withinStrainLimits(outcome_.last);
    }
    if (curvedLaw) writeCurvedLawSummary();
    return outcome_;
}

// Mode 2 follows the direction from pass to pass (fast, and the moment is smooth in the
// curvature). A tight direction gives the moment on the target's axis that the load direction
// gives; the direction tolerance of the twelve directions lets the moment vector turn a little, by
// which a target near the capacity may still be reached. So when the followed search ends without
// a balanced state in the moment band, the search runs again from the start with the twelve
// directions on every pass, and its own final state is checked as any other. The rows of "mom.out"
// are those of the search whose state is handed on.
SearchOutcome searchEquilibrium(const InputModel& model, const SectionGeometry& geometry,
                                const ElasticStart& start, FibreSection& section,
                                const SearchSettings& settings, SearchStreams streams) {
    if (model.modo_analisi != 2 || !settings.followDirection) {
        Search search(model, geometry, start, section, settings, streams);
        return search.run();
    }
    std::ostringstream followedRows;
    Search followed(model, geometry, start, section, settings,
                    {streams.console, followedRows, streams.dom, streams.unwritable});
    SearchOutcome outcome = followed.run();
    if (outcome.budgetExhausted || checkEquilibrium(outcome, start, settings, 2).balanced()) {
        streams.mom << followedRows.str();
        return outcome;
    }
    streams.console << freeFormatLine("NUOVA RICERCA: LE DODICI DIREZIONI AD OGNI PASSO");
    SearchSettings twelve = settings;
    twelve.followDirection = false;
    std::ostringstream twelveRows;
    Search again(model, geometry, start, section, twelve,
                 {streams.console, twelveRows, streams.dom, streams.unwritable});
    outcome = again.run();
    if (!outcome.budgetExhausted && !checkEquilibrium(outcome, start, twelve, 2).balanced()) {
        outcome = again.closeFinalDirection();
    }
    outcome.searchedAgain = true;
    streams.mom << twelveRows.str();
    return outcome;
}

} // namespace solver
