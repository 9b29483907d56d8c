// The open and save dialogs of the project files and the Save command, one routine for the three
// window programs. Save appends the extension of the language only where the name lacks it, asks
// before it replaces a file that the dialog did not ask about, writes through the program's writer
// (which replaces the file safely) and says when the file could not be written, and why. An Open
// that cannot read its file is told in the same words by every program, with the reason. What
// each program says and names otherwise comes in as data.
#pragma once

#include "common/common_dialog.h"
#include "common/file_read.h"
#include "common/language.h"
#include "common/result.h"
#include "platform/forms/program.h"
#include "platform/services/services.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tenacor::common {

// What a program's File commands say about its project files. In `replaceQuestion`, "{path}"
// stands for the file's full path and "{name}" for its name alone.
struct ProjectFileTexts {
    TwoLanguages openFileType; // the description of the files in the Open dialog's filter
    TwoLanguages saveFileType;
    // Said before the Save dialog opens, only to an Italian or English user; none when null.
    TwoLanguages reminder;
    TwoLanguages replaceQuestion;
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
// with `extension` and `otherExtension` (no filter when `extension` is null; the one extension when
// the other is null), the program folder, and the proposed name.
void prepareProjectDialog(forms::Program& program, CommonDialog& dialog, const TwoLanguages& title,
                          const TwoLanguages& fileType, const char* extension, const ProjectFileTexts& texts,
                          const char* otherExtension = nullptr);

// The Open dialog for the project files; true when the user chose a file (dialog.FileName). Its
// filter lists the files of both languages' extensions, the one of the language in force first:
// the files are alike, and a colleague's project saved in the other language opens as well. A
// language code other than the two has no filter.
bool chooseProjectToOpen(forms::Program& program, CommonDialog& dialog, const ProjectFileTexts& texts,
                         const TwoLanguages& extensions, bool fileMustExist);

// Why a project file was not written; its reason in the two languages is said after the file's
// name.
enum class SaveRefusal {
    NotWritten,     // the system refused the file: its reason ("Errore n. 13: Permission denied")
    NoProjectFiles, // the language in force has no project files
    Unreopenable,   // the bytes would not read back as the program's project
};
using SaveReason = Reason<SaveRefusal>;
using Saved = Result<Done, SaveRefusal>;

// The language code in force has no project files, so nothing is written.
SaveReason noProjectFilesRefusal(int code);

// The bytes that a program was to write would not read back as its project, so nothing is written
// and an existing file stays as it was; `detail` says which value, when one is known.
SaveReason unreopenableRefusal(const std::string& italianDetail, const std::string& englishDetail);

// Writes a project file's bytes through the replacement that never leaves a half-written file:
// done when the file holds them, else the system's reason.
Saved replaceProjectFile(const std::filesystem::path& file, std::string_view bytes);

// The Save command. `extension` is that of the language in force, null when the language has
// none: then nothing can be written and the user is told. `write` gets the final name and answers
// done when the file was written, else why not, which the message gives after the file. True when
// the project was saved.
bool saveProject(forms::Program& program, CommonDialog& dialog, const ProjectFileTexts& texts,
                 const char* extension, const std::function<Saved(const std::filesystem::path&)>& write);

// What every program says when Save could not write a file, with the reason on a line of its
// own, in the warning's language for the code.
std::string saveFailedText(int code, const std::filesystem::path& file, const SaveReason& refusal);

// What every program says when Open could not read the chosen file, with the reason on a line of
// its own, in the warning's language for the code.
std::string unreadFileText(int code, const std::filesystem::path& file, const ReadReason& why);

} // namespace tenacor::common
