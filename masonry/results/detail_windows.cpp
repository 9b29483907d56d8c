// The masonry detail windows: tension, shear and certification data, each a column of labelled
// boxes per frame.
#include "detail_windows.h"

#include "common/looks.h"
#include "result_window_looks.h"
#include "results_windows.h"

namespace tenacor::masonry::results {

using namespace tenacor::forms;

DetailWindow::DetailWindow(Program& program, const char* name) : Form(program, name) {}

// Adds up to three controls whose names hang together: the box under its own name, and the labels
// as "symbol" and "unit" plus that name. Ancoraggi88 finds the labels again by these names, so the
// prefixes must not change here alone.
TextBox& DetailWindow::addRow(Frame& frame, const char* name, int top, const char* symbol, const char* unit) {
    // From the frame's border line leftwards: the unit ("N/mm²" the widest), the box, wide enough
    // for a grouped value with its sign in its bold face, and the symbol in what is left, which
    // the wider frames give to their longer symbols ("NRk,pb").
    constexpr int unitWidth = 570, boxWidth = 960, gap = 15;
    // In a frame 2410 wide the unit starts at 2410 - 45 - 570 = 1795, the box at 1795 - 15 - 960 =
    // 820, and the symbol has 820 - 100 = 720. In one 2670 wide the box starts at 1080 and the
    // symbol has 980.
    const int unitLeft = frame.width() - 45 - unitWidth;
    const int boxLeft = unitLeft - gap - boxWidth;
    Label& s = add<Label>(std::string("symbol") + name, &frame, 100, top + 30, boxLeft - 100, 300);
    s.setCaption(symbol);
    s.setFont(fontOf("Times New Roman", 11, true));
    s.setBackColor(neutral);
    TextBox& box = add<TextBox>(name, &frame, boxLeft, top, boxWidth, 345);
    resultStyle(box, false);
    // Font and background come after resultStyle so that they win over what it sets.
    box.setFont(fontOf("Times New Roman", 11, true));
    box.setBackColor(colors::white);
    // A row with no unit gets no unit label, so there is no control of that name to look up. The
    // room for it stays free, which keeps the boxes of a frame in one line.
    if (*unit != '\0') {
        Label& u = add<Label>(std::string("unit") + name, &frame, unitLeft, top + 30, unitWidth, 300);
        u.setCaption(unit);
        u.setFont(fontOf("Times New Roman", 10));
        u.setBackColor(neutral);
    }
    return box;
}

namespace {

struct DetailRow {
    const char* box;
    const char* symbol;
    const char* unit;
};

// Lays the rows from first downwards in the order of the list. Nothing checks the frame's height:
// the last row ends at first + 480 * (rows - 1) + 345, and that must stay inside the frame.
void column(DetailWindow& window, Frame& frame, int first, std::initializer_list<DetailRow> lines,
            TextBox& (DetailWindow::*append)(Frame&, const char*, int, const char*, const char*)) {
    int top = first;
    for (const DetailRow& r : lines) {
        (window.*append)(frame, r.box, top, r.symbol, r.unit);
        // With boxes 345 high, a step of 480 leaves 135 between rows.
        top += 480;
    }
}

} // namespace

Ancoraggi44::Ancoraggi44(Program& program) : DetailWindow(program, Name) {
    // Down to the shear details, which "Dettagli" puts at 1920 + 4500 = 6420.
    baseDetailWindow(*this, detailsWidth, 4500);
    auto append = &DetailWindow::addRow;
    // Box names are unique only within one window. Text3 is NRk,s here, but VgSd in the shear
    // details, so a value must be read or written through the right window.
    column(*this, Frame1, 360,
           {{"Text3", "NRk,s", "kN"},
            {"Text1", "γMs", ""},
            {"Text4", "NRd,s", "kN"},
            {"Text13", "NhSd", "kN"},
            {"Text14", "βN,s", ""}},
           append);
    column(*this, Frame3, 600,
           {{"Text21", "NRk,p", "kN"},
            {"Text7", "αj", ""},
            {"Text22", "γMm", ""},
            {"Text23", "NRd,p", "kN"},
            {"Text9", "NhSd", "kN"},
            {"Text17", "βN,p", ""}},
           append);
    column(*this, Frame2, 360,
           {{"Text2", "NRk,b", "kN"},
            {"Text5", "αj", ""},
            {"Text6", "αg,N", ""},
            {"Text57", "γMm", ""},
            {"Text59", "NRd,b", "kN"},
            {"Text8", "NgSd", "kN"},
            {"Text19", "βN,b", ""}},
           append);
    // The longest column here: eight rows from 300 end at 300 + 480 * 7 + 345 = 4005, inside the
    // frame's 4335.
    column(*this, Frame4, 300,
           {{"Text27", "Ao", "cm²"},
            {"Text28", "Av", "cm²"},
            {"Text49", "fvk0", "MPa"},
            {"Text35", "NRk,pb", "kN"},
            {"Text36", "γMm", ""},
            {"Text37", "NRd,pb", "kN"},
            {"Text10", "NgSd", "kN"},
            {"Text25", "βN,pb", ""}},
           append);
    // Two boxes that carry no value.
    for (const char* spare : {"Text12", "Text26"}) {
        // Text12 lies in Frame3, the other directly on the window. The std::string makes this a
        // comparison of text; two plain char pointers would compare addresses.
        TextBox& b = add<TextBox>(spare, spare == std::string("Text12") ? &Frame3 : nullptr, 2040, 0, 10, 10);
        b.setVisible(false);
    }
    Label& subscript = add<Label>("Label143", &Frame4, 1000, 0, 10, 10);
    subscript.setVisible(false);
    subscript.setCaption("o");
    frames(*this, {&Frame1, &Frame3, &Frame2, &Frame4});
    // The Italian captions set from here on are starting texts, which the Load handler replaces
    // according to the language.
    Label153.setFont(fontOf("Times New Roman", 15.75, true));
    Label153.setBackColor(neutral);
    Label153.setCaption("TRAZIONE");
    Command1.setCaption("Chiudi Dettagli");
    button(Command1);
    Frame1.setCaption("Rottura acciaio");
    Frame3.setCaption("Rottura Pull-out");
    Frame2.setCaption("Rottura mattone");
    Frame4.setCaption("Rottura Pull-out mattone");
    Load += [this] {
        textsByLanguage(*this, {{"Command1", "Chiudi Dettagli", "Close details"},
                                {"Label153", "TRAZIONE", " TENSION"},
                                {"Frame1", "Rottura acciaio", "Steel failure"},
                                {"Frame3", "Rottura pull-out", "Pull-out failure"},
                                {"Frame2", "Rottura mattone", "Brick breakout failure"},
                                {"Frame4", "Rottura pull-out mattone", "Pull out of brick failure"},
                                {"Label143", "o", "h"}});
    };
    // Closing the tension details closes the certification data and, when shown, the shear details.
    Command1.Click += [this] {
        // The program and the shear flag are taken into locals before the unload, so that nothing
        // after unload(*this) reads a member of this window.
        Program& p = this->program();
        // The null test must come first, as the shear window may not be loaded. One that is loaded
        // but hidden counts as not shown and is left alone.
        const bool shear = p.loaded(Ancoraggi22::Name) != nullptr && p.loaded(Ancoraggi22::Name)->visible();
        p.unload(*this);
        p.unload(Ancoraggi88::Name);
        p.form(Ancoraggi88::Name).hide();
        // The loads window is opened from the certification data, so it goes away together with
        // it.
        p.form(Soll::Name).hide();
        if (shear) {
            p.unload(Ancoraggi22::Name);
            p.form(Ancoraggi88::Name).hide();
        }
    };
    redrawOnMove(*this, {&Frame1, &Frame2, &Frame3, &Frame4}, false);
}

// Built like the tension details, but taller: the height of 6420 has to hold Frame8, which is 6255
// high and starts at 0.
Ancoraggi22::Ancoraggi22(Program& program) : DetailWindow(program, Name) {
    baseDetailWindow(*this, detailsWidth, 6420);
    auto append = &DetailWindow::addRow;
    column(*this, Frame6, 360,
           {{"Text47", "VRk,s", "kN"},
            {"Text48", "γMs,V", ""},
            {"Text49", "VRd,s", "kN"},
            {"Text13", "VhSd", "kN"},
            {"Text17", "βV,s", ""}},
           append);
    column(*this, Frame7, 600,
           {{"Text2", "VRk,b", "kN"},
            {"Text5", "αj", ""},
            {"Text6", "αg,V", ""},
            {"Text57", "γMm", ""},
            {"Text59", "VRd,b", "kN"},
            {"Text8", "VgSd", "kN"},
            {"Text19", "βV,b", ""}},
           append);
    // Twelve rows make this the longest column, so it starts higher than the others: 240 + 480 *
    // 11 + 345 = 5865, inside the frame's 6255.
    column(*this, Frame8, 240,
           {{"Text73", "k", ""},
            {"Text74", "dnom", "mm"},
            {"Text75", "hef", "mm"},
            {"Text76", "fb", "N/mm²"},
            {"Text77", "c1", "mm"},
            {"Text82", "VRk,c", "kN"},
            {"Text1", "αj", ""},
            {"Text18", "αg,V", ""},
            {"Text83", "γMm,V", ""},
            {"Text84", "VRd,c", "kN"},
            {"Text3", "VgSd", "kN"},
            {"Text12", "βV,c", ""}},
           append);
    column(*this, Frame4, 360,
           {{"Text27", "Ao/2", "cm²"},
            {"Text16", "fvk0", "MPa"},
            {"Text35", "VRk,pb", "kN"},
            {"Text36", "γMm,V", ""},
            {"Text37", "VRd,pb", "kN"},
            {"Text15", "VgSd", "kN"},
            {"Text25", "βV,pb", ""}},
           append);
    TextBox& spare = add<TextBox>("Text14", nullptr, 1800, 960, 10, 10);
    spare.setVisible(false);
    Label& subscript = add<Label>("Label45", &Frame4, 1000, 0, 10, 10);
    subscript.setVisible(false);
    subscript.setCaption("o");
    // This caption has no entry in the Load table below, so it is "ef" in both languages.
    Label& ef = add<Label>("Label145", &Frame8, 1000, 0, 10, 10);
    ef.setVisible(false);
    ef.setCaption("ef");
    frames(*this, {&Frame6, &Frame7, &Frame8, &Frame4});
    Label44.setFont(fontOf("Times New Roman", 15.75, true));
    Label44.setBackColor(neutral);
    Label44.setCaption("TAGLIO");
    Command1.setCaption("Chiudi Dettagli");
    button(Command1);
    Frame6.setCaption("Rottura acciaio");
    Frame7.setCaption("Rottura locale mattone");
    // The edge frame's caption has three writers: this line, the Load handler and nameEdge, which
    // appends the edge. Load writes the plain text, so an edge name must be set after it to last.
    Frame8.setCaption("Rottura bordo ");
    Frame4.setCaption("Rottura estraz. mattone");
    Load += [this] {
        textsByLanguage(*this, {{"Command1", "Chiudi Dettagli", "Close details"},
                                {"Label44", "TAGLIO", " SHEAR"},
                                {"Frame6", "Rottura acciaio", "Steel failure"},
                                {"Frame7", "Rottura locale mattone", "Local brick failure"},
                                {"Frame8", "Rottura bordo", "Edge failure"},
                                {"Frame4", "Rottura estraz. mattone", "Pushing out of brick"},
                                {"Label45", "o", "h"}});
    };
    // Closes the shear details with the certification data and the loads window, but leaves the
    // tension details open. The close button of the tension window, in contrast, takes the shear
    // details along.
    Command1.Click += [this] {
        Program& p = this->program();
        p.unload(*this);
        p.unload(Ancoraggi88::Name);
        p.form(Ancoraggi88::Name).hide();
        p.form(Soll::Name).hide();
        // Also wipes the plan in the results window, which stays blank until it is drawn again.
        p.form<Ancoraggi33>().Picture1.canvas().cls();
    };
    redrawOnMove(*this, {&Frame4, &Frame6, &Frame7, &Frame8}, false);
}

Ancoraggi88::Ancoraggi88(Program& program) : DetailWindow(program, Name) {
    // Down to the details, which "Dettagli" puts at 1920.
    baseDetailWindow(*this, detailsWidth, 1920);
    DetailWindow& self = *this;
    // The upper row of the frame; the same index in the next array is the box below it, in the
    // same column.
    const DetailRow before[] = {
        {"Text14", "MRk,s", "Nm"}, {"Text17", "scr,N", "mm"}, {"Text16", "ccr,N", "mm"}};
    const DetailRow second[] = {{"Text1", "d0", "mm"}, {"Text62", "scr,V", "mm"}, {"Text63", "ccr,V", "mm"}};
    for (int i = 0; i < 3; ++i) {
        // addRow places boxes against the right edge of the frame, so all three of a row first
        // land on the same spot. The moves below spread them out.
        TextBox& a = self.addRow(Frame3, before[i].box, 420, before[i].symbol, before[i].unit);
        TextBox& b = self.addRow(Frame3, second[i].box, 1020, second[i].symbol, second[i].unit);
        // Three columns in the frame: symbol, box and unit closer together.
        for (TextBox* box : {&a, &b}) {
            // One column spans 80 to 1975 and the next starts at 80 + 1940 = 2020. For i = 2 the
            // symbol stands at 3960, the box at 4580 and the unit at 5555, ending at 5855 inside
            // the frame's 5955.
            const int shift = 1940 * i;
            const struct {
                const char* prefix;
                int left, width;
            } parts[] = {{"symbol", 80, 620}, {"", 700, 960}, {"unit", 1675, 300}};
            for (const auto& part : parts) {
                // The empty prefix gives the box itself, the others its two labels. All six rows
                // therefore need a unit, or the lookup would ask for a label that addRow did not
                // add.
                Control& c = control(std::string(part.prefix) + box->name());
                // Only left and width change. The top and height from addRow stay, with the labels
                // 30 lower than the box.
                c.move(part.left + shift, c.top(), part.width, c.height());
            }
        }
    }
    // The one box open to typing passes its keys to the scrolling of the document area.
    TextBox& scrolling = add<TextBox>("Text3", nullptr, 2160, 120, 10, 10);
    scrolling.setBorder(false);
    scrolling.setVisible(false);
    frames(*this, {&Frame3});
    Frame3.setCaption("Dati Certificazione");
    Command10.setCaption("Sollecitazioni");
    button(Command10);
    // Set after button() so that this colour is the one that remains.
    Command10.setBackColor(rgb(192, 192, 255));
    Load += [this] {
        textsByLanguage(*this, {{"Frame3", "Dati Certificazione", "Certification Data"},
                                {"Command10", "Sollecitazioni", "Loads"}});
    };
    Command10.Click += [this] {
        Soll& loadsWindow = this->program().form<Soll>();
        loadsWindow.show();
        loadsWindow.move(0, 0);
        // Comes last, so that the receiver finds the window already shown and moved to the corner.
        resultEvents(this->program()).loadsWindowShown(loadsWindow);
    };
    redrawOnMove(*this, {&Frame3}, false);
}

} // namespace tenacor::masonry::results
