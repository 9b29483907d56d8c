// The scripted driver: what it reports when an expectation fails or the script does something
// the windows do not allow.
#include "tools/formscript/demo_window.h"
#include "tools/formscript/script_runner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using namespace tenacor::formscript;
namespace fs = std::filesystem;

namespace {

// Holds both forms of the outcome: the count that the runner returns, and all the text it wrote,
// closing tally included. Most tests compare that text whole, so a changed word in a message
// breaks them.
struct ScriptResult {
    int failures;
    std::string output;
};

// A shared part written beside the script: its name and its lines.
struct Part {
    const char* name;
    // Written to the part as it stands, so each line needs its own "\n".
    const char* lines;
};

// Each call builds its own demo program and runner, so no window state passes from one script to
// the next. The folder is named for the process alone: calls within one process must follow one
// another, never overlap.
ScriptResult runScript(const std::string& script, bool italian = false, const std::vector<Part>& parts = {}) {
    const fs::path folder = fs::temp_directory_path() / ("formscript-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the parts are
    // complete on disk before the runner starts.
    for (const Part& part : parts)
        std::ofstream(folder / part.name) << part.lines;
    RunOptions options;
    options.programFolder = folder;
    options.scriptFolder = folder;
    options.italian = italian;
    const ProgramEntry demo = demoProgram();
    ScriptRunner runner(demo, options);
    std::istringstream in(script);
    std::ostringstream out;
    const int failures = runner.run(in, out);
    // Removed only after the run, which reads the included parts from here.
    fs::remove_all(folder);
    return {failures, out.str()};
}

TEST(Formscript, FailedExpectationNamesWindowControlExpectedAndActual) {
    const ScriptResult run =
        runScript("start\nset Prova.Text1 42\nexpect Prova.Text1 43\nexpect Prova.Text1 42\n");
    EXPECT_EQ(run.failures, 1);
    EXPECT_EQ(run.output, "line 3: expected Prova.Text1 \"43\", got \"42\"\n1 passed, 1 failed\n");
}

// One script for both languages: each run takes the lines of its language and writes the numbers
// in braces with its own separators; other braces stay as they are.
TEST(Formscript, ScriptForBothLanguagesTakesItsLinesAndRegionalNumbers) {
    // Numbers in braces are written with a comma for thousands and a point for decimals, whichever
    // language runs.
    const std::string script = "start\n"
                               "it: set Prova.Text2 uno {1,234.5} {-0.25} {x}\n"
                               "en: set Prova.Text2 one {1,234.5} {-0.25} {x}\n"
                               "print Prova.Text2\n"
                               "en: expect Prova.Text2 nothing\n";
    // The Italian run skips the last line, and a print counts neither way, hence 0 passed, 0
    // failed.
    EXPECT_EQ(runScript(script, true).output,
              "Prova.Text2 = \"uno 1.234,5 -0,25 {x}\"\n0 passed, 0 failed\n");
    EXPECT_EQ(runScript(script, false).output,
              "Prova.Text2 = \"one 1,234.5 -0.25 {x}\"\nline 5: expected Prova.Text2 \"nothing\", got "
              "\"one 1,234.5 -0.25 {x}\"\n0 passed, 1 failed\n");
}

// An unknown window adds a failure although the line is no expectation, while a show that works
// adds no pass.
TEST(Formscript, ShowNamesAWindowOfTheProgram) {
    const ScriptResult run = runScript("start\nshow Prova\nexpect Prova.Visible True\nshow Nessuna\n");
    EXPECT_EQ(run.output, "line 4: no window Nessuna\n1 passed, 1 failed\n");
}

// The second pair has no text after the name: it empties the box and expects it empty, which is no
// error.
TEST(Formscript, TextKeepsItsLeadingAndTrailingBlanks) {
    const ScriptResult run =
        runScript("start\nset Prova.Text2   Attenzione! \nexpect Prova.Text2   Attenzione! \n"
                  "set Prova.Text2 \nexpect Prova.Text2 \n");
    EXPECT_EQ(run.output, "2 passed, 0 failed\n");
}

TEST(Formscript, ActionsTheWindowsDoNotAllowAreFailures) {
    const ScriptResult run = runScript("start\n"
                                       "choose Prova.Combo1 C99\n"     // not in the list
                                       "click Prova.Command2\n"        // asks a question nobody answered
                                       "expect Prova.Text9 x\n"        // no such control
                                       "expect-msgbox Confermare?\n"); // the question was still shown
    EXPECT_EQ(run.failures, 3);
    // The message spells out the whole list, so this text must follow the items of Combo1 in the
    // demo window.
    EXPECT_NE(
        run.output.find("line 2: Prova.Combo1 has no item \"C99\" (List: Scegliere... | C20/25 | C25/30 | "
                        "C30/37)\n"),
        std::string::npos);
    EXPECT_NE(run.output.find("line 3: unexpected message box \"Confermare?\" (title \"Domanda\")\n"),
              std::string::npos);
    EXPECT_NE(run.output.find("line 4: Prova has no control or property Text9\n"), std::string::npos);
    EXPECT_NE(run.output.find("1 passed, 3 failed"), std::string::npos);
}

TEST(Formscript, MessageBoxExpectationLooksAtTheLastActionOnly) {
    const ScriptResult run =
        runScript("start\nanswer msgbox no\nclick Prova.Command2\nexpect-msgbox Confermare?\n"
                  "set Prova.Text2 1\nexpect-msgbox Confermare?\n");
    EXPECT_EQ(run.output,
              "line 6: expected a message box \"Confermare?\", none was shown by the last action\n"
              "1 passed, 1 failed\n");
}

TEST(Formscript, AnswersNeverAskedForAreAFailure) {
    const ScriptResult run = runScript("start\nanswer msgbox yes\n");
    EXPECT_EQ(run.output,
              "line 3: answers were queued for questions that were never asked\n0 passed, 1 failed\n");
}

// No a.txt is written, yet the message is about the quote.
TEST(Formscript, QuotedNameNeedsABlankAfterIt) {
    const ScriptResult run = runScript("start\nexpect-lines \"a.txt\"3\n");
    EXPECT_EQ(run.failures, 1);
    EXPECT_NE(run.output.find("a blank must follow the closing quote"), std::string::npos);
}

TEST(Formscript, IncludedPartRunsInPlaceAndNamesItsLine) {
    const ScriptResult run =
        runScript("start\ninclude part.fsi\nexpect Prova.Text2 7\ninclude missing.fsi\n", false,
                  {{"part.fsi", "# shared steps\nset Prova.Text2 7\nexpect Prova.Text2 8\n"}});
    EXPECT_EQ(run.failures, 2);
    EXPECT_EQ(run.output, "line 2 (part.fsi line 3): expected Prova.Text2 \"8\", got \"7\"\n"
                          "line 4: cannot read the part \"missing.fsi\"\n1 passed, 2 failed\n");
}

// A part shared by the two languages: its lines for one language and its numbers in braces follow
// the run that includes it, as the script's own lines do.
TEST(Formscript, IncludedPartTakesTheLinesAndNumbersOfTheRunsLanguage) {
    const std::vector<Part> parts = {{"part_it_en.fsi", "it: set Prova.Text2 uno {1,234.5}\n"
                                                        "en: set Prova.Text2 one {1,234.5}\n"}};
    // The include line has no language mark, so both runs read the same part.
    const std::string script = "start\ninclude part_it_en.fsi\nprint Prova.Text2\n";
    EXPECT_EQ(runScript(script, true, parts).output, "Prova.Text2 = \"uno 1.234,5\"\n0 passed, 0 failed\n");
    EXPECT_EQ(runScript(script, false, parts).output, "Prova.Text2 = \"one 1,234.5\"\n0 passed, 0 failed\n");
}

TEST(Formscript, OnlyBoxesTakeTyping) {
    const ScriptResult run = runScript("start\nset Prova.Label1 x\n");
    EXPECT_EQ(run.output, "line 2: cannot type into Prova.Label1: Label\n0 passed, 1 failed\n");
}

} // namespace
