// `dati_prodotto` of "Tenacor RX 720": the certification values of the chosen rod written into the
// detail windows, each as two-decimal text in the regional format.
#pragma once

#include "epoxy_resin_data.h"
#include "platform/forms/program.h"

namespace tenacor::designer::resin {

// Reads the input window and the tension of the most loaded anchor, writes the boxes the values
// fill, and tells what it wrote.
ResinValues rx720ProductData(forms::Program& program);

// Empties every box that the resin data write, so that no value of an earlier run or product is read.
void clearResinData(forms::Program& program);

} // namespace tenacor::designer::resin
