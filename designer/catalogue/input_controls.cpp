#include "input_controls.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"

namespace tenacor::designer::catalogue {

CatalogueInput::CatalogueInput(const InputControls& controls)
    : c_(controls), lingua_(common::lingua(controls.window.program())),
      formato_(controls.window.program().services().numberFormat()) {}

std::string CatalogueInput::testo(BilingualText t) const {
    return common::byLanguage(lingua_, t.italiano, t.inglese);
}

std::string CatalogueInput::chosenProduct() const {
    const forms::ComboBox& lista = prodotto();
    return lista.listIndex() > posizione::intestazione ? lista.text() : std::string{};
}

std::optional<double> CatalogueInput::diametro() const {
    return common::regionalValue(d().text(), formato_);
}

bool CatalogueInput::seismicC2() const {
    return verifica_sismica().value() == 1 && categoria_C2().value();
}

void fillList(forms::ComboBox& lista, const std::string& intestazione, std::span<const std::string> voci) {
    lista.clear();
    lista.addItem(intestazione);
    for (const std::string& voce : voci)
        lista.addItem(voce);
    if (voci.size() == 1) {
        lista.setListIndex(1);
        lista.setEnabled(false);
        return;
    }
    lista.selectQuietly(posizione::intestazione);
    lista.setEnabled(true);
}

void fillDiameterList(forms::ComboBox& lista, const std::string& intestazione,
                      std::span<const std::string> voci) {
    lista.clear();
    lista.addItem(intestazione);
    for (const std::string& voce : voci)
        lista.addItem(voce);
    lista.selectQuietly(posizione::intestazione);
}

void makeHefEditable(const CatalogueInput& input) {
    forms::TextBox& hef = input.hef();
    hef.setLocked(false);
    hef.setBackColor(common::colore_modificabile);
    hef.setBorder(true);
}

void clearDiameterLimits(const CatalogueInput& input) {
    for (forms::TextBox* box :
         {&input.hefmin(), &input.hefmax(), &input.hmin(), &input.cmin(), &input.smin()})
        box->setText({});
    // Only a polyester record locks the depth box, and what it holds is that record's fixed depth.
    if (input.hef().locked()) input.hef().setText({});
    makeHefEditable(input);
}

void resetDiameterList(const CatalogueInput& input) {
    fillDiameterList(input.d(), input.testo(intestazione_elenco), {});
    clearDiameterLimits(input);
}

std::string limitText(double valore, const CatalogueInput& input) {
    return common::twoDecimals(valore, input.formato());
}

} // namespace tenacor::designer::catalogue
