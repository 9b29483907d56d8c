// The reference documents of the rebar program's menus: the standard, certificates, technical and
// safety data sheets and the design guide, as PDF files under the program folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tenacor::rebar::shell {

struct ReferenceDocument {
    const char* item;      // the menu item
    const char* folder;    // under the program folder; empty for the folder itself
    const char* subfolder; // empty for none
    const char* italian;
    const char* english; // null: one file for both languages
};

const ReferenceDocument* referenceDocument(std::string_view item);
// The path relative to the program folder for the language; nothing for another code where the
// document has a file per language.
std::optional<std::filesystem::path> documentPath(const ReferenceDocument& document, int lingua);

} // namespace tenacor::rebar::shell
