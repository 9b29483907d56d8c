// The warning box of the window programs: an exclamation, one OK button, titled "Attenzione" over
// an Italian text and "Caution" over an English one. Italian is said to the Italian user and
// English to every other language code, as the reports do, so that no warning goes unsaid and its
// title and text are always in one language.
#pragma once

#include "platform/forms/program.h"

#include <string>
#include <string_view>

namespace tenacor::common {

// Whether a warning is said in Italian under the language code `lingua`.
bool warnsInItalian(int code);

// The one of the two texts that a warning says under the language code.
std::string warningText(int code, std::string_view italian, std::string_view english);

// The box with a text already in the warning's language (chosen with `warningText`).
void showWarning(forms::Program& program, const std::string& text);

// The box with the one of the two texts that the program's language calls for.
void showWarning(forms::Program& program, std::string_view italian, std::string_view english);

// The box for a window whose texts keep a language rule of their own (the bar verification says
// its texts in Italian to every code but English): the title goes with the text.
void showWarningIn(forms::Program& program, bool inItalian, const std::string& text);

} // namespace tenacor::common
