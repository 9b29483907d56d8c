// `MatAcciaio`: the steel law of the rod class written into the steel law window and copied into
// the table that the solver input is written from.
#include "common/language.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "designer/input/ancoraggi1.h"
#include "designer/input/box_values.h"
#include "material_windows.h"
#include "steel_law.h"
#include "verification_window.h"
#include "written_section.h"

#include <cmath>

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

// Why the class gives no law, with the numbers that show it.
std::string refusalText(Program& p, const std::string& nome, const ClassLaw& classe,
                        const LawRefusal& refusal, double d, double hef) {
    const auto formato = p.services().numberFormat();
    auto numero = [&](double x) { return common::generalText(x, formato); };
    auto strain = [&](double x) { return common::fixedText(x, 4, formato); };
    const int code = common::lingua(p);
    if (!(refusal.E_s > 0) || !std::isfinite(refusal.E_s)) {
        return common::warningText(
            code,
            "Il legame dell'acciaio degli ancoranti non si può formare: il modulo elastico E1 = " +
                numero(refusal.E_s) + " N/mm² non è un numero positivo. Nessun calcolo eseguito.",
            "The steel law of the anchors cannot be formed: the elastic modulus E1 = " + numero(refusal.E_s) +
                " N/mm² is not a positive number. Nothing was calculated.");
    }
    std::string regola;
    if (classe.inox())
        regola = " (" + numero(classe.k1) + " d / (" + numero(classe.k2) + " h_ef), d = " + numero(d) +
                 " mm, h_ef = " + numero(hef) + " mm)";
    if (refusal.eps_su > epsOverMaximum) {
        return common::warningText(
            code,
            "Il legame dell'acciaio " + nome + " non si può formare: la deformazione ultima εsu = " +
                strain(refusal.eps_su) + regola + " supera " + numero(epsOverMaximum) +
                ", l'allungamento che nessun acciaio raggiunge. Aumentare la profondità di ancoraggio h_ef. "
                "Nessun calcolo eseguito.",
            "The steel law of " + nome + " cannot be formed: the ultimate strain εsu = " +
                strain(refusal.eps_su) + regola + " exceeds " + numero(epsOverMaximum) +
                ", an elongation no steel reaches. Increase the embedment depth h_ef. Nothing was "
                "calculated.");
    }
    const std::string limite =
        numero(classe.f_uk) + " / " + numero(refusal.E_s) + " = " + strain(refusal.eps_limit);
    return common::warningText(
        code,
        "Il legame dell'acciaio " + nome + " non si può formare: la deformazione ultima εsu = " +
            strain(refusal.eps_su) + regola + " è minore di f_uk / E_s = " + limite +
            ", la deformazione a cui l'ancorante elastico raggiunge la resistenza a trazione. Ridurre la "
            "profondità di ancoraggio h_ef. Nessun calcolo eseguito.",
        "The steel law of " + nome + " cannot be formed: the ultimate strain εsu = " +
            strain(refusal.eps_su) + regola + " is below f_uk / E_s = " + limite +
            ", the strain at which an elastic rod reaches its tensile strength. Reduce the embedment depth "
            "h_ef. Nothing was calculated.");
}

} // namespace

bool Ancoraggi3::MatAcciaio() {
    Program& p = program();
    auto& in = p.form<input::Ancoraggi1>();
    auto& finestra = p.form<MatAcc>();
    // A text that names no class (the list heading) leaves the law of the last run in force.
    const ClassLaw* classe = classLaw(in.classe_acciaio.text());
    std::optional<double> eps_su_solver;
    if (classe != nullptr) {
        // The depth as every reader of the box takes it: the fixed depth written by the catalogue
        // in the regional format, a typed one with a point.
        const double hef = input::boxValue(in.hef, p.services().numberFormat()).value_or(0);
        const double d = common::pointValue(in.d.text());
        // The law is elastic with the window's modulus up to f_yk.
        const double E_s = common::pointValue(finestra.legame_acciaio(5).text());
        const LawResult legge = lawValues(*classe, d, hef, E_s);
        if (const LawRefusal* refusal = std::get_if<LawRefusal>(&legge)) {
            finestra.hide();
            common::showWarning(p, refusalText(p, in.classe_acciaio.text(), *classe, *refusal, d, hef));
            return false;
        }
        const LawValues& valori = std::get<LawValues>(legge);
        // The rods carry no compression whatever law type the window was given before (a section
        // file may bring one that does).
        finestra.legame_acciaio(0).setText(common::pointText(rodLawType));
        finestra.legame_acciaio(1).setText(valori.eps_sy);
        if (valori.eps_su) finestra.legame_acciaio(2).setText(*valori.eps_su);
        finestra.legame_acciaio(4).setText(valori.E2);
        if (valori.epsu_inox) {
            epsu_inox = *valori.epsu_inox;
            eps_su_solver = valori.eps_su_solver;
        }
    }
    auto& table = p.globals<SteelTable>().valori;
    const int fromUnit[6] = {0, 0, 1, 2, 5, 4};
    for (int k = 1; k <= 5; ++k)
        table[static_cast<std::size_t>(k)] = common::pointValue(finestra.legame_acciaio(fromUnit[k]).text());
    // The stainless ultimate strain, which the box does not show, reaches the solver rounded to
    // four decimals: the strain the hardening slope was worked out from.
    if (eps_su_solver) table[3] = *eps_su_solver;
    finestra.hide();
    return true;
}

} // namespace tenacor::designer::section
