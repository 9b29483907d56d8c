#include "base_plate_input.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace elaboratore::bench {
namespace {

// Number as the designer's locale conversion writes it: up to 15 significant digits.
std::string point_text(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

// "###.000": no leading zero below 1 in magnitude.
std::string decimals_text(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

struct SteelLaw {
    double yield_strain;
    double ultimate_strain;
    double hardening; // E2 [N/mm2]
};

SteelLaw steel_law(const std::string& steel_class, int diameter, double embedment) {
    static const std::map<std::string, std::array<double, 3>> carbon{{"classe 4.6", {0.0006, 0.11, 731}},
                                                                     {"classe 4.8", {0.0009, 0.12, 336}},
                                                                     {"classe 5.8", {0.0014, 0.15, 459}},
                                                                     {"classe 8.8", {0.0021, 0.08, 1370}}};
    if (const auto found = carbon.find(steel_class); found != carbon.end()) {
        return {found->second[0], found->second[1], found->second[2]};
    }
    struct Stainless {
        double yield_strain, k1, k2, k;
    };
    static const std::map<std::string, Stainless> stainless{{"A4-70", {0.0012, 0.4, 1.86, 133}},
                                                            {"A4-80", {0.0019, 0.3, 1.6, 125}},
                                                            {"A4/HCR-50", {0.0004, 0.6, 2.86, 102}}};
    const Stainless s = stainless.at(steel_class);
    const double ultimate = s.k1 * diameter / (s.k2 * embedment);
    return {s.yield_strain, std::round(ultimate * 1e4) / 1e4, s.k / (ultimate - s.yield_strain)};
}

} // namespace

double stressed_area(int diameter) {
    static const std::map<int, double> areas{{8, 38},   {10, 59},  {12, 84},  {14, 115}, {16, 157}, {18, 192},
                                             {20, 245}, {22, 303}, {24, 353}, {27, 460}, {30, 561}};
    return areas.at(diameter);
}

double rod_ultimate_stress(const std::string& steel_class, int diameter, double embedment) {
    const SteelLaw law = steel_law(steel_class, diameter, embedment);
    return 200000.0 * law.yield_strain + (law.ultimate_strain - law.yield_strain) * law.hardening;
}

std::string solver_input_text(const BasePlate& p) {
    std::vector<std::string> lines{"PROGRAMMA PRESSOFLESSIONE DEVIATA - FILE DI INPUT",
                                   " VERS.  2.1    TENACOR-SOLV      01.01.07",
                                   "   ********************************    ", "N "};
    const double n = p.axial;
    lines.push_back(n == 0.0 ? " 1 " : point_text(n * -1.0 * 1000.0));
    const double m1 = p.moment_1;
    const double m2 = p.moment_2;
    const bool group_a =
        n > 0.0 && ((m1 < 0 && m2 > 0) || (m1 > 0 && m2 > 0) || (m1 < 0 && m2 == 0) || (m1 == 0 && m2 > 0));
    // N = 0 writes the force as 1 N of compression: the plain orientation's ex = -M2/N and
    // ey = M1/N for N = -1 give ex = M2 and ey = -M1, whose moments have the target's sign.
    double ex = m2;
    double ey = p.zero_axial_ey_along_m1 ? m1 : -m1;
    if (n != 0.0) {
        ex = group_a ? m2 / n : -m2 / n;
        ey = group_a ? -m1 / n : m1 / n;
    }
    lines.insert(lines.end(),
                 {"ex", point_text(ex), "ey", point_text(ey), "Numero di Vertici", "4", "N\xb0  X   Y"});
    const std::array<std::array<double, 2>, 5> outline{
        {{0, 0}, {p.side_1, 0}, {p.side_1, p.side_2}, {0, p.side_2}, {0, 0}}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        lines.push_back(std::to_string(i + 1) + "   " + decimals_text(outline[i][0], 3) + "   " +
                        decimals_text(outline[i][1], 3));
    }
    lines.insert(lines.end(),
                 {"CLS", "6", "0.002", point_text(p.fck / 1.5 * 0.85), "0.0035", "0.0", "0.0", "0.0"});
    const SteelLaw law = steel_law(p.steel_class, p.diameter, p.embedment);
    lines.insert(lines.end(), {"ACCIAIO", "3", point_text(law.yield_strain), "200000",
                               point_text(law.ultimate_strain), point_text(law.hardening), " 0 ", " 0 "});

    // Anchor grid: start node and occupied nodes (row, column) in steel-point order.
    struct Layout {
        double x0, y0;
        std::vector<std::array<int, 2>> nodes;
    };
    const double b = p.side_1;
    const double h = p.side_2;
    const double s1 = p.spacing_1;
    const double s2 = p.spacing_2;
    const std::map<int, Layout> layouts{
        {1, {b / 2, h / 2, {{3, 1}}}},
        {2, {(b - s1) / 2, h / 2, {{3, 1}, {3, 2}}}},
        {3, {b / 2, (h - 2 * s2) / 2, {{3, 1}, {2, 1}, {1, 1}}}},
        {4, {(b - s1) / 2, (h - s2) / 2, {{3, 1}, {3, 2}, {2, 1}, {2, 2}}}},
        {6, {(b - s1) / 2, (h - 2 * s2) / 2, {{3, 1}, {3, 2}, {2, 1}, {2, 2}, {1, 1}, {1, 2}}}},
        {8,
         {(b - 2 * s1) / 2,
          (h - 2 * s2) / 2,
          {{3, 1}, {3, 2}, {3, 3}, {2, 1}, {2, 3}, {1, 1}, {1, 2}, {1, 3}}}}};
    const Layout& layout = layouts.at(p.anchors);
    // Printed integer: one blank each side.
    std::string count_line(1, ' ');
    count_line += std::to_string(p.anchors);
    count_line += ' ';
    lines.insert(lines.end(), {"FERRI", count_line, " X      Y    AREA"});
    const float area = static_cast<float>(stressed_area(p.diameter));
    for (const auto& [row, column] : layout.nodes) {
        const double x = layout.x0 + (column - 1) * s1;
        const double y = layout.y0 + (3 - row) * s2;
        lines.push_back(decimals_text(x, 3) + "   " + decimals_text(y, 3) + "   " +
                        decimals_text(static_cast<double>(area), 6));
    }
    lines.insert(lines.end(),
                 {"FIBRA", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "Tolleranza", "0.001", "nd", " 100 ", " 2 "});
    const double target = group_a ? (m1 != 0.0 ? m1 * 1e6 : -m2 * 1e6) : (m1 != 0.0 ? -m1 * 1e6 : m2 * 1e6);
    lines.push_back(point_text(target));
    lines.push_back(" 0 ");
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace elaboratore::bench
