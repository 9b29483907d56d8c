// The name by which the request to complete the required boxes points at the first field that
// stops a calculation, the one that takes the focus: a box by its symbol, a list by its heading or
// the label beside it, a choice by its frame, in the language of the window.
#pragma once

#include "platform/forms/control.h"

#include <string>

namespace tenacor::designer::input {

class InputWindow;

std::string requiredFieldName(const InputWindow& window, const forms::Control& field);

} // namespace tenacor::designer::input
