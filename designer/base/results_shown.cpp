#include "results_shown.h"

#include "platform/forms/form.h"

namespace tenacor::designer::base {

bool resultsShown(forms::Program& program, const Family& family) {
    const forms::Form* verification = program.loaded(family.verificationWindow);
    if (verification == nullptr) return false;
    for (const char* ratio : {"Text42", "Text2"})
        if (const forms::Control* box = verification->find(ratio); box != nullptr && !box->text().empty())
            return true;
    return false;
}

} // namespace tenacor::designer::base
