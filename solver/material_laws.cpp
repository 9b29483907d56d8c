/*
 * Gives the stress that a strain causes in concrete, steel and strips, and derives from the same
 * material rows where a law carries stress, its ultimate point, whether it never falls and its
 * polynomial pieces. In the stress laws compression is positive and tension negative. Entry 1
 * selects the law and thereby the meaning of the other entries, so each function repeats the
 * choice for itself. The functions share no state, but they do share branch limits: a limit
 * changed in a concrete stress law must also change in concreteSupport and polynomialBranches,
 * and, where they use it, in ultimatePoint and neverFalls.
 */
#include "material_laws.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solver {
namespace {

// Law types are whole numbers stored as reals; a type matches only its exact value.
bool isLaw(const MaterialRow& law, double type) {
    // The reader puts no bounds on entry 1, so a type such as 2.5 can arrive here; it matches no
    // law and the stress functions then return zero.
    return law.type() == type;
}

// Parabola of the parabola-rectangle law, EN 1992-1-1 (3.17) sigma_c = fcd [1 - (1 - eps / eps_c2)^n]
// with n = 2 and eps_c2 = 0.002 fixed: fcd * 1000 eps (1 - 250 eps).
double parabola(double fcd, double strain) {
    // With fcd = 20, strain 0.001 gives 20 * 1 * 0.75 = 15 and strain 0.002 gives 20 * 2 * 0.5 =
    // 20, the peak. Past 0.002 the value falls again, so callers must stop using it at eps_c2.
    return fcd * 1000.0 * strain * (1.0 - 250.0 * strain);
}

} // namespace

// The tests of a law run in order of strain, so a strain on a shared limit belongs to the earlier
// branch. Outside its branches a law returns zero: the stress drops at once instead of staying at
// its last value.
double legame_cls_solutore(const MaterialRow& law, double strain) {
    const double e1 = law.entry(2);
    const double modulus = law.entry(3);
    if (isLaw(law, 1.0)) { // linear, with a little tension
        // With a modulus of 30000 the largest tension is 3 N/mm2, at strain -0.0001; any larger
        // tension strain counts as cracked and gives zero.
        return (strain >= -0.0001 && strain <= e1) ? modulus * strain : 0.0;
    }
    if (isLaw(law, 2.0)) { // linear, then constant
        const double eu = law.entry(4);
        if (strain >= -0.001 && strain <= e1) return modulus * strain;
        // The upper end is open here: strain equal to eu already gives zero, while laws 3 to 7
        // still carry stress at their last strain.
        if (strain > e1 && strain < eu) return modulus * e1;
        return 0.0;
    }
    if (isLaw(law, 3.0)) { // bilinear
        const double eu = law.entry(4);
        if (strain >= 0.0 && strain <= e1) return modulus * strain;
        if (strain > e1 && strain <= eu) return modulus * e1 + (strain - e1) * law.entry(5);
        return 0.0;
    }
    if (isLaw(law, 4.0)) { // linear, constant, linear
        const double e2 = law.entry(4);
        const double eu = law.entry(6);
        // Strains below 0.00001, tension included, carry nothing, so the stress starts with a
        // small step: 0.3 N/mm2 for a modulus of 30000.
        if (strain >= 0.00001 && strain <= e1) return modulus * strain;
        if (strain > e1 && strain <= e2) return modulus * e1;
        if (strain > e2 && strain <= eu) return modulus * e1 + (strain - e2) * law.entry(7);
        return 0.0;
    }
    if (isLaw(law, 5.0)) { // trilinear
        const double e2 = law.entry(4);
        const double secondModulus = law.entry(5);
        const double eu = law.entry(6);
        if (strain >= 0.00001 && strain <= e1) return modulus * strain;
        if (strain > e1 && strain <= e2) return modulus * e1 + (strain - e1) * secondModulus;
        if (strain > e2 && strain <= eu) {
            // Each branch adds to the stress reached at the end of the one before, which keeps the
            // curve continuous. With moduli 20000, 5000 and 1000, e1 = 0.001 and e2 = 0.002,
            // strain 0.003 gives 20 + 5 + 1 = 26.
            return modulus * e1 + (e2 - e1) * secondModulus + (strain - e2) * law.entry(7);
        }
        return 0.0;
    }
    if (isLaw(law, 6.0) || isLaw(law, 7.0)) { // parabola-rectangle (6), parabola then linear (7)
        const double ec2 = law.entry(2);
        const double fcd = law.entry(3);
        const double ecu = reachOfLimit(law.entry(4));
        // The parabola does not scale with ec2. With fcd = 20 and ec2 = 0.0015 it ends at 18.75,
        // and the next branch starts at 20.
        if (strain > 0.0 && strain <= ec2) return parabola(fcd, strain);
        if (strain > ec2 && strain <= ecu) {
            return isLaw(law, 6.0) ? fcd : fcd + (strain - ec2) * law.entry(5);
        }
        return 0.0;
    }
    if (isLaw(law, 8.0)) { // curved law through the peak (ec, fc) with initial modulus Ec
        if (!(strain > 0.001)) return 0.0;
        const double ec = law.entry(2);
        const double fc = law.entry(3);
        const double ecModulus = law.entry(5);
        const double k = ecModulus / (ecModulus - fc / ec);
        const double eta = strain / ec;
        // At eta = 1 the quotient is k / k, so the curve passes through fc. With fc = 30, ec =
        // 0.002 and Ec = 30000, k is 2; strain 0.004 then gives 30 * 2 * 2 / (1 + 4) = 24, on the
        // falling side. No ultimate strain cuts this law off.
        return fc * k * eta / (k - 1.0 + std::pow(eta, k));
    }
    return 0.0;
}

bool steelCarriesCompression(const MaterialRow& law) {
    return !isLaw(law, kTensionOnlySteelLaw);
}

// Works on the size of the strain and restores the sign at the end, so laws 1 to 5 act alike in
// tension and compression. A strain past the last limit leaves the magnitude at zero: the bar
// counts as broken.
double legame_acciaio_solutore(const MaterialRow& law, double strain) {
    const double ey = law.entry(2);
    const double es = law.entry(3);
    // The yield stress is not an entry but follows from the other two: 200000 * 0.00196 = 392
    // N/mm2.
    const double fy = es * ey;
    const double a = std::abs(strain);
    // The tension-only law is law 3 in tension.
    const bool tensionOnly = isLaw(law, kTensionOnlySteelLaw);
    // Must come before the size is used, because the sign is lost in it and a compressed bar would
    // otherwise get the stress of law 3.
    if (tensionOnly && !(strain < 0.0)) return 0.0;
    double magnitude = 0.0;
    if (isLaw(law, 1.0)) {
        if (a <= reachOfLimit(ey)) magnitude = es * a;
    } else if (isLaw(law, 2.0)) {
        if (a <= ey) {
            magnitude = es * a;
        } else if (a <= reachOfLimit(law.entry(4))) {
            magnitude = fy;
        }
    } else if (isLaw(law, 3.0) || tensionOnly) {
        if (a <= ey) {
            magnitude = es * a;
        } else if (a <= reachOfLimit(law.entry(4))) {
            magnitude = fy + (a - ey) * law.entry(5);
        }
    } else if (isLaw(law, 4.0)) {
        const double e2 = law.entry(4);
        if (a <= ey) {
            magnitude = es * a;
        } else if (a <= e2) {
            magnitude = fy;
        } else if (a <= reachOfLimit(law.entry(6))) {
            // In steel law 4 the slope of the last branch is entry 5, whereas concrete law 4 keeps
            // it in entry 7; ultimatePoint makes the same distinction.
            magnitude = fy + (a - e2) * law.entry(5);
        }
    } else if (isLaw(law, 5.0)) {
        const double e2 = law.entry(4);
        const double secondModulus = law.entry(5);
        if (a <= ey) {
            magnitude = es * a;
        } else if (a <= e2) {
            magnitude = fy + (a - ey) * secondModulus;
        } else if (a <= reachOfLimit(law.entry(6))) {
            magnitude = fy + (e2 - ey) * secondModulus + (a - e2) * law.entry(7);
        }
    }
    return strain < 0.0 ? -magnitude : magnitude;
}

double legame_fibra(const MaterialRow& law, double strain) {
    const double limit = law.entry(2);
    const double modulus = law.entry(3);
    if (isLaw(law, 1.0)) return (strain >= -limit && strain < 0.0) ? modulus * strain : 0.0;
    if (isLaw(law, 3.0)) return std::abs(strain) <= limit ? modulus * strain : 0.0;
    return 0.0;
}

// Returns an interval outside which the concrete stress is zero. It may be wider than the law: it
// takes the largest strain entry even when the entries are out of order, and starts laws 4 and 5
// at 0 instead of 0.00001. An unknown law gets a low end above its high end, an empty interval.
StrainSupport concreteSupport(const MaterialRow& law) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    auto top = [&](double a, double b) { return std::max({a, b, 0.0}); };
    if (isLaw(law, 1.0)) return {-0.0001, top(law.entry(2), 0.0)};
    if (isLaw(law, 2.0)) return {-0.001, top(law.entry(2), law.entry(4))};
    if (isLaw(law, 3.0)) return {0.0, top(law.entry(2), law.entry(4))};
    if (isLaw(law, 4.0) || isLaw(law, 5.0)) {
        return {0.0, std::max({law.entry(2), law.entry(4), law.entry(6), 0.0})};
    }
    if (isLaw(law, 6.0) || isLaw(law, 7.0)) return {0.0, top(law.entry(2), reachOfLimit(law.entry(4)))};
    if (isLaw(law, 8.0)) return {0.001, kInfinity};
    return {1.0, 0.0}; // unknown law: nothing carries stress
}

// Strain and stress come back positive for steel too, although the stress laws count tension as
// negative. isConcrete is needed because the same type number can mean another law, or another
// entry layout, for the two materials.
UltimatePoint ultimatePoint(const MaterialRow& law, bool isConcrete) {
    const double e1 = law.entry(2);
    const double modulus = law.entry(3);
    if (isLaw(law, 1.0)) return {e1, modulus * e1};
    if (isLaw(law, 2.0)) return {law.entry(4), modulus * e1};
    // Law 7 (steel) reaches its ultimate point in tension, as law 3 does.
    if (isLaw(law, 3.0) || (!isConcrete && isLaw(law, kTensionOnlySteelLaw)))
        return {law.entry(4), modulus * e1 + (law.entry(4) - e1) * law.entry(5)};
    if (isLaw(law, 4.0)) {
        // Ultimate strain where the stress law itself ends (entry 6), and the stress the law
        // gives there: the plateau plus the last branch.
        const double eu = law.entry(6);
        const double lastModulus = isConcrete ? law.entry(7) : law.entry(5);
        return {eu, modulus * e1 + (eu - law.entry(4)) * lastModulus};
    }
    if (isLaw(law, 5.0)) {
        const double e2 = law.entry(4);
        const double eu = law.entry(6);
        return {eu, modulus * e1 + (e2 - e1) * law.entry(5) + (eu - e2) * law.entry(7)};
    }
    const bool peakLaw =
        isConcrete ? (isLaw(law, 6.0) || isLaw(law, 7.0) || isLaw(law, 8.0)) : isLaw(law, 6.0);
    // Entry 3 is a strength in these laws, not a modulus, so it is returned as the stress without
    // multiplying it by a strain.
    if (peakLaw) return {law.entry(4), law.entry(3)};
    return {};
}

UltimateValues ultimateValuesOf(const MaterialTable& table) {
    const UltimatePoint concrete = ultimatePoint(table.concrete(), true);
    const UltimatePoint steel = ultimatePoint(table.steel(), false);
    UltimateValues values;
    values.concreteStrain = concrete.strain;
    values.concreteStress = concrete.stress;
    values.steelStrain = steel.strain;
    values.steelStress = steel.stress;
    // For ultimate strains of 0.0035 in concrete and 0.01 in steel the ratio is 0.35.
    values.strainRatio = std::abs(concrete.strain / steel.strain);
    return values;
}

// Decides from the entries alone whether stress never drops as strain grows, up to the end of the
// law; the fall to zero beyond that end does not count. Besides slopes that are not negative, it
// asks that the law's last strain be the largest of entries 2, 4 and 6, even where the law ignores
// one of them. That makes curvatureStrainLimit equal to the real end of the law.
bool neverFalls(const MaterialRow& law, bool isConcrete) {
    const double e2 = law.entry(2);
    const double e4 = law.entry(4);
    const double e6 = law.entry(6);
    const bool rising = law.entry(3) >= 0.0;
    if (isConcrete) {
        // The parabola of laws 6 and 7 peaks at 0.002 whatever eps_c2 is.
        if (isLaw(law, 6.0)) return rising && e2 > 0.0 && e2 <= 0.002 && e2 <= e4 && e6 <= e4;
        if (isLaw(law, 7.0))
            return rising && law.entry(5) >= 0.0 && e2 > 0.0 && e2 <= 0.002 && e2 <= e4 && e6 <= e4;
        if (isLaw(law, 3.0)) return rising && law.entry(5) >= 0.0 && 0.0 <= e2 && e2 <= e4 && e6 <= e4;
        if (isLaw(law, 4.0)) return rising && law.entry(7) >= 0.0 && 0.0 <= e2 && e2 <= e4 && e4 <= e6;
        if (isLaw(law, 5.0))
            return rising && law.entry(5) >= 0.0 && law.entry(7) >= 0.0 && 0.0 <= e2 && e2 <= e4 && e4 <= e6;
        // With a positive modulus laws 1 and 2 step from zero down into tension at their lower
        // end, and law 8 falls after its peak.
        return false;
    }
    if (isLaw(law, 1.0)) return rising && e4 <= e2 && e6 <= e2;
    if (isLaw(law, 2.0)) return rising && e2 <= e4 && e6 <= e4;
    if (isLaw(law, 3.0) || isLaw(law, kTensionOnlySteelLaw))
        return rising && law.entry(5) >= 0.0 && e2 <= e4 && e6 <= e4;
    if (isLaw(law, 4.0)) return rising && law.entry(5) >= 0.0 && e2 <= e4 && e4 <= e6;
    if (isLaw(law, 5.0)) return rising && law.entry(5) >= 0.0 && law.entry(7) >= 0.0 && e2 <= e4 && e4 <= e6;
    return false;
}

// Rewrites the concrete law as pieces c0 + c1 eps + c2 eps^2, which must give the same stress as
// legame_cls_solutore. Only law 8 has no such form and returns nullopt; an unknown law returns an
// empty list, meaning no stress anywhere.
std::optional<std::vector<LawBranch>> polynomialBranches(const MaterialRow& law) {
    const double e1 = law.entry(2);
    const double modulus = law.entry(3);
    // Each branch starts where the one before it ends, as the tests of legame_cls_solutore follow
    // one another: {start, end, c0, c1, c2}.
    std::vector<LawBranch> branches;
    if (isLaw(law, 1.0)) {
        branches = {{-0.0001, e1, 0.0, modulus, 0.0}};
    } else if (isLaw(law, 2.0)) {
        branches = {{-0.001, e1, 0.0, modulus, 0.0}, {e1, law.entry(4), modulus * e1, 0.0, 0.0}};
    } else if (isLaw(law, 3.0)) {
        const double second = law.entry(5);
        // The constant gathers the terms without strain of modulus * e1 + (strain - e1) * second.
        // With 20000, 5000 and e1 = 0.001 it is 15, so strain 0.002 gives 15 + 10 = 25, as the law
        // does.
        branches = {{0.0, e1, 0.0, modulus, 0.0}, {e1, law.entry(4), (modulus - second) * e1, second, 0.0}};
    } else if (isLaw(law, 4.0)) {
        const double e2 = law.entry(4);
        const double third = law.entry(7);
        branches = {{0.00001, e1, 0.0, modulus, 0.0},
                    {e1, e2, modulus * e1, 0.0, 0.0},
                    {e2, law.entry(6), modulus * e1 - third * e2, third, 0.0}};
    } else if (isLaw(law, 5.0)) {
        const double e2 = law.entry(4);
        const double second = law.entry(5);
        const double third = law.entry(7);
        branches = {{0.00001, e1, 0.0, modulus, 0.0},
                    {e1, e2, (modulus - second) * e1, second, 0.0},
                    {e2, law.entry(6), modulus * e1 + (e2 - e1) * second - third * e2, third, 0.0}};
    } else if (isLaw(law, 6.0) || isLaw(law, 7.0)) {
        // fcd 1000 eps (1 - 250 eps) on the parabola; after it fcd, or fcd plus the slope of law 7.
        const double fcd = law.entry(3);
        const double slope = isLaw(law, 7.0) ? law.entry(5) : 0.0;
        branches = {{0.0, e1, 0.0, 1000.0 * fcd, -250000.0 * fcd},
                    {e1, reachOfLimit(law.entry(4)), fcd - slope * e1, slope, 0.0}};
    } else if (isLaw(law, 8.0)) {
        return std::nullopt;
    }
    // A branch whose strains the branches before it hold already is theirs, as in the law's tests.
    double covered = -std::numeric_limits<double>::infinity();
    std::vector<LawBranch> disjoint;
    for (LawBranch branch : branches) {
        // With e1 = 0.003, e2 = 0.002 and an end of 0.004 in law 4, the middle branch is empty and
        // dropped, and the last one is cut to start at 0.003. Without the cut, strains from 0.002
        // to 0.003 would count twice.
        branch.low = std::max(branch.low, covered);
        if (!(branch.low < branch.high)) continue;
        covered = branch.high;
        disjoint.push_back(branch);
    }
    return disjoint;
}

// True for an unknown law as well, since its empty list is still a value; only law 8 answers
// false.
bool integratedOverOutline(const MaterialRow& concrete) {
    return polynomialBranches(concrete).has_value();
}

// Takes the largest strain entry whatever the law, so an entry the law does not use can set the
// limit; neverFalls rules that case out.
double curvatureStrainLimit(const MaterialRow& law) {
    return std::max({law.entry(2), law.entry(4), law.entry(6)});
}

} // namespace solver
