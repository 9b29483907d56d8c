// The reference documents of the designer's menus: standards, certificates, technical and safety
// data sheets and the design guide, as files in the program folder.
#pragma once

#include "common/reference_documents.h"
#include "platform/forms/program.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace tenacor::designer::shell {

using common::ReferenceDocument;

// The designer's table, in menu order.
std::span<const ReferenceDocument> documenti_riferimento();

const ReferenceDocument* document(std::string_view entry);
// The path relative to the program folder for the language in force; nothing for another code.
using common::documentPath;
// Opens the row's document; a missing file gets a message that names its path.
void apri_documento(forms::Program& program, const ReferenceDocument& row);

} // namespace tenacor::designer::shell
