// The symbols of the pry-out frame of the shear details: the frame shows either the concrete
// cone set or the bond set of values, and its subscripts follow. The captions are the same in
// both languages; the psi of the group factor is a "y" in the Symbol font, a dash without it.
#pragma once

namespace tenacor::designer::verification {

enum class PryoutSet { Cone, Bond };

struct PryoutCaptions {
    const char* N0;       // subscript of N0 of the basic resistance
    const char* A;        // subscript of A
    const char* A0;       // subscript of A0
    const char* ratio;    // subscripts of numerator and denominator of the area ratio
    const char* psi_s;    // subscript of psi_s
    const char* psi_re;   // subscript of psi_re
    const char* psi_ec;   // subscript of psi_ec
    const char* psiGlyph; // the psi of the group factor
    bool groupSubscript;  // its subscript "g,Np" shown
    const char* N;        // subscript of N of the resistance
};

const PryoutCaptions& pryoutCaptions(PryoutSet set);

// Whose shear the pry-out row verifies, held for the report in a hidden label of the shear
// details: the group's, or the governing anchor's when the group is rated anchor by anchor.
inline constexpr const char* pryoutShearLabel = "taglio_pryout";
inline constexpr const char* pryoutShearOfGroup = "gruppo";
inline constexpr const char* pryoutShearOfAnchor = "ancorante";

} // namespace tenacor::designer::verification
