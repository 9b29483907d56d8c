#include "reference_documents.h"

#include "common/language.h"
#include "common/shell_open.h"
#include "platform/services/services.h"

namespace tenacor::common {

const ReferenceDocument* findDocument(std::span<const ReferenceDocument> documents, std::string_view entry) {
    for (const ReferenceDocument& row : documents)
        if (entry == row.entry) return &row;
    return nullptr;
}

std::optional<std::filesystem::path> documentPath(const ReferenceDocument& row, int lingua) {
    const char* file = row.italianFile;
    if (row.englishFile != nullptr) {
        if (lingua != Italian && lingua != English) return std::nullopt;
        if (lingua == English) file = row.englishFile;
    }
    std::filesystem::path path;
    if (*row.directory != '\0') path /= row.directory;
    if (*row.subfolder != '\0') path /= row.subfolder;
    return path / file;
}

void openReferenceDocument(forms::Program& program, const ReferenceDocument& row) {
    const auto relative = documentPath(row, lingua(program));
    if (!relative) return;
    openDocument(program, program.services().programFolder() / *relative);
}

} // namespace tenacor::common
