#include "input_controls.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"

namespace tenacor::designer::catalogue {

CatalogueInput::CatalogueInput(const InputControls& controls)
    : c_(controls), lingua_(common::lingua(controls.window.program())),
      formato_(controls.window.program().services().numberFormat()) {}

std::string CatalogueInput::testo(Testo t) const {
    return common::byLanguage(lingua_, t.italiano, t.inglese);
}

std::string CatalogueInput::prodotto_scelto() const {
    const forms::ComboBox& lista = prodotto();
    return lista.listIndex() > posizione::intestazione ? lista.text() : std::string{};
}

std::optional<double> CatalogueInput::diametro() const {
    return common::regionalValue(d().text(), formato_);
}

bool CatalogueInput::sismica_C2() const {
    return verifica_sismica().value() == 1 && categoria_C2().value();
}

void riempi(forms::ComboBox& lista, const std::string& intestazione, std::span<const std::string> voci) {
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

void riempi_diametri(forms::ComboBox& lista, const std::string& intestazione,
                     std::span<const std::string> voci) {
    lista.clear();
    lista.addItem(intestazione);
    for (const std::string& voce : voci)
        lista.addItem(voce);
    lista.selectQuietly(posizione::intestazione);
}

void svuota_limiti(const CatalogueInput& input) {
    for (forms::TextBox* box : {&input.hefmin(), &input.hefmax(), &input.hef(), &input.hmin(), &input.h(),
                                &input.cmin(), &input.smin()})
        box->setText({});
    hef_modificabile(input);
}

void hef_modificabile(const CatalogueInput& input) {
    forms::TextBox& hef = input.hef();
    hef.setLocked(false);
    hef.setBackColor(common::colore_modificabile);
    hef.setBorder(true);
}

void svuota_limiti_diametro(const CatalogueInput& input) {
    for (forms::TextBox* box :
         {&input.hefmin(), &input.hefmax(), &input.hmin(), &input.cmin(), &input.smin()})
        box->setText({});
    // Only a polyester record locks the depth box, and what it holds is that record's fixed depth.
    if (input.hef().locked()) input.hef().setText({});
    hef_modificabile(input);
}

void ritorna_diametro_a_intestazione(const CatalogueInput& input) {
    riempi_diametri(input.d(), input.testo(intestazione_elenco), {});
    svuota_limiti_diametro(input);
}

std::string due_decimali(double valore, const CatalogueInput& input) {
    return common::twoDecimals(valore, input.formato());
}

} // namespace tenacor::designer::catalogue
