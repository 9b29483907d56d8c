// Fields of a window program read for a report: by window and control name, each with the reading
// it calls for; a field the program does not have cannot be read.
#include "common/report/forms_box_source.h"
#include "tests/platform/forms_test_window.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace tenacor;
using report::ControlName;

TEST(FormsBoxSource, ReadsFieldsByName) {
    services::HeadlessServices services(std::filesystem::temp_directory_path(),
                                        services::RegionalFormat::italian(), services::languageItalian);
    forms::Program program(services);
    program.define<forms::testing::Window>();
    report::FormsBoxSource source(program, [](const ControlName& n) -> std::optional<double> {
        if (n.control == "Label97") return 2422.75;
        return std::nullopt;
    });
    // The first read loads the window.
    EXPECT_EQ(source.text({"Window", "Text1"}), "");
    auto& window = program.form<forms::testing::Window>();
    window.Text1.setText("12,50");
    window.Check1.setValue(1);
    window.Option2.setValue(true);
    window.Combo1.setListIndex(1);
    window.Frame1.setVisible(false);
    window.Text2.setLocked(true);
    window.Command1.setEnabled(false);
    EXPECT_EQ(source.text({"Window", "Text1"}), "12,50");
    EXPECT_EQ(source.text({"Window", "Combo1"}), "C20/25");
    EXPECT_EQ(source.value({"Window", "Check1"}), 1);
    EXPECT_EQ(source.value({"Window", "Option1"}), 0);
    EXPECT_EQ(source.value({"Window", "Option2"}), 1);
    EXPECT_EQ(source.listIndex({"Window", "Combo1"}), 1);
    EXPECT_EQ(source.visible({"Window", "Frame1"}), false);
    EXPECT_EQ(source.locked({"Window", "Text2"}), true);
    EXPECT_EQ(source.enabled({"Window", "Command1"}), false);
    EXPECT_EQ(source.planNumber({"Window", "Label97"}), 2422.75);
    EXPECT_EQ(source.planNumber({"Window", "Label98"}), std::nullopt);
    EXPECT_EQ(source.numberFormat(), services::RegionalFormat::italian());
    // What the program does not have, or a reading a control does not offer, cannot be read.
    EXPECT_EQ(source.text({"Ancoraggi9", "Text1"}), std::nullopt);
    EXPECT_EQ(source.text({"Window", "Text99"}), std::nullopt);
    EXPECT_EQ(source.value({"Window", "Text1"}), std::nullopt);
    EXPECT_EQ(source.listIndex({"Window", "Check1"}), std::nullopt);
}
