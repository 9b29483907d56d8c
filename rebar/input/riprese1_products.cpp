// The product lists of the rebar input window: the products of each installation type, their
// drilling methods and bar diameters.
#include "common/language.h"
#include "input_texts.h"
#include "product_diameters.h"
#include "riprese1.h"

namespace tenacor::rebar::input {

using namespace tenacor::forms;

void Riprese1::fillDiameters(const std::vector<const char*>& diameters) {
    const int lingua = common::lingua(program());
    for (ComboBox* list : {&phisup, &phiinf}) {
        list->clear();
        if (lingua == common::Italian || lingua == common::English)
            list->addItem(inLanguage(headingDiameter, lingua));
        for (const char* d : diameters)
            list->addItem(d);
        list->setListIndex(0);
    }
}

void Riprese1::elenco_prodotti_riprese() {
    const int position = tipo_presa.listIndex();
    if (position == 0) {
        prodotto.clear();
        prodotto.addItem("Tenacor RX 720");
        prodotto.addItem("Tenacor RX 910 Quake");
        prodotto.setEnabled(true);
        prodotto.setListIndex(0);
        tipo_acciaio.setCaption("B 500 B");
    } else if (position == 1) {
        prodotto.clear();
        prodotto.addItem("Tenacor ZR LS");
        prodotto.setEnabled(false);
        prodotto.setListIndex(0);
        tipo_acciaio.setCaption("B 500 A");
        guida_perforazione.setEnabled(true);
        fillDiameters(diametersRX720);
    }
}

void Riprese1::liste_prodotto_riprese() {
    const std::string& text = prodotto.text();
    const int lingua = common::lingua(program());
    auto refillDrilling = [&](const Caption& second) {
        perforazione.clear();
        if (lingua == common::Italian || lingua == common::English) {
            perforazione.addItem(inLanguage(headingDrilling, lingua));
            perforazione.addItem(common::byLanguage(lingua, "Rotopercussione", "Rotopercussion"));
            perforazione.addItem(inLanguage(second, lingua));
        }
        perforazione.setListIndex(0);
    };
    if (text == "Tenacor RX 720") {
        tipo_acciaio.setCaption("B 500 B");
        guida_perforazione.setEnabled(true);
        fillDiameters(diametersRX720);
        refillDrilling({"", "Rotopercussione ad aria compressa", "Rotopercussion compressed air"});
    } else if (text == "Tenacor ZR LS") {
        // The rapid-setting product is set in hammer-drilled holes, with or without compressed
        // air, as the normal-setting RX 720: its list says so whatever product came before.
        refillDrilling({"", "Rotopercussione ad aria compressa", "Rotopercussion compressed air"});
    } else if (text == "Tenacor RX 910 Quake") {
        tipo_acciaio.setCaption("BSt 500S");
        guida_perforazione.setListIndex(0);
        guida_perforazione.setEnabled(false);
        fillDiameters(diametersRX910);
        refillDrilling({"", "Foro carotato", "Cored hole"});
    }
}

} // namespace tenacor::rebar::input
