// The notes beside the tension rows for a group near three or more edges: the calculation used
// is the simplified one, on the safe side, and the clause of each failure mode names a more
// accurate one. The notes change no resistance; the reports read the clause captions back, so
// their texts are fixed.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace tenacor::designer::verification {

enum class DesignMethod { TR029, AnnexC, None };

struct SimplifiedNotesInput {
    DesignMethod method = DesignMethod::None;
    std::array<double, 4> c{};                      // c1..c4 [mm]; 0: no edge
    std::optional<double> c_cr_Np, c_cr_N, c_cr_sp; // mm
};

struct SimplifiedNotes {
    std::string combined;  // clause of combined pull-out and concrete failure
    std::string cone;      // clause of concrete cone failure
    std::string splitting; // clause of splitting failure
    std::string longNote;  // with a border while it holds a text
};

SimplifiedNotes simplifiedNotes(const SimplifiedNotesInput& in, bool italian);

} // namespace tenacor::designer::verification
