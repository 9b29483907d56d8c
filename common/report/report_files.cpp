#include "report_files.h"

#include "common/file_read.h"

namespace tenacor::report {

using workbook::Error;
using workbook::ErrorKind;

Localized refusalLine(common::ReadRefusal refusal) {
    return {"\n" + common::refusalText(refusal, true), "\n" + common::refusalText(refusal, false)};
}

workbook::Outcome<workbook::WorkbookTemplate> readTemplate(const std::filesystem::path& file) {
    const auto bytes = common::readWholeFile(file);
    if (!bytes) {
        const Localized reason = refusalLine(bytes.refusal());
        return Error{ErrorKind::MissingTemplate,
                     "Impossibile leggere il modello del rapporto:\n" + file.string() + reason.italian,
                     "The report template cannot be read:\n" + file.string() + reason.english};
    }
    return workbook::parseTemplate(*bytes, file);
}

} // namespace tenacor::report
