#include "input_controls.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"

namespace tenacor::designer::catalogue {

ControlliInput::ControlliInput(const forms::Form& input)
    : form_(input), finestra_(input.name() == "Barre1" ? Finestra::barre : Finestra::ancoraggi),
      lingua_(common::lingua(input.program())), formato_(input.program().services().numberFormat()) {}

std::string ControlliInput::testo(Testo t) const {
    return common::byLanguage(lingua_, t.italiano, t.inglese);
}

std::string ControlliInput::prodotto_scelto() const {
    const forms::ComboBox& lista = prodotto();
    return lista.listIndex() > posizione::intestazione ? lista.text() : std::string{};
}

std::optional<double> ControlliInput::diametro() const {
    return common::regionalValue(d().text(), formato_);
}

bool ControlliInput::sismica_C2() const {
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

void hef_modificabile(const ControlliInput& input) {
    forms::TextBox& hef = input.hef();
    hef.setLocked(false);
    hef.setBackColor(common::colore_modificabile);
    hef.setBorder(true);
}

void svuota_limiti_diametro(const ControlliInput& input) {
    for (forms::TextBox* box :
         {&input.hefmin(), &input.hefmax(), &input.hmin(), &input.cmin(), &input.smin()})
        box->setText({});
    // Only a polyester record locks the depth box, and what it holds is that record's fixed depth.
    if (input.hef().locked()) input.hef().setText({});
    hef_modificabile(input);
}

void ritorna_diametro_a_intestazione(const ControlliInput& input) {
    riempi_diametri(input.d(), input.testo(intestazione_elenco), {});
    svuota_limiti_diametro(input);
}

std::string due_decimali(double valore, const ControlliInput& input) {
    return common::twoDecimals(valore, input.formato());
}

} // namespace tenacor::designer::catalogue
