#include "designer/section/kernel/solver_input_file.h"

#include "common/number_text.h"
#include "designer/section/kernel/solver_load.h"
#include "designer/section/kernel/steel_law.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tenacor::designer::section {

namespace {

constexpr const char* lineEnd = "\r\n";
// The version line: the solver skips it; the author tag is ours, twelve characters.
constexpr const char* versionLine = " VERS.  2.1    TENACOR           01.01.07";
// "N°  X   Y" with the degree sign as the one byte the solver's code page gives it.
constexpr const char* verticesHeading = "N\xB0  X   Y";

std::string threeDecimals(double value) {
    return common::decimalsWithoutLeadingZero(value, 3);
}

} // namespace

double fcd(double fck) {
    return fck / 1.5 * 0.85;
}

std::string solverInputText(const SectionData& data) {
    std::string file;
    auto line = [&file](const std::string& text) {
        file += text;
        file += lineEnd;
    };
    line("PROGRAMMA PRESSOFLESSIONE DEVIATA - FILE DI INPUT");
    line(versionLine);
    line("   ********************************    ");
    line("N ");

    const DesignMoments& m = data.moments;
    const SolverLoad load = solverLoad(data.NSd, m);
    line(data.NSd == 0 ? common::printedNumber(1) : common::pointText(load.N));
    const bool mirrored = isGroupA(data.NSd, m);
    // kNm over kN: metres, unlike every other length of the file. The solver takes them as an
    // offset, a direction and a ratio, and the stresses are read back with the same convention.
    line("ex");
    line(common::pointText(load.ex));
    line("ey");
    line(common::pointText(load.ey));

    line("Numero di Vertici");
    line(data.n_vertici);
    line(verticesHeading);
    const int nv = static_cast<int>(data.outline.size());
    for (int i = 0; i < nv; ++i) {
        const OutlinePoint& v = data.outline[static_cast<std::size_t>(i)];
        line(std::to_string(i + 1) + "   " + threeDecimals(v.X) + "   " + threeDecimals(v.Y));
    }
    const OutlinePoint first = data.outline.empty() ? OutlinePoint{} : data.outline.front();
    line(std::to_string(nv + 1) + "   " + threeDecimals(first.X) + "   " + threeDecimals(first.Y));

    // The concrete row: law type, eps_c2, fcd, eps_cu, then the entries the parabola-rectangle
    // law does not use.
    line("CLS");
    line(data.legame_cls[0]);
    line(data.legame_cls[1]);
    line(common::pointText(data.fcd));
    for (std::size_t k = 2; k < data.legame_cls.size(); ++k)
        line(data.legame_cls[k]);

    // The steel row: law type, eps_sy, E1, eps_su, E2.
    line("ACCIAIO");
    for (const int item : {1, 2, 4, 3, 5})
        line(common::pointText(data.tabella_acciaio[static_cast<std::size_t>(item)]));
    line(common::printedNumber(0));
    line(common::printedNumber(0));

    line("FERRI");
    line(common::printedNumber(data.n_barre));
    line(" X      Y    AREA");
    for (const AnchorPoint& p : data.bars)
        line(threeDecimals(p.X) + "   " + threeDecimals(p.Y) + "   " +
             common::decimalsWithoutLeadingZero(static_cast<double>(p.area), 6));

    // No strip of steel: its switch, count and law all zero.
    line("FIBRA");
    for (int k = 0; k < 5; ++k)
        line(common::printedNumber(0));
    line("Tolleranza");
    line(common::pointText(solverTolerance));
    line("nd");
    line(common::printedNumber(100)); // grid divisions
    line(common::printedNumber(2));   // analysis mode: stresses for a given moment

    // The target moment in N mm; a zero force counts as the plain orientation.
    double target = 0;
    if (m.M1 != 0)
        target = mirrored ? m.M1 * 1e6 : -m.M1 * 1e6;
    else
        target = mirrored ? -m.M2 * 1e6 : m.M2 * 1e6;
    line(common::pointText(target));
    line(common::printedNumber(data.tcalc));
    return file;
}

bool allFinite(const SectionData& data) {
    // The moments carry the eccentricities and the moments of the input: an action that is not
    // finite leaves a moment that is not finite.
    std::vector<double> numbers = {data.NSd, data.moments.M1, data.moments.M2, data.fcd, data.n_barre};
    for (const OutlinePoint& p : data.outline)
        numbers.insert(numbers.end(), {p.X, p.Y});
    for (const AnchorPoint& p : data.bars)
        numbers.insert(numbers.end(), {p.X, p.Y, static_cast<double>(p.area)});
    numbers.insert(numbers.end(), data.tabella_acciaio.begin(), data.tabella_acciaio.end());
    return std::all_of(numbers.begin(), numbers.end(), [](double x) { return std::isfinite(x); });
}

std::optional<AxialRange> axialRange(const SectionData& data) {
    const auto& steel = data.tabella_acciaio;
    const bool tensionOnly = steel[1] == rodLawType;
    if ((steel[1] != 3 && !tensionOnly) || common::pointValue(data.legame_cls[0]) != 6) return std::nullopt;
    // Bilinear steel at its ultimate strain; the concrete at fcd over the whole outline, with the
    // steel only where it carries compression.
    const double f_su = sigma_su(steel); // N/mm²
    double As = 0;                       // mm²
    for (const AnchorPoint& p : data.bars)
        As += static_cast<double>(p.area);
    double doubleArea = 0; // mm², twice the outline's signed area
    const std::size_t n = data.outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const OutlinePoint& a = data.outline[i];
        const OutlinePoint& b = data.outline[(i + 1) % n];
        doubleArea += a.X * b.Y - b.X * a.Y;
    }
    const double Ac = std::fabs(doubleArea) / 2;
    const double As_compressed = tensionOnly ? 0 : As; // mm²
    return AxialRange{As * f_su / 1000, (Ac * data.fcd + As_compressed * f_su) / 1000};
}

} // namespace tenacor::designer::section
