// The lists of the fastener that wait for a choice made elsewhere: while the diameter list or the
// steel list holds nothing but its heading, the heading says which choice it waits for (the
// product, the hole condition, the steel), so that a list drawn above the one it waits for is not
// taken for a list with nothing to offer.
#pragma once

#include "catalogue.h"
#include "list_headings.h"

#include <string>

namespace tenacor::designer::catalogue {

inline constexpr BilingualText awaitingProduct{"Scegliere il prodotto", "Choose product first"};
inline constexpr BilingualText awaitingHole{"Scegliere cond. foro", "Choose hole first"};
inline constexpr BilingualText awaitingSteel{"Scegliere l'acciaio", "Choose steel first"};

// Puts the heading of what each empty list waits for; a list with items keeps its heading.
void showAwaited(const InputControls& window);

} // namespace tenacor::designer::catalogue
