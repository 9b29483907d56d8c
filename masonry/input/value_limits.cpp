#include "value_limits.h"

#include "common/box_number.h"
#include "muratura.h"

namespace tenacor::masonry::input {

bool valori_calcolabili(forms::Program& program) {
    auto& m = program.form<Muratura>();
    const common::BoxToRead boxes[] = {
        {&m.fb, {"fb", "fb", "N/mm²"}},
        {&m.bb, {"bb", "bb", "mm"}},
        {&m.lb, {"lb", "lb", "mm"}},
        {&m.hb, {"hb", "hb", "mm"}},
        {&m.spessore_giunto, {"spessore giunti", "joint thickness", "mm"}},
        {&m.hef, {"hef", "hef", "mm"}},
        {&m.h, {"h", "h", "mm"}},
        {&m.smin, {"smin", "smin", "mm"}},
        {&m.s1, {"s1", "s1", "mm"}},
        {&m.s2, {"s2", "s2", "mm"}},
        {&m.cmin, {"cmin", "cmin", "mm"}},
        {&m.c1, {"c1", "c1", "mm"}},
        {&m.c2, {"c2", "c2", "mm"}},
        {&m.c3, {"c3", "c3", "mm"}}, // drawn in the plan
        {&m.c4, {"c4", "c4", "mm"}},
        {&m.dmin, {"dmin", "dmin", "mm"}},
        {&m.e1, {"e1", "e1", "mm"}},
        {&m.alfaM, {"alfaM", "alfaM", ""}},
        {&m.NSd, {"NSd", "NSd", "kN"}},
        {&m.eN1, {"eN1", "eN1", "mm"}},
        {&m.eN2, {"eN2", "eN2", "mm"}},
        {&m.VSd1, {"VSd1", "VSd1", "kN"}},
        {&m.VSd2, {"VSd2", "VSd2", "kN"}},
        {&m.eV1, {"eV1", "eV1", "mm"}},
        {&m.eV2, {"eV2", "eV2", "mm"}},
        {&m.MSd1, {"MSd1", "MSd1", "kNm"}},
        {&m.MSd2, {"MSd2", "MSd2", "kNm"}},
        {&m.MSd3, {"MSd3", "MSd3", "kNm"}},
        {&m.sigmad, {"sigmad", "sigmad", "N/mm²"}},
    };
    forms::TextBox* fault = common::refuseFirstBoxAtFault(program, boxes, largestBoxValue);
    if (fault != nullptr) fault->setFocus();
    return fault == nullptr;
}

} // namespace tenacor::masonry::input
