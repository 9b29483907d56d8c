/*
 * Turns a check error into a failure that names the quantity in an Italian and an English message.
 */
#include "designer/verification/kernel/computed.h"

namespace tenacor::designer::verification {

CheckFailure checkFailure(CheckError error) {
    const std::string& q = error.quantity;
    // Kinds other than Missing get the greater-than-zero text below, so a new kind needs its own
    // branch.
    if (error.kind == CheckError::Kind::Missing)
        return {error, "Verifica non calcolabile: manca il valore di " + q,
                "The check cannot be computed: " + q + " is missing"};
    return {error, "Verifica non calcolabile: " + q + " deve essere maggiore di zero",
            "The check cannot be computed: " + q + " must be greater than zero"};
}

} // namespace tenacor::designer::verification
