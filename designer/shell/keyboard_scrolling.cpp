#include "keyboard_scrolling.h"

#include "common/keyboard_scrolling.h"
#include "designer/results/plan_redraw.h"

namespace tenacor::designer::shell {

void connectKeyboardScrolling(forms::Program& program) {
    common::scrollDocumentAreaWithKeys(program, [&program] { results::ridisegna(program); });
}

} // namespace tenacor::designer::shell
