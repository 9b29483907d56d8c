// `dati_prodotto`: the certification values of the chosen resin product, rod or bar, written into the
// detail windows of its family, each as two-decimal text in the regional format. One writer serves
// every product of both families; the families differ only in their windows.
#pragma once

#include "designer/resin/kernel/resin_values.h"
#include "platform/forms/program.h"
#include "resin_boxes.h"

#include <string>

namespace tenacor::designer::resin {

// Reads the input window and the tension of the most loaded fastener, writes the boxes the values
// fill, and tells what it wrote.
ResinValues rodProductData(forms::Program& program);
ResinValues barProductData(forms::Program& program);

// Empties every box that the resin data of the family write, the seismic factors included, so that
// no value of an earlier run or another product is read.
void clearResinData(forms::Program& program);
void clearBarResinData(forms::Program& program);

// The message that stops a run whose values were refused for a reason other than a missing value,
// naming the quantity; Italian or English.
std::string refusalText(const ResinValues& values, const std::string& quantity, bool italian);

} // namespace tenacor::designer::resin
