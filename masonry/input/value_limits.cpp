#include "value_limits.h"

#include "muratura.h"

#include <vector>

namespace tenacor::masonry::input {

namespace {

struct MasonryBox {
    const char* control;
    common::BoxName name;
};

// In the order of the window.
constexpr MasonryBox boxes[] = {
    {"Text17", {"fb", "fb", "N/mm²"}},
    {"Text8", {"bb", "bb", "mm"}},
    {"Text9", {"lb", "lb", "mm"}},
    {"Text16", {"hb", "hb", "mm"}},
    {"Text12", {"spessore giunti", "joint thickness", "mm"}},
    {"Text10", {"hef", "hef", "mm"}},
    {"Text33", {"h", "h", "mm"}},
    {"Text40", {"smin", "smin", "mm"}},
    {"Text50", {"s1", "s1", "mm"}},
    {"Text54", {"s2", "s2", "mm"}},
    {"Text39", {"cmin", "cmin", "mm"}},
    {"Text85", {"c1", "c1", "mm"}},
    {"Text45", {"c2", "c2", "mm"}},
    {"Text87", {"c3", "c3", "mm"}}, // drawn in the plan
    {"Text46", {"c4", "c4", "mm"}},
    {"Text20", {"dmin", "dmin", "mm"}},
    {"Text1", {"e1", "e1", "mm"}},
    {"Text2", {"alfaM", "alfaM", ""}},
    {"Text55", {"NSd", "NSd", "kN"}},
    {"Text19", {"eN1", "eN1", "mm"}},
    {"Text67", {"eN2", "eN2", "mm"}},
    {"Text58", {"VSd1", "VSd1", "kN"}},
    {"Text70", {"VSd2", "VSd2", "kN"}},
    {"Text88", {"eV1", "eV1", "mm"}},
    {"Text5", {"eV2", "eV2", "mm"}},
    {"Text3", {"MSd1", "MSd1", "kNm"}},
    {"Text4", {"MSd2", "MSd2", "kNm"}},
    {"Text6", {"MSd3", "MSd3", "kNm"}},
    {"Text7", {"sigmad", "sigmad", "N/mm²"}},
};

} // namespace

const common::BoxName* masonryBoxName(std::string_view control) {
    for (const MasonryBox& box : boxes)
        if (control == box.control) return &box.name;
    return nullptr;
}

bool valori_calcolabili(forms::Program& program) {
    auto& m = program.form<Muratura>();
    std::vector<common::BoxToRead> read;
    for (const MasonryBox& box : boxes)
        read.push_back({&m.control<forms::TextBox>(box.control), box.name});
    forms::TextBox* fault = common::refuseFirstBoxAtFault(program, read, largestBoxValue);
    if (fault != nullptr) fault->setFocus();
    return fault == nullptr;
}

} // namespace tenacor::masonry::input
