#include "box_names.h"

namespace tenacor::rebar::input {

namespace {

using enum common::BoxSign;

// The actions act either way; sizes, spacings, covers, the strut angle and alpha_3 are positive;
// a transverse pressure of 0 is none. The existing diameters are whole millimetres.
constexpr common::NamedBox boxes[] = {
    {"Text3", {"NEd", "NEd", "kN", any}},
    {"Text4", {"VEd", "VEd", "kN", any}},
    {"Text5", {"MEd", "MEd", "kNm", any}},
    {"Text6", {"angolo del puntone", "strut angle", "°", positive}},
    {"Text14", {"estensione della sollecitazione", "extent of the load", "mm", positive}},
    {"Text7", {"larghezza esistente", "existing width", "mm", positive}},
    {"Text8", {"altezza esistente", "existing height", "mm", positive}},
    {"Text26", {"diametro esistente superiore", "existing top diameter", "mm", positive, true}},
    {"Text36", {"interasse esistente superiore", "existing top spacing", "mm", positive}},
    {"Text10", {"copriferro esistente superiore", "existing top cover", "mm", positive}},
    {"Text37", {"diametro esistente inferiore", "existing bottom diameter", "mm", positive, true}},
    {"Text39", {"interasse esistente inferiore", "existing bottom spacing", "mm", positive}},
    {"Text38", {"copriferro esistente inferiore", "existing bottom cover", "mm", positive}},
    {"Text43", {"alfa3 esistente superiore", "existing top alpha3", "", positive}},
    {"Text45", {"alfa3 esistente inferiore", "existing bottom alpha3", "", positive}},
    {"Text1", {"pressione trasversale esistente", "existing transverse pressure", "N/mm²", notNegative}},
    {"Text12", {"larghezza nuova", "new width", "mm", positive}},
    {"Text13", {"altezza nuova", "new height", "mm", positive}},
    {"Text11", {"interasse superiore", "top spacing", "mm", positive}},
    {"Text24", {"copriferro superiore", "top cover", "mm", positive}},
    {"Text31", {"interasse inferiore", "bottom spacing", "mm", positive}},
    {"Text32", {"copriferro inferiore", "bottom cover", "mm", positive}},
    {"Text40", {"alfa3 superiore", "top alpha3", "", positive}},
    {"Text2", {"alfa3 inferiore", "bottom alpha3", "", positive}},
    {"Text25", {"pressione trasversale", "transverse pressure", "N/mm²", notNegative}},
};

} // namespace

const common::BoxName* boxName(std::string_view control) {
    return common::namedBox(boxes, control);
}

} // namespace tenacor::rebar::input
