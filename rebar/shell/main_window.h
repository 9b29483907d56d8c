// The main window of the rebar-connection program: a multiple-document frame whose document area
// holds the input window and, on request, the result windows; the file commands, the reference
// documents, the about panel and the maker's web page in its menus. Closing it, in any way, hands
// control back to the main designer.
#pragma once

#include "common/common_dialog.h"
#include "platform/forms/forms.h"

#include <memory>

namespace tenacor::rebar::shell {

class MDIForm1 : public forms::Form {
public:
    static constexpr const char* Name = "MDIForm1";
    explicit MDIForm1(forms::Program& program);

    // The open and save dialogs; what one command leaves in it stays for the next.
    common::CommonDialog& dialogo_file();

    using Menu = forms::MenuItem;
    Menu& File = menu("File");
    Menu& Nuovo = menu("Nuovo", &File);
    Menu& Apri = menu("Apri", &File);
    Menu& Salva = menu("Salva", &File);
    Menu& Esci = menu("Esci", &File);
    Menu& Norma = menu("Norma");
    Menu& TR023 = menu("TR023", &Norma);
    Menu& Certificazioni = menu("Certificazioni");
    Menu& RXCseismic = menu("RXCseismic", &Certificazioni);
    Menu& RXriprese = menu("RXriprese", &Certificazioni);
    Menu& ZRLSresine = menu("ZRLSresine", &Certificazioni);
    Menu& Tecniche = menu("Tecniche");
    Menu& RXSseismicrebar = menu("RXSseismicrebar", &Tecniche);
    Menu& RXs = menu("RXs", &Tecniche);
    Menu& ZRS = menu("ZRS", &Tecniche);
    Menu& Sicurezza = menu("Sicurezza");
    Menu& RXSicSimico = menu("RXSicSimico", &Sicurezza);
    Menu& RXsA = menu("RXsA", &RXSicSimico);
    Menu& RXsB = menu("RXsB", &RXSicSimico);
    Menu& RXSic = menu("RXSic", &Sicurezza);
    Menu& RxA = menu("RxA", &RXSic);
    Menu& RxB = menu("RxB", &RXSic);
    Menu& ZRsic = menu("ZRsic", &Sicurezza);
    Menu& ZrA = menu("ZrA", &ZRsic);
    Menu& ZrB = menu("ZrB", &ZRsic);
    Menu& Guida = menu("Guida");
    Menu& Info = menu("Info");
    Menu& Ternu = menu("Ternu");

private:
    Menu& menu(const char* name, Menu* parent = nullptr) { return add<Menu>(name, parent); }
    void setUpOnLoad();
    void chiudi_programma(bool& cancel, forms::UnloadMode mode);
    void commuta_info();
    void openWebSite();

    std::unique_ptr<common::CommonDialog> dialogo_file_;
    bool closing_ = false;
};

// Scrolls the document area of the main window by one step for an arrow or page key.
void scorri_con_tasti(forms::Program& program, int keyCode);

} // namespace tenacor::rebar::shell
