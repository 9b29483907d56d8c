#include "drill_holes.h"

#include "catalogue.h"
#include "input_controls.h"

namespace tenacor::designer::catalogue {

int diametro_foro_mm(std::string_view prodotto, double d) {
    for (const ProductHoleDiameters& riga : tabella_diametri_foro) {
        if (riga.prodotto != prodotto) continue;
        for (const BarHoleDiameter& foro : riga.fori)
            if (foro.d == d) return foro.d0;
    }
    return 0;
}

int diametro_foro(const InputControls& finestra) {
    const CatalogueInput input(finestra);
    const auto d = input.diametro();
    return d ? diametro_foro_mm(input.prodotto().text(), *d) : 0;
}

} // namespace tenacor::designer::catalogue
