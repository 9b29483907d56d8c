// Every length and force row of a run against a computation of its own from EN 1992-1-1 8.4 to
// 8.7, TR 023 and the product rules, over joints that reach every clip: the three terms of l_b,min
// and l_0,min, the compression rule and column, alpha2 from the clear spacing of close-spaced
// bars, the alpha clips and the floor of alpha2 alpha3 alpha5, the longer of the two laps, the
// offset beyond 4 phi, the three reaches of type 5 and the cover floors.
#include "rebar/kernel/rebar_calculation.h"
#include "tests/rebar/kernel/rebar_joint_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace tenacor::rebar::calculation {
namespace {

constexpr double pi = 3.14159265358979;
constexpr double f_yd = 500 / 1.15;

double round2(double v) {
    return std::round(v * 100) / 100;
}
double alphaClip(double a) {
    return std::clamp(round2(a), 0.7, 1.0);
}
// Governing cover of Figure 8.3: half the clear spacing between the bars, or the cover.
double governingCover(double s, double phi, double c) {
    return std::min((s - phi) / 2, c);
}

struct Case {
    const char* name;
    JointInput in;
    // Lever arm of the new section for type 5 as d* shows it, mm, worked out by hand: the beam-slab
    // joint under M = 50 or -50 has its bar axes at 46 mm, x = 56.365 and z = 233.78.
    double z;
};

struct Layer {
    double phi, s, c, alfa3, alfa4, E_phi, Es, Ec, Ealfa1, Ealfa3;
    double n; // bars: 1000 / s per metre
};

void checkSide(const Case& k, const JointCalculation& run, bool top) {
    const JointInput& in = k.in;
    const SideResults& r = top ? run.sup : run.inf;
    const Layer L = top ? Layer{in.phisup, in.ssup,  in.csup,      in.alfa3sup,  in.alfa4sup, in.Ephisup,
                                in.Essup,  in.Ecsup, in.Ealfa1sup, in.Ealfa3sup, run.nsup}
                        : Layer{in.phiinf, in.sinf,  in.cinf,      in.alfa3inf,  in.alfa4inf, in.Ephiinf,
                                in.Esinf,  in.Ecinf, in.Ealfa1inf, in.Ealfa3inf, run.ninf};
    SCOPED_TRACE(std::string(k.name) + (top ? " top" : " bottom"));
    const bool uls = in.stato_limite == LimitState::ultimate;
    const int type = in.tipo_applicazione;
    const double tol = 0.011;

    // Basic required anchorage length (8.3) from the bar stress and the bond strength.
    const double f_bd = *r.fbd;
    const double sigma_sd = uls ? f_yd : *r.sigmasd;
    const double l_b_rqd = *r.lbrqd;
    EXPECT_NEAR(l_b_rqd, L.phi / 4 * sigma_sd / f_bd, tol + L.phi / 4 * 0.005 / f_bd);
    const double F = uls ? 0 : *r.SEd;

    // (8.6), (8.7).
    const bool compression = F < 0 || type == 4;
    double l_b_min = std::max({0.3 * l_b_rqd, 10 * L.phi, 100.0});
    if (compression) l_b_min = std::max(l_b_min, 0.6 * l_b_rqd);

    // Table 8.2 with (8.5): bars in compression take 1 for alpha2, alpha3 and alpha5. c_d is the
    // smaller of half the clear spacing a = s - phi and the cover (Figure 8.3).
    const double alpha2 =
        compression ? 1 : alphaClip(1 - 0.15 * (governingCover(L.s, L.phi, L.c) - L.phi) / L.phi);
    const double alpha3 = compression ? 1 : L.alfa3;
    const double alpha5 = compression ? 1 : alphaClip(1 - 0.04 * in.ptrasv);
    EXPECT_NEAR(*r.alfa2, alpha2, 1e-9);
    EXPECT_NEAR(*r.alfa3, alpha3, 1e-9);
    EXPECT_NEAR(*r.alfa5, alpha5, 1e-9);
    const double alpha235 = std::max(alpha2 * alpha3 * alpha5, 0.7);

    double l_v = 0;
    if (type <= 2) {
        // Lap with the existing bars (8.7.3, 8.7.2).
        EXPECT_FALSE(r.lbmin);
        EXPECT_FALSE(r.lbd);
        const double l_0_min = std::max({0.3 * 1.5 * l_b_rqd, 15 * L.phi, 200.0});
        const double l_0 = std::max(round2(l_b_rqd * alpha235 * 1.5), l_0_min);
        const double El_b_rqd = *r.Elbrqd;
        EXPECT_NEAR(El_b_rqd, L.E_phi / 4 * *r.Esigmasd / *r.Efbd, tol + L.E_phi / 4 * 0.005 / *r.Efbd);
        // The existing bars take the column of their own force; in compression alpha1 is 1 too.
        const bool E_compression = !uls && *r.ESEd < 0;
        const double Ealpha1 = E_compression ? 1 : L.Ealfa1;
        const double Ealpha2 =
            E_compression ? 1
                          : alphaClip(1 - 0.15 * (governingCover(L.Es, L.E_phi, L.Ec) - L.E_phi) / L.E_phi);
        const double Ealpha3 = E_compression ? 1 : L.Ealfa3;
        const double Ealpha5 = E_compression ? 1 : alphaClip(1 - 0.04 * in.Eptrasv);
        EXPECT_NEAR(*r.Ealfa1, Ealpha1, 1e-9);
        EXPECT_NEAR(*r.Ealfa2, Ealpha2, 1e-9);
        EXPECT_NEAR(*r.Ealfa5, Ealpha5, 1e-9);
        const double El_0_min = std::max({0.3 * 1.5 * El_b_rqd, 15 * L.E_phi, 200.0});
        const double El_0 =
            std::max(round2(El_b_rqd * Ealpha1 * std::max(Ealpha2 * Ealpha3 * Ealpha5, 0.7) * 1.5), El_0_min);
        EXPECT_NEAR(*r.l0min, l_0_min, tol);
        EXPECT_NEAR(*r.El0min, El_0_min, tol);
        EXPECT_NEAR(*r.l0, l_0, tol);
        EXPECT_NEAR(*r.El0, El_0, tol);
        // The offset between the bar axes, each half a diameter inside its clear cover.
        const double Eh = in.altezza_esistente, h = in.altezza_nuova;
        const double E_a = L.Ec + L.E_phi / 2, a = L.c + L.phi / 2;
        double s = 0;
        const bool sameFace = (in.allineamento_sezione == Alignment::top) == top;
        if (in.allineamento_sezione == Alignment::centred)
            s = std::fabs((Eh / 2 - E_a) - (h / 2 - a));
        else
            s = sameFace ? std::fabs(E_a - a) : std::fabs((Eh - E_a) - (h - a));
        EXPECT_NEAR(*r.sbarre, s, tol);
        l_v = L.Ec + std::max(l_0, El_0) + std::max(0.0, s - 4 * L.phi);
        EXPECT_EQ(r.lvPlainText, s > 4 * L.phi);
    } else {
        // Anchorage (8.4.4), shifted by a_l for bars following the moment diagram (9.2.1.3).
        EXPECT_NEAR(*r.lbmin, l_b_min, tol);
        EXPECT_FALSE(r.l0);
        EXPECT_FALSE(r.Elbrqd);
        const double l_bd = round2(l_b_rqd * alpha235 * L.alfa4);
        EXPECT_NEAR(*r.lbd, l_bd, tol);
        if (type == 5 && F > 0) {
            // From the shown d*.
            const double a_l = round2(k.z / (2 * std::tan(in.angolo_tirante_puntone * pi / 180)));
            EXPECT_NEAR(*r.dstar, k.z, tol);
            EXPECT_NEAR(*r.al, a_l, tol);
            // The extent shifted by a_l as the force at the joint is.
            l_v = std::max({in.estensione_sollecitazione + a_l + l_b_min, l_bd + a_l, l_b_min});
        } else {
            EXPECT_FALSE(r.dstar);
            l_v = std::max(l_bd, l_b_min);
        }
    }
    EXPECT_NEAR(*r.lv, l_v, 2 * tol);

    // TR 023 minimum cover with the products' constants and floors.
    const bool second = in.perforazione != Drilling::hammer;
    const bool compressedAir = second && in.prodotto != Product::RX_910_Quake;
    const double constant = (compressedAir ? 50 : 30) + (L.phi >= 25 ? 10 : 0);
    const double factor =
        in.guida_perforazione && !(second && !compressedAir) ? 0.02 : (compressedAir ? 0.08 : 0.06);
    double c_min = constant + factor * *r.lv;
    if (!compressedAir) c_min = std::max(c_min, 2 * L.phi);
    EXPECT_NEAR(*r.copriferro_min, c_min, tol);

    // Bond resistance and resin volume.
    const double N_Rd = round2(pi * L.phi * *r.lv * f_bd / 1000);
    EXPECT_NEAR(*r.NRd, N_Rd, tol);
    EXPECT_NEAR(*r.NtotRd, L.n * N_Rd, tol);
    const double d0 = *r.d0_foro;
    EXPECT_NEAR(*r.Vm, std::round(L.n * 1.2 * (d0 * d0 - L.phi * L.phi) * pi * *r.lv / 4000), 1.0);
}

// 16 mm bars at 90 mm with 40 mm cover, new and existing: c_d = min((90 - 16) / 2, 40) = 37 mm,
// where half the centre spacing, 45, would leave the cover 40 governing.
void closeSpaced(JointInput& in) {
    in.phisup = in.phiinf = in.Ephisup = in.Ephiinf = 16;
    in.ssup = in.sinf = in.Essup = in.Esinf = 90;
    in.csup = in.cinf = in.Ecsup = in.Ecinf = 40;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    const auto add = [&](const char* name, auto change, double z = 0) {
        JointInput in = beamSlabJoint();
        change(in);
        all.push_back({name, in, z});
    };
    add("beam-slab, longer existing lap, compressed bottom bars", [](JointInput&) {});
    add("ultimate state C20/25, poor bond 16 mm: l0min from 0.3 alpha6 lbrqd", [](JointInput& in) {
        in.stato_limite = LimitState::ultimate;
        in.classe_cls = ConcreteClass::C20_25;
        in.aderenzasup = Bond::poor;
        in.phisup = 16;
        in.larghezza_nuova = 1000;
    });
    add("bottom alignment: offset beyond 4 phi; alpha floor", [](JointInput& in) {
        in.altezza_esistente = 500;
        in.allineamento_sezione = Alignment::bottom;
        in.alfa3sup = in.alfa3inf = 0.7;
        in.ptrasv = 10;
        in.Eptrasv = 2;
        in.Ephiinf = 25; // cover below the diameter: alpha2 1.03 clipped to 1
        in.Ecinf = 20;
    });
    add("centred, column-foundation, 16 mm bars: l0min 15 phi", [](JointInput& in) {
        in.tipo_applicazione = 2;
        in.altezza_esistente = 400;
        in.allineamento_sezione = Alignment::centred;
        in.MEd = 5;
        in.phisup = in.phiinf = 16;
        in.Ephisup = 16;
        in.Ealfa1sup = 0.7;
    });
    add("end anchorage, shear alone: l_b,min above l_bd", [](JointInput& in) {
        in.tipo_applicazione = 3;
        in.MEd = 0;
        in.VEd = 50;
        in.angolo_tirante_puntone = 45;
        in.phiinf = 8; // no force: l_b,min 100 mm
    });
    add("end anchorage, ultimate state 20 mm: l_bd above l_b,min", [](JointInput& in) {
        in.tipo_applicazione = 3;
        in.stato_limite = LimitState::ultimate;
        in.phisup = in.phiinf = 20;
        in.alfa4sup = 0.7;
        in.larghezza_nuova = 1000;
    });
    add("members in compression at the serviceability state", [](JointInput& in) {
        in.tipo_applicazione = 4;
        in.MEd = 0;
        in.NEd = -2000;
    });
    add("members in compression, ultimate state: 0.6 l_b,rqd", [](JointInput& in) {
        in.tipo_applicazione = 4;
        in.stato_limite = LimitState::ultimate;
    });
    add(
        "moment diagram, short extent: l_bd + a_l",
        [](JointInput& in) {
            in.tipo_applicazione = 5;
            in.estensione_sollecitazione = 100;
        },
        233.78);
    add(
        "moment diagram, long extent: extent + a_l + l_b,min",
        [](JointInput& in) {
            in.tipo_applicazione = 5;
            in.estensione_sollecitazione = 700;
        },
        233.78);
    add(
        "moment diagram, hogging: the bottom layer reaches out",
        [](JointInput& in) {
            in.tipo_applicazione = 5;
            in.MEd = -50;
            in.estensione_sollecitazione = 10;
        },
        233.78);
    add("seismic product, cored hole 32 mm: cover floor 2 phi", [](JointInput& in) {
        in.tipo_applicazione = 3;
        in.prodotto = Product::RX_910_Quake;
        in.perforazione = Drilling::coredHole;
        in.guida_perforazione = false;
        in.classe_cls = ConcreteClass::C50_60;
        in.MEd = 0;
        in.VEd = 25;
        in.phisup = in.phiinf = 32;
        in.csup = in.cinf = 70;
    });
    add("close-spaced 16 mm bars: half the clear spacing governs alpha2", closeSpaced);
    add("rapid product, compressed air 25 mm: no floor", [](JointInput& in) {
        in.prodotto = Product::ZR_LS;
        in.perforazione = Drilling::compressedAirHammer;
        in.guida_perforazione = false;
        in.phisup = in.phiinf = 25;
        in.csup = in.cinf = 80;
        in.altezza_esistente = 400;
    });
    return all;
}

TEST(JointLengths, EveryRowAgainstTheCodeFormulas) {
    for (const Case& k : cases()) {
        const JointOutcome run = calculateJoint(k.in);
        ASSERT_TRUE(run.ok()) << k.name << ": " << static_cast<int>(run.error().kind.reason);
        checkSide(k, run.value(), true);
        checkSide(k, run.value(), false);
    }
}

// The close-spaced joint by hand: c_d = 37 mm, alpha2 = 1 - 0.15 (37 - 16) / 16 = 0.803125, shown
// 0,80, for the new and the existing top bars (in tension under the sagging moment). Half the
// centre spacing would give c_d = 40 and alpha2 = 0.775.
TEST(JointLengths, CloseSpacedBarsTakeHalfTheClearSpacing) {
    JointInput in = beamSlabJoint();
    closeSpaced(in);
    const JointOutcome run = calculateJoint(in);
    ASSERT_TRUE(run.ok());
    EXPECT_SHOWS(run->sup.alfa2, 0.80);
    EXPECT_SHOWS(run->sup.Ealfa2, 0.80);
}

} // namespace
} // namespace tenacor::rebar::calculation
