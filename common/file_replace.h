// Writing a whole file so that a failure never leaves it half written and never costs the file it
// replaces: the bytes go to a new file of their own beside the target, reach the disk, and only
// then take the target's place in one rename. Project files of every program are saved this way.
#pragma once

#include "common/result.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tenacor::common {

// The steps of a replacement, in their order.
enum class ReplacementStep { create, write, flush, close, rename };

// Done when the target holds exactly the bytes; else the step that failed, with the system's
// reason in both languages ("Errore n. 13: Permission denied"), so that the user can be told why
// the file was not written. On any failure an existing target keeps its old bytes and the temporary
// file is removed.
using Replacement = Result<Done, ReplacementStep>;
Replacement replaceFile(const std::filesystem::path& target, std::string_view bytes);

// The system's reason of a failed step in both languages ("Errore n. 13: Permission denied").
Reason<ReplacementStep> systemReason(ReplacementStep step, const std::error_code& error);

// The same replacement with `fault` failing as the system may make it fail (a full disk, a folder
// that refuses new files, a rename refused): what the caller is left with on every such failure.
Replacement replaceFile(const std::filesystem::path& target, std::string_view bytes, ReplacementStep fault);

} // namespace tenacor::common
