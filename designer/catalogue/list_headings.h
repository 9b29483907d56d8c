// The headings of the lists that the catalogue fills, which the input window puts back when it
// loads and when a new design starts; and the form of a text in the two interface languages.
#pragma once

#include <string_view>

namespace tenacor::designer::catalogue {

struct BilingualText {
    std::string_view italian;
    std::string_view english;
};

inline constexpr BilingualText productHeading{"Scelta del prodotto", "Product"};
inline constexpr BilingualText temperatureHeading{"Temperatura di esercizio", "Temperature"};
inline constexpr BilingualText listHeading{"Scegliere dall'elenco", "Choose from the list"};

} // namespace tenacor::designer::catalogue
