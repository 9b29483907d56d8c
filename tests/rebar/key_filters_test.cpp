#include "rebar/input/key_filters.h"

#include <gtest/gtest.h>

namespace tenacor::rebar::input {
namespace {

struct KeyCase {
    KeyFilter filter;
    const char* before;
    char key;
    int expected; // 0: dropped
};

TEST(KeyFilters, KeepOnlyWhatTheValueCanHold) {
    using enum KeyFilter;
    const KeyCase cases[] = {
        {filtro_positivo, "", ',', '.'},     // a comma becomes a point: ".5" is a half
        {filtro_positivo, "", '0', 0},       // no leading zero
        {filtro_positivo, "", '5', '5'},     //
        {filtro_positivo, "12", ',', '.'},   // a comma turns into the point
        {filtro_positivo, "1.2", '.', 0},    // one point only
        {filtro_positivo, "12", '-', 0},     // no sign
        {filtro_positivo, "12", 'a', 0},     //
        {filtro_positivo, "12", ' ', 0},     //
        {filtro_positivo, "12", 8, 8},       // backspace
        {filtro_positivo, "12", 24, 24},     // Ctrl+X
        {filtro_positivo, "12", 22, 0},      // Ctrl+V is not a character the box takes
        {filtro_positivo, "12", '\r', 0},    //
        {filtro_decimale, "", '0', '0'},     // "0.7" can be typed
        {filtro_decimale, "0", ',', '.'},    //
        {filtro_decimale, "", '.', '.'},     //
        {filtro_decimale, "0.7", '.', 0},    //
        {filtro_con_segno, "", '-', '-'},    // a lone minus
        {filtro_con_segno, "+", '-', '-'},   // no limit on signs
        {filtro_con_segno, "", '.', '.'},    //
        {filtro_con_segno, "-12", '.', '.'}, //
        {filtro_con_segno, "", '0', '0'},    //
        {filtro_intero, "", '0', 0},         //
        {filtro_intero, "1", '0', '0'},      //
        {filtro_intero, "1", '.', 0},        // no point, no comma
        {filtro_intero, "1", ',', 0},        //
        {filtro_intero, "1", '-', 0},        //
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(filteredKey(c.filter, c.key, c.before), c.expected)
            << "filter " << static_cast<int>(c.filter) << " text '" << c.before << "' key " << int(c.key);
}

TEST(KeyFilters, PastedTextTakesTheFormTheKeysGive) {
    EXPECT_EQ(filteredText(KeyFilter::filtro_con_segno, "-12,5"), "-12.5");
    EXPECT_EQ(filteredText(KeyFilter::filtro_positivo, "012 mm"), "12");
    EXPECT_EQ(filteredText(KeyFilter::filtro_positivo, "1.2.3"), "1.23");
    EXPECT_EQ(filteredText(KeyFilter::filtro_decimale, "0,7"), "0.7");
    EXPECT_EQ(filteredText(KeyFilter::filtro_intero, "12.5"), "125");
}

} // namespace
} // namespace tenacor::rebar::input
