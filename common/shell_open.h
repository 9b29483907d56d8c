// Opening a document, a folder or a web address with the desktop's program for it. A document
// that is not there, or that the desktop cannot open, gets a message that names its path instead
// of silence; nothing here ever ends the program.
#pragma once

#include "platform/forms/program.h"

#include <filesystem>
#include <string>

namespace tenacor::common {

// True when the desktop took the document.
bool openDocument(forms::Program& program, const std::filesystem::path& path);
bool openWebAddress(forms::Program& program, const std::string& address);

} // namespace tenacor::common
