// "Calcola" on the rod verification window up to the verification: clear the last results, make
// sure the input is complete, rerun the field checks, work out the two design moments and, for a
// plate without stand-off that carries a moment, hand the base-plate section to the solver; then
// wait for it and tell whether its result, when that carries the design moments, is to be verified.
#include "common/number_text.h"
#include "designer/input/ancoraggi1.h"
#include "designer/section/kernel/design_moments.h"
#include "section_file_browser.h"
#include "solver_hand_off.h"
#include "verification_window.h"
#include "written_section.h"

#include <filesystem>

namespace tenacor::designer::section {

using namespace tenacor::forms;
namespace fs = std::filesystem;

bool Ancoraggi3::prepareCalculation() {
    Program& p = program();
    auto& in = p.form<input::Ancoraggi1>();
    in.azzera_risultati();
    const InputCheck data = checkInputs();
    if (data == InputCheck::missing) in.askToCompleteFields();
    // A refused value has been named with its limit, and a field check that could not correct its
    // box has said why: nothing is calculated.
    if (data != InputCheck::complete || !in.rerunFieldChecks()) return false;

    // The actions are read once, and the design moments worked out once, for the whole run.
    const DesignActions actions{common::pointValue(in.NSd.text()), common::pointValue(in.eN1.text()),
                                common::pointValue(in.eN2.text()), common::pointValue(in.MSd1.text()),
                                common::pointValue(in.MSd2.text())};
    const DesignMoments m = designMoments(actions);
    std::optional<SolverRun> run;
    if (needsSolver(in.caso_braccio(), m)) {
        // A load that the solver would refuse as input is told as a load, before anything is written.
        const SolverLoad load = solverLoad(actions.NSd, m);
        if (const SolverLoadFault fault = solverLoadFault(load); fault != SolverLoadFault::none) {
            reportLoadBeyondSolverBounds(p, actions.NSd, m, load, fault);
            return false;
        }
        // An old result, or the moments of an old run, must not pass for this run's.
        for (const char* name : {solverResultFile, solverMomentsFile}) {
            const fs::path old = cartella_lavoro(p) / name;
            std::error_code error;
            fs::remove(old, error);
            if (error) {
                // The old file keeps the new one from being made in its place.
                reportUnwritableFolder(p, old, common::systemReason(common::ReplacementStep::create, error));
                return false;
            }
        }
        crea_sezione_piastra();
        if (!scrivi_dati(tcalc, actions.NSd, m)) return false;
        const auto process = avvia_elaboratore(p);
        // Without the solver there is nothing to verify; the user has been told.
        if (!process) return false;
        run = SolverRun{*process, actions.NSd, p.globals<WrittenSection>().axialRange, m,
                        static_cast<int>(common::pointValue(in.numero_ancoranti.text()))};
    }
    return controllo_applicazione(p, run);
}

} // namespace tenacor::designer::section
