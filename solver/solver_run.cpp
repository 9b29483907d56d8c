#include "solver_run.h"

#include "equilibrium_check.h"
#include "fixed_format.h"
#include "input_reader.h"
#include "material_laws.h"
#include "output_files.h"
#include "section_geometry.h"
#include "strain_plane.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace elaboratore {
namespace {

RunResult stop(RunResult result, std::ostream& console) {
    console << kStopLine;
    return result;
}

// The search's tolerances: the force in proportion to the section's tensile range, the direction
// in proportion to the file's tolerance.
SearchSettings search_settings(const InputModel& model, const SectionGeometry& geometry,
                               const RunOptions& options) {
    SearchSettings settings;
    settings.forceTolerance = std::abs(model.tolerance * geometry.nuPlus);
    settings.directionTolerance = 500.0 * model.tolerance;
    settings.mendSmallMoment = options.mendSmallMoment;
    settings.trialBudget = options.trialBudget;
    return settings;
}

// One console line for each way in which the state found misses the load.
void report_verdict(std::ostream& console, const EquilibriumVerdict& verdict, const SearchOutcome& search,
                    const ElasticStart& start, const SearchSettings& settings) {
    if (!verdict.direction) console << freeFormatLine(kDirectionFailure);
    if (!verdict.axial) {
        std::ostringstream line;
        line << "EQUILIBRIO ALLA TRASLAZIONE NON RAGGIUNTO: SCARTO DI" << fixedField(search.residual, 14, 1)
             << " N";
        console << freeFormatLine(line.str());
    }
    if (!verdict.strains)
        console << freeFormatLine("DEFORMAZIONI OLTRE I LIMITI DEI MATERIALI NELLO STATO FINALE");
    if (search.budgetExhausted) {
        console << freeFormatLine("RICERCA INTERROTTA DOPO " + std::to_string(settings.trialBudget) +
                                  " TENTATIVI SENZA EQUILIBRIO");
    }
    if (search.beyondCapacity) {
        console << freeFormatLine("MOMENTO OBIETTIVO OLTRE LA RESISTENZA DELLA SEZIONE");
    } else if (!verdict.moment) {
        const double reached = search.selectedAxis == 2 ? search.m2 : search.m1;
        std::ostringstream line;
        line << "MOMENTO OBIETTIVO NON RAGGIUNTO: MOMENTO" << fixedField(reached, 16, 0) << " CONTRO"
             << fixedField(search.selectedTarget, 16, 0) << " Nmm";
        console << freeFormatLine(line.str());
    }
    if (!verdict.vector) {
        const MomentVector target = targetMomentVector(search.selectedAxis, search.selectedTarget, start);
        std::ostringstream line;
        line << "DIREZIONE DEL MOMENTO NON RAGGIUNTA: M1, M2" << fixedField(search.m1, 16, 0)
             << fixedField(search.m2, 16, 0) << " CONTRO" << fixedField(target.m1, 16, 0)
             << fixedField(target.m2, 16, 0) << " Nmm";
        console << freeFormatLine(line.str());
    }
}

} // namespace

RunResult programma_principale(const std::filesystem::path& folder, std::ostream& console,
                               const RunOptions& options) {
    RunResult result;
    // A run that ends without a result must not leave an older "cur.out" behind for the caller.
    std::error_code ignored;
    std::filesystem::remove(folder / kStressFileName, ignored);
    std::ofstream mom(folder / kMomentFileName, std::ios::binary | std::ios::trunc);
    std::ofstream dom(folder / kTraceFileName, std::ios::binary | std::ios::trunc);

    ReadResult read = readInputFile(folder / kInputFileName);
    if (const InputError* error = std::get_if<InputError>(&read)) {
        console << freeFormatLine(error->message) << freeFormatLine("IL FILE cur.out NON E' STATO SCRITTO");
        return stop(result, console);
    }
    InputModel& model = std::get<InputModel>(read);
    if (model.modo_analisi == 3) {
        model.ex = static_cast<double>(0.1f);
        model.ey = static_cast<double>(0.1f);
    }

    const UltimateValues ultimate = ultimateValuesOf(model.tabella_materiali);
    const SectionGeometry geometry = buildGeometry(model, ultimate);
    if (!(std::abs(geometry.bare.area) > 0.0) || !std::isfinite(geometry.bare.area)) {
        console << freeFormatLine("ERRORE NEI DATI DI INGRESSO: IL POLIGONO HA AREA NULLA")
                << freeFormatLine("IL FILE cur.out NON E' STATO SCRITTO");
        return stop(result, console);
    }
    result.nuPlus = geometry.nuPlus;
    result.nuMinus = geometry.nuMinus;
    result.xc = geometry.xc;
    result.yc = geometry.yc;

    // A bound itself passes.
    if (model.axialForce > geometry.nuPlus || model.axialForce < geometry.nuMinus) {
        result.status = RunStatus::axialForceOutOfRange;
        console << outOfRangeMessage(geometry.nuPlus, geometry.nuMinus);
        return stop(result, console);
    }

    // The target moment must bend the section the way its own load does; the designer's file
    // gives it the sign of N times the eccentricity on its axis. A file that does not asks for a
    // state no search can give, and guessing which of the two signs is meant could put the tension
    // on the wrong anchors.
    if (model.modo_analisi == 2 && !targetFollowsLoad(model)) {
        console << freeFormatLine("ERRORE NEI DATI DI INGRESSO: IL MOMENTO OBIETTIVO HA SEGNO OPPOSTO")
                << freeFormatLine("A QUELLO DELLO SFORZO NORMALE PER L'ECCENTRICITA'")
                << freeFormatLine("IL FILE cur.out NON E' STATO SCRITTO");
        return stop(result, console);
    }

    const SearchSettings settings = search_settings(model, geometry, options);
    result.forceTolerance = settings.forceTolerance;
    result.directionTolerance = settings.directionTolerance;

    const ElasticStart start =
        taglia_poligono_compresso(model, geometry, settings.forceTolerance, options.mendSmallMoment);
    result.start = start;
    FibreSection section(model, geometry, ultimate);
    const SearchOutcome search =
        searchEquilibrium(model, geometry, start, section, settings, {console, mom, dom});
    result.search = search;
    result.trials = section.trialCount();

    if (model.modo_analisi == 3) {
        result.status = RunStatus::success;
        return stop(result, console);
    }

    // The result must balance the load: the state written is checked here on its own, whatever
    // path the search took to it; a state that does not balance hands no stresses on.
    const EquilibriumVerdict verdict = checkEquilibrium(search, start, settings, model.modo_analisi);
    result.verdict = verdict;
    report_verdict(console, verdict, search, start, settings);
    if (!verdict.balanced()) {
        result.status = RunStatus::noEquilibrium;
        console << freeFormatLine("EQUILIBRIO NON TROVATO: IL FILE cur.out NON E' STATO SCRITTO");
        return stop(result, console);
    }

    if (model.modo_analisi == 2 && !writeStressFile(folder / kStressFileName, section.steelStresses())) {
        result.status = RunStatus::inputError;
        console << freeFormatLine("ERRORE: IMPOSSIBILE SCRIVERE IL FILE cur.out");
        return stop(result, console);
    }
    result.status = RunStatus::success;
    return stop(result, console);
}

} // namespace elaboratore
