/*
 * Connects the input window with the load distribution for threaded rods and shows the result.
 * sollecitazioni reads the actions, fetches the section solver's stresses if the tension method
 * needs them, runs the calculation and fills the boxes. It publishes the distribution for the rest
 * of the program only when the group is not wholly compressed. A missing solver result ends the
 * run before any box is written.
 */
#include "loads_window_glue.h"

#include "common/language.h"
#include "common/number_text.h"
#include "designer/input/ancoraggi1.h"
#include "designer/section/kernel/plate_section.h"
#include "designer/section/section_file_browser.h"
#include "designer/section/solver_hand_off.h"
#include "designer/section/written_section.h"
#include "detail_boxes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tenacor::designer::loads {

using namespace tenacor::forms;

namespace {

// A force as plain decimals, never with a power of ten: as many significant digits as the box has
// room for, at most 15, without trailing zeros; a force too small for any digit that fits shows 0.
std::string plainDecimals(double force, const services::RegionalFormat& format) {
    // Zero and non-finite values have no usable logarithm for the digit count below.
    if (force == 0 || !std::isfinite(force)) return common::generalText(force, format);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(force))));
    for (int digits = 15; digits >= 1; --digits) {
        // Each pass gives up one significant digit. For -1/3 the magnitude is -1, so 15 digits
        // need 15 decimals and 18 characters, one too many; 14 digits fit in 17.
        const int decimals = std::max(0, digits - 1 - magnitude);
        const std::string shown = common::fixedTextTrimmed(force, decimals, format);
        if (shown.size() <= loadsCharacters) return shown;
    }
    return common::fixedText(force, 0, format);
}

} // namespace

// Leaves the lever-arm case at 0, since that depends on a list selection; the caller must set it
// before choosing the tension method.
DistributionInput readDistributionInput(const input::InputWindow& in) {
    DistributionInput d;
    d.n = static_cast<int>(common::pointValue(in.numero_ancoranti.text()));
    d.s1 = common::pointValue(in.s1.text());
    d.s2 = common::pointValue(in.s2.text());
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

void writeDistribution(Program& p, const LoadsBoxes& boxes, const Distribution& d) {
    Form& window = detailWindow(p, DetailWindow::Loads, boxes.family);
    const auto format = p.services().numberFormat();
    auto text = [&](double force) {
        if (boxes.text == LoadsText::TwoDecimals) return common::twoDecimals(force, format);
        return plainDecimals(force, format);
    };
    const std::array<int, 8> members = loadsWindowAnchors(d.frame.n);
    for (int b = 0; b < 8; ++b) {
        // The anchor number is 1-based, hence the m - 1 below, and 0 marks a box without an
        // anchor. An unsupported count therefore shows a dash in every box.
        const int m = members[b];
        window.control<TextBox>(NSdancBoxes[b]).setText(m ? text(d.Nanc[m - 1]) : "-");
        window.control<TextBox>(VSdancBoxes[b]).setText(m ? text(d.Vanc[m - 1]) : "-");
    }
    detailBox(p, NhSd, boxes.family).setText(common::twoDecimals(d.tension.NhSd, format));
    // The three checks on the group's tension share one acting load.
    for (const BoxAddress& a : {NgSd_cono, NgSd_comb, NgSd_split})
        detailBox(p, a, boxes.family).setText(common::twoDecimals(d.tension.NgSd, format));
    // A compressed group has no worked-out shear values, so these boxes are not written here;
    // clearLoads is what empties them.
    if (d.compressedGroup) return;
    detailBox(p, VhSd, boxes.family).setText(common::twoDecimals(d.VhSd, format));
    // Without a common direction of the shears there is no group value, and the box is left as it
    // is.
    if (d.group.VgSd_pryout)
        detailBox(p, VgSd_pryout, boxes.family).setText(common::twoDecimals(*d.group.VgSd_pryout, format));
}

void warnCompressedGroup(Program& p, input::InputWindow& in) {
    p.services().beep();
    in.messaggio_verifica.setBackColor(colors::yellow);
    const int code = common::lingua(p);
    if (code == common::Italian) in.messaggio_verifica.setCaption("Attenzione! Ancoranti in compressione");
    if (code == common::English) in.messaggio_verifica.setCaption("Caution! Compressed anchorages");
}

void clearLoads(Program& p, const LoadsBoxes& boxes) {
    for (int b = 0; b < 8; ++b) {
        clearDetailBox(p, {DetailWindow::Loads, NSdancBoxes[b]}, boxes.family);
        clearDetailBox(p, {DetailWindow::Loads, VSdancBoxes[b]}, boxes.family);
    }
    for (const BoxAddress& a : {NhSd, NgSd_cono, NgSd_comb, NgSd_split, VhSd, VgSd_pryout})
        clearDetailBox(p, a, boxes.family);
}

// Also drops the published distribution, so that readers of it do not go on using loads whose
// boxes have been emptied.
void clearLoads(Program& p) {
    clearLoads(p, rodLoads);
    p.globals<PublishedLoads>().last.reset();
}

LoadsOutcome sollecitazioni(Program& p) {
    auto& in = p.form<input::Ancoraggi1>();
    DistributionInput input = readDistributionInput(in);
    // With nothing selected in the list the case is 0, which tensionMethod treats as the linear
    // distribution.
    input.leverArmCase = in.braccio_leva.listIndex() >= 0 ? in.caso_braccio() : 0;
    LoadsOutcome outcome;
    // Declared outside the block below because SolverResult holds only a span into this vector,
    // which must live until distribute has run.
    std::optional<std::vector<double>> stresses;
    SolverResult solver;
    if (tensionMethod(input.leverArmCase, input.axial) == TensionMethod::Solver) {
        const section::ResultStresses reading = section::readResultStresses(p, input.n);
        stresses = reading.stresses;
        const auto area = section::stressedArea(in.d.text());
        // The two failures are tested apart because they are reported differently: this one passes
        // on what the reading found, the next describes a run by its axial force.
        if (!stresses) {
            // The hand-off refuses a run without a readable result; zero tensions would pass for a
            // design that holds.
            section::reportUnreadableResult(p, reading);
            outcome.end = LoadsOutcome::End::NoSolverResult;
            return outcome;
        }
        if (!area) {
            section::SolverRun run;
            // The report needs the axial force and the range recorded with the written section, so
            // only these are filled in.
            run.NSd = input.axial.NSd;
            run.axialRange = p.globals<section::WrittenSection>().axialRange;
            section::reportMissingResult(p, run);
            outcome.end = LoadsOutcome::End::NoSolverResult;
            return outcome;
        }
        solver = {*stresses, *area};
    }
    outcome.distribution = distribute(input, solver);
    const Distribution& d = outcome.distribution;
    // Written before the compressed case is tested, so the user sees the anchor forces that
    // explain the warning.
    writeDistribution(p, rodLoads, d);
    if (d.compressedGroup) {
        warnCompressedGroup(p, in);
        outcome.end = LoadsOutcome::End::CompressedGroup;
        return outcome;
    }
    // Reached only by a group with an anchor in tension or shear, so the shear of the group and of
    // the edges is worked out in whatever is published.
    p.globals<PublishedLoads>().last = d;
    return outcome;
}

} // namespace tenacor::designer::loads
