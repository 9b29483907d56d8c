#include "base_plate_input.h"

#include "common/number_text.h"
#include "designer/section/kernel/design_moments.h"
#include "designer/section/kernel/plate_section.h"
#include "designer/section/kernel/solver_input_file.h"
#include "designer/section/kernel/steel_law.h"

#include <stdexcept>
#include <vector>

namespace solver::bench {
namespace {

namespace section = tenacor::designer::section;

const section::ClassLaw& classLawNamed(const std::string& name) {
    const section::ClassLaw* found = section::classLaw(name);
    if (found == nullptr) throw std::invalid_argument("unknown steel class: " + name);
    return *found;
}

// The lines of a text ended by CR LF.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        result.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return result;
}

section::SteelLawTable steelLaw(const std::string& steelClass, int diameter, double embedment) {
    const auto law = section::lawTable(classLawNamed(steelClass), diameter, embedment);
    if (!law) throw std::invalid_argument("no steel law of " + steelClass + " at this embedment");
    return *law;
}

} // namespace

BasePlate basePlate(int anchors, int diameter, double side1, double side2, double spacing1, double spacing2,
                    const char* steelClass, double fck, double axial, double moment1, double moment2) {
    BasePlate p;
    p.anchors = anchors;
    p.diameter = diameter;
    p.side1 = side1;
    p.side2 = side2;
    p.spacing1 = spacing1;
    p.spacing2 = spacing2;
    p.steelClass = steelClass;
    p.embedment = 12.0 * diameter;
    p.fck = fck;
    p.axial = axial;
    p.moment1 = moment1;
    p.moment2 = moment2;
    return p;
}

double stressedArea(int diameter) {
    const auto area = section::stressedArea(std::to_string(diameter));
    if (!area) throw std::invalid_argument("no stressed area for the diameter " + std::to_string(diameter));
    return *area;
}

double rodUltimateStress(const std::string& steelClass, int diameter, double embedment) {
    return section::sigma_su(steelLaw(steelClass, diameter, embedment));
}

// The plate as the designer describes it: the outline window's rectangle, the concrete window's
// parabola-rectangle law, the class's steel law and the rods on the layout's grid.
std::string solverInputText(const BasePlate& p) {
    section::SectionData data;
    data.NSd = p.axial;
    data.moments = section::designMoments(p.axial, 0, 0, p.moment1, p.moment2);
    data.n_vertici = "4";
    data.outline = {{0, 0}, {p.side1, 0}, {p.side1, p.side2}, {0, p.side2}};
    data.legame_cls = {"6", "0.002", "0.0035", "0.0", "0.0", "0.0"};
    data.fcd = section::fcd(p.fck);
    data.tabella_acciaio = steelLaw(p.steelClass, p.diameter, p.embedment);
    const auto layout = section::layoutOf(p.anchors);
    if (!layout) throw std::invalid_argument("no layout of " + std::to_string(p.anchors) + " anchors");
    data.n_barre = p.anchors;
    const auto area = static_cast<float>(stressedArea(p.diameter));
    for (section::AnchorPoint point :
         section::anchorPoints(*layout, p.side1, p.side2, p.spacing1, p.spacing2)) {
        point.area = area;
        data.bars.push_back(point);
    }
    std::string text = section::solverInputText(data);
    if (!(p.zeroAxialEyAlongM1 && p.axial == 0.0)) return text;

    // The variant under study: ey = M1 in place of the designer's -M1.
    std::vector<std::string> rows = lines(text);
    rows.at(8) = tenacor::common::pointText(data.moments.M1);
    text.clear();
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text;
}

} // namespace solver::bench
