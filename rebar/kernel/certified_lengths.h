// Certified lengths of the products by bar diameter, mm.
#pragma once

#include "rebar/kernel/rebar_calculation.h"

#include <optional>

namespace tenacor::rebar::calculation {

struct CertifiedLengths {
    double phi;     // mm
    double l_b_min; // certified minimum anchorage length (good bond, C20/25)
    double l_0_min; // certified minimum lap length
    double l_max;   // longest anchorage length the certificate allows
};

// Nothing when the product has no such diameter.
std::optional<CertifiedLengths> certifiedLengths(Product product, double phi);

} // namespace tenacor::rebar::calculation
