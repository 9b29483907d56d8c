// The resin products of the catalogue, the two input windows that offer them, and the list
// positions by which the windows name the concrete state, the drilling method and the hole
// condition. Products are told apart by the exact text that the product list shows, the same in
// both languages.
#pragma once

#include "designer/base/family.h"

#include <string_view>

namespace tenacor::designer::catalogue {

// Vinylester resin: bars and rods.
inline constexpr std::string_view vinylester = "Tenacor ZR LS";
// Epoxy resin: bars and rods; the only product whose data depend on the drilling method.
inline constexpr std::string_view epoxy = "Tenacor RX 720";
// Seismic epoxy resin: rods only.
inline constexpr std::string_view seismicEpoxy = "Tenacor RX 910 Quake";
// Polyester resin: rods only, with a fixed embedment depth and member thickness per diameter.
inline constexpr std::string_view polyester = "Tenacor GM LS";

// The tables tell the two input windows apart by the family: threaded rods (`Ancoraggi1`) and
// bonded bars (`Barre1`).
using base::FamilyKind;

// Positions of the fixed lists; 0 is always the heading, nothing chosen.
namespace position {
inline constexpr int title = 0;
inline constexpr int crackedConcrete = 1;    // `condizione_cls`: cracked concrete
inline constexpr int nonCrackedConcrete = 2; // non-cracked concrete
inline constexpr int hammerDrilling = 1;     // `perforazione`: hammer drilling
inline constexpr int coredHole = 2;          // cored hole
inline constexpr int dryOrWetHole = 1;       // `condizione_foro`: dry or wet hole
inline constexpr int floodedHole = 2;        // flooded hole
} // namespace position

// Drilling method of a datum: either position of `perforazione`, or any (the list is not read).
enum class Drilling { any = -1, hammerDrilling = 1, carotato = 2 };

constexpr bool allows(Drilling method, int drillingPosition) {
    return method == Drilling::any || static_cast<int>(method) == drillingPosition;
}

} // namespace tenacor::designer::catalogue
