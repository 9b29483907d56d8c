#include "waiting_lists.h"

#include "input_controls.h"

namespace tenacor::designer::catalogue {

namespace {

bool chosen(const forms::ComboBox& list) {
    return list.listIndex() > posizione::intestazione;
}

// An empty list shows the heading of its wait; nothing else of it changes.
void heading(forms::ComboBox& list, const std::string& text) {
    if (list.listCount() > 1 || (list.listCount() == 1 && list.list(0) == text)) return;
    list.clear();
    list.addItem(text);
    list.selectQuietly(posizione::intestazione);
}

} // namespace

void mostra_attese(const InputControls& finestra) {
    const CatalogueInput input(finestra);
    const forms::ComboBox& foro = input.condizione_foro();
    // In the order the window is read: the product, its hole condition (where the product asks
    // for one), then the steel of a rod, whose diameters depend on it.
    const BilingualText* attesa_diametri = !chosen(input.prodotto())         ? &attesa_prodotto
                                           : foro.visible() && !chosen(foro) ? &attesa_foro
                                           : input.ancoraggi() && !chosen(input.classe_acciaio())
                                               ? &attesa_acciaio
                                               : &intestazione_elenco;
    heading(input.d(), input.testo(*attesa_diametri));
    heading(input.classe_acciaio(),
            input.testo(chosen(input.prodotto()) ? intestazione_elenco : attesa_prodotto));
}

} // namespace tenacor::designer::catalogue
