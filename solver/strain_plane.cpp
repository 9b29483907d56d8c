#include "strain_plane.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solver {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLimitShare = 1.0 + 1e-9; // rounding allowed on a strain limit

struct AnyConcreteLaw {
    const MaterialRow& law;
    double operator()(double strain) const { return legame_cls_solutore(law, strain); }
};

struct ConcreteSums {
    double force = 0.0;  // sum of sigma over the cells
    double firstX = 0.0; // sum of sigma x
    double firstY = 0.0; // sum of sigma y
};

// Sweeps the inside cells row by row: the concrete sampled at the cell centres, for a law that is not
// polynomial. Along a row the strain is linear in x, so only the cells whose strain can lie within
// the law's stressed range are visited (one cell of margin each side); every other cell carries
// zero stress whatever the law, so the sums are those of the full grid.
template <class Law>
ConcreteSums sweepCells(const FibreGrid& grid, double eps0, double kx, double ky, StrainSupport support,
                        const Law& law) {
    ConcreteSums sums;
    const double x0 = grid.columnX.front();
    for (const CellRun& run : grid.runs) {
        const double y = grid.rowY[static_cast<std::size_t>(run.row)];
        const double rowStrain = eps0 + ky * y;
        double first = run.first;
        double last = run.last;
        if (kx != 0.0) {
            double i_low = ((support.lowest - rowStrain) / kx - x0) / grid.dx;
            double i_high = ((support.highest - rowStrain) / kx - x0) / grid.dx;
            if (i_low > i_high) std::swap(i_low, i_high);
            first = std::max(first, std::floor(i_low) - 1.0);
            last = std::min(last, std::ceil(i_high) + 1.0);
        } else if (rowStrain < support.lowest || rowStrain > support.highest) {
            continue;
        }
        if (!(first <= last)) continue;
        double rowForce = 0.0;
        double rowFirstX = 0.0;
        for (auto i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last); ++i) {
            const double x = grid.columnX[i];
            const double stress = law(rowStrain + kx * x);
            rowForce += stress;
            rowFirstX += stress * x;
        }
        sums.force += rowForce;
        sums.firstX += rowFirstX;
        sums.firstY += rowForce * y;
    }
    return sums;
}

} // namespace

TrialAxis direzione_asse(double slope, double offset) {
    if (std::abs(slope) < 1.0) return {1.0, -slope, offset};
    return {-1.0 / slope, 1.0, offset};
}

double scostamento_direzione_asse(double slope, double x, double y) {
    if (std::abs(slope) < 1.0) return -x + slope * y;
    return x / slope - y;
}

double sideSign(double slope, const Point& centroid, const Point& load, double axialForce) {
    const TrialAxis axis = direzione_asse(slope, scostamento_direzione_asse(slope, centroid.x, centroid.y));
    const double distance = (axis.a * load.x + axis.b * load.y + axis.c) / std::hypot(axis.a, axis.b);
    const double oriented = axialForce != 0.0 ? distance * axialForce : distance;
    return oriented < 0.0 ? -1.0 : 1.0;
}

FibreSection::FibreSection(const InputModel& model, const SectionGeometry& geometry,
                           const UltimateValues& ultimate)
    : model_(model), geometry_(geometry), concrete_(model.tabella_materiali.concrete()),
      steel_(model.tabella_materiali.steel()), strip_(model.tabella_materiali.strip()),
      concreteLimit_(curvatureStrainLimit(model.tabella_materiali.concrete())),
      steelLimit_(curvatureStrainLimit(model.tabella_materiali.steel())), strainRatio_(ultimate.strainRatio),
      steelDistance_(model.steelPoints.size()), steelStress_(model.steelPoints.size()),
      segmentDistance_(geometry.segments.x.size()),
      overOutline_(integratedOverOutline(model.tabella_materiali.concrete())), outline_(model.polygon) {
    if (overOutline_) refreshBranches();
}

template <class Field>
FibreSection::ConcreteExtremes FibreSection::concreteExtremes(const Field& field) const {
    // A linear field is largest over the outline at one of its vertices.
    double vertices = -kInfinity;
    for (const Point& v : model_.polygon)
        vertices = std::max(vertices, field(v.x, v.y));
    if (overOutline_) return {vertices, vertices};
    double cells = geometry_.grid.hasOutsideCells ? 0.0 : -kInfinity;
    for (const Point& p : geometry_.grid.runEnds)
        cells = std::max(cells, field(p.x, p.y));
    return {std::max(vertices, cells), cells};
}

double FibreSection::pivotCurvature(const TrialResult& extremes) const {
    const double dc = extremes.maxConcreteDistance;
    const double ds = extremes.minSteelDistance;
    const bool curvedLaw = concrete_.type() == 7.0 || concrete_.type() == 8.0;
    const double concreteStrain = curvedLaw ? concrete_.entry(4) : concreteLimit_;
    // A limit whose distance is zero never governs.
    auto limit = [](double strain, double distance) {
        return distance != 0.0 ? std::abs(strain / distance) : kInfinity;
    };
    const double byConcrete = limit(concreteStrain, dc);
    const double bySteel = limit(steelLimit_, ds);
    const bool oppositeSides = ds * dc < 0.0;

    if (model_.stripSwitch == 1) {
        const double byStrip = limit(strip_.entry(2), extremes.minStripDistance);
        if (oppositeSides) return std::min({bySteel, byConcrete, byStrip});
        if (dc > 0.0) return byConcrete;
        return std::min(byStrip, bySteel);
    }
    if (!oppositeSides) return dc > 0.0 ? byConcrete : bySteel;
    if (curvedLaw) return std::min(byConcrete, bySteel);
    // Concrete governs when it reaches its ultimate strain before the steel does.
    return std::abs(dc / ds) >= strainRatio_ ? byConcrete : bySteel;
}

void FibreSection::refreshBranches() {
    if (branchesMade_ && concrete_.entries == branchesLaw_.entries) return;
    branchesMade_ = true;
    branchesLaw_ = concrete_;
    const std::optional<std::vector<LawBranch>> branches = polynomialBranches(concrete_);
    branches_ = branches ? *branches : std::vector<LawBranch>{};
    // Continued past the limit as extendedConcreteStress continues it: the law up to the limit, then
    // the stress at the limit rising with the slope beyond.
    const BeyondLimit beyond = concreteBeyondLimit();
    extendedBranches_.clear();
    for (LawBranch branch : branches_) {
        if (!(branch.low < beyond.limit)) continue;
        branch.high = std::min(branch.high, beyond.limit);
        extendedBranches_.push_back(branch);
    }
    extendedBranches_.push_back(
        {beyond.limit, kInfinity, beyond.stress - beyond.slope * beyond.limit, beyond.slope, 0.0});
}

void FibreSection::integrateConcrete(TrialResult& t, bool extended) {
    if (overOutline_) {
        refreshBranches();
        const ConcreteResultants sums =
            outline_.integrate(t.eps0, t.kx, t.ky, extended ? extendedBranches_ : branches_);
        t.axial += sums.force;
        t.momentX += sums.momentX;
        t.momentY += sums.momentY;
        return;
    }
    const FibreGrid& grid = geometry_.grid;
    const StrainSupport support = concreteSupport(concrete_);
    ConcreteSums sums;
    if (extended) {
        const BeyondLimit beyondLimit = concreteBeyondLimit();
        auto law = [&](double strain) { return extendedConcreteStress(strain, beyondLimit); };
        sums = sweepCells(grid, t.eps0, t.kx, t.ky, {support.lowest, kInfinity}, law);
    } else {
        sums = sweepCells(grid, t.eps0, t.kx, t.ky, support, AnyConcreteLaw{concrete_});
    }
    t.axial += grid.cellArea * sums.force;
    t.momentX += grid.cellArea * sums.firstY;
    t.momentY += grid.cellArea * sums.firstX;
}

FibreSection::BeyondLimit FibreSection::concreteBeyondLimit() const {
    const double limit = concreteLimit_;
    const double limitStress = legame_cls_solutore(concrete_, limit);
    const double slope = limit > 0.0 ? kBeyondLimitStiffness * std::max(limitStress, 0.0) / limit : 0.0;
    return {limit, limitStress, slope};
}

double FibreSection::extendedConcreteStress(double strain, const BeyondLimit& beyond) const {
    if (!(strain > beyond.limit)) return legame_cls_solutore(concrete_, strain);
    return beyond.stress + beyond.slope * (strain - beyond.limit);
}

// Steel that carries no compression has no limit to reach there: it stays at nothing.
double FibreSection::extendedSteelStress(double strain) const {
    const double limit = steelLimit_;
    const double size = std::abs(strain);
    if (!(size > limit) || !(limit > 0.0) || (strain >= 0.0 && !steelCarriesCompression(steel_)))
        return legame_acciaio_solutore(steel_, strain);
    const double limitStress = std::abs(legame_acciaio_solutore(steel_, -limit));
    const double stress = limitStress + kBeyondLimitStiffness * limitStress / limit * (size - limit);
    return strain < 0.0 ? -stress : stress;
}

// Law 1 carries tension alone: a compressed strip has no limit to reach. Law 3 has one in both signs.
bool FibreSection::stripLimitApplies(double strain) const {
    return strip_.type() == 3.0 || (strip_.type() == 1.0 && strain < 0.0);
}

// A strip past its ultimate strain keeps the stress of the limit and gains a little more, as the
// steel does: law 1 in tension only, law 3 in both signs. Below the limit it is the real law.
double FibreSection::extendedStripStress(double strain) const {
    const double limit = strip_.entry(2);
    if (!stripLimitApplies(strain) || !(limit > 0.0) || !(std::abs(strain) > limit))
        return legame_fibra(strip_, strain);
    const double limitStress = std::abs(strip_.entry(3)) * limit;
    const double stress =
        limitStress + kBeyondLimitStiffness * limitStress / limit * (std::abs(strain) - limit);
    return strain < 0.0 ? -stress : stress;
}

bool FibreSection::stripsWithinLimits(const StrainPlane& plane) const {
    if (model_.stripSwitch != 1) return true;
    const double limit = strip_.entry(2) * kLimitShare;
    const StripSegments& segments = geometry_.segments;
    for (std::size_t k = 0; k < segments.x.size(); ++k) {
        const double e = plane.eps0 + plane.kx * segments.x[k] + plane.ky * segments.y[k];
        if (stripLimitApplies(e) && !(std::abs(e) <= limit)) return false;
    }
    return true;
}

TrialResult FibreSection::evaluatePlane(const StrainPlane& plane, bool extended) {
    ++trialCount_;
    TrialResult t;
    t.eps0 = plane.eps0;
    t.kx = plane.kx;
    t.ky = plane.ky;
    auto strain = [&](double x, double y) { return plane.eps0 + plane.kx * x + plane.ky * y; };
    const ConcreteExtremes largest = concreteExtremes(strain);
    double smallest = model_.steelPoints.empty() ? 0.0 : kInfinity;
    for (const SteelPoint& bar : model_.steelPoints)
        smallest = std::min(smallest, strain(bar.x, bar.y));
    // The curvature and the distances from the neutral axis that give these strains.
    const double curvature = std::hypot(plane.kx, plane.ky);
    t.curvature = curvature;
    const double per = curvature > 0.0 ? 1.0 / curvature : 1.0;
    t.maxConcreteDistance = largest.overall * per;
    t.maxFibreDistance = largest.fibres * per;
    t.minSteelDistance = smallest * per;
    if (curvature == 0.0) t.curvature = 1.0;
    if (!std::isfinite(plane.eps0) || !std::isfinite(plane.kx) || !std::isfinite(plane.ky)) {
        t.axial = t.momentX = t.momentY = std::numeric_limits<double>::quiet_NaN();
        return t;
    }
    integrateConcrete(t, extended);
    for (std::size_t i = 0; i < model_.steelPoints.size(); ++i) {
        const SteelPoint& bar = model_.steelPoints[i];
        const double e = strain(bar.x, bar.y);
        steelStress_[i] = extended ? extendedSteelStress(e) : legame_acciaio_solutore(steel_, e);
        const double force = steelStress_[i] * bar.area;
        t.axial += force;
        t.momentX += force * bar.y;
        t.momentY += force * bar.x;
    }
    if (model_.stripSwitch == 1) {
        const StripSegments& segments = geometry_.segments;
        for (std::size_t k = 0; k < segments.x.size(); ++k) {
            const double e = strain(segments.x[k], segments.y[k]);
            const double force =
                (extended ? extendedStripStress(e) : legame_fibra(strip_, e)) * segments.area[k];
            t.axial += force;
            t.momentX += force * segments.y[k];
            t.momentY += force * segments.x[k];
        }
    }
    return t;
}

AdmissibleOffsets FibreSection::admissibleOffsets(const TrialAxis& direction, double side,
                                                  double curvature) const {
    AdmissibleOffsets range;
    if (model_.stripSwitch == 1 || model_.polygon.empty() || !(curvature > 0.0)) return range;
    if (!std::isfinite(concreteLimit_) || !(concreteLimit_ > 0.0)) return range;
    // Distances at C = 0; a shift u of the distances is the offset C = u / scale.
    const double scale = side / std::hypot(direction.a, direction.b);
    auto distance = [&](double x, double y) { return scale * (direction.a * x + direction.b * y); };
    // The concrete's farthest fibre, a vertex of the outline (never nearer than a cell centre).
    double farthestConcrete = -kInfinity;
    for (const Point& v : model_.polygon)
        farthestConcrete = std::max(farthestConcrete, distance(v.x, v.y));
    double farthestSteel = kInfinity;
    for (const SteelPoint& bar : model_.steelPoints)
        farthestSteel = std::min(farthestSteel, distance(bar.x, bar.y));

    const double crushingShift = concreteLimit_ / curvature - farthestConcrete;
    // Without steel the most tensile useful plane leaves the whole concrete uncompressed.
    const double ruptureShift = model_.steelPoints.empty() || !(steelLimit_ > 0.0)
                                    ? -farthestConcrete
                                    : -steelLimit_ / curvature - farthestSteel;
    if (!(ruptureShift < crushingShift) || !std::isfinite(crushingShift) || !std::isfinite(ruptureShift))
        return range;
    // Keep a hair inside, so that rounding never puts the extreme fibre past its limit.
    const double margin = 1e-9 * (crushingShift - ruptureShift);
    range.exists = true;
    range.tensile = (ruptureShift + margin) / scale;
    range.compressive = (crushingShift - margin) / scale;
    return range;
}

bool FibreSection::withinStrainLimits(const TrialResult& t) const {
    return t.maxConcreteStrain() <= concreteLimit_ * kLimitShare && fibresWithinStrainLimits(t);
}

bool FibreSection::fibresWithinStrainLimits(const TrialResult& t) const {
    // Over the outline the concrete about a vertex past the limit lies past it too, and stiffens
    // there unless the law carries nothing at its limit.
    const bool concreteStiffens = !overOutline_ || concreteBeyondLimit().slope > 0.0;
    const bool concreteOk = !concreteStiffens || t.maxFibreStrain() <= concreteLimit_ * kLimitShare;
    const bool steelOk = model_.steelPoints.empty() || t.minSteelStrain() >= -steelLimit_ * kLimitShare;
    return concreteOk && steelOk;
}

bool FibreSection::planeIsPinned(const StrainPlane& plane) const {
    auto strain = [&](double x, double y) { return plane.eps0 + plane.kx * x + plane.ky * y; };
    // A fibre stiffens when its law rises on both sides of its strain: a fibre at a kink, on a
    // plateau or unstressed may move along a plane that keeps the resultants.
    constexpr double kStep = 1e-9;
    auto rises = [](const auto& law, double e) { return law(e + kStep) > law(e) && law(e) > law(e - kStep); };
    const BoundingBox& box = geometry_.box;
    const double size = std::hypot(box.xmax - box.xmin, box.ymax - box.ymin);
    const double tolerance = 1e-9 * (size > 0.0 ? size : 1.0);
    // Three points not on one line, found one by one.
    std::vector<Point> found;
    auto take = [&](double x, double y) {
        if (found.empty()) {
            found.push_back({x, y});
        } else if (found.size() == 1) {
            if (std::hypot(x - found[0].x, y - found[0].y) > tolerance) found.push_back({x, y});
        } else {
            const double ux = found[1].x - found[0].x;
            const double uy = found[1].y - found[0].y;
            const double offLine =
                std::abs(ux * (y - found[0].y) - uy * (x - found[0].x)) / std::hypot(ux, uy);
            if (offLine > tolerance) found.push_back({x, y});
        }
        return found.size() >= 3;
    };
    auto steel = [&](double e) { return extendedSteelStress(e); };
    for (const SteelPoint& bar : model_.steelPoints)
        if (rises(steel, strain(bar.x, bar.y)) && take(bar.x, bar.y)) return true;
    if (model_.stripSwitch == 1) {
        auto strip = [&](double e) { return extendedStripStress(e); };
        const StripSegments& segments = geometry_.segments;
        for (std::size_t k = 0; k < segments.x.size(); ++k)
            if (rises(strip, strain(segments.x[k], segments.y[k])) && take(segments.x[k], segments.y[k]))
                return true;
    }
    // The concrete at the cell centres where the cells sample it. Over the outline there are no
    // cells: a vertex past the limit leaves the fibres within their limits only for a concrete that
    // carries nothing at its limit, and so, never falling, nothing anywhere.
    const BeyondLimit beyondLimit = concreteBeyondLimit();
    auto concrete = [&](double e) { return extendedConcreteStress(e, beyondLimit); };
    const FibreGrid& grid = geometry_.grid;
    for (const CellRun& run : grid.runs) {
        const double y = grid.rowY[static_cast<std::size_t>(run.row)];
        for (int i = run.first; i <= run.last; ++i) {
            const double x = grid.columnX[static_cast<std::size_t>(i)];
            if (rises(concrete, strain(x, y)) && take(x, y)) return true;
        }
    }
    return false;
}

TrialResult FibreSection::evaluate(const TrialAxis& axis, double side, bool applyPivot, double& curvature) {
    ++trialCount_;
    TrialResult t;
    const double scale = side / std::hypot(axis.a, axis.b);
    auto distance = [&](double x, double y) { return scale * (axis.a * x + axis.b * y + axis.c); };

    // Extremes: the concrete's farthest fibre is a vertex (where the cells sample the concrete, the
    // cells outside the outline count with distance 0, and along a run the distance is linear, so
    // its largest value sits at a run end).
    const ConcreteExtremes dc = concreteExtremes(distance);
    t.maxConcreteDistance = dc.overall;
    t.maxFibreDistance = dc.fibres;
    double ds = model_.steelPoints.empty() ? 0.0 : kInfinity;
    for (std::size_t i = 0; i < model_.steelPoints.size(); ++i) {
        steelDistance_[i] = distance(model_.steelPoints[i].x, model_.steelPoints[i].y);
        ds = std::min(ds, steelDistance_[i]);
    }
    t.minSteelDistance = ds;
    const bool stripsOn = model_.stripSwitch == 1;
    if (stripsOn) {
        double df = segmentDistance_.empty() ? 0.0 : kInfinity;
        for (std::size_t k = 0; k < segmentDistance_.size(); ++k) {
            segmentDistance_[k] = distance(geometry_.segments.x[k], geometry_.segments.y[k]);
            df = std::min(df, segmentDistance_[k]);
        }
        t.minStripDistance = df;
    }

    if (applyPivot) {
        const double pivot = pivotCurvature(t);
        if (std::isfinite(pivot)) curvature = pivot;
    }
    t.curvature = curvature;
    t.eps0 = curvature * scale * axis.c;
    t.kx = curvature * scale * axis.a;
    t.ky = curvature * scale * axis.b;
    if (!std::isfinite(t.eps0) || !std::isfinite(t.kx) || !std::isfinite(t.ky)) {
        t.axial = t.momentX = t.momentY = std::numeric_limits<double>::quiet_NaN();
        return t;
    }

    integrateConcrete(t, false);
    for (std::size_t i = 0; i < model_.steelPoints.size(); ++i) {
        const SteelPoint& bar = model_.steelPoints[i];
        steelStress_[i] = legame_acciaio_solutore(steel_, curvature * steelDistance_[i]);
        const double force = steelStress_[i] * bar.area;
        t.axial += force;
        t.momentX += force * bar.y;
        t.momentY += force * bar.x;
    }
    if (stripsOn) {
        const StripSegments& segments = geometry_.segments;
        for (std::size_t k = 0; k < segmentDistance_.size(); ++k) {
            const double force = legame_fibra(strip_, curvature * segmentDistance_[k]) * segments.area[k];
            t.axial += force;
            t.momentX += force * segments.y[k];
            t.momentY += force * segments.x[k];
        }
    }
    return t;
}

} // namespace solver
