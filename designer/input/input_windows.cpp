#include "input_windows.h"

#include "ancoraggi1.h"
#include "barre1.h"
#include "lever_arm_help.h"
#include "topic_help.h"

namespace tenacor::designer::input {

void defineWindows(forms::Program& program) {
    program.define<Ancoraggi1>();
    program.define<Barre1>();
    // The pages of the input windows' help icons.
    program.define<Help6>();
    program.define<Help6EN>();
    defineTopicHelp(program);
}

} // namespace tenacor::designer::input
