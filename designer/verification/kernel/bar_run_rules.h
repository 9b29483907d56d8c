// What a bar verification checks before it starts and adds when it ends: every required input of
// the bar input window given, in a fixed order, the first one missing taking the focus; and the
// drill-hole diameter of the bar that the certification data then show.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenacor::designer::verification {

// The bar input window as the completeness check sees it: the chosen position of each list (0,
// its heading, is nothing chosen), the texts of the boxes, whether a box may be left out.
struct BarInputState {
    bool seismic = false, categoryC1 = false, categoryC2 = false;
    int concreteState = 0, concreteClass = 0, memberReinforcement = 0, drilling = 0, product = 0,
        temperature = 0, holeCondition = 0, diameter = 0, steel = 0;
    int edgeReinforcement = 0;
    bool edgeReinforcementEnabled = true; // disabled in non-cracked concrete
    std::string bars;                     // text of the number of bars
    std::string leverArm;                 // text of the lever-arm case
    std::string hef, h;
    std::string c1, c2, c3, c4;
    std::string s1, s2;
    bool s1Locked = false, s2Locked = false; // a layout without that spacing
    std::string e1, alphaM;
    bool e1Shown = false, alphaMShown = false;
    // NSd, eN1, eN2, MSd1, MSd2, VSd1, VSd2, eV1, eV2, MSd3
    std::string NSd, eN1, eN2, MSd1, MSd2, VSd1, VSd2, eV1, eV2, MSd3;
};

// The control that takes the focus for the first missing or malformed input, by its name on the
// bar input window ("Option1", "Combo3", "Text10", ...); none when everything is given. `read`
// is the reading of a box (none when its text is not a number, an empty one included); a value
// that may not be 0 must read other than 0.
std::optional<std::string>
firstMissingBarInput(const BarInputState& in,
                     const std::function<std::optional<double>(std::string_view)>& read);

// d0 [mm] of the bar diameter d [mm], the same for both bar resins; none for another diameter.
std::optional<int> d0_bar_drill_hole(int d);

} // namespace tenacor::designer::verification
