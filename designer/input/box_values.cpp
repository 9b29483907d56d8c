#include "box_values.h"

#include "common/box_number.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/warning_box.h"

#include <cmath>

namespace tenacor::designer::input {

namespace {

struct NomeCasella {
    const char* control;
    const char* nome;
    const char* unita;
};

constexpr NomeCasella nomi[] = {
    {"Text10", "hef", "mm"},  {"Text33", "h", "mm"},    {"Text85", "c1", "mm"},   {"Text87", "c2", "mm"},
    {"Text45", "c3", "mm"},   {"Text46", "c4", "mm"},   {"Text50", "s1", "mm"},   {"Text54", "s2", "mm"},
    {"Text14", "bfix", "mm"}, {"Text13", "hfix", "mm"}, {"Text11", "tfix", "mm"}, {"Text1", "e1", "mm"},
    {"Text2", "alfaM", ""},   {"Text55", "NSd", "kN"},  {"Text19", "eN1", "mm"},  {"Text67", "eN2", "mm"},
    {"Text3", "MSd1", "kNm"}, {"Text4", "MSd2", "kNm"}, {"Text6", "MSd3", "kNm"}, {"Text58", "VSd1", "kN"},
    {"Text70", "VSd2", "kN"}, {"Text88", "eV1", "mm"},  {"Text5", "eV2", "mm"},
};

const NomeCasella* cerca(std::string_view control) {
    for (const NomeCasella& n : nomi)
        if (control == n.control) return &n;
    return nullptr;
}

std::string numero(double valore, const services::RegionalFormat& formato) {
    return common::fixedText(valore, valore == std::floor(valore) ? 0 : 2, formato, true);
}

} // namespace

std::optional<double> boxValue(const forms::TextBox& box, const services::RegionalFormat& formato) {
    return box.locked() ? common::regionalValue(box.text(), formato) : common::boxValue(box.text());
}

bool beyondLargestValue(const forms::TextBox& box, const services::RegionalFormat& formato) {
    if (box.locked()) {
        const std::optional<double> valore = boxValue(box, formato);
        return valore && std::fabs(*valore) > largestBoxValue;
    }
    return common::boxNumberFault(box.text(), largestBoxValue) == common::BoxNumberFault::beyondLimit;
}

std::optional<double> withinLargestValue(std::optional<double> value) {
    if (!value || std::fabs(*value) > largestBoxValue) return std::nullopt;
    return value;
}

std::optional<std::string> refuseBeyondLargestValue(forms::Program& program, const forms::TextBox& box,
                                                    const services::RegionalFormat& formato) {
    if (!beyondLargestValue(box, formato)) return std::nullopt;
    const std::string message = outOfRangeText(program, box.name(), box.text());
    common::showWarning(program, message);
    return message;
}

std::string boxCaption(std::string_view control) {
    const NomeCasella* n = cerca(control);
    return n != nullptr ? n->nome : std::string(control);
}

std::string outOfRangeText(forms::Program& program, std::string_view control, std::string_view testo) {
    const NomeCasella* n = cerca(control);
    const std::string nome = boxCaption(control);
    const common::BoxName casella{nome.c_str(), nome.c_str(), n != nullptr ? n->unita : ""};
    return common::boxNumberMessage(common::BoxNumberFault::beyondLimit, casella, testo, largestBoxValue,
                                    common::lingua(program), program.services().numberFormat());
}

std::string plateSideText(forms::Program& program, std::string_view control, std::string_view testo) {
    const int code = common::lingua(program);
    const std::string minimo = numero(smallestPlateSide, program.services().numberFormat()) + " mm";
    const std::string nome = boxCaption(control) + " (" + std::string(testo) + ")";
    return common::warningText(
        code,
        "Il valore di " + nome +
            " non può essere usato nel calcolo: i lati della piastra devono misurare almeno " + minimo + ".",
        "The value of " + nome + " cannot be used in the calculation: the plate sides must be at least " +
            minimo + ".");
}

} // namespace tenacor::designer::input
