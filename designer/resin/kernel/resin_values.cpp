#include "designer/resin/kernel/resin_values.h"

#include "common/number_text.h"

#include <algorithm>
#include <cmath>

namespace tenacor::designer::resin {

namespace {

const ProductRow* findRow(const ResinProduct& product, int perforazione, double d) {
    for (const ProductRow& row : product.rows)
        if ((row.perforazione == 0 || row.perforazione == perforazione) && row.d == d) return &row;
    return nullptr;
}

std::optional<int> gradeOf(const ResinProduct& product, const ProductRow& row, std::string_view text) {
    for (std::size_t g = 0; g < product.grades.size(); ++g)
        if (row.steel[g].served && (text == product.grades[g].texts[0] || text == product.grades[g].texts[1]))
            return static_cast<int>(g);
    return std::nullopt;
}

std::optional<int> rangeOf(const ResinProduct& product, std::string_view text) {
    for (std::size_t t = 0; t < product.temperatureRanges.size(); ++t)
        if (text == product.temperatureRanges[t]) return static_cast<int>(t);
    return std::nullopt;
}

ResinValues& refuse(ResinValues& v, const char* box, Refusal why) {
    v.failed = box;
    v.refusal = why;
    return v;
}

// Steel shear resistance with lever arm: the bending resistance reduced by the tension, times the
// restraint of the fixture, over the lever length [kN for Nm over mm]. The reduction never makes the
// resistance negative: a fastener whose tension exceeds its steel resistance has none left in shear.
std::optional<double> VRks_leverArm(double alfaM, int M0Rks, double NhSd, double NRds, double length) {
    if (NRds == 0 || length == 0) return std::nullopt;
    const double reduction = std::max(0.0, 1 - NhSd / NRds);
    const double VRks = alfaM * M0Rks * reduction / length;
    // A resistance that shows less than 0.10 goes on unrounded: only a tension at or above N_Rd,s
    // leaves none at all.
    return std::abs(shown(VRks)) < 0.10 ? VRks : shown(VRks);
}

// Characteristic spacing and edge distance of combined pull-out and concrete failure, from the
// non-cracked bond strength and capped at 3 h_ef, and of the concrete cone.
void bondAndConeDistances(ResinValues& v, double d, double hef) {
    v.scrNp_cert = shown(20 * d * std::sqrt(*v.tauRkucr / 7.5));
    if (3 * hef < *v.scrNp_cert) v.scrNp_cert = shown(3 * hef);
    v.ccrNp_cert = shown(std::abs(*v.scrNp_cert) / 2);
    v.scrN_cert = shown(3 * hef);
    v.ccrN_cert = shown(std::abs(*v.scrN_cert) / 2);
}

// Characteristic splitting distances; false when the member leaves them undefined.
bool splittingDistances(ResinValues& v, SplittingRule rule, double hef, double h, double hmin) {
    if (rule == SplittingRule::depthRatio) {
        if (hef == 0) return false;
        // c_cr,sp = h_ef for h / h_ef >= 2, 2.4 h_ef for h / h_ef <= 1.3, linear between.
        v.ccrsp_cert = shown((2.5 - h / hef) * 2 * hef);
        if (hef >= *v.ccrsp_cert) v.ccrsp_cert = shown(hef);
        if (2.4 * hef <= *v.ccrsp_cert) v.ccrsp_cert = shown(2.4 * hef);
        v.scrsp_cert = shown(2 * std::abs(*v.ccrsp_cert));
        return true;
    }
    // s_cr,sp = 4 h_ef at h = h_min, 2 h_ef from h = 2 h_ef up, linear between; a member thinner than
    // both has none.
    std::optional<double> scrsp;
    if (hmin == h) scrsp = 4 * hef;
    if (2 * hef <= h) scrsp = 2 * hef;
    if (hmin <= h && h < 2 * hef) scrsp = 4 * hef - (h - hmin) * 2 * hef / (2 * hef - hmin);
    if (!scrsp) return false;
    v.scrsp_cert = shown(*scrsp);
    v.ccrsp_cert = shown(std::abs(*v.scrsp_cert) * 0.5);
    return true;
}

// The seismic factors of the chosen category for n anchors; false when the row certifies none for
// it. The category's certified values come from the row.
bool seismicFactors(ResinValues& v, const ProductRow& row, const ResinInput& in, double n, int range) {
    if (!in.categoryC1 && !in.categoryC2) return false;
    const bool c2 = !in.categoryC1;
    if (!c2 && row.seismic.alphaNseisComb == 0) return false;
    if (c2 && row.seismic.tauRkC2[range] == 0) return false;
    SeismicFactors s;
    s.alfagap = {1, 1, 1, 1};
    const double gapV = in.holeFilling ? 1 : 0.5;
    s.alfagapV = {gapV, gapV, gapV};
    if (n == 1)
        s.alfaseis = {1, 0.85, 1, 1, 1, 0.85, 1};
    else
        s.alfaseis = {1, 0.75, 0.85, 0.85, 0.85, 0.75, 0.85};
    if (c2) {
        s.alfaseisCategory = {1, 1, 1, 1, 1, 1, 1};
        s.categoryC2 = true;
        // Category C2 takes its own bond strength in cracked concrete, in any hole condition.
        v.tauRkcr = shown(row.seismic.tauRkC2[range]);
        v.tauRkucr.reset();
        v.tauRkucrDash = true;
    } else {
        s.alfaseisCategory = {1, 1, row.seismic.alphaNseisComb, 1, 0.7, 1, 1};
    }
    v.seismic = s;
    return true;
}

} // namespace

double shown(double value) {
    return common::pointValue(common::fixedText(value, 2, common::RegionalFormat::english()));
}

ResinValues resinValues(const ResinProduct& product, const ResinInput& in) {
    ResinValues v;
    if (in.prodotto != product.name) return v;
    const ProductRow* row = in.d ? findRow(product, in.perforazione, *in.d) : nullptr;
    if (!row) return refuse(v, "d", Refusal::NoRow);
    v.applies = true;
    const double d = *in.d;

    // Steel.
    const auto g = gradeOf(product, *row, in.steelGrade);
    if (!g) return refuse(v, "NRks", Refusal::Missing);
    const SteelValues& steel = row->steel[*g];
    v.NRks = shown(steel.NRks);
    v.gammaMs = shown(product.grades[*g].gammaMs);
    v.NRds = shown(*v.NRks / *v.gammaMs);
    v.gammaMsV = shown(product.grades[*g].gammaMsV);

    // Steel in shear, with the lever arm where the case asks for it.
    const int b = in.leverArmCase;
    if (b < 1 || b > 5) return refuse(v, "VRks", Refusal::Missing);
    if (b == 1 || (b == 3 && d / 2 >= in.e1)) v.VRks = shown(steel.VRks);
    v.m0rks = steel.M0Rks;
    if (b == 2 || (b == 3 && d / 2 < in.e1) || b == 4 || b == 5) {
        const double length = b == 5 ? in.e1 : 0.5 * d + in.e1; // mm
        v.VRks = VRks_leverArm(in.alfaM, steel.M0Rks, in.NhSd, *v.NRds, length);
        if (!v.VRks) return refuse(v, "VRks", Refusal::Missing);
    }

    // Pry-out and concrete edge.
    v.kcp = shown(k_cp);
    v.gammaMcp = shown(gamma_Mcp);
    v.gammaMcV = shown(gamma_McV);

    if (product.temperatureRanges.empty()) {
        // Pull-out resistance and certified distances in place of bond strengths.
        v.bondDashes = true;
        v.NRkp = shown(row->NRkp);
        v.gammaMp = shown(row->gammaMp[0]);
        v.scrN_cert = shown(product.fixed.scrN);
        v.ccrN_cert = shown(product.fixed.ccrN);
        v.ccrsp_cert = shown(product.fixed.ccrsp);
        v.scrsp_cert = shown(product.fixed.scrsp);
        if (in.seismicCheck) return refuse(v, "alfaseis", Refusal::NoSeismicValues);
        return v;
    }

    // Bond strengths.
    const auto t = rangeOf(product, in.temperatureRange);
    const int j = in.holeCondition;
    if (!t || j < 1 || j > holeConditions) return refuse(v, "tauRkucr", Refusal::Missing);
    const BondStrength& bond = row->bond[*t][j - 1];
    v.tauRkcr = shown(bond.tauRkcr);
    v.tauRkucr = shown(bond.tauRkucr);

    bondAndConeDistances(v, d, in.hef);
    if (!splittingDistances(v, product.splitting, in.hef, in.h, in.hmin))
        return refuse(v, product.splitting == SplittingRule::depthRatio ? "ccrsp_cert" : "scrsp_cert",
                      Refusal::Missing);
    if (shown(row->gammaMp[j - 1]) == 0) return refuse(v, "gammaMp", Refusal::NotCertified);
    v.gammaMp = shown(row->gammaMp[j - 1]);

    if (in.seismicCheck) {
        if (!in.n || *in.n < 1) return refuse(v, "alfaseis", Refusal::Missing);
        if (!seismicFactors(v, *row, in, *in.n, *t)) return refuse(v, "alfaseis", Refusal::NoSeismicValues);
    }

    // A bond strength of 0 is one the certificate does not give for this concrete state.
    if (in.concreteState == 1 && *v.tauRkcr == 0) return refuse(v, "tauRkcr", Refusal::NotCertified);
    if (in.concreteState == 2 && v.tauRkucr && *v.tauRkucr == 0)
        return refuse(v, "tauRkucr", Refusal::NotCertified);
    // The other concrete state's bond strength, where the certificate gives none, is no value.
    if (v.tauRkcr && *v.tauRkcr == 0) {
        v.tauRkcr.reset();
        v.tauRkcrDash = true;
    }
    if (v.tauRkucr && *v.tauRkucr == 0) {
        v.tauRkucr.reset();
        v.tauRkucrDash = true;
    }
    return v;
}

namespace {

ResinValues firstApplying(std::initializer_list<const ResinProduct*> products, const ResinInput& in) {
    for (const ResinProduct* product : products)
        if (in.prodotto == product->name) return resinValues(*product, in);
    return {};
}

} // namespace

ResinValues rodResinValues(const ResinInput& in) {
    return firstApplying({&zrlsRods(), &rx720Rods(), &gmlsRods(), &quakeRods()}, in);
}

ResinValues barResinValues(const ResinInput& in) {
    return firstApplying({&zrlsBars(), &rx720Bars()}, in);
}

} // namespace tenacor::designer::resin
