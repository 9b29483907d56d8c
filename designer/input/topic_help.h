// The short help pages of the input windows' help icons other than the lever arm's: the seismic
// categories (`aiuto1`), the lever-arm values e1 and alpha_M (`Aiuto7`), the temperature ranges and
// hole conditions (`aiuto13`) and the filling of the annular gap (`aiuto15`). One window per topic
// and language ("Help1" and "Help1EN", ...), a page of text of our own, shown at the top left of
// the screen with a fixed size.
#pragma once

#include "platform/forms/forms.h"

namespace tenacor::designer::input {

// Defines the Italian and English window of every topic.
void defineTopicHelp(forms::Program& program);

} // namespace tenacor::designer::input
