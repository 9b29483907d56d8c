// Stress-strain laws of concrete, steel and strip material, and the ultimate values taken from them.
// Strains and stresses are positive in compression and negative in tension; stresses in N/mm2.
#pragma once

#include "input_model.h"

#include <optional>
#include <vector>

namespace solver {

// Stress of a concrete fibre inside the section; a strain outside every branch of the law
// (or an unknown law type) carries nothing.
[[nodiscard]] double legame_cls_solutore(const MaterialRow& law, double strain);
// Stress of a steel point. Laws 1 to 5 act on |strain| and the stress takes the sign of the strain;
// law 7 is law 3 in tension and carries nothing in compression: an anchor rod under a base plate,
// which the plate lifts in tension but which the concrete under the plate relieves of every
// compression (ETAG 001 Annex C 4.2.1 c).
[[nodiscard]] double legame_acciaio_solutore(const MaterialRow& law, double strain);
// Steel law type of the tension-only rod.
inline constexpr double kTensionOnlySteelLaw = 7.0;
// Whether a steel law carries compression (every law but the tension-only one).
[[nodiscard]] bool steelCarriesCompression(const MaterialRow& law);
// Stress of a strip segment: law 1 carries tension only, law 3 both signs.
[[nodiscard]] double legame_fibra(const MaterialRow& law, double strain);

// The pivot rule sets the curvature so that the governing fibre lands on its ultimate strain, but
// the product curvature x distance meets the limit only to the last bit of the arithmetic: a row
// of cells on the limit would carry the plateau stress or nothing as the rounding falls. A strain
// on the ultimate limit within a relative 1e-12 counts as on the last branch of its law, always.
inline constexpr double kLimitRounding = 1e-12;
[[nodiscard]] constexpr double reachOfLimit(double limit) {
    return limit + kLimitRounding * (limit < 0.0 ? -limit : limit);
}

// Strain range outside of which a concrete law gives zero stress; the fibre integration uses it
// to skip the cells that carry nothing. The bounds are loose by a hair, never tight.
struct StrainSupport {
    double lowest = 0.0;
    double highest = 0.0;
};
[[nodiscard]] StrainSupport concreteSupport(const MaterialRow& law);

struct UltimateValues {
    double concreteStrain = 0.0; // eu,c
    double concreteStress = 0.0; // fu,c [N/mm2]
    double steelStrain = 0.0;    // eu,s
    double steelStress = 0.0;    // fu,s [N/mm2]
    double strainRatio = 0.0;    // r_u = |eu,c / eu,s|, chooses the pivot of the ultimate curvature
};

// Ultimate strain and stress of a law, as the axial range and the pivot rule take them.
struct UltimatePoint {
    double strain = 0.0;
    double stress = 0.0;
};
[[nodiscard]] UltimatePoint ultimatePoint(const MaterialRow& law, bool isConcrete);
[[nodiscard]] UltimateValues ultimateValuesOf(const MaterialTable& table);

// Whether a law's stress never falls as the strain grows, up to the curvature limit below (where
// the direct solve of the equilibrium continues it with a rising branch): concrete laws 3 to 7 and
// steel laws 1 to 5 and 7 with non-negative moduli and ordered strains (law 7: nothing in
// compression, rising in tension). Concrete laws 1 and 2 drop their little tension to nothing and
// law 8 falls past its peak; for such a law two planes may carry the same load, so a converged plane
// past a limit proves nothing about the others.
[[nodiscard]] bool neverFalls(const MaterialRow& law, bool isConcrete);

// One branch of a concrete law, a polynomial of the strain: c0 + c1 eps + c2 eps^2 for
// low < eps <= high. Integrals over an area take the law branch by branch.
struct LawBranch {
    double low = 0.0;
    double high = 0.0;
    double c0 = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;

    [[nodiscard]] double stress(double strain) const { return c0 + strain * (c1 + strain * c2); }
};
// The branches of a concrete law, in the order of the strain and without overlap, that give the
// stress legame_cls_solutore gives (the ends of a branch aside, which carry no area). Laws 1 to 7
// are polynomial on every branch; law 8 and an unknown law have no such form (nothing).
[[nodiscard]] std::optional<std::vector<LawBranch>> polynomialBranches(const MaterialRow& law);

// Whether the concrete is integrated exactly over the outline: a law polynomial on every branch
// (laws 1 to 7), or an unknown one, which carries nothing. The curved law 8 is sampled at the centres
// of the cells of the grid.
[[nodiscard]] bool integratedOverOutline(const MaterialRow& concrete);

// Curvature limit of a material: the largest of its entries 2, 4 and 6.
[[nodiscard]] double curvatureStrainLimit(const MaterialRow& law);

} // namespace solver
