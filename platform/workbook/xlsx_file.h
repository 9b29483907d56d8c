// Writing a workbook as an .xlsx file with libxlsxwriter: the template's layout with the report's
// cells in it, protections, the selected sheet and the charts.
#pragma once

#include "workbook_error.h"

#include <filesystem>

namespace tenacor::workbook {

class Workbook;

Status saveXlsx(const Workbook& workbook, const std::filesystem::path& given);

} // namespace tenacor::workbook
