#include "resin_window_glue.h"

#include "common/number_text.h"
#include "designer/input/ancoraggi1.h"
#include "designer/input/box_values.h"
#include "resin_boxes.h"

namespace tenacor::designer::resin {

using namespace tenacor::forms;

namespace {

std::vector<BoxAddress> allBoxes() {
    std::vector<BoxAddress> boxes = {NRks,     gammaMs,   NRds,       gammaMc,    gammaMsp,
                                     gammaMp,  VRks,      gammaMsV,   gammaMcp,   kcp,
                                     gammaMcV, ccrN_cert, scrN_cert,  scrsp_cert, ccrsp_cert,
                                     tauRkcr,  tauRkucr,  scrNp_cert, ccrNp_cert, M0Rks_cert};
    boxes.insert(boxes.end(), std::begin(alfagap), std::end(alfagap));
    boxes.insert(boxes.end(), std::begin(alfagapV), std::end(alfagapV));
    boxes.insert(boxes.end(), std::begin(alfaseis), std::end(alfaseis));
    boxes.insert(boxes.end(), std::begin(alfaseisC1), std::end(alfaseisC1));
    return boxes;
}

} // namespace

void clearResinData(Program& p) {
    for (const BoxAddress& a : allBoxes())
        loads::clearDetailBox(p, a);
}

ResinValues rx720ProductData(Program& p) {
    auto& in = p.form<input::Ancoraggi1>();
    const auto format = p.services().numberFormat();
    const std::string prodotto = in.prodotto.text();
    const std::string classe = in.classe_acciaio.text();
    const std::string temperatura = in.campo_temperatura.text();
    ResinInput r;
    r.prodotto = prodotto;
    r.perforazione = in.perforazione.listIndex();
    r.d = common::regionalValue(in.d.text(), format);
    r.classeAcciaio = classe;
    r.casoBraccio = in.braccio_leva.listIndex() >= 0 ? in.caso_braccio() : 0;
    r.e1 = common::pointValue(in.e1.text());
    r.alfaM = common::pointValue(in.alfaM.text());
    // The depth as every reader of the box takes it (a fixed depth written in the regional format).
    r.hef = input::boxValue(in.hef, format).value_or(0.0);
    r.h = common::pointValue(in.h.text());
    r.campoTemperatura = temperatura;
    r.condizioneForo = in.condizione_foro.listIndex();
    r.verificaSismica = in.verifica_sismica.value() == 1;
    r.riempimentoFori = in.riempimento_fori.value() != 0;
    r.n = common::regionalValue(in.numero_ancoranti.text(), format);
    r.categoriaC1 = in.categoria_C1.value();
    // The distribution wrote the tension in the regional format; before it has run the box is empty.
    r.NhSd = common::regionalValue(loads::detailBox(p, loads::NhSd).text(), format).value_or(0.0);

    const ResinValues v = rx720Values(r);
    auto write = [&](const BoxAddress& a, const std::optional<double>& value) {
        if (value) loads::detailBox(p, a).setText(common::twoDecimals(*value, format));
    };
    write(NRks, v.NRks);
    write(gammaMs, v.gammaMs);
    write(NRds, v.NRds);
    write(gammaMsV, v.gammaMsV);
    write(VRks, v.VRks);
    if (v.m0rks) write(M0Rks_cert, static_cast<double>(*v.m0rks));
    write(kcp, v.kcp);
    write(gammaMcp, v.gammaMcp);
    write(gammaMcV, v.gammaMcV);
    write(tauRkcr, v.tauRkcr);
    write(tauRkucr, v.tauRkucr);
    write(scrNp_cert, v.scrNp_cert);
    write(ccrNp_cert, v.ccrNp_cert);
    write(scrN_cert, v.scrN_cert);
    write(ccrN_cert, v.ccrN_cert);
    write(ccrsp_cert, v.ccrsp_cert);
    write(scrsp_cert, v.scrsp_cert);
    write(gammaMp, v.gammaMp);
    write(gammaMc, v.gammaMp);
    write(gammaMsp, v.gammaMp);
    if (v.seismic) {
        for (int k = 0; k < 4; ++k)
            write(alfagap[k], v.seismic->alfagap[k]);
        for (int k = 0; k < 3; ++k)
            write(alfagapV[k], v.seismic->alfagapV[k]);
        for (int k = 0; k < 7; ++k) {
            if (v.seismic->alfaseis) write(alfaseis[k], (*v.seismic->alfaseis)[k]);
            if (v.seismic->alfaseisC1) write(alfaseisC1[k], (*v.seismic->alfaseisC1)[k]);
        }
    }
    return v;
}

} // namespace tenacor::designer::resin
