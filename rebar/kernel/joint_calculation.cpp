// The run of one joint: consistency checks and bar counts, the section design of the top and the
// bottom post-installed bars with the check of the existing bars they lap, then the lengths, the
// cover and the installation values, in the order the results depend on one another.
#include "rebar/kernel/alpha_coefficients.h"
#include "rebar/kernel/anchorage_lengths.h"
#include "rebar/kernel/bond_strength.h"
#include "rebar/kernel/certified_lengths.h"
#include "rebar/kernel/installation.h"
#include "rebar/kernel/rebar_calculation.h"
#include "rebar/kernel/section_stresses.h"
#include "rebar/kernel/shown_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace tenacor::rebar::calculation {

namespace {

constexpr double f_yk = 500;     // N/mm², bar steel
constexpr double gamma_s = 1.15; // partial factor of the bar steel
constexpr double f_yd = f_yk / gamma_s;
constexpr double stripWidth = 1000; // mm, the section of the per-metre mode
constexpr double kNToN = 1000;
constexpr double kNmToKNmm = 1000; // a moment enters the statics as kN·mm

// Spacing rule of the post-installed bars: at least an absolute value and a multiple of phi.
struct SpacingRule {
    double s_min;     // mm
    double phiFactor; // times the bar diameter
    StopReason reason;
};
constexpr SpacingRule kSpacingRule{50, 5, StopReason::spacingTooSmall};
constexpr SpacingRule kSpacingRuleQuake{40, 4, StopReason::spacingTooSmallQuake};

// One layer of post-installed bars with the existing bars it laps: the inputs that differ between
// the top and the bottom connection.
struct Layer {
    bool top;
    Bond bond;
    double phi, s, c, alfa3, alfa4;
    Bond E_bond;
    double E_phi, Es, Ec, Ealfa1, Ealfa3;
    const char* spacingBox;
    const char* coverBox;
};

Layer topLayer(const JointInput& in) {
    return {true,        in.aderenzasup, in.phisup,       in.ssup,    in.csup,
            in.alfa3sup, in.alfa4sup,    in.Eaderenzasup, in.Ephisup, in.Essup,
            in.Ecsup,    in.Ealfa1sup,   in.Ealfa3sup,    "ssup",     "csup"};
}

Layer bottomLayer(const JointInput& in) {
    return {false,       in.aderenzainf, in.phiinf,       in.sinf,    in.cinf,
            in.alfa3inf, in.alfa4inf,    in.Eaderenzainf, in.Ephiinf, in.Esinf,
            in.Ecinf,    in.Ealfa1inf,   in.Ealfa3inf,    "sinf",     "cinf"};
}

Stop boxStop(StopReason reason, const char* focus = nullptr) {
    return {reason, StopPlace::messageBox, focus, 0, {}};
}
Stop labelStop(StopReason reason, const char* focus = nullptr, double value = 0) {
    return {reason, StopPlace::statusLabel, focus, value, {}};
}

// The typed cover is the clear cover to the bar's surface, as the minimum-cover check and alpha2
// take it: a bar placed from it has its axis half a diameter further in.
double barAxis(double c, double phi) {
    return c + phi / 2;
}

// Room across a width W for the axes of a layer: the end bars' axes lie at c + phi / 2 from the
// faces. Negative when not even one bar fits.
double layerRoom(double W, double c, double phi) {
    return W - 2 * barAxis(c, phi);
}

// Bars of one layer over a width W: trunc((W - 2 c - phi) / s) + 1.
int barCount(double W, double c, double phi, double s) {
    return static_cast<int>(std::trunc(layerRoom(W, c, phi) / s)) + 1;
}

// Cover, diameter and spacing of one bar layer, mm.
struct BarRow {
    double c, phi, s;
};

struct LayerCounts {
    double top, bottom;
};

double barArea(double phi, double n) {
    return phi * phi * pgreco / 4 * n;
}

// The first value of one side that is not a finite number: the symbol its box shows, and whether
// it belongs to the existing bars.
struct NonFinite {
    const char* symbol;
    bool existing;
};

std::optional<NonFinite> firstNonFinite(const SideResults& r) {
    const std::pair<const char*, const Value*> existing[] = {
        {"S_Ed", &r.ESEd},      {"A_s,eff", &r.EAseff}, {"sigma_sd", &r.Esigmasd}, {"f_bd", &r.Efbd},
        {"l_b,rqd", &r.Elbrqd}, {"l_0,min", &r.El0min}, {"l_0", &r.El0},           {"alpha1", &r.Ealfa1},
        {"alpha2", &r.Ealfa2},  {"alpha3", &r.Ealfa3},  {"alpha5", &r.Ealfa5},     {"alpha6", &r.Ealfa6},
    };
    const std::pair<const char*, const Value*> postInstalled[] = {
        {"S_Ed", &r.SEd},
        {"A_s,eff", &r.Aseff},
        {"A_s,nec", &r.Asnec},
        {"sigma_sd", &r.sigmasd},
        {"f_bd", &r.fbd},
        {"l_b,rqd", &r.lbrqd},
        {"l_0,min", &r.l0min},
        {"alpha1", &r.alfa1},
        {"alpha2", &r.alfa2},
        {"alpha3", &r.alfa3},
        {"alpha4", &r.alfa4},
        {"alpha5", &r.alfa5},
        {"alpha6", &r.alfa6},
        {"d_0", &r.d0_foro},
        {"l_b,min", &r.lbmin},
        {"l_0", &r.l0},
        {"l_bd", &r.lbd},
        {"d*", &r.dstar},
        {"a_l", &r.al},
        {"s", &r.sbarre},
        {"c1", &r.c1barre},
        {"l_v", &r.lv},
        {"c_min", &r.copriferro_min},
        {"N_Rd", &r.NRd},
        {"N_tot,Rd", &r.NtotRd},
        {"V_m", &r.Vm},
    };
    for (const auto& [symbol, value] : existing)
        if (*value && !std::isfinite(**value)) return NonFinite{symbol, true};
    for (const auto& [symbol, value] : postInstalled)
        if (*value && !std::isfinite(**value)) return NonFinite{symbol, false};
    return std::nullopt;
}

class JointRun {
public:
    explicit JointRun(const JointInput& input) : in(input) {}

    JointOutcome run() {
        // A step that stops always says why; one that did not is still a stop, never a result.
        if (!steps()) return stopMessage(stop_.value_or(labelStop(StopReason::notComputable)), in.format);
        return out;
    }

private:
    // Every step of the run in its order; false when one stopped it.
    bool steps() {
        if (!checkInput()) return false;
        if (!designLayer(topLayer(in), out.sup)) return false;
        if (lap() && !checkExisting(topLayer(in), out.sup, true)) return false;
        if (!designLayer(bottomLayer(in), out.inf)) return false;
        if (lap() && !checkExisting(bottomLayer(in), out.inf, false)) return false;
        if (!lengthLimits()) return false;
        certificationData();
        coefficients(topLayer(in), out.sup);
        coefficients(bottomLayer(in), out.inf);
        minimumLaps(topLayer(in), out.sup);
        minimumLaps(bottomLayer(in), out.inf);
        if (!lengths(topLayer(in), out.sup, fesup, out.cert.lmax_sup)) return false;
        if (!lengths(bottomLayer(in), out.inf, feinf, out.cert.lmax_inf)) return false;
        if (!installation(topLayer(in), out.sup, out.nsup)) return false;
        if (!installation(bottomLayer(in), out.inf, out.ninf)) return false;
        for (const bool top : {true, false})
            if (const std::optional<NonFinite> value = firstNonFinite(top ? out.sup : out.inf)) {
                Stop s = labelStop(StopReason::notComputable);
                s.quantity = {value->symbol,
                              value->existing ? (top ? "esistenti superiori" : "esistenti inferiori")
                                              : (top ? "superiori" : "inferiori"),
                              value->existing ? (top ? "existing top" : "existing bottom")
                                              : (top ? "top" : "bottom")};
                return fail(s);
            }
        coverChecks();
        return true;
    }

    const JointInput& in;
    JointCalculation out;
    std::optional<Stop> stop_; // the stop that ended the run
    // Values that pass from one step to the next.
    double fesup = 0, feinf = 0;   // kN, tie forces of the post-installed layers
    double Efesup = 0, Efeinf = 0; // kN, of the existing layers
    double braccio = 0;            // mm, lever arm of the new section
    double Eassupeff = 0, Easinfeff = 0;
    // Top and bottom, mm, before the rounding of their boxes: l_b,min, the anchorage depth and the
    // minimum cover that the checks take.
    std::array<double, 2> lbmin{}, l_v_required{}, c_min_required{};
    std::optional<SectionStresses> postState;
    SectionStresses existingState;
    BarSection existingSection; // the existing member's, from the top design

    bool uls() const { return in.stato_limite == LimitState::ultimate; }
    bool perMetre() const { return in.modalita_carico == LoadMode::perMetre; }
    // The actions are per metre of a continuous joint (the ultimate state takes the member's width
    // whatever the load mode kept).
    bool strip() const { return perMetre() && !uls(); }
    bool lap() const { return in.tipo_applicazione == 1 || in.tipo_applicazione == 2; }
    // A set of bars in compression: its tie force pushes, or the members are mainly in compression
    // (type 4), whatever the sign. At the ultimate state the forces are 0 and the bars count as
    // pulled, except in type 4.
    bool compressed(double F) const { return F < 0 || in.tipo_applicazione == 4; }
    double theta() const { return in.angolo_tirante_puntone * pgreco / 180; }

    bool fail(const Stop& s) {
        stop_ = s;
        return false;
    }

    // tan theta of the strut-and-tie model, which the shear shares and the shift a_l divide by.
    std::optional<double> tanTheta() {
        const double t = std::tan(theta());
        if (!(t > 0) || !std::isfinite(t)) {
            fail(labelStop(StopReason::strutAngleZero, "angolo_tirante_puntone"));
            return std::nullopt;
        }
        return t;
    }

    // The bars of a top and a bottom layer. A metre of a continuous joint holds 1000 / s bars of a
    // layer, a fraction where s does not divide the metre; a member of width W holds
    // trunc((W - 2 c - phi) / s) + 1. Each layer needs room for one bar across the strip per metre
    // and across the member's width per section and at the ultimate state.
    std::optional<LayerCounts> countBars(double memberWidth, const BarRow& top, const BarRow& bottom,
                                         StopReason topStop, StopReason bottomStop) {
        std::vector<double> widths;
        if (perMetre()) widths.push_back(stripWidth);
        if (!perMetre() || uls()) widths.push_back(memberWidth);
        const auto refuse = [this](StopReason reason) -> std::optional<LayerCounts> {
            fail(boxStop(reason));
            return std::nullopt;
        };
        for (double W : widths) {
            if (layerRoom(W, top.c, top.phi) < 0) return refuse(topStop);
            if (layerRoom(W, bottom.c, bottom.phi) < 0) return refuse(bottomStop);
        }
        const auto bars = [&](const BarRow& row) {
            return strip() ? stripWidth / row.s : barCount(memberWidth, row.c, row.phi, row.s);
        };
        const LayerCounts counts{bars(top), bars(bottom)};
        if (!(counts.bottom > 0)) return refuse(bottomStop);
        if (!(counts.top > 0)) return refuse(topStop);
        return counts;
    }

    // The force that the shear adds to a chord in tension in the strut-and-tie model (EN 1992-1-1
    // 6.2.3 (7)): |V| cot theta / 2, whatever the sign of V.
    std::optional<double> shearTie() {
        const std::optional<double> t = tanTheta();
        if (!t) return std::nullopt;
        return std::fabs(in.VEd) / (2 * *t);
    }

    // The force of the chord of a bar layer when the two layers are the chords: N at mid-height and
    // M about it (none in members mainly in compression, as their section analysis), shared by
    // statics over the lever arm between the layers' axes (kN).
    double chordForce(const BarSection& s, bool top) const {
        const double M = in.tipo_applicazione == 4 ? 0 : in.MEd;
        const double y_top = s.d_s(), y_bottom = s.c_i, middle = s.h / 2;
        const double F_top = (M * kNmToKNmm - in.NEd * (y_bottom - middle)) / (y_top - y_bottom);
        return top ? F_top : in.NEd - F_top;
    }

    // Tie force of a bar layer from the forces that N and M put on the two layers of its section:
    // every layer in tension takes the shear's tie force, since the diagonal struts pull on both
    // chords (EN 1992-1-1 6.2.3 (7)). A compressed layer keeps all of its compression, which the
    // struts would relieve and the design does not count on; but where the struts pull its chord
    // harder than the chord is compressed (a small moment beside a large shear), the layer is in
    // tension by the difference. The chord's compression is the other layer's tension less N where
    // the other layer is pulled, and its share of N and M by statics where both are compressed.
    std::optional<double> tieForce(const BarSection& s, const SectionStresses& state, bool top) {
        const double force = top ? state.sigma_s * s.A_s : state.sigma_i * s.A_i;
        if (in.VEd == 0) return force;
        const std::optional<double> share = shearTie();
        if (!share) return std::nullopt;
        if (force >= 0) return force + *share;
        const double other = top ? state.sigma_i * s.A_i : state.sigma_s * s.A_s;
        const double chordCompression = other > 0 ? other - in.NEd : -chordForce(s, top);
        const double truss = *share - chordCompression;
        return truss > 0 ? truss : force;
    }

    // End anchorage at a support (type 3): the tie of the face that the sign of V names (positive to
    // the top) carries F_E = |V| a_l / z + N_Ed = |V| cot theta / 2 + N_Ed (EN 1992-1-1 9.2.1.4 (2)),
    // an axial tension added whole and a compression not subtracted; the other face nothing.
    std::optional<double> endSupportTie(bool top) {
        if (top ? !(in.VEd > 0) : !(in.VEd < 0)) return 0.0;
        const std::optional<double> share = shearTie();
        if (!share) return std::nullopt;
        return *share + std::max(in.NEd, 0.0);
    }

    bool checkInput() {
        if (in.tipo_applicazione < 1 || in.tipo_applicazione > 5)
            return fail(labelStop(StopReason::invalidChoice));
        const int classIndex = static_cast<int>(in.classe_cls);
        if (classIndex < 0 || classIndex > static_cast<int>(ConcreteClass::C50_60))
            return fail(labelStop(StopReason::invalidChoice, "classe_cls"));

        // Member sizes: the new member lies within the existing one. In the per-metre mode both widths
        // are the strip.
        const double widthExisting = strip() ? stripWidth : in.larghezza_esistente;
        const double widthNew = strip() ? stripWidth : in.larghezza_nuova;
        if (widthExisting < widthNew)
            return fail(boxStop(StopReason::existingWidthTooSmall, "larghezza_esistente"));
        if (in.altezza_esistente < in.altezza_nuova)
            return fail(boxStop(StopReason::existingHeightTooSmall, "altezza_esistente"));

        const SpacingRule& rule = in.prodotto == Product::RX_910_Quake ? kSpacingRuleQuake : kSpacingRule;
        for (const Layer& layer : {topLayer(in), bottomLayer(in)})
            if (layer.s < rule.s_min || rule.phiFactor * layer.phi > layer.s)
                return fail(boxStop(rule.reason, layer.spacingBox));

        const std::optional<LayerCounts> counts =
            countBars(in.larghezza_nuova, {in.csup, in.phisup, in.ssup}, {in.cinf, in.phiinf, in.sinf},
                      StopReason::noRoomTopBars, StopReason::noRoomBottomBars);
        if (!counts) return false;
        out.nsup = counts->top;
        out.ninf = counts->bottom;
        out.barsPerMetre = strip();

        if (in.stato_limite == LimitState::none)
            return fail({StopReason::noLimitState, StopPlace::none, nullptr, 0, {}});

        // Values the formulas divide by.
        if (!(in.altezza_nuova > 0)) return fail(labelStop(StopReason::zeroInput, "altezza_nuova"));
        if (!(in.phisup > 0)) return fail(labelStop(StopReason::zeroInput, "phisup"));
        if (!(in.phiinf > 0)) return fail(labelStop(StopReason::zeroInput, "phiinf"));
        if (!(in.altezza_nuova > barAxis(in.csup, in.phisup) + barAxis(in.cinf, in.phiinf)))
            return fail(labelStop(StopReason::coversExceedHeight, "csup"));
        if (lap()) {
            if (!(in.altezza_esistente > 0))
                return fail(labelStop(StopReason::zeroInput, "altezza_esistente"));
            const struct {
                double value;
                const char* box;
            } existing[] = {
                {in.Ephisup, "Ephisup"}, {in.Essup, "Essup"}, {in.Ephiinf, "Ephiinf"}, {in.Esinf, "Esinf"}};
            for (const auto& v : existing)
                if (!(v.value > 0)) return fail(labelStop(StopReason::zeroInput, v.box));
            if (!(in.altezza_esistente > barAxis(in.Ecsup, in.Ephisup) + barAxis(in.Ecinf, in.Ephiinf)))
                return fail(labelStop(StopReason::coversExceedHeight, "Ecsup"));
        }
        return true;
    }

    BarSection newSection() const {
        BarSection s;
        s.b = perMetre() ? stripWidth : in.larghezza_nuova;
        s.h = in.altezza_nuova;
        s.A_s = barArea(in.phisup, out.nsup);
        s.c_s = barAxis(in.csup, in.phisup);
        s.A_i = barArea(in.phiinf, out.ninf);
        s.c_i = barAxis(in.cinf, in.phiinf);
        return s;
    }

    // A layer's area against its tie force before the rounding of S_Ed: the stop quotes the area the
    // tie needs and the area there, as their boxes would show them.
    static std::optional<Stop> areaShort(double F, double A_shown, StopReason reason) {
        const double A_needed = std::fabs(F) / f_yd * kNToN;
        if (!(A_shown < A_needed)) return std::nullopt;
        Stop s = labelStop(reason, nullptr, shown2(A_needed));
        s.secondValue = A_shown;
        return s;
    }

    // Section design of one post-installed layer: bond strengths of its bars and of the existing
    // bars, tie force, required area and l_b,rqd. The top layer runs the section analysis for both.
    bool designLayer(const Layer& layer, SideResults& r) {
        const std::optional<double> f_bd =
            f_bd_post(in.prodotto, in.classe_cls, layer.bond, in.perforazione, layer.phi);
        if (!f_bd || !(*f_bd > 0)) return fail(labelStop(StopReason::noBondStrength));
        r.fbd = *f_bd;
        r.Efbd = f_bd_existing(in.classe_cls, layer.E_bond);

        const BarSection section = newSection();
        const double A = layer.top ? section.A_s : section.A_i;
        double F = 0; // kN, tie force of the layer
        if (!uls()) {
            if (layer.top) {
                SectionStresses state;
                if (in.tipo_applicazione != 3) {
                    state = sectionStresses(section, in.NEd, in.MEd, in.tipo_applicazione == 4);
                    if (state.failure) return fail(labelStop(*state.failure));
                }
                // A state without its own lever arm (axial force alone, no action) takes the
                // distance between the bar layers.
                braccio = state.z ? *state.z : section.d_s() - section.c_i;
                postState = state;
            }
            const std::optional<double> tie = in.tipo_applicazione == 3
                                                  ? endSupportTie(layer.top)
                                                  : tieForce(section, *postState, layer.top);
            if (!tie) return false;
            F = *tie;
        } else if (layer.top) {
            braccio = section.d_s() - section.c_i;
        }
        (layer.top ? fesup : feinf) = F;

        double sigma_sd = f_yd;
        if (uls()) {
            r.SEd = r.Aseff = r.Asnec = std::nullopt;
        } else {
            // Each value from the ones shown beside it. The area is found short on the tie force
            // before it is rounded against the area as shown: 1005,31 against the 1005,314 that a
            // tie of 437,0930 kN needs stops the run, although S_Ed shows 437,09.
            r.SEd = shown2(F);
            r.Aseff = shown2(A);
            if (const std::optional<Stop> s = areaShort(F, *r.Aseff,
                                                        layer.top ? StopReason::topReinforcementTooSmall
                                                                  : StopReason::bottomReinforcementTooSmall))
                return fail(*s);
            const double A_nec = std::fabs(*r.SEd) / f_yd * kNToN;
            r.Asnec = shown2(A_nec);
            r.areaUse = std::fabs(F) / f_yd * kNToN / *r.Aseff;
            sigma_sd = std::fabs(*r.SEd) * kNToN / *r.Aseff;
        }
        r.sigmasd = shown2(sigma_sd);
        r.lbrqd = l_b_rqd(layer.phi, *r.sigmasd, *r.fbd);
        return true;
    }

    // The existing bars that the post-installed bars lap (application types 1 and 2).
    bool checkExisting(const Layer& layer, SideResults& r, bool top) {
        if (top) {
            const std::optional<LayerCounts> counts = countBars(
                in.larghezza_esistente, {in.Ecsup, in.Ephisup, in.Essup}, {in.Ecinf, in.Ephiinf, in.Esinf},
                StopReason::noRoomExistingTopBars, StopReason::noRoomExistingBottomBars);
            if (!counts) return false;
            const double n_s = counts->top, n_i = counts->bottom;

            BarSection section;
            section.b = perMetre() ? stripWidth : in.larghezza_esistente;
            section.h = in.altezza_esistente;
            section.A_s = Eassupeff = barArea(in.Ephisup, n_s);
            section.c_s = barAxis(in.Ecsup, in.Ephisup);
            section.A_i = Easinfeff = barArea(in.Ephiinf, n_i);
            section.c_i = barAxis(in.Ecinf, in.Ephiinf);
            existingState = SectionStresses{};
            if (!uls()) {
                existingState = sectionStresses(section, in.NEd, in.MEd, false);
                if (existingState.failure) return fail(labelStop(*existingState.failure));
            }
            existingSection = section;
        }
        const double A = top ? Eassupeff : Easinfeff;
        double F = 0;
        double sigma_sd = f_yd;
        if (!uls()) {
            const std::optional<double> tie = tieForce(existingSection, existingState, top);
            if (!tie) return false;
            F = *tie;
            r.ESEd = shown2(F);
            r.EAseff = shown2(A);
            // A lap transmits only what the existing bars carry (EN 1992-1-1 8.7): bars beyond f_yd
            // stop the run as the post-installed bars do.
            if (const std::optional<Stop> s =
                    areaShort(F, *r.EAseff,
                              top ? StopReason::existingTopReinforcementTooSmall
                                  : StopReason::existingBottomReinforcementTooSmall))
                return fail(*s);
            sigma_sd = kNToN * std::fabs(*r.ESEd) / *r.EAseff;
            r.existingAreaUse = std::fabs(F) / f_yd * kNToN / *r.EAseff;
        } else {
            r.ESEd = r.EAseff = std::nullopt;
        }
        (top ? Efesup : Efeinf) = F;
        r.Esigmasd = shown2(sigma_sd);
        r.Elbrqd = l_b_rqd(layer.E_phi, *r.Esigmasd, *r.Efbd);
        return true;
    }

    bool lengthLimits() {
        lbmin[0] = l_b_min(*out.sup.lbrqd, in.phisup, compressed(fesup));
        lbmin[1] = l_b_min(*out.inf.lbrqd, in.phiinf, compressed(feinf));
        out.sup.lbmin = shown2(lbmin[0]);
        out.inf.lbmin = shown2(lbmin[1]);
        const auto top = certifiedLengths(in.prodotto, in.phisup);
        const auto bottom = certifiedLengths(in.prodotto, in.phiinf);
        if (!top || !bottom) return fail(labelStop(StopReason::noCertifiedData));
        out.cert.lmax_sup = top->l_max;
        out.cert.lmax_inf = bottom->l_max;
        out.cert.lbmin_cert_sup = top->l_b_min;
        out.cert.l0min_cert_sup = top->l_0_min;
        out.cert.lbmin_cert_inf = bottom->l_b_min;
        out.cert.l0min_cert_inf = bottom->l_0_min;
        return true;
    }

    void certificationData() {
        // The certificate gives the good-bond value whatever bond the joint has.
        out.cert.fbd_cert_sup = f_bd_post(in.prodotto, in.classe_cls, Bond::good, in.perforazione, in.phisup);
        out.cert.fbd_cert_inf = f_bd_post(in.prodotto, in.classe_cls, Bond::good, in.perforazione, in.phiinf);
        out.cert.fyk_cert = f_yk;
        out.cert.gammas_cert = gamma_s;
    }

    // Coefficients of Table 8.2: each set of bars takes the column of its own force, the
    // post-installed bars straight (alpha1 1), the existing ones with the alpha1 chosen for them.
    void coefficients(const Layer& layer, SideResults& r) {
        const BondAlphas post =
            tableAlphas(compressed(layer.top ? fesup : feinf), 1.0, c_d(layer.s, layer.phi, layer.c),
                        layer.phi, layer.alfa3, in.ptrasv);
        r.alfa1 = post.alpha1;
        r.alfa2 = post.alpha2;
        r.alfa3 = post.alpha3;
        r.alfa4 = shown2(layer.alfa4);
        r.alfa5 = post.alpha5;
        r.alfa6 = alpha6;
        if (!lap()) return;
        const BondAlphas existing =
            tableAlphas(compressed(layer.top ? Efesup : Efeinf), layer.Ealfa1,
                        c_d(layer.Es, layer.E_phi, layer.Ec), layer.E_phi, layer.Ealfa3, in.Eptrasv);
        r.Ealfa1 = existing.alpha1;
        r.Ealfa2 = existing.alpha2;
        r.Ealfa3 = existing.alpha3;
        r.Ealfa5 = existing.alpha5;
        r.Ealfa6 = alpha6;
    }

    void minimumLaps(const Layer& layer, SideResults& r) {
        r.l0min = shown2(l_0_min(*r.alfa6, *r.lbrqd, layer.phi));
        if (lap()) r.El0min = shown2(l_0_min(*r.Ealfa6, *r.Elbrqd, layer.E_phi));
    }

    // Lap length (types 1 and 2) or anchorage length (types 3 to 5) and the anchorage depth l_v,
    // checked against the certified l_max. Each length builds on the shown values beside it; the
    // check takes the depth before its boxes round it, so a depth that reaches beyond l_max by less
    // than the rounding is not passed.
    bool lengths(const Layer& layer, SideResults& r, double F, const Value& lmax) {
        const bool markCertified = uls() && in.classe_cls == ConcreteClass::C20_25;
        const std::size_t side = layer.top ? 0 : 1;
        r.aderenza = layer.bond;
        double l_v = 0;
        double& required = l_v_required[side];
        if (lap()) {
            r.Eaderenza = layer.E_bond;
            r.lbmin = r.alfa4 = r.lbd = r.dstar = r.al = std::nullopt;
            if (markCertified) r.asterisco_l0min = layer.bond == Bond::good;
            const double l0 = l_0(*r.lbrqd, *r.alfa1, *r.alfa2, *r.alfa3, *r.alfa5, *r.alfa6,
                                  l_0_min(*r.alfa6, *r.lbrqd, layer.phi));
            const double El0 = l_0(*r.Elbrqd, *r.Ealfa1, *r.Ealfa2, *r.Ealfa3, *r.Ealfa5, *r.Ealfa6,
                                   l_0_min(*r.Ealfa6, *r.Elbrqd, layer.E_phi));
            r.l0 = shown2(l0);
            r.El0 = shown2(El0);
            r.c1barre = shown2(layer.Ec);
            const double s =
                barOffset(in.allineamento_sezione, layer.top, in.altezza_esistente, in.altezza_nuova,
                          barAxis(layer.Ec, layer.E_phi), barAxis(layer.c, layer.phi));
            r.sbarre = shown2(s);
            l_v = shown2(l_v_lap(*r.c1barre, *r.l0, *r.El0, *r.sbarre, layer.phi));
            required = l_v_lap(layer.Ec, l0, El0, s, layer.phi);
            r.lvPlainText = *r.sbarre > 4 * layer.phi;
        } else {
            r.Eaderenza = std::nullopt;
            if (markCertified) r.asterisco_lbmin = layer.bond == Bond::good;
            r.dstar = r.al = std::nullopt;
            r.ESEd = r.EAseff = r.Esigmasd = r.Efbd = r.Elbrqd = r.El0min = std::nullopt;
            r.Ealfa1 = r.Ealfa2 = r.Ealfa3 = r.Ealfa5 = r.Ealfa6 = r.El0 = std::nullopt;
            r.l0min = r.alfa6 = r.l0 = r.sbarre = r.c1barre = std::nullopt;
            const double lbd = l_bd(*r.lbrqd, *r.alfa1, *r.alfa2, *r.alfa3, *r.alfa4, *r.alfa5);
            r.lbd = shown2(lbd);
            if (in.tipo_applicazione == 5 && F > 0) {
                // Bars following the moment diagram (EN 1992-1-1 9.2.1.3): the envelope of the tensile
                // force shifted by a_l, the full force at the joint and the end of the extent of the
                // load alike, then anchored by l_bd beyond the first and by l_b,min beyond the second.
                if (!tanTheta()) return false;
                r.dstar = shown2(braccio);
                const double al = a_l(*r.dstar, theta());
                r.al = shown2(al);
                const double A = in.estensione_sollecitazione + *r.al + *r.lbmin;
                const double B = *r.lbd + *r.al;
                l_v = shown2(A >= B ? A : B);
                if (*r.lbmin > l_v) l_v = *r.lbmin;
                required = std::max({in.estensione_sollecitazione + al + lbmin[side], lbd + al, lbmin[side]});
            } else {
                l_v = *r.lbmin > *r.lbd ? *r.lbmin : *r.lbd;
                required = std::max(lbmin[side], lbd);
            }
        }
        r.lv = l_v;
        if (std::isfinite(required) && *lmax > 0) r.depthUse = required / *lmax;
        // A depth that is not a number is named by the check of every value at the end of the run.
        if (std::isfinite(required) && !(*lmax >= required))
            return fail(labelStop(layer.top ? StopReason::topAnchorageAboveLmax
                                            : StopReason::bottomAnchorageAboveLmax,
                                  nullptr, *lmax));
        return true;
    }

    bool installation(const Layer& layer, SideResults& r, double n) {
        r.copriferro_min =
            shown2(copriferro_min(in.perforazione, in.guida_perforazione, in.prodotto, layer.phi, *r.lv));
        c_min_required[layer.top ? 0 : 1] = copriferro_min(
            in.perforazione, in.guida_perforazione, in.prodotto, layer.phi, l_v_required[layer.top ? 0 : 1]);
        r.NRd = NRd(layer.phi, *r.lv, *r.fbd);
        r.NtotRd = shown2(n * *r.NRd);
        r.d0_foro = d0_foro(in.prodotto, layer.phi);
        if (!r.d0_foro) return fail(labelStop(StopReason::noCertifiedData));
        r.Vm = Vm(*r.d0_foro, layer.phi, *r.lv, n);
        return true;
    }

    // The typed cover against the minimum cover before its box rounds it: a cover equal to a
    // minimum shown rounded down falls short. The message quotes the minimum as shown.
    void coverChecks() {
        const Layer layers[] = {topLayer(in), bottomLayer(in)};
        const SideResults* results[] = {&out.sup, &out.inf};
        for (std::size_t i = 0; i < 2; ++i) {
            if (c_min_required[i] > layers[i].c)
                out.coverFailures[i] = stopMessage(
                    labelStop(i == 0 ? StopReason::topCoverTooSmall : StopReason::bottomCoverTooSmall,
                              layers[i].coverBox, *results[i]->copriferro_min),
                    in.format);
        }
    }
};

} // namespace

JointOutcome calculateJoint(const JointInput& input) {
    return JointRun(input).run();
}

} // namespace tenacor::rebar::calculation
