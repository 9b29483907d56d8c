// The reference documents of the main window's menus: standards, certificates, technical and
// safety data sheets and the design guide, as files in the program folder.
#pragma once

#include "platform/forms/program.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace tenacor::designer::shell {

struct ReferenceDocument {
    const char* voce;     // the menu item
    const char* cartella; // folder under the program folder; empty for the folder itself
    const char* sottocartella;
    const char* file_italiano;
    const char* file_inglese; // null: the same file in both languages
};

const ReferenceDocument* documento(std::string_view voce);
// The path relative to the program folder for the language in force; nothing for another code.
std::optional<std::filesystem::path> percorso_documento(const ReferenceDocument& row, int lingua);
// Opens the row's document; a missing file gets a message that names its path.
void apri_documento(forms::Program& program, const ReferenceDocument& row);

} // namespace tenacor::designer::shell
