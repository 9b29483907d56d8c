// The two design families of the designer, threaded rods and bonded bars, as the data that tells
// their twin windows, routines and project files apart.
#pragma once

#include <array>
#include <string_view>

namespace tenacor::designer::input {

enum class Tipo { Ancoraggi, Barre };

struct Famiglia {
    Tipo tipo;
    const char* finestra_input;          // "Ancoraggi1" / "Barre1"
    const char* finestra_verifica;       // "Ancoraggi3" / "Barre3"
    const char* finestra_certificazione; // "Ancoraggi8" / "Barre8"
    // The detail windows and, last, the loads window: hidden when an input changes.
    std::array<const char*, 6> dettagli;
    // Project-file extension by language (Italian, English).
    const char* estensione_it;
    const char* estensione_en;
    int casi_braccio; // items of the lever-arm list
    int righe_file;   // lines of the project file

    bool ancoraggi() const { return tipo == Tipo::Ancoraggi; }
};

inline constexpr Famiglia famiglia_ancoraggi{
    Tipo::Ancoraggi,
    "Ancoraggi1",
    "Ancoraggi3",
    "Ancoraggi8",
    {"Ancoraggi2", "Ancoraggi4", "Ancoraggi6", "Ancoraggi7", "Ancoraggi8", "Soll"},
    ".ternuBF",
    ".ternuTR",
    5,
    41};

inline constexpr Famiglia famiglia_barre{Tipo::Barre,
                                         "Barre1",
                                         "Barre3",
                                         "Barre8",
                                         {"Barre2", "Barre4", "Barre6", "Barre7", "Barre8", "Sollbar"},
                                         ".ternuBA",
                                         ".ternuPR",
                                         3,
                                         38};

} // namespace tenacor::designer::input
