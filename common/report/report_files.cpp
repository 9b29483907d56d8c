#include "report_files.h"

#include "common/file_read.h"

namespace tenacor::report {

using workbook::Error;
using workbook::ErrorKind;

Localized unreadableReason(const std::filesystem::path& file) {
    // A look at the name only: nothing is opened.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    if (!std::filesystem::is_regular_file(file, error))
        return {"\nNon è un file ordinario (è una cartella, un dispositivo o una pipe).",
                "\nIt is not an ordinary file (it is a folder, a device or a pipe)."};
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > common::kLargestFileRead) {
        const std::string megabytes = std::to_string(common::kLargestFileRead / (1024 * 1024));
        return {"\nSupera i " + megabytes + " MB che un file può avere.",
                "\nIt is larger than the " + megabytes + " MB a file may hold."};
    }
    return {"\nIl file non si lascia aprire o leggere.", "\nThe file cannot be opened or read."};
}

workbook::Outcome<workbook::WorkbookTemplate> readTemplate(const std::filesystem::path& file) {
    const auto bytes = common::readWholeFile(file);
    if (!bytes) {
        const Localized reason = unreadableReason(file);
        return Error{ErrorKind::MissingTemplate,
                     "Impossibile leggere il modello del rapporto:\n" + file.string() + reason.italian,
                     "The report template cannot be read:\n" + file.string() + reason.english};
    }
    return workbook::parseTemplate(*bytes, file);
}

} // namespace tenacor::report
