// The product catalogue and installation rules as the input windows call them. Each routine
// works on the controls of the input window it is given (threaded rods `Ancoraggi1` or bonded
// bars `Barre1`), which the window hands over as typed references.
#pragma once

#include "designer/base/family.h"
#include "platform/forms/forms.h"

namespace tenacor::designer::catalogue {

// The controls of an input window that the catalogue reads and writes, as the window gives them.
struct InputControls {
    forms::Form& window; // its program gives the language and the regional format
    base::FamilyKind family;
    forms::CheckBox& verifica_sismica;
    forms::OptionButton& categoria_C1;
    forms::OptionButton& categoria_C2;
    forms::ComboBox& condizione_cls;
    forms::ComboBox& classe_cls;
    forms::ComboBox& prodotto;
    forms::ComboBox& perforazione;
    forms::ComboBox& armatura_bordo;
    forms::ComboBox& campo_temperatura;
    forms::ComboBox& condizione_foro;
    forms::ComboBox& classe_acciaio;
    forms::ComboBox& d;
    forms::CheckBox& armatura_fessurazione;
    forms::TextBox& hefmin;
    forms::TextBox& hefmax;
    forms::TextBox& fckcube;
    forms::TextBox& hef;
    forms::TextBox& h;
    forms::TextBox& hmin;
    forms::TextBox& cmin;
    forms::TextBox& smin;
    forms::TextBox& psic_cls;
    // The help icon beside the temperature and hole lists.
    forms::Control& aiuto13;
    // Rod window only (null on bars): the cylinder strength and the note that the polyester
    // product is verified after ETAG 001 Annex C, Italian and English.
    forms::TextBox* fck = nullptr;
    forms::Control* annexCNoteItalian = nullptr;
    forms::Control* annexCNoteEnglish = nullptr;
};

// List rules: refill the dependent lists after a choice.
void elenco_prodotti(const InputControls& window);              // after the concrete state
void elenco_prodotti_perforazione(const InputControls& window); // after the drilling method
void imposta_classe_cls(const InputControls& window);           // after the concrete class
void elenco_temperature_acciaio(const InputControls& window);   // after the product
void elenco_diametri(const InputControls& window); // after the hole condition (and steel grade on rods)

// Installation parameters of the chosen product, drilling method and diameter.
void aggiorna_parametri_posa(const InputControls& window);
// Embedment-depth check and minimum member thickness, when `hef` loses the focus.
void controlla_hef(const InputControls& window);
// Drill-hole diameter d0 in mm of the chosen product and rod diameter, 0 when there is none: the
// rod window keeps it in its variable `d0` for the base-plate checks (`d0 = diametro_foro(*this)`).
int diametro_foro(const InputControls& window);

} // namespace tenacor::designer::catalogue
