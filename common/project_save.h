// The open and save dialogs of the project files and the Save command, one routine for the three
// window programs. Save appends the extension of the language only where the name lacks it, asks
// before it replaces a file that the dialog did not ask about, writes through the program's writer
// (which replaces the file safely) and says when the file could not be written. What each program
// says and names comes in as data.
#pragma once

#include "common/common_dialog.h"
#include "common/language.h"
#include "platform/forms/program.h"
#include "platform/services/services.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tenacor::common {

// What a program's File commands say about its project files. In `replaceQuestion` and
// `saveFailed`, "{path}" stands for the file's full path and "{name}" for its name alone.
struct ProjectFileTexts {
    TwoLanguages openFileType; // the description of the files in the Open dialog's filter
    TwoLanguages saveFileType;
    // Said before the Save dialog opens, only to an Italian or English user; none when null.
    TwoLanguages reminder;
    TwoLanguages replaceQuestion;
    TwoLanguages saveFailed;
    // The name both dialogs propose in the program folder; null: the dialog keeps what the last
    // command left in it.
    const char* proposedName = nullptr;
};

// The chosen name with the extension appended unless the name already ends with it. Letter case is
// ignored and only the name is compared, so a file named as its extension keeps it once.
std::filesystem::path withExtension(std::filesystem::path chosen, std::string_view extension);

// The template with "{path}" and "{name}" filled in from the file.
std::string fileText(std::string_view text, const std::filesystem::path& file);

// Sets the dialog for the project files of the language in force: title, a filter of the files
// with `extension` (no filter when it is null), the program folder, and the proposed name.
void prepareProjectDialog(forms::Program& program, CommonDialog& dialog, const TwoLanguages& title,
                          const TwoLanguages& fileType, const char* extension, const ProjectFileTexts& texts);

// The Open dialog for the project files; true when the user chose a file (dialog.FileName).
bool chooseProjectToOpen(forms::Program& program, CommonDialog& dialog, const ProjectFileTexts& texts,
                         const char* extension, bool fileMustExist);

// The Save command. `extension` is that of the language in force, null when the language has
// none: then nothing can be written and the user is told. `write` gets the final name and answers
// whether the file was written. True when the project was saved.
bool saveProject(forms::Program& program, CommonDialog& dialog, const ProjectFileTexts& texts,
                 const char* extension, const std::function<bool(const std::filesystem::path&)>& write);

// Why a project file was not written, in the two languages; said after `saveFailed`.
struct SaveRefusal {
    std::string italian;
    std::string english;
};

// The system's reason of a failed write ("Errore n. 13: Permission denied").
SaveRefusal systemRefusal(const std::error_code& error);

// The Save command with a writer that says why it could not write: nothing when the file was
// written, else the reason, which the message gives after the program's text and the file.
bool saveProjectTellingWhy(
    forms::Program& program, CommonDialog& dialog, const ProjectFileTexts& texts, const char* extension,
    const std::function<std::optional<SaveRefusal>(const std::filesystem::path&)>& write);

} // namespace tenacor::common
