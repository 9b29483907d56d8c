// `MatAcciaio`: the steel law of the rod class written into the steel law window and copied into
// the table that the solver input is written from.
#include "common/number_text.h"
#include "common/warning_box.h"
#include "designer/input/ancoraggi1.h"
#include "designer/input/box_values.h"
#include "designer/section/kernel/steel_law.h"
#include "material_windows.h"
#include "verification_window.h"
#include "written_section.h"

namespace tenacor::designer::section {

using namespace tenacor::forms;

bool Ancoraggi3::MatAcciaio() {
    Program& p = program();
    auto& in = p.form<input::Ancoraggi1>();
    auto& window = p.form<MatAcc>();
    // A text that names no class (the list heading) leaves the law of the last run in force.
    const ClassLaw* grade = classLaw(in.classe_acciaio.text());
    std::optional<double> eps_su_solver;
    if (grade != nullptr) {
        // The depth as every reader of the box takes it: the fixed depth written by the catalogue
        // in the regional format, a typed one with a point.
        const double hef = input::boxValue(in.hef, p.services().numberFormat()).value_or(0);
        const double d = common::pointValue(in.d.text());
        // The law is elastic with the window's modulus up to f_yk.
        const double E_s = common::pointValue(window.legame_acciaio(5).text());
        const LawResult law =
            lawValues(*grade, d, hef, E_s, {in.classe_acciaio.text(), p.services().numberFormat()});
        if (!law.ok()) {
            window.hide();
            common::showWarning(p, law.error().italian, law.error().english);
            return false;
        }
        const LawValues& values = law.value();
        // The rods carry no compression whatever law type the window was given before (a section
        // file may bring one that does).
        window.legame_acciaio(0).setText(common::pointText(rodLawType));
        window.legame_acciaio(1).setText(values.eps_sy);
        if (values.eps_su) window.legame_acciaio(2).setText(*values.eps_su);
        window.legame_acciaio(4).setText(values.E2);
        if (values.epsu_inox) {
            epsu_inox = *values.epsu_inox;
            eps_su_solver = values.eps_su_solver;
        }
    }
    auto& table = p.globals<SteelTable>().values;
    const int fromUnit[6] = {0, 0, 1, 2, 5, 4};
    for (int k = 1; k <= 5; ++k)
        table[static_cast<std::size_t>(k)] = common::pointValue(window.legame_acciaio(fromUnit[k]).text());
    // The stainless ultimate strain, which the box does not show, reaches the solver rounded to
    // four decimals: the strain the hardening slope was worked out from.
    if (eps_su_solver) table[3] = *eps_su_solver;
    window.hide();
    return true;
}

} // namespace tenacor::designer::section
