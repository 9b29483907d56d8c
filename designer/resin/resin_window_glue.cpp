/*
 * Carries certified resin values from the input window to the detail windows: the choices are read
 * into a ResinInput, looked up in the rod or bar tables, and the results written to their boxes.
 * Both families share this path and differ only in the window pair and lookup function passed in.
 * A refused lookup writes nothing, and its reason can then be turned into a message. Writing
 * leaves a box without a value as it was, so old text goes only when the clearing functions run
 * first.
 */
#include "resin_window_glue.h"

#include "common/number_text.h"
#include "designer/input/box_values.h"
#include "designer/input/input_window.h"

namespace tenacor::designer::resin {

using namespace tenacor::forms;

namespace {

// Must name every box that productData writes: one left out here would keep its old text after a
// clear.
std::vector<BoxAddress> allBoxes() {
    std::vector<BoxAddress> boxes = {NRks,       gammaMs,    NRds,       gammaMc,    gammaMsp, gammaMp,
                                     NRkp,       VRks,       gammaMsV,   gammaMcp,   kcp,      gammaMcV,
                                     ccrN_cert,  scrN_cert,  scrsp_cert, ccrsp_cert, tauRkcr,  tauRkucr,
                                     scrNp_cert, ccrNp_cert, M0Rks_cert};
    boxes.insert(boxes.end(), std::begin(alfagap), std::end(alfagap));
    boxes.insert(boxes.end(), std::begin(alfagapV), std::end(alfagapV));
    boxes.insert(boxes.end(), std::begin(alfaseis), std::end(alfaseis));
    boxes.insert(boxes.end(), std::begin(alfaseisC1), std::end(alfaseisC1));
    return boxes;
}

void clearFamily(Program& p, const ResinWindows& family) {
    for (const BoxAddress& a : allBoxes()) {
        // A window that holds no such box (the pull-out resistance of bars) has nothing to empty.
        if (Form* window = loads::loadedDetailWindow(p, a.window, family.family);
            window && !window->find(a.control))
            continue;
        // Reached for a window that is not loaded too, since the check above can look for a
        // control only in a loaded one.
        loads::clearDetailBox(p, a, family.family);
    }
}

ResinValues productData(Program& p, const ResinWindows& family, ResinValues (*values)(const ResinInput&)) {
    auto& in = static_cast<input::InputWindow&>(p.form(family.input));
    const auto format = p.services().numberFormat();
    // ResinInput keeps only views of these texts, so the strings are held in locals that live
    // until the lookup returns.
    const std::string prodotto = in.prodotto.text();
    const std::string grade = in.classe_acciaio.text();
    const std::string temperature = in.campo_temperatura.text();
    ResinInput r;
    r.prodotto = prodotto;
    // The list position is the code itself. Rows with drilling method 0 match any position, even
    // with nothing selected.
    r.perforazione = in.perforazione.listIndex();
    r.d = common::regionalValue(in.d.text(), format);
    r.steelGrade = grade;
    // With no selection the case is 0, which the lookup refuses as a missing VRks.
    r.leverArmCase = in.braccio_leva.listIndex() >= 0 ? in.caso_braccio() : 0;
    // Each box as every reader of it takes it: typed boxes with a point, the boxes the program
    // wrote (a fixed depth, the minimum thickness) in the regional format.
    r.e1 = input::boxValue(in.e1, format).value_or(0.0);
    r.alfaM = input::boxValue(in.alfaM, format).value_or(0.0);
    // An unreadable depth becomes 0, which the depth-ratio splitting rule refuses before dividing
    // by it.
    r.hef = input::boxValue(in.hef, format).value_or(0.0);
    r.h = input::boxValue(in.h, format).value_or(0.0);
    r.hmin = input::boxValue(in.hmin, format).value_or(0.0);
    r.temperatureRange = temperature;
    r.holeCondition = in.condizione_foro.listIndex();
    r.concreteState = in.condizione_cls.listIndex();
    r.seismicCheck = in.verifica_sismica.value() == 1;
    r.holeFilling = in.riempimento_fori.value() != 0;
    r.n = common::regionalValue(in.numero_ancoranti.text(), format);
    // With both categories set the lookup takes C1; with neither, a seismic check is refused.
    r.categoryC1 = in.categoria_C1.value();
    r.categoryC2 = in.categoria_C2.value();
    // The distribution wrote the tension in the regional format; before it has run the box is empty.
    r.NhSd =
        common::regionalValue(loads::detailBox(p, loads::NhSd, family.family).text(), format).value_or(0.0);

    // The tension lowers the lever-arm shear resistance, so the result depends on whether the
    // distribution has run. With alfaM 2, M0 65 Nm, N_Rd,s 28 kN and a 50 mm lever, an empty
    // tension gives 2.60 kN and 7 kN gives 1.95 kN.
    const ResinValues v = values(r);
    // A refused choice writes nothing: the run stops, and no box shows part of a product's data.
    if (v.failed) return v;
    auto put = [&](const BoxAddress& a, const std::string& text) {
        loads::detailBox(p, a, family.family).setText(text);
    };
    auto write = [&](const BoxAddress& a, const std::optional<double>& value) {
        if (value) put(a, common::twoDecimals(*value, format));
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
    // The lookup empties a bond strength when it sets its dash, so the number and the dash never
    // compete for the box.
    if (v.tauRkcrDash) put(tauRkcr, "-");
    if (v.tauRkucrDash) put(tauRkucr, "-");
    if (v.bondDashes)
        for (const BoxAddress& a : {tauRkcr, tauRkucr, scrNp_cert, ccrNp_cert})
            put(a, "-");
    write(scrNp_cert, v.scrNp_cert);
    write(ccrNp_cert, v.ccrNp_cert);
    write(NRkp, v.NRkp);
    write(scrN_cert, v.scrN_cert);
    write(ccrN_cert, v.ccrN_cert);
    write(ccrsp_cert, v.ccrsp_cert);
    write(scrsp_cert, v.scrsp_cert);
    write(gammaMp, v.gammaMp);
    // One factor serves combined failure, cone and splitting: 1.8 for an M12 rod in a dry hole
    // fills all three boxes.
    write(gammaMc, v.gammaMp);
    write(gammaMsp, v.gammaMp);
    if (v.seismic) {
        for (int k = 0; k < 4; ++k)
            write(alfagap[k], v.seismic->alfagap[k]);
        for (int k = 0; k < 3; ++k)
            write(alfagapV[k], v.seismic->alfagapV[k]);
        // Values and boxes pair by position, the first four in the tension window and the last
        // three in shear. For an M12 rod in C1, position 2 gets 0.68 and position 4 gets 0.70.
        for (int k = 0; k < 7; ++k) {
            write(alfaseis[k], v.seismic->alfaseis[k]);
            // Category C2 shows its factors as the whole number its certificate gives.
            if (v.seismic->categoryC2)
                put(alfaseisC1[k], "1");
            else
                write(alfaseisC1[k], v.seismic->alfaseisCategory[k]);
        }
    }
    // A product unknown to the family arrives here with applies false and no failure, having
    // written nothing.
    return v;
}

} // namespace

void clearResinData(Program& p) {
    clearFamily(p, rodWindows);
}

void clearBarResinData(Program& p) {
    clearFamily(p, barWindows);
}

ResinValues rodProductData(Program& p) {
    return productData(p, rodWindows, rodResinValues);
}

// The same product name can stand in both families' tables, so the lookup passed here, not the
// name, selects bar data.
ResinValues barProductData(Program& p) {
    return productData(p, barWindows, barResinValues);
}

// Meaningful only when v.failed is set, because the refusal defaults to Missing even on success.
// The quantity is the caller's wording for the failed value; two of the messages do without it.
std::string refusalText(const ResinValues& v, const std::string& quantity, bool italian) {
    switch (v.refusal) {
    case Refusal::NoRow:
        return italian
                   ? "Il prodotto scelto non ha valori certificati per questo diametro e questo metodo di "
                     "perforazione: nessuna verifica eseguita."
                   : "The chosen product has no certified values for this diameter and drilling method: no "
                     "verification was run.";
    case Refusal::NotCertified:
        return italian
                   ? "Valore non certificato per questa scelta: " + quantity +
                         " vale 0 nella certificazione del prodotto. Scegliere un'altra condizione: nessuna "
                         "verifica eseguita."
                   : "Value not certified for this choice: " + quantity +
                         " is 0 in the product's certificate. Choose another condition: no verification "
                         "was run.";
    case Refusal::NoSeismicValues:
        return italian ? "Il prodotto scelto non ha fattori sismici certificati per questo diametro e questa "
                         "categoria sismica: nessuna verifica eseguita."
                       : "The chosen product has no certified seismic factors for this diameter and seismic "
                         "category: no verification was run.";
    // Leaves the switch for the shared text below, which also gives the function a return on every
    // path.
    case Refusal::Missing: break;
    }
    return italian ? "Valori di certificazione mancanti o non leggibili: " + quantity +
                         ". Il prodotto scelto non ha dati per questa scelta: nessuna verifica eseguita."
                   : "Certification values missing or unreadable: " + quantity +
                         ". The chosen product has no data for this choice: no verification was run.";
}

} // namespace tenacor::designer::resin
