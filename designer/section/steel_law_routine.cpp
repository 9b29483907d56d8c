// `MatAcciaio`: the steel law of the rod class written into the steel law window and copied into
// the table that the solver input is written from.
#include "common/number_text.h"
#include "designer/input/ancoraggi1.h"
#include "designer/input/box_values.h"
#include "material_windows.h"
#include "steel_law.h"
#include "verification_window.h"
#include "written_section.h"

namespace tenacor::designer::section {

using namespace tenacor::forms;

void Ancoraggi3::MatAcciaio() {
    Program& p = program();
    auto& in = p.form<input::Ancoraggi1>();
    auto& finestra = p.form<MatAcc>();
    // A text that names no class (the list heading) leaves the law of the last run in force.
    const ClassLaw* classe = classLaw(in.classe_acciaio.text());
    if (classe != nullptr) {
        // The depth as every reader of the box takes it: the fixed depth written by the catalogue
        // in the regional format, a typed one with a point.
        const double hef = input::boxValue(in.hef, p.services().numberFormat()).value_or(0);
        const LawValues valori = lawValues(*classe, common::pointValue(in.d.text()), hef);
        finestra.legame_acciaio(1).setText(valori.eps_sy);
        if (valori.eps_su) finestra.legame_acciaio(2).setText(*valori.eps_su);
        finestra.legame_acciaio(4).setText(valori.E2);
        if (valori.epsu_inox) epsu_inox = *valori.epsu_inox;
    }
    auto& tabella = p.globals<SteelTable>().valori;
    const int da_elemento[6] = {0, 0, 1, 2, 5, 4};
    for (int k = 1; k <= 5; ++k)
        tabella[static_cast<std::size_t>(k)] =
            common::pointValue(finestra.legame_acciaio(da_elemento[k]).text());
    // The stainless ultimate strain reaches the solver rounded to four decimals.
    if (classe != nullptr && classe->inox()) {
        const auto formato = p.services().numberFormat();
        tabella[3] =
            common::regionalValue(common::fixedText(epsu_inox, 4, formato), formato).value_or(epsu_inox);
    }
    finestra.hide();
}

} // namespace tenacor::designer::section
