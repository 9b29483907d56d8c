// Colours shared by the windows of every program.
#pragma once

#include "platform/forms/appearance.h"

namespace tenacor::common {

// The windows' own background and the look of read-only boxes.
constexpr forms::Color colore_sola_lettura = forms::rgb(238, 243, 250);
// Editable boxes: the system colour of window backgrounds.
constexpr forms::Color editableColour = forms::colors::windowBackground;
// Background of the start and intro pages.
constexpr forms::Color pageBlue = forms::rgb(3, 113, 185);

} // namespace tenacor::common
