#include "required_field_names.h"

#include "designer/input/kernel/input_texts.h"
#include "input_window.h"

namespace tenacor::designer::input {

namespace {

// "h ef" as the labels show it becomes "h_ef", "M 1 Sd" becomes "M_1,Sd": the subscript follows
// the first space, its parts the later ones.
std::string symbolText(std::string_view symbol) {
    std::string text(symbol);
    bool first = true;
    for (char& c : text)
        if (c == ' ') {
            c = first ? '_' : ',';
            first = false;
        }
    return text;
}

std::string withoutColon(std::string text) {
    if (!text.empty() && text.back() == ':') text.pop_back();
    return text;
}

} // namespace

std::string requiredFieldName(const InputWindow& w, const forms::Control& field) {
    if (&field == &w.d) return w.control("etichetta_Combo1").caption();
    if (&field == &w.classe_acciaio) return w.control("etichetta_Combo12").caption();
    if (&field == &w.numero_ancoranti) return w.Frame6.caption();
    if (&field == &w.braccio_leva) return w.Frame5.caption();
    if (&field == &w.categoria_C1) return withoutColon(w.Label93.caption());
    if (&field == &w.e1) return "e_1";
    if (&field == &w.alfaM) return "alfa M";
    for (const NumericField& candidate : numericFields())
        if (field.name() == candidate.box) return symbolText(candidate.symbol);
    // The other lists show their heading as their first item.
    if (const auto* list = dynamic_cast<const forms::ComboBox*>(&field);
        list != nullptr && list->listCount() > 0)
        return list->list(0);
    return field.name();
}

} // namespace tenacor::designer::input
