// The windows of the masonry input.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::masonry::input {

void defineWindows(forms::Program& program);

} // namespace tenacor::masonry::input
