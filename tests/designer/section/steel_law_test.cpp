// The steel law of each rod class, as literal values for carbon steels and computed from the
// rod's diameter and embedment for stainless steels; and the routine that puts it in the steel
// law window and the table the solver input is written from, under both regional formats.
#include "designer/section/material_windows.h"
#include "designer/section/steel_law.h"
#include "designer/section/written_section.h"
#include "section_fixture.h"

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::section;

namespace {

TEST(SteelLaw, EveryClassInBothLanguagesGivesItsRow) {
    const struct {
        const char *italiano, *inglese, *eps_sy, *eps_su, *E2;
    } carbonio[] = {
        {"classe 4.6", "class 4.6", "0.0006", "0.11", "731"},
        {"classe 4.8", "class 4.8", "0.0009", "0.12", "336"},
        {"classe 5.6", "class 5.6", "0.001", "0.13", "1008"},
        {"classe 5.8", "class 5.8", "0.0014", "0.15", "459"},
        {"classe 6.8", "class 6.8", "0.0016", "0.13", "607"},
        {"classe 8.8", "class 8.8", "0.0021", "0.08", "1370"},
    };
    for (const auto& c : carbonio)
        for (const char* testo : {c.italiano, c.inglese}) {
            SCOPED_TRACE(testo);
            const ClassLaw* classe = classLaw(testo);
            ASSERT_NE(classe, nullptr);
            const LawValues v = lawValues(*classe, 16, 125);
            EXPECT_EQ(v.eps_sy, c.eps_sy);
            EXPECT_EQ(v.eps_su, c.eps_su);
            EXPECT_EQ(v.E2, c.E2);
            EXPECT_FALSE(v.epsu_inox);
        }
    const struct {
        const char* testo;
        double d, hef;
        const char* eps_sy;
        double eps_su;
        const char* E2;
    } inox[] = {
        {"A4-70", 12, 100, "0.0012", 4.8 / 186, "5405.08652333508"},
        {"A4/HCR-70", 12, 100, "0.0012", 4.8 / 186, "5405.08652333508"},
        {"A4/HCR-50", 16, 128, "0.0004", 9.6 / 366.08, "3949.84835355286"},
        {"A4-50", 16, 128, "0.0004", 9.6 / 366.08, "3949.84835355286"},
        {"A4-80", 20, 160, "0.0019", 0.0234375, "5803.83052814858"},
        {"A4/HCR-80", 20, 160, "0.0019", 0.0234375, "5803.83052814858"},
    };
    for (const auto& c : inox) {
        SCOPED_TRACE(c.testo);
        const ClassLaw* classe = classLaw(c.testo);
        ASSERT_NE(classe, nullptr);
        const LawValues v = lawValues(*classe, c.d, c.hef);
        EXPECT_EQ(v.eps_sy, c.eps_sy);
        EXPECT_FALSE(v.eps_su);
        EXPECT_EQ(v.E2, c.E2);
        ASSERT_TRUE(v.epsu_inox);
        EXPECT_DOUBLE_EQ(*v.epsu_inox, c.eps_su);
    }
    for (const char* altro : {"Scegliere dall'elenco", "B450C", "Classe 4.6", "classe 4.6 ", ""})
        EXPECT_EQ(classLaw(altro), nullptr) << altro;
    EXPECT_EQ(classLaws().size(), 9u);
}

struct SteelLawRoutine : RodDesign, ::testing::WithParamInterface<bool> {};

TEST_P(SteelLawRoutine, WritesTheWindowAndTheTableWithTheStainlessStrainRounded) {
    auto& in = apri(common::Italian, GetParam() ? RegionalFormat::italian() : RegionalFormat::english());
    auto& finestra = program.form<MatAcc>();
    // The heading: nothing written, the law the window was created with.
    verifica().MatAcciaio();
    const auto& tabella = program.globals<SteelTable>().valori;
    EXPECT_EQ((std::array<double, 6>{0, 3, 0.00168, 0.006, 200000, 0}), tabella);
    EXPECT_FALSE(finestra.visible());

    compila(in);
    verifica().MatAcciaio();
    EXPECT_EQ(finestra.legame_acciaio(1).text(), "0.0006");
    EXPECT_EQ(finestra.legame_acciaio(2).text(), "0.11");
    EXPECT_EQ(finestra.legame_acciaio(4).text(), "731");
    EXPECT_EQ((std::array<double, 6>{0, 3, 0.0006, 0.11, 200000, 731}), tabella);

    // A stainless class: the box keeps the last carbon ultimate strain, the table the computed one
    // rounded, the slope in full from the unrounded strain.
    scegli(in.classe_acciaio, "A4/HCR-70");
    scegli(in.d, "12");
    in.hef.userType("100");
    verifica().MatAcciaio();
    EXPECT_EQ(finestra.legame_acciaio(1).text(), "0.0012");
    EXPECT_EQ(finestra.legame_acciaio(2).text(), "0.11");
    EXPECT_EQ(finestra.legame_acciaio(4).text(), "5405.08652333508");
    EXPECT_DOUBLE_EQ(verifica().epsu_inox, 4.8 / 186);
    EXPECT_EQ((std::array<double, 6>{0, 3, 0.0012, 0.0258, 200000, 5405.08652333508}), tabella);

    // A law type or modulus typed into the window stays in force.
    finestra.legame_acciaio(5).setText("210000");
    verifica().MatAcciaio();
    EXPECT_EQ(tabella[4], 210000);
}

INSTANTIATE_TEST_SUITE_P(RegionalFormats, SteelLawRoutine, ::testing::Values(true, false),
                         [](const auto& parametro) { return parametro.param ? "Italian" : "English"; });

} // namespace
