// The files of a report in the program folder, as the export button reads them: the template, the
// cell map and reports.ini are refused by name when they are a pipe, a link to a device that never
// ends, a folder or too large, or when the report could not be written whole from them, and nothing
// is written. Each export runs in a child process that the
// test ends after a few seconds, so that an export held up by a pipe fails the test instead of
// hanging it.
#include "common/file_read.h"
#include "common/language.h"
#include "common/report/program_report.h"
#include "tests/child_process.h"
#include "tests/platform/forms_test_window.h"
#include "tests/temporary_folder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tenacor;

namespace {

// The map writes one box of the test window into the small template.
constexpr const char* kCellMap = R"({
 "template": {"it": "small_template.json", "en": "small_template.json"},
 "sheets": [{"key": "one", "name": "Uno"}, {"key": "two", "name": "N+T"}],
 "blocks": [{"sheet": "one", "rows": [{"cell": "B2", "copy": "Window.Text1"}]}]
})";

struct ProgramFolder {
    fs::path path = tenacor::testing::testFolderPath("report_files");
    ProgramFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
        fs::copy_file(fs::path(TEST_SMALL_TEMPLATES) / "small_template.json", path / "small_template.json");
        std::ofstream(path / "cells.json") << kCellMap;
        std::ofstream(path / "reports.ini") << "password_fogli=schede\r\n";
    }
    ~ProgramFolder() { fs::remove_all(path); }

    std::size_t reports() const {
        std::error_code none;
        if (!fs::is_directory(path / "rapporti", none)) return 0;
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(path / "rapporti"), fs::directory_iterator()));
    }
};

// What one export told: whether it wrote a report, and the message it showed.
struct Told {
    bool written = false;
    std::string message;
};

// The export of `folder`'s report in a language, as the program's button runs it, with `text` in the
// box that the map copies.
Told exportIn(const fs::path& folder, int lingua, const std::string& text) {
    const bool italian = lingua == common::Italian;
    services::HeadlessServices services(
        folder, italian ? services::RegionalFormat::italian() : services::RegionalFormat::english(),
        italian ? services::languageItalian : services::languageEnglishUs);
    services.onUnexpected([](const std::string&) {});
    forms::Program program(services);
    program.define<forms::testing::Window>();
    common::lingua(program) = lingua;
    program.form<forms::testing::Window>().Text1.setText(text);
    Told told;
    told.written = report::exportProgramReport(program, "cells.json").has_value();
    if (!services.messages().empty()) told.message = services.messages().back().text;
    return told;
}

// The export run in a child process, ended after `seconds`: nothing when it did not end in time.
std::optional<Told> exportWithin(const fs::path& folder, int seconds, int lingua = common::English,
                                 const std::string& text = "12.50") {
    const auto ending = tenacor::testing::runInChild(
        [&folder, lingua, &text](int output) {
            const Told told = exportIn(folder, lingua, text);
            const std::string bytes = (told.written ? "1" : "0") + told.message;
            return ::write(output, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) ? 0 : 1;
        },
        std::chrono::seconds(seconds));
    if (!ending || ending->exitCode != 0 || ending->output.empty()) return std::nullopt;
    return Told{ending->output[0] == '1', ending->output.substr(1)};
}

enum class Stand { Pipe, EndlessDevice, Folder, TooLarge };

// Puts `stand` where `file` was.
void replaceWith(const fs::path& file, Stand stand) {
    fs::remove(file);
    switch (stand) {
    case Stand::Pipe: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
    case Stand::EndlessDevice: fs::create_symlink("/dev/zero", file); break;
    case Stand::Folder: fs::create_directory(file); break;
    case Stand::TooLarge: {
        std::ofstream(file).put('{');
        fs::resize_file(file, common::kLargestFileRead + 1); // sparse: no disk is filled
        break;
    }
    }
}

TEST(ReportFiles, TheFilesOfTheFolderWriteTheReport) {
    const ProgramFolder folder;
    const auto told = exportWithin(folder.path, 20);
    ASSERT_TRUE(told) << "the export did not end";
    EXPECT_TRUE(told->written) << told->message;
    EXPECT_EQ(folder.reports(), 1u);
}

TEST(ReportFiles, AFileThatIsNoOrdinaryFileIsRefusedByName) {
    const struct {
        const char* file;
        const char* refusal; // the first line of the message, before the file's name
    } files[] = {
        {"small_template.json", "The report template cannot be read:\n"},
        {"cells.json", "The report's cell map cannot be used:\n"},
        {"reports.ini", "The report settings cannot be read:\n"},
    };
    const char* notOrdinary = "It is not an ordinary file (it is a device or a pipe).";
    const struct {
        Stand stand;
        const char* name;
        const char* reason;
    } stands[] = {
        {Stand::Pipe, "a pipe", notOrdinary},
        {Stand::EndlessDevice, "a link to /dev/zero", notOrdinary},
        {Stand::Folder, "a folder", "It is a folder, not a file."},
        {Stand::TooLarge, "16 MB and one byte", "It is larger than the 16 MB a file may hold."},
    };
    for (const auto& f : files)
        for (const auto& s : stands) {
            const ProgramFolder folder;
            const fs::path file = folder.path / f.file;
            replaceWith(file, s.stand);
            const std::string what = std::string(f.file) + " as " + s.name;
            const auto told = exportWithin(folder.path, 20);
            ASSERT_TRUE(told) << what << ": the export did not end";
            EXPECT_FALSE(told->written) << what;
            EXPECT_EQ(told->message.rfind(f.refusal + file.string(), 0), 0u) << what << ": " << told->message;
            EXPECT_NE(told->message.find(s.reason), std::string::npos) << what << ": " << told->message;
            EXPECT_EQ(folder.reports(), 0u) << what;
        }
}

// A map that lists a sheet twice is refused when it is read, by name, before the export protects
// that sheet twice; a field the program does not have names the map too.
TEST(ReportFiles, FaultsOfTheCellMapNameItsFile) {
    const struct {
        const char* replace;
        const char* with;
        const char* says;
    } faults[] = {
        {R"({"key": "two", "name": "N+T"})", R"({"key": "one", "name": "N+T"})",
         "sheet \"one\" listed twice"},
        {R"({"key": "two", "name": "N+T"})", R"({"key": "two", "name": "Uno"})",
         "sheets \"one\" and \"two\" are both the sheet \"Uno\""},
        {R"({"key": "two", "name": "N+T"})", R"({"key": "two", "name": {"it": "N+T", "en": "Uno"}})",
         "sheets \"one\" and \"two\" are both the sheet \"Uno\""},
        {"Window.Text1", "Widnow.Text1",
         "The report cannot read the field Widnow.Text1 named by the cell map:\n"},
        {"Window.Text1", "WindowText1", "\"WindowText1\" is not Window.Control"},
    };
    for (const auto& f : faults) {
        const ProgramFolder folder;
        std::string map = kCellMap;
        map.replace(map.find(f.replace), std::string(f.replace).size(), f.with);
        std::ofstream(folder.path / "cells.json", std::ios::trunc) << map;
        const auto told = exportWithin(folder.path, 20);
        ASSERT_TRUE(told) << f.with << ": the export did not end";
        EXPECT_FALSE(told->written) << f.with;
        EXPECT_NE(told->message.find(f.says), std::string::npos) << told->message;
        EXPECT_NE(told->message.find((folder.path / "cells.json").string()), std::string::npos)
            << told->message;
        EXPECT_EQ(told->message.find("already protected"), std::string::npos) << told->message;
        EXPECT_EQ(folder.reports(), 0u) << f.with;
    }
}

// An export that could not write its report whole stops before any file is made, with a message in
// the language in force that names the file at fault: report settings that give no sheet password
// (the sheets would otherwise go unprotected), a template whose sheet name a spreadsheet refuses or
// whose fields cover more cells than a template may have, a box whose text is longer than a cell
// holds (the cell would otherwise stay empty).
TEST(ReportFiles, WhatTheReportWouldLoseStopsTheExportNamingTheFile) {
    const std::string longText(32768, 'x');
    const auto settings = [](const char* bytes) {
        return [bytes](const fs::path& folder) {
            std::ofstream(folder / "reports.ini", std::ios::binary | std::ios::trunc) << bytes;
        };
    };
    // The small template with one text replaced.
    const auto templateWith = [](std::string from, std::string to) {
        return [from, to](const fs::path& folder) {
            std::ifstream in(folder / "small_template.json");
            std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            json.replace(json.find(from), from.size(), to);
            std::ofstream(folder / "small_template.json", std::ios::trunc) << json;
        };
    };
    std::string manyFields;
    for (int i = 0; i < 20000; ++i)
        manyFields += R"({"range": "A1:B3"}, )";
    const struct {
        std::function<void(const fs::path&)> make;
        const char* file;
        std::string text; // in the box the map copies
        const char* english;
        const char* italian;
    } cases[] = {
        {[](const fs::path& folder) { fs::remove(folder / "reports.ini"); }, "reports.ini", "12.50",
         "The report settings cannot be read:\n{file}\nThe file is not there",
         "Impossibile leggere le impostazioni dei rapporti:\n{file}\nIl file non c'è"},
        {[](const fs::path& folder) {
             fs::remove(folder / "reports.ini");
             fs::create_directory(folder / "reports.ini");
         },
         "reports.ini", "12.50", "The report settings cannot be read:\n{file}\nIt is a folder, not a file.",
         "Impossibile leggere le impostazioni dei rapporti:\n{file}\nÈ una cartella, non un file."},
        {settings(""), "reports.ini", "12.50",
         "The report settings give no sheet password:\n{file}\nThe line password_fogli=<password> is "
         "missing.",
         "Le impostazioni dei rapporti non danno la password dei fogli:\n{file}\nManca la riga "
         "password_fogli=<password>."},
        {settings("password=schede\r\n"), "reports.ini", "12.50",
         "The report settings give no sheet password:\n{file}\nThe line password_fogli=<password> is "
         "missing.",
         "Le impostazioni dei rapporti non danno la password dei fogli:\n{file}\nManca la riga "
         "password_fogli=<password>."},
        {templateWith("\"N+T\"", "\"N/T\""), "small_template.json", "12.50",
         "The report template cannot be used:\n{file}\nthe sheet name \"N/T\" holds \"/\"",
         "Il modello del rapporto non è utilizzabile:\n{file}\nil nome del foglio \"N/T\" contiene \"/\""},
        {templateWith("\"fields\": [", "\"fields\": [" + manyFields), "small_template.json", "12.50",
         "The report template cannot be used:\n{file}\nthe fields cover 120014 cells, counted once for each "
         "range "
         "that covers them, more than the 100000 a template may have",
         "Il modello del rapporto non è utilizzabile:\n{file}\ni campi coprono 120014 celle, contate una "
         "volta per "
         "ogni intervallo che le copre, più delle 100000 che un modello può avere"},
        {[](const fs::path&) {}, "small_template.json", longText,
         "The template {file} cannot take the text for cell B2 of the sheet \"Uno\": it has 32768 "
         "characters, more "
         "than the 32767 a cell holds.",
         "Il modello {file} non può accogliere il testo per la cella B2 del foglio \"Uno\": ha 32768 "
         "caratteri, più "
         "dei 32767 che una cella contiene."},
    };
    for (const auto& c : cases)
        for (const int lingua : {common::Italian, common::English}) {
            const ProgramFolder folder;
            c.make(folder.path);
            const auto told = exportWithin(folder.path, 20, lingua, c.text);
            ASSERT_TRUE(told) << c.english << ": the export did not end";
            EXPECT_FALSE(told->written) << c.english;
            std::string expected = lingua == common::Italian ? c.italian : c.english;
            expected.replace(expected.find("{file}"), 6, (folder.path / c.file).string());
            EXPECT_EQ(told->message.rfind(expected, 0), 0u) << told->message;
            // Nothing in the report folder, not even a partial file.
            EXPECT_EQ(folder.reports(), 0u) << c.english;
        }
}

} // namespace
