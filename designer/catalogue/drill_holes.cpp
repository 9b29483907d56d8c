/*
 * Finds d0 by matching the product's exact text, then the rod diameter; the window variant
 * supplies both from the current choices.
 */
#include "drill_holes.h"

#include "catalogue.h"
#include "input_controls.h"

namespace tenacor::designer::catalogue {

int holeDiameterMm(std::string_view prodotto, double d) {
    for (const ProductHoleDiameters& line : tabella_diametri_foro) {
        if (line.prodotto != prodotto) continue;
        // Sizes match exactly: 27 gives 30 for the seismic epoxy, 14 gives 0.
        for (const BarHoleDiameter& hole : line.holes)
            if (hole.d == d) return hole.d0;
    }
    return 0;
}

int diametro_foro(const InputControls& window) {
    const CatalogueInput input(window);
    const auto d = input.diameter();
    return d ? holeDiameterMm(input.prodotto().text(), *d) : 0;
}

} // namespace tenacor::designer::catalogue
