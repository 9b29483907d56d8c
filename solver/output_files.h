// Result file "cur.out" and the console texts of the solver (Italian only).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace solver {

inline constexpr const char* kStressFileName = "cur.out";
inline constexpr const char* kMomentFileName = "mom.out";
inline constexpr const char* kTraceFileName = "DOM.out";

// Stress of every steel point [N/mm2, compression positive], one a line in 26 characters with 9
// decimals, then "sigmas" in 26 characters; CRLF line ends.
[[nodiscard]] std::string stressFileText(const std::vector<double>& steelStresses);
[[nodiscard]] bool writeStressFile(const std::filesystem::path& file,
                                   const std::vector<double>& steelStresses);

// Console lines, each with its line end.
[[nodiscard]] std::string outOfRangeMessage(double nuPlus, double nuMinus);
[[nodiscard]] std::string freeFormatLine(const std::string& text);
inline constexpr const char* kStopLine = "Stop - Program terminated.\n";
inline constexpr const char* kDirectionFailure = "SEZIONE NON VERIFICATA CON LA PRECISIONE DESIDERATA";

} // namespace solver
