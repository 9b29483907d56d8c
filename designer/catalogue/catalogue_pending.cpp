#include "catalogue.h"

namespace tenacor::designer::catalogue {

// The catalogue's rules and tables come with their own subsystem; until then choices change
// nothing else.
void elenco_prodotti(forms::Form&) {}
void elenco_prodotti_perforazione(forms::Form&) {}
void imposta_classe_cls(forms::Form&) {}
void elenco_temperature_acciaio(forms::Form&) {}
void elenco_diametri(forms::Form&) {}
void aggiorna_parametri_posa(forms::Form&) {}
void controlla_hef(forms::Form&) {}
void diametro_foro(forms::Form&) {}

} // namespace tenacor::designer::catalogue
