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
    settings.force_tolerance = std::abs(model.tolerance * geometry.nu_plus);
    settings.direction_tolerance = 500.0 * model.tolerance;
    settings.mend_small_moment = options.mend_small_moment;
    settings.trial_budget = options.trial_budget;
    return settings;
}

// One console line for each way in which the state found misses the load.
void report_verdict(std::ostream& console, const EquilibriumVerdict& verdict, const SearchOutcome& search,
                    const ElasticStart& start, const SearchSettings& settings) {
    if (!verdict.direction) console << free_format_line(kDirectionFailure);
    if (!verdict.axial) {
        std::ostringstream line;
        line << "EQUILIBRIO ALLA TRASLAZIONE NON RAGGIUNTO: SCARTO DI" << fixed_field(search.residual, 14, 1)
             << " N";
        console << free_format_line(line.str());
    }
    if (!verdict.strains)
        console << free_format_line("DEFORMAZIONI OLTRE I LIMITI DEI MATERIALI NELLO STATO FINALE");
    if (search.budget_exhausted) {
        console << free_format_line("RICERCA INTERROTTA DOPO " + std::to_string(settings.trial_budget) +
                                    " TENTATIVI SENZA EQUILIBRIO");
    }
    if (search.beyond_capacity) {
        console << free_format_line("MOMENTO OBIETTIVO OLTRE LA RESISTENZA DELLA SEZIONE");
    } else if (!verdict.moment) {
        const double reached = search.selected_axis == 2 ? search.m2 : search.m1;
        std::ostringstream line;
        line << "MOMENTO OBIETTIVO NON RAGGIUNTO: MOMENTO" << fixed_field(reached, 16, 0) << " CONTRO"
             << fixed_field(search.selected_target, 16, 0) << " Nmm";
        console << free_format_line(line.str());
    }
    if (!verdict.vector) {
        const MomentVector target = target_moment_vector(search.selected_axis, search.selected_target, start);
        std::ostringstream line;
        line << "DIREZIONE DEL MOMENTO NON RAGGIUNTA: M1, M2" << fixed_field(search.m1, 16, 0)
             << fixed_field(search.m2, 16, 0) << " CONTRO" << fixed_field(target.m1, 16, 0)
             << fixed_field(target.m2, 16, 0) << " Nmm";
        console << free_format_line(line.str());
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

    ReadResult read = leggi_file_input(folder / kInputFileName);
    if (const InputError* error = std::get_if<InputError>(&read)) {
        console << free_format_line(error->message)
                << free_format_line("IL FILE cur.out NON E' STATO SCRITTO");
        return stop(result, console);
    }
    InputModel& model = std::get<InputModel>(read);
    if (model.modo_analisi == 3) {
        model.ex = static_cast<double>(0.1f);
        model.ey = static_cast<double>(0.1f);
    }

    const UltimateValues ultimate = valori_ultimi(model.tabella_materiali);
    const SectionGeometry geometry = build_geometry(model, ultimate);
    if (!(std::abs(geometry.bare.area) > 0.0) || !std::isfinite(geometry.bare.area)) {
        console << free_format_line("ERRORE NEI DATI DI INGRESSO: IL POLIGONO HA AREA NULLA")
                << free_format_line("IL FILE cur.out NON E' STATO SCRITTO");
        return stop(result, console);
    }
    result.nu_plus = geometry.nu_plus;
    result.nu_minus = geometry.nu_minus;
    result.xc = geometry.xc;
    result.yc = geometry.yc;

    // A bound itself passes.
    if (model.axial_force > geometry.nu_plus || model.axial_force < geometry.nu_minus) {
        result.status = RunStatus::axial_force_out_of_range;
        console << out_of_range_message(geometry.nu_plus, geometry.nu_minus);
        return stop(result, console);
    }

    // The target moment must bend the section the way its own load does; the designer's file
    // gives it the sign of N times the eccentricity on its axis. A file that does not asks for a
    // state no search can give, and guessing which of the two signs is meant could put the tension
    // on the wrong anchors.
    if (model.modo_analisi == 2 && !target_follows_load(model)) {
        console << free_format_line("ERRORE NEI DATI DI INGRESSO: IL MOMENTO OBIETTIVO HA SEGNO OPPOSTO")
                << free_format_line("A QUELLO DELLO SFORZO NORMALE PER L'ECCENTRICITA'")
                << free_format_line("IL FILE cur.out NON E' STATO SCRITTO");
        return stop(result, console);
    }

    const SearchSettings settings = search_settings(model, geometry, options);
    result.force_tolerance = settings.force_tolerance;
    result.direction_tolerance = settings.direction_tolerance;

    const ElasticStart start =
        taglia_poligono_compresso(model, geometry, settings.force_tolerance, options.mend_small_moment);
    result.start = start;
    FibreSection section(model, geometry, ultimate);
    const SearchOutcome search =
        ricerca_equilibrio(model, geometry, start, section, settings, {console, mom, dom});
    result.search = search;
    result.trials = section.trial_count();

    if (model.modo_analisi == 3) {
        result.status = RunStatus::success;
        return stop(result, console);
    }

    // The result must balance the load: the state written is checked here on its own, whatever
    // path the search took to it; a state that does not balance hands no stresses on.
    const EquilibriumVerdict verdict = check_equilibrium(search, start, settings, model.modo_analisi);
    result.verdict = verdict;
    report_verdict(console, verdict, search, start, settings);
    if (!verdict.balanced()) {
        result.status = RunStatus::no_equilibrium;
        console << free_format_line("EQUILIBRIO NON TROVATO: IL FILE cur.out NON E' STATO SCRITTO");
        return stop(result, console);
    }

    if (model.modo_analisi == 2 && !write_stress_file(folder / kStressFileName, section.steel_stresses())) {
        result.status = RunStatus::input_error;
        console << free_format_line("ERRORE: IMPOSSIBILE SCRIVERE IL FILE cur.out");
        return stop(result, console);
    }
    result.status = RunStatus::success;
    return stop(result, console);
}

} // namespace elaboratore
