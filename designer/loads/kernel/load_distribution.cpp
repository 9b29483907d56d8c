#include "designer/loads/kernel/load_distribution.h"

#include "designer/section/kernel/design_moments.h"

#include <algorithm>

namespace tenacor::designer::loads {

namespace {

section::DesignMoments totalMoments(const AxialActions& a) {
    return section::designMoments(a.NSd, a.eN1, a.eN2, a.MSd1, a.MSd2);
}

} // namespace

TensionMethod tensionMethod(int leverArmCase, const AxialActions& a) {
    if (leverArmCase < 1 || leverArmCase > 3) return TensionMethod::Linear;
    return section::needsSolver(leverArmCase, totalMoments(a)) ? TensionMethod::Solver
                                                               : TensionMethod::Uniform;
}

Distribution distribute(const DistributionInput& in, const SolverResult& solver) {
    Distribution d;
    d.frame = groupFrame(in.n, in.s1, in.s2);
    d.method = tensionMethod(in.leverArmCase, in.axial);
    switch (d.method) {
    case TensionMethod::Uniform: d.Nanc = uniformTensions(d.frame, in.axial.NSd); break;
    case TensionMethod::Linear: d.Nanc = linearTensions(d.frame, in.axial); break;
    case TensionMethod::Solver:
        // The solver was given the load mirrored through the centre of the group in group A (the
        // writer of its input decides by the same rule), so its stresses belong to the mirrored
        // anchors; a pure moment (N = 0) is never mirrored, at either end.
        d.Nanc = solverTensions(d.frame, solver.stresses, solver.area,
                                section::isGroupA(in.axial.NSd, totalMoments(in.axial)));
        break;
    }
    d.tension = tensionedGroup(d.frame, d.Nanc);
    d.shears = anchorShears(d.frame, in.shear);
    d.Vanc = d.shears.V;
    d.compressedGroup = std::all_of(d.Nanc.begin(), d.Nanc.end(), [](double N) { return N <= 0; }) &&
                        std::all_of(d.Vanc.begin(), d.Vanc.end(), [](double V) { return V == 0; });
    if (d.compressedGroup) return d;
    d.VhSd = std::max(0.0, *std::max_element(d.Vanc.begin(), d.Vanc.end()));
    d.group = groupShear(d.frame, d.shears);
    d.edges = edgeShears(d.frame, d.shears, d.group);
    return d;
}

} // namespace tenacor::designer::loads
