// The text of "1.in": the golden file of a four-anchor plate, and tables of the variants that move
// numbers in it (the sign of the axial force, a zero force, the mirrored orientation of group A,
// the concrete strength, the number forms of the outline and the steel points).
#include "designer/section/kernel/solver_input_file.h"
#include "designer/section/kernel/solver_load.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using namespace tenacor::designer::section;

namespace {

std::string fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(TENACOR_SECTION_FIXTURES) / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> linesOf(const std::string& file) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const auto end = file.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(file.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(file.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Four M16 rods of class 4.6 on a 300 x 300 plate of C30/37, as the designer describes them.
SectionData fourRods() {
    SectionData d;
    d.NSd = 12;
    d.moments = designMoments(12, 0, 0, -3, 5);
    d.n_vertici = "4";
    d.outline = {{0, 0}, {300, 0}, {300, 300}, {0, 300}};
    d.legame_cls = {"6", "0.002", "0.0035", "0.0", "0.0", "0.0"};
    d.fcd = fcd(30);
    d.tabella_acciaio = {0, 7, 0.0012, 0.11, 200000, 1470.58823529412};
    d.n_barre = 4;
    d.bars = {{75, 75, 157.0f}, {225, 75, 157.0f}, {75, 225, 157.0f}, {225, 225, 157.0f}};
    return d;
}

TEST(SolverInputFile, FourAnchorsInGroupAMatchTheGoldenFileByteForByte) {
    EXPECT_EQ(solverInputText(fourRods()), fixture("quattro_barre_gruppo_A.in"));
}

TEST(SolverInputFile, ForceEccentricitiesAndTargetFollowTheSignRules) {
    const struct {
        double NSd, eN1, eN2, MSd1, MSd2;
        const char *N, *ex, *ey, *target;
    } cases[] = {
        // Tension, M1 < 0 and M2 > 0: group A, mirrored.
        {12, 0, 0, -3, 5, "-12000", "0.416666666666667", "0.25", "-3000000"},
        // Compression is never group A.
        {-20, 0, 0, 10, 4, "20000", "0.2", "-0.5", "-10000000"},
        {-10, 0, 0, -2, 3, "10000", "0.3", "0.2", "2000000"},
        // Group A with M1 = 0 and M2 > 0; the plain orientation with M2 < 0 gives the same target.
        {12, 0, 0, 0, 5, "-12000", "0.416666666666667", "0", "-5000000"},
        {12, 0, 0, 0, -5, "-12000", "0.416666666666667", "0", "-5000000"},
        // The two other pairs of group A.
        {10, 0, 0, 2, 3, "-10000", "0.3", "-0.2", "2000000"},
        {10, 0, 0, -2, 0, "-10000", "0", "0.2", "-2000000"},
        // Tension with M2 < 0 is plain whatever the sign of M1: ex = -M2 / N, ey = M1 / N, target
        // -M1 in N mm.
        {10, 0, 0, -2, -4, "-10000", "0.4", "-0.2", "2000000"},
        {10, 0, 0, 2, -4, "-10000", "0.4", "0.2", "-2000000"},
        {8, 0, 0, -3, -1, "-8000", "0.125", "-0.375", "3000000"},
        {12, 0, 0, 0.5, -5, "-12000", "0.416666666666667", "0.0416666666666667", "-500000"},
        // M1 > 0 with M2 = 0 is plain.
        {10, 0, 0, 2, 0, "-10000", "0", "0.2", "-2000000"},
        // No force: a token 1 N of compression, the moments themselves as offsets, M1 turned
        // round as the plain orientation turns it.
        {0, 0, 0, 3, -2, " 1 ", "-2", "-3", "-3000000"},
        {0, 50, 50, 0, 4, " 1 ", "4", "0", "4000000"},
        // Eccentric force: e_N,2 adds to M1, e_N,1 takes off M2.
        {10, 0, 100, 0, 0, "-10000", "0", "0.1", "-1000000"},
        {10, 100, 0, 0, 0, "-10000", "0.1", "0", "-1000000"},
        {12.5, 0, 0, 0, -1, "-12500", "0.08", "0", "-1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.NSd) + " " + std::to_string(c.MSd1) + " " + std::to_string(c.MSd2));
        SectionData d = fourRods();
        d.NSd = c.NSd;
        d.moments = designMoments(c.NSd, c.eN1, c.eN2, c.MSd1, c.MSd2);
        const auto lines = linesOf(solverInputText(d));
        ASSERT_EQ(lines.size(), 53u);
        EXPECT_EQ(lines[4], c.N);
        EXPECT_EQ(lines[6], c.ex);
        EXPECT_EQ(lines[8], c.ey);
        EXPECT_EQ(lines[51], c.target);
    }
}

TEST(SolverInputFile, ConcreteRowCarriesTheDesignStrengthOfEachClass) {
    const struct {
        double fck;
        const char* fcd;
    } grades[] = {{20, "11.3333333333333"}, {30, "17"}, {40, "22.6666666666667"}, {50, "28.3333333333333"}};
    for (const auto& c : grades) {
        SectionData d = fourRods();
        d.fcd = fcd(c.fck);
        const auto lines = linesOf(solverInputText(d));
        EXPECT_EQ(lines[17], "CLS");
        EXPECT_EQ(lines[18], "6");
        EXPECT_EQ(lines[19], "0.002");
        EXPECT_EQ(lines[20], c.fcd);
        EXPECT_EQ(lines[21], "0.0035");
    }
}

TEST(SolverInputFile, OutlineAndSteelPointsKeepTheirNumberForms) {
    SectionData d = fourRods();
    d.outline = {{0, 0}, {200, 0}, {200, 300}, {0, 300}};
    d.n_barre = 2;
    d.bars = {{-62.5, 0.25, 84.3f}, {1234.5678, -0.5, 38.0f}};
    const auto lines = linesOf(solverInputText(d));
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[11], "N\xB0  X   Y");
    EXPECT_EQ(lines[12], "1   .000   .000");
    EXPECT_EQ(lines[13], "2   200.000   .000");
    EXPECT_EQ(lines[14], "3   200.000   300.000");
    EXPECT_EQ(lines[15], "4   .000   300.000");
    EXPECT_EQ(lines[16], "5   .000   .000");
    EXPECT_EQ(lines[33], "FERRI");
    EXPECT_EQ(lines[34], " 2 ");
    EXPECT_EQ(lines[35], " X      Y    AREA");
    // The area passes through single precision: 84.3 is 84.30000305... there.
    EXPECT_EQ(lines[36], "-62.500   .250   84.300003");
    EXPECT_EQ(lines[37], "1234.568   -.500   38.000000");
    EXPECT_EQ(lines[38], "FIBRA");
    EXPECT_EQ(lines[50], " 0 ");
}

TEST(SolverInputFile, SteelRowIsLawTypeYieldModulusUltimateHardeningThenTwoZeros) {
    SectionData d = fourRods();
    // A4-70, d 12, hef 100: eps_sy 450 / 200000, eps_su 0.0258, E2 = 250 / 0.02355.
    d.tabella_acciaio = {0, 7, 0.00225, 0.0258, 200000, 250 / 0.02355};
    const auto lines = linesOf(solverInputText(d));
    const std::vector<std::string> expectedRows = {"ACCIAIO",          "7",   "0.00225", "200000", "0.0258",
                                                   "10615.7112526539", " 0 ", " 0 "};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 25, lines.begin() + 33), expectedRows);
}

// The rods' area times f_uk in tension, 4 x 157 mm² at 400 N/mm² = 251.2 kN; in compression the
// concrete alone, 300 x 300 mm² at 17 N/mm² = 1530 kN, the rods carrying none. Steel of the bilinear
// law in both signs adds its 251.2 kN to the compression.
TEST(SolverInputFile, SectionRangeIsTheSteelInTensionAndTheConcreteInCompression) {
    const auto field = axialRange(fourRods());
    ASSERT_TRUE(field);
    EXPECT_NEAR(field->tension, 251.2, 1e-9);
    EXPECT_NEAR(field->compression, 1530, 1e-9);
    SectionData both = fourRods();
    both.tabella_acciaio[1] = 3;
    const auto withSteel = axialRange(both);
    ASSERT_TRUE(withSteel);
    EXPECT_NEAR(withSteel->tension, 251.2, 1e-9);
    EXPECT_NEAR(withSteel->compression, 1781.2, 1e-9);
    SectionData other = fourRods();
    other.legame_cls[0] = "1";
    EXPECT_FALSE(axialRange(other));
    other = fourRods();
    other.tabella_acciaio[1] = 2;
    EXPECT_FALSE(axialRange(other));
}

} // namespace

namespace {

// Nothing that is not finite reaches "1.in": neither a box nor the moment that N e makes of two
// finite boxes (1e200 kN at 1e200 mm).
// The solver reads an axial force other than 0 of at least 1E-30 N and offsets M / NSd (m) within
// ±1E18, each as the file writes it: a tiny NSd beside a moment is known as such before the file
// is written.
TEST(SolverInputFile, ALoadBeyondTheSolversBoundsIsKnownBeforeItIsWritten) {
    using enum SolverLoadFault;
    const struct {
        double NSd, M1, M2; // kN, kNm
        SolverLoadFault fault;
    } cases[] = {
        {12, -3, 5, none},
        // No force: the token 1 N, the moments themselves as offsets.
        {0, 1e6, -1e6, none},
        // 1 / 1E-18 is 1E18 once written with 15 digits: at the bound, taken.
        {1e-18, 1, 0, none},
        {1e-18, 1.001, 0, eccentricityTooLarge},
        {1e-20, 1, 0, eccentricityTooLarge},
        // A compression, the offset on the other axis: ex = -M2 / N = 2E20.
        {-1e-20, 0, 2, eccentricityTooLarge},
        // 1E-33 kN is the least force, 1E-30 N; below it the force is refused whatever the moments.
        {1e-33, 1e-20, 0, none},
        {9e-34, 1e-20, 0, forceTooSmall},
        {-1e-34, 5, 5, forceTooSmall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.NSd << " " << c.M1 << " " << c.M2);
        EXPECT_EQ(solverLoadFault(solverLoad(c.NSd, {c.M1, c.M2})), c.fault);
    }
}

TEST(SolverInputFile, OnlyFiniteDataAreWritten) {
    EXPECT_TRUE(tenacor::designer::section::allFinite(fourRods()));
    using Change = void (*)(SectionData&);
    const Change changes[] = {
        [](SectionData& d) { d.moments = designMoments(d.NSd, INFINITY, 0, -3, 5); },
        [](SectionData& d) { d.moments = designMoments(d.NSd, 0, 0, -3, std::nan("")); },
        [](SectionData& d) {
            d.NSd = 1e200;
            d.moments = designMoments(d.NSd, 0, 1e200, -3, 5);
        },
        [](SectionData& d) { d.outline[1].X = -INFINITY; },
        [](SectionData& d) { d.bars[0].area = INFINITY; },
        [](SectionData& d) { d.tabella_acciaio[4] = INFINITY; },
    };
    for (const Change change : changes) {
        SectionData d = fourRods();
        change(d);
        EXPECT_FALSE(tenacor::designer::section::allFinite(d));
    }
}

} // namespace
