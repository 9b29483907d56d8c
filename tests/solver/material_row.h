// A material law's row of the solver's model, written as its entries in order, for the tests of
// the laws and of the integration over the section.
#pragma once

#include "input_model.h"

#include <cstddef>
#include <initializer_list>

namespace solver::test {

// A material row from its entries in order, the law type first.
inline MaterialRow materialRow(std::initializer_list<double> entries) {
    MaterialRow law;
    std::size_t k = 0;
    for (const double value : entries)
        law.entries[k++] = value;
    return law;
}

} // namespace solver::test
