// The loads window shows each anchor's force in plain decimals, in both regional formats.
#include "masonry/commands/verification_command.h"
#include "masonry_fixture.h"

namespace tenacor::testing {
namespace {

// The loads window shows a force in plain decimals, never with an exponent.
TEST(LoadsWindowText, PlainDecimals) {
    struct Row {
        double kN;
        const char* italian;
        const char* english;
    };
    const Row rows[] = {
        {2.5e-8, "0,000000025", "0.000000025"},
        {7.5, "7,5", "7.5"},
        {-5, "-5", "-5"},
        {20.0 / 3, "6,666666667", "6.666666667"}, // 10 significant digits
        {0.1 + 0.2, "0,3", "0.3"},
        {1234567.25, "1234567,25", "1234567.25"}, // no grouping
        {2500005, "2500005", "2500005"},
        {1.23456789e-10, "0,0000000001", "0.0000000001"}, // 10 decimals at most
        {-1234567.125, "-1234567,125", "-1234567.125"},
        {1e-16, "0", "0"},
        {0, "0", "0"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(masonry::results::forceText(row.kN, RegionalFormat::italian()), row.italian);
        EXPECT_EQ(masonry::results::forceText(row.kN, RegionalFormat::english()), row.english);
    }
}

// Four rods in solid brick, N_Sd 0.0000001 kN: 2.5e-8 kN on each.
TEST_F(MasonryProgram, ATinyLoadShowsWithoutExponent) {
    for (const bool italian : {true, false}) {
        SCOPED_TRACE(italian);
        auto& m = italian ? openMasonry(common::Italian, RegionalFormat::italian())
                          : openMasonry(common::English, RegionalFormat::english());
        m.s1.setText("100");
        m.s2.setText("200");
        m.dmin.setText("50");
        m.NSd.setText("0.0000001");
        EXPECT_EQ(masonry::calculation::calcola_muratura(program),
                  masonry::calculation::RunOutcome::completed);
        const char* shown = italian ? "0,000000025" : "0.000000025";
        auto& loads = program.form<masonry::results::Soll>();
        for (int anchor = 1; anchor <= 4; ++anchor)
            EXPECT_EQ(loads.NSdanc(anchor).text(), shown);
        program.unload(m);
    }
}

// The loads window shows the scheme of the input window's number of anchors: when a run brings it
// into being, and again when "Sollecitazioni" of the certification window shows it.
TEST_F(MasonryProgram, TheLoadsWindowShowsTheSchemeOfTheAnchorsInTheInput) {
    auto& m = openMasonry(common::English, RegionalFormat::english());
    fourRods(m);
    ASSERT_EQ(masonry::calculation::calcola_muratura(program), masonry::calculation::RunOutcome::completed);
    auto& loads = program.form<masonry::results::Soll>();
    const auto shown = [&loads](const char* scheme) {
        for (const char* name : {"OLE1", "OLE2", "OLE3"})
            EXPECT_EQ(loads.control(name).visible(), std::string(name) == scheme) << name;
    };
    shown("OLE3");
    auto& certification = program.form<masonry::results::Ancoraggi88>();
    certification.show();
    const struct {
        const char* n;
        const char* scheme;
    } cases[] = {{"1", "OLE1"}, {"2", "OLE2"}, {"4", "OLE3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        numero_ancoranti(m, c.n);
        certification.Command10.userClick();
        EXPECT_TRUE(loads.visible());
        shown(c.scheme);
    }
}

} // namespace
} // namespace tenacor::testing
