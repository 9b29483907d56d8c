#include "value_limits.h"

#include "muratura.h"

#include <vector>

namespace tenacor::masonry::input {

namespace {

using common::symbolBox;
using enum common::BoxSign;

// Sizes, depths, spacings and the lever arm are lengths; an edge distance of 0 is no edge; the
// wall's compressive stress acts one way. Forces, moments and eccentricities act either way.
constexpr common::NamedBox boxes[] = {
    {"Text17", symbolBox("fb", "N/mm²", positive)},
    {"Text8", symbolBox("bb", "mm", positive)},
    {"Text9", symbolBox("lb", "mm", positive)},
    {"Text16", symbolBox("hb", "mm", positive)},
    {"Text12", {"spessore giunti", "joint thickness", "mm", positive}},
    {"Text10", symbolBox("hef", "mm", positive)},
    {"Text33", symbolBox("h", "mm", positive)},
    {"Text40", symbolBox("smin", "mm", positive)},
    {"Text50", symbolBox("s1", "mm", positive)},
    {"Text54", symbolBox("s2", "mm", positive)},
    {"Text39", symbolBox("cmin", "mm", positive)},
    {"Text85", symbolBox("c1", "mm", notNegative)},
    {"Text45", symbolBox("c2", "mm", notNegative)},
    {"Text87", symbolBox("c3", "mm", notNegative)},
    {"Text46", symbolBox("c4", "mm", notNegative)},
    {"Text20", symbolBox("dmin", "mm", positive)},
    {"Text1", symbolBox("e1", "mm", positive)},
    {"Text2", symbolBox("alfaM", "", positive)},
    {"Text55", symbolBox("NSd", "kN", any)},
    {"Text19", symbolBox("eN1", "mm", any)},
    {"Text67", symbolBox("eN2", "mm", any)},
    {"Text58", symbolBox("VSd1", "kN", any)},
    {"Text70", symbolBox("VSd2", "kN", any)},
    {"Text88", symbolBox("eV1", "mm", any)},
    {"Text5", symbolBox("eV2", "mm", any)},
    {"Text3", symbolBox("MSd1", "kNm", any)},
    {"Text4", symbolBox("MSd2", "kNm", any)},
    {"Text6", symbolBox("MSd3", "kNm", any)},
    {"Text7", symbolBox("sigmad", "N/mm²", notNegative)},
};

} // namespace

const common::BoxName* masonryBoxName(std::string_view control) {
    return common::namedBox(boxes, control);
}

bool computableValues(forms::Program& program) {
    auto& m = program.form<Muratura>();
    std::vector<common::BoxToRead> read;
    for (const common::NamedBox& box : boxes)
        read.push_back({&static_cast<forms::TextBox&>(m.control(box.control)), box.name});
    const auto fault = common::refuseFirstBoxAtFault(program, read, largestBoxValue);
    if (fault) fault->box->setFocus();
    return !fault;
}

} // namespace tenacor::masonry::input
