#include "solver_hand_off.h"

#include "common/file_read.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "designer/section/kernel/found_moments.h"
#include "designer/section/kernel/solver_stresses.h"
#include "section_file_browser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <thread>

namespace tenacor::designer::section {

using namespace tenacor::forms;
namespace fs = std::filesystem;

namespace {

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void message(Program& program, std::string text, std::string title, services::MessageIcon icon) {
    services::MessageRequest request;
    request.text = std::move(text);
    request.title = std::move(title);
    request.icon = icon;
    program.services().messageBox(request);
}

void closeWaitNotice(Program& program) {
    program.unload("Form1");
    program.unload("Form1EN");
}

} // namespace

std::optional<fs::path> findSolver(const fs::path& directory) {
    const std::string wanted = upperCase(services::executableName("elaboratore").string());
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory, error))
        if (upperCase(entry.path().filename().string()) == wanted && entry.is_regular_file(error))
            return entry.path();
    return std::nullopt;
}

std::optional<services::ProcessId> avvia_elaboratore(Program& program) {
    const fs::path directory = cartella_lavoro(program);
    const auto solver = findSolver(directory);
    if (!solver) {
        message(program, "Impossibile trovare elaboratore!", "Attenzione!", services::MessageIcon::Critical);
        return std::nullopt;
    }
    const auto process = program.services().startProgram(*solver, directory);
    if (!process) {
        const int code = common::lingua(program);
        message(program,
                common::byLanguage(
                    code, "Impossibile avviare elaboratore: ", "The section solver could not be started: ") +
                    solver->string(),
                "Attenzione!", services::MessageIcon::Critical);
    }
    return process;
}

bool controllo_applicazione(Program& program, const std::optional<SolverRun>& run) {
    if (run) {
        const auto& settings = program.globals<WaitSettings>();
        services::Services& services = program.services();
        const auto start = std::chrono::steady_clock::now();
        const int code = common::lingua(program);
        while (services.isRunning(run->process)) {
            if (code == common::Italian) program.form("Form1").show();
            if (code == common::English) program.form("Form1EN").show();
            if (std::chrono::steady_clock::now() - start >= settings.bound) {
                services.stopProgram(run->process);
                closeWaitNotice(program);
                if (code == common::Italian) program.form("Form3").show();
                if (code == common::English) program.form("Form3EN").show();
                return false;
            }
            std::this_thread::sleep_for(settings.pause);
        }
        closeWaitNotice(program);
        // How the solver ended tells apart a load without equilibrium from a solver that failed.
        const std::optional<int> state = services.exitStatus(run->process);
        if (state == solverAxialOutOfRange || state == solverNoEquilibrium) {
            reportMissingResult(program, *run);
            return false;
        }
        if (state != solverResultWritten) {
            reportAbnormalEnd(program, state);
            return false;
        }
        // "cur.out" stays with the other exchange files, but nothing is verified on it.
        if (const ResultStresses reading = readResultStresses(program, run->anchors); !reading.stresses) {
            reportUnreadableResult(program, reading);
            return false;
        }
        if (!resultCarriesAppliedMoments(program, *run)) return false;
    }
    closeWaitNotice(program);
    return true;
}

void reportMissingResult(Program& program, const SolverRun& run) {
    const int code = common::lingua(program);
    const auto format = program.services().numberFormat();
    std::string text;
    const bool outOfRange =
        run.axialRange && (run.NSd > run.axialRange->tension || -run.NSd > run.axialRange->compression);
    if (outOfRange) {
        const std::string tension = common::twoDecimals(run.axialRange->tension, format);
        const std::string compression = common::twoDecimals(run.axialRange->compression, format);
        const std::string N = common::twoDecimals(run.NSd, format);
        text = common::warningText(
            code,
            "Lo sforzo normale NSd = " + N +
                " kN è oltre il campo della sezione della piastra, che porta al "
                "massimo " +
                tension + " kN di trazione e " + compression +
                " kN di compressione. Nessun risultato: modificare i dati e ripetere il calcolo.",
            "The axial force NSd = " + N +
                " kN is beyond the range of the base-plate section, which carries at "
                "most " +
                tension + " kN in tension and " + compression +
                " kN in compression. No results: change the input and calculate again.");
    } else {
        text = common::warningText(
            code,
            "Per questo carico la sezione della piastra non ha uno stato di equilibrio entro i limiti di "
            "deformazione del calcestruzzo e dell'acciaio degli ancoranti: il carico supera quanto la "
            "piastra e i suoi ancoranti possono portare. Usare una piastra più grande, più ancoranti o "
            "ancoranti di diametro maggiore, oppure ridurre il carico. Nessun risultato.",
            "The base-plate section has no state of equilibrium for this load within the strain limits "
            "of the concrete and of the anchor steel: the load exceeds what the plate and its anchors can "
            "carry. Use a larger plate, more or larger anchors, or a smaller load. No results.");
    }
    common::showWarning(program, text);
}

void reportLoadBeyondSolverBounds(Program& program, double NSd, const DesignMoments& moments,
                                  const SolverLoad& load, SolverLoadFault fault) {
    const int code = common::lingua(program);
    const auto format = program.services().numberFormat();
    // The values in full: two decimals would show such a force as 0.
    auto number = [&](double value) { return common::generalText(value, format); };
    const std::string force = "NSd = " + number(NSd) + " kN";
    const std::string moment = "M1 = " + number(moments.M1) + " kNm " +
                               common::warningText(code, "e", "and") + " M2 = " + number(moments.M2) + " kNm";
    std::string why;
    if (fault == SolverLoadFault::forceTooSmall) {
        const std::string minimum = number(solverSmallestForce / 1000);
        why = common::warningText(code,
                                  "uno sforzo normale diverso da 0 deve essere di almeno " + minimum +
                                      " kN per l'elaboratore della sezione della piastra.",
                                  "an axial force other than 0 must be at least " + minimum +
                                      " kN for the base-plate section solver.");
    } else {
        const std::string eccentricity = number(std::max(std::fabs(load.ex), std::fabs(load.ey)));
        const std::string maximum = number(solverLargestEccentricity);
        why = common::warningText(
            code,
            "la loro eccentricità M / NSd = " + eccentricity + " m supera il massimo di " + maximum +
                " m che l'elaboratore della sezione della piastra accetta.",
            "their eccentricity M / NSd = " + eccentricity + " m is beyond the largest of " + maximum +
                " m that the base-plate section solver takes.");
    }
    common::showWarning(
        program,
        common::warningText(code,
                            "Lo sforzo normale " + force + " è troppo piccolo per i momenti " + moment + ": ",
                            "The axial force " + force + " is too small for the moments " + moment + ": ") +
            why +
            common::warningText(code,
                                " Inserire NSd = 0 per la sola flessione, oppure uno sforzo normale "
                                "maggiore. Nessun calcolo eseguito.",
                                " Enter NSd = 0 for bending alone, or a larger axial force. Nothing was "
                                "calculated."));
}

void reportAbnormalEnd(Program& program, std::optional<int> state) {
    const int code = common::lingua(program);
    std::string come;
    if (state && *state >= 0) {
        come = common::warningText(code, "codice di uscita ", "exit status ") + std::to_string(*state);
    } else {
        come = common::warningText(code, "interrotto prima della fine", "stopped before its end");
    }
    common::showWarning(
        program,
        common::warningText(code,
                            "L'elaboratore della sezione della piastra è terminato in modo anomalo (" + come +
                                "). Nessun risultato: ripetere il calcolo; se il problema si ripete, "
                                "contattare l'assistenza.",
                            "The base-plate section solver ended abnormally (" + come +
                                "). No results: calculate again; if the problem persists, contact "
                                "support."));
}

void reportUnreadableResult(Program& program, const ResultStresses& reading) {
    const int code = common::lingua(program);
    const std::string file(solverResultFile);
    if (reading.unread) {
        // The file itself could not be had: its reason, not a guess at its contents.
        common::showWarning(
            program,
            common::warningText(code,
                                "Il risultato dell'elaboratore della sezione della piastra non si può "
                                "leggere dal file " +
                                    file + ". ",
                                "The output of the base-plate section solver could not be read from "
                                "the file " +
                                    file + ". ") +
                reading.unread->text(common::warnsInItalian(code)) +
                common::warningText(code, " Nessun risultato: ripetere il calcolo.",
                                    " No results: calculate again."));
        return;
    }
    common::showWarning(
        program, common::warningText(
                     code,
                     "Il risultato dell'elaboratore della sezione della piastra non si può leggere: "
                     "il file " +
                         file +
                         " deve contenere un numero per ogni ancorante e poi la parola sigmas. "
                         "Nessun risultato: ripetere il calcolo.",
                     "The output of the base-plate section solver could not be read: the file " + file +
                         " must hold one number per anchor followed by the word sigmas. No "
                         "results: calculate again."));
}

ResultStresses readResultStresses(Program& program, int anchors) {
    const common::FileBytes text = common::readWholeFile(cartella_lavoro(program) / solverResultFile);
    if (!text) return {std::nullopt, text.error()};
    return {steelStresses(text.value(), anchors), std::nullopt};
}

bool resultCarriesAppliedMoments(Program& program, const SolverRun& run) {
    std::optional<SolverMoments> final;
    const common::FileBytes momentsText = common::readWholeFile(cartella_lavoro(program) / solverMomentsFile);
    if (momentsText) final = finalMoments(momentsText.value());
    const DesignMoments& applied = run.moments;
    std::optional<DesignMoments> found;
    if (final) {
        found = momentsFromSolver(run.NSd, applied, final->M1, final->M2);
        if (momentsReached(applied, *found, smallestOffset(run.axialRange, run.NSd))) return true;
    }

    const int code = common::lingua(program);
    const auto format = program.services().numberFormat();
    auto pair = [&](const DesignMoments& m, const char* e) {
        return "M1 = " + common::twoDecimals(m.M1, format) + " kNm " + e +
               " M2 = " + common::twoDecimals(m.M2, format) + " kNm";
    };
    const std::string conclusion = common::warningText(
        code, " Il progetto non può essere verificato con questo risultato: nessuna verifica eseguita.",
        " The design cannot be verified with this result: no verification was run.");
    std::string text;
    if (found) {
        text = common::warningText(code,
                                   "L'analisi della sezione della piastra non ha raggiunto i momenti "
                                   "applicati: applicati " +
                                       pair(applied, "e") + ", trovati " + pair(*found, "e") + ".",
                                   "The base-plate section analysis did not reach the applied moments: "
                                   "applied " +
                                       pair(applied, "and") + ", found " + pair(*found, "and") + ".");
    } else {
        // Why the moments are not there: the file's own reason, or a file without them.
        const std::string file(solverMomentsFile);
        const std::string why =
            momentsText ? common::warningText(code, ", che non li contiene.", ", which does not hold them.")
                        : ". " + momentsText.error().text(common::warnsInItalian(code));
        text =
            common::warningText(code,
                                "I momenti raggiunti dall'analisi della sezione della piastra non si possono "
                                "leggere dal file " +
                                    file,
                                "The moments reached by the base-plate section analysis cannot be read from "
                                "the file " +
                                    file) +
            why +
            common::warningText(
                code, " Non è accertato che abbia raggiunto i momenti applicati " + pair(applied, "e") + ".",
                " It is not known whether it reached the applied moments " + pair(applied, "and") + ".");
    }
    common::showWarning(program, text + conclusion);
    return false;
}

void reportUnwritableFolder(Program& program, const fs::path& file,
                            const common::Reason<common::ReplacementStep>& why) {
    const int code = common::lingua(program);
    common::showWarning(
        program,
        common::warningText(code, "Impossibile scrivere il file ", "The file ") + file.filename().string() +
            common::warningText(code, " nella cartella del programma:\n",
                                " cannot be written in the program folder:\n") +
            file.parent_path().string() + "\n" + common::warningText(code, why.italian, why.english) +
            common::warningText(
                code, "\nVerificare che la cartella esista e sia scrivibile. Nessun calcolo eseguito.",
                "\nCheck that the folder exists and can be written. Nothing was calculated."));
}

} // namespace tenacor::designer::section
