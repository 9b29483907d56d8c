// The main window of the designer of anchors in concrete: a multiple-document frame whose
// document area holds the design windows of the active family, with the file commands, the
// reference documents, the about panel and the maker's web page in its menus.
#pragma once

#include "common/common_dialog.h"
#include "platform/forms/forms.h"

#include <memory>

namespace tenacor::designer::shell {

class MDIForm1 : public forms::Form {
public:
    static constexpr const char* Name = "MDIForm1";
    explicit MDIForm1(forms::Program& program);

    // The open and save dialogs of the file commands; what one command leaves in it stays.
    common::CommonDialog& dialogo_file();

    using Menu = forms::MenuItem;
    Menu& File = menu("File");
    Menu& Nuovo = menu("Nuovo", &File);
    Menu& Apri = menu("Apri", &File);
    Menu& Salva = menu("Salva", &File);
    Menu& Esci = menu("Esci", &File);
    Menu& Norma = menu("Norma");
    Menu& TR029 = menu("TR029", &Norma);
    Menu& TR045 = menu("TR045", &Norma);
    Menu& Parte5 = menu("Parte5", &Norma);
    Menu& Ac = menu("Ac", &Norma);
    Menu& Certificazioni = menu("Certificazioni");
    Menu& RX910 = menu("RX910", &Certificazioni);
    Menu& Fsrx910 = menu("Fsrx910", &RX910);
    Menu& RX = menu("RX", &Certificazioni);
    Menu& scabro = menu("scabro", &RX);
    Menu& carotato = menu("carotato", &RX);
    Menu& Zr = menu("Zr", &Certificazioni);
    Menu& scabroa = menu("scabroa", &Zr);
    Menu& Gm = menu("Gm", &Certificazioni);
    Menu& scabrop = menu("scabrop", &Gm);
    Menu& Tecniche = menu("Tecniche");
    Menu& RXSquake = menu("RXSquake", &Tecniche);
    Menu& RXs = menu("RXs", &Tecniche);
    Menu& ZRs = menu("ZRs", &Tecniche);
    Menu& GMs = menu("GMs", &Tecniche);
    Menu& Sicurezza = menu("Sicurezza");
    Menu& RXquake = menu("RXquake", &Sicurezza);
    Menu& RXquakeA = menu("RXquakeA", &RXquake);
    Menu& RXquakeB = menu("RXquakeB", &RXquake);
    Menu& RXsic = menu("RXsic", &Sicurezza);
    Menu& RxA = menu("RxA", &RXsic);
    Menu& RxB = menu("RxB", &RXsic);
    Menu& ZRsic = menu("ZRsic", &Sicurezza);
    Menu& ZrA = menu("ZrA", &ZRsic);
    Menu& ZrB = menu("ZrB", &ZRsic);
    Menu& GMsic = menu("GMsic", &Sicurezza);
    Menu& GmA = menu("GmA", &GMsic);
    Menu& GmB = menu("GmB", &GMsic);
    Menu& Guida = menu("Guida");
    Menu& Info = menu("Info");
    Menu& Ternu = menu("Ternu");

private:
    Menu& menu(const char* name, Menu* parent = nullptr) { return add<Menu>(name, parent); }
    void carica_finestra_principale();
    void commuta_info();
    void apri_sito_lingua();

    std::unique_ptr<common::CommonDialog> fileDialog_;
};

} // namespace tenacor::designer::shell
