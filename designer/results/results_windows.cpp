#include "results_windows.h"

#include "certification_window.h"
#include "designer/loads/detail_boxes.h"
#include "detail_windows.h"
#include "plan_redraw.h"
#include "results_reset.h"
#include "verification_details.h"

namespace tenacor::designer::results {

namespace {

// A family's detail windows in the order of their parts (`loads::DetailWindow`).
std::array<const char*, loads::detailWindowCount> byPart(const DetailSet& set) {
    return {set.loads, set.tension, set.shear, set.certification, set.seismicTension, set.seismicShear};
}

} // namespace

void defineWindows(forms::Program& program) {
    // The subsystems below fill these windows by their parts; which window plays each is said here.
    program.globals<loads::DetailWindowNames>() = {byPart(rodDetails), byPart(barDetails)};
    program.define<Ancoraggi8>();
    program.define<Barre8>();
    program.define<Soll>();
    program.define<Sollbar>();
    program.define<Ancoraggi2>();
    program.define<Ancoraggi4>();
    program.define<Ancoraggi6>();
    program.define<Ancoraggi7>();
    program.define<Barre2>();
    program.define<Barre4>();
    program.define<Barre6>();
    program.define<Barre7>();
    subscribeToDesignEvents(program);
    connectVerificationWindow(program);
    connectPlanRedraws(program);
}

} // namespace tenacor::designer::results
