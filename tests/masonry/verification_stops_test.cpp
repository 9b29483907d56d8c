// A verification that cannot go on stops with a message in the language in force that says what is
// wrong; nothing of the run stays on show and no failure of a routine reaches the user.
#include "masonry_fixture.h"

namespace tenacor::testing {
namespace {

using masonry::input::Muratura;

// A list left without its item has no values in the program's tables: "Calcola" asks for it.
TEST_F(MasonryProgram, AListWithoutItsItemIsAskedFor) {
    const std::pair<const char*, common::TwoLanguages> cases[] = {
        {"Combo13",
         {"Scegliere l'elemento di muratura nel suo elenco", "Choose the masonry unit in its list"}},
        {"Combo3",
         {"Scegliere la tessitura nel suo elenco: a cortina o di testa",
          "Choose the position of the units in its list: stretcher or header"}},
        {"Combo15",
         {"Scegliere la classe della malta nel suo elenco: da M5 a M9 o da M10 a M20",
          "Choose the mortar class in its list: from M5 to M9 or from M10 to M20"}},
        {"Combo1",
         {"Scegliere il diametro della barra nel suo elenco: 8, 10 o 12 mm",
          "Choose the rod diameter in its list: 8, 10 or 12 mm"}},
        {"Combo12",
         {"Scegliere la classe dell'acciaio nel suo elenco: 5.8, 6.8 o A4-70",
          "Choose the steel class in its list: 5.8, 6.8 or A4-70"}},
        {"Combo2", {"Scegliere il braccio di leva nel suo elenco", "Choose the lever arm in its list"}},
        {"Combo11",
         {"Scegliere il numero di ancoraggi nel suo elenco: 1, 2 o 4",
          "Choose the number of anchors in its list: 1, 2 or 4"}},
    };
    for (const int lingua : {common::Italian, common::English}) {
        for (const auto& [list, text] : cases) {
            SCOPED_TRACE(std::string(list) + " " + std::to_string(lingua));
            Muratura& m = openMasonry(lingua, RegionalFormat::english());
            fourRods(m);
            m.Command10.userClick();
            ASSERT_TRUE(m.Command4.visible());
            m.control<forms::ComboBox>(list).selectQuietly(-1);
            services.queueAnswer(services::Answer::Ok);
            EXPECT_NO_THROW(m.Command10.userClick());
            ASSERT_FALSE(services.messages().empty());
            const bool it = lingua == common::Italian;
            EXPECT_EQ(services.messages().back().text, it ? text.italian : text.english);
            EXPECT_EQ(services.messages().back().title, it ? "Attenzione" : "Caution");
            EXPECT_EQ(resultsWindow().NSd_acciaio.text(), "");
            EXPECT_EQ(resultsWindow().betaN_acciaio.text(), "");
            EXPECT_FALSE(m.Command4.visible());
            EXPECT_FALSE(m.Command2.visible());
            EXPECT_FALSE(services.answersLeft());
            program.unloadAll();
        }
    }
}

} // namespace
} // namespace tenacor::testing
