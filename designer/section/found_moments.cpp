#include "found_moments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tenacor::designer::section {

namespace {

// Row widths without the line end.
constexpr std::size_t riga_leggi_1_6 = 8 * 26 + 3 * 10;
constexpr std::size_t riga_leggi_7_8 = 3 * 14;

std::optional<double> campo(std::string_view riga, std::size_t inizio, std::size_t larghezza) {
    const std::string_view testo = riga.substr(inizio, larghezza);
    const auto primo = testo.find_first_not_of(' ');
    if (primo == std::string_view::npos) return std::nullopt;
    // Read with a point whatever the locale. The whole field is the number: a field of asterisks,
    // or one run into its neighbour, is not.
    const char* fine = testo.data() + testo.size();
    double valore = 0;
    const auto [dove, errore] = std::from_chars(testo.data() + primo, fine, valore, std::chars_format::fixed);
    if (errore != std::errc() || dove != fine || !std::isfinite(valore)) return std::nullopt;
    return valore;
}

} // namespace

std::optional<SolverMoments> finalMoments(std::string_view testo) {
    // The last line that holds anything but blanks.
    std::string_view ultima;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        std::string_view riga = testo.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (riga.find_first_not_of(' ') != std::string_view::npos) ultima = riga;
        inizio = fine + 1;
    }
    std::size_t larghezza = 0;
    if (ultima.size() == riga_leggi_1_6)
        larghezza = 26;
    else if (ultima.size() == riga_leggi_7_8)
        larghezza = 14;
    else
        return std::nullopt;
    const auto M1 = campo(ultima, 0, larghezza);
    const auto M2 = campo(ultima, larghezza, larghezza);
    if (!M1 || !M2) return std::nullopt;
    return SolverMoments{*M1, *M2};
}

double smallestOffset(const std::optional<AxialRange>& campo, double NSd) {
    const double tirafondi = campo && std::isfinite(campo->trazione) ? std::fabs(campo->trazione) : 0.0;
    const double forza = std::isfinite(NSd) ? std::max(std::fabs(NSd), tirafondi) : tirafondi;
    // kN x m: the force tolerance over 1 mm.
    return solverTolerance * forza * 0.001;
}

bool momentsReached(const DesignMoments& applicati, const DesignMoments& trovati, double minimo) {
    const double risultante = std::hypot(applicati.M1, applicati.M2);
    const double scarto = std::hypot(trovati.M1 - applicati.M1, trovati.M2 - applicati.M2);
    if (!std::isfinite(risultante) || !std::isfinite(scarto) || !(risultante > 0)) return false;
    return scarto <= std::max(momentTolerance * risultante, minimo);
}

} // namespace tenacor::designer::section
