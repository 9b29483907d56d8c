// The Tab keys of the rebar input window from the top cover of the post-installed bars to
// "Calcola", in a new project (application type 1, serviceability, load per metre), with the
// advanced-option panels open or closed. The panel of the post-installed bars lies over their
// bottom rows (y 2400 to 4770 of its frame: the bottom bond, diameter, spacing and cover), the one
// of the existing structure over the rows of its bars (y 1200 to 4410: diameters, spacings and
// covers); the "+" buttons below them stay in view. The alpha_4 lists, the widths and the panels'
// other boxes that the new project locks are no stops either way.
#pragma once

#include <string>
#include <vector>

namespace tenacor::testing {

struct RebarTabChain {
    bool newBarsOptions;      // "Opzioni avanzate" of the post-installed bars open (Command5)
    bool existingBarsOptions; // "Opzioni avanzate" of the existing structure open (Command7)
    std::vector<std::string> chain;
};

inline const std::vector<RebarTabChain>& rebarTabChains() {
    static const std::vector<RebarTabChain> chains = {
        {false,
         false,
         {"Text24", "Combo9", "Combo8", "Text31", "Text32", "Command5", "Combo3", "Text8", "Text26", "Text36",
          "Text10", "Text37", "Text39", "Text38", "Command7", "Command1"}},
        {true,
         false,
         {"Text24", "Command5", "Command6", "Text40", "Text2", "Text25", "Combo3", "Text8", "Text26",
          "Text36", "Text10", "Text37", "Text39", "Text38", "Command7", "Command1"}},
        {false,
         true,
         {"Text24", "Combo9", "Combo8", "Text31", "Text32", "Command5", "Combo3", "Text8", "Command7",
          "Command8", "Combo10", "Combo11", "Combo13", "Combo12", "Text43", "Text45", "Text1", "Command1"}},
        {true,
         true,
         {"Text24", "Command5", "Command6", "Text40", "Text2", "Text25", "Combo3", "Text8", "Command7",
          "Command8", "Combo10", "Combo11", "Combo13", "Combo12", "Text43", "Text45", "Text1", "Command1"}},
    };
    return chains;
}

} // namespace tenacor::testing
