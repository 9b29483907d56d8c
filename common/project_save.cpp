#include "project_save.h"

#include "common/file_replace.h"
#include "common/path_text.h"
#include "common/warning_box.h"

namespace tenacor::common {

namespace fs = std::filesystem;
using services::Answer;
using services::MessageButtons;
using services::MessageIcon;

namespace {

template <class Char>
Char lowerAscii(Char c) {
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

// Compared in the path's own characters, which need no conversion on any system; the extensions
// are plain ASCII.
bool endsWithExtension(const fs::path& file, std::string_view extension) {
    const auto name = file.filename().native();
    if (name.size() < extension.size()) return false;
    const std::size_t start = name.size() - extension.size();
    using Char = fs::path::value_type;
    for (std::size_t i = 0; i < extension.size(); ++i)
        if (lowerAscii(name[start + i]) != lowerAscii(static_cast<Char>(extension[i]))) return false;
    return true;
}

Answer ask(forms::Program& program, const std::string& text, MessageButtons buttons, MessageIcon icon) {
    return program.services().messageBox(
        {text, byLanguage(lingua(program), "Attenzione", "Caution"), buttons, icon});
}

} // namespace

fs::path withExtension(fs::path chosen, std::string_view extension) {
    if (!endsWithExtension(chosen, extension)) chosen += std::string(extension);
    return chosen;
}

std::string fileText(std::string_view text, const fs::path& file) {
    constexpr std::string_view path = "{path}";
    constexpr std::string_view name = "{name}";
    std::string out;
    while (!text.empty()) {
        if (text.starts_with(path)) {
            out += pathText(file);
            text.remove_prefix(path.size());
        } else if (text.starts_with(name)) {
            out += pathText(file.filename());
            text.remove_prefix(name.size());
        } else {
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}

void prepareProjectDialog(forms::Program& program, CommonDialog& dialog, const TwoLanguages& title,
                          const TwoLanguages& fileType, const char* extension, const ProjectFileTexts& texts,
                          const char* otherExtension) {
    const int code = lingua(program);
    dialog.DialogTitle = byLanguage(code, title);
    dialog.Filter = extension == nullptr ? std::string()
                                         : byLanguage(code, fileType) + "|*" + extension + ";*" +
                                               (otherExtension != nullptr ? otherExtension : extension);
    dialog.InitDir = program.services().programFolder();
    if (texts.proposedName != nullptr)
        dialog.FileName = program.services().programFolder() / texts.proposedName;
}

bool chooseProjectToOpen(forms::Program& program, CommonDialog& dialog, const ProjectFileTexts& texts,
                         const TwoLanguages& extensions, bool fileMustExist) {
    const int code = lingua(program);
    const char* own = code == Italian ? extensions.italian : code == English ? extensions.english : nullptr;
    const char* other = code == Italian ? extensions.english : extensions.italian;
    prepareProjectDialog(program, dialog, {"Apri", "Open"}, texts.openFileType, own, texts, other);
    dialog.overwritePrompt = false;
    dialog.fileMustExist = fileMustExist;
    return dialog.ShowOpen();
}

SaveReason noProjectFilesRefusal(int code) {
    const std::string number = std::to_string(code);
    return {SaveRefusal::NoProjectFiles,
            "La lingua scelta in lang.ini (" + number + ") non ha file di progetto.",
            "The language chosen in lang.ini (" + number + ") has no project files."};
}

SaveReason unreopenableRefusal(const std::string& italianDetail, const std::string& englishDetail) {
    const auto withDetail = [](std::string text, const std::string& detail) {
        return detail.empty() ? text : text + " " + detail;
    };
    return {
        SaveRefusal::Unreopenable,
        withDetail("Il progetto contiene dati che non potrebbero essere riaperti; un file esistente resta "
                   "com'era.",
                   italianDetail),
        withDetail("The design holds data that could not be opened again; an existing file stays as it "
                   "was.",
                   englishDetail)};
}

Saved replaceProjectFile(const fs::path& file, std::string_view bytes) {
    const Replacement replaced = replaceFile(file, bytes);
    if (replaced) return Done{};
    return SaveReason{SaveRefusal::NotWritten, replaced.error().italian, replaced.error().english};
}

std::string saveFailedText(int code, const fs::path& file, const SaveReason& refusal) {
    const std::string name = pathText(file);
    std::string text = warningText(code, "Impossibile salvare il file \"" + name + "\"",
                                   "The file \"" + name + "\" could not be saved");
    const std::string why = warningText(code, refusal.italian, refusal.english);
    if (!why.empty()) text += "\n" + why;
    return text;
}

std::string unreadFileText(int code, const fs::path& file, const ReadReason& why) {
    const std::string name = pathText(file);
    return warningText(code, "Impossibile leggere il file \"" + name + "\"",
                       "The file \"" + name + "\" could not be read") +
           "\n" + why.text(warnsInItalian(code));
}

bool saveProject(forms::Program& program, CommonDialog& dialog, const ProjectFileTexts& texts,
                 const char* extension, const std::function<Saved(const fs::path&)>& write) {
    const int code = lingua(program);
    if (texts.reminder.italian != nullptr && (code == Italian || code == English))
        showWarning(program, texts.reminder.italian, texts.reminder.english);
    prepareProjectDialog(program, dialog, {"Salva", "Save"}, texts.saveFileType, extension, texts);
    dialog.overwritePrompt = true;
    dialog.fileMustExist = false;
    if (!dialog.ShowSave()) return false;
    const fs::path chosen = dialog.FileName;
    const auto refused = [&](const fs::path& file, const SaveReason& refusal) {
        showWarning(program, saveFailedText(code, file, refusal));
        return false;
    };
    if (extension == nullptr) return refused(chosen, noProjectFilesRefusal(code));
    const fs::path target = withExtension(chosen, extension);
    // The dialog asked about the name it returned; the name with the extension is another file.
    std::error_code error;
    if (target != chosen && fs::exists(target, error) &&
        ask(program, fileText(byLanguage(code, texts.replaceQuestion), target), MessageButtons::YesNo,
            MessageIcon::Question) != Answer::Yes)
        return false;
    const Saved saved = write(target);
    return saved.ok() || refused(target, saved.error());
}

} // namespace tenacor::common
