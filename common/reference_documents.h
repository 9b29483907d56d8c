// The reference documents of a main window's menus (standards, certificates, technical and safety
// data sheets, the design guide) as files under the program folder, one table per program.
#pragma once

#include "platform/forms/program.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace tenacor::common {

struct ReferenceDocument {
    const char* entry;     // the menu item
    const char* directory; // folder under the program folder; empty for the folder itself
    const char* subfolder; // empty for none
    const char* italianFile;
    const char* englishFile; // null: the same file in both languages
};

// The row of the menu item, or null for an item without a document.
const ReferenceDocument* findDocument(std::span<const ReferenceDocument> documents, std::string_view entry);
// The path relative to the program folder for the language in force; nothing for another code
// where the document has a file per language.
std::optional<std::filesystem::path> documentPath(const ReferenceDocument& row, int lingua);
// Opens the row's document; a missing file gets a message that names its path.
void openReferenceDocument(forms::Program& program, const ReferenceDocument& row);

} // namespace tenacor::common
