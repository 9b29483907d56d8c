// The wait for the solver follows the one process this run started: a solver that takes its time
// is waited for with the wait window, another solver process on the machine changes nothing, a
// solver that ends without its result is told about, and one that outlives the time limit is
// stopped and told as such, with the limit, whose OK keeps the project.
#include "designer/section/notice_windows.h"
#include "section_fixture.h"

#include <chrono>
#include <csignal>
#include <map>
#include <vector>

using namespace tenacor;
using namespace tenacor::testing;
using designer::section::WaitSettings;

namespace {

// The wait window comes and goes inside prepareCalculation, so a test that looks afterwards can't
// find it. The fixture therefore notes each window's name and caption at the moment it loads.
struct Wait : RodDesign {
    std::vector<std::string> loadedNames;
    std::map<std::string, std::string> titles; // of the windows loaded, as they loaded
    Wait() {
        program.FormLoaded += [this](forms::Form& f) {
            loadedNames.push_back(f.name());
            titles[f.name()] = f.caption();
        };
    }
    // True if the window loaded at some time since loadedNames was last cleared, even if it has
    // closed since. Whether it is still there is a question for program.isLoaded.
    bool loaded(const std::string& name) const {
        return std::find(loadedNames.begin(), loadedNames.end(), name) != loadedNames.end();
    }
};

TEST_F(Wait, SolverThatTakesItsTimeIsWaitedForWithTheWaitWindow) {
    // It writes its result, at the applied moments, only after a while.
    std::ofstream(folder / "righe_mom", std::ios::binary) << momentLine(-3000000, -5000000);
    // The backslashes are doubled so that the shell's printf, not the C++ compiler, turns them
    // into line ends. The result is well formed, one stress for each of the four anchors and then
    // the closing word, so the delay is what sets this solver apart.
    installFakeSolver("sleep 0.3\nprintf '  -1.0\\n  -1.0\\n  -1.0\\n  -1.0\\n  sigmas\\n' > "
                      "cur.out\ncp righe_mom mom.out");
    // Only the first pair names its type, and the braces after it take that type over. A row put
    // in front of it would need std::pair in its turn.
    for (const auto& [lingua, window] : {std::pair{common::Italian, "Form1"}, {common::English, "Form1EN"}}) {
        // Without this the names of the Italian round would still count in the English one. The
        // titles can stay, since the two windows have different names.
        loadedNames.clear();
        program.unload("Ancoraggi1");
        auto& in = openInput(lingua, RegionalFormat::italian());
        fill(in);
        EXPECT_TRUE(prepareCalculation());
        EXPECT_TRUE(loaded(window));
        // If the window never loaded, the lookup adds an empty title and the comparison fails.
        EXPECT_EQ(titles[window], lingua == common::Italian ? "Elaborazione" : "Processing");
        EXPECT_FALSE(program.isLoaded(window));
        EXPECT_TRUE(fs::exists(folder / "cur.out"));
    }
    // The count runs on over both rounds: one verification for each language.
    EXPECT_EQ(verifications, 2);
}

TEST_F(Wait, AnotherSolverProcessNeitherEndsNorStretchesTheWait) {
    installSolver();
    // Someone else's solver, left running elsewhere under the same name.
    const fs::path elsewhere = folder / "altrove";
    fs::create_directories(elsewhere);
    const fs::path stranger = elsewhere / "elaboratore";
    // The stream is a temporary, closed at the end of this statement. That matters because a
    // script still open for writing can't be executed. The exec puts sleep in the shell's place
    // under the same process number, so stopping that number leaves no child behind.
    std::ofstream(stranger) << "#!/bin/sh\nexec sleep 30\n";
    fs::permissions(stranger, fs::perms::owner_all);
    // A runner separate from the program's own, so the program has no record of this process.
    services::ProcessRunner otherUser;
    const auto foreignPid = otherUser.start(stranger, elsewhere);
    ASSERT_TRUE(foreignPid);

    // The limit is set so far off that it can't end the wait. A wait that followed the stranger
    // would last until its 30 s sleep was over, and the check below that the stranger still runs
    // would then fail.
    program.globals<WaitSettings>().bound = std::chrono::hours(1);
    auto& in = openInput(common::Italian, RegionalFormat::english());
    fill(in);
    prepareCalculation();
    EXPECT_EQ(verifications, 1);
    EXPECT_TRUE(fs::exists(folder / "cur.out"));
    EXPECT_FALSE(program.isLoaded("Form3"));
    EXPECT_TRUE(otherUser.isRunning(*foreignPid));
    // The test started this process, so it also ends it and does not leave it to sleep on after
    // the test.
    otherUser.stop(*foreignPid);
}

TEST_F(Wait, SolverPastTheLimitIsStoppedAndOkKeepsTheProject) {
    // The shell writes its own process number and exec keeps that number for sleep, so the file
    // names the very process that has to be stopped. Its 30 s are far beyond the limit of 250 ms
    // set below.
    installFakeSolver("echo $$ > pid\nexec sleep 30");
    program.globals<WaitSettings>().bound = std::chrono::milliseconds(250);
    for (const auto& [lingua, error] : {std::pair{common::Italian, "Form3"}, {common::English, "Form3EN"}}) {
        SCOPED_TRACE(error);
        loadedNames.clear();
        program.unload("Ancoraggi1");
        auto& in = openInput(lingua, RegionalFormat::italian());
        fill(in);
        // Typed over what fill has put in, and looked for again after OK as a sign that the user's
        // input was kept.
        in.c1.userType("120");
        prepareCalculation();
        ASSERT_FALSE(services.starts().empty());
        // The run's own solver was stopped.
        ASSERT_TRUE(services.starts().back().started);
        // The solver may be stopped before it has written its number. The read then fails and the
        // check is left out.
        std::ifstream number(folder / "pid");
        int pid = 0;
        if (number >> pid) {
            // Signal 0 sends nothing and only asks whether the process exists. A process that has
            // ended but has not been waited for still exists, so the program must also collect its
            // solver after stopping it.
            EXPECT_NE(::kill(pid, 0), 0) << "solver " << pid << " still runs";
        }
        // Otherwise the English round could read the number of the Italian round's solver.
        fs::remove(folder / "pid");
        EXPECT_TRUE(loaded(lingua == common::Italian ? "Form1" : "Form1EN"));
        EXPECT_FALSE(program.isLoaded("Form1"));
        EXPECT_FALSE(program.isLoaded("Form1EN"));
        ASSERT_TRUE(program.isLoaded(error));
        // The cast is not checked at run time: both names, Form3 and Form3EN, must stand for
        // windows of this class.
        auto& window = static_cast<designer::section::CompatibilityError&>(program.form(error));
        EXPECT_TRUE(window.visible());
        // What happened, with the limit in the regional format, in the language in force.
        EXPECT_EQ(window.caption(), lingua == common::Italian ? "Elaborazione" : "Processing");
        // 250 ms reads "0,25 s" in the English text too, because both rounds run under the Italian
        // regional format: the decimal sign follows the format and the words follow the language.
        EXPECT_EQ(
            window.messageLabel.caption(),
            lingua == common::Italian
                ? "L'elaboratore della sezione della piastra non è terminato entro il tempo limite di "
                  "0,25 s ed è stato interrotto: nessun risultato. Ripetere il calcolo; se il problema si "
                  "ripete, contattare l'assistenza: ufficio.tecnico@example.com"
                : "The base-plate section solver did not end within its time limit of 0,25 s and was "
                  "stopped: no results. Calculate again; if the problem persists, contact support: "
                  "ufficio.tecnico@example.com");
        EXPECT_EQ(verifications, 0);

        // Detail windows of an earlier run close with the section windows.
        for (const char* detail : {"Ancoraggi4", "Ancoraggi8", "Soll"})
            program.form(detail).hide();
        window.ok.userClick();
        // Called once OK has closed its windows, so that the check of ended() below shows that the
        // windows left are enough to keep the program going.
        program.endIfNoWindows();
        EXPECT_FALSE(program.isLoaded(error));
        for (const char* sectionFile :
             {"vertici", "Acciaio", "MatAcc", "clss", "Ancoraggi4", "Ancoraggi8", "Soll"})
            EXPECT_FALSE(program.isLoaded(sectionFile)) << sectionFile;
        EXPECT_FALSE(program.ended());
        EXPECT_TRUE(program.isLoaded("MDIForm1"));
        ASSERT_TRUE(program.isLoaded("Ancoraggi1"));
        EXPECT_TRUE(program.isLoaded("Ancoraggi3"));
        // The addresses are compared because a window created anew would bear the same name but
        // would have lost what the user typed.
        EXPECT_EQ(&program.form<designer::input::Ancoraggi1>(), &in);
        EXPECT_EQ(in.c1.text(), "120");
        EXPECT_EQ(in.NSd.text(), "12");
    }
}

TEST_F(Wait, SolverFindingNoEquilibriumTellsWhatTheUserCanChange) {
    // Exit status 3 alone stands for a load without equilibrium. No "cur.out" is written here, yet
    // the message speaks of the load and not of a file that can't be read.
    installFakeSolver("exit 3");
    for (const auto& [lingua, messageLabel] :
         {std::pair{
              common::Italian,
              "Per questo carico la sezione della piastra non ha uno stato di equilibrio entro i limiti di "
              "deformazione del calcestruzzo e dell'acciaio degli ancoranti: il carico supera quanto la "
              "piastra e i suoi ancoranti possono portare. Usare una piastra più grande, più ancoranti o "
              "ancoranti di diametro maggiore, oppure ridurre il carico. Nessun risultato."},
          {common::English,
           "The base-plate section has no state of equilibrium for this load within the strain "
           "limits of the concrete and of the anchor steel: the load exceeds what the plate and "
           "its anchors can carry. Use a larger plate, more or larger anchors, or a smaller "
           "load. No results."}}) {
        program.unload("Ancoraggi1");
        auto& in = openInput(lingua, RegionalFormat::italian());
        fill(in);
        // The message asks for its answer while prepareCalculation is running, so the answer has
        // to be queued first.
        services.queueAnswer(services::Answer::Ok);
        prepareCalculation();
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.messages().back().text, messageLabel);
        EXPECT_EQ(verifications, 0);
        EXPECT_TRUE(program.isLoaded("Ancoraggi1"));
    }
}

// A solver that fails is told apart from a load without equilibrium: killed or ending with an exit
// status it does not give, or leaving a "cur.out" that is not one finite stress per anchor (four
// here) and then "sigmas". The moments of "mom.out" are the applied ones throughout.
struct FailingSolver {
    const char* name;
    const char* body; // the stand-in solver's script, run in the working folder
    // Either the whole message or just the part after the shared opening; the test tells which
    // from the English text.
    const char* italian;
    const char* english;
};

// The opening ends with an open bracket that the case's own text closes: "ended abnormally (" and
// "exit status 1). No results..." make one message.
constexpr const char* kAbnormalIt = "L'elaboratore della sezione della piastra è terminato in modo anomalo (";
constexpr const char* kAbnormalEn = "The base-plate section solver ended abnormally (";
constexpr const char* kUnreadableIt =
    "Il risultato dell'elaboratore della sezione della piastra non si può leggere: il file cur.out deve "
    "contenere un numero per ogni ancorante e poi la parola sigmas. Nessun risultato: ripetere il calcolo.";
constexpr const char* kUnreadableEn =
    "The output of the base-plate section solver could not be read: the file cur.out must hold one number "
    "per anchor followed by the word sigmas. No results: calculate again.";

TEST_F(Wait, FailingSolverIsNotBlamedOnTheLoad) {
    std::ofstream(folder / "righe_mom", std::ios::binary) << momentLine(-3000000, -5000000);
    // The killed solver first leaves a complete result, so a good "cur.out" must not hide the way
    // the process ended. From "empty" on, the scripts end normally and only the state of "cur.out"
    // is wrong: "truncated" has two stresses and no closing word, "wrong count" has five stresses
    // for four anchors.
    const std::vector<FailingSolver> cases{
        {"killed",
         "printf '  -1.0\\n  -1.0\\n  -1.0\\n  -1.0\\n  sigmas\\n' > cur.out\ncp righe_mom mom.out\n"
         "kill -9 $$",
         "interrotto prima della fine). Nessun risultato: ripetere il calcolo; se il problema si ripete, "
         "contattare l'assistenza.",
         "stopped before its end). No results: calculate again; if the problem persists, contact support."},
        {"input refused", "exit 1",
         "codice di uscita 1). Nessun risultato: ripetere il calcolo; se il problema si ripete, contattare "
         "l'assistenza.",
         "exit status 1). No results: calculate again; if the problem persists, contact support."},
        {"empty", ": > cur.out\ncp righe_mom mom.out", kUnreadableIt, kUnreadableEn},
        // No file at all is said as such, not as a file of the wrong form.
        {"missing", "cp righe_mom mom.out",
         "Il risultato dell'elaboratore della sezione della piastra non si può leggere dal file cur.out. Il "
         "file "
         "non esiste. Nessun risultato: ripetere il calcolo.",
         "The output of the base-plate section solver could not be read from the file cur.out. The file does "
         "not exist. No results: calculate again."},
        {"a folder", "mkdir cur.out\ncp righe_mom mom.out",
         "Il risultato dell'elaboratore della sezione della piastra non si può leggere dal file cur.out. È "
         "una "
         "cartella, non un file. Nessun risultato: ripetere il calcolo.",
         "The output of the base-plate section solver could not be read from the file cur.out. It is a "
         "folder, "
         "not a file. No results: calculate again."},
        {"truncated", "printf '  -1.0\\n  -1.0\\n' > cur.out\ncp righe_mom mom.out", kUnreadableIt,
         kUnreadableEn},
        {"nan", "printf '  -1.0\\n  nan\\n  -1.0\\n  -1.0\\n  sigmas\\n' > cur.out\ncp righe_mom mom.out",
         kUnreadableIt, kUnreadableEn},
        {"wrong count",
         "printf '  -1.0\\n  -1.0\\n  -1.0\\n  -1.0\\n  -1.0\\n  sigmas\\n' > cur.out\ncp righe_mom mom.out",
         kUnreadableIt, kUnreadableEn},
    };
    // The cases share one working folder. "missing" comes after "empty", which leaves a "cur.out",
    // so its message is right only if that file is gone by the time the next solver has run.
    for (const FailingSolver& c : cases) {
        installFakeSolver(c.body);
        for (const int lingua : {common::Italian, common::English}) {
            SCOPED_TRACE(std::string(c.name) + (lingua == common::Italian ? " it" : " en"));
            program.unload("Ancoraggi1");
            auto& in = openInput(lingua, RegionalFormat::italian());
            fill(in);
            // Messages pile up over the cases and languages, so the count before the run is kept
            // to show that this run gave exactly one.
            const std::size_t before = services.messages().size();
            services.queueAnswer(services::Answer::Ok);
            prepareCalculation();
            ASSERT_EQ(services.messages().size(), before + 1);
            // The abnormal ends share their opening; a result that cannot be read is said whole.
            const bool abnormal = std::string_view(c.english).find("). ") != std::string_view::npos &&
                                  std::string_view(c.english).find("cur.out") == std::string_view::npos;
            // "exit status 1). No results..." has a closing bracket and does not name "cur.out",
            // so the opening is put before it. A text that names "cur.out" is compared as it
            // stands. The English text decides for both languages, so a new case must keep to this
            // form in English.
            const std::string expected = lingua == common::Italian
                                             ? (abnormal ? std::string(kAbnormalIt) + c.italian : c.italian)
                                             : (abnormal ? std::string(kAbnormalEn) + c.english : c.english);
            EXPECT_EQ(services.messages().back().text, expected);
            // No verification in any of the 16 runs, eight cases in two languages: the count is
            // not set back between them, so one slip would show in all the later runs.
            EXPECT_EQ(verifications, 0);
            EXPECT_TRUE(program.isLoaded("Ancoraggi1"));
        }
    }
}

} // namespace
