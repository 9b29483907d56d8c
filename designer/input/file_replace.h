// Writing a whole file so that a failure never leaves it half written: the bytes go to a new file
// beside the target, which then takes the target's place in one rename.
#pragma once

#include <filesystem>
#include <string_view>

namespace tenacor::designer::input {

// True when the target holds exactly the bytes. On failure an existing target is left as it was
// and the temporary file is removed.
bool sostituisci_file(const std::filesystem::path& target, std::string_view bytes);

} // namespace tenacor::designer::input
