#include "designer/section/kernel/found_moments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tenacor::designer::section {

namespace {

// Row widths without the line end.
constexpr std::size_t readRows1To6 = 8 * 26 + 3 * 10;
constexpr std::size_t readRows7To8 = 3 * 14;

std::optional<double> fieldValue(std::string_view line, std::size_t start, std::size_t fieldWidth) {
    const std::string_view text = line.substr(start, fieldWidth);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // Read with a point whatever the locale. The whole field is the number: a field of asterisks,
    // or one run into its neighbour, is not.
    const char* fine = text.data() + text.size();
    double value = 0;
    const auto [where, error] = std::from_chars(text.data() + first, fine, value, std::chars_format::fixed);
    if (error != std::errc() || where != fine || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::optional<SolverMoments> finalMoments(std::string_view text) {
    // The last line that holds anything but blanks.
    std::string_view last;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t fine = text.find('\n', start);
        if (fine == std::string_view::npos) fine = text.size();
        std::string_view line = text.substr(start, fine - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(' ') != std::string_view::npos) last = line;
        start = fine + 1;
    }
    std::size_t fieldWidth = 0;
    if (last.size() == readRows1To6)
        fieldWidth = 26;
    else if (last.size() == readRows7To8)
        fieldWidth = 14;
    else
        return std::nullopt;
    const auto M1 = fieldValue(last, 0, fieldWidth);
    const auto M2 = fieldValue(last, fieldWidth, fieldWidth);
    if (!M1 || !M2) return std::nullopt;
    return SolverMoments{*M1, *M2};
}

double smallestOffset(const std::optional<AxialRange>& range, double NSd) {
    const double anchorRods = range && std::isfinite(range->tension) ? std::fabs(range->tension) : 0.0;
    const double force = std::isfinite(NSd) ? std::max(std::fabs(NSd), anchorRods) : anchorRods;
    // kN x m: the force tolerance over 1 mm.
    return solverTolerance * force * 0.001;
}

bool momentsReached(const DesignMoments& applied, const DesignMoments& found, double smallestOffset) {
    const double resultant = std::hypot(applied.M1, applied.M2);
    const double gap = std::hypot(found.M1 - applied.M1, found.M2 - applied.M2);
    if (!std::isfinite(resultant) || !std::isfinite(gap) || !(resultant > 0)) return false;
    return gap <= std::max(momentTolerance * resultant, smallestOffset);
}

} // namespace tenacor::designer::section
