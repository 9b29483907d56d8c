// The plan of an anchor group as the report's chart draws it: the same outline, sides and words as
// the window's plan, as named values for the cells that the chart's series read. Each side is two
// series of one line each, thick for an edge and dashed for a free side, and only the one that
// applies has its points (a spreadsheet program may drop a line of a series that blank points part
// from its other lines). Each word keeps its place on the window's plan by the end of it
// that stands against a side or the border (a spreadsheet program's face is wider or narrower
// than the window's): a word that begins at one is held by its left end, one that ends at one by
// its right end, any other by its middle, in three series whose texts stand right of, left of and
// on their points.
#pragma once

#include "common/plan_words.h"

#include <map>
#include <string>

namespace tenacor::common {

// Names of the values, each followed by its number from 1: "edgeX", "edgeY" (8 points: the left,
// top, right and bottom side, two points each, where the side has an edge), "freeX", "freeY" (the
// same points where it has none), and for each word (up to kPlanChartWords) "word", its text,
// with the point that holds it: "wordStartX", "wordStartY" (its left end), "wordMidX", "wordMidY"
// (its middle) or "wordEndX", "wordEndY" (its right end).
inline constexpr std::size_t kPlanChartSidePoints = 8;
inline constexpr std::size_t kPlanChartWords = 7;
// A word's end stands against a side or the border when it lies this near one [twips].
inline constexpr double kPlanWordHeld = 100;

struct PlanChartValues {
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> texts;
};

// A side has an edge where its distance `in.edges` is positive. The words are in the language
// `lingua` and in its notation, as every text of a report is ("c2 = 150,5" in Italian).
PlanChartValues planChartValues(const PlanWordsInput& in, int lingua);

} // namespace tenacor::common
