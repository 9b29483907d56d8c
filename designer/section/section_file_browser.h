// The section-file browser (`Apri`): its folder is the working folder of the exchange with the
// solver, which is the program folder because the browser is never shown; a click on a file of
// its list reads a section file ("*.bi") into the four section windows.
#pragma once

#include "platform/forms/forms.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::designer::section {

class Apri : public forms::Form {
public:
    static constexpr const char* Name = "Apri";
    explicit Apri(forms::Program& program);

    forms::ComboBox& unit = add<forms::ComboBox>("Drive1", nullptr, 0, 0, 3975, 315);
    forms::ListBox& folders = add<forms::ListBox>("Dir1", nullptr, 0, 420, 3975, 2000);
    forms::ListBox& file_sezione = add<forms::ListBox>("File1", nullptr, 0, 2520, 3975, 2000);

    // `cartella_lavoro`: the folder list's path.
    const std::filesystem::path& cartella_lavoro() const { return folder_; }
    void changeFolder(const std::filesystem::path& directory);

private:
    void readChosenFile();

    std::filesystem::path folder_;
};

// The working folder of the exchange with the solver.
std::filesystem::path cartella_lavoro(forms::Program& program);

// A section file as its items: title and labels are dropped; the rest is what the windows get.
struct SectionFile {
    std::string n_vertici;
    std::vector<std::pair<std::string, std::string>> vertici; // X, Y
    std::vector<std::string> legame_cls;                      // elements 0, 1, 2, 6, 5, 4, 7
    std::vector<std::string> legame_acciaio;                  // elements 0, 1, 2, 5, 4
    std::string n_barre;
    std::vector<std::array<std::string, 3>> bars; // X, Y, area
    std::string unita_misura;
};

// Reads the items of a section file; nothing and the reason when it ends early or holds a text
// where a number belongs.
struct SectionReading {
    std::optional<SectionFile> sectionFile;
    std::string error;
};
SectionReading readSectionFile(const std::string& text);

} // namespace tenacor::designer::section
