// The two design families of the designer, threaded rods and bonded bars, as the data that tells
// their twin windows, routines and project files apart.
#pragma once

#include <array>

namespace tenacor::designer::base {

enum class FamilyKind { Rods, Bars };

struct Family {
    FamilyKind kind;
    // Project-file extension by language.
    const char* italianExtension;
    const char* englishExtension;
    int leverArmCases; // items of the lever-arm list
    int fileLines;     // lines of the project file

    bool rods() const { return kind == FamilyKind::Rods; }
};

inline constexpr Family rodFamily{FamilyKind::Rods, ".ternuBF", ".ternuTR", 5, 41};

inline constexpr Family barFamily{FamilyKind::Bars, ".ternuBA", ".ternuPR", 3, 38};

// Which families a row of a table (captions, project-file lines, product rules) applies to.
enum class Families { Both, RodsOnly, BarsOnly };

constexpr bool appliesTo(Families families, FamilyKind kind) {
    return families == Families::Both || (families == Families::RodsOnly) == (kind == FamilyKind::Rods);
}

// The families in the order in which the File commands and the redraws go through them.
inline constexpr std::array<const Family*, 2> families{&rodFamily, &barFamily};

} // namespace tenacor::designer::base
