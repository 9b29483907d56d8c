/*
 * Completes the rod input window: sketches, red wrapped notes and the two plate checks. The checks
 * run when a plate box is left and again, as a pair, through the override.
 */
#include "ancoraggi1.h"

#include "designer/input/kernel/input_texts.h"

namespace tenacor::designer::input {

Ancoraggi1::Ancoraggi1(forms::Program& program) : InputWindow(program, base::rodFamily) {
    finishSetup({&OLE1, &OLE2, &OLE3, &OLE4, &OLE5, &OLE6},
                {&fck, &Label17, &Label91, {&tfix, &hfix, &bfix}});
    for (std::size_t i = 0; i < schizzi_disposizione().size(); ++i)
        static_cast<forms::Document*>(schizzi_disposizione()[i])
            ->setSource(layoutPicture(static_cast<int>(i)));
    for (forms::Label* note : {&Label17, &Label91})
        note->setWordWrap(true);
    Label17.setForeColor(forms::colors::red);
    Label91.setForeColor(forms::colors::red);
    bfix.LostFocus += [this] { runCheck([this] { controlla_bfix(); }); };
    hfix.LostFocus += [this] { runCheck([this] { controlla_hfix(); }); };
}

bool Ancoraggi1::rerunPlateChecks() {
    // The second check is skipped when the first returns false, so hfix cannot take the focus from
    // bfix.
    return controlla_bfix() && controlla_hfix();
}

} // namespace tenacor::designer::input
