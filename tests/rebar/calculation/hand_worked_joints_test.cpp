// Whole joints of each application type worked through by hand from EN 1992-1-1 (8.4 to 8.7),
// the shift rule of 9.2.1.3 and the TR 023 cover, with the bond strengths and certified lengths of
// the product tables: the numbers an engineer checks on the result windows.
#include "rebar/calculation/rebar_calculation.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tenacor::rebar::calculation {
namespace {

struct Shown {
    const char* what;
    Value SideResults::*box;
    bool top;
    double expected;
};

struct HandWorkedJoint {
    std::string name;
    std::function<void(JointInput&)> joint;
    std::vector<Shown> shown;
    int nsup, ninf;
};

JointInput perSection(double width, double height) {
    JointInput in;
    in.modalita_carico = LoadMode::perSection;
    in.larghezza_esistente = in.larghezza_nuova = width;
    in.altezza_esistente = in.altezza_nuova = height;
    in.angolo_tirante_puntone = 22;
    return in;
}

std::vector<HandWorkedJoint> joints() {
    return {
        // Type 3, ultimate state, 400 x 500, RX 720 hammer drilling without aid, C20/25.
        // Top: 16 mm at 100, cover 40, poor bond: f_bd = 0.7 x 2.3 = 1.61;
        // l_b,rqd = 16/4 x 434.78/1.61 = 1080.21; alpha2 = 1 - 0.15 x (40 - 16)/16 = 0.78,
        // alpha3 0.80, alpha5 = 1 - 0.04 x 5 = 0.80: 0.78 x 0.8 x 0.8 = 0.50 is floored at 0.7;
        // l_bd = 1080.21 x 0.7 x alpha4 0.7 = 529.30 > l_b,min = 0.3 x 1080.21 = 324.06;
        // min c = 30 + 0.06 x 529.30 = 61.76; N_Rd = pi 16 x 529.30 x 1.61 / 1000 = 42.83, 4 bars.
        // Bottom: 20 mm at 120, cover 50, good bond 2.30: l_b,rqd = 945.18, alpha2 0.78 floored
        // with alpha5 0.80 (0.62): l_bd = 661.63; min c = 69.70.
        {"type 3, ultimate state, floor of alpha2 alpha3 alpha5",
         [](JointInput& in) {
             in = perSection(400, 500);
             in.tipo_applicazione = 3;
             in.stato_limite = LimitState::ultimate;
             in.classe_cls = ConcreteClass::C20_25;
             in.aderenzasup = Bond::poor;
             in.phisup = 16, in.ssup = 100, in.csup = 40, in.alfa3sup = 0.8, in.alfa4sup = 0.7;
             in.phiinf = 20, in.sinf = 120, in.cinf = 50;
             in.ptrasv = 5;
         },
         {{"top lbrqd", &SideResults::lbrqd, true, 1080.21},
          {"top lbmin", &SideResults::lbmin, true, 324.06},
          {"top lbd", &SideResults::lbd, true, 529.30},
          {"top lv", &SideResults::lv, true, 529.30},
          {"top min c", &SideResults::copriferro_min, true, 61.76},
          {"top NRd", &SideResults::NRd, true, 42.83},
          {"top NtotRd", &SideResults::NtotRd, true, 171.32},
          {"top Vm", &SideResults::Vm, true, 287},
          {"bottom lbrqd", &SideResults::lbrqd, false, 945.18},
          {"bottom lbd", &SideResults::lbd, false, 661.63},
          {"bottom min c", &SideResults::copriferro_min, false, 69.70},
          {"bottom Vm", &SideResults::Vm, false, 421}},
         4,
         3},
        // The same joint with the top bars closer, 16 mm at 80 (cover 40), alpha3 = alpha4 = 1 and no
        // transverse pressure. The clear spacing is 80 - 16 = 64, half of it 32 below the cover:
        // c_d = 32, alpha2 = 1 - 0.15 x (32 - 16)/16 = 0.85 (half the centre spacing, 40, would give
        // 0.78); l_bd = 1080.21 x 0.85 = 918.18; min c = 30 + 0.06 x 918.18 = 85.09.
        {"type 3, alpha2 from the clear spacing",
         [](JointInput& in) {
             in = perSection(400, 500);
             in.tipo_applicazione = 3;
             in.stato_limite = LimitState::ultimate;
             in.classe_cls = ConcreteClass::C20_25;
             in.aderenzasup = Bond::poor;
             in.phisup = 16, in.ssup = 80, in.csup = 40, in.alfa3sup = 1, in.alfa4sup = 1;
             in.phiinf = 20, in.sinf = 120, in.cinf = 50;
         },
         {{"top alfa2", &SideResults::alfa2, true, 0.85},
          {"top lbrqd", &SideResults::lbrqd, true, 1080.21},
          {"top lbd", &SideResults::lbd, true, 918.18},
          {"top min c", &SideResults::copriferro_min, true, 85.09},
          // Bottom 20 at 120, cover 50: a/2 = 50 = c, alpha2 = 1 - 0.15 x 30/20 = 0.775, shown 0.78.
          {"bottom alfa2", &SideResults::alfa2, false, 0.78}},
         5,
         3},
        // Type 4, serviceability, per metre, h 400, N -500 at mid-height, RX 910 Quake, cored hole,
        // C40/50. Top 6 bars of 28 mm (cover 60), bottom 10 bars of 16 mm (cover 50, poor bond).
        // y_G = 206.66, e = 6.66 below k_s = 75.38: uncracked, sigma_s = -14.50 N/mm^2,
        // F_s = -53.59 kN; l_b,rqd = 28/4 x 14.50/3.70 = 27.44; compression and type 4: l_b,min =
        // max(0.3 l_b,rqd, 10 x 28, 100, 0.6 l_b,rqd) = 280; min c = max(40 + 0.06 x 280, 2 x 28) = 56.80.
        // Bottom: F_i = -33.28 kN, f_bd = 0.7 x 3.7 = 2.59, l_b,rqd = 25.56, l_b,min = 160.
        {"type 4, axial compression, cored hole",
         [](JointInput& in) {
             in.tipo_applicazione = 4;
             in.NEd = -500;
             in.altezza_esistente = in.altezza_nuova = 400;
             in.prodotto = Product::RX_910_Quake;
             in.perforazione = Drilling::coredHole;
             in.classe_cls = ConcreteClass::C40_50;
             in.phisup = 28, in.ssup = 150, in.csup = 60;
             in.aderenzainf = Bond::poor;
             in.phiinf = 16, in.sinf = 100, in.cinf = 50;
         },
         {{"top SEd", &SideResults::SEd, true, -53.59},
          {"top Asnec", &SideResults::Asnec, true, 123.25},
          {"top lbrqd", &SideResults::lbrqd, true, 27.44},
          {"top alpha2", &SideResults::alfa2, true, 0.83},
          {"top lv", &SideResults::lv, true, 280.00},
          {"top min c", &SideResults::copriferro_min, true, 56.80},
          {"top NRd", &SideResults::NRd, true, 91.13},
          {"top Vm", &SideResults::Vm, true, 698},
          {"bottom SEd", &SideResults::SEd, false, -33.28},
          {"bottom fbd", &SideResults::fbd, false, 2.59},
          {"bottom lv", &SideResults::lv, false, 160.00},
          {"bottom Vm", &SideResults::Vm, false, 217}},
         6,
         10},
        // Type 5, serviceability, 300 x 500 per section, M 80, V 30, strut angle 30 degrees, extent
        // 300, RX 720 compressed-air drilling, C30/37. Top 3 bars of 20 mm, bottom 3 of 16 mm,
        // covers 50. Bending alone: x = 149.43, z = 400.15; F_s = 199.93 + 30/(2 tan 30) = 225.91;
        // l_b,rqd = 5 x 239.69/3.0 = 399.49; half the clear spacing (100 - 20)/2 = 40 below the cover:
        // alpha2 = 1 - 0.15 x (40 - 20)/20 = 0.85, l_bd = 399.49 x 0.85 = 339.57; a_l = 400.15/(2 tan 30)
        // = 346.54; l_v = max(300 + 200, 339.57 + 346.54) = 686.11; min c = 50 + 0.08 l_v = 104.89;
        // N_Rd = pi 20 x 686.11 x 3.0 / 1000 = 129.33.
        // Bottom compressed: F_i = -42.33, l_b,min = 160 wins over l_bd = 65.50.
        {"type 5, shifted tension line",
         [](JointInput& in) {
             in = perSection(300, 500);
             in.tipo_applicazione = 5;
             in.MEd = 80, in.VEd = 30, in.angolo_tirante_puntone = 30, in.estensione_sollecitazione = 300;
             in.perforazione = Drilling::compressedAirHammer;
             in.classe_cls = ConcreteClass::C30_37;
             in.phisup = 20, in.ssup = 100, in.csup = 50;
             in.phiinf = 16, in.sinf = 100, in.cinf = 50;
         },
         {{"top SEd", &SideResults::SEd, true, 225.91},
          {"top sigmasd", &SideResults::sigmasd, true, 239.69},
          {"top lbrqd", &SideResults::lbrqd, true, 399.49},
          {"top alfa2", &SideResults::alfa2, true, 0.85},
          {"top lbd", &SideResults::lbd, true, 339.57},
          {"top dstar", &SideResults::dstar, true, 400.15},
          {"top al", &SideResults::al, true, 346.54},
          {"top lv", &SideResults::lv, true, 686.11},
          {"top min c", &SideResults::copriferro_min, true, 104.89},
          {"top NRd", &SideResults::NRd, true, 129.33},
          {"bottom SEd", &SideResults::SEd, false, -42.33},
          {"bottom lbmin", &SideResults::lbmin, false, 160.00},
          {"bottom lv", &SideResults::lv, false, 160.00}},
         3,
         3},
        // Type 2, serviceability, 400 wide per section, N 200, M 60, V -40, strut angle 22, RX 720
        // hammer drilling with aid, C35/45; existing 600 high (20 mm at 150 top, poor bond, alpha1 0.7;
        // 16 mm at 150 bottom; covers 40), new 400 high, bottom alignment, 16 mm at 100, covers 50.
        // New section cracked with the bottom edge compressed: F_s = 292.96; F_i = -17.10 - 40/(2 tan
        // 22) = -66.60. Top lap: half the clear spacing (100 - 16)/2 = 42 below the cover 50, alpha2 =
        // 1 - 0.15 x 26/16 = 0.756, shown 0.76; l_0 = 428.55 x 0.76 x 1.5 = 488.55 above the existing
        // 482.96 x 0.7 x 0.85 x 1.5 = 431.04 (20 at 150: (150 - 20)/2 = 65 above the cover 40, c_d 40);
        // offset |(600 - 40) - (400 - 50)| = 210 > 64, so l_v = 40 + 488.55 + 146 = 674.55;
        // min c = 30 + 0.02 l_v = 43.49.
        {"type 2, tension and bending, bottom alignment",
         [](JointInput& in) {
             in = perSection(400, 400);
             in.tipo_applicazione = 2;
             in.NEd = 200, in.MEd = 60, in.VEd = -40;
             in.guida_perforazione = true;
             in.classe_cls = ConcreteClass::C35_45;
             in.altezza_esistente = 600;
             in.allineamento_sezione = Alignment::bottom;
             in.Ephisup = 20, in.Essup = 150, in.Ecsup = 40, in.Eaderenzasup = Bond::poor, in.Ealfa1sup = 0.7;
             in.Ephiinf = 16, in.Esinf = 150, in.Ecinf = 40;
             in.phisup = 16, in.ssup = 100, in.csup = 50;
             in.phiinf = 16, in.sinf = 100, in.cinf = 50;
         },
         {{"top SEd", &SideResults::SEd, true, 292.96},
          {"top ESEd", &SideResults::ESEd, true, 216.67},
          {"top Efbd", &SideResults::Efbd, true, 2.38},
          {"top Elbrqd", &SideResults::Elbrqd, true, 482.96},
          {"top El0", &SideResults::El0, true, 431.04},
          {"top alfa2", &SideResults::alfa2, true, 0.76},
          {"top Ealfa2", &SideResults::Ealfa2, true, 0.85},
          {"top l0", &SideResults::l0, true, 488.55},
          {"top sbarre", &SideResults::sbarre, true, 210.00},
          {"top lv", &SideResults::lv, true, 674.55},
          {"top min c", &SideResults::copriferro_min, true, 43.49},
          {"bottom SEd", &SideResults::SEd, false, -66.60},
          {"bottom ESEd", &SideResults::ESEd, false, -51.89},
          {"bottom lv", &SideResults::lv, false, 280.00}},
         4,
         4},
        // Type 1, ultimate state, 1000 x 300, RX 720 hammer drilling, C20/25, existing 12 mm at 200
        // (cover 30), new 12 mm at 200 (cover 40), bottom poor bond. Top: l_b,rqd = 3 x 434.78/2.30 =
        // 567.11, l_0 = 567.11 x 0.70 x 1.5 = 595.47 below the existing 567.11 x 0.78 x 1.5 = 663.52,
        // l_0,min = 0.3 x 1.5 x 567.11 = 255.20, l_v = 30 + 663.52 = 693.52. Bottom: f_bd 1.61,
        // l_b,rqd = 810.15, l_0 = 850.66, l_v = 880.66.
        {"type 1, ultimate state",
         [](JointInput& in) {
             in = perSection(1000, 300);
             in.tipo_applicazione = 1;
             in.stato_limite = LimitState::ultimate;
             in.classe_cls = ConcreteClass::C20_25;
             in.Ephisup = in.Ephiinf = 12, in.Essup = in.Esinf = 200, in.Ecsup = in.Ecinf = 30;
             in.phisup = in.phiinf = 12, in.ssup = in.sinf = 200, in.csup = in.cinf = 40;
             in.aderenzainf = Bond::poor;
         },
         {{"top sigmasd", &SideResults::sigmasd, true, 434.78},
          {"top lbrqd", &SideResults::lbrqd, true, 567.11},
          {"top l0min", &SideResults::l0min, true, 255.20},
          {"top l0", &SideResults::l0, true, 595.47},
          {"top El0", &SideResults::El0, true, 663.52},
          {"top lv", &SideResults::lv, true, 693.52},
          {"top NRd", &SideResults::NRd, true, 60.13},
          {"bottom lbrqd", &SideResults::lbrqd, false, 810.15},
          {"bottom l0min", &SideResults::l0min, false, 364.57},
          {"bottom l0", &SideResults::l0, false, 850.66},
          {"bottom lv", &SideResults::lv, false, 880.66}},
         5,
         5},
    };
}

TEST(HandWorkedJoints, EachApplicationTypeShowsTheNumbersWorkedByHand) {
    for (const HandWorkedJoint& joint : joints()) {
        SCOPED_TRACE(joint.name);
        JointInput in;
        in.altezza_esistente = in.altezza_nuova = 300;
        joint.joint(in);
        const JointCalculation run = calculateJoint(in);
        ASSERT_FALSE(run.stop) << static_cast<int>(run.stop->reason);
        EXPECT_EQ(run.nsup, joint.nsup);
        EXPECT_EQ(run.ninf, joint.ninf);
        for (const Shown& s : joint.shown) {
            const Value& value = (s.top ? run.sup : run.inf).*(s.box);
            ASSERT_TRUE(value.has_value()) << s.what;
            EXPECT_NEAR(*value, s.expected, 0.0051) << s.what;
        }
    }
}

} // namespace
} // namespace tenacor::rebar::calculation
