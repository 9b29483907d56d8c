// The windows of the designer's front, and its start-up.
#pragma once

#include "platform/forms/program.h"

namespace tenacor::designer::shell {

void defineWindows(forms::Program& program);
// The start-up of the program: the start page.
void start(forms::Program& program);

} // namespace tenacor::designer::shell
