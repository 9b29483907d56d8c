#include "epoxy_resin_data.h"

#include "common/number_text.h"
#include "rx720_rows.h"

#include <cmath>

namespace tenacor::designer::resin {

namespace {

const EpoxyRow* findRow(int perforazione, double d) {
    for (const EpoxyRow& row : rx720Rows())
        if (row.perforazione == perforazione && row.d == d) return &row;
    return nullptr;
}

std::optional<int> temperatureRange(std::string_view text) {
    for (int t = 0; t < 3; ++t)
        if (text == temperatureRanges[t]) return t;
    return std::nullopt;
}

// Steel shear resistance with lever arm: the bending resistance reduced by the tension, times the
// restraint of the fixture, over the lever length [kN for Nm over mm]. The reduction never makes the
// resistance negative: a rod whose tension exceeds its steel resistance has none left in shear.
std::optional<double> VRks_leverArm(double alfaM, int M0Rks, double NhSd, double NRds, double length) {
    if (NRds == 0 || length == 0) return std::nullopt;
    const double reduction = std::max(0.0, 1 - NhSd / NRds);
    return shown(alfaM * M0Rks * reduction / length);
}

// Characteristic spacings and edge distances of combined pull-out, cone and splitting; false when
// the embedment depth leaves them undefined.
bool characteristicDistances(ResinValues& v, double d, double hef, double h) {
    v.scrNp_cert = shown(20 * d * std::sqrt(*v.tauRkucr / 7.5));
    if (3 * hef < *v.scrNp_cert) v.scrNp_cert = shown(3 * hef);
    v.ccrNp_cert = shown(std::abs(*v.scrNp_cert) / 2);
    v.scrN_cert = shown(3 * hef);
    v.ccrN_cert = shown(std::abs(*v.scrN_cert) / 2);
    if (hef == 0) {
        v.failed = "ccrsp_cert";
        return false;
    }
    // c_cr,sp = h_ef for h / h_ef >= 2, 2.4 h_ef for h / h_ef <= 1.3, linear between.
    v.ccrsp_cert = shown((2.5 - h / hef) * 2 * hef);
    if (hef >= *v.ccrsp_cert) v.ccrsp_cert = shown(hef);
    if (2.4 * hef <= *v.ccrsp_cert) v.ccrsp_cert = shown(2.4 * hef);
    v.scrsp_cert = shown(2 * std::abs(*v.ccrsp_cert));
    return true;
}

SeismicFactors seismicFactors(const EpoxyRow& row, const ResinInput& in) {
    SeismicFactors s;
    s.alfagap = {1, 1, 1, 1};
    const double gapV = in.riempimentoFori ? 1 : 0.5;
    s.alfagapV = {gapV, gapV, gapV};
    if (in.n && *in.n == 1) s.alfaseis = std::array<double, 7>{1, 0.85, 1, 1, 1, 0.85, 1};
    if (in.n && *in.n > 1) s.alfaseis = std::array<double, 7>{1, 0.75, 0.85, 0.85, 0.85, 0.75, 0.85};
    if (in.categoriaC1) s.alfaseisC1 = row.alfaSeisC1;
    return s;
}

} // namespace

double shown(double value) {
    return common::pointValue(common::fixedText(value, 2, common::RegionalFormat::english()));
}

std::optional<int> steelClass(std::string_view text) {
    if (text == "classe 4.6" || text == "class 4.6") return class46;
    if (text == "classe 5.8" || text == "class 5.8") return class58;
    if (text == "classe 8.8" || text == "class 8.8") return class88;
    if (text == "A4/HCR-70") return classA4_70;
    if (text == "A4/HCR-50") return classA4_50;
    return std::nullopt;
}

ResinValues rx720Values(const ResinInput& in) {
    ResinValues v;
    if (in.prodotto != rx720) return v;
    if (in.perforazione != 1 && in.perforazione != 2) return v;
    if (!in.d) return v;
    const EpoxyRow* row = findRow(in.perforazione, *in.d);
    if (!row) return v;
    v.applies = true;
    const double d = *in.d;

    // Steel.
    const auto c = steelClass(in.classeAcciaio);
    if (!c || !row->steel[*c].served) {
        v.failed = "NRks";
        return v;
    }
    const SteelValues& steel = row->steel[*c];
    v.NRks = shown(steel.NRks);
    v.gammaMs = shown(steelFactors[*c].gammaMs);
    v.NRds = shown(*v.NRks / *v.gammaMs);
    v.gammaMsV = shown(steelFactors[*c].gammaMsV);

    // Steel in shear, with the lever arm where the case asks for it.
    const int b = in.casoBraccio;
    if (b == 1 || (b == 3 && d / 2 >= in.e1)) v.VRks = shown(steel.VRks);
    v.m0rks = steel.M0Rks;
    if (b == 2 || (b == 3 && d / 2 < in.e1) || b == 4 || b == 5) {
        const double length = b == 5 ? in.e1 : 0.5 * d + in.e1; // mm
        v.VRks = VRks_leverArm(in.alfaM, steel.M0Rks, in.NhSd, *v.NRds, length);
        if (!v.VRks) {
            v.failed = "VRks";
            return v;
        }
    }

    // Pry-out and concrete edge.
    v.kcp = shown(kcp);
    v.gammaMcp = shown(gamma_Mcp);
    v.gammaMcV = shown(gamma_McV);

    // Bond strengths.
    const auto t = temperatureRange(in.campoTemperatura);
    const int j = in.condizioneForo;
    if (!t || j < 1 || j > holeConditions) {
        v.failed = "tauRkucr";
        return v;
    }
    v.tauRkcr = shown(row->bond[*t][j - 1].tauRkcr);
    v.tauRkucr = shown(row->bond[*t][j - 1].tauRkucr);

    if (!characteristicDistances(v, d, in.hef, in.h)) return v;
    v.gammaMp = shown(row->gammaMp[j - 1]);

    if (row->seismic && in.verificaSismica) v.seismic = seismicFactors(*row, in);
    return v;
}

} // namespace tenacor::designer::resin
