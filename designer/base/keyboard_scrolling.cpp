#include "keyboard_scrolling.h"

#include "common/keyboard_scrolling.h"
#include "plan_redraw.h"

namespace tenacor::designer::base {

void connectKeyboardScrolling(forms::Program& program) {
    common::scrollDocumentAreaWithKeys(program, [&program] { ridisegna(program); });
}

} // namespace tenacor::designer::base
