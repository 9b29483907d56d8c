// `disegna_ancoraggi_risultati`: the plan of the bar group on the picture of the bar verification
// window, from the geometry on the bar input window, with the 24 coordinate captions that the bar
// report copies. The picture keeps no drawing of its own: every call draws the whole plan again.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::results {

namespace bar {
// Nothing is drawn while the input or the verification window is not loaded, or for a number of
// bars outside the six layouts.
void disegna_ancoraggi_risultati(forms::Program& program);
} // namespace bar

} // namespace tenacor::designer::results
