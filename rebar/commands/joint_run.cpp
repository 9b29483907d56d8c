#include "rebar/commands/joint_run.h"

#include "common/governing_check.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "rebar/commands/calculation_command.h"
#include "rebar/kernel/rebar_calculation.h"
#include "rebar/results/result_windows.h"

#include <exception>
#include <optional>
#include <vector>

namespace tenacor::rebar::driver {

using namespace tenacor::forms;
namespace calc = tenacor::rebar::calculation;

namespace {

calc::Bond bondAfterHeading(const ComboBox& list) {
    return list.listIndex() == 2 ? calc::Bond::poor : calc::Bond::good;
}

calc::Bond bondWithoutHeading(const ComboBox& list) {
    return list.listIndex() == 1 ? calc::Bond::poor : calc::Bond::good;
}

// Reads every box the calculation needs, once, with the reading each box calls for: the typed
// boxes and the "1"/"0.7" lists with the point reading, the diameter lists by the regional one.
calc::JointInput readJoint(const input::Riprese1& w) {
    const services::RegionalFormat format = w.program().services().numberFormat();
    auto point = [](const Control& c) { return common::pointValue(c.text()); };
    calc::JointInput in;
    in.format = format;
    in.tipo_applicazione = w.tipo_applicazione();
    in.stato_limite = w.Option7.value()   ? calc::LimitState::serviceability
                      : w.Option6.value() ? calc::LimitState::ultimate
                                          : calc::LimitState::none;
    in.modalita_carico = w.Option9.value() ? calc::LoadMode::perSection : calc::LoadMode::perMetre;
    in.angolo_tirante_puntone = point(w.angolo_tirante_puntone);
    in.NEd = point(w.NEd);
    in.VEd = point(w.VEd);
    in.MEd = point(w.MEd);
    in.estensione_sollecitazione = point(w.estensione_sollecitazione);
    in.prodotto = calc::productFromText(w.prodotto.text()).value_or(calc::Product::RX_720);
    const bool quake = in.prodotto == calc::Product::RX_910_Quake;
    in.perforazione = w.perforazione.listIndex() == 2
                          ? (quake ? calc::Drilling::coredHole : calc::Drilling::compressedAirHammer)
                          : calc::Drilling::hammer;
    in.guida_perforazione = w.guida_perforazione.listIndex() == 1;
    in.classe_cls = static_cast<calc::ConcreteClass>(w.classe_cls.listIndex() - 1);
    // Per metre the joint is a strip 1000 mm wide, whatever the grouping of the width boxes.
    const bool perMetre =
        in.stato_limite == calc::LimitState::serviceability && in.modalita_carico == calc::LoadMode::perMetre;
    in.larghezza_esistente = perMetre ? 1000 : point(w.larghezza_esistente);
    in.larghezza_nuova = perMetre ? 1000 : point(w.larghezza_nuova);
    in.altezza_esistente = point(w.altezza_esistente);
    in.altezza_nuova = point(w.altezza_nuova);
    const int alignment = w.allineamento_sezione.listIndex();
    in.allineamento_sezione = alignment == 2   ? calc::Alignment::bottom
                              : alignment == 3 ? calc::Alignment::centred
                                               : calc::Alignment::top;
    in.aderenzasup = bondAfterHeading(w.aderenzasup);
    in.aderenzainf = bondAfterHeading(w.aderenzainf);
    in.phisup = common::regionalValue(w.phisup.text(), format).value_or(0);
    in.phiinf = common::regionalValue(w.phiinf.text(), format).value_or(0);
    in.ssup = point(w.ssup);
    in.sinf = point(w.sinf);
    in.csup = point(w.csup);
    in.cinf = point(w.cinf);
    in.alfa3sup = point(w.alfa3sup);
    in.alfa3inf = point(w.alfa3inf);
    in.alfa4sup = point(w.alfa4sup);
    in.alfa4inf = point(w.alfa4inf);
    in.ptrasv = point(w.ptrasv);
    in.Eaderenzasup = bondWithoutHeading(w.Eaderenzasup);
    in.Eaderenzainf = bondWithoutHeading(w.Eaderenzainf);
    in.Ephisup = point(w.Ephisup);
    in.Essup = point(w.Essup);
    in.Ecsup = point(w.Ecsup);
    in.Ephiinf = point(w.Ephiinf);
    in.Esinf = point(w.Esinf);
    in.Ecinf = point(w.Ecinf);
    in.Ealfa1sup = point(w.Ealfa1sup);
    in.Ealfa1inf = point(w.Ealfa1inf);
    in.Ealfa3sup = point(w.Ealfa3sup);
    in.Ealfa3inf = point(w.Ealfa3inf);
    in.Eptrasv = point(w.Eptrasv);
    return in;
}

class Writer {
public:
    explicit Writer(Program& program) : format_(program.services().numberFormat()) {}

    std::string text(const calc::Value& value, int decimals = 2, bool grouping = true) const {
        if (!value) return "-";
        return common::fixedText(*value, decimals, format_, grouping);
    }
    // A number without fixed decimals, with the regional decimal separator, so that it reads back.
    std::string plain(double value) const { return common::generalText(value, format_); }
    // A bar count: the bars of a metre of joint, 1000 / s, with two decimals; over a member's width
    // the whole number.
    std::string bars(double n, bool perMetre) const {
        return perMetre ? text(n) : std::to_string(static_cast<long long>(n));
    }

private:
    services::RegionalFormat format_;
};

std::string bondText(calc::Bond bond, int code) {
    return bond == calc::Bond::good ? common::byLanguage(code, "Buona", "Good")
                                    : common::byLanguage(code, "Mediocre", "Poor");
}

void writeSide(results::ResultWindow& window, const calc::SideResults& r, const std::string& bars,
               const Writer& out, int code) {
    auto put = [&window](const char* name, const std::string& text) { window.box(name).setText(text); };
    const std::pair<const char*, const calc::Value*> twoDecimals[] = {
        {"ESEd", &r.ESEd},       {"EAseff", &r.EAseff},   {"Esigmasd", &r.Esigmasd},
        {"Efbd", &r.Efbd},       {"Elbrqd", &r.Elbrqd},   {"El0min", &r.El0min},
        {"El0", &r.El0},         {"Ealfa1", &r.Ealfa1},   {"Ealfa2", &r.Ealfa2},
        {"Ealfa3", &r.Ealfa3},   {"Ealfa5", &r.Ealfa5},   {"Ealfa6", &r.Ealfa6},
        {"SEd", &r.SEd},         {"Aseff", &r.Aseff},     {"Asnec", &r.Asnec},
        {"sigmasd", &r.sigmasd}, {"fbd", &r.fbd},         {"lbrqd", &r.lbrqd},
        {"l0min", &r.l0min},     {"alfa1", &r.alfa1},     {"alfa2", &r.alfa2},
        {"alfa3", &r.alfa3},     {"alfa4", &r.alfa4},     {"alfa5", &r.alfa5},
        {"alfa6", &r.alfa6},     {"lbmin", &r.lbmin},     {"l0", &r.l0},
        {"lbd", &r.lbd},         {"dstar", &r.dstar},     {"al", &r.al},
        {"sbarre", &r.sbarre},   {"c1barre", &r.c1barre}, {"copriferro_min", &r.copriferro_min},
        {"NRd", &r.NRd},         {"NtotRd", &r.NtotRd},
    };
    for (const auto& [name, value] : twoDecimals)
        put(name, out.text(*value));
    put("d0_foro", out.text(r.d0_foro, 0));
    put("Vm", out.text(r.Vm, 0));
    put("lv", r.lvPlainText && r.lv ? out.plain(*r.lv) : out.text(r.lv));
    put("nbarre", bars);
    window.aderenza().setCaption(bondText(r.aderenza, code));
    window.Eaderenza().setCaption(r.Eaderenza ? bondText(*r.Eaderenza, code) : "-");
    window.asterisco_lbmin().setVisible(r.asterisco_lbmin);
    window.asterisco_l0min().setVisible(r.asterisco_l0min);
}

void writeCertification(results::DatiCertR& cert, const calc::CertificationData& c, const Writer& out) {
    cert.lbmin_cert_sup.setText(out.text(c.lbmin_cert_sup, 0));
    cert.l0min_cert_sup.setText(out.text(c.l0min_cert_sup, 0));
    cert.lmax_sup.setText(out.text(c.lmax_sup, 0, false));
    cert.lbmin_cert_inf.setText(out.text(c.lbmin_cert_inf, 0));
    cert.l0min_cert_inf.setText(out.text(c.l0min_cert_inf, 0));
    cert.lmax_inf.setText(out.text(c.lmax_inf, 0, false));
    cert.fbd_cert_sup.setText(out.text(c.fbd_cert_sup));
    cert.fbd_cert_inf.setText(out.text(c.fbd_cert_inf));
    cert.fyk_cert.setText(out.text(c.fyk_cert, 0));
    cert.gammas_cert.setText(out.text(c.gammas_cert));
}

void emptyMainResults(input::Riprese1& w) {
    for (TextBox* box : {&w.lvsup, &w.NtotRdsup, &w.Vmsup, &w.lvinf, &w.NtotRdinf, &w.Vminf})
        box->setText("");
    w.nbarresup.setCaption("");
    w.nbarreinf.setCaption("");
}

// The control of a name the calculation gives: an engineering name or a control's own name.
Control* controlNamed(input::Riprese1& w, std::string_view name) {
    const std::pair<const char*, Control*> named[] = {
        {"NEd", &w.NEd},
        {"VEd", &w.VEd},
        {"MEd", &w.MEd},
        {"angolo_tirante_puntone", &w.angolo_tirante_puntone},
        {"estensione_sollecitazione", &w.estensione_sollecitazione},
        {"larghezza_esistente", &w.larghezza_esistente},
        {"altezza_esistente", &w.altezza_esistente},
        {"larghezza_nuova", &w.larghezza_nuova},
        {"altezza_nuova", &w.altezza_nuova},
        {"Ephisup", &w.Ephisup},
        {"Essup", &w.Essup},
        {"Ecsup", &w.Ecsup},
        {"Ephiinf", &w.Ephiinf},
        {"Esinf", &w.Esinf},
        {"Ecinf", &w.Ecinf},
        {"phisup", &w.phisup},
        {"ssup", &w.ssup},
        {"csup", &w.csup},
        {"phiinf", &w.phiinf},
        {"sinf", &w.sinf},
        {"cinf", &w.cinf},
    };
    for (const auto& [engineering, control] : named)
        if (name == engineering) return control;
    return w.find(name);
}

// A spacing that the calculation refuses is told as leaving its box tells it: the box, and the least
// spacing for the diameter of its bars.
std::optional<std::string> spacingStopText(input::Riprese1& w, const calc::Stop& stop,
                                           calc::Language language) {
    if (stop.reason != calc::StopReason::spacingTooSmall &&
        stop.reason != calc::StopReason::spacingTooSmallQuake)
        return std::nullopt;
    const auto* box = dynamic_cast<const TextBox*>(controlNamed(w, stop.focus));
    if (box == nullptr) return std::nullopt;
    return w.spacingWarning(*box, language == calc::Language::italian ? common::Italian : common::English);
}

// A run that stopped shows its message and no result of its own.
void stopRun(input::Riprese1& w, const calc::Stop& stop, calc::Language language,
             const std::string& message) {
    Program& program = w.program();
    w.azzera_risultati_riprese();
    results::hideResultWindows(program);
    Control* target = stop.focus != nullptr ? controlNamed(w, stop.focus) : nullptr;
    if (stop.place == calc::StopPlace::messageBox) {
        common::showWarningIn(program, language == calc::Language::italian, message);
        if (target != nullptr) w.focusInView(*target);
        return;
    }
    // The focus moves first: a box that its leaving changes clears the status line.
    if (target != nullptr) w.focusInView(*target);
    alarmMessage(w, message);
}

// The verdict of a completed run: the check the joint uses most, of the area of the bars (at the
// serviceability state) and of the certified depth, top and bottom.
void showVerdict(input::Riprese1& w, const calc::JointCalculation& result, int code, const Writer& out) {
    std::vector<common::CheckRatio> checks;
    const auto add = [&](const std::optional<double>& use, const char* italian, const char* english) {
        if (use) checks.push_back({common::byLanguage(code, italian, english), *use, 1, out.text(*use)});
    };
    add(result.sup.areaUse, "area armatura superiore", "area of the top bars");
    add(result.sup.existingAreaUse, "area armatura esistente superiore", "area of the existing top bars");
    add(result.sup.depthUse, "profondità superiore l_v / l_max", "top depth l_v / l_max");
    add(result.inf.areaUse, "area armatura inferiore", "area of the bottom bars");
    add(result.inf.existingAreaUse, "area armatura esistente inferiore", "area of the existing bottom bars");
    add(result.inf.depthUse, "profondità inferiore l_v / l_max", "bottom depth l_v / l_max");
    const std::optional<common::Verdict> verdict = common::verdictOf(checks);
    if (!verdict) return;
    w.verdict.setCaption(common::verdictText(*verdict, code));
    w.verdict.setBackColor(verdict->verified ? colors::lightGreen : colors::red);
}

} // namespace

void runJoint(input::Riprese1& w) {
    Program& program = w.program();
    const int code = common::lingua(program);
    const calc::Language language =
        code == common::English ? calc::Language::english : calc::Language::italian;
    const Writer out(program);
    std::optional<calc::JointOutcome> outcome;
    try {
        outcome.emplace(calc::calculateJoint(readJoint(w)));
    } catch (const std::exception& failure) {
        w.azzera_risultati_riprese();
        alarmMessage(w, common::byLanguage(code, "Errore nel calcolo: ", "Calculation error: ") +
                            failure.what());
        return;
    }
    const bool italian = language == calc::Language::italian;
    if (!outcome->ok()) {
        const calc::Stop& stop = outcome->error().kind;
        std::string message = outcome->error().text(italian);
        if (const auto spacing = spacingStopText(w, stop, language)) message = *spacing;
        // A run never ends without a word.
        if (message.empty())
            message = common::byLanguage(code, "Calcolo interrotto: dati non validi",
                                         "Calculation stopped: invalid data");
        stopRun(w, stop, language, message);
        return;
    }
    const calc::JointCalculation& result = outcome->value();
    auto& top = program.form<results::Risultatisup>();
    auto& bottom = program.form<results::Risultatiinf>();
    const std::string barsTop = out.bars(result.nsup, result.barsPerMetre);
    const std::string barsBottom = out.bars(result.ninf, result.barsPerMetre);
    writeSide(top, result.sup, barsTop, out, code);
    writeSide(bottom, result.inf, barsBottom, out, code);
    writeCertification(program.form<results::DatiCertR>(), result.cert, out);
    w.lvsup.setText(top.box("lv").text());
    w.NtotRdsup.setText(out.text(result.sup.NtotRd));
    w.Vmsup.setText(out.text(result.sup.Vm, 0));
    w.lvinf.setText(bottom.box("lv").text());
    w.NtotRdinf.setText(out.text(result.inf.NtotRd));
    w.Vminf.setText(out.text(result.inf.Vm, 0));
    w.nbarresup.setCaption(barsTop);
    w.nbarreinf.setCaption(barsBottom);
    w.Command2.setVisible(true);
    w.Command3.setVisible(true);
    results::hideResultWindows(program);

    TextBox* covers[2] = {&w.csup, &w.cinf};
    bool coverFailed = false;
    for (std::size_t side = 0; side < 2; ++side) {
        const auto& failure = result.coverFailures[side];
        if (!failure) {
            covers[side]->setBackColor(colors::windowBackground);
            continue;
        }
        coverFailed = true;
        covers[side]->setBackColor(colors::red);
        w.focusInView(*covers[side]);
        alarmMessage(w, failure->text(italian));
    }
    if (coverFailed) {
        w.Command2.setVisible(false);
        w.Command3.setVisible(false);
        emptyMainResults(w);
    } else {
        showVerdict(w, result, code, out);
    }
    w.resultsCurrent = !coverFailed;
}

} // namespace tenacor::rebar::driver
