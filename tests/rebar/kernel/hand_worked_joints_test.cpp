// Whole joints of each application type worked through by hand from EN 1992-1-1 (8.4 to 8.7),
// the shift rule of 9.2.1.3 and the TR 023 cover, with the bond strengths and certified lengths of
// the product tables: the numbers an engineer checks on the result windows.
#include "rebar/kernel/rebar_calculation.h"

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
    double nsup, ninf;
};

JointInput perSection(double width, double height) {
    JointInput in;
    in.modalita_carico = LoadMode::perSection;
    in.larghezza_esistente = in.larghezza_nuova = width;
    in.altezza_esistente = in.altezza_nuova = height;
    in.angolo_tirante_puntone = 22;
    return in;
}

// The joint of the cover example: type 1 per metre, RX 720 hammer drilling with drilling aid, C25/30,
// existing and new slab 300 high, existing 12 mm bars at 200 (cover 30), new 16 mm bars at s with
// cover 40 top and bottom; N -100, M 65.
void coverExample(JointInput& in, double s) {
    in.tipo_applicazione = 1;
    in.NEd = -100, in.MEd = 65;
    in.guida_perforazione = true;
    in.classe_cls = ConcreteClass::C25_30;
    in.Ephisup = in.Ephiinf = 12, in.Essup = in.Esinf = 200, in.Ecsup = in.Ecinf = 30;
    in.phisup = in.phiinf = 16, in.ssup = in.sinf = s, in.csup = in.cinf = 40;
}

// An anchorage at the ultimate state, 400 x 500 per section, RX 720 hammer drilling without aid,
// C20/25: top 16 mm bars at 100 with cover 40 and poor bond, bottom 20 mm bars at 120 with cover 50.
JointInput ultimateAnchorage(int type) {
    JointInput in = perSection(400, 500);
    in.tipo_applicazione = type;
    in.stato_limite = LimitState::ultimate;
    in.classe_cls = ConcreteClass::C20_25;
    in.aderenzasup = Bond::poor;
    in.phisup = 16, in.ssup = 100, in.csup = 40;
    in.phiinf = 20, in.sinf = 120, in.cinf = 50;
    return in;
}

std::vector<HandWorkedJoint> joints() {
    return {
        // Type 1, serviceability, per metre: RX 720, hammer drilling with drilling aid, C25/30, good
        // bond, top alignment; existing and new slab 300 high, existing 12 mm at 200 (cover 30), new
        // 16 mm at 200 with cover 40 top and bottom; N -100, M 65. The covers are clear covers: the
        // new bars' axes lie at 40 + 8 = 48 from the faces (d = 252), the existing ones' at 36.
        // Bars: trunc((1000 - 80 - 16) / 200) + 1 = 5, A_s = A_i = 5 x pi 16^2 / 4 = 1005.31.
        // Homogenised: A_id = 300000 + 2 x 15 x 1005.31 = 330159.29, y_G = 150, J = 1000 x 300^3 / 12 +
        // 2 x 15 x 1005.31 x 102^2 = 2.56378e9, k_s = J / A_id / 150 = 51.77; e = 65 / 100 x 1000 = 650 >
        // k_s: cracked, bottom edge compressed, the force 650 - 150 = 500 beyond it. x^3 + 1500 x^2 +
        // K1 x - K0 = 0 with K1 = 0.09 x 1005.31 x (752 + 548) = 117621.2, K0 = 0.09 x 1005.31 x
        // (252 x 752 + 48 x 548) = 19525847: x = 80.011. S_n = 500 x^2 + 15079.64 (x - 48) - 15079.64
        // (252 - x) = 1090061; sigma_c = -100 x / S_n = -0.0073400; sigma_s = 15 sigma_c (x - 252) / x =
        // 0.236668 kN/mm^2; S_Ed = 0.236668 x 1005.31 = 237.93 (229.02 with the axis at the cover).
        // A_s,nec = 237.93 / 434.78 x 1000 = 547.24, sigma_sd = 237.93 x 1000 / 1005.31 = 236.67,
        // l_b,rqd = 4 x 236.67 / 2.70 = 350.62. Existing: x = 66.212, S_Ed = 0.384995 x 565.49 = 217.71,
        // l_b,rqd = 3 x 384.99 / 2.70 = 427.77. alpha2 = 0.78 on both (c_d = cover), l_0 = 350.62 x 0.78 x
        // 1.5 = 410.23 below the existing 427.77 x 0.78 x 1.5 = 500.49; offset of the axes |36 - 48| =
        // 12; l_v = 30 + 500.49 = 530.49; N_Rd = pi 16 x 530.49 x 2.70 / 1000 = 72.00.
        {"type 1, bar axes half a diameter inside the covers",
         [](JointInput& in) { coverExample(in, 200); },
         {{"top SEd", &SideResults::SEd, true, 237.93},
          {"top Aseff", &SideResults::Aseff, true, 1005.31},
          {"top Asnec", &SideResults::Asnec, true, 547.24},
          {"top sigmasd", &SideResults::sigmasd, true, 236.67},
          {"top lbrqd", &SideResults::lbrqd, true, 350.62},
          {"top ESEd", &SideResults::ESEd, true, 217.71},
          {"top Elbrqd", &SideResults::Elbrqd, true, 427.77},
          {"top l0", &SideResults::l0, true, 410.23},
          {"top El0", &SideResults::El0, true, 500.49},
          {"top sbarre", &SideResults::sbarre, true, 12.00},
          {"top lv", &SideResults::lv, true, 530.49},
          {"top NRd", &SideResults::NRd, true, 72.00},
          {"bottom SEd", &SideResults::SEd, false, -44.28},
          {"bottom ESEd", &SideResults::ESEd, false, -33.26}},
         5,
         5},
        // Type 3, ultimate state, 400 x 500, RX 720 hammer drilling without aid, C20/25.
        // Top: 16 mm at 100, cover 40, poor bond: f_bd = 0.7 x 2.3 = 1.61; from the shown sigma_sd
        // l_b,rqd = 16/4 x 434.78/1.61 = 1080.20; alpha2 = 1 - 0.15 x (40 - 16)/16 = 0.775, shown 0.78,
        // alpha3 0.80, alpha5 = 1 - 0.04 x 5 = 0.80: 0.78 x 0.8 x 0.8 = 0.50 is floored at 0.7;
        // l_bd = 1080.20 x 0.7 x alpha4 0.7 = 529.30 > l_b,min = 0.3 x 1080.20 = 324.06;
        // min c = 30 + 0.06 x 529.30 = 61.76; N_Rd = pi 16 x 529.30 x 1.61 / 1000 = 42.83;
        // trunc((400 - 80 - 16) / 100) + 1 = 4 bars.
        // Bottom: 20 mm at 120, cover 50, good bond 2.30: l_b,rqd = 5 x 434.78/2.30 = 945.17, alpha2
        // 0.78 floored with alpha5 0.80 (0.62): l_bd = 945.17 x 0.7 = 661.62; min c = 69.70;
        // trunc((400 - 100 - 20) / 120) + 1 = 3 bars.
        {"type 3, ultimate state, floor of alpha2 alpha3 alpha5",
         [](JointInput& in) {
             in = ultimateAnchorage(3);
             in.alfa3sup = 0.8, in.alfa4sup = 0.7;
             in.ptrasv = 5;
         },
         {{"top lbrqd", &SideResults::lbrqd, true, 1080.20},
          {"top lbmin", &SideResults::lbmin, true, 324.06},
          {"top lbd", &SideResults::lbd, true, 529.30},
          {"top lv", &SideResults::lv, true, 529.30},
          {"top min c", &SideResults::copriferro_min, true, 61.76},
          {"top NRd", &SideResults::NRd, true, 42.83},
          {"top NtotRd", &SideResults::NtotRd, true, 171.32},
          {"top Vm", &SideResults::Vm, true, 287},
          {"bottom lbrqd", &SideResults::lbrqd, false, 945.17},
          {"bottom lbd", &SideResults::lbd, false, 661.62},
          {"bottom min c", &SideResults::copriferro_min, false, 69.70},
          {"bottom Vm", &SideResults::Vm, false, 421}},
         4,
         3},
        // The same joint with the top bars closer, 16 mm at 80 (cover 40), alpha3 = alpha4 = 1 and no
        // transverse pressure. The clear spacing is 80 - 16 = 64, half of it 32 below the cover:
        // c_d = 32, alpha2 = 1 - 0.15 x (32 - 16)/16 = 0.85 (half the centre spacing, 40, would give
        // 0.78); l_bd = 1080.20 x 0.85 = 918.17; min c = 30 + 0.06 x 918.17 = 85.09.
        {"type 3, alpha2 from the clear spacing",
         [](JointInput& in) {
             in = ultimateAnchorage(3);
             in.ssup = 80;
         },
         {{"top alfa2", &SideResults::alfa2, true, 0.85},
          {"top lbrqd", &SideResults::lbrqd, true, 1080.20},
          {"top lbd", &SideResults::lbd, true, 918.17},
          {"top min c", &SideResults::copriferro_min, true, 85.09},
          // Bottom 20 at 120, cover 50: a/2 = 50 = c, alpha2 = 1 - 0.15 x 30/20 = 0.775, shown 0.78.
          {"bottom alfa2", &SideResults::alfa2, false, 0.78}},
         4,
         3},
        // Type 4, serviceability, per metre, h 400, N -500 at mid-height, RX 910 Quake, cored hole,
        // C40/50. A metre holds 1000 / 150 = 6.67 bars of 28 mm on top (cover 60, axis 74) and
        // 1000 / 100 = 10 of 16 mm at the bottom (cover 50, axis 58, poor bond): A_s = 6.667 x 615.75 =
        // 4105.01, A_i = 10 x 201.06 = 2010.62. A_id = 400000 + 15 x 6115.63 = 491734.51, y_G = 207.07,
        // e = 7.07 below k_s = 72.67: uncracked, sigma_s = 15 (-500 / A_id + 500 x 7.07 x 118.93 / J) =
        // -14.34 N/mm^2 with J = 6.89446e9, F_s = -0.0143376 x 4105.01 = -58.86 kN, A_s,nec = 58.86 /
        // 434.78 x 1000 = 135.38; sigma_sd = 58.86 x 1000 / 4105.01 = 14.34, l_b,rqd = 28/4 x 14.34/3.70 =
        // 27.13. In compression alpha2 = alpha3 = alpha5 = 1: l_bd = 27.13, l_b,min = max(0.6 l_b,rqd,
        // 10 x 28, 100) = 280; min c = max(40 + 0.06 x 280, 2 x 28) = 56.80; N_Rd = pi 28 x 280 x 3.70 /
        // 1000 = 91.13, N_tot,Rd = 6.667 x 91.13 = 607.53; V_m = 6.667 x 1.2 (35^2 - 28^2) pi 280 / 4000
        // = 775.85. Bottom: F_i = -0.0163984 x 2010.62 = -32.97 kN, f_bd = 0.7 x 3.7 = 2.59, l_b,rqd =
        // 4 x 16.40/2.59 = 25.33, l_b,min = 160; V_m = 10 x 1.2 (20^2 - 16^2) pi 160 / 4000 = 217.15.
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
         {{"top SEd", &SideResults::SEd, true, -58.86},
          {"top Aseff", &SideResults::Aseff, true, 4105.01},
          {"top Asnec", &SideResults::Asnec, true, 135.38},
          {"top lbrqd", &SideResults::lbrqd, true, 27.13},
          {"top alpha2", &SideResults::alfa2, true, 1.00},
          {"top lbd", &SideResults::lbd, true, 27.13},
          {"top lv", &SideResults::lv, true, 280.00},
          {"top min c", &SideResults::copriferro_min, true, 56.80},
          {"top NRd", &SideResults::NRd, true, 91.13},
          {"top NtotRd", &SideResults::NtotRd, true, 607.53},
          {"top Vm", &SideResults::Vm, true, 776},
          {"bottom SEd", &SideResults::SEd, false, -32.97},
          {"bottom Aseff", &SideResults::Aseff, false, 2010.62},
          {"bottom fbd", &SideResults::fbd, false, 2.59},
          {"bottom lbrqd", &SideResults::lbrqd, false, 25.33},
          {"bottom lv", &SideResults::lv, false, 160.00},
          {"bottom Vm", &SideResults::Vm, false, 217}},
         1000.0 / 150,
         10},
        // Type 5, serviceability, 300 x 500 per section, M 80, V 30, strut angle 30 degrees, extent
        // 300, RX 720 compressed-air drilling, C30/37. Covers 50: top trunc((300 - 100 - 20) / 100) + 1 =
        // 2 bars of 20 mm (axis 60), bottom trunc((300 - 100 - 16) / 100) + 1 = 2 of 16 mm (axis 58).
        // Bending alone: x = 129.12, z = 394.77; F_s = 0.32253 x 628.32 + 30/(2 tan 30) = 202.65 +
        // 25.98 = 228.63; sigma_sd = 228.63 x 1000 / 628.32 = 363.88; l_b,rqd = 5 x 363.88/3.0 = 606.47;
        // half the clear spacing (100 - 20)/2 = 40 below the cover: alpha2 = 1 - 0.15 x (40 - 20)/20 =
        // 0.85, l_bd = 606.47 x 0.85 = 515.50; a_l = 394.77/(2 tan 30) = 341.88; l_v = max(300 + 341.88 +
        // 200, 515.50 + 341.88) = 857.38; min c = 50 + 0.08 l_v = 118.59; N_Rd = pi 20 x 857.38 x 3.0 / 1000
        // = 161.61. Bottom compressed: F_i = -0.073789 x 402.12 = -29.67, sigma_sd = 29.67 x 1000 / 402.12
        // = 73.78, l_b,rqd = 4 x 73.78/3.0 = 98.37; the compression column (alpha2 = alpha3 = alpha5 = 1)
        // leaves l_bd = 98.37, and l_b,min = max(0.6 x 98.37, 160, 100) = 160 wins.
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
         {{"top SEd", &SideResults::SEd, true, 228.63},
          {"top sigmasd", &SideResults::sigmasd, true, 363.88},
          {"top lbrqd", &SideResults::lbrqd, true, 606.47},
          {"top alfa2", &SideResults::alfa2, true, 0.85},
          {"top lbd", &SideResults::lbd, true, 515.50},
          {"top dstar", &SideResults::dstar, true, 394.77},
          {"top al", &SideResults::al, true, 341.88},
          {"top lv", &SideResults::lv, true, 857.38},
          {"top min c", &SideResults::copriferro_min, true, 118.59},
          {"top NRd", &SideResults::NRd, true, 161.61},
          {"bottom SEd", &SideResults::SEd, false, -29.67},
          {"bottom lbmin", &SideResults::lbmin, false, 160.00},
          {"bottom alfa2", &SideResults::alfa2, false, 1.00},
          {"bottom lbd", &SideResults::lbd, false, 98.37},
          {"bottom lv", &SideResults::lv, false, 160.00}},
         2,
         2},
        // Type 2, serviceability, 400 wide per section, N 200 at mid-height, M 60, V -30, strut angle
        // 22, RX 720 hammer drilling with aid, C35/45; existing 600 high (20 mm at 150 top, poor bond,
        // alpha1 0.7, axis 50; 16 mm at 150 bottom, axis 48; covers 40), new 400 high, bottom
        // alignment, 16 mm at 90, covers 50 (axes 58): trunc((400 - 100 - 16) / 90) + 1 = 4 bars a layer.
        // New section cracked with the bottom edge compressed (the force 300 above mid-height, beyond
        // the top edge): x = 69.37, top 0.37360 x 804.25 = 300.47, which the shear pulls by 30 / (2 tan
        // 22) = 37.13 whatever its sign: F_s = 337.60, A_s,nec = 337.60 / 434.78 x 1000 = 776.48,
        // sigma_sd = 337.60 x 1000 / 804.25 = 419.77, l_b,rqd = 4 x 419.77/3.40 = 493.85; the compressed
        // bottom bars keep F_i = -0.015585 x 804.25 = -12.53.
        // Existing section, N at its mid-height 300, so the force lies at its top edge: x = 52.95, top
        // 218.86 + 37.13 = 255.99 kN on 942.48 mm² (588.78 needed), f_bd = 0.7 x 3.4 = 2.38, sigma_sd =
        // 255.99 x 1000 / 942.48 = 271.61, l_b,rqd = 5 x 271.61/2.38 = 570.61. Its bottom chord is
        // compressed by 218.8643 - 200 = 18.8643 only (its bars by 1.40), which the struts' 37.1263
        // outweigh: the bottom bars are pulled by 37.1263 - 18.8643 = 18.26.
        // Top lap: half the clear spacing (90 - 16)/2 = 37 below the cover 50, alpha2 = 1 - 0.15 x
        // 21/16 = 0.803, shown 0.80; l_0 = 493.85 x 0.80 x 1.5 = 592.62 above the existing 570.61 x 0.7
        // x 0.85 x 1.5 = 509.27 (20 at 150: (150 - 20)/2 = 65 above the cover 40, c_d 40); offset
        // between the axes |(600 - 50) - (400 - 58)| = 208 > 64, so l_v = 40 + 592.62 + 144 = 776.62;
        // min c = 30 + 0.02 l_v = 45.53.
        {"type 2, tension and bending, bottom alignment",
         [](JointInput& in) {
             in = perSection(400, 400);
             in.tipo_applicazione = 2;
             in.NEd = 200, in.MEd = 60, in.VEd = -30;
             in.guida_perforazione = true;
             in.classe_cls = ConcreteClass::C35_45;
             in.altezza_esistente = 600;
             in.allineamento_sezione = Alignment::bottom;
             in.Ephisup = 20, in.Essup = 150, in.Ecsup = 40, in.Eaderenzasup = Bond::poor, in.Ealfa1sup = 0.7;
             in.Ephiinf = 16, in.Esinf = 150, in.Ecinf = 40;
             in.phisup = 16, in.ssup = 90, in.csup = 50;
             in.phiinf = 16, in.sinf = 90, in.cinf = 50;
         },
         {{"top SEd", &SideResults::SEd, true, 337.60},
          {"top Asnec", &SideResults::Asnec, true, 776.48},
          {"top sigmasd", &SideResults::sigmasd, true, 419.77},
          {"top lbrqd", &SideResults::lbrqd, true, 493.85},
          {"top ESEd", &SideResults::ESEd, true, 255.99},
          {"top Efbd", &SideResults::Efbd, true, 2.38},
          {"top Esigmasd", &SideResults::Esigmasd, true, 271.61},
          {"top Elbrqd", &SideResults::Elbrqd, true, 570.61},
          {"top El0", &SideResults::El0, true, 509.27},
          {"top alfa2", &SideResults::alfa2, true, 0.80},
          {"top Ealfa2", &SideResults::Ealfa2, true, 0.85},
          {"top l0", &SideResults::l0, true, 592.62},
          {"top sbarre", &SideResults::sbarre, true, 208.00},
          {"top lv", &SideResults::lv, true, 776.62},
          {"top min c", &SideResults::copriferro_min, true, 45.53},
          {"bottom SEd", &SideResults::SEd, false, -12.53},
          {"bottom ESEd", &SideResults::ESEd, false, 18.26},
          {"bottom sbarre", &SideResults::sbarre, false, 10.00},
          {"bottom lv", &SideResults::lv, false, 280.00}},
         4,
         4},
        // Type 1, ultimate state, 1000 x 300, RX 720 hammer drilling, C25/30, existing 12 mm at 200
        // (cover 30), new 12 mm at 200 (cover 40), bottom poor bond. Top: l_b,rqd = 3 x 434.78/2.70 =
        // 483.09, l_0 = 483.09 x 0.70 x 1.5 = 507.24 below the existing 483.09 x 0.78 x 1.5 = 565.22,
        // l_0,min = 0.3 x 1.5 x 483.09 = 217.39, l_v = 30 + 565.22 = 595.22, N_Rd = pi 12 x 595.22 x
        // 2.70 / 1000 = 60.59. Bottom: f_bd = 0.7 x 2.7 = 1.89, l_b,rqd = 3 x 434.78/1.89 = 690.13,
        // l_0,min = 310.56, l_0 = 690.13 x 0.70 x 1.5 = 724.64, l_v = 754.64.
        {"type 1, ultimate state",
         [](JointInput& in) {
             in = perSection(1000, 300);
             in.tipo_applicazione = 1;
             in.stato_limite = LimitState::ultimate;
             in.classe_cls = ConcreteClass::C25_30;
             in.Ephisup = in.Ephiinf = 12, in.Essup = in.Esinf = 200, in.Ecsup = in.Ecinf = 30;
             in.phisup = in.phiinf = 12, in.ssup = in.sinf = 200, in.csup = in.cinf = 40;
             in.aderenzainf = Bond::poor;
         },
         {{"top sigmasd", &SideResults::sigmasd, true, 434.78},
          {"top lbrqd", &SideResults::lbrqd, true, 483.09},
          {"top l0min", &SideResults::l0min, true, 217.39},
          {"top l0", &SideResults::l0, true, 507.24},
          {"top El0", &SideResults::El0, true, 565.22},
          {"top lv", &SideResults::lv, true, 595.22},
          {"top NRd", &SideResults::NRd, true, 60.59},
          {"bottom lbrqd", &SideResults::lbrqd, false, 690.13},
          {"bottom l0min", &SideResults::l0min, false, 310.56},
          {"bottom l0", &SideResults::l0, false, 724.64},
          {"bottom lv", &SideResults::lv, false, 754.64}},
         5,
         5},
        // The first joint with the new 16 mm bars at 300 instead of 200, per metre: a metre of the
        // joint holds 1000 / 300 = 3.33 bars of each layer, A_s = A_i = 3.333 x pi 16^2 / 4 = 670.21.
        // A_id = 300000 + 30 x 670.21 = 320106.19, y_G = 150, J = 2.25e9 + 30 x 670.21 x 102^2 =
        // 2.45918e9, k_s = 51.22 < e = 650: cracked, the force 500 beyond the bottom edge; K1 = 0.09 x
        // 670.21 x 1300 = 78414.2, K0 = 0.09 x 670.21 x 215808 = 13017232: x = 69.455; S_n = 500 x^2 +
        // 15 x 670.21 (2 x - 300) = 792525, sigma_c = -100 x / S_n = -0.0087637, sigma_s = 15 sigma_c
        // (x - 252) / x = 0.345501 kN/mm^2: S_Ed = 0.345501 x 670.21 = 231.56, A_s,nec = 231.56 / 434.78 x
        // 1000 = 532.59, sigma_sd = 231.56 x 1000 / 670.21 = 345.50, l_b,rqd = 4 x 345.50 / 2.70 = 511.85
        // (four bars, trunc(904 / 300) + 1, would give 804.25, 291.41 and 431.72). l_0 = 511.85 x 0.78 x
        // 1.5 = 598.86 above the existing 500.49 (existing bars 5 a metre, as before); l_v = 30 + 598.86
        // = 628.86; N_Rd = pi 16 x 628.86 x 2.70 / 1000 = 85.35, N_tot,Rd = 3.333 x 85.35 = 284.50;
        // V_m = 3.333 x 1.2 (20^2 - 16^2) pi 628.86 / 4000 = 284.49. Bottom: sigma_i = -0.040607,
        // S_Ed = -27.22.
        {"type 1 per metre, new bars at 300: 3.33 bars a metre",
         [](JointInput& in) { coverExample(in, 300); },
         {{"top Aseff", &SideResults::Aseff, true, 670.21},
          {"top SEd", &SideResults::SEd, true, 231.56},
          {"top Asnec", &SideResults::Asnec, true, 532.59},
          {"top sigmasd", &SideResults::sigmasd, true, 345.50},
          {"top lbrqd", &SideResults::lbrqd, true, 511.85},
          {"top EAseff", &SideResults::EAseff, true, 565.49},
          {"top El0", &SideResults::El0, true, 500.49},
          {"top l0", &SideResults::l0, true, 598.86},
          {"top lv", &SideResults::lv, true, 628.86},
          {"top NRd", &SideResults::NRd, true, 85.35},
          {"top NtotRd", &SideResults::NtotRd, true, 284.50},
          {"top Vm", &SideResults::Vm, true, 284},
          {"bottom Aseff", &SideResults::Aseff, false, 670.21},
          {"bottom SEd", &SideResults::SEd, false, -27.22}},
         1000.0 / 300,
         1000.0 / 300},
        // The existing bars per metre too: 12 mm at 300 give 1000 / 300 x pi 12^2 / 4 = 376.99 a metre.
        {"type 1 per metre, existing bars at 300",
         [](JointInput& in) {
             in.tipo_applicazione = 1;
             in.MEd = 10;
             in.Ephisup = in.Ephiinf = 12, in.Essup = in.Esinf = 300, in.Ecsup = in.Ecinf = 30;
             in.phisup = in.phiinf = 12, in.ssup = in.sinf = 200, in.csup = in.cinf = 40;
         },
         {{"top EAseff", &SideResults::EAseff, true, 376.99},
          {"bottom EAseff", &SideResults::EAseff, false, 376.99},
          {"top Aseff", &SideResults::Aseff, true, 565.49}},
         5,
         5},
        // Members in compression (type 4) at the ultimate state take the compression column of Table
        // 8.2, 400 x 500, RX 720 hammer drilling, C20/25. Top 16 mm at 100, cover 40, poor bond: l_b,rqd =
        // 16/4 x 434.78/1.61 = 1080.20; alpha1 = alpha2 = alpha3 = alpha5 = 1 (alpha2 would be 0.78 in
        // tension): l_bd = l_b,rqd = 1080.20, l_b,min = 0.6 x 1080.20 = 648.12, l_v = 1080.20. Bottom 20 mm
        // at 120, cover 50, good bond: l_b,rqd = 5 x 434.78/2.30 = 945.17 = l_bd, l_b,min = 567.10.
        {"type 4, ultimate state, compression column",
         [](JointInput& in) { in = ultimateAnchorage(4); },
         {{"top alfa1", &SideResults::alfa1, true, 1.00},
          {"top alfa2", &SideResults::alfa2, true, 1.00},
          {"top alfa3", &SideResults::alfa3, true, 1.00},
          {"top alfa5", &SideResults::alfa5, true, 1.00},
          {"top lbrqd", &SideResults::lbrqd, true, 1080.20},
          {"top lbd", &SideResults::lbd, true, 1080.20},
          {"top lbmin", &SideResults::lbmin, true, 648.12},
          {"top lv", &SideResults::lv, true, 1080.20},
          {"bottom alfa2", &SideResults::alfa2, false, 1.00},
          {"bottom lbd", &SideResults::lbd, false, 945.17},
          {"bottom lbmin", &SideResults::lbmin, false, 567.10},
          {"bottom lv", &SideResults::lv, false, 945.17}},
         4,
         3},
        // The same with alpha3 0.8 typed, alpha4 0.7 and a transverse pressure of 5 MPa: alpha3 and
        // alpha5 show 1 as they count, alpha4 stays 0.7: l_bd = 1080.20 x 0.7 = 756.14 (in tension the
        // floor of alpha2 alpha3 alpha5 gave 1080.20 x 0.7 x 0.7 = 529.30).
        {"type 4, ultimate state, only alpha4 shortens",
         [](JointInput& in) {
             in = ultimateAnchorage(4);
             in.alfa3sup = 0.8, in.alfa4sup = 0.7;
             in.ptrasv = 5;
         },
         {{"top alfa3", &SideResults::alfa3, true, 1.00},
          {"top alfa4", &SideResults::alfa4, true, 0.70},
          {"top alfa5", &SideResults::alfa5, true, 1.00},
          {"top lbd", &SideResults::lbd, true, 756.14},
          {"top lv", &SideResults::lv, true, 756.14},
          {"bottom alfa5", &SideResults::alfa5, false, 1.00},
          {"bottom lbd", &SideResults::lbd, false, 945.17}},
         4,
         3},
        // A bar of 12 mm in compression in C25/30, good bond, c_d = 35 (cover 35, half the clear spacing
        // (100 - 12) / 2 = 44): l_bd = l_b,rqd = 12/4 x 434.78/2.70 = 483.09 (alpha2 = 1 - 0.15 x 23 / 12
        // = 0.71 in tension would give 342.99); l_b,min = max(0.6 x 483.09, 120, 100) = 289.85.
        {"type 4, ultimate state, 12 mm in C25/30",
         [](JointInput& in) {
             in = ultimateAnchorage(4);
             in.classe_cls = ConcreteClass::C25_30;
             in.aderenzasup = Bond::good;
             in.phisup = in.phiinf = 12, in.ssup = in.sinf = 100, in.csup = in.cinf = 35;
         },
         {{"top alfa2", &SideResults::alfa2, true, 1.00},
          {"top lbrqd", &SideResults::lbrqd, true, 483.09},
          {"top lbd", &SideResults::lbd, true, 483.09},
          {"top lbmin", &SideResults::lbmin, true, 289.85},
          {"top lv", &SideResults::lv, true, 483.09}},
         4,
         4},
        // A lap in compression: type 1 per metre under N -3000 alone, 12 mm bars at 200 on both sides
        // (new cover 40, existing cover 30, the existing alpha1 0.7 chosen for hooked bars). y_G = 150:
        // sigma = 15 x -3000 / (300000 + 30 x 565.49) = -0.141972 kN/mm^2 in every bar, S_Ed = -80.28,
        // sigma_sd = 80.28 x 1000 / 565.49 = 141.97, l_b,rqd = 3 x 141.97 / 2.70 = 157.74 for the new and
        // the existing bars. Both sets in compression take alpha1 = alpha2 = alpha3 = alpha5 = 1 (hooks
        // do not help in compression): l_0 = El_0 = 157.74 x 1.5 = 236.61, above l_0,min = 200 (in
        // tension 200 and 157.74 x 0.7 x 0.78 x 1.5 = 129.19, both raised to 200); l_v = 30 + 236.61 =
        // 266.61.
        {"type 1, lap in compression",
         [](JointInput& in) {
             in.tipo_applicazione = 1;
             in.NEd = -3000;
             in.Ephisup = in.Ephiinf = 12, in.Essup = in.Esinf = 200, in.Ecsup = in.Ecinf = 30;
             in.Ealfa1sup = in.Ealfa1inf = 0.7;
             in.phisup = in.phiinf = 12, in.ssup = in.sinf = 200, in.csup = in.cinf = 40;
         },
         {{"top SEd", &SideResults::SEd, true, -80.28},
          {"top lbrqd", &SideResults::lbrqd, true, 157.74},
          {"top alfa2", &SideResults::alfa2, true, 1.00},
          {"top l0", &SideResults::l0, true, 236.61},
          {"top ESEd", &SideResults::ESEd, true, -80.28},
          {"top Elbrqd", &SideResults::Elbrqd, true, 157.74},
          {"top Ealfa1", &SideResults::Ealfa1, true, 1.00},
          {"top Ealfa2", &SideResults::Ealfa2, true, 1.00},
          {"top El0", &SideResults::El0, true, 236.61},
          {"top lv", &SideResults::lv, true, 266.61},
          {"bottom l0", &SideResults::l0, false, 236.61},
          {"bottom El0", &SideResults::El0, false, 236.61},
          {"bottom lv", &SideResults::lv, false, 266.61}},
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
        const JointOutcome run = calculateJoint(in);
        ASSERT_TRUE(run.ok()) << static_cast<int>(run.error().kind.reason);
        EXPECT_DOUBLE_EQ(run->nsup, joint.nsup);
        EXPECT_DOUBLE_EQ(run->ninf, joint.ninf);
        for (const Shown& s : joint.shown) {
            const Value& value = (s.top ? run->sup : run->inf).*(s.box);
            ASSERT_TRUE(value.has_value()) << s.what;
            EXPECT_NEAR(*value, s.expected, 0.0051) << s.what;
        }
    }
}

} // namespace
} // namespace tenacor::rebar::calculation
