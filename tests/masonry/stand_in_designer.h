// The main designer that the masonry program starts when it closes, as a stand-in that ends at
// once: a test that closes the program is not told that the designer is missing.
#pragma once

#include "platform/services/services.h"

#include <filesystem>
#include <fstream>

namespace tenacor::testing {

inline void putStandInDesigner(const std::filesystem::path& folder) {
    const std::filesystem::path designer = folder / services::executableName("tenacor-designer");
    std::ofstream(designer, std::ios::binary) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(designer, std::filesystem::perms::owner_all);
}

} // namespace tenacor::testing
