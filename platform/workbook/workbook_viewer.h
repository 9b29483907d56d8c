// Showing a saved report with the desktop's spreadsheet program, which the services start on their
// own, detached and without a shell. When none starts, the error names the saved file, so the user
// can open it by hand.
#pragma once

#include "platform/services/services.h"
#include "workbook_error.h"

#include <filesystem>

namespace tenacor::workbook {

Status showWorkbook(services::Services& services, const std::filesystem::path& file);

} // namespace tenacor::workbook
