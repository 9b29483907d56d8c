// The resin products of the catalogue, the two input windows that offer them, and the list
// positions by which the windows name the concrete state, the drilling method and the hole
// condition. Products are told apart by the exact text that the product list shows, the same in
// both languages.
#pragma once

#include "designer/base/family.h"

#include <string_view>

namespace tenacor::designer::catalogue {

// Vinylester resin: bars and rods.
inline constexpr std::string_view vinilestere = "Tenacor ZR LS";
// Epoxy resin: bars and rods; the only product whose data depend on the drilling method.
inline constexpr std::string_view epossidico = "Tenacor RX 720";
// Seismic epoxy resin: rods only.
inline constexpr std::string_view epossidico_sismico = "Tenacor RX 910 Quake";
// Polyester resin: rods only, with a fixed embedment depth and member thickness per diameter.
inline constexpr std::string_view poliestere = "Tenacor GM LS";

// The tables tell the two input windows apart by the family: threaded rods (`Ancoraggi1`) and
// bonded bars (`Barre1`).
using base::FamilyKind;

// Positions of the fixed lists; 0 is always the heading, nothing chosen.
namespace posizione {
inline constexpr int intestazione = 0;
inline constexpr int cls_fessurato = 1;       // `condizione_cls`: cracked concrete
inline constexpr int cls_non_fessurato = 2;   // non-cracked concrete
inline constexpr int rotopercussione = 1;     // `perforazione`: hammer drilling
inline constexpr int foro_carotato = 2;       // cored hole
inline constexpr int foro_asciutto_umido = 1; // `condizione_foro`: dry or wet hole
inline constexpr int foro_immerso = 2;        // flooded hole
} // namespace posizione

// Drilling method of a datum: either position of `perforazione`, or any (the list is not read).
enum class Drilling { qualsiasi = -1, rotopercussione = 1, carotato = 2 };

constexpr bool ammette(Drilling metodo, int posizione_perforazione) {
    return metodo == Drilling::qualsiasi || static_cast<int>(metodo) == posizione_perforazione;
}

} // namespace tenacor::designer::catalogue
