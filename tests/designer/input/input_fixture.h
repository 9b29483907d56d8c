// A designer with the main window and one family's input and verification windows on screen, as
// the intro page leaves them, in a temporary program folder of its own.
#pragma once

#include "common/language.h"
#include "common/number_text.h"
#include "designer/designer_program.h"
#include "designer/input/ancoraggi1.h"
#include "designer/input/barre1.h"
#include "designer/input/input_window.h"
#include "designer/section/family_verification.h"
#include "platform/headless/headless_services.h"
#include "tests/temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tenacor::testing {

namespace fs = std::filesystem;
using designer::input::InputWindow;
namespace section = designer::section;
namespace base = designer::base;
using services::RegionalFormat;

struct InputWindows : ::testing::Test {
    fs::path folder = tenacor::testing::testFolderPath("designer-input");
    services::HeadlessServices services{folder, RegionalFormat::italian(), services::languageItalian};
    forms::Program program{services};

    InputWindows() {
        fs::create_directories(folder);
        designer::programEntry().defineWindows(program);
    }
    ~InputWindows() override { fs::remove_all(folder); }

    // The family's windows as the intro page shows them, in a language and a regional format.
    InputWindow& openInput(const designer::base::Family& family, int lingua, RegionalFormat format) {
        common::lingua(program) = lingua;
        services.setNumberFormat(format);
        program.form("MDIForm1").show();
        auto& input = static_cast<InputWindow&>(program.form(designer::input::inputWindowName(family)));
        input.show();
        program.form(section::verificationWindowName(family)).show();
        return input;
    }

    section::VerificationWindow& verificationWindow(const InputWindow& input) {
        return section::verificationWindow(program, input.family());
    }

    // What a user sees of every control of a window, to compare two states.
    static std::map<std::string, std::string> snapshot(const forms::Form& window) {
        std::map<std::string, std::string> state;
        for (const forms::Control* c : window.controls()) {
            std::string seen;
            for (const char* p :
                 {"Text", "Visible", "Enabled", "Locked", "BackColor", "ListIndex", "List", "Value"})
                if (auto v = c->property(p)) seen += std::string(p) + "=" + *v + "; ";
            state[c->name()] = seen;
        }
        return state;
    }

    static void expectSameState(const std::map<std::string, std::string>& expected,
                                const std::map<std::string, std::string>& actual, const std::string& what) {
        for (const auto& [name, seen] : expected) {
            const auto it = actual.find(name);
            ASSERT_NE(it, actual.end()) << what << ": " << name;
            EXPECT_EQ(seen, it->second) << what << ": " << name;
        }
    }

    // A list item chosen by the user, by its text; the test stops when the list does not have it.
    static void choose(forms::ComboBox& list, const std::string& item) {
        const int index = list.find(item);
        ASSERT_GE(index, 0) << list.name() << " has no item " << item << " (" << *list.property("List")
                            << ")";
        list.userChoose(index);
    }
    static void choose(forms::ComboBox& list, int index) {
        ASSERT_LT(index, list.listCount()) << list.name() << ": " << *list.property("List");
        list.userChoose(index);
    }

    std::string readFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void write(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
};

} // namespace tenacor::testing
