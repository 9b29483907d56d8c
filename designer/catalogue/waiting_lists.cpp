#include "waiting_lists.h"

#include "input_controls.h"

namespace tenacor::designer::catalogue {

namespace {

bool chosen(const forms::ComboBox& list) {
    return list.listIndex() > position::title;
}

// An empty list shows the heading of its wait; nothing else of it changes.
void heading(forms::ComboBox& list, const std::string& text) {
    if (list.listCount() > 1 || (list.listCount() == 1 && list.list(0) == text)) return;
    list.clear();
    list.addItem(text);
    list.selectQuietly(position::title);
}

} // namespace

void showAwaited(const InputControls& window) {
    const CatalogueInput input(window);
    const forms::ComboBox& hole = input.condizione_foro();
    // In the order the window is read: the product, its hole condition (where the product asks
    // for one), then the steel of a rod, whose diameters depend on it.
    const BilingualText* awaitingDiameters = !chosen(input.prodotto())         ? &awaitingProduct
                                             : hole.visible() && !chosen(hole) ? &awaitingHole
                                             : input.anchorages() && !chosen(input.classe_acciaio())
                                                 ? &awaitingSteel
                                                 : &listHeading;
    heading(input.d(), input.text(*awaitingDiameters));
    heading(input.classe_acciaio(), input.text(chosen(input.prodotto()) ? listHeading : awaitingProduct));
}

} // namespace tenacor::designer::catalogue
