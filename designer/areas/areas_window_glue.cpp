#include "areas_window_glue.h"

#include "area_boxes.h"
#include "common/number_text.h"
#include "designer/areas/kernel/projected_area.h"
#include "designer/input/input_window.h"
#include "designer/resin/resin_boxes.h"

namespace tenacor::designer::areas {

using namespace tenacor::forms;
using loads::BoxAddress;

namespace {

// The characteristic values of one failure mode: the controls of the certification window, which
// both families name alike.
struct Member {
    const char* scr;
    const char* scrName;
    const char* ccr;
    const char* ccrName;
};

constexpr Member cone{resin::scrN_cert.control, "scrN_cert", resin::ccrN_cert.control, "ccrN_cert"};
constexpr Member bond{resin::scrNp_cert.control, "scrNp_cert", resin::ccrNp_cert.control, "ccrNp_cert"};
constexpr Member splitting{resin::scrsp_cert.control, "scrsp_cert", resin::ccrsp_cert.control, "ccrsp_cert"};

} // namespace

void clearAreas(Program& p) {
    for (const BoxAddress& a : {AcN_cono, ApN_comb, AcN_split})
        loads::clearDetailBox(p, a);
    p.globals<PublishedAreas>().last.reset();
}

AreasOutcome projectedAreas(Program& p, const loads::Distribution& d) {
    AreasOutcome outcome = projectedAreas(p, rodAreas, d);
    if (outcome.unreadable.empty()) p.globals<PublishedAreas>().last = outcome.areas;
    return outcome;
}

AreasOutcome projectedAreas(Program& p, const AreaWindows& windows, const loads::Distribution& d) {
    AreasOutcome outcome;
    const auto format = p.services().numberFormat();
    // The characteristic values were written in the regional format; each is read back the same way.
    std::array<Characteristic, 3> values{};
    const Member members[] = {cone, bond, splitting};
    // A product verified by its pull-out resistance shows "-" for the combined-failure distances:
    // it has no combined-failure area.
    const auto shown = [&](const char* control) {
        return loads::detailBox(p, BoxAddress{DetailWindow::Certification, control}, windows.family).text();
    };
    const bool pulloutProduct = shown(bond.scr) == "-" && shown(bond.ccr) == "-";
    for (int k = 0; k < 3; ++k) {
        if (k == 1 && pulloutProduct) continue;
        const auto scr = common::regionalValue(shown(members[k].scr), format);
        const auto ccr = common::regionalValue(shown(members[k].ccr), format);
        if (!scr) outcome.unreadable.push_back(members[k].scrName);
        if (!ccr) outcome.unreadable.push_back(members[k].ccrName);
        if (scr && ccr) values[k] = {*scr, *ccr};
    }
    if (!outcome.unreadable.empty()) return outcome;

    const auto& in = dynamic_cast<const input::InputWindow&>(p.form(windows.inputWindow));
    const std::array<double, 4> c = {common::pointValue(in.c1.text()), common::pointValue(in.c2.text()),
                                     common::pointValue(in.c3.text()), common::pointValue(in.c4.text())};
    const double s1 = common::pointValue(in.s1.text());
    const double s2 = common::pointValue(in.s2.text());
    const int n = d.frame.n;
    const Pattern tensioned = tensionPattern(n, d.Nanc);
    const Effective eCone = effectiveDistances(c, s1, s2, values[0]);
    const Effective eBond = pulloutProduct ? eCone : effectiveDistances(c, s1, s2, values[1]);
    const Effective eSplit = effectiveDistances(c, s1, s2, values[2]);
    ProjectedAreas& a = outcome.areas;
    a.AcN = tensionedArea(n, eCone, tensioned);
    a.AVNc = wholeGroupArea(n, eCone);
    a.ApN = pulloutProduct ? 0 : tensionedArea(n, eBond, tensioned);
    a.AVNp = pulloutProduct ? 0 : wholeGroupArea(n, eBond);
    a.AspN = tensionedArea(n, eSplit, tensioned);
    if (windows.shown) {
        // Shown in cm².
        const auto& [cone, comb, split] = *windows.shown;
        loads::detailBox(p, cone, windows.family).setText(common::twoDecimals(a.AcN / 100, format));
        loads::detailBox(p, comb, windows.family)
            .setText(pulloutProduct ? "-" : common::twoDecimals(a.ApN / 100, format));
        loads::detailBox(p, split, windows.family).setText(common::twoDecimals(a.AspN / 100, format));
    }
    return outcome;
}

} // namespace tenacor::designer::areas
