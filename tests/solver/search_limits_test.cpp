// What the search may hand on: the moment band, the sign of the target against the load, the
// admissible offsets of a fixed-curvature plane, and the runs that must end without "cur.out".
#include "equilibrium_check.h"
#include "input_reader.h"
#include "material_laws.h"
#include "section_geometry.h"
#include "solver_run.h"
#include "strain_plane.h"
#include "test_folder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace solver {
namespace {

struct PlaceCase {
    double moment; // [Nmm]
    double target; // [Nmm]
    MomentPlace place;
};

// Force tolerance 1000: a shortfall below it counts as reached; above, 1 % of the target.
TEST(MomentBand, PlacesAMomentAgainstTheTarget) {
    const PlaceCase cases[] = {
        {10.0e6, 10.0e6, MomentPlace::within},     {10.09e6, 10.0e6, MomentPlace::within},
        {10.11e6, 10.0e6, MomentPlace::above},     {9.9995e6, 10.0e6, MomentPlace::within},
        {9.99e6, 10.0e6, MomentPlace::below},      {-10.05e6, -10.0e6, MomentPlace::within},
        {-10.2e6, -10.0e6, MomentPlace::above},    {-9.0e6, -10.0e6, MomentPlace::below},
        {10.0e6, -10.0e6, MomentPlace::wrongSign}, {-500.0, 300.0, MomentPlace::within},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(placeMoment(c.moment, c.target, 1000.0), c.place) << c.moment << " against " << c.target;
    }
}

struct SignCase {
    double axial; // [N] compression positive
    double ex;
    double ey;
    double target; // [Nmm]
    bool follows;
};

// The moment of N about axis 1 has the sign of N ey (axis 2, N ex, when ey is 0).
TEST(TargetSign, FollowsTheMomentOfTheEccentricLoad) {
    const SignCase cases[] = {
        {20000, 0.2, -0.5, -10e6, true},    // plain orientation, compression
        {-12000, 0.4167, 0.25, -3e6, true}, // group A of a tension
        {-80000, 0, 0.05, -4e6, true},
        {20000, 0.1, 0, 20e6, true}, // about axis 2
        {20000, 0.1, 0, -20e6, false},
        {1, 2, -3, -3e6, true}, // NSd = 0 written with ey = -M1
        {1, 2, 3, -3e6, false}, // NSd = 0 written with ey = M1
        {1, 2, 0, 2e6, true},   // NSd = 0, MSd1 = 0: target +M2 10^6
        {0, 0, 0.1, 5e6, true}, // a nil N bends towards its eccentricity
    };
    for (const SignCase& c : cases) {
        InputModel model;
        model.axialForce = c.axial;
        model.ex = c.ex;
        model.ey = c.ey;
        model.targetMoment = c.target;
        EXPECT_EQ(targetFollowsLoad(model), c.follows)
            << c.axial << " " << c.ex << " " << c.ey << " " << c.target;
    }
}

ElasticStart cleanedLoad(double ex, double ey) {
    const CleanEccentricities clean = cleanEccentricities(ex, ey);
    ElasticStart start;
    start.ex = clean.ex;
    start.ey = clean.ey;
    start.eyCleared = clean.eyCleared;
    const double aimEx = clean.eyCleared ? ex : clean.ex;
    const double aimEy = clean.eyCleared ? ey : clean.ey;
    start.targetRatio = aimEx == 0.0 ? 0.0 : aimEy / aimEx;
    return start;
}

// The target vector: the target on its axis, the other moment from the load's own direction.
TEST(MomentVector, TargetTakesTheOtherMomentFromTheLoad) {
    struct Case {
        double ex;
        double ey;
        int axis;
        double target; // on the compared axis [Nmm]
        double m1;     // the vector expected [Nmm]
        double m2;
    };
    const Case cases[] = {
        {0.2, -0.5, 1, -10e6, -10e6, 4e6},       // M2 = M1 ex/ey
        {5.0 / 12.0, 0.25, 1, -3e6, -3e6, -5e6}, // N = -12 kN, M1 = -3, M2 = 5 kNm
        {0.0, 0.05, 1, -4e6, -4e6, 0.0},         // ex = 0: no moment about axis 2
        {0.1, 0.0, 2, 20e6, 0.0, 20e6},          // ey = 0: no moment about axis 1
        {0.75, -0.01, 2, 15e6, -0.2e6, 15e6},    // ey dropped: the target carried to axis 2
        {0.001, 0.2, 1, 3e6, 3e6, 0.0},          // ex dropped: along axis 1 alone
    };
    for (const Case& c : cases) {
        const MomentVector v = targetMomentVector(c.axis, c.target, cleanedLoad(c.ex, c.ey));
        EXPECT_NEAR(v.m1, c.m1, 1e-6 * std::abs(c.target)) << c.ex << " " << c.ey;
        EXPECT_NEAR(v.m2, c.m2, 1e-6 * std::abs(c.target)) << c.ex << " " << c.ey;
    }
}

// Within 1 % of the length of the target vector, whichever way the miss points. Each "off" state
// below meets the ratio tolerance 0.5 of the search and, on the compared axis, the moment band.
TEST(MomentVector, ReachedWithinOnePercentOfItsLength) {
    struct Case {
        const char* name;
        MomentVector target;
        double m1;
        double m2;
        bool reached;
    };
    // |(-10, 4)| = 10.7703e6: 1 % is 107.7e3; 2 % is 215.4e3, (80e3, 200e3) across the load.
    const MomentVector biaxial{-10e6, 4e6};
    const Case cases[] = {
        {"on target", biaxial, -10e6, 4e6, true},
        {"0.5 % longer", biaxial, -10.05e6, 4.02e6, true},
        {"0.99 % longer", biaxial, -10.099e6, 4.0396e6, true},
        {"2 % across the load", biaxial, -9.92e6, 4.2e6, false},
        {"M1 on target, M2 2 % off", biaxial, -10e6, 4e6 + 215.5e3, false},
        {"M1 on target, M2 0.9 % off", biaxial, -10e6, 4e6 + 96.9e3, true},
        // The state left by the earlier search on the tension case: ratio 0.73 against 0.6.
        {"tension case, M2 short", {-3e6, -5e6}, -3.01e6, -4.11e6, false},
        {"tension case, tight", {-3e6, -5e6}, -3.005e6, -5.012e6, true},
        // ex = 0, target (-4e6, 0): 1 % is 40e3.
        {"ex = 0, within", {-4e6, 0.0}, -4.02e6, 30e3, true},
        {"ex = 0, M2 too large", {-4e6, 0.0}, -4e6, 50e3, false},
        // ey = 0, target (0, 20e6): 1 % is 200e3.
        {"ey = 0, within", {0.0, 20e6}, 150e3, 20.1e6, true},
        {"ey = 0, M1 too large", {0.0, 20e6}, 250e3, 20e6, false},
        {"not a number", biaxial, std::nan(""), 4e6, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(momentVectorReached(c.m1, c.m2, c.target), c.reached) << c.name;
    }
}

// The floor of 1655.6 Nmm (force tolerance over 1 mm) carries a moment of a few newton-metres; a
// real moment keeps its 1 % band, which is larger.
TEST(MomentVector, SmallMomentsMeetTheFloor) {
    const double floor = momentFloor(1655.6);
    struct Case {
        const char* name;
        MomentVector target;
        double m1;
        double m2;
        bool reached;
        bool reachedWithoutFloor;
    };
    const Case cases[] = {
        {"3 Nm met at 4.3 Nm", {-3000.0, 0.0}, -4303.0, 0.0, true, false},
        {"3 Nm met at 1.9 Nm", {-3000.0, 0.0}, -1895.0, 0.0, true, false},
        {"3 Nm turned by 1.2 Nm", {-3000.0, 0.0}, -3000.0, 1200.0, true, false},
        {"3 Nm missed by 2 Nm", {-3000.0, 0.0}, -5000.0, 0.0, false, false},
        {"3 Nm met the wrong way", {-3000.0, 0.0}, 3000.0, 0.0, false, false},
        {"10 kNm missed by 2 %", {-10e6, 0.0}, -10.2e6, 0.0, false, false},
        {"10 kNm met within 1 %", {-10e6, 0.0}, -10.09e6, 0.0, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(momentVectorReached(c.m1, c.m2, c.target, floor), c.reached) << c.name;
        EXPECT_EQ(momentVectorReached(c.m1, c.m2, c.target), c.reachedWithoutFloor) << c.name;
    }
}

InputModel goldenModel() {
    std::istringstream in(test::readFixture("golden_4xM16_8.8.in"));
    ReadResult read = readInput(in);
    return std::get<InputModel>(read);
}

// At the two admissible offsets of a fixed-curvature plane the extreme fibres sit on their limits
// (steel rupture 0.08, concrete crushing 0.0035), and the axial resultant grows from one to the other.
TEST(AdmissibleOffsets, EndsSitOnTheStrainLimits) {
    const InputModel model = goldenModel();
    const UltimateValues ultimate = ultimateValuesOf(model.tabella_materiali);
    const SectionGeometry geometry = buildGeometry(model, ultimate);
    FibreSection section(model, geometry, ultimate);
    for (const double slope : {0.0, 0.4, -2.5, 999999.0}) {
        const TrialAxis direction = direzione_asse(slope, 0.0);
        for (const double curvature : {1e-6, 2e-5, 1e-4}) {
            const AdmissibleOffsets range = section.admissibleOffsets(direction, 1.0, curvature);
            ASSERT_TRUE(range.exists) << slope << " " << curvature;
            double chi = curvature;
            const TrialResult tensile =
                section.evaluate(direzione_asse(slope, range.tensile), 1.0, false, chi);
            EXPECT_NEAR(tensile.minSteelStrain(), -0.08, 1e-10);
            EXPECT_TRUE(section.withinStrainLimits(tensile));
            const TrialResult compressive =
                section.evaluate(direzione_asse(slope, range.compressive), 1.0, false, chi);
            EXPECT_NEAR(compressive.maxConcreteStrain(), 0.0035, 1e-10); // kept a hair inside
            EXPECT_TRUE(section.withinStrainLimits(compressive));
            const double middleOffset = 0.5 * (range.tensile + range.compressive);
            const TrialResult middle = section.evaluate(direzione_asse(slope, middleOffset), 1.0, false, chi);
            EXPECT_LT(tensile.axial, middle.axial);
            EXPECT_LT(middle.axial, compressive.axial);
            // One step past an end, the plane leaves the limits.
            const double past = range.compressive + (range.compressive - range.tensile) * 0.01;
            EXPECT_FALSE(
                section.withinStrainLimits(section.evaluate(direzione_asse(slope, past), 1.0, false, chi)));
        }
    }
}

// Between the admissible offsets of a fixed-curvature plane the axial resultant never falls as the
// axis moves towards the compressed side: the search relies on it to give up on an angle whose two
// ends lie on one side of N, and to bracket N between them otherwise.
TEST(AdmissibleOffsets, AxialResultantGrowsAcrossTheWindow) {
    const InputModel model = goldenModel();
    const UltimateValues ultimate = ultimateValuesOf(model.tabella_materiali);
    const SectionGeometry geometry = buildGeometry(model, ultimate);
    FibreSection section(model, geometry, ultimate);
    for (const double slope : {0.0, 0.4, -2.5, 999999.0}) {
        for (const double side : {1.0, -1.0}) {
            const TrialAxis direction = direzione_asse(slope, 0.0);
            for (const double curvature : {3e-6, 2e-5, 1e-4}) {
                const AdmissibleOffsets range = section.admissibleOffsets(direction, side, curvature);
                ASSERT_TRUE(range.exists);
                double previous = -1e300;
                constexpr int kPoints = 400;
                for (int k = 0; k <= kPoints; ++k) {
                    const double offset = range.tensile + (range.compressive - range.tensile) * k / kPoints;
                    double chi = curvature;
                    const TrialResult t = section.evaluate(direzione_asse(slope, offset), side, false, chi);
                    EXPECT_TRUE(section.withinStrainLimits(t));
                    EXPECT_GE(t.axial, previous - 1e-9 * std::abs(previous))
                        << slope << " " << side << " " << curvature << " " << k;
                    previous = t.axial;
                }
            }
        }
    }
}

struct RefusedRun {
    const char* name;
    test::SectionCase section;
    RunStatus status;
    const char* consoleLine;
};

void PrintTo(const RefusedRun& c, std::ostream* out) {
    *out << c.name;
}

test::SectionCase fourBars(double axial, double ex, double ey, double target) {
    test::SectionCase c;
    c.bars = {{50, 50, 157}, {250, 50, 157}, {50, 250, 157}, {250, 250, 157}};
    c.axial = axial;
    c.ex = ex;
    c.ey = ey;
    c.target = target;
    return c;
}

class Refused : public ::testing::TestWithParam<RefusedRun> {};

TEST_P(Refused, EndsWithoutResult) {
    const RefusedRun& c = GetParam();
    const test::TestFolder folder;
    folder.write("1.in", test::sectionText(c.section));
    folder.write("cur.out", "stale result of an earlier run\r\n");
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    EXPECT_EQ(result.status, c.status) << console.str();
    EXPECT_FALSE(folder.exists("cur.out"));
    EXPECT_NE(console.str().find(c.consoleLine), std::string::npos) << console.str();
    EXPECT_TRUE(console.str().ends_with("Stop - Program terminated.\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Refused,
    ::testing::Values(
        // NSd = 0, MSd1 = 3, MSd2 = 2 kNm written with ey = M1: the eccentricity bends the plate
        // about axis 1 against the target -M1 10^6.
        RefusedRun{"NilAxialRowWithEyAlongM1", fourBars(1, 2, 3, -3e6), RunStatus::inputError,
                   " ERRORE NEI DATI DI INGRESSO: IL MOMENTO OBIETTIVO HA SEGNO OPPOSTO\n"},
        // About twelve times the resisting moment of the plate under 20 kN of compression.
        RefusedRun{"TargetAboveTheCapacity", fourBars(20000, 0.2, -0.5, -400e6), RunStatus::noEquilibrium,
                   " EQUILIBRIO NON TROVATO: IL FILE cur.out NON E' STATO SCRITTO\n"},
        RefusedRun{"TargetJustAboveTheCapacity", fourBars(20000, 0.2, -0.5, -45e6), RunStatus::noEquilibrium,
                   " EQUILIBRIO NON TROVATO: IL FILE cur.out NON E' STATO SCRITTO\n"}),
    [](const ::testing::TestParamInfo<RefusedRun>& run) { return std::string(run.param.name); });

// The four-bar plate of class 4.6 under an axial force N [N, compression positive] with a small M1
// of 0.1 kNm beside it, the steel of the given law type.
struct PlateRun {
    RunResult result;
    std::string console;
    std::vector<double> stresses; // of "cur.out", none when it was not written
};
PlateRun compressedPlate(double axial, const char* lawType) {
    test::SectionCase plate = fourBars(axial, 0.0, -0.1e6 / axial / 1000.0, -0.1e6);
    plate.steelLaw = {lawType, "0.0012", "200000", "0.11", "1470.58823529412", "0", "0"};
    const test::TestFolder folder;
    folder.write("1.in", test::sectionText(plate));
    std::ostringstream console;
    PlateRun run{programma_principale(folder.path(), console), "", {}};
    run.console = console.str();
    run.stresses = test::stressesOf(folder.read("cur.out"));
    return run;
}

// Four M16 of class 4.6 on a 300 x 300 plate of C30/37, the steel law 3 in both signs. The range
// check takes 17 x 90 000 + 628 x 400 = 1 781.2 kN of compression, but no concrete may pass 0.0035
// and so no rod inside the plate either: at 0.0035 a rod stands at 240 + 1 470.59 x 0.0023 = 243.38
// N/mm2, and the plate carries at most 17 x 90 000 + 628 x 243.38 = 1 682.8 kN. Between the two the
// run passes the range check and ends without a state.
TEST(AxialRange, TheCompressionBoundIsNotReached) {
    struct Case {
        double axial; // [N] compression positive
        RunStatus status;
    };
    for (const Case& c :
         {Case{1675e3, RunStatus::success}, Case{1690e3, RunStatus::noEquilibrium},
          Case{1780e3, RunStatus::noEquilibrium}, Case{1790e3, RunStatus::axialForceOutOfRange}}) {
        const PlateRun run = compressedPlate(c.axial, "3");
        EXPECT_EQ(run.result.status, c.status) << c.axial << run.console;
        EXPECT_NEAR(run.result.nuPlus, 1781200.0, 0.01);
    }
}

// The same plate with the rods' own law, tension only: no steel in compression, so the compression
// bound is the concrete's alone, 17 x 90 000 = 1 530 kN, reached at a uniform strain on the plateau
// (from 0.002 to 0.0035). The tension bound stays 628 x 400 = 251.2 kN. A load of 1 500 kN beside
// 0.1 kNm leaves at most (1 530 000 - 1 500 000) / 17 = 1 765 mm2 of the plate uncompressed, less
// than the 5 000 mm2 of the smallest corner that a line through a rod 50 mm in from both edges cuts
// off: every rod is compressed and carries nothing.
TEST(AxialRange, WithTensionOnlyRodsTheCompressionBoundIsTheConcretes) {
    struct Case {
        double axial; // [N] compression positive
        RunStatus status;
    };
    for (const Case& c : {Case{1500e3, RunStatus::success}, Case{1531e3, RunStatus::axialForceOutOfRange},
                          Case{1675e3, RunStatus::axialForceOutOfRange}}) {
        const PlateRun run = compressedPlate(c.axial, "7");
        EXPECT_EQ(run.result.status, c.status) << c.axial << run.console;
        EXPECT_NEAR(run.result.nuPlus, 1530000.0, 0.01);
        EXPECT_NEAR(run.result.nuMinus, -251200.0, 1e-6);
        if (c.status == RunStatus::success) {
            EXPECT_EQ(run.stresses, std::vector<double>(4, 0.0));
        }
    }
}

// One M10 rod of class 4.6 in the middle of a 300 x 225 plate, 0.252 kNm about each axis: the
// moment of the states the search reaches turns away from the diagonal (M2 a third larger than
// M1) while the moment about axis 1 sits in its band and the ratio within 0.5 of the load's. Such
// a state is not handed on; the direct solve of the equilibrium finds the state on the diagonal.
TEST(MomentVector, StateOffTheLoadDirectionIsReplacedByTheDirectSolve) {
    const test::TestFolder folder;
    folder.write("1.in", test::readFixture("single_rod_diagonal.in"));
    folder.write("cur.out", "stale result of an earlier run\r\n");
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    ASSERT_EQ(result.status, RunStatus::success) << console.str();
    ASSERT_TRUE(result.verdict.has_value());
    EXPECT_TRUE(result.verdict->vector);
    EXPECT_TRUE(result.search->solvedDirectly);
    EXPECT_NE(console.str().find(" EQUILIBRIO TROVATO DALLA SOLUZIONE DIRETTA"), std::string::npos)
        << console.str();
    // On the diagonal: M1 = M2 = 252000 Nmm within 1 % of the vector.
    EXPECT_LE(std::hypot(result.search->m1 - 252000.0, result.search->m2 + 252000.0),
              0.01 * 252000.0 * std::sqrt(2.0))
        << result.search->m1 << " " << result.search->m2;
}

} // namespace
} // namespace solver
