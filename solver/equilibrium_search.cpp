#include "equilibrium_search.hpp"

#include "fixed_format.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace elaboratore {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr int kMode2Passes = 200;
constexpr int kBracketTrials = 10;
constexpr int kAxialSteps = 220;

double tan_degrees(double angle) {
    return std::tan(angle / kDegrees);
}

bool curved_concrete_law(const MaterialRow& concrete) {
    return concrete.type() == 7.0 || concrete.type() == 8.0;
}

// Damping of the chord steps of the axial iteration: full steps first, then a tenth, then 1/500.
double damping(int step) {
    if (step <= 20) return 1.0;
    if (step <= 80) return 10.0;
    return 500.0;
}

constexpr int kFullChordSteps = 20;

// Offsets with a negative and with a positive residual of the axial iteration.
struct Bracket {
    double negative_offset = 0.0;
    double negative_residual = 0.0;
    double positive_offset = 0.0;
    double positive_residual = 0.0;
    bool has_negative = false;
    bool has_positive = false;

    [[nodiscard]] bool complete() const { return has_negative && has_positive; }
    [[nodiscard]] double middle() const { return 0.5 * (negative_offset + positive_offset); }
    // Before the halving starts each side keeps its smallest residual; while halving, the new
    // point replaces the end of its own sign.
    void add(double offset, double residual, bool halving) {
        if (residual < 0.0 && (halving || !has_negative || -residual < -negative_residual)) {
            negative_offset = offset;
            negative_residual = residual;
            has_negative = true;
        } else if (residual > 0.0 && (halving || !has_positive || residual < positive_residual)) {
            positive_offset = offset;
            positive_residual = residual;
            has_positive = true;
        }
    }
};

struct StepRecord {
    double m1 = 0.0;
    double m2 = 0.0;
    double curvature = 0.0;
    double chi_x = 0.0;
    double chi_y = 0.0;
};

class Search {
  public:
    Search(const InputModel& model, const SectionGeometry& geometry, const ElasticStart& start,
           FibreSection& section, const SearchSettings& settings, SearchStreams streams)
        : model_(model), geometry_(geometry), start_(start), section_(section), settings_(settings),
          streams_(streams), load_{start.load_x, start.load_y} {}

    SearchOutcome run();

  private:
    void axial_step(int pass, double angle);
    bool direction_search(int pass);
    void domain_search(int pass);
    PassRecord pass_record() const;
    void write_pass_row(const PassRecord& record) const;
    void write_curved_law_summary() const;

    const InputModel& model_;
    const SectionGeometry& geometry_;
    const ElasticStart& start_;
    FibreSection& section_;
    const SearchSettings& settings_;
    SearchStreams streams_;
    Point load_;

    double curvature_ = 0.0;
    double carried_offset_ = 0.0; // c_prev: the axial iteration starts where the last one ended
    SearchOutcome outcome_;
};

// One step of a direction: the axial iteration at a fixed axis angle, then the moments.
void Search::axial_step(int pass, double angle) {
    if (section_.trial_count() >= settings_.trial_budget) outcome_.budget_exhausted = true;
    if (outcome_.budget_exhausted) return;
    const double slope = tan_degrees(angle);
    const double n = model_.axial_force;
    const bool pivot = pass == 1;
    const double side = side_sign(slope, {start_.centroid_x, start_.centroid_y}, load_, n);
    const double a = start_.plane_a;
    const double b = start_.plane_b;
    const double denominator = std::abs(slope) <= 1.0 ? a : b;
    auto trial = [&](double offset) {
        outcome_.last = section_.evaluate(direzione_asse(slope, offset), side, pivot, curvature_);
        outcome_.last_angle = angle;
        return outcome_.last.axial - n;
    };

    // Secant slope of the residual against the offset, from the axis through the most compressed
    // point to axes near the most tensioned steel point.
    const double start_offset = -(a * start_.most_compressed.x + b * start_.most_compressed.y) / denominator;
    const double r0 = trial(start_offset);
    const double tensioned_offset =
        -(a * start_.most_tensioned.x + b * start_.most_tensioned.y) / denominator;
    double bracket_offset = start_offset;
    double r1 = r0;
    for (int j = 1; j <= kBracketTrials; ++j) {
        bracket_offset = (1.0 + 0.1 * (j - 1)) * tensioned_offset;
        r1 = trial(bracket_offset);
        if (r1 != r0) break;
    }
    const double secant = (r1 - r0) / (bracket_offset - start_offset);

    double residual = r1;
    bool converged = false;
    // A zero or undefined secant gives no step to take: the trial stands as not converged.
    if (secant != 0.0 && std::isfinite(secant)) {
        // The residual grows with the offset, so the offsets seen with a negative and with a
        // positive residual bracket the equilibrium. Full chord steps come first; a chord that has
        // not converged in 20 steps halves that bracket instead of crawling on with damped steps.
        Bracket bracket;
        for (int t = 1; t <= kAxialSteps; ++t) {
            residual = trial(carried_offset_);
            if (std::abs(residual) < settings_.force_tolerance) {
                converged = true;
                break;
            }
            const bool bisecting = t > kFullChordSteps && bracket.complete();
            bracket.add(carried_offset_, residual, bisecting);
            if (t > kFullChordSteps && bracket.complete()) {
                carried_offset_ = bracket.middle();
            } else {
                carried_offset_ -= residual / (secant * damping(t));
            }
            streams_.dom << fixed_field(residual, 12, 6) << fixed_field(r0, 12, 6) << "\r\n";
        }
    }
    outcome_.residual = residual;
    outcome_.axial_converged = converged;
    const TrialResult& t = outcome_.last;
    outcome_.m1 = t.moment_x - geometry_.yc * t.axial;
    outcome_.m2 = t.moment_y - geometry_.xc * t.axial;
}

// Modes 1 and 2: twelve directions of up to 31 steps that swing the axis about the start angle
// with a growing amplitude until the moment ratio matches the load's.
bool Search::direction_search(int pass) {
    constexpr int kDirections = 12;
    constexpr int kSteps = 31;
    const bool ratio_m1_over_m2 = start_.ex != 0.0;
    double angle = start_.start_angle;
    double best_angle = 3.0;
    double ratio = 0.0;
    for (int d = 1; d <= kDirections; ++d) {
        double step_base = 0.0;  // the angle step is base + k, or 0.1 k when fine
        bool fine_steps = false; // directions 2, 4, ..., 10 and 12 refine around a good angle
        if (d == 1) {
            angle = start_.start_angle;
        } else if (d % 2 == 0 && d <= 10) {
            angle = best_angle;
            fine_steps = true;
        } else if (d <= 9) {
            angle = start_.start_angle + 15.0 * ((d - 1) / 2);
            step_base = 30.0 * ((d - 1) / 2);
        } else if (d == 11) {
            step_base = 150.0; // continues from where direction 10 stopped
        } else {
            fine_steps = true; // direction 12 continues from where direction 11 stopped
        }
        best_angle = 3.0;
        double best_difference = 3.0;
        for (int k = 1; k <= kSteps; ++k) {
            axial_step(pass, angle);
            if (outcome_.budget_exhausted) return false;
            ratio = ratio_m1_over_m2 ? outcome_.m1 / outcome_.m2 : outcome_.m2 / outcome_.m1;
            const double difference = std::abs(ratio - start_.target_ratio);
            if (difference < settings_.direction_tolerance) break;
            const double evaluated_angle = angle;
            const double step = fine_steps ? 0.1 * k : step_base + k;
            angle += (k % 2 == 1) ? -step : step;
            if (difference < best_difference) {
                best_difference = difference;
                best_angle = evaluated_angle;
            }
        }
        if (std::abs(std::abs(ratio) - std::abs(start_.target_ratio)) < settings_.direction_tolerance)
            return true;
    }
    return false;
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
    bool ended = false;
    for (int p = 1; p <= passes; ++p) {
        const double selected = outcome_.selected_axis == 2 ? outcome_.m2 : outcome_.m1;
        if (p >= 2 && std::abs(selected - target) < settings_.force_tolerance) {
            ended = true;
            break;
        }
        if (curved_law && mode != 2) section_.concrete_law().entry(4) += static_cast<double>(0.00022f);
        if (mode == 2) {
            streams_.console << integer_field(kMode2Passes - p, 4) << '\n';
            if (p >= 2) {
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
        if (mode == 3) {
            domain_search(p);
        } else {
            outcome_.direction_converged = direction_search(p);
        }
        if (outcome_.budget_exhausted) break;
        if (p == 1) ultimate_curvature = curvature_;
        outcome_.passes_run = p;
        outcome_.passes.push_back(pass_record());
        if (!curved_law) write_pass_row(outcome_.passes.back());
    }
    outcome_.passes_exhausted = mode == 2 && !ended && !outcome_.budget_exhausted;
    if (curved_law) write_curved_law_summary();
    return outcome_;
}

} // namespace

SearchOutcome ricerca_equilibrio(const InputModel& model, const SectionGeometry& geometry,
                                 const ElasticStart& start, FibreSection& section,
                                 const SearchSettings& settings, SearchStreams streams) {
    Search search(model, geometry, start, section, settings, streams);
    return search.run();
}

} // namespace elaboratore
