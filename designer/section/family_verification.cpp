/*
 * The accessor and the results query both take the window name from one function, so for a given
 * family they look at the same window.
 */
#include "family_verification.h"

#include "bar_verification_window.h"

namespace tenacor::designer::section {

const char* verificationWindowName(const base::Family& family) {
    return family.rods() ? Ancoraggi3::Name : Barre3::Name;
}

VerificationWindow& verificationWindow(forms::Program& program, const base::Family& family) {
    return static_cast<VerificationWindow&>(program.form(verificationWindowName(family)));
}

bool resultsShown(forms::Program& program, const base::Family& family) {
    const auto* verification =
        dynamic_cast<const VerificationWindow*>(program.loaded(verificationWindowName(family)));
    // Null means the window is not loaded or is of another type; otherwise one filled ratio is
    // enough.
    return verification != nullptr &&
           (!verification->betaN_acciaio.text().empty() || !verification->betaV_acciaio.text().empty());
}

} // namespace tenacor::designer::section
