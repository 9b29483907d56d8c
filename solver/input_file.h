// The bytes of "1.in", read whole before a value of it is read. Only a regular file of at most
// kLargestInput bytes is opened at all: a pipe put in its place would hold the run up for a writer
// that never comes, and a device such as /dev/zero or /dev/urandom would feed it until memory ran
// out. The window programs read their own files on the same grounds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace solver {

// Far beyond any "1.in" of the tables' capacity (a few hundred lines of a few numbers each).
inline constexpr std::uintmax_t kLargestInput = 16 * 1024 * 1024;

// Why the input was not read: the Italian console text that tells the user.
struct InputFileRefusal {
    std::string message;
};

using InputBytes = std::variant<std::string, InputFileRefusal>;

[[nodiscard]] InputBytes readInputBytes(const std::filesystem::path& file);

} // namespace solver
