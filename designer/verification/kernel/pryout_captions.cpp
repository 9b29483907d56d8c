/*
 * Holds the two caption sets as constants and returns a reference to one, valid for the whole run;
 * callers need not copy it.
 */
#include "designer/verification/kernel/pryout_captions.h"

namespace tenacor::designer::verification {

namespace {
constexpr PryoutCaptions cone{"Rk,c", "c,N", "c,N", "c,N", "s,N", "re,N", "ec,N", "-", false, "Rk,c"};
constexpr PryoutCaptions bond{"Rk,p", "c,Np", "c,Np", "c,Np", "s,Np", "re,Np", "ec,Np", "y", true, "Rk,p"};
} // namespace

const PryoutCaptions& pryoutCaptions(PryoutSet set) {
    return set == PryoutSet::Cone ? cone : bond;
}

} // namespace tenacor::designer::verification
