#include "loads_window_glue.h"

#include "common/language.h"
#include "common/number_text.h"
#include "designer/input/ancoraggi1.h"
#include "designer/section/plate_section.h"
#include "designer/section/section_file_browser.h"
#include "designer/section/solver_hand_off.h"
#include "designer/section/written_section.h"
#include "detail_boxes.h"
#include "solver_stresses.h"

#include <fstream>
#include <sstream>

namespace tenacor::designer::loads {

using namespace tenacor::forms;

namespace {

DistributionInput readInput(const input::Ancoraggi1& in) {
    DistributionInput d;
    d.n = static_cast<int>(common::pointValue(in.numero_ancoranti.text()));
    d.s1 = common::pointValue(in.s1.text());
    d.s2 = common::pointValue(in.s2.text());
    d.casoBraccio = in.braccio_leva.listIndex() >= 0 ? in.caso_braccio() : 0;
    d.axial.NSd = common::pointValue(in.NSd.text());
    d.axial.eN1 = common::pointValue(in.eN1.text());
    d.axial.eN2 = common::pointValue(in.eN2.text());
    d.axial.MSd1 = common::pointValue(in.MSd1.text());
    d.axial.MSd2 = common::pointValue(in.MSd2.text());
    d.shear.MSd3 = common::pointValue(in.MSd3.text());
    d.shear.eV1 = common::pointValue(in.eV1.text());
    d.shear.eV2 = common::pointValue(in.eV2.text());
    d.shear.VSd1 = common::pointValue(in.VSd1.text());
    d.shear.VSd2 = common::pointValue(in.VSd2.text());
    return d;
}

std::optional<std::vector<double>> readSolverStresses(Program& p, int n) {
    std::ifstream file(section::cartella_lavoro(p) / section::solverResultFile, std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return steelStresses(text.str(), n);
}

void writeColumns(Program& p, const Distribution& d) {
    Form& soll = detailWindow(p, loadsWindow);
    const auto format = p.services().numberFormat();
    const std::array<int, 8> anchors = loadsWindowAnchors(d.frame.n);
    for (int b = 1; b <= 8; ++b) {
        const int m = anchors[b - 1];
        soll.control<TextBox>(NSdanc(b)).setText(m ? common::twoDecimals(d.Nanc[m - 1], format) : "-");
        soll.control<TextBox>(VSdanc(b)).setText(m ? common::twoDecimals(d.Vanc[m - 1], format) : "-");
    }
}

} // namespace

void clearLoads(Program& p) {
    for (int b = 1; b <= 8; ++b) {
        const std::string N = NSdanc(b), V = VSdanc(b);
        clearDetailBox(p, {loadsWindow, N.c_str()});
        clearDetailBox(p, {loadsWindow, V.c_str()});
    }
    for (const BoxAddress& a : {NhSd, NgSd_cono, NgSd_comb, NgSd_split, VhSd, VgSd_pryout})
        clearDetailBox(p, a);
    p.globals<PublishedLoads>().last.reset();
}

LoadsOutcome sollecitazioni(Program& p) {
    auto& in = p.form<input::Ancoraggi1>();
    const DistributionInput input = readInput(in);
    LoadsOutcome outcome;
    std::optional<std::vector<double>> stresses;
    SolverResult solver;
    if (tensionMethod(input.casoBraccio, input.axial) == TensionMethod::Solver) {
        stresses = readSolverStresses(p, input.n);
        const auto area = section::stressedArea(in.d.text());
        if (!stresses || !area) {
            // The hand-off refuses a run without a result; a result that cannot be read is no
            // better, and zero tensions would pass for a design that holds.
            section::SolverRun corsa;
            corsa.NSd = input.axial.NSd;
            corsa.campo = p.globals<section::WrittenSection>().campo;
            section::reportMissingResult(p, corsa);
            outcome.end = LoadsOutcome::End::NoSolverResult;
            return outcome;
        }
        solver = {*stresses, *area};
    }
    outcome.distribution = distribute(input, solver);
    const Distribution& d = outcome.distribution;
    const auto format = p.services().numberFormat();
    writeColumns(p, d);
    detailBox(p, NhSd).setText(common::twoDecimals(d.tension.NhSd, format));
    for (const BoxAddress& a : {NgSd_cono, NgSd_comb, NgSd_split})
        detailBox(p, a).setText(common::twoDecimals(d.tension.NgSd, format));
    if (d.compressedGroup) {
        p.services().beep();
        in.messaggio_verifica.setBackColor(colors::yellow);
        const int code = common::lingua(p);
        if (code == common::Italian)
            in.messaggio_verifica.setCaption("Attenzione! Ancoranti in compressione");
        if (code == common::English) in.messaggio_verifica.setCaption("Caution! Compressed anchorages");
        outcome.end = LoadsOutcome::End::CompressedGroup;
        return outcome;
    }
    detailBox(p, VhSd).setText(common::twoDecimals(d.VhSd, format));
    if (d.group.VgSd_pryout)
        detailBox(p, VgSd_pryout).setText(common::twoDecimals(*d.group.VgSd_pryout, format));
    p.globals<PublishedLoads>().last = d;
    return outcome;
}

} // namespace tenacor::designer::loads
