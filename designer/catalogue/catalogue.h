// The product catalogue and installation rules as the input windows call them. Each routine
// works on the input window it is given (threaded rods `Ancoraggi1` or bonded bars `Barre1`),
// reading and writing its controls by name.
#pragma once

#include "platform/forms/form.h"

namespace tenacor::designer::catalogue {

// List rules: refill the dependent lists after a choice.
void elenco_prodotti(forms::Form& input);              // after the concrete state
void elenco_prodotti_perforazione(forms::Form& input); // after the drilling method
void imposta_classe_cls(forms::Form& input);           // after the concrete class
void elenco_temperature_acciaio(forms::Form& input);   // after the product
void elenco_diametri(forms::Form& input);              // after the hole condition (and steel grade on rods)

// Installation parameters of the chosen product, drilling method and diameter.
void aggiorna_parametri_posa(forms::Form& input);
// Embedment-depth check and minimum member thickness, when `hef` loses the focus.
void controlla_hef(forms::Form& input);
// Drill-hole diameter d0 in mm of the chosen product and rod diameter, 0 when there is none: the
// rod window keeps it in its variable `d0` for the base-plate checks (`d0 = diametro_foro(*this)`).
int diametro_foro(const forms::Form& input);

} // namespace tenacor::designer::catalogue
