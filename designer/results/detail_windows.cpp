#include "detail_windows.h"

#include "common/language.h"
#include "common/looks.h"
#include "designer/loads/detail_boxes.h"
#include "designer/verification/kernel/pryout_captions.h"
#include "detail_layout.h"
#include "plan_redraw.h"

#include <iterator>
#include <span>
#include <string>

namespace tenacor::designer::results {

using namespace tenacor::forms;

namespace {

constexpr Color inactiveCaption = 0x80000003; // the panels' background
constexpr Color paleBack = common::colore_sola_lettura;
// The value boxes of the wide frames: far enough left that a grouped area ("1.368,00") shows whole
// with its unit inside the frame.
constexpr int valueLeft = 1105;
// "Dettagli" puts the tension panel at 0, the shear panel at 10200 beside it and the seismic
// panels at 10270 under them: the tension panel reaches the shear one and both reach the seismic
// ones, so that no strip of the window underneath shows between them.
constexpr int panelWidth = 10200, panelHeight = 7770;

struct Caption {
    const char* control;
    const char* italian;
    const char* english;
};

void setCaptions(Form& window, std::initializer_list<Caption> captions) {
    const int code = common::lingua(window.program());
    if (code != common::Italian && code != common::English) return;
    for (const Caption& c : captions)
        window.control(c.control).setCaption(common::byLanguage(code, c.italian, c.english));
}

CommandButton& closeButton(Form& window) {
    CommandButton& button = window.add<CommandButton>("Command1", nullptr, 120, 0, 2415, 375);
    button.setCaption("Chiudi Dettagli");
    button.setFont(fontOf("Times New Roman", 9.75, true));
    button.setBackColor(paleBack);
    return button;
}

void rows(Form& window, Frame& frame, int boxLeft, std::initializer_list<ValueRow> values) {
    for (const ValueRow& row : values)
        valueRow(window, frame, boxLeft, row);
}

// Greek letters of the Symbol font.
constexpr const char* beta = "b";
constexpr const char* gammaLetter = "g";
constexpr const char* psi = "y";
constexpr const char* alpha = "a";

constexpr SymbolTerm greek(const char* letter, const char* sub, const char* mark = "") {
    return {letter, true, mark, sub};
}
constexpr SymbolTerm latin(const char* letter, const char* sub, const char* mark = "") {
    return {letter, false, mark, sub};
}

void closeDetailWindows(Program& p, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (p.isLoaded(name)) p.unload(name);
}

void reloadCertification(Program& p, const DetailSet& set) {
    if (set.reloadCertification) p.form(set.certification).hide();
}

} // namespace

const DetailSet& detailsOf(const base::Family& family) {
    return family.rods() ? rodDetails : barDetails;
}

std::array<const char*, 6> windowsOf(const DetailSet& set) {
    return {set.shear, set.tension, set.seismicTension, set.seismicShear, set.certification, set.loads};
}

DetailWindow::DetailWindow(Program& program, const DetailSet& set, const char* name, int left, int top,
                           int width, int height)
    : Form(program, name), set(set), designedWidth_(width), designedHeight_(height) {
    move(left, top, width, height);
    detailPanel(*this, width, height, inactiveCaption);
}

void DetailWindow::redrawPlanOnPointer(std::initializer_list<Control*> controls) {
    auto redraw = [this](int, int, double, double) { redrawWhenResultsShown(program(), *set.family); };
    MouseMove += redraw;
    for (Control* c : controls)
        c->MouseMove += redraw;
}

// ---------------------------------------------------------------------------------------------
// Tension details.

TensionDetails::TensionDetails(Program& program, const DetailSet& set)
    : DetailWindow(program, set, set.tension, 15, 510, panelWidth, panelHeight), Command1(closeButton(*this)),
      Frame1(detailFrame(*this, "Frame1", 120, 960, 2410, 2895, paleBack)),
      Frame3(detailFrame(*this, "Frame3", 2640, 0, 2410, set.coneFrameHeight, paleBack)),
      Frame2(detailFrame(*this, "Frame2", 5160, 0, 2410, 7695, paleBack)),
      Frame4(detailFrame(*this, "Frame4", 7680, 0, 2385, 7215, paleBack)) {
    windowTitle(*this, "Label153", 480, 360, "TRAZIONE");
    focusBox(*this, "Text26", nullptr, 2040, 0);
    Frame1.setCaption("Rottura acciaio");
    Frame3.setCaption("Rottura cono cls");
    Frame2.setCaption("Rottura combinata");
    Frame4.setCaption("Rottura Splitting");
    rows(*this, Frame1, 820,
         {{"Text3", 480, latin("N", "Rk,s"), {}, "kN"},
          {"Text1", 960, greek(gammaLetter, "s")},
          {"Text4", 1440, latin("N", "Rd,s"), {}, "kN"},
          {"Text13", 1920, latin("N", "Sd", "h"), {}, "kN"},
          {"Text14", 2400, greek(beta, "N,s")}});
    rows(*this, Frame3, valueLeft,
         {{"Text7", 480, latin("N", "Rk,c", "0"), {}, "kN"},
          {"Text11", 960, latin("A", "c,N"), {}, "cm²"},
          {"Text12", 1440, latin("A", "c,N", "0"), {}, "cm²"},
          {"Text15", 1920, latin("A", "c,N"), latin("A", "c,N", "0")},
          {"Text16", 2400, greek(psi, "s,N")},
          {"Text18", 2880, greek(psi, "re,N")},
          {"Text20", 3360, greek(psi, "ec,N1")},
          {"Text66", 3840, greek(psi, "ec,N2")},
          {"Text21", 4320, latin("N", "Rk,c"), {}, "kN"},
          {"Text22", 4800, greek(gammaLetter, "Mc")},
          {"Text23", 5280, latin("N", "Rd,c"), {}, "kN"},
          {"Text9", 5760, latin("N", "Sd", "g"), {}, "kN"},
          {"Text17", 6240, greek(beta, "N,c")}});
    rows(*this, Frame2, valueLeft,
         {{"Text2", 480, latin("N", "Rk,p", "0"), {}, "kN"},
          {"Text5", 960, latin("A", "p,N"), {}, "cm²"},
          {"Text6", 1440, latin("A", "p,N", "0"), {}, "cm²"},
          {"Text48", 1920, latin("A", "p,N"), latin("A", "p,N", "0")},
          {"Text49", 2400, greek(psi, "s,Np")},
          {"Text51", 2880, greek(psi, "re,Np")},
          {"Text52", 3360, greek(psi, "ec,Np1")},
          {"Text68", 3840, greek(psi, "ec,Np2")},
          {"Text47", 4320, greek(psi, "g,Np", "0")},
          {"Text53", 4800, greek(psi, "g,Np")},
          {"Text56", 5280, latin("N", "Rk,p"), {}, "kN"},
          {"Text57", 5760, greek(gammaLetter, "Mp")},
          {"Text59", 6240, latin("N", "Rd,p"), {}, "kN"},
          {"Text8", 6720, latin("N", "Sd", "g"), {}, "kN"},
          {"Text19", 7200, greek(beta, "N,p")}});
    rows(*this, Frame4, valueLeft,
         {{"Text24", 480, latin("N", "Rk,c", "0"), {}, "kN"},
          {"Text27", 960, latin("A", "c,N"), {}, "cm²"},
          {"Text28", 1440, latin("A", "c,N", "0"), {}, "cm²"},
          {"Text38", 1920, latin("A", "c,N"), latin("A", "c,N", "0")},
          {"Text29", 2400, greek(psi, "s,N")},
          {"Text30", 2880, greek(psi, "re,N")},
          {"Text31", 3360, greek(psi, "ec,N1")},
          {"Text69", 3840, greek(psi, "ec,N2")},
          {"Text32", 4320, greek(psi, "h,sp")},
          {"Text35", 4800, latin("N", "Rk,sp"), {}, "kN"},
          {"Text36", 5280, greek(gammaLetter, "Msp")},
          {"Text37", 5760, latin("N", "Rd,sp"), {}, "kN"},
          {"Text10", 6240, latin("N", "Sd", "g"), {}, "kN"},
          {"Text25", 6720, greek(beta, "N,sp")}});
    Load += [this] {
        setCaptions(*this, {{"Command1", "Chiudi Dettagli", "Close details"},
                            {"Label153", "TRAZIONE", " TENSION"},
                            {"Frame1", "Rottura acciaio", "Steel failure"},
                            {"Frame3", "Rottura cono cls", "Concrete cone failure"},
                            {"Frame2", "Rottura combinata", "Combined failure"},
                            {"Frame4", "Rottura Splitting", "Splitting failure"}});
    };
    Command1.Click += [this] { chiudi_dettagli_trazione(); };
    redrawPlanOnPointer({&Command1, &Frame1, &Frame2, &Frame3, &Frame4});
}

void TensionDetails::chiudi_dettagli_trazione() {
    Program& p = program();
    const DetailSet& set = details();
    const bool shearShown = p.isLoaded(set.shear) && p.form(set.shear).visible();
    closeDetailWindows(p, {set.tension, set.seismicTension, set.certification, set.loads});
    if (shearShown) closeDetailWindows(p, {set.shear, set.seismicShear});
    reloadCertification(p, set);
    disegna_ancoraggi(p, *set.family);
}

// ---------------------------------------------------------------------------------------------
// Shear details.

ShearDetails::ShearDetails(Program& program, const DetailSet& set)
    : DetailWindow(program, set, set.shear, 10110, 510, 7845, panelHeight), Command1(closeButton(*this)),
      Frame6(detailFrame(*this, "Frame6", 100, 960, 2410, 3015, paleBack)),
      Frame7(detailFrame(*this, "Frame7", 2640, 0, 2410, 7695, paleBack)),
      Frame8(detailFrame(*this, "Frame8", 5160, 0, 2410, 7215, paleBack)) {
    windowTitle(*this, "Label44", 720, 360, "TAGLIO");
    focusBox(*this, "Text14", nullptr, 1800, 960);
    Frame6.setCaption("Rottura acciaio");
    Frame7.setCaption("Rottura per Pry-Out");
    Frame8.setCaption("Rottura bordo ");
    rows(*this, Frame6, 1015,
         {{"Text47", 480, latin("V", "Rk,s"), {}, "kN"},
          {"Text48", 960, greek(gammaLetter, "Ms,V")},
          {"Text49", 1440, latin("V", "Rd,s"), {}, "kN"},
          {"Text13", 1920, latin("V", "Sd", "h"), {}, "kN"},
          {"Text17", 2400, greek(beta, "V,s")}});
    // The subscripts of the pry-out frame switch between the cone set and the bond set.
    rows(*this, Frame7, valueLeft,
         {{"Text56", 480, latin("N", "Rk,c", "0"), {}, "kN", {nullptr, "Label80"}},
          {"Text1", 960, latin("A", "c,N"), {}, "cm²", {nullptr, "Label4"}},
          {"Text4", 1440, latin("A", "c,N", "0"), {}, "cm²", {nullptr, "Label16"}},
          {"Text10", 1920, latin("A", "c,N"), latin("A", "c,N", "0"), "", {nullptr, "Label47", "Label49"}},
          {"Text5", 2400, greek(psi, "s,N"), {}, "", {nullptr, "Label39"}},
          {"Text6", 2880, greek(psi, "re,N"), {}, "", {nullptr, "Label37"}},
          {"Text7", 3360, greek(psi, "ec,N"), {}, "", {nullptr, "Label35"}},
          {"Text8", 3840, greek(psi, "g,Np"), {}, "", {"Label42", "Label43"}},
          {"Text9", 4320, latin("N", "Rk,c"), {}, "kN", {nullptr, "Label87"}},
          {"Text57", 4800, latin("k", "")},
          {"Text52", 5280, latin("V", "Rk,cp"), {}, "kN"},
          {"Text51", 5760, greek(gammaLetter, "Mcp")},
          {"Text53", 6240, latin("V", "Rd,cp"), {}, "kN"},
          {"Text2", 6720, latin("V", "Sd", "g"), {}, "kN"},
          {"Text11", 7200, greek(beta, "V,cp")}});
    rows(*this, Frame8, valueLeft,
         {{"Text73", 480, latin("V", "Rk,c", "0"), {}, "kN"},
          {"Text74", 960, latin("A", "c,V"), {}, "cm²"},
          {"Text75", 1440, latin("A", "c,V", "0"), {}, "cm²"},
          {"Text76", 1920, latin("A", "c,V"), latin("A", "c,V", "0")},
          {"Text77", 2400, greek(psi, "s,V")},
          {"Text78", 2880, greek(psi, "re,V")},
          {"Text79", 3360, greek(psi, "ec,V")},
          {"Text80", 3840, greek(psi, "h,V")},
          {"Text81", 4320, greek(psi, "α,V")},
          {"Text82", 4800, latin("V", "Rk,c"), {}, "kN"},
          {"Text83", 5280, greek(gammaLetter, "Mc,V")},
          {"Text84", 5760, latin("V", "Rd,c"), {}, "kN"},
          {"Text3", 6240, latin("V", "Sd", "g"), {}, "kN"},
          {"Text12", 6720, greek(beta, "V,c")}});
    add<Label>(verification::pryoutShearLabel, &Frame7, 120, 120, 10, 10).setVisible(false);
    Load += [this] {
        setCaptions(*this, {{"Command1", "Chiudi Dettagli", "Close details"},
                            {"Label44", "TAGLIO", " SHEAR"},
                            {"Frame6", "Rottura acciaio", "Steel failure"},
                            {"Frame7", "Rottura Pry-Out", "Pry-Out failure"},
                            {"Frame8", "Rottura bordo", "Edge failure"}});
    };
    Command1.Click += [this] { chiudi_dettagli_taglio(); };
    redrawPlanOnPointer({&Command1, &Frame6, &Frame7, &Frame8});
}

void ShearDetails::chiudi_dettagli_taglio() {
    Program& p = program();
    const DetailSet& set = details();
    closeDetailWindows(p, {set.shear, set.seismicShear, set.certification, set.loads});
    reloadCertification(p, set);
    disegna_ancoraggi(p, *set.family);
}

// ---------------------------------------------------------------------------------------------
// Seismic details: the same five rows in every frame.

namespace {

constexpr int rowPitch = 480;

struct SeismicFrame {
    const char* frame;
    int left, width;
    const char* x; // the failure mode's subscript
    std::array<const char*, 5> boxes;
    // Rows above the five, from the top of the frame; each makes the frame one row taller.
    std::span<const ValueRow> above = {};
};

void seismicFrames(Form& window, char force, std::initializer_list<SeismicFrame> frames) {
    const std::string seis = std::string(1, force) + ",seis";
    for (const SeismicFrame& f : frames) {
        const int extra = static_cast<int>(f.above.size()) * rowPitch;
        Frame& frame = detailFrame(window, f.frame, f.left, 480, f.width, 2775 + extra, paleBack);
        const std::string resistance = std::string("Rd,") + f.x + ",seis";
        const std::string ratio = std::string(1, force) + "," + f.x;
        const std::string letter(1, force);
        int top = 360;
        for (ValueRow row : f.above) {
            row.top = top;
            valueRow(window, frame, 1060, row);
            top += rowPitch;
        }
        valueRow(window, frame, 1060, {f.boxes[0], top, greek(alpha, "gap")});
        valueRow(window, frame, 1060, {f.boxes[1], top + rowPitch, greek(alpha, "seis")});
        valueRow(window, frame, 1060, {f.boxes[2], top + 2 * rowPitch, greek(alpha, seis.c_str())});
        valueRow(window, frame, 1060,
                 {f.boxes[3], top + 3 * rowPitch, latin(letter.c_str(), resistance.c_str()), {}, "kN"});
        valueRow(window, frame, 1060, {f.boxes[4], top + 4 * rowPitch, greek(beta, ratio.c_str())});
    }
}

// The pry-out of a seismic verification shows the bond strength it took and its N_Rk with it.
constexpr ValueRow seismicPryoutBond[] = {{"Text16", 0, greek("t", "Rk,seis"), {}, "MPa"},
                                          {"Text18", 0, latin("N", "Rk,seis"), {}, "kN"}};
constexpr int seismicPryoutRows = static_cast<int>(std::size(seismicPryoutBond));

} // namespace

SeismicTensionDetails::SeismicTensionDetails(Program& program, const DetailSet& set)
    : DetailWindow(program, set, set.seismicTension, 15, set.seismicTop, panelWidth, set.seismicHeight) {
    windowTitle(*this, "Label153", 2640, 0, "VERIFICA SISMICA:TRAZIONE");
    seismicFrames(*this, 'N',
                  {{"Frame1", 120, 2410, "s", {"Text3", "Text1", "Text4", "Text13", "Text17"}},
                   {"Frame2", 2640, 2410, "c", {"Text2", "Text6", "Text5", "Text7", "Text18"}},
                   {"Frame3", 5160, 2410, "p", {"Text8", "Text10", "Text9", "Text11", "Text19"}},
                   {"Frame4", 7680, 2385, "sp", {"Text12", "Text15", "Text14", "Text16", "Text20"}}});
    focusBox(*this, "Text21", nullptr, 1920, 600);
    for (const auto& [frame, caption] : {std::pair{"Frame1", "Rottura acciaio"},
                                         {"Frame2", "Rottura cono cls"},
                                         {"Frame3", "Rottura combinata"},
                                         {"Frame4", "Rottura splitting"}})
        control(frame).setCaption(caption);
    Load += [this] {
        setCaptions(*this, {{"Label153", "VERIFICA SISMICA:TRAZIONE", "SEISMIC VERIFICATION:TENSION"},
                            {"Frame1", "Rottura acciaio", "Steel failure"},
                            {"Frame2", "Rottura cono cls", "Concrete cone failure"},
                            {"Frame3", "Rottura combinata", "Combined failure"},
                            {"Frame4", "Rottura Splitting", "Splitting failure"}});
    };
    redrawPlanOnPointer({&control("Frame1"), &control("Frame2"), &control("Frame3"), &control("Frame4")});
}

SeismicShearDetails::SeismicShearDetails(Program& program, const DetailSet& set)
    : DetailWindow(program, set, set.seismicShear, 10110, set.seismicTop, 7845,
                   set.seismicHeight + seismicPryoutRows * rowPitch) {
    windowTitle(*this, "Label153", 1680, 0, "VERIFICA SISMICA:TAGLIO");
    seismicFrames(
        *this, 'V',
        {{"Frame1", 120, 2410, "s", {"Text3", "Text1", "Text4", "Text13", "Text17"}},
         {"Frame2", 2640, 2410, "cp", {"Text2", "Text6", "Text5", "Text7", "Text12"}, seismicPryoutBond},
         {"Frame3", 5160, 2410, "c", {"Text8", "Text10", "Text9", "Text11", "Text14"}}});
    focusBox(*this, "Text15", nullptr, 1920, 600);
    for (const auto& [frame, caption] : {std::pair{"Frame1", "Rottura acciaio"},
                                         {"Frame2", "Rottura per Pry-Out"},
                                         {"Frame3", "Rottura bordo"}})
        control(frame).setCaption(caption);
    Load += [this] {
        setCaptions(*this, {{"Label153", "VERIFICA SISMICA:TAGLIO", "SEISMIC VERIFICATION:SHEAR"},
                            {"Frame1", "Rottura acciaio", "Steel failure"},
                            {"Frame2", "Rottura Pry-Out", "Pry-Out failure"},
                            {"Frame3", "Rottura bordo", "Edge failure"}});
    };
    redrawPlanOnPointer({&control("Frame1"), &control("Frame2"), &control("Frame3")});
}

} // namespace tenacor::designer::results
