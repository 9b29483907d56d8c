#include "solver_run.h"

#include "direct_solve.h"
#include "equilibrium_check.h"
#include "fixed_format.h"
#include "input_reader.h"
#include "material_laws.h"
#include "output_files.h"
#include "section_geometry.h"
#include "strain_plane.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace solver {
namespace {

RunResult stop(RunResult result, std::ostream& console) {
    console << kStopLine;
    return result;
}

// The search's own tolerances, by which it steers and stops: the force in proportion to the
// section's compressive range, the direction in proportion to the file's tolerance.
SearchSettings searchSettings(const InputModel& model, const SectionGeometry& geometry,
                              const RunOptions& options) {
    SearchSettings settings;
    settings.forceTolerance = std::abs(model.tolerance * geometry.nuPlus);
    settings.directionTolerance = 500.0 * model.tolerance;
    settings.mendSmallMoment = options.mendSmallMoment;
    settings.trialBudget = options.trialBudget;
    return settings;
}

// The tolerance of the state handed on: the file's share of the load, |tol N|, but never below the
// same share of the force the rods carry at the end of their elastic branch in tension (As f_y), so
// that a nearly nil N (the designer writes 1 N for none) is still met to a force that matters to a
// rod.
// The section's crushing force, on which the search steers, is no measure of the load: on a large
// plate under a small load it is larger than the load itself.
double loadTolerance(const InputModel& model, const SectionGeometry& geometry, double searchTolerance) {
    const MaterialRow& steel = model.tabella_materiali.steel();
    const double rodsElastic =
        geometry.steel.plainArea * std::abs(legame_acciaio_solutore(steel, -steel.entry(2)));
    const double tolerance = std::abs(model.tolerance) * std::max(std::abs(model.axialForce), rodsElastic);
    if (!(tolerance > 0.0) || !std::isfinite(tolerance)) return searchTolerance;
    return std::min(tolerance, searchTolerance);
}

// A converged plane of the direct solve past a limit proves that no state within the limits exists
// only where no law of the section ever falls (see solveDirectly); a strip law carries its modulus
// up to the limit.
bool lawsNeverFall(const InputModel& model) {
    const MaterialTable& laws = model.tabella_materiali;
    const bool stripsRise = model.stripSwitch != 1 || laws.strip().entry(3) >= 0.0;
    return neverFalls(laws.concrete(), true) && neverFalls(laws.steel(), false) && stripsRise;
}

// One console line for each way in which the state found misses the load.
void reportVerdict(std::ostream& console, const EquilibriumVerdict& verdict, const SearchOutcome& search,
                   const SearchSettings& settings) {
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
        const MomentVector& target = search.applied;
        std::ostringstream line;
        line << "DIREZIONE DEL MOMENTO NON RAGGIUNTA: M1, M2" << fixedField(search.m1, 16, 0)
             << fixedField(search.m2, 16, 0) << " CONTRO" << fixedField(target.m1, 16, 0)
             << fixedField(target.m2, 16, 0) << " Nmm";
        console << freeFormatLine(line.str());
    }
}

// The state of a direct solve adopted as the result, when it carries the load by the same tests as
// the search's own; its row goes to "mom.out". Nothing when it does not.
std::optional<SearchOutcome> adoptDirectState(const SearchOutcome& search, const DirectSolution& direct,
                                              const InputModel& model, const SectionGeometry& geometry,
                                              const ElasticStart& start, const FibreSection& section,
                                              const SearchSettings& settings, std::ostream& mom,
                                              bool& unwritable) {
    if (!direct.converged || !direct.withinLimits) return std::nullopt;
    SearchOutcome settled = search;
    settled.last = direct.state;
    settled.m1 = direct.state.momentX - geometry.yc * direct.state.axial;
    settled.m2 = direct.state.momentY - geometry.xc * direct.state.axial;
    settled.residual = direct.state.axial - model.axialForce;
    settled.axialConverged = std::abs(settled.residual) < settings.forceTolerance;
    settled.directionConverged = true;
    settled.withinStrainLimits = section.withinStrainLimits(direct.state);
    settled.solvedDirectly = true;
    if (!checkEquilibrium(settled, start, settings, 2).balanced()) return std::nullopt;
    PassRecord row;
    row.m1 = settled.m1;
    row.m2 = settled.m2;
    row.moment = std::hypot(settled.m1, settled.m2);
    row.curvature = std::hypot(direct.plane.kx, direct.plane.ky);
    row.chiX = std::abs(direct.plane.ky);
    row.chiY = std::abs(direct.plane.kx);
    row.maxConcreteStrain = direct.state.maxConcreteStrain();
    row.minSteelStrain = direct.state.minSteelStrain();
    settled.passes.push_back(row);
    ++settled.passesRun;
    const double law = model.tabella_materiali.concrete().type();
    if (!finiteRow(row, geometry)) {
        unwritable = true;
    } else if (law == 7.0 || law == 8.0) {
        mom << fixedField(row.m1, 14, 4) << fixedField(row.m2, 14, 4) << fixedField(row.moment, 14, 4)
            << "\r\n";
    } else {
        mom << passRowText(row, geometry);
    }
    return settled;
}

// What a direct solve that converged past a limit tells. Where no law falls, a fibre past its limit,
// or a vertex past it on a plane that nothing else carries the load on, proves that no state within
// the limits exists (see solveDirectly); otherwise the run stays undecided.
bool provesNoState(const DirectSolution& direct, const InputModel& model, std::ostream& console) {
    const bool neverFall = lawsNeverFall(model);
    if (neverFall && (direct.fibrePastLimit || direct.pinnedPastLimit)) {
        console << freeFormatLine("NESSUNO STATO DI EQUILIBRIO ENTRO I LIMITI DI DEFORMAZIONE DEI MATERIALI");
        return true;
    }
    if (neverFall) {
        console << freeFormatLine(
                       "SOLUZIONE DIRETTA CON UN VERTICE DEL CONTORNO OLTRE IL LIMITE: ALTRI PIANI")
                << freeFormatLine("PORTANO LO STESSO CARICO, NON SI ESCLUDE UN ALTRO STATO DI EQUILIBRIO");
    } else {
        console << freeFormatLine("SOLUZIONE DIRETTA OLTRE I LIMITI DI DEFORMAZIONE: CON QUESTI LEGAMI")
                << freeFormatLine("NON ESCLUDE UN ALTRO STATO DI EQUILIBRIO");
    }
    return false;
}

// Mode 2: the search's state when it balances the load, refined by the direct solve of the
// equilibrium from it; the direct solve alone from plain starts when the search ended without a
// balanced state. The state adopted is checked by the same tests as the search's own, and its
// steel stresses are left in the section for "cur.out". The concrete of both is integrated over the
// plate itself (laws 1 to 7), so a plane of the direct solve past a limit speaks for the plate.
SearchOutcome settleEquilibrium(SearchOutcome search, const InputModel& model,
                                const SectionGeometry& geometry, const ElasticStart& start,
                                FibreSection& section, const SearchSettings& searchSettings,
                                std::ostream& console, std::ostream& mom, bool& unwritable) {
    const EquilibriumVerdict searchedVerdict = checkEquilibrium(search, start, searchSettings, 2);
    if (!searchedVerdict.balanced()) reportVerdict(console, searchedVerdict, search, searchSettings);
    SearchSettings settings = searchSettings;
    settings.forceTolerance = loadTolerance(model, geometry, searchSettings.forceTolerance);
    const bool searchBalanced = checkEquilibrium(search, start, settings, 2).balanced();
    const StrainPlane searched{search.last.eps0, search.last.kx, search.last.ky};
    std::vector<StrainPlane> starts;
    if (search.axialConverged) starts.push_back(searched);
    // The unstrained plane, then planes of uniform compression and tension.
    starts.push_back({});
    starts.push_back({0.001, 0.0, 0.0});
    starts.push_back({-0.001, 0.0, 0.0});
    const SectionLoad load{model.axialForce, search.applied.m1, search.applied.m2};
    const DirectSolution direct = solveDirectly(section, geometry, load, settings.forceTolerance, starts);

    if (const auto settled =
            adoptDirectState(search, direct, model, geometry, start, section, settings, mom, unwritable)) {
        console << freeFormatLine(searchBalanced ? "STATO DELLA RICERCA AFFINATO DALLA SOLUZIONE DIRETTA"
                                                 : "EQUILIBRIO TROVATO DALLA SOLUZIONE DIRETTA");
        return *settled;
    }
    if (searchBalanced) {
        // At the very capacity the exact state may lie a hair past a strain limit while the search's
        // state carries the load within the tolerances. The search's own state stands; its steel
        // stresses are evaluated again, since the direct solve has evaluated other planes since.
        console << freeFormatLine("STATO DELLA RICERCA ENTRO LE TOLLERANZE, SOLUZIONE DIRETTA NON ADOTTATA");
        (void)section.evaluatePlane(searched, false);
        return search;
    }
    if (!direct.converged) {
        console << freeFormatLine("SOLUZIONE DIRETTA NON CONVERGENTE");
        return search;
    }
    // A plane within the limits that the tests refuse proves nothing either way.
    if (direct.withinLimits) return search;
    search.noStateWithinLimits = provesNoState(direct, model, console);
    return search;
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

    SearchSettings settings = searchSettings(model, geometry, options);
    // Mode 1 hands on the state that its search reaches, so that search steers to the tolerance on
    // the load by which the state is checked, as the state of mode 2 is: the section's crushing
    // force would let the ultimate state carry another axial force than the load's.
    if (model.modo_analisi == 1)
        settings.forceTolerance = loadTolerance(model, geometry, settings.forceTolerance);
    result.forceTolerance = settings.forceTolerance;
    result.directionTolerance = settings.directionTolerance;

    const ElasticStart start =
        taglia_poligono_compresso(model, geometry, settings.forceTolerance, options.mendSmallMoment);
    result.start = start;
    FibreSection section(model, geometry, ultimate);
    bool unwritable = false;
    SearchOutcome search =
        searchEquilibrium(model, geometry, start, section, settings, {console, mom, dom, unwritable});
    if (model.modo_analisi == 2) {
        search =
            settleEquilibrium(search, model, geometry, start, section, settings, console, mom, unwritable);
    }
    result.search = search;
    result.trials = section.trialCount();
    // No output file holds a number that is not finite: a run that came to one ends without a result.
    const std::vector<double>& stresses = section.steelStresses();
    const bool stressesFinite =
        std::all_of(stresses.begin(), stresses.end(), [](double s) { return std::isfinite(s); });
    if (unwritable || (model.modo_analisi == 2 && !stressesFinite)) {
        result.status = RunStatus::undecided;
        console << freeFormatLine("NUMERI NON FINITI NEL CALCOLO: LE LORO RIGHE NON SONO STATE SCRITTE")
                << freeFormatLine("IL FILE cur.out NON E' STATO SCRITTO");
        return stop(result, console);
    }

    if (model.modo_analisi == 3) {
        result.status = RunStatus::success;
        return stop(result, console);
    }

    // The result must balance the load: the state written is checked here on its own, whatever
    // path the search took to it; a state that does not balance hands no stresses on.
    SearchSettings accepted = settings;
    accepted.forceTolerance = loadTolerance(model, geometry, settings.forceTolerance);
    result.forceTolerance = accepted.forceTolerance;
    const EquilibriumVerdict verdict = checkEquilibrium(search, start, accepted, model.modo_analisi);
    result.verdict = verdict;
    if (model.modo_analisi != 2) reportVerdict(console, verdict, search, settings);
    if (!verdict.balanced()) {
        // "No equilibrium" only where the direct solve of mode 2 proved that none exists; a run that
        // reached no state and proved nothing says so by its own code. Mode 1 has no such proof: its
        // search at the ultimate curvature may miss a state that exists.
        result.status = model.modo_analisi == 2 && search.noStateWithinLimits ? RunStatus::noEquilibrium
                                                                              : RunStatus::undecided;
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

} // namespace solver
