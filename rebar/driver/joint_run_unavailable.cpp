// A build without the calculation kernel: "Calcola" says that the calculation is not available
// and shows no result.
#include "calculation_command.h"
#include "common/language.h"
#include "joint_run.h"

namespace tenacor::rebar::driver {

void runJoint(input::Riprese1& w) {
    const int code = common::lingua(w.program());
    alarmMessage(w, common::byLanguage(code, "Il calcolo non è disponibile in questa versione del programma.",
                                       "The calculation is not available in this build of the program."));
}

} // namespace tenacor::rebar::driver
