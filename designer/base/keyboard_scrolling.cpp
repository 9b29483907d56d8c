#include "keyboard_scrolling.h"

#include "common/keyboard_scrolling.h"
#include "plan_redraw.h"

namespace tenacor::designer::base {

void scorrimento_tastiera(forms::Program& program, int codice_tasto) {
    if (common::scorri_con_tasti(program, codice_tasto)) ridisegna(program);
}

void connectKeyboardScrolling(forms::Program& program) {
    common::scrollDocumentAreaWithKeys(program, [&program] { ridisegna(program); });
}

} // namespace tenacor::designer::base
