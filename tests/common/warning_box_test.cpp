// The warning box of the window programs: Italian to the Italian user, English to every other
// language code (the code before the setting is read, a code lang.ini does not know), title and
// text always in one language.
#include "common/language.h"
#include "common/warning_box.h"
#include "platform/headless/headless_services.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace tenacor;

namespace {

TEST(WarningBox, ItalianOnlyForTheItalianCodeEnglishForEveryOther) {
    services::HeadlessServices services{std::filesystem::temp_directory_path(),
                                        services::RegionalFormat::italian(), services::languageItalian};
    forms::Program program{services};
    const struct {
        int code;
        const char *title, *text;
    } cases[] = {
        {common::Italian, "Attenzione", "Inserire valore positivo"},
        {common::English, "Caution", "Enter positive value"},
        {0, "Caution", "Enter positive value"},
        {2, "Caution", "Enter positive value"},
    };
    for (const auto& c : cases) {
        common::lingua(program) = c.code;
        services.queueAnswer(services::Answer::Ok);
        common::showWarning(program, "Inserire valore positivo", "Enter positive value");
        const services::MessageRequest& shown = services.messages().back();
        EXPECT_EQ(shown.title, c.title) << c.code;
        EXPECT_EQ(shown.text, c.text) << c.code;
        EXPECT_EQ(shown.buttons, services::MessageButtons::Ok);
        EXPECT_EQ(shown.icon, services::MessageIcon::Exclamation);
    }
    EXPECT_EQ(services.messages().size(), std::size(cases));
}

} // namespace
