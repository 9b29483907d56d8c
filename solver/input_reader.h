// Reader of the solver input "1.in" (list-directed values, one item a line, CRLF or LF).
#pragma once

#include "input_model.h"

#include <filesystem>
#include <istream>
#include <string>
#include <variant>

namespace solver {

inline constexpr const char* kInputFileName = "1.in";

// Why the input was refused: the Italian console text that tells the user.
struct InputError {
    std::string message;
};

using ReadResult = std::variant<InputModel, InputError>;

// Reads the whole description; every count is checked against the table capacities before
// the rows it announces are read, so nothing is ever stored past a table.
[[nodiscard]] ReadResult readInput(std::istream& in);
[[nodiscard]] ReadResult readInputFile(const std::filesystem::path& file);

} // namespace solver
