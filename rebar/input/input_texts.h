// The texts of the rebar input window in its two languages: captions, the items of the lists
// with fixed items, and the headings of the lists that the product refills.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace tenacor::rebar::input {

struct Caption {
    const char* control;
    const char* italian;
    const char* english;
};

std::span<const Caption> captions();

struct FixedList {
    const char* control;
    std::vector<Caption> items; // `control` unused in the items
};

// The lists whose items are set when the window loads and never change afterwards.
const std::vector<FixedList>& fixedLists();

// Headings of the lists that the product rules refill, and the drilling methods by product.
inline constexpr Caption headingDiameter = {"", "Diametro", "Diameter"};
inline constexpr Caption headingDrilling = {"", "Tipologia di perforazione", "Drilling method"};
inline constexpr Caption headingConcrete = {"", "Classe calcestruzzo", "Concrete class"};

std::string inLanguage(const Caption& caption, int lingua);

// The explanatory sketch of each application type, as a short page in each language.
const char* sketchText(int type, int lingua);

} // namespace tenacor::rebar::input
