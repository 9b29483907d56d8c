// State of one equilibrium search, shared by the axial iteration, the direction search and the
// outer passes (each in its own file). Internal to the search.
#pragma once

#include "elastic_start.h"
#include "equilibrium_search.h"
#include "input_model.h"
#include "section_geometry.h"
#include "strain_plane.h"

#include <vector>

namespace elaboratore {

// One step of a direction search: its axis angle and how far its moment ratio lies from the load's.
struct DirectionStep {
    double angle = 0.0;      // [degrees]
    double difference = 0.0; // rho - rho*
    bool axial_converged = false;
};

// One outer pass of mode 2: the curvature and what it gave.
struct PassOutcome {
    double curvature = 0.0; // [1/mm]
    double moment = 0.0;    // the moment compared with the target [Nmm]
    bool balanced = false;  // axial force and direction met
};

class Search {
public:
    Search(const InputModel& model, const SectionGeometry& geometry, const ElasticStart& start,
           FibreSection& section, const SearchSettings& settings, SearchStreams streams);

    SearchOutcome run();
    // Mode 2, after run() of a search with the twelve directions: close the axis angle of the final
    // state on the load direction, then the curvature on the target moment with followed directions
    // (direction_search.cpp); the outcome of the state then reached.
    SearchOutcome close_final_direction();

private:
    // axial_iteration.cpp
    void axial_step(int pass, double angle);
    // Residuals at the two ends of the admissible offsets of one angle and curvature.
    struct WindowEnds {
        double low_residual = 0.0;
        double high_residual = 0.0;
    };
    bool solve_in_admissible_window(double slope, double side, const TrialAxis& unit_axis,
                                    const WindowEnds* known_ends = nullptr);
    enum class WindowVerdict { unknown, brackets, balanced_end, no_balance };
    [[nodiscard]] WindowVerdict window_verdict(double slope, double side, const TrialAxis& unit_axis,
                                               WindowEnds& ends);
    // direction_search.cpp
    bool direction_search(int pass);
    bool search_directions(int pass);
    bool refine_direction(int pass);
    bool follow_direction(int pass, double start_angle);
    bool tighten_direction(int pass, double loose_angle);
    [[nodiscard]] double ratio_difference() const;
    [[nodiscard]] double misalignment() const;
    // equilibrium_search.cpp
    void outer_pass(int pass);
    void refine_curvature();
    [[nodiscard]] PassOutcome pass_at(double curvature);
    [[nodiscard]] double selected_moment() const;
    [[nodiscard]] PassOutcome pass_outcome() const;
    void domain_search(int pass);
    [[nodiscard]] PassRecord pass_record() const;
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
    // Axis angle of the last pass whose direction search succeeded: the next pass starts there.
    double held_angle_ = 0.0;
    // Whether passes follow the direction of the last one (the setting, until the final state of a
    // search with the twelve directions is closed).
    bool follow_ = true;
    bool has_held_angle_ = false;
    // Rate of the misalignment with the angle [1/degree] between the last two angles followed: the
    // first swing of the next pass is the Newton step with it.
    double held_rate_ = 0.0;
    double axial_tolerance_ = 0.0;               // [N] tolN, finer during the curvature refinement
    std::vector<DirectionStep> direction_steps_; // the steps of the current direction search
    std::vector<PassOutcome> pass_outcomes_;     // mode 2, one per outer pass
    SearchOutcome outcome_;
};

} // namespace elaboratore
