// The commands of the two verification windows as the program connects them, clicked as the user
// clicks them: "Calcola" through to the rows, the buttons and the plan, "Dettagli" only after a
// completed run. Both languages, each in its regional format.
#include "designer/input/barre1.h"
#include "designer/section/bar_verification_window.h"
#include "tests/designer/section/section_fixture.h"

using namespace tenacor;
using namespace tenacor::testing;

namespace {

// Each language in its regional format, every window loaded anew.
constexpr std::pair<int, bool> languages[] = {{common::Italian, true}, {common::English, false}};

struct RunCommands : RodDesign {
    bool italian = true;

    // The language and its format from now on, every window closed.
    RegionalFormat language(int lingua, bool italianFormat) {
        program.unloadAll();
        italian = italianFormat;
        common::lingua(program) = lingua;
        const RegionalFormat format = italianFormat ? RegionalFormat::italian() : RegionalFormat::english();
        services.setNumberFormat(format);
        return format;
    }
    std::string number(std::string italianText) const {
        if (!italian)
            for (char& c : italianText)
                c = c == ',' ? '.' : c;
        return italianText;
    }
    bool shown(const char* window) { return program.isLoaded(window) && program.form(window).visible(); }
    std::string lastMessage() const {
        return services.messages().empty() ? std::string() : services.messages().back().text;
    }

    // One 8 mm bar bonded with the epoxy resin in a hammer-drilled hole in non-cracked C20/25, at its
    // largest depth h_ef 96 in a member 200 thick, no edge near, N 5 kN and V 4,2 kN.
    void barDesign() {
        program.form("MDIForm1").show();
        auto& in = program.form<designer::input::Barre1>();
        in.show();
        program.form<designer::section::Barre3>().show();
        const struct {
            forms::ComboBox& list;
            const char *italianItem, *englishItem;
        } choices[] = {
            {in.condizione_cls, "CLS Non Fessurato", "Non-Cracked Concrete"},
            {in.classe_cls, "C20/25", "C20/25"},
            {in.armatura_supporto, "Normale", "Normal"},
            {in.perforazione, "Rotopercussione", "Rotopercussion"},
            {in.prodotto, "Tenacor RX 720", "Tenacor RX 720"},
            {in.campo_temperatura, "24°C/40°C", "24°C/40°C"},
            {in.condizione_foro, "Foro secco, umido o bagnato", "Dry and wet concrete"},
            {in.d, "8", "8"},
            {in.numero_ancoranti, "1", "1"},
            {in.braccio_leva, "Senza braccio di leva", "Without lever arm"},
        };
        for (const auto& c : choices)
            choose(c.list, common::lingua(program) == common::English ? c.englishItem : c.italianItem);
        for (auto [box, typed] :
             {std::pair{&in.hef, "96"}, {&in.h, "200"}, {&in.NSd, "5"}, {&in.VSd1, "4.2"}})
            box->userType(typed);
    }
};

TEST_F(RunCommands, RodCalculationRunsTheSolverThenTheVerificationAndDrawsThePlan) {
    installSolver();
    for (const auto& [lingua, italianFormat] : languages) {
        SCOPED_TRACE(lingua);
        fill(openInput(lingua, language(lingua, italianFormat)));
        verificationWindow().Command1.userClick();
        ASSERT_EQ(lastMessage(), "");
        // Steel of an M16 rod of class 4.6: N_Rk,s = 157 x 400 = 62,8, certified 63 kN; gamma_Ms =
        // 1,2 / (240 / 400) = 2,0; N_Rd,s = 63 / 2,0 = 31,50.
        EXPECT_EQ(verificationWindow().tension[0].resistance->text(), number("31,50"));
        EXPECT_FALSE(verificationWindow().betaN_acciaio.text().empty());
        EXPECT_TRUE(verificationWindow().Command2.visible());
        EXPECT_TRUE(verificationWindow().Command4.visible());
        EXPECT_FALSE(verificationWindow().Picture1.canvas().items().empty());

        verificationWindow().Command4.userClick();
        for (const char* window : {"Ancoraggi8", "Ancoraggi4"})
            EXPECT_TRUE(shown(window)) << window;
    }
}

TEST_F(RunCommands, NoDetailsOfARodRunThatStopped) {
    for (const auto& [lingua, italianFormat] : languages) {
        SCOPED_TRACE(lingua);
        openInput(lingua, language(lingua, italianFormat));
        verificationWindow().Command4.userClick();
        for (const char* window : {"Ancoraggi8", "Ancoraggi4", "Ancoraggi2", "Soll"})
            EXPECT_FALSE(shown(window)) << window;
        // The run asked for the missing input.
        EXPECT_NE(program.form<designer::input::Ancoraggi1>().messaggio_verifica.caption(), "");
    }
}

TEST_F(RunCommands, BarCalculationVerifiesTheGroupAndDrawsThePlan) {
    for (const auto& [lingua, italianFormat] : languages) {
        SCOPED_TRACE(lingua);
        language(lingua, italianFormat);
        barDesign();
        auto& window = program.form<designer::section::Barre3>();
        window.Command1.userClick();
        ASSERT_EQ(lastMessage(), "");
        // Steel of the 8 mm bar: N_Rd,s = 28,00 / 1,40 = 20,00; shear V_Rd,s = 14,00 / 1,50 = 9,33.
        EXPECT_EQ(window.tension[0].resistance->text(), number("20,00"));
        EXPECT_EQ(window.shear[0].resistance->text(), number("9,33"));
        EXPECT_TRUE(window.Command2.visible());
        EXPECT_TRUE(window.Command4.visible());
        EXPECT_FALSE(window.Picture1.canvas().items().empty());

        window.Command4.userClick();
        for (const char* details : {"Barre8", "Barre4", "Barre2"})
            EXPECT_TRUE(shown(details)) << details;
    }
}

} // namespace
