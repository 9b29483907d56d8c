// The files that a report reads from the program folder (its template, its cell map and the report
// settings) are read through the one whole-file reading: a regular file of at most
// common::kLargestFileRead bytes, never a pipe or a device that would hold the export up or feed it
// without end. A file that cannot be read is refused with its name.
#pragma once

#include "common/file_read.h"
#include "platform/workbook/workbook_template.h"
#include "report_language.h"

#include <filesystem>

namespace tenacor::report {

// The template file, read whole and checked.
workbook::Outcome<workbook::WorkbookTemplate> readTemplate(const std::filesystem::path& file);

// Why a file was not read, as a line of its own for the message that names the file.
Localized refusalLine(const common::ReadReason& why);

} // namespace tenacor::report
