/*
 * Words a check error in Italian or English: a missing quantity is named as missing, and any other
 * kind as having to be greater than zero, so a new kind would need its own branch.
 */
#include "designer/verification/computed.h"

namespace tenacor::designer::verification {

std::string errorText(const CheckError& error, bool italian) {
    if (error.kind == CheckError::Kind::Missing)
        return italian ? "Verifica non calcolabile: manca il valore di " + error.quantity
                       : "The check cannot be computed: " + error.quantity + " is missing";
    return italian ? "Verifica non calcolabile: " + error.quantity + " deve essere maggiore di zero"
                   : "The check cannot be computed: " + error.quantity + " must be greater than zero";
}

} // namespace tenacor::designer::verification
