#include "common/number_text.h"
#include "designer/verification/detail_values.h"
#include "designer/verification/rod_checks.h"

#include <utility>

namespace tenacor::designer::verification {

void RunContext::write(const loads::BoxAddress& box, double value) const {
    loads::detailBox(program, box).setText(common::twoDecimals(value, in.format));
}

void RunContext::writeText(const loads::BoxAddress& box, const std::string& value) const {
    loads::detailBox(program, box).setText(value);
}

std::string RunContext::text(const loads::BoxAddress& box) const {
    return loads::detailBox(program, box).text();
}

void RunContext::caption(loads::DetailWindow window, const char* control, const std::string& value) const {
    if (forms::Control* c = loads::detailWindow(program, window).find(control)) c->setCaption(value);
}

void RunContext::show(loads::DetailWindow window, const char* control, bool visible) const {
    if (forms::Control* c = loads::detailWindow(program, window).find(control)) c->setVisible(visible);
}

std::optional<double> RunContext::tau_Rk() const {
    if (!in.state) return std::nullopt;
    return *in.state == ConcreteState::Cracked ? resin.tauRkcr : resin.tauRkucr;
}

DetailTarget detailTarget(const RunContext& run) {
    return {[&run](const loads::BoxAddress& box, double value) { run.write(box, value); },
            [&run](const loads::BoxAddress& box, const std::string& text) { run.writeText(box, text); },
            [&run](const loads::BoxAddress& label, const std::string& text) {
                run.caption(label.window, label.control, text);
            },
            [&run](const loads::BoxAddress& label, bool visible) {
                run.show(label.window, label.control, visible);
            }};
}

namespace {

// The names of the seismic factors of each row, as the seismic detail windows show them.
constexpr const char* modes[] = {"acc", "cono", "comb", "split", "Vacc", "pryout", "bordo"};

} // namespace

namespace {

// A row formed without being shown: the resistance it was set against (the seismic one in a
// seismic verification), and whether a seismic factor was missing.
struct FormedRow {
    ResultRow row;
    std::optional<double> resistance;
    bool seismicFactorMissing = false;
};

FormedRow formRow(const RunContext& run, int k, double acting, std::optional<double> R_d,
                  const char* R_d_name) {
    std::optional<double> resistance = R_d;
    if (run.in.seismic && R_d) {
        std::optional<double> gap, seis, X_seis;
        if (run.resin.seismic) {
            const auto& s = *run.resin.seismic;
            gap = k < 4 ? s.alfagap[k] : s.alfagapV[k - 4];
            seis = s.alfaseis[k];
            // the factors of the chosen category (all 1 under C2)
            X_seis = s.alfaseisCategory[k];
        }
        const Computed<double> seismic = seismicResistance(*R_d, gap, seis, X_seis);
        if (!seismic.ok()) {
            // Name the box of the factor that the resin data left without a value.
            const std::string mode = modes[k];
            CheckError error = seismic.error().kind;
            const char* prefix = error.quantity == "alpha_gap"    ? "alfagap_"
                                 : error.quantity == "alpha_seis" ? "alfaseis_"
                                 : k < 4                          ? "alfaNseis_"
                                                                  : "alfaVseis_";
            error.quantity += std::string(" (") + prefix + mode + ")";
            return {errorRow(checkFailure(error), run.in.italian), std::nullopt, true};
        }
        resistance = seismic.value();
    }
    return {resultRow(acting, resistance, R_d_name, run.in.italian), resistance};
}

} // namespace

ResultRow fillRow(RunContext& run, const RowPlace& place, double acting, std::optional<double> R_d,
                  const char* R_d_name) {
    const FormedRow formed = formRow(run, place.seismicIndex, acting, R_d, R_d_name);
    showResultRow(place.row, formed.row, run.in.lingua, run.in.format, place.notices);
    if (formed.seismicFactorMissing) return formed.row;
    writeModeResult(detailTarget(run), place.seismicIndex, run.in.seismic,
                    run.in.seismic ? formed.resistance : std::nullopt, place.row.ratio->text());
    return formed.row;
}

ResultRow fillExhaustedRow(RunContext& run, const RowPlace& place, double acting, std::string reason) {
    const ResultRow row = exhaustedRow(acting, std::move(reason));
    showResultRow(place.row, row, run.in.lingua, run.in.format, place.notices);
    writeModeResult(detailTarget(run), place.seismicIndex, run.in.seismic,
                    run.in.seismic ? std::optional(0.0) : std::nullopt, place.row.ratio->text());
    return row;
}

ResultRow withWaivedRatio(const RunContext& run, int seismicIndex, ResultRow waived, double acting,
                          std::optional<double> R_d) {
    const FormedRow formed = formRow(run, seismicIndex, acting, R_d, "");
    if (formed.row.state == RowState::Ok || formed.row.state == RowState::Fails)
        waived.ratio = formed.row.ratio;
    return waived;
}

ResultRow failedRow(RunContext& run, const RowPlace& place, const CheckFailure& error) {
    const ResultRow row = errorRow(error, run.in.italian);
    showResultRow(place.row, row, run.in.lingua, run.in.format, place.notices);
    return row;
}

void waiveRow(RunContext& run, const RowPlace& place, std::span<const loads::BoxAddress> details,
              const std::string& reason) {
    writeWaivedDetails(detailTarget(run), details, place.seismicIndex);
    showResultRow(place.row, notRequiredRow(reason), run.in.lingua, run.in.format, place.notices);
}

} // namespace tenacor::designer::verification
