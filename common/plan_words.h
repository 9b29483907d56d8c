// The words on the plan of an anchor group. The plan is a schematic: the anchors stand at their
// spacings, the member edges at half their distance from the outer anchors. So that it says what
// it draws, each side is named with its distance ("c1 = 100") or said to have no edge, the spacings
// are written between the anchors, and a note says that the edges are drawn at half their distance.
// Each text goes to the first of its places that lies in the picture clear of the sides, the
// anchors and the texts placed before it: outside its side where there is room, else inside along
// it. Where none of its places is free, it goes to the free place nearest to its first one, so that
// no text crosses a line, an anchor or another text while the picture has room for it.
#pragma once

#include "platform/forms/appearance.h"
#include "platform/forms/canvas.h"
#include "platform/services/services.h"

#include <array>
#include <string>
#include <vector>

namespace tenacor::common {

// The picture's border that no text covers [twips].
inline constexpr double planWordsBorder = 75;

struct PlanWordsInput {
    double width = 0, height = 0;                    // the picture [twips]
    double left = 0, top = 0, right = 0, bottom = 0; // the drawn outline [twips]
    std::vector<std::array<double, 2>> anchors;      // centres [twips]
    double radius = 0;                               // of the drawn anchors [twips]
    // Edge distances [mm] of the left, top, right and bottom side with their names; 0: no edge.
    std::array<double, 4> edges{};
    std::array<const char*, 4> edgeNames{};
    // Spacings [mm] between the columns and between the rows; none where the layout has none.
    std::optional<double> s1, s2;
};

struct PlacedWords {
    double x = 0, y = 0; // top left corner [twips]
    std::string text;
    forms::Color colour = forms::colors::black;
    double w = 0, h = 0; // the room the text takes [twips]
};

// The texts and their places, in the picture's twips.
std::vector<PlacedWords> planWords(const PlanWordsInput& in, int lingua,
                                   const services::RegionalFormat& format);

// Prints them on the plan's canvas, in the plan's small face.
void printPlanWords(forms::Canvas& canvas, const std::vector<PlacedWords>& words);

} // namespace tenacor::common
