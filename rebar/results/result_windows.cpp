#include "result_windows.h"

#include "common/language.h"

#include <stdexcept>

namespace tenacor::rebar::results {

using namespace tenacor::forms;

namespace {

constexpr Color windowColour = 0xFFC0C0;
constexpr Color frameColour = 0xFAF3EE;

constexpr ResultBox boxes[] = {
    {"SEd", "Text59", "Text59", 0, 360, "S", "Ed", "kN"},
    {"Asnec", "Text60", "Text60", 0, 840, "A", "s,nec", "mm²"},
    {"Aseff", "Text61", "Text61", 0, 1320, "A", "s,eff", "mm²"},
    {"sigmasd", "Text62", "Text62", 0, 1800, "s", "sd", "MPa", true},
    {"fbd", "Text1", "Text31", 0, 2280, "f", "bd", "MPa"},
    {"lbrqd", "Text2", "Text33", 0, 3000, "l", "b,rqd", "mm"},
    {"lbmin", "Text3", "Text34", 0, 3480, "l", "b,min", "mm"},
    {"l0min", "Text16", "Text47", 0, 3960, "l", "0,min", "mm"},
    {"d0_foro", "Text22", "Text24", 0, 4440, "d", "0", "mm"},
    {"alfa1", "Text4", "Text38", 0, 4920, "a", "1", "", true},
    {"alfa2", "Text5", "Text39", 0, 5400, "a", "2", "", true},
    {"alfa3", "Text6", "Text40", 0, 5880, "a", "3", "", true},
    {"alfa4", "Text7", "Text41", 0, 6360, "a", "4", "", true},
    {"alfa5", "Text8", "Text42", 0, 6840, "a", "5", "", true},
    {"alfa6", "Text14", "Text45", 0, 7320, "a", "6", "", true},
    {"lbd", "Text12", "Text43", 0, 7800, "l", "bd", "mm"},
    {"l0", "Text15", "Text46", 0, 8280, "l", "0", "mm"},
    {"sbarre", "Text13", "Text57", 0, 8760, "s", "", "mm"},
    {"c1barre", "Text44", "Text58", 0, 9240, "c", "1", "mm"},
    {"dstar", "Text18", "Text4", 0, 9720, "d*", "", "mm"},
    {"ESEd", "Text11", "Text1", 1, 360, "S", "Ed", "kN"},
    {"EAseff", "Text10(0)", "Text2", 1, 840, "A", "s,eff", "mm²"},
    {"Esigmasd", "Text9", "Text3", 1, 1320, "s", "sd", "MPa", true},
    {"Efbd", "Text21", "Text48", 1, 1800, "f", "bd", "MPa"},
    {"Elbrqd", "Text23", "Text49", 1, 2520, "l", "b,rqd", "mm"},
    {"El0min", "Text37", "Text56", 1, 3000, "l", "0,min", "mm"},
    {"Ealfa1", "Text25", "Text50", 1, 3480, "a", "1", "", true},
    {"Ealfa2", "Text26", "Text51", 1, 3960, "a", "2", "", true},
    {"Ealfa3", "Text30", "Text52", 1, 4440, "a", "3", "", true},
    {"Ealfa5", "Text32", "Text53", 1, 4920, "a", "5", "", true},
    {"Ealfa6", "Text35", "Text54", 1, 5400, "a", "6", "", true},
    {"El0", "Text36", "Text55", 1, 5880, "l", "0", "mm"},
    {"al", "Text20", "Text5", 2, 360, "a", "l", "mm"},
    {"lv", "Text27", "Text11", 2, 840, "l", "v", "mm"},
    {"copriferro_min", "Text17", "Text20", 2, 1320, "min c", "", "mm"},
    {"NRd", "Text19", "Text18", 2, 1800, "N", "Rd", "kN"},
    {"nbarre", "Text63(1)", "Text63(1)", 2, 2280, "n", "barre", ""},
    {"NtotRd", "Text28", "Text10(0)", 2, 2760, "N", "tot,Rd", "kN"},
    {"Vm", "Text29", "Text9", 2, 3240, "V", "m", "ml"},
};

// Names of the window's frames and labels, top window first.
struct SideNames {
    const char* outer;
    const char* frames[3];
    const char* bondCaption[2]; // post-installed, existing
    const char* bondText[2];
    const char* marks[2]; // l_b,min, l_0,min
    const char* focusBox;
};

constexpr SideNames topNames = {"Frame3",
                                {"Frame1", "Frame2", "Frame4"},
                                {"Label151", "Label149"},
                                {"Label152", "Label150"},
                                {"Label161", "Label162"},
                                "Text24"};
constexpr SideNames bottomNames = {"Frame5",
                                   {"Frame7", "Frame8", "Frame6"},
                                   {"Label153", "Label155"},
                                   {"Label154", "Label156"},
                                   {"Label164", "Label165"},
                                   "Text6"};

const SideNames& names(Side side) {
    return side == Side::Top ? topNames : bottomNames;
}

Font boxFont() {
    Font f = fontOf("Times New Roman", 9.75);
    f.italic = true;
    return f;
}

// A read-only value box in the window's colour, right-aligned.
TextBox& valueBox(Form& form, const std::string& name, Control* frame, int left, int top) {
    auto& box = form.add<TextBox>(name, frame, left, top, 900, 400);
    box.setBorder(false);
    box.setLocked(true);
    box.setEnabled(false);
    box.setBackColor(windowColour);
    box.setFont(boxFont());
    box.setAlignment(Alignment::Right);
    return box;
}

// The symbol of a quantity: its letter with a smaller subscript, left of the box.
void symbol(Form& form, const std::string& name, const std::string& indexName, Control* frame, int right,
            int top, const char* letter, const char* index, bool greek) {
    const int indexWidth = *index == '\0' ? 0 : 90 * static_cast<int>(std::string_view(index).size()) + 60;
    const int letterWidth = 150 * static_cast<int>(std::string_view(letter).size()) + 30;
    auto& main = form.add<Label>("symbol_" + name, frame, right - indexWidth - letterWidth, top + 30,
                                 letterWidth, 300);
    main.setCaption(letter);
    main.setFont(greek ? fontOf("Symbol", 11) : boxFont());
    main.setBackColor(windowColour);
    main.setAlignment(Alignment::Right);
    if (indexWidth == 0) return;
    auto& sub = form.add<Label>(indexName, frame, right - indexWidth, top + 150, indexWidth, 240);
    Font small = fontOf("Times New Roman", 7);
    small.italic = true;
    sub.setFont(small);
    sub.setCaption(index);
    sub.setBackColor(windowColour);
}

Label& unitLabel(Form& form, const std::string& name, Control* frame, int left, int top, const char* unit) {
    auto& label = form.add<Label>("unit_" + name, frame, left, top + 60, 560, 285);
    label.setCaption(unit);
    label.setFont(boxFont());
    label.setBackColor(windowColour);
    return label;
}

Frame& frame(Form& form, const char* name, Control* container, int left, int top, int width, int height) {
    auto& f = form.add<Frame>(name, container, left, top, width, height);
    f.setFont(fontOf("Times New Roman", 12, true));
    f.setBackColor(windowColour);
    return f;
}

// A small box that only passes the arrow and page keys to the scrolling of the main window.
void focusBox(Form& form, const char* name, Control* container, int left, int top) {
    auto& box = form.add<TextBox>(name, container, left, top, 135, 135);
    box.setBorder(false);
    box.setBackColor(windowColour);
}

} // namespace

std::span<const ResultBox> resultBoxes() {
    return boxes;
}

const ResultBox& resultBox(std::string_view name) {
    for (const ResultBox& b : boxes)
        if (name == b.name) return b;
    throw std::out_of_range("no result box " + std::string(name));
}

ResultWindow::ResultWindow(Program& program, const char* name, Side side) : Form(program, name), side_(side) {
    const SideNames& n = names(side);
    setMdiChild(true);
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(windowColour);
    setClientSize(5565, 10650);
    auto& outer = frame(*this, n.outer, nullptr, 0, 0, 5535, 10575);
    Frame* frames[3] = {
        &frame(*this, n.frames[0], &outer, 120, 280, 2600, 10215),
        &frame(*this, n.frames[1], &outer, 2760, 280, 2600, side == Side::Top ? 6435 : 6450),
        &frame(*this, n.frames[2], &outer, 2760, 6750, 2600, 3750),
    };
    for (Frame* f : frames)
        f->setFont(fontOf("Times New Roman", 9.75, true));
    for (const ResultBox& b : boxes) {
        const std::string control = side == Side::Top ? b.topControl : b.bottomControl;
        Frame* f = frames[b.frame];
        valueBox(*this, control, f, 1080, b.top);
        // The subscript of the bar count changes with the language.
        const std::string indexName =
            std::string_view(b.name) == "nbarre" ? "Label21(1)" : "index_" + control;
        symbol(*this, control, indexName, f, 1020, b.top, b.symbol, b.index, b.greek);
        unitLabel(*this, control, f, 2020, b.top, b.unit);
    }
    // The bond rows: a caption and the bond condition of the bars.
    const int bondTop[2] = {2730, 2280};
    for (int i = 0; i < 2; ++i) {
        auto& caption = add<Label>(n.bondCaption[i], frames[i], 120, bondTop[i], 1500, 255);
        auto& text = add<Label>(n.bondText[i], frames[i], 1620, bondTop[i], 900, 255);
        for (Label* l : {&caption, &text}) {
            l->setBackColor(windowColour);
            l->setFont(boxFont());
        }
        caption.setCaption("Aderenza:");
        text.setCaption("Buona");
    }
    const char* markedRows[2] = {"lbmin", "l0min"};
    for (int i = 0; i < 2; ++i) {
        auto& mark = add<Label>(n.marks[i], frames[0], 1990, resultBox(markedRows[i]).top, 120, 255);
        mark.setCaption("*");
        mark.setBackColor(windowColour);
        mark.setFont(fontOf("Times New Roman", 9.75, true));
        mark.setVisible(false);
    }
    focusBox(*this, n.focusBox, frames[2], 2400, 3600);
    Load += [this] { setUpOnLoad(); };
}

TextBox& ResultWindow::box(std::string_view name) const {
    const ResultBox& b = resultBox(name);
    return control<TextBox>(side_ == Side::Top ? b.topControl : b.bottomControl);
}

Label& ResultWindow::aderenza() const {
    return control<Label>(names(side_).bondText[0]);
}

Label& ResultWindow::Eaderenza() const {
    return control<Label>(names(side_).bondText[1]);
}

Label& ResultWindow::asterisco_lbmin() const {
    return control<Label>(names(side_).marks[0]);
}

Label& ResultWindow::asterisco_l0min() const {
    return control<Label>(names(side_).marks[1]);
}

void ResultWindow::clear() {
    // Every box, the lever arm, the shift and the bar count too: a window left open must not show
    // a value of an earlier run beside the emptied ones.
    for (const ResultBox& b : boxes)
        box(b.name).setText("");
    const int code = common::lingua(program());
    if (code == common::Italian || code == common::English) {
        const std::string bond = common::byLanguage(code, "Buona", "Good");
        aderenza().setCaption(bond);
        Eaderenza().setCaption(bond);
    }
}

void ResultWindow::setUpOnLoad() {
    const int code = common::lingua(program());
    if (code != common::Italian && code != common::English) return;
    const SideNames& n = names(side_);
    auto text = [code](const char* italian, const char* english) {
        return common::byLanguage(code, italian, english);
    };
    control(n.outer).setCaption(side_ == Side::Top ? text("Armatura superiore", "Top reinforcement")
                                                   : text("Armatura inferiore", "Bottom reinforcement"));
    control(n.frames[0]).setCaption(text("Armatura post-installata", "Post-installed rebar"));
    control(n.frames[1]).setCaption(text("Armatura esistente", "Cast-in-place rebars"));
    control(n.frames[2]).setCaption(text("Risultati", "Results"));
    for (const char* caption : n.bondCaption)
        control(caption).setCaption(text("Aderenza:", "Bond condition:"));
    control("Label21(1)").setCaption(text("barre", "bars"));
}

DatiCertR::DatiCertR(Program& program) : Form(program, Name) {
    setMdiChild(true);
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(windowColour);
    setClientSize(11130, 2100);
    Frame9.setFont(fontOf("Times New Roman", 12, true));
    Frame9.setBackColor(windowColour);
    Frame9.setCaption("Dati certificazione (Tabella 3-4 Allegato 5)        ");
    Label172.setCaption("Armatura superiore post-installata:");
    Label180.setCaption("Armatura inferiore post-installata:");
    Label6.setCaption("Acciaio barre:");
    // The row captions are long: a smaller type keeps them on one line before the first symbol.
    for (Label* l : {&Label172, &Label180, &Label6}) {
        Font caption = fontOf("Times New Roman", 8.25);
        caption.italic = true;
        l->setFont(caption);
        l->setBackColor(windowColour);
        l->move(60, l->top(), 2900, l->height());
    }
    struct Place {
        TextBox* box;
        const char* letter;
        const char* index;
        const char* unit;
        bool greek;
    };
    const Place places[] = {
        {&lbmin_cert_sup, "l", "b,min*", "mm", false}, {&l0min_cert_sup, "l", "0,min*", "mm", false},
        {&lmax_sup, "l", "max", "mm", false},          {&fbd_cert_sup, "f", "bd", "MPa", false},
        {&lbmin_cert_inf, "l", "b,min*", "mm", false}, {&l0min_cert_inf, "l", "0,min*", "mm", false},
        {&lmax_inf, "l", "max", "mm", false},          {&fbd_cert_inf, "f", "bd", "MPa", false},
        {&fyk_cert, "f", "y,k", "MPa", false},         {&gammas_cert, "g", "s", "", true},
    };
    for (const Place& p : places) {
        TextBox& box = *p.box;
        box.setBorder(false);
        box.setLocked(true);
        box.setEnabled(false);
        box.setBackColor(windowColour);
        box.setFont(boxFont());
        box.setAlignment(Alignment::Right);
        symbol(*this, box.name(), "index_" + box.name(), &Frame9, box.left() - 40, box.top(), p.letter,
               p.index, p.greek);
        unitLabel(*this, box.name(), &Frame9, box.left() + 940, box.top(), p.unit)
            .move(box.left() + 940, box.top() + 60, 420, 285);
    }
    Command6.setCaption("Chiudi");
    Command6.setBackColor(frameColour);
    Command6.Click += [this] { hideResultWindows(this->program()); };
    Image12.setPicture("immagini/aiuto.png");
    Image12.setStretch(true);
    Image12.setMousePointer(MousePointer::Hand);
    Image12.Click += [this] {
        const int code = common::lingua(this->program());
        if (code == common::Italian || code == common::English)
            this->program().form(code == common::Italian ? "Help14R" : "Help14REN").show();
    };
    Text2.setBorder(false);
    Text2.setBackColor(windowColour);
    Load += [this] { setUpOnLoad(); };
}

void DatiCertR::clear() {
    for (TextBox* box : valueBoxes())
        box->setText("");
}

void DatiCertR::setUpOnLoad() {
    const int code = common::lingua(program());
    if (code != common::Italian && code != common::English) return;
    auto text = [code](const char* italian, const char* english) {
        return common::byLanguage(code, italian, english);
    };
    Frame9.setCaption(text("Dati certificazione (Tabella 3-4 Allegato 5)        ",
                           "Certification data (Table 3-4 Annex 5)        "));
    Label172.setCaption(text("Armatura superiore post-installata:", "Top Post-installed Rebar:"));
    Label180.setCaption(text("Armatura inferiore post-installata:", "Bottom Post-installed Rebar:"));
    Label6.setCaption(text("Acciaio barre:", "Steel of rebar:"));
    Command6.setCaption(text("Chiudi", "Close"));
}

void defineWindows(Program& program) {
    program.define<Risultatisup>();
    program.define<Risultatiinf>();
    program.define<DatiCertR>();
}

// A window inside the main window shows as it loads; the result windows come into being hidden,
// and only "Dettagli" shows them.
template <class Window>
Window& existing(Program& program) {
    const bool loaded = program.isLoaded(Window::Name);
    auto& window = program.form<Window>();
    if (!loaded) window.hide();
    return window;
}

void clearResultWindows(Program& program) {
    existing<DatiCertR>(program).clear();
    existing<Risultatisup>(program).clear();
    existing<Risultatiinf>(program).clear();
}

void mostra_dettagli(Program& program) {
    auto& top = program.form<Risultatisup>();
    if (top.visible()) {
        hideResultWindows(program);
        return;
    }
    auto& bottom = program.form<Risultatiinf>();
    auto& certification = program.form<DatiCertR>();
    top.show();
    bottom.show();
    certification.show();
    certification.move(0, 0);
    top.move(0, 2100);
    bottom.move(5570, 2100);
}

void hideResultWindows(Program& program) {
    for (const char* name : {DatiCertR::Name, Risultatisup::Name, Risultatiinf::Name})
        if (Form* f = program.loaded(name)) f->hide();
}

} // namespace tenacor::rebar::results
