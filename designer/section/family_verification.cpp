#include "family_verification.h"

#include "bar_verification_window.h"
#include "platform/forms/form.h"

namespace tenacor::designer::section {

const char* verificationWindowName(const base::Family& family) {
    return family.rods() ? Ancoraggi3::Name : Barre3::Name;
}

VerificationWindow& verificationWindow(forms::Program& program, const base::Family& family) {
    return static_cast<VerificationWindow&>(program.form(verificationWindowName(family)));
}

bool resultsShown(forms::Program& program, const base::Family& family) {
    const forms::Form* verification = program.loaded(verificationWindowName(family));
    if (verification == nullptr) return false;
    for (const char* ratio : {"Text42", "Text2"})
        if (const forms::Control* box = verification->find(ratio); box != nullptr && !box->text().empty())
            return true;
    return false;
}

} // namespace tenacor::designer::section
