// One trial of the search: a straight neutral axis and a curvature give the strain of the
// concrete, every steel point and strip segment (plane sections), the laws give the stresses, and
// the stresses integrate into the axial force and the two moments of the section. The concrete is
// integrated exactly over the outline for every law that is polynomial on its branches (laws 1 to
// 7); the curved law 8 is sampled at the centres of the cells of the grid.
#pragma once

#include "input_model.h"
#include "material_laws.h"
#include "outline_integration.h"
#include "section_geometry.h"

#include <vector>

namespace solver {

// Slope of a law past its ultimate strain in the extended evaluation, as a share of the secant
// modulus at the limit.
inline constexpr double kBeyondLimitStiffness = 0.01;

// Trial axis A x + B y + C = 0. The slope m is dx/dy of the axis.
struct TrialAxis {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};
[[nodiscard]] TrialAxis direzione_asse(double slope, double offset);
// Offset C of the axis of the given slope that passes through (x, y).
[[nodiscard]] double scostamento_direzione_asse(double slope, double x, double y);
// +1 or -1: orients the distances so that the load's side of the axis through the centroid is
// compressed (tensioned for a tensile axial force).
[[nodiscard]] double sideSign(double slope, const Point& centroid, const Point& load, double axialForce);

// A strain plane eps(x, y) = eps0 + kx x + ky y, compression positive, x and y in mm.
struct StrainPlane {
    double eps0 = 0.0;
    double kx = 0.0; // [1/mm]
    double ky = 0.0; // [1/mm]
};

struct TrialResult {
    double axial = 0.0;     // N_res [N], compression positive
    double momentX = 0.0;   // Mx = sum sigma A y about the origin [Nmm]
    double momentY = 0.0;   // My = sum sigma A x about the origin [Nmm]
    double curvature = 0.0; // chi [1/mm]
    // Largest distance of the concrete from the axis [mm]: of the outline's vertices, the extreme
    // fibres (and, where the cells sample the concrete, of the cells: at least 0 where cells lie
    // outside the outline).
    double maxConcreteDistance = 0.0;
    // Of the concrete that carries stress [mm]: the outline itself, so its vertices, where it is
    // integrated exactly; the cell centres where the cells sample it.
    double maxFibreDistance = 0.0;
    double minSteelDistance = 0.0; // smallest steel-point distance [mm]
    double minStripDistance = 0.0; // smallest strip-segment distance [mm]
    // The strain plane itself: eps(x, y) = eps0 + kx x + ky y, compression positive.
    double eps0 = 0.0;
    double kx = 0.0;
    double ky = 0.0;

    [[nodiscard]] double maxConcreteStrain() const { return curvature * maxConcreteDistance; }
    [[nodiscard]] double maxFibreStrain() const { return curvature * maxFibreDistance; }
    [[nodiscard]] double minSteelStrain() const { return curvature * minSteelDistance; }
};

// Offsets C of the trial axis between which no fibre of a fixed-curvature plane passes its
// ultimate strain: at `tensile` the farthest steel point reaches its rupture strain, at
// `compressive` the farthest vertex of the outline reaches the concrete's crushing strain. Between the two
// the axial resultant grows steadily from the first to the second, so an equilibrium there is bracketed.
struct AdmissibleOffsets {
    bool exists = false;
    double tensile = 0.0;
    double compressive = 0.0;
};

// The fibre model of the section, with all storage made once per run: a trial allocates nothing.
class FibreSection {
public:
    FibreSection(const InputModel& model, const SectionGeometry& geometry, const UltimateValues& ultimate);

    // deformazioni_fibre + scelta_legame + risultante_assiale + risultanti_momento in one sweep.
    // With applyPivot (first outer pass) the curvature is set by the material that first reaches
    // its ultimate strain; otherwise the given curvature is used.
    TrialResult evaluate(const TrialAxis& axis, double side, bool applyPivot, double& curvature);

    // The resultants of a given strain plane. With `extended`, a fibre past its ultimate strain
    // keeps the stress of its limit and gains a little more with the strain (slope
    // kBeyondLimitStiffness of its secant at the limit) instead of dropping to nothing: the
    // resultants then grow steadily with the plane everywhere, which a direct solve of the
    // equilibrium needs, and within the limits the laws are the real ones. The distances of the
    // result are strains over the curvature |grad eps|.
    TrialResult evaluatePlane(const StrainPlane& plane, bool extended);
    // Whether the concrete is integrated exactly over the outline (laws 1 to 7 and an unknown law,
    // which carries nothing), rather than sampled at the cell centres (law 8).
    [[nodiscard]] bool concreteOverOutline() const { return overOutline_; }
    // Whether every strip segment of the plane lies within the strips' ultimate strain (always, when
    // the strips take no part).
    [[nodiscard]] bool stripsWithinLimits(const StrainPlane& plane) const;

    // The admissible offsets of an axis of the given direction (its C is ignored) at a fixed
    // curvature [1/mm]; none for a section with strips or a law without a strain limit.
    [[nodiscard]] AdmissibleOffsets admissibleOffsets(const TrialAxis& direction, double side,
                                                      double curvature) const;

    // No concrete beyond its crushing strain, at the outline's vertices (its extreme fibres), and
    // no steel point beyond its rupture strain: past them a fibre drops its stress, and a balance
    // found there belongs to no real state of the section (the residual meets zero a second time on
    // the far side of the rupture).
    [[nodiscard]] bool withinStrainLimits(const TrialResult& trial) const;
    // The same for the fibres that carry stress and stiffen past their limits as the direct solve
    // continues them: the steel points, and the concrete about the extreme vertex where it is
    // integrated over the outline (the cell centres where the cells sample it). A vertex past the
    // limit is such a fibre unless the concrete carries nothing at its limit.
    [[nodiscard]] bool fibresWithinStrainLimits(const TrialResult& trial) const;
    // Whether the fibres that stiffen at this plane (a law that rises on both sides of the fibre's
    // strain, continued past its limit as the direct solve continues it) include three points not on
    // one line: then no other plane has the same resultants, and a vertex that lies past its limit
    // here lies past it in every plane that carries the same load.
    [[nodiscard]] bool planeIsPinned(const StrainPlane& plane) const;

    // Stresses of the steel points in the last evaluated trial [N/mm2].
    [[nodiscard]] const std::vector<double>& steelStresses() const { return steelStress_; }
    // The concrete law in force; laws 7 and 8 let its ultimate strain grow from pass to pass.
    MaterialRow& concreteLaw() { return concrete_; }
    [[nodiscard]] long trialCount() const { return trialCount_; }

private:
    double pivotCurvature(const TrialResult& extremes) const;
    // The concrete's resultants of the plane of `result`, added to it: with the law itself, or
    // continued past its limit as the extended evaluation continues it.
    void integrateConcrete(TrialResult& result, bool extended);
    // The branches of the law in force, worked out again when laws 7 and 8 have moved their
    // ultimate strain since the last trial.
    void refreshBranches();
    // The concrete at and past its crushing strain in the extended evaluation: the stress of the
    // law at the limit and the slope beyond it. Worked out from the law in force once per sweep,
    // not per cell; laws 7 and 8 may have moved their ultimate strain since the section was made.
    struct BeyondLimit {
        double limit = 0.0;
        double stress = 0.0;
        double slope = 0.0;
    };
    [[nodiscard]] BeyondLimit concreteBeyondLimit() const;
    [[nodiscard]] double extendedConcreteStress(double strain, const BeyondLimit& beyond) const;
    [[nodiscard]] double extendedSteelStress(double strain) const;
    // Largest of a linear field over the concrete: over the vertices, and where the cells sample
    // the concrete over their centres too (and 0 where cells lie outside the outline); that of the
    // concrete that carries stress apart (see TrialResult).
    struct ConcreteExtremes {
        double overall = 0.0;
        double fibres = 0.0;
    };
    template <class Field>
    [[nodiscard]] ConcreteExtremes concreteExtremes(const Field& field) const;
    [[nodiscard]] double extendedStripStress(double strain) const;
    // Whether a strip at this strain has an ultimate strain to reach (its law's sign).
    [[nodiscard]] bool stripLimitApplies(double strain) const;

    const InputModel& model_;
    const SectionGeometry& geometry_;
    MaterialRow concrete_;
    const MaterialRow& steel_;
    const MaterialRow& strip_;
    double concreteLimit_ = 0.0; // ecu,max
    double steelLimit_ = 0.0;    // esu,max
    double strainRatio_ = 0.0;   // r_u
    std::vector<double> steelDistance_;
    std::vector<double> steelStress_;
    std::vector<double> segmentDistance_;
    long trialCount_ = 0;
    bool overOutline_ = false;
    OutlineIntegration outline_;
    bool branchesMade_ = false;
    MaterialRow branchesLaw_;                 // the law the branches below were worked out from
    std::vector<LawBranch> branches_;         // over the outline: the law
    std::vector<LawBranch> extendedBranches_; // and the law continued past its limit
};

} // namespace solver
