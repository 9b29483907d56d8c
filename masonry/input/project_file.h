// The masonry project file: 34 lines, one value a line, CR LF, in the 8-bit Western code page,
// without header. The reader checks every line before anything is applied, so that a file that
// is not a masonry project never touches the design on screen.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenacor::masonry::input {

constexpr std::size_t righe_progetto = 34;

// How a line holds its value.
enum class Forma {
    Posizione, // a list position: " 0", " 1"
    Spunta,    // a tick: " 0" or " 1"
    Testo,     // a box's text as it stands
    Voce,      // the text of a picture list's chosen item
};

struct RigaProgetto {
    const char* control;
    Forma forma;
    int voci = 0; // the items of a list set by position
};

const std::array<RigaProgetto, righe_progetto>& righe_file_progetto();

// The extension of the project files in a language: ".MurTernu" Italian, ".BTernu" English.
const char* estensione_progetto(int lingua);

// The path to write: the chosen one, with the extension of the language added when it lacks it.
std::filesystem::path nome_progetto(std::filesystem::path scelto, int lingua);

// The bytes of a project from the 34 values in file order.
std::string testo_progetto(const std::vector<std::string>& valori);

// Why a file was refused; nothing when it holds a masonry project.
struct LetturaProgetto {
    std::vector<std::string> valori; // the 34 values, ready to apply (box texts with a point)
    std::string errore_it;           // empty when the file was read
    std::string errore_en;
    bool letto() const { return errore_it.empty(); }
};

// Checks the bytes of a file line by line.
LetturaProgetto analizza_progetto(std::string_view bytes);
// Reads and checks a file.
LetturaProgetto leggi_progetto(const std::filesystem::path& file);

// The text of a position or tick as the file holds it: " 0", "-1".
std::string testo_intero(int value);

} // namespace tenacor::masonry::input
