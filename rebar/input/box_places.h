// Where a box or list of the rebar input window lies, as the messages name it: its frame, the
// layer of bars for the boxes of the bars, and the quantity, in the words of the window's own
// captions ("Post-installed rebar, top reinforcement: cover"). Four covers, four alpha_3 and two
// spacings share their words; their places tell them apart.
#pragma once

#include "input_texts.h"

#include <string>
#include <string_view>

namespace tenacor::rebar::input {

// The place of a control by its name ("Text24"); nothing for a control no message names.
const Caption* boxPlace(std::string_view control);

// The place in the language of `lingua` (Italian for 3, English otherwise); empty for a control no
// message names.
std::string boxPlaceText(std::string_view control, int lingua);

} // namespace tenacor::rebar::input
