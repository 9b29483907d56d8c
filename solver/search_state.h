// State of one equilibrium search, shared by the axial iteration, the direction search and the
// outer passes (each in its own file). Internal to the search.
#pragma once

#include "elastic_start.h"
#include "equilibrium_search.h"
#include "input_model.h"
#include "section_geometry.h"
#include "strain_plane.h"

#include <vector>

namespace solver {

// One step of a direction search: its axis angle and how far its moment ratio lies from the load's.
struct DirectionStep {
    double angle = 0.0;      // [degrees]
    double difference = 0.0; // rho - rho*
    bool axialConverged = false;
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
    // (directionSearch.cpp); the outcome of the state then reached.
    SearchOutcome closeFinalDirection();

private:
    // axial_iteration.cpp
    void axialStep(int pass, double angle);
    void traceResidual(double residual, double first);
    // Residuals at the two ends of the admissible offsets of one angle and curvature.
    struct WindowEnds {
        double lowResidual = 0.0;
        double highResidual = 0.0;
    };
    bool solveInAdmissibleWindow(double slope, double side, const TrialAxis& unitAxis,
                                 const WindowEnds* knownEnds = nullptr);
    enum class WindowVerdict { unknown, brackets, balancedEnd, noBalance };
    [[nodiscard]] WindowVerdict windowVerdict(double slope, double side, const TrialAxis& unitAxis,
                                              WindowEnds& ends);
    // directionSearch.cpp
    bool directionSearch(int pass);
    bool searchDirections(int pass);
    bool refineDirection(int pass);
    bool followDirection(int pass, double startAngle);
    bool tightenDirection(int pass, double looseAngle);
    [[nodiscard]] double ratioDifference() const;
    [[nodiscard]] double misalignment() const;
    // equilibrium_search.cpp
    void outerPass(int pass);
    void refineCurvature();
    [[nodiscard]] PassOutcome passAt(double curvature);
    [[nodiscard]] double selectedMoment() const;
    [[nodiscard]] PassOutcome passOutcome() const;
    void domainSearch(int pass);
    [[nodiscard]] PassRecord passRecord() const;
    void writePassRow(const PassRecord& record) const;
    void writeCurvedLawSummary() const;

    const InputModel& model_;
    const SectionGeometry& geometry_;
    const ElasticStart& start_;
    FibreSection& section_;
    const SearchSettings& settings_;
    SearchStreams streams_;
    Point load_;

    double curvature_ = 0.0;
    double carriedOffset_ = 0.0; // c_prev: the axial iteration starts where the last one ended
    // Axis angle of the last pass whose direction search succeeded: the next pass starts there.
    double heldAngle_ = 0.0;
    // Whether passes follow the direction of the last one (the setting, until the final state of a
    // search with the twelve directions is closed).
    bool follow_ = true;
    bool hasHeldAngle_ = false;
    // Rate of the misalignment with the angle [1/degree] between the last two angles followed: the
    // first swing of the next pass is the Newton step with it.
    double heldRate_ = 0.0;
    double axialTolerance_ = 0.0;               // [N] tolN, finer during the curvature refinement
    std::vector<DirectionStep> directionSteps_; // the steps of the current direction search
    std::vector<PassOutcome> passOutcomes_;     // mode 2, one per outer pass
    SearchOutcome outcome_;
};

} // namespace solver
