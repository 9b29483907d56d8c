#include "masonry/commands/verification_command.h"

#include "common/governing_check.h"
#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"
#include "common/used_up_resistance.h"
#include "common/warning_box.h"
#include "masonry/commands/report_command.h"
#include "masonry/input/muratura.h"
#include "masonry/input/value_limits.h"
#include "masonry/kernel/masonry_verification.h"
#include "masonry/results/edge_captions.h"
#include "masonry/results/results_windows.h"

#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace tenacor::masonry::calculation {

using namespace tenacor::forms;
using input::Muratura;

namespace {

constexpr const char* cautionIt =
    "           Attenzione! E' necessario completare tutti i                                           campi "
    "richiesti.";
constexpr const char* cautionEn =
    "              Caution! It is necessary to complete all                                              "
    "required boxes.";

namespace v = verification;

// The edge that the brick-edge check looked at, by the symbol of its distance box.
const char* edgeSymbol(v::EdgeSide edge) {
    switch (edge) {
    case v::EdgeSide::edge1: return "c1";
    case v::EdgeSide::edge2: return "c2";
    case v::EdgeSide::edge3: return "c3";
    case v::EdgeSide::edge4: return "c4";
    }
    return "";
}

// The symbol of the edge distance that the brick-edge check used: that of its edge, or what came
// nearer than that edge in the solid brick ("dmin", "2h/3", "hb/3").
const char* edgeDistanceSymbol(const v::BrickEdgeCheck& check) {
    switch (check.cFrom) {
    case v::EdgeDistanceFrom::sideEdge: break;
    case v::EdgeDistanceFrom::verticalJoint: return "dmin";
    case v::EdgeDistanceFrom::wallThickness: return "2h/3";
    case v::EdgeDistanceFrom::unitHeight: return "hb/3";
    }
    return edgeSymbol(check.governing);
}

// The inputs as the boxes hold them, read once.
v::MasonryInput readInput(const Muratura& m) {
    using common::pointValue;
    v::MasonryInput in;
    // The lists' choices as they stand: a list without its item stops the run by name rather than
    // read as its first item.
    in.unit.type = static_cast<v::UnitType>(m.tipo_elemento.listIndex());
    in.unit.position = static_cast<v::UnitPosition>(m.tessitura.listIndex());
    in.unit.f_b = pointValue(m.fb.text());
    in.unit.b_b = pointValue(m.bb.text());
    in.unit.l_b = pointValue(m.lb.text());
    in.unit.h_b = pointValue(m.hb.text());

    in.joints.filled = m.riempimento_giunti.listIndex() == 1;
    in.joints.mortar = static_cast<v::MortarClass>(m.classe_malta.listIndex());
    in.joints.thickness = pointValue(m.spessore_giunto.text());
    in.joints.plasteredWall = m.parete_intonacata.ticked();
    in.joints.d_min = pointValue(m.dmin.text());

    in.rod.d = static_cast<v::RodDiameter>(m.diameter());
    in.rod.steel = static_cast<v::SteelClass>(m.classe_acciaio.listIndex());

    in.leverArm.leverCase = static_cast<v::LeverArmCase>(m.braccio_leva.listIndex() + 1);
    in.leverArm.e1 = m.e1.visible() ? pointValue(m.e1.text()) : 0;
    in.leverArm.alpha_M = pointValue(m.alfaM.text());

    in.layout.n = static_cast<v::AnchorCount>(m.number());
    in.layout.s1 = pointValue(m.s1.text());
    in.layout.s2 = pointValue(m.s2.text());
    in.layout.s_min = std::abs(pointValue(m.smin.text()));
    in.layout.c_min = std::abs(pointValue(m.cmin.text()));
    in.layout.h_ef = pointValue(m.hef.text());
    in.layout.h = pointValue(m.h.text());
    in.layout.edge1 = {pointValue(m.c1.text()), m.confinamento1.listIndex() == 1,
                       m.spunta_confinamento1.ticked()};
    in.layout.edge2 = {pointValue(m.c2.text()), m.confinamento2.listIndex() == 1,
                       m.spunta_confinamento2.ticked()};
    in.layout.edge3 = {pointValue(m.c3.text()), m.confinement3.listIndex() == 1, true};
    in.layout.edge4 = {pointValue(m.c4.text()), m.confinement4.listIndex() == 1, true};

    in.actions = {pointValue(m.NSd.text()),  pointValue(m.eN1.text()),   pointValue(m.eN2.text()),
                  pointValue(m.VSd1.text()), pointValue(m.VSd2.text()),  pointValue(m.eV1.text()),
                  pointValue(m.eV2.text()),  pointValue(m.MSd1.text()),  pointValue(m.MSd2.text()),
                  pointValue(m.MSd3.text()), pointValue(m.sigmad.text())};
    return in;
}

Color colourOf(v::RatioColour c) {
    switch (c) {
    case v::RatioColour::green: return colors::lightGreen;
    case v::RatioColour::red: return rgb(255, 0, 0);
    case v::RatioColour::neutral: break;
    }
    return common::colore_sola_lettura;
}

// Writes every box of one run once, as two-decimal regional text.
class Writing {
public:
    explicit Writing(Program& program)
        : program_(program), format_(program.services().numberFormat()),
          results_(program.form<results::Ancoraggi33>()), tension_(program.form<results::Ancoraggi44>()),
          shear_(program.form<results::Ancoraggi22>()), certification_(program.form<results::Ancoraggi88>()),
          loads_(program.form<results::Soll>()) {}

    void write(const v::Verification& r) {
        certification(r.certification, r.shear.has_value());
        loads(r.loads);
        frames(r);
        if (r.tension) writeTension(*r.tension);
        if (r.shear) writeShear(*r.shear);
        if (r.combined) combined(*r.combined);
        if (r.shear && r.shear->steel.bendingUsedUp) resistanceUsedUp();
    }

    // The verdict beside "Calcola": whether the wall passes and which check governs. A message that
    // the run has put on the line already (a resistance used up, a compressed group) says more,
    // and stays.
    void writeOutcome() const {
        auto& m = program_.form<Muratura>();
        const std::optional<common::Verdict> verdict = common::verdictOf(checks_);
        if (!verdict || !m.messaggio_verifica.caption().empty()) return;
        const double bound = verdict->governing.limit;
        const std::string limitText = bound == 1 ? std::string() : common::fixedText(bound, 1, format_);
        m.messaggio_verifica.setCaption(common::verdictText(*verdict, common::lingua(program_), limitText));
        m.messaggio_verifica.setBackColor(
            colourOf(verdict->verified ? v::RatioColour::green : v::RatioColour::red));
    }

private:
    std::string boxText(double value) const { return common::twoDecimals(value, format_); }
    // A ratio as its box shows it: "> 99" when it has no bound.
    std::string ratioText(double value) const {
        return std::isfinite(value) ? boxText(value) : common::unboundedRatioText;
    }
    void fillBox(Form& form, const char* box, double value) const {
        form.control(box).setText(boxText(value));
    }
    void dash(Form& form, std::initializer_list<const char*> boxes) const {
        for (const char* box : boxes)
            form.control(box).setText("-");
    }

    // One result row and the ratio box of its detail frame; the colour follows the unrounded ratio.
    void fillRow(int number, double applied, double resistance, const v::Ratio& beta, Form& detail,
                 const char* boxBeta) const {
        const results::ResultRow r = results_.resultRow(number);
        r.acting->setText(boxText(applied));
        r.resistance->setText(boxText(resistance));
        const std::string ratio = ratioText(v::shownRatio(beta.value));
        r.ratio->setText(ratio);
        r.ratio->setBackColor(colourOf(beta.colour));
        detail.control(boxBeta).setText(ratio);
        const std::string group = number <= 4
                                      ? common::byLanguage(common::lingua(program_), "trazione", "tension")
                                      : common::byLanguage(common::lingua(program_), "taglio", "shear");
        checks_.push_back({r.name->caption() + " (" + group + ")", beta.value, 1, ratio});
    }

    // The steel shear values come from the shear check when it runs (its lever arm included).
    void certification(const v::Certification& c, bool withShear) const {
        fillBox(certification_, "Text14", c.M0_Rk_s);
        fillBox(certification_, "Text1", c.d0);
        fillBox(certification_, "Text17", c.s_cr_N);
        fillBox(certification_, "Text16", c.c_cr_N);
        fillBox(certification_, "Text62", c.s_cr_V);
        fillBox(certification_, "Text63", c.c_cr_V);
        fillBox(tension_, "Text3", c.NRks);
        fillBox(tension_, "Text1", c.gamma_Ms);
        fillBox(tension_, "Text4", c.NRds);
        fillBox(tension_, "Text21", c.NRkp);
        fillBox(tension_, "Text22", c.gamma_Mm);
        fillBox(tension_, "Text2", c.NRkb);
        if (!withShear) {
            fillBox(shear_, "Text47", c.VRks);
            fillBox(shear_, "Text48", c.gamma_Ms_V);
        }
        fillBox(shear_, "Text2", c.VRkb);
    }

    // The loads window shows the forces as the general number text; "-" where the layout has no anchor.
    void loads(const v::LoadSpreading& l) const {
        for (int i = 1; i <= 4; ++i) {
            const v::AnchorForces& a = l.anchors[static_cast<std::size_t>(i - 1)];
            loads_.NSdanc(i).setText(a.present ? results::forceText(a.N, format_) : "-");
            loads_.VSdanc(i).setText(a.present ? results::forceText(a.V, format_) : "-");
        }
        auto& m = program_.form<Muratura>();
        for (std::size_t i = 0; i < 4; ++i) {
            m.Nanc[i + 1] = l.anchors[i].N;
            m.Vanc[i + 1] = l.anchors[i].V;
        }
    }

    void frames(const v::Verification& r) const {
        results_.Frame5.setVisible(!r.compressedGroup && r.tension.has_value());
        results_.Frame2.setVisible(!r.compressedGroup && r.shear.has_value());
        results_.Frame1.setVisible(!r.compressedGroup && r.combined.has_value());
        if (r.compressedGroup) {
            auto& m = program_.form<Muratura>();
            program_.services().beep();
            m.messaggio_verifica.setBackColor(colors::yellow);
            const int code = common::lingua(program_);
            if (code == common::Italian || code == common::English)
                m.messaggio_verifica.setCaption(common::byLanguage(
                    code, "Attenzione! Ancoranti in compressione", "Caution! Compressed anchorages"));
        }
    }

    void writeTension(const v::TensionChecks& t) const {
        const auto& s = t.steel;
        fillBox(tension_, "Text13", s.NhSd);
        fillRow(1, s.NhSd, s.NRds, s.betaNs, tension_, "Text14");
        const auto& p = t.pullOut;
        fillBox(tension_, "Text7", p.alpha_j);
        fillBox(tension_, "Text23", p.NRdp);
        fillBox(tension_, "Text9", p.NhSd);
        fillRow(2, p.NhSd, p.NRdp, p.betaNp, tension_, "Text17");
        const auto& b = t.brickBreakout;
        fillBox(tension_, "Text5", b.alpha_j);
        fillBox(tension_, "Text6", b.alpha_g_N);
        fillBox(tension_, "Text57", b.gamma_Mm);
        fillBox(tension_, "Text59", b.NRdb);
        fillBox(tension_, "Text8", b.NgSd);
        fillRow(3, b.NgSd, b.NRdb, b.betaNb, tension_, "Text19");
        const auto& pb = t.brickPullOut;
        fillBox(tension_, "Text27", pb.A_o / 100);
        fillBox(tension_, "Text28", pb.A_v / 100);
        fillBox(tension_, "Text49", pb.f_vk0);
        fillBox(tension_, "Text35", pb.NRkpb);
        fillBox(tension_, "Text36", pb.gamma_Mm);
        fillBox(tension_, "Text37", pb.NRdpb);
        fillBox(tension_, "Text10", pb.NgSd);
        fillRow(4, pb.NgSd, pb.NRdpb, pb.betaNpb, tension_, "Text25");
    }

    // A check that the wall does not need: its row gives way to the notice, its frame shows "-".
    void notNeeded(Control& a, Control& b, Control& c, Label& italianLabel, Label& englishLabel) const {
        for (Control* box : {&a, &b, &c})
            box->setVisible(false);
        const int code = common::lingua(program_);
        italianLabel.setVisible(code == common::Italian);
        englishLabel.setVisible(code == common::English);
    }

    void writeShear(const v::ShearChecks& t) const {
        const auto& s = t.steel;
        fillBox(shear_, "Text47", s.VRks);
        fillBox(shear_, "Text48", s.gamma_Ms_V);
        fillBox(shear_, "Text49", s.VRds);
        fillBox(shear_, "Text13", s.VhSd);
        fillRow(5, s.VhSd, s.VRds, s.betaVs, shear_, "Text17");
        const auto& l = t.localBrick;
        fillBox(shear_, "Text5", l.alpha_j);
        fillBox(shear_, "Text6", l.alpha_g_V);
        fillBox(shear_, "Text57", l.gamma_Mm);
        fillBox(shear_, "Text59", l.VRdb);
        fillBox(shear_, "Text8", l.VgSd);
        fillRow(6, l.VgSd, l.VRdb, l.betaVb, shear_, "Text19");

        if (const auto* e = std::get_if<v::BrickEdgeCheck>(&t.brickEdge)) {
            // The row and the frame name the edge that governs; the row of the edge distance names
            // what its distance is: that edge, or the vertical joint or the wall nearer than it.
            results::nameEdge(program_, edgeSymbol(e->governing));
            if (Control* edgeLabel = shear_.find("symbolText77"))
                edgeLabel->setCaption(edgeDistanceSymbol(*e));
            if (e->solidBrickFormula) {
                fillBox(shear_, "Text73", e->k);
                fillBox(shear_, "Text74", e->d_nom);
                fillBox(shear_, "Text75", e->h_ef);
                fillBox(shear_, "Text76", e->f_b);
                fillBox(shear_, "Text77", e->c);
            } else {
                dash(shear_, {"Text73", "Text74", "Text75", "Text76", "Text77"});
            }
            fillBox(shear_, "Text82", e->VRkc);
            fillBox(shear_, "Text1", e->alpha_j);
            fillBox(shear_, "Text18", e->alpha_g_V);
            fillBox(shear_, "Text83", e->gamma_Mm_V);
            fillBox(shear_, "Text84", e->VRdc);
            fillBox(shear_, "Text3", e->VgSd);
            fillRow(7, e->VgSd, e->VRdc, e->betaVc, shear_, "Text12");
        } else {
            if (Control* edgeLabel = shear_.find("symbolText77")) edgeLabel->setCaption("c1");
            dash(shear_, {"Text73", "Text74", "Text75", "Text76", "Text77", "Text82", "Text1", "Text18",
                          "Text83", "Text84", "Text3", "Text12"});
            notNeeded(results_.VSd_bordo, results_.VRd_bordo, results_.betaV_bordo, results_.Label41,
                      results_.Label49);
        }

        if (const auto* p = std::get_if<v::BrickPushOutCheck>(&t.brickPushOut)) {
            fillBox(shear_, "Text27", p->A_o / 200);
            fillBox(shear_, "Text16", p->f_vk0);
            fillBox(shear_, "Text35", p->VRkpb);
            fillBox(shear_, "Text36", p->gamma_Mm_V);
            fillBox(shear_, "Text37", p->VRdpb);
            fillBox(shear_, "Text15", p->VgSd);
            fillRow(8, p->VgSd, p->VRdpb, p->betaVpb, shear_, "Text25");
        } else {
            dash(shear_, {"Text27", "Text16", "Text35", "Text36", "Text37", "Text15", "Text25"});
            notNeeded(results_.VSd_estrazione, results_.VRd_estrazione, results_.betaV_estrazione,
                      results_.Label47, results_.Label48);
        }
    }

    void combined(const v::CombinedCheck& c) const {
        results_.betaNmax.setText(ratioText(c.betaNmax));
        results_.betaVmax.setText(ratioText(c.betaVmax));
        results_.betaNV.setText(ratioText(v::shownRatio(c.betaNV.value)));
        results_.betaNV.setBackColor(colourOf(c.betaNV.colour));
        checks_.push_back({results_.Frame1.caption(), c.betaNV.value, c.limit, results_.betaNV.text()});
    }

    // The steel shear row fails because the tension leaves the rod no bending resistance: the
    // message line says so, the other rows stay on show.
    void resistanceUsedUp() const {
        auto& m = program_.form<Muratura>();
        m.messaggio_verifica.setBackColor(colors::yellow);
        m.messaggio_verifica.setCaption(common::noBendingCapacityText(common::lingua(program_)));
    }

    Program& program_;
    services::RegionalFormat format_;
    results::Ancoraggi33& results_;
    results::Ancoraggi44& tension_;
    results::Ancoraggi22& shear_;
    results::Ancoraggi88& certification_;
    results::Soll& loads_;
    // The checks of the run with their ratios, for the verdict.
    mutable std::vector<common::CheckRatio> checks_;
};

void nascondi_dettagli(Program& program) {
    for (const char* name : {"Ancoraggi44", "Ancoraggi22", "Ancoraggi88", "Soll"})
        program.form(name).hide();
}

} // namespace

RunOutcome calcola_muratura(Program& program) {
    auto& m = program.form<Muratura>();
    input::azzera_risultati_muratura(program);
    // A box whose text is not a number, or a number beyond what the verification carries, is named
    // before anything is computed: it is never read as its leading digits or as infinity.
    if (!input::computableValues(program)) return RunOutcome::stopped;
    if (!m.controllo_dati_muratura()) {
        program.services().beep();
        m.messaggio_verifica.setBackColor(colors::yellow);
        const int code = common::lingua(program);
        const std::string request = code == common::Italian   ? cautionIt
                                    : code == common::English ? cautionEn
                                                              : "";
        // The request names the box that stopped the run, where the focus went.
        m.messaggio_verifica.setCaption(request.empty() ? request : request + firstBoxToComplete(program));
        return RunOutcome::incomplete;
    }
    m.messaggio_verifica.setBackColor(common::colore_sola_lettura);
    m.messaggio_verifica.setCaption("");
    m.disegna_ancoraggi_muratura();
    m.checkSpacings(m.s1);
    m.checkSpacings(m.s2);
    m.checkEdges(m.c1);
    m.checkEdges(m.c3);
    m.checkEdges(m.c2);
    m.checkEdges(m.c4);
    m.controlla_h();

    const v::VerificationOutcome outcome = v::verifyMasonryAnchorage(readInput(m));
    if (!outcome.ok()) {
        // Nothing of a run that could not be completed stays on show.
        input::azzera_risultati_muratura(program);
        common::showWarning(program, outcome.error().italian, outcome.error().english);
        return RunOutcome::stopped;
    }
    Writing writing(program);
    writing.write(outcome.value());
    writing.writeOutcome();
    // A corrected box cleared the plan drawn before the checks; it comes back now.
    m.disegna_ancoraggi_muratura();
    m.Command4.setVisible(true);
    m.Command2.setVisible(true);
    nascondi_dettagli(program);
    return RunOutcome::completed;
}

std::string firstBoxToComplete(Program& program) {
    const auto& m = program.form<Muratura>();
    if (m.missingBox == nullptr) return "";
    return common::byLanguage(common::lingua(program),
                              " Primo campo da completare: ", " First box to complete: ") +
           m.boxName(*m.missingBox) + ".";
}

void mostra_dettagli(Program& program) {
    // The details show the results of the current input, and only of a completed run.
    if (calcola_muratura(program) != RunOutcome::completed) return;
    auto& resultsWindow = program.form<results::Ancoraggi33>();
    auto& certification = program.form<results::Ancoraggi88>();
    certification.show();
    certification.move(0, 0);
    const bool tensionShown = resultsWindow.Frame5.visible();
    const bool shearShown = resultsWindow.Frame2.visible();
    auto& tensionWindow = program.form<results::Ancoraggi44>();
    if (tensionShown) {
        tensionWindow.show();
        tensionWindow.move(0, 1920);
    }
    if (shearShown) {
        auto& shearWindow = program.form<results::Ancoraggi22>();
        shearWindow.show();
        shearWindow.move(0, tensionShown ? 6420 : 1920);
        tensionWindow.Command1.setVisible(tensionShown);
        shearWindow.Command1.setVisible(!tensionShown);
    }
    if (Control* box = certification.find("Text14")) box->setFocus();
}

void defineWindows(Program& program) {
    // "Calcola", "Dettagli" and "Esporta in excel" of the input window call the calculation directly.
    program.FormLoaded += [&program](Form& window) {
        auto* masonry = dynamic_cast<Muratura*>(&window);
        if (masonry == nullptr) return;
        masonry->Command10.Click += [&program] { calcola_muratura(program); };
        masonry->Command4.Click += [&program] { mostra_dettagli(program); };
        masonry->Command2.Click += [&program] { esporta_excel_muratura(program); };
    };
}

} // namespace tenacor::masonry::calculation
