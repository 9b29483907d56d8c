#include "value_limits.h"

#include "muratura.h"

#include <vector>

namespace tenacor::masonry::input {

namespace {

using common::BoxSign;
constexpr BoxSign any = BoxSign::any;
constexpr BoxSign notNegative = BoxSign::notNegative;
constexpr BoxSign positive = BoxSign::positive;

// Sizes, depths, spacings and the lever arm are lengths; an edge distance of 0 is no edge; the
// wall's compressive stress acts one way. Forces, moments and eccentricities act either way.
constexpr MasonryBox boxes[] = {
    {"Text17", {"fb", "fb", "N/mm²", positive}},
    {"Text8", {"bb", "bb", "mm", positive}},
    {"Text9", {"lb", "lb", "mm", positive}},
    {"Text16", {"hb", "hb", "mm", positive}},
    {"Text12", {"spessore giunti", "joint thickness", "mm", positive}},
    {"Text10", {"hef", "hef", "mm", positive}},
    {"Text33", {"h", "h", "mm", positive}},
    {"Text40", {"smin", "smin", "mm", positive}},
    {"Text50", {"s1", "s1", "mm", positive}},
    {"Text54", {"s2", "s2", "mm", positive}},
    {"Text39", {"cmin", "cmin", "mm", positive}},
    {"Text85", {"c1", "c1", "mm", notNegative}},
    {"Text45", {"c2", "c2", "mm", notNegative}},
    {"Text87", {"c3", "c3", "mm", notNegative}}, // drawn in the plan
    {"Text46", {"c4", "c4", "mm", notNegative}},
    {"Text20", {"dmin", "dmin", "mm", positive}},
    {"Text1", {"e1", "e1", "mm", positive}},
    {"Text2", {"alfaM", "alfaM", "", positive}},
    {"Text55", {"NSd", "NSd", "kN", any}},
    {"Text19", {"eN1", "eN1", "mm", any}},
    {"Text67", {"eN2", "eN2", "mm", any}},
    {"Text58", {"VSd1", "VSd1", "kN", any}},
    {"Text70", {"VSd2", "VSd2", "kN", any}},
    {"Text88", {"eV1", "eV1", "mm", any}},
    {"Text5", {"eV2", "eV2", "mm", any}},
    {"Text3", {"MSd1", "MSd1", "kNm", any}},
    {"Text4", {"MSd2", "MSd2", "kNm", any}},
    {"Text6", {"MSd3", "MSd3", "kNm", any}},
    {"Text7", {"sigmad", "sigmad", "N/mm²", notNegative}},
};

} // namespace

std::span<const MasonryBox> masonryBoxes() {
    return boxes;
}

const common::BoxName* masonryBoxName(std::string_view control) {
    for (const MasonryBox& box : boxes)
        if (control == box.control) return &box.name;
    return nullptr;
}

bool valori_calcolabili(forms::Program& program) {
    auto& m = program.form<Muratura>();
    std::vector<common::BoxToRead> read;
    for (const MasonryBox& box : boxes)
        read.push_back({&static_cast<forms::TextBox&>(m.control(box.control)), box.name});
    const auto fault = common::refuseFirstBoxAtFault(program, read, largestBoxValue);
    if (fault) fault->box->setFocus();
    return !fault;
}

} // namespace tenacor::masonry::input
