#include "solver_input_file.h"

#include "common/number_text.h"
#include "solver_load.h"
#include "steel_law.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tenacor::designer::section {

namespace {

constexpr const char* fine_riga = "\r\n";
// The version line: the solver skips it; the author tag is ours, twelve characters.
constexpr const char* riga_versione = " VERS.  2.1    TENACOR           01.01.07";
// "N°  X   Y" with the degree sign as the one byte the solver's code page gives it.
constexpr const char* intestazione_vertici = "N\xB0  X   Y";

std::string threeDecimals(double value) {
    return common::decimalsWithoutLeadingZero(value, 3);
}

} // namespace

double fcd(double fck) {
    return fck / 1.5 * 0.85;
}

std::string solverInputText(const SectionData& dati) {
    std::string file;
    auto riga = [&file](const std::string& text) {
        file += text;
        file += fine_riga;
    };
    riga("PROGRAMMA PRESSOFLESSIONE DEVIATA - FILE DI INPUT");
    riga(riga_versione);
    riga("   ********************************    ");
    riga("N ");

    const DesignMoments& m = dati.momenti;
    const SolverLoad load = solverLoad(dati.NSd, m);
    riga(dati.NSd == 0 ? common::printedNumber(1) : common::pointText(load.N));
    const bool specchiato = isGroupA(dati.NSd, m);
    // kNm over kN: metres, unlike every other length of the file. The solver takes them as an
    // offset, a direction and a ratio, and the stresses are read back with the same convention.
    riga("ex");
    riga(common::pointText(load.ex));
    riga("ey");
    riga(common::pointText(load.ey));

    riga("Numero di Vertici");
    riga(dati.n_vertici);
    riga(intestazione_vertici);
    const int nv = static_cast<int>(dati.contorno.size());
    for (int i = 0; i < nv; ++i) {
        const OutlinePoint& v = dati.contorno[static_cast<std::size_t>(i)];
        riga(std::to_string(i + 1) + "   " + threeDecimals(v.X) + "   " + threeDecimals(v.Y));
    }
    const OutlinePoint primo = dati.contorno.empty() ? OutlinePoint{} : dati.contorno.front();
    riga(std::to_string(nv + 1) + "   " + threeDecimals(primo.X) + "   " + threeDecimals(primo.Y));

    // The concrete row: law type, eps_c2, fcd, eps_cu, then the entries the parabola-rectangle
    // law does not use.
    riga("CLS");
    riga(dati.legame_cls[0]);
    riga(dati.legame_cls[1]);
    riga(common::pointText(dati.fcd));
    for (std::size_t k = 2; k < dati.legame_cls.size(); ++k)
        riga(dati.legame_cls[k]);

    // The steel row: law type, eps_sy, E1, eps_su, E2.
    riga("ACCIAIO");
    for (const int elemento : {1, 2, 4, 3, 5})
        riga(common::pointText(dati.tabella_acciaio[static_cast<std::size_t>(elemento)]));
    riga(common::printedNumber(0));
    riga(common::printedNumber(0));

    riga("FERRI");
    riga(common::printedNumber(dati.n_barre));
    riga(" X      Y    AREA");
    for (const AnchorPoint& p : dati.barre)
        riga(threeDecimals(p.X) + "   " + threeDecimals(p.Y) + "   " +
             common::decimalsWithoutLeadingZero(static_cast<double>(p.area), 6));

    // No strip of steel: its switch, count and law all zero.
    riga("FIBRA");
    for (int k = 0; k < 5; ++k)
        riga(common::printedNumber(0));
    riga("Tolleranza");
    riga(common::pointText(solverTolerance));
    riga("nd");
    riga(common::printedNumber(100)); // grid divisions
    riga(common::printedNumber(2));   // analysis mode: stresses for a given moment

    // The target moment in N mm; a zero force counts as the plain orientation.
    double obiettivo = 0;
    if (m.M1 != 0)
        obiettivo = specchiato ? m.M1 * 1e6 : -m.M1 * 1e6;
    else
        obiettivo = specchiato ? -m.M2 * 1e6 : m.M2 * 1e6;
    riga(common::pointText(obiettivo));
    riga(common::printedNumber(dati.tcalc));
    return file;
}

bool allFinite(const SectionData& dati) {
    // The moments carry the eccentricities and the moments of the input: an action that is not
    // finite leaves a moment that is not finite.
    std::vector<double> numeri = {dati.NSd, dati.momenti.M1, dati.momenti.M2, dati.fcd, dati.n_barre};
    for (const OutlinePoint& p : dati.contorno)
        numeri.insert(numeri.end(), {p.X, p.Y});
    for (const AnchorPoint& p : dati.barre)
        numeri.insert(numeri.end(), {p.X, p.Y, static_cast<double>(p.area)});
    numeri.insert(numeri.end(), dati.tabella_acciaio.begin(), dati.tabella_acciaio.end());
    return std::all_of(numeri.begin(), numeri.end(), [](double x) { return std::isfinite(x); });
}

std::optional<AxialRange> axialRange(const SectionData& dati) {
    const auto& acciaio = dati.tabella_acciaio;
    const bool solo_trazione = acciaio[1] == rodLawType;
    if ((acciaio[1] != 3 && !solo_trazione) || common::pointValue(dati.legame_cls[0]) != 6)
        return std::nullopt;
    // Bilinear steel at its ultimate strain; the concrete at fcd over the whole outline, with the
    // steel only where it carries compression.
    const double f_su = sigma_su(acciaio); // N/mm²
    double As = 0;                         // mm²
    for (const AnchorPoint& p : dati.barre)
        As += static_cast<double>(p.area);
    double doppia_area = 0; // mm², twice the outline's signed area
    const std::size_t n = dati.contorno.size();
    for (std::size_t i = 0; i < n; ++i) {
        const OutlinePoint& a = dati.contorno[i];
        const OutlinePoint& b = dati.contorno[(i + 1) % n];
        doppia_area += a.X * b.Y - b.X * a.Y;
    }
    const double Ac = std::fabs(doppia_area) / 2;
    const double As_compresso = solo_trazione ? 0 : As; // mm²
    return AxialRange{As * f_su / 1000, (Ac * dati.fcd + As_compresso * f_su) / 1000};
}

} // namespace tenacor::designer::section
