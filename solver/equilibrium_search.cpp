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

namespace elaboratore {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kMode2Passes = 200;
constexpr int kUnbalancedBeyondUltimate = 3;

bool curved_concrete_law(const MaterialRow& concrete) {
    return concrete.type() == 7.0 || concrete.type() == 8.0;
}

struct StepRecord {
    double m1 = 0.0;
    double m2 = 0.0;
    double curvature = 0.0;
    double chi_x = 0.0;
    double chi_y = 0.0;
};

} // namespace

Search::Search(const InputModel& model, const SectionGeometry& geometry, const ElasticStart& start,
               FibreSection& section, const SearchSettings& settings, SearchStreams streams)
    : model_(model), geometry_(geometry), start_(start), section_(section), settings_(settings),
      streams_(streams), load_{start.load_x, start.load_y}, follow_(settings.follow_direction),
      axial_tolerance_(settings.force_tolerance) {}

double Search::selected_moment() const {
    return outcome_.selected_axis == 2 ? outcome_.m2 : outcome_.m1;
}

PassOutcome Search::pass_outcome() const {
    return {curvature_, selected_moment(),
            outcome_.axial_converged && outcome_.direction_converged &&
                section_.within_strain_limits(outcome_.last)};
}

// One outer pass at the curvature in force: the search of the direction (or of the domain), then
// its records.
void Search::outer_pass(int pass) {
    if (model_.modo_analisi == 3) {
        domain_search(pass);
    } else {
        outcome_.direction_converged = direction_search(pass);
    }
    if (outcome_.budget_exhausted) return;
    outcome_.passes_run = pass;
    outcome_.passes.push_back(pass_record());
    if (!curved_concrete_law(section_.concrete_law())) write_pass_row(outcome_.passes.back());
    if (model_.modo_analisi == 2) pass_outcomes_.push_back(pass_outcome());
}

// Mode 3: the axis walks round the section in four directions of 15 steps of 6 degrees, the
// load point in the matching corner of the box, and every step gives a point of the domain.
void Search::domain_search(int pass) {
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
            axial_step(pass, angle);
            if (outcome_.axial_converged || records.empty()) {
                const double chi = outcome_.last.curvature;
                const double step_angle = outcome_.last_angle / kDegrees;
                records.push_back({outcome_.m1, outcome_.m2, chi, std::abs(std::sin(step_angle) * chi),
                                   std::abs(std::cos(step_angle) * chi)});
                if (!outcome_.axial_converged) records.back() = {};
            } else {
                records.push_back(records.back());
            }
            angle -= 6.0;
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StepRecord& r = records[i];
        streams_.dom << integer_field(static_cast<long>(i + 1), 4) << fixed_field(r.m1, 16, 2)
                     << fixed_field(r.m2, 16, 2) << fixed_field(r.curvature, 16, 12)
                     << fixed_field(r.chi_x, 16, 12) << fixed_field(r.chi_y, 16, 12) << "\r\n";
    }
}

PassRecord Search::pass_record() const {
    const TrialResult& t = outcome_.last;
    const double angle = outcome_.last_angle / kDegrees;
    PassRecord record;
    record.m1 = outcome_.m1;
    record.m2 = outcome_.m2;
    record.moment = std::sqrt(outcome_.m1 * outcome_.m1 + outcome_.m2 * outcome_.m2);
    record.curvature = t.curvature;
    record.chi_x = std::abs(std::sin(angle) * t.curvature);
    record.chi_y = std::abs(std::cos(angle) * t.curvature);
    record.max_concrete_strain = t.max_concrete_strain();
    record.min_steel_strain = t.min_steel_strain();
    return record;
}

void Search::write_pass_row(const PassRecord& r) const {
    for (const double value :
         {r.m1, r.m2, r.moment, r.curvature, r.chi_x, r.chi_y, r.max_concrete_strain, r.min_steel_strain}) {
        streams_.mom << fixed_field(value, 26, 6);
    }
    for (const double value : {geometry_.nu_minus, geometry_.nu_plus, geometry_.concrete_capacity}) {
        streams_.mom << fixed_field(value, 10, 0);
    }
    streams_.mom << "\r\n";
}

// Laws 7 and 8: the pass with the largest moment (the first on ties), then every pass.
void Search::write_curved_law_summary() const {
    const auto& passes = outcome_.passes;
    if (passes.empty()) return;
    const auto best =
        std::max_element(passes.begin(), passes.end(),
                         [](const PassRecord& a, const PassRecord& b) { return a.moment < b.moment; });
    for (const double value :
         {best->m1, best->m2, best->moment, best->max_concrete_strain, best->min_steel_strain}) {
        streams_.mom << fixed_field(value, 20, 4);
    }
    streams_.mom << "\r\n \r\n";
    for (const PassRecord& r : passes) {
        streams_.mom << fixed_field(r.m1, 14, 4) << fixed_field(r.m2, 14, 4) << fixed_field(r.moment, 14, 4)
                     << "\r\n";
    }
}

SearchOutcome Search::run() {
    const int mode = model_.modo_analisi;
    const bool curved_law = curved_concrete_law(section_.concrete_law());
    const int passes = mode == 2 ? kMode2Passes : (curved_law ? 20 : 1);

    // Mode 2 compares the moment about axis 1, or about axis 2 for a load along x alone. When the
    // clean-up has dropped ey, the target still is the moment about axis 1 (the load has ey != 0):
    // carried over to axis 2 with the load's own ratio, it becomes the larger moment M1 ex/ey.
    outcome_.selected_axis = (start_.ey == 0.0 && start_.ex != 0.0) ? 2 : 1;
    outcome_.selected_target = model_.target_moment;
    if (settings_.mend_small_moment && start_.ey_cleared) {
        outcome_.selected_target = model_.target_moment * model_.ex / model_.ey;
    }
    const double target = outcome_.selected_target;

    double ultimate_curvature = 0.0; // chi_1
    bool undershoot = false;
    int h = 0;
    int unbalanced_beyond = 0; // passes in a row past chi_1 without a balanced state
    bool ended = false;
    for (int p = 1; p <= passes; ++p) {
        const double selected = selected_moment();
        if (p >= 2 && std::abs(selected - target) < settings_.force_tolerance) {
            ended = true;
            break;
        }
        if (curved_law && mode != 2) section_.concrete_law().entry(4) += static_cast<double>(0.00022f);
        if (mode == 2) {
            streams_.console << integer_field(kMode2Passes - p, 4) << '\n';
            if (p >= 2) {
                // Past the ultimate curvature few planes keep every fibre within its strain limits:
                // passes there in a row without a balanced state tell that the target lies beyond
                // the capacity, and the larger curvatures to come cannot do better.
                unbalanced_beyond = curvature_ > ultimate_curvature && !pass_outcomes_.back().balanced
                                        ? unbalanced_beyond + 1
                                        : 0;
                if (unbalanced_beyond >= kUnbalancedBeyondUltimate) {
                    outcome_.beyond_capacity = true;
                    break;
                }
                if (std::abs(selected) > std::abs(target)) {
                    if (undershoot) {
                        ended = true;
                        break;
                    }
                    curvature_ = std::abs(curvature_ - ultimate_curvature / kMode2Passes);
                } else if (std::abs(selected) < std::abs(target)) {
                    undershoot = true;
                    h += 2;
                    const double delta = ultimate_curvature / (h * kMode2Passes);
                    const double signed_delta = (selected - target) >= 0.0 ? delta : -delta;
                    if (selected < 0.0) {
                        curvature_ = std::abs(curvature_ + signed_delta);
                    } else if (selected > 0.0) {
                        curvature_ = std::abs(curvature_ - signed_delta);
                    }
                }
            }
        }
        outer_pass(p);
        if (outcome_.budget_exhausted) break;
        if (p == 1) ultimate_curvature = curvature_;
    }
    outcome_.within_strain_limits = section_.within_strain_limits(outcome_.last);
    outcome_.passes_exhausted =
        mode == 2 && !ended && !outcome_.budget_exhausted && !outcome_.beyond_capacity;
    if (mode == 2 && !outcome_.budget_exhausted && !outcome_.beyond_capacity &&
        !check_equilibrium(outcome_, start_, settings_, mode).balanced()) {
        refine_curvature();
        outcome_.within_strain_limits = section_.within_strain_limits(outcome_.last);
    }
    if (curved_law) write_curved_law_summary();
    return outcome_;
}

// Mode 2 follows the direction from pass to pass (fast, and the moment is smooth in the
// curvature). A tight direction gives the moment on the target's axis that the load direction
// gives; the direction tolerance of the twelve directions lets the moment vector turn a little, by
// which a target near the capacity may still be reached. So when the followed search ends without
// a balanced state in the moment band, the search runs again from the start with the twelve
// directions on every pass, and its own final state is checked as any other. The rows of "mom.out"
// are those of the search whose state is handed on.
SearchOutcome ricerca_equilibrio(const InputModel& model, const SectionGeometry& geometry,
                                 const ElasticStart& start, FibreSection& section,
                                 const SearchSettings& settings, SearchStreams streams) {
    if (model.modo_analisi != 2 || !settings.follow_direction) {
        Search search(model, geometry, start, section, settings, streams);
        return search.run();
    }
    std::ostringstream followed_rows;
    Search followed(model, geometry, start, section, settings, {streams.console, followed_rows, streams.dom});
    SearchOutcome outcome = followed.run();
    if (outcome.budget_exhausted || check_equilibrium(outcome, start, settings, 2).balanced()) {
        streams.mom << followed_rows.str();
        return outcome;
    }
    streams.console << free_format_line("NUOVA RICERCA: LE DODICI DIREZIONI AD OGNI PASSO");
    SearchSettings twelve = settings;
    twelve.follow_direction = false;
    std::ostringstream twelve_rows;
    Search again(model, geometry, start, section, twelve, {streams.console, twelve_rows, streams.dom});
    outcome = again.run();
    if (!outcome.budget_exhausted && !check_equilibrium(outcome, start, twelve, 2).balanced()) {
        outcome = again.close_final_direction();
    }
    outcome.searched_again = true;
    streams.mom << twelve_rows.str();
    return outcome;
}

} // namespace elaboratore
