#include "report_files.h"

#include "common/file_read.h"

namespace tenacor::report {

using workbook::Error;
using workbook::ErrorKind;

Localized refusalLine(const common::ReadReason& why) {
    return {"\n" + why.italian, "\n" + why.english};
}

workbook::Outcome<workbook::WorkbookTemplate> readTemplate(const std::filesystem::path& file) {
    const auto bytes = common::readWholeFile(file);
    if (!bytes) {
        const Localized reason = refusalLine(bytes.error());
        return Error{ErrorKind::MissingTemplate,
                     "Impossibile leggere il modello del rapporto:\n" + file.string() + reason.italian,
                     "The report template cannot be read:\n" + file.string() + reason.english};
    }
    return workbook::parseTemplate(bytes.value(), file);
}

} // namespace tenacor::report
