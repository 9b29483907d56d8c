// What the search may hand on: the moment band, the sign of the target against the load, the
// admissible offsets of a fixed-curvature plane, and the runs that must end without "cur.out".
#include "equilibrium_check.hpp"
#include "input_reader.hpp"
#include "material_laws.hpp"
#include "section_geometry.hpp"
#include "solver_run.hpp"
#include "strain_plane.hpp"
#include "test_folder.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace elaboratore {
namespace {

struct PlaceCase {
    double moment; // [Nmm]
    double target; // [Nmm]
    MomentPlace place;
};

// Force tolerance 1000: a shortfall below it counts as reached; above, 1 % of the target.
TEST(MomentBand, PlacesAMomentAgainstTheTarget) {
    const PlaceCase cases[] = {
        {10.0e6, 10.0e6, MomentPlace::within},      {10.09e6, 10.0e6, MomentPlace::within},
        {10.11e6, 10.0e6, MomentPlace::above},      {9.9995e6, 10.0e6, MomentPlace::within},
        {9.99e6, 10.0e6, MomentPlace::below},       {-10.05e6, -10.0e6, MomentPlace::within},
        {-10.2e6, -10.0e6, MomentPlace::above},     {-9.0e6, -10.0e6, MomentPlace::below},
        {10.0e6, -10.0e6, MomentPlace::wrong_sign}, {-500.0, 300.0, MomentPlace::within},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(place_moment(c.moment, c.target, 1000.0), c.place) << c.moment << " against " << c.target;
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
        model.axial_force = c.axial;
        model.ex = c.ex;
        model.ey = c.ey;
        model.target_moment = c.target;
        EXPECT_EQ(target_follows_load(model), c.follows)
            << c.axial << " " << c.ex << " " << c.ey << " " << c.target;
    }
}

InputModel golden_model() {
    std::istringstream in(test::read_fixture("golden_4xM16_8.8.in"));
    ReadResult read = leggi_input(in);
    return std::get<InputModel>(read);
}

// At the two admissible offsets of a fixed-curvature plane the extreme fibres sit on their limits
// (steel rupture 0.08, concrete crushing 0.0035), and the axial resultant grows from one to the other.
TEST(AdmissibleOffsets, EndsSitOnTheStrainLimits) {
    const InputModel model = golden_model();
    const UltimateValues ultimate = valori_ultimi(model.tabella_materiali);
    const SectionGeometry geometry = build_geometry(model, ultimate);
    FibreSection section(model, geometry, ultimate);
    for (const double slope : {0.0, 0.4, -2.5, 999999.0}) {
        const TrialAxis direction = direzione_asse(slope, 0.0);
        for (const double curvature : {1e-6, 2e-5, 1e-4}) {
            const AdmissibleOffsets range = section.admissible_offsets(direction, 1.0, curvature);
            ASSERT_TRUE(range.exists) << slope << " " << curvature;
            double chi = curvature;
            const TrialResult tensile =
                section.evaluate(direzione_asse(slope, range.tensile), 1.0, false, chi);
            EXPECT_NEAR(tensile.min_steel_strain(), -0.08, 1e-10);
            EXPECT_TRUE(section.within_strain_limits(tensile));
            const TrialResult compressive =
                section.evaluate(direzione_asse(slope, range.compressive), 1.0, false, chi);
            EXPECT_NEAR(compressive.max_concrete_strain(), 0.0035, 1e-10); // kept a hair inside
            EXPECT_TRUE(section.within_strain_limits(compressive));
            const double middle_offset = 0.5 * (range.tensile + range.compressive);
            const TrialResult middle =
                section.evaluate(direzione_asse(slope, middle_offset), 1.0, false, chi);
            EXPECT_LT(tensile.axial, middle.axial);
            EXPECT_LT(middle.axial, compressive.axial);
            // One step past an end, the plane leaves the limits.
            const double past = range.compressive + (range.compressive - range.tensile) * 0.01;
            EXPECT_FALSE(
                section.within_strain_limits(section.evaluate(direzione_asse(slope, past), 1.0, false, chi)));
        }
    }
}

// Between the admissible offsets of a fixed-curvature plane the axial resultant never falls as the
// axis moves towards the compressed side: the search relies on it to give up on an angle whose two
// ends lie on one side of N, and to bracket N between them otherwise.
TEST(AdmissibleOffsets, AxialResultantGrowsAcrossTheWindow) {
    const InputModel model = golden_model();
    const UltimateValues ultimate = valori_ultimi(model.tabella_materiali);
    const SectionGeometry geometry = build_geometry(model, ultimate);
    FibreSection section(model, geometry, ultimate);
    for (const double slope : {0.0, 0.4, -2.5, 999999.0}) {
        for (const double side : {1.0, -1.0}) {
            const TrialAxis direction = direzione_asse(slope, 0.0);
            for (const double curvature : {3e-6, 2e-5, 1e-4}) {
                const AdmissibleOffsets range = section.admissible_offsets(direction, side, curvature);
                ASSERT_TRUE(range.exists);
                double previous = -1e300;
                constexpr int kPoints = 400;
                for (int k = 0; k <= kPoints; ++k) {
                    const double offset = range.tensile + (range.compressive - range.tensile) * k / kPoints;
                    double chi = curvature;
                    const TrialResult t = section.evaluate(direzione_asse(slope, offset), side, false, chi);
                    EXPECT_TRUE(section.within_strain_limits(t));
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
    const char* console_line;
};

void PrintTo(const RefusedRun& c, std::ostream* out) {
    *out << c.name;
}

test::SectionCase four_bars(double axial, double ex, double ey, double target) {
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
    folder.write("1.in", test::section_text(c.section));
    folder.write("cur.out", "stale result of an earlier run\r\n");
    std::ostringstream console;
    const RunResult result = programma_principale(folder.path(), console);
    EXPECT_EQ(result.status, c.status) << console.str();
    EXPECT_FALSE(folder.exists("cur.out"));
    EXPECT_NE(console.str().find(c.console_line), std::string::npos) << console.str();
    EXPECT_TRUE(console.str().ends_with("Stop - Program terminated.\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Refused,
    ::testing::Values(
        // NSd = 0, MSd1 = 3, MSd2 = 2 kNm written with ey = M1: the eccentricity bends the plate
        // about axis 1 against the target -M1 10^6.
        RefusedRun{"NilAxialRowWithEyAlongM1", four_bars(1, 2, 3, -3e6), RunStatus::input_error,
                   " ERRORE NEI DATI DI INGRESSO: IL MOMENTO OBIETTIVO HA SEGNO OPPOSTO\n"},
        // About twelve times the resisting moment of the plate under 20 kN of compression.
        RefusedRun{"TargetAboveTheCapacity", four_bars(20000, 0.2, -0.5, -400e6), RunStatus::no_equilibrium,
                   " EQUILIBRIO NON TROVATO: IL FILE cur.out NON E' STATO SCRITTO\n"},
        RefusedRun{"TargetJustAboveTheCapacity", four_bars(20000, 0.2, -0.5, -45e6),
                   RunStatus::no_equilibrium,
                   " EQUILIBRIO NON TROVATO: IL FILE cur.out NON E' STATO SCRITTO\n"}),
    [](const ::testing::TestParamInfo<RefusedRun>& run) { return std::string(run.param.name); });

} // namespace
} // namespace elaboratore
