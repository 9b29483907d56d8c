#include "detail_windows.h"

#include "common/looks.h"
#include "designer/areas/area_boxes.h"
#include "designer/resin/resin_boxes.h"
#include "designer/shell/keyboard_scrolling.h"

#include <string>

namespace tenacor::designer::results {

using namespace tenacor::forms;
using loads::BoxAddress;

FinestraDettaglio::FinestraDettaglio(Program& program, const char* name) : Form(program, name) {
    setMdiChild(true);
    setBackColor(common::colore_sola_lettura);
    setClientSize(6000, 3400);
    shell::collega_scorrimento(*this);
}

TextBox& FinestraDettaglio::valore(const char* control, const char* caption) {
    const int riga = righe_++;
    const int colonna = riga / 16; // sixteen boxes a column
    const int y = 120 + (riga % 16) * 390;
    const int x = 120 + colonna * 4200;
    add<Label>(std::string("etichetta_") + control, nullptr, x, y + 30, 2400, 255).setCaption(caption);
    TextBox& box = add<TextBox>(control, nullptr, x + 2520, y, 1200, 285);
    box.setLocked(true);
    box.setAlignment(Alignment::Right);
    setClientSize(std::max(clientWidth(), x + 3960), std::max(clientHeight(), y + 525));
    return box;
}

Soll::Soll(Program& program) : FinestraDettaglio(program, Name) {
    for (int b = 1; b <= 8; ++b) {
        const std::string N = loads::NSdanc(b);
        NSdanc[b - 1] = &valore(N.c_str(), ("N " + std::to_string(b)).c_str());
    }
    for (int b = 1; b <= 8; ++b) {
        const std::string V = loads::VSdanc(b);
        VSdanc[b - 1] = &valore(V.c_str(), ("V " + std::to_string(b)).c_str());
    }
}

Ancoraggi2::Ancoraggi2(Program& program) : FinestraDettaglio(program, Name) {
    valore(loads::VhSd.control, "VhSd");
    valore(loads::VgSd_pryout.control, "VgSd_pryout");
    valore(resin::VRks.control, "VRks");
    valore(resin::gammaMsV.control, "gammaMsV");
    valore(resin::kcp.control, "kcp");
    valore(resin::gammaMcp.control, "gammaMcp");
    valore(resin::gammaMcV.control, "gammaMcV");
}

Ancoraggi4::Ancoraggi4(Program& program) : FinestraDettaglio(program, Name) {
    valore(loads::NhSd.control, "NhSd");
    valore(loads::NgSd_cono.control, "NgSd_cono");
    valore(loads::NgSd_comb.control, "NgSd_comb");
    valore(loads::NgSd_split.control, "NgSd_split");
    valore(resin::NRks.control, "NRks");
    valore(resin::gammaMs.control, "gammaMs");
    valore(resin::NRds.control, "NRds");
    valore(resin::gammaMp.control, "gammaMp");
    valore(resin::gammaMc.control, "gammaMc");
    valore(resin::gammaMsp.control, "gammaMsp");
    valore(areas::AcN_cono.control, "AcN_cono");
    valore(areas::ApN_comb.control, "ApN_comb");
    valore(areas::AcN_split.control, "AcN_split");
}

namespace {

constexpr const char* nomi_trazione[] = {"acc", "cono", "comb", "split"};
constexpr const char* nomi_taglio[] = {"Vacc", "pryout", "bordo"};

} // namespace

Ancoraggi6::Ancoraggi6(Program& program) : FinestraDettaglio(program, Name) {
    for (int k = 0; k < 4; ++k) {
        const std::string modo = nomi_trazione[k];
        valore(resin::alfagap[k].control, ("alfagap_" + modo).c_str());
        valore(resin::alfaseis[k].control, ("alfaseis_" + modo).c_str());
        valore(resin::alfaseisC1[k].control, ("alfaNseis_" + modo).c_str());
    }
}

Ancoraggi7::Ancoraggi7(Program& program) : FinestraDettaglio(program, Name) {
    for (int k = 0; k < 3; ++k) {
        const std::string modo = nomi_taglio[k];
        valore(resin::alfagapV[k].control, ("alfagap_" + modo).c_str());
        valore(resin::alfaseis[4 + k].control, ("alfaseis_" + modo).c_str());
        valore(resin::alfaseisC1[4 + k].control, ("alfaVseis_" + modo).c_str());
    }
}

} // namespace tenacor::designer::results
