// The steel law of each rod class: elastic with E_s = 200000 N/mm² up to the nominal f_yk, then a
// hardening branch to the nominal f_uk at the ultimate strain (fixed for carbon steels, computed from
// the rod's diameter and embedment for stainless steels); a stainless law whose hardening branch
// would be steeper than the elastic one is refused. And the routine that puts the law in the steel
// law window and the table the solver input is written from, under both regional formats.
#include "designer/section/kernel/steel_law.h"
#include "designer/section/material_windows.h"
#include "designer/section/written_section.h"
#include "section_fixture.h"

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::section;

namespace {

LawValues accepted(const LawResult& result) {
    EXPECT_TRUE(result.ok()) << "the law was refused";
    return result.ok() ? result.value() : LawValues{};
}

// ISO 898-1: eps_sy = f_yk / 200000, E2 = (f_uk - f_yk) / (eps_su - eps_sy); for class 4.6
// 160 / (0.11 - 0.0012) = 160 / 0.1088 = 1470.588235...
TEST(SteelLaw, CarbonClassesYieldAtFykAndReachFukAtTheirUltimateStrain) {
    const struct {
        const char *italian, *english, *eps_sy, *eps_su, *E2;
        double f_uk;
    } carbon[] = {
        {"classe 4.6", "class 4.6", "0.0012", "0.11", "1470.58823529412", 400}, // 160 / 0.1088
        {"classe 4.8", "class 4.8", "0.0016", "0.12", "675.675675675676", 400}, // 80 / 0.1184
        {"classe 5.6", "class 5.6", "0.0015", "0.13", "1556.42023346303", 500}, // 200 / 0.1285
        {"classe 5.8", "class 5.8", "0.002", "0.15", "675.675675675676", 500},  // 100 / 0.148
        {"classe 6.8", "class 6.8", "0.0024", "0.13", "940.438871473354", 600}, // 120 / 0.1276
        {"classe 8.8", "class 8.8", "0.0032", "0.08", "2083.33333333333", 800}, // 160 / 0.0768
    };
    for (const auto& c : carbon)
        for (const char* text : {c.italian, c.english}) {
            SCOPED_TRACE(text);
            const ClassLaw* grade = classLaw(text);
            ASSERT_NE(grade, nullptr);
            const LawValues v = accepted(lawValues(*grade, 16, 125));
            EXPECT_EQ(v.eps_sy, c.eps_sy);
            EXPECT_EQ(v.eps_su, c.eps_su);
            EXPECT_EQ(v.E2, c.E2);
            EXPECT_FALSE(v.epsu_inox);
            const auto law = lawTable(*grade, 16, 125);
            ASSERT_TRUE(law);
            EXPECT_NEAR(sigma_su(*law), c.f_uk, 1e-9);
        }
    for (const char* other : {"Scegliere dall'elenco", "B450C", "Classe 4.6", "classe 4.6 ", ""})
        EXPECT_EQ(classLaw(other), nullptr) << other;
    EXPECT_EQ(classLaws().size(), 9u);
}

// EN ISO 3506-1, eps_su = k1 d / (k2 hef) rounded to four decimals as the solver gets it, and the
// slope from that strain: A4-70 d 12, hef 100: 4.8 / 186 = 0.025806... -> 0.0258, eps_sy =
// 450 / 200000 = 0.00225, E2 = 250 / 0.02355 = 10615.71...
TEST(SteelLaw, StainlessClassesTakeTheirUltimateStrainFromDiameterAndEmbedment) {
    const struct {
        const char* text;
        double d, hef;
        const char* eps_sy;
        double eps_su, eps_su_solver;
        const char* E2;
        double f_uk;
    } inox[] = {
        {"A4-70", 12, 100, "0.00225", 4.8 / 186, 0.0258, "10615.7112526539", 700},        // 250 / 0.02355
        {"A4/HCR-70", 12, 100, "0.00225", 4.8 / 186, 0.0258, "10615.7112526539", 700},    //
        {"A4/HCR-50", 16, 128, "0.00105", 9.6 / 366.08, 0.0262, "11530.8151093439", 500}, // 290 / 0.02515
        {"A4-50", 16, 128, "0.00105", 9.6 / 366.08, 0.0262, "11530.8151093439", 500},     //
        {"A4-80", 20, 160, "0.003", 6.0 / 256, 0.0234, "9803.92156862745", 800},          // 200 / 0.0204
        {"A4/HCR-80", 20, 160, "0.003", 6.0 / 256, 0.0234, "9803.92156862745", 800},      //
        // The deepest embedment accepted for A4-70 d 12 near the limit f_uk / E_s = 0.0035:
        // 4.8 / 1302 = 0.003687 -> 0.0037, E2 = 250 / 0.00145 = 172413.79 < 200000.
        {"A4-70", 12, 700, "0.00225", 4.8 / 1302, 0.0037, "172413.793103448", 700},
    };
    for (const auto& c : inox) {
        SCOPED_TRACE(std::string(c.text) + " hef " + std::to_string(c.hef));
        const ClassLaw* grade = classLaw(c.text);
        ASSERT_NE(grade, nullptr);
        const LawValues v = accepted(lawValues(*grade, c.d, c.hef));
        EXPECT_EQ(v.eps_sy, c.eps_sy);
        EXPECT_FALSE(v.eps_su);
        EXPECT_EQ(v.E2, c.E2);
        ASSERT_TRUE(v.epsu_inox);
        EXPECT_DOUBLE_EQ(*v.epsu_inox, c.eps_su);
        EXPECT_DOUBLE_EQ(v.eps_su_solver, c.eps_su_solver);
        const auto law = lawTable(*grade, c.d, c.hef);
        ASSERT_TRUE(law);
        EXPECT_DOUBLE_EQ((*law)[3], c.eps_su_solver);
        EXPECT_NEAR(sigma_su(*law), c.f_uk, 1e-9);
    }
}

// A stainless rod embedded far deeper than its diameter gets an ultimate strain below f_uk / E_s:
// its hardening branch would be steeper than the elastic one, infinite at eps_su = eps_sy and
// falling below. One embedded far shallower gets a strain above 1, which no steel reaches. No law is
// formed.
TEST(SteelLaw, StainlessLawThatCannotBeFormedIsRefused) {
    const struct {
        const char* text;
        double d, hef;
        double eps_su;    // four decimals
        double eps_limit; // f_uk / 200000
    } refusals[] = {
        {"A4-80", 10, 600, 0.0031, 0.004},   // 3 / 960 = 0.003125: E2 = 200 / 0.0001 = 2 000 000
        {"A4-80", 12, 750, 0.003, 0.004},    // 3.6 / 1200 = eps_sy: infinite slope
        {"A4-80", 8, 1000, 0.0015, 0.004},   // 2.4 / 1600, below eps_sy: a falling branch
        {"A4-70", 12, 1000, 0.0026, 0.0035}, // 4.8 / 1860 = 0.00258
        {"A4-50", 8, 1000, 0.0017, 0.0025},  // 4.8 / 2860 = 0.00168, E2 = 290 / 0.00065 above E_s
        {"A4-70", 12, 2, 1.2903, 0.0035},    // 4.8 / 3.72 = 1.29032, beyond 1
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(std::string(c.text) + " hef " + std::to_string(c.hef));
        const ClassLaw* grade = classLaw(c.text);
        ASSERT_NE(grade, nullptr);
        const LawResult result = lawValues(*grade, c.d, c.hef);
        ASSERT_FALSE(result.ok());
        const LawRefusal* refusal = &result.error().kind;
        EXPECT_DOUBLE_EQ(refusal->eps_su, c.eps_su);
        EXPECT_DOUBLE_EQ(refusal->eps_limit, c.eps_limit);
        EXPECT_FALSE(lawTable(*grade, c.d, c.hef));
    }
}

struct SteelLawRoutine : RodDesign, ::testing::WithParamInterface<bool> {};

TEST_P(SteelLawRoutine, WritesTheWindowAndTheTableWithTheStainlessStrainRounded) {
    auto& in = openInput(common::Italian, GetParam() ? RegionalFormat::italian() : RegionalFormat::english());
    auto& window = program.form<MatAcc>();
    // The heading: nothing written, the law the window was created with.
    EXPECT_TRUE(verificationWindow().MatAcciaio());
    const auto& table = program.globals<SteelTable>().values;
    EXPECT_EQ((std::array<double, 6>{0, 7, 0.00168, 0.006, 200000, 0}), table);
    EXPECT_FALSE(window.visible());

    fill(in);
    EXPECT_TRUE(verificationWindow().MatAcciaio());
    EXPECT_EQ(window.legame_acciaio(1).text(), "0.0012");
    EXPECT_EQ(window.legame_acciaio(2).text(), "0.11");
    EXPECT_EQ(window.legame_acciaio(4).text(), "1470.58823529412");
    EXPECT_EQ((std::array<double, 6>{0, 7, 0.0012, 0.11, 200000, 1470.58823529412}), table);

    // A stainless class: the box keeps the last carbon ultimate strain, the table the computed one
    // rounded, the slope from that rounded strain.
    choose(in.classe_acciaio, "A4/HCR-70");
    choose(in.d, "12");
    in.hef.userType("100");
    EXPECT_TRUE(verificationWindow().MatAcciaio());
    EXPECT_EQ(window.legame_acciaio(1).text(), "0.00225");
    EXPECT_EQ(window.legame_acciaio(2).text(), "0.11");
    EXPECT_EQ(window.legame_acciaio(4).text(), "10615.7112526539");
    EXPECT_DOUBLE_EQ(verificationWindow().epsu_inox, 4.8 / 186);
    EXPECT_EQ((std::array<double, 6>{0, 7, 0.00225, 0.0258, 200000, 10615.7112526539}), table);

    // A modulus typed into the window stays in force, and the law still yields at f_yk: 450 /
    // 210000. A law type that carries compression (the bilinear law 3, as a section file may
    // bring it) gives way to the rods' own: they carry tension only.
    window.legame_acciaio(5).setText("210000");
    window.legame_acciaio(0).setText("3");
    EXPECT_TRUE(verificationWindow().MatAcciaio());
    EXPECT_EQ(table[4], 210000);
    EXPECT_NEAR(table[2] * table[4], 450, 1e-9);
    EXPECT_EQ(window.legame_acciaio(0).text(), "7");
    EXPECT_EQ(table[1], 7);
}

// A law that cannot be formed is said with its numbers and leaves the window and the table as
// they were.
TEST_P(SteelLawRoutine, RefusesAStainlessLawThatCannotBeFormed) {
    const bool italian = GetParam();
    auto& in = openInput(italian ? common::Italian : common::English,
                         italian ? RegionalFormat::italian() : RegionalFormat::english());
    fill(in);
    ASSERT_TRUE(verificationWindow().MatAcciaio());
    const auto before = program.globals<SteelTable>().values;
    choose(in.classe_acciaio, "A4/HCR-70");
    choose(in.d, "12");
    in.hef.userType("1000");
    services.queueAnswer(services::Answer::Ok);
    EXPECT_FALSE(verificationWindow().MatAcciaio());
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(
        services.messages().back().text,
        italian ? "Il legame dell'acciaio A4/HCR-70 non si può formare: la deformazione ultima εsu = 0,0026 "
                  "(0,4 d / (1,86 h_ef), d = 12 mm, h_ef = 1000 mm) è minore di f_uk / E_s = 700 / "
                  "200000 = 0,0035, la deformazione a cui l'ancorante elastico raggiunge la resistenza "
                  "a trazione. Ridurre la profondità di ancoraggio h_ef. Nessun calcolo eseguito."
                : "The steel law of A4/HCR-70 cannot be formed: the ultimate strain εsu = 0.0026 (0.4 d "
                  "/ (1.86 h_ef), d = 12 mm, h_ef = 1000 mm) is below f_uk / E_s = 700 / 200000 = "
                  "0.0035, the strain at which an elastic rod reaches its tensile strength. Reduce the "
                  "embedment depth h_ef. Nothing was calculated.");
    EXPECT_EQ(program.globals<SteelTable>().values, before);
    EXPECT_EQ(program.form<MatAcc>().legame_acciaio(4).text(), "1470.58823529412");
    EXPECT_FALSE(program.form<MatAcc>().visible());

    // Embedded 2 mm: 4.8 / 3.72 = 1.2903.
    in.hef.userType("2");
    services.queueAnswer(services::Answer::Ok);
    EXPECT_FALSE(verificationWindow().MatAcciaio());
    ASSERT_EQ(services.messages().size(), 2u);
    EXPECT_EQ(
        services.messages().back().text,
        italian ? "Il legame dell'acciaio A4/HCR-70 non si può formare: la deformazione ultima εsu = 1,2903 "
                  "(0,4 d / (1,86 h_ef), d = 12 mm, h_ef = 2 mm) supera 1, l'allungamento che nessun "
                  "acciaio raggiunge. Aumentare la profondità di ancoraggio h_ef. Nessun calcolo eseguito."
                : "The steel law of A4/HCR-70 cannot be formed: the ultimate strain εsu = 1.2903 (0.4 d / "
                  "(1.86 h_ef), d = 12 mm, h_ef = 2 mm) exceeds 1, an elongation no steel reaches. "
                  "Increase the embedment depth h_ef. Nothing was calculated.");
    EXPECT_EQ(program.globals<SteelTable>().values, before);
}

INSTANTIATE_TEST_SUITE_P(RegionalFormats, SteelLawRoutine, ::testing::Values(true, false),
                         [](const auto& parameter) { return parameter.param ? "Italian" : "English"; });

} // namespace
