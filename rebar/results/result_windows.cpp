/*
 * Builds the three windows that show the results: one for the top bars, one for the bottom bars
 * and a strip of certification data above them. One table gives each quantity a key, a place and a
 * control name in either result window; the constructor lays out the controls from it and box()
 * finds them again by key. On Load the captions change to the program's language.
 * clearResultWindows creates the windows hidden where needed and empties them, while
 * mostra_dettagli shows or hides the three together.
 */
#include "result_windows.h"

#include "common/language.h"
#include "rebar/help/help_windows.h"

#include <algorithm>
#include <stdexcept>

namespace tenacor::rebar::results {

using namespace tenacor::forms;

namespace {

constexpr Color windowColour = 0xFFC0C0;
constexpr Color frameColour = 0xFAF3EE;

// The rows of a frame, one box each, so close that the three windows stand in the document area
// of a 1366 x 768 screen together without scrolling: DatiCertR across the top, the two result
// windows below it (9420 twips in all).
constexpr int firstRow = 270; // twips below the frame's top
// The pitch exceeds the box height by 20 twips, so neighbouring rows do not touch. A larger pitch
// lengthens the frame heights derived below.
constexpr int rowPitch = 340;
constexpr int boxHeight = 320;
constexpr int rowTop(int row) {
    // Rows count from 0 within their own frame: row 0 stands at 270, row 6 at 270 + 6 × 340 = 2310
    // and row 20 at 7070.
    return firstRow + row * rowPitch;
}

// The bond rows of the post-installed and of the existing bars, between f_bd and l_b,rqd.
constexpr int bondRow[2] = {5, 4};

// Each entry holds the key, the control name in the top and in the bottom window, the frame index,
// the top within that frame, then letter, subscript, unit and, where set, the Greek flag. The same
// control name can mean different quantities: Text1 is fbd in the top window but ESEd in the
// bottom one, so look boxes up by key. Frame 0 leaves row 5 free and frame 1 row 4, for the bond
// captions.
constexpr ResultBox boxes[] = {
    {"SEd", "Text59", "Text59", 0, rowTop(0), "S", "Ed", "kN"},
    {"Asnec", "Text60", "Text60", 0, rowTop(1), "A", "s,nec", "mm²"},
    {"Aseff", "Text61", "Text61", 0, rowTop(2), "A", "s,eff", "mm²"},
    {"sigmasd", "Text62", "Text62", 0, rowTop(3), "s", "sd", "MPa", true},
    {"fbd", "Text1", "Text31", 0, rowTop(4), "f", "bd", "MPa"},
    {"lbrqd", "Text2", "Text33", 0, rowTop(6), "l", "b,rqd", "mm"},
    {"lbmin", "Text3", "Text34", 0, rowTop(7), "l", "b,min", "mm"},
    {"l0min", "Text16", "Text47", 0, rowTop(8), "l", "0,min", "mm"},
    {"d0_foro", "Text22", "Text24", 0, rowTop(9), "d", "0", "mm"},
    {"alfa1", "Text4", "Text38", 0, rowTop(10), "a", "1", "", true},
    {"alfa2", "Text5", "Text39", 0, rowTop(11), "a", "2", "", true},
    {"alfa3", "Text6", "Text40", 0, rowTop(12), "a", "3", "", true},
    {"alfa4", "Text7", "Text41", 0, rowTop(13), "a", "4", "", true},
    {"alfa5", "Text8", "Text42", 0, rowTop(14), "a", "5", "", true},
    {"alfa6", "Text14", "Text45", 0, rowTop(15), "a", "6", "", true},
    {"lbd", "Text12", "Text43", 0, rowTop(16), "l", "bd", "mm"},
    {"l0", "Text15", "Text46", 0, rowTop(17), "l", "0", "mm"},
    {"sbarre", "Text13", "Text57", 0, rowTop(18), "s", "", "mm"},
    {"c1barre", "Text44", "Text58", 0, rowTop(19), "c", "1", "mm"},
    {"dstar", "Text18", "Text4", 0, rowTop(20), "d*", "", "mm"},
    {"ESEd", "Text11", "Text1", 1, rowTop(0), "S", "Ed", "kN"},
    {"EAseff", "Text10(0)", "Text2", 1, rowTop(1), "A", "s,eff", "mm²"},
    {"Esigmasd", "Text9", "Text3", 1, rowTop(2), "s", "sd", "MPa", true},
    {"Efbd", "Text21", "Text48", 1, rowTop(3), "f", "bd", "MPa"},
    {"Elbrqd", "Text23", "Text49", 1, rowTop(5), "l", "b,rqd", "mm"},
    {"El0min", "Text37", "Text56", 1, rowTop(6), "l", "0,min", "mm"},
    {"Ealfa1", "Text25", "Text50", 1, rowTop(7), "a", "1", "", true},
    {"Ealfa2", "Text26", "Text51", 1, rowTop(8), "a", "2", "", true},
    {"Ealfa3", "Text30", "Text52", 1, rowTop(9), "a", "3", "", true},
    {"Ealfa5", "Text32", "Text53", 1, rowTop(10), "a", "5", "", true},
    {"Ealfa6", "Text35", "Text54", 1, rowTop(11), "a", "6", "", true},
    {"El0", "Text36", "Text55", 1, rowTop(12), "l", "0", "mm"},
    {"al", "Text20", "Text5", 2, rowTop(0), "a", "l", "mm"},
    {"lv", "Text27", "Text11", 2, rowTop(1), "l", "v", "mm"},
    {"copriferro_min", "Text17", "Text20", 2, rowTop(2), "min c", "", "mm"},
    {"NRd", "Text19", "Text18", 2, rowTop(3), "N", "Rd", "kN"},
    {"nbarre", "Text63(1)", "Text63(1)", 2, rowTop(4), "n", "barre", ""},
    {"NtotRd", "Text28", "Text10(0)", 2, rowTop(5), "N", "tot,Rd", "kN"},
    {"Vm", "Text29", "Text9", 2, rowTop(6), "V", "m", "ml"},
};

// The frames: the post-installed bars' 21 rows on the left; the existing bars' 13 rows and the
// results' 7 rows stacked on the right.
constexpr int innerFrameTop = 280;
// Runs from the frame's top to 60 twips below its last box: 21 rows give 7070 + 320 + 60 = 7450,
// 13 rows 4730 and 7 rows 2690. The row counts are written out here and again in the constructor,
// so a new row in the table means changing both.
constexpr int frameHeight(int rows) {
    return rowTop(rows - 1) + boxHeight + 60;
}
// 280 + 4730 + 30 = 5040, which leaves a gap of 30 twips under the frame of the existing bars.
constexpr int resultsFrameTop = innerFrameTop + frameHeight(13) + 30;
constexpr int outerFrameHeight = innerFrameTop + frameHeight(21) + 60;
constexpr int windowHeight = outerFrameHeight + 40;
// Both sides come to 7730, so the right column has no room to spare: one more row there stops the
// build unless the left column grows too.
static_assert(resultsFrameTop + frameHeight(7) <= innerFrameTop + frameHeight(21));

// DatiCertR's three rows, and its height, which places the result windows below it.
constexpr int certificationRowTop[3] = {300, 720, 1140};
// 1140 + 320 + 70 = 1530 for the frame and 1560 for the window; mostra_dettagli uses the latter as
// the top of the two result windows.
constexpr int certificationFrameHeight = 1140 + boxHeight + 70;
constexpr int certificationHeight = certificationFrameHeight + 30;

// Names of the window's frames and labels, top window first.
struct SideNames {
    const char* outer;
    // Post-installed bars, existing bars, results: the order that the frame index of a ResultBox
    // refers to.
    const char* frames[3];
    const char* bondCaption[2]; // post-installed, existing
    const char* bondText[2];
    // Kept in the order of markedRows in the constructor; the asterisco_ accessors depend on it.
    const char* marks[2]; // l_b,min, l_0,min
    const char* focusBox;
};

// The names serve both to create the controls and to look them up later, so a name changed here
// changes in both places. They must not clash with the top control names in the table, since both
// kinds live in the same window.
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

// Any side other than Top gets the bottom names.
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
    auto& box = form.add<TextBox>(name, frame, left, top, 900, boxHeight);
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
    // Widths are estimated from the character count, not measured: "b,rqd" has 5 characters and
    // gets 5 × 90 + 60 = 510 twips, its letter "l" gets 180, and with right = 1020 the letter
    // starts at 330. The count is in bytes, so a letter outside ASCII would get too much width.
    const int indexWidth = *index == '\0' ? 0 : 90 * static_cast<int>(std::string_view(index).size()) + 60;
    const int letterWidth = 150 * static_cast<int>(std::string_view(letter).size()) + 30;
    auto& main = form.add<Label>("symbol_" + name, frame, right - indexWidth - letterWidth, top + 20,
                                 letterWidth, 280);
    main.setCaption(letter);
    // The Symbol font draws Latin codes as Greek letters, so "s" appears as sigma, "a" as alpha
    // and "g" as gamma.
    main.setFont(greek ? fontOf("Symbol", 11) : boxFont());
    main.setBackColor(windowColour);
    main.setAlignment(Alignment::Right);
    // Without a subscript no second label exists, so looking up the index name of such a quantity,
    // sbarre for instance, finds nothing.
    if (indexWidth == 0) return;
    auto& sub = form.add<Label>(indexName, frame, right - indexWidth, top + 130, indexWidth, 210);
    Font small = fontOf("Times New Roman", 7);
    small.italic = true;
    sub.setFont(small);
    sub.setCaption(index);
    sub.setBackColor(windowColour);
}

Label& unitLabel(Form& form, const std::string& name, Control* frame, int left, int top, const char* unit) {
    // The label is created even for an empty unit. It is returned so that a caller can move it, as
    // DatiCertR does to make it narrower.
    auto& label = form.add<Label>("unit_" + name, frame, left, top + 40, 560, 260);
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

// A small box that only passes the arrow and page keys to the scrolling of the main window. It
// takes no typing, and so shows no caret: nothing in a window of results is to be edited.
void focusBox(TextBox& box) {
    // Unlike valueBox, this leaves the box enabled, because a disabled control cannot take the
    // focus and would get no keys.
    box.setBorder(false);
    box.setBackColor(windowColour);
    box.setLocked(true);
}

} // namespace

// The span refers to a constant array with static storage, so callers may keep it.
std::span<const ResultBox> resultBoxes() {
    return boxes;
}

const ResultBox& resultBox(std::string_view name) {
    for (const ResultBox& b : boxes)
        if (name == b.name) return b;
    // The keys are literals in the code, so an unknown one is a programming mistake and ends in an
    // exception instead of an empty result.
    throw std::out_of_range("no result box " + std::string(name));
}

// Both sides share this constructor and its layout; only the control names differ, taken from
// SideNames and from the matching column of the table.
ResultWindow::ResultWindow(Program& program, const char* name, Side side) : Form(program, name), side_(side) {
    const SideNames& n = names(side);
    setMdiChild(true);
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(windowColour);
    setClientSize(5565, windowHeight);
    auto& outer = frame(*this, n.outer, nullptr, 0, 0, 5535, outerFrameHeight);
    // The inner frames are placed relative to the outer one. The left column ends at 120 + 2600 =
    // 2720 and the right one starts at 2760.
    Frame* frames[3] = {
        &frame(*this, n.frames[0], &outer, 120, innerFrameTop, 2600, frameHeight(21)),
        &frame(*this, n.frames[1], &outer, 2760, innerFrameTop, 2600, frameHeight(13)),
        &frame(*this, n.frames[2], &outer, 2760, resultsFrameTop, 2600, frameHeight(7)),
    };
    for (Frame* f : frames)
        f->setFont(fontOf("Times New Roman", 9.75, true));
    for (const ResultBox& b : boxes) {
        const std::string control = side == Side::Top ? b.topControl : b.bottomControl;
        Frame* f = frames[b.frame];
        // Within the 2600 twips of a frame the symbol ends at 1020, the box runs from 1080 to 1980
        // and the unit from 2020 to 2580.
        valueBox(*this, control, f, 1080, b.top);
        // The subscript of the bar count changes with the language.
        const std::string indexName =
            std::string_view(b.name) == "nbarre" ? "Label21(1)" : "index_" + control;
        // The bar count's subscript gets a fixed name because setUpOnLoad looks it up to translate
        // it; that name is the same in both windows.
        symbol(*this, control, indexName, f, 1020, b.top, b.symbol, b.index, b.greek);
        unitLabel(*this, control, f, 2020, b.top, b.unit);
    }
    // The bond rows: a caption and the bond condition of the bars.
    for (int i = 0; i < 2; ++i) {
        // The index selects both the frame and its free row: i = 0 puts the text at 270 + 5 × 340
        // + 40 = 2010 among the post-installed bars, i = 1 at 1670 among the existing ones.
        const int top = rowTop(bondRow[i]) + 40;
        auto& caption = add<Label>(n.bondCaption[i], frames[i], 120, top, 1500, 255);
        auto& text = add<Label>(n.bondText[i], frames[i], 1620, top, 900, 255);
        for (Label* l : {&caption, &text}) {
            l->setBackColor(windowColour);
            l->setFont(boxFont());
        }
        caption.setCaption("Aderenza:");
        text.setCaption("Buona");
    }
    const char* markedRows[2] = {"lbmin", "l0min"};
    for (int i = 0; i < 2; ++i) {
        // Takes its height from the table, so the mark follows its row, and stands 10 twips right
        // of the value box. It starts hidden and is reached through the asterisco_ accessors.
        auto& mark = add<Label>(n.marks[i], frames[0], 1990, resultBox(markedRows[i]).top, 120, 255);
        mark.setCaption("*");
        mark.setBackColor(windowColour);
        mark.setFont(fontOf("Times New Roman", 9.75, true));
        mark.setVisible(false);
    }
    // Sits at the right end of the last results row, clear of the value box there.
    focusBox(add<TextBox>(n.focusBox, frames[2], 2400, rowTop(6) + 60, 135, 135));
    // Translation waits for Load, when the controls it looks up by name have all been added.
    Load += [this] { setUpOnLoad(); };
}

TextBox& ResultWindow::box(std::string_view name) const {
    // The same key works for both windows, so callers need not know the control names. A misspelt
    // key throws from resultBox before any control is looked up.
    const ResultBox& b = resultBox(name);
    return control<TextBox>(side_ == Side::Top ? b.topControl : b.bottomControl);
}

Label& ResultWindow::aderenza() const {
    // Index 0 is the bond text of the post-installed bars, index 1, used by Eaderenza, that of the
    // existing bars.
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
    // The language is read again on each call. A code other than Italian or English leaves the
    // bond texts as they were, while the boxes are emptied in any case.
    const int code = common::lingua(program());
    if (code == common::Italian || code == common::English) {
        const std::string bond = common::byLanguage(code, "Buona", "Good");
        aderenza().setCaption(bond);
        Eaderenza().setCaption(bond);
    }
}

void ResultWindow::setUpOnLoad() {
    const int code = common::lingua(program());
    // Any other language code keeps the Italian bond captions and the subscript "barre" from the
    // constructor. The frame titles get their text only below, so they stay as the frames were
    // created.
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

// Unlike ResultWindow, this window works on member controls that already have a position and a
// size: the constructor closes up their rows, styles them and adds only the symbols and units.
DatiCertR::DatiCertR(Program& program) : Form(program, Name) {
    setMdiChild(true);
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(windowColour);
    // At 11130 twips it spans the two result windows, each 5565 wide, that stand side by side
    // below it.
    setClientSize(11130, certificationHeight);
    // The rows as close as the result windows' (the design's rows stand at 360, 960 and 1560).
    Frame9.move(0, 0, 11100, certificationFrameHeight);
    // Integer division turns a design position into a row: 360 gives 0, 960 gives (960 - 300) /
    // 600 = 1 and 1560 gives 2. It holds only before a control is moved: a box already set to 720
    // would count as row 0.
    auto rowOf = [](const Control& c) { return std::clamp((c.top() - 300) / 600, 0, 2); };
    for (TextBox* box : valueBoxes())
        box->move(box->left(), certificationRowTop[rowOf(*box)], box->width(), boxHeight);
    // Each caption finds its row from its own design position, so it does not matter that the
    // boxes have moved. The extra 60 twips lower the text towards the middle of the box.
    for (Label* caption : {&Label172, &Label180, &Label6})
        caption->move(caption->left(), certificationRowTop[rowOf(*caption)] + 60, caption->width(),
                      caption->height());
    Text2.move(Text2.left(), certificationRowTop[2] + 150, Text2.width(), Text2.height());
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
        // Only the left edge and the width change here; the top is the one set by the row loop
        // above.
        l->move(60, l->top(), 2900, l->height());
    }
    // Ties a box to the symbol and unit drawn beside it. The position comes from the box itself,
    // so the order of the entries has no effect on the layout.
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
        // Reads the box's current position, so this loop has to come after the one that moves the
        // boxes; otherwise symbols and units would stand at the old rows.
        symbol(*this, box.name(), "index_" + box.name(), &Frame9, box.left() - 40, box.top(), p.letter,
               p.index, p.greek);
        // The default width of 560 is cut to 420, as several quantities share a row here and the
        // next symbol follows.
        unitLabel(*this, box.name(), &Frame9, box.left() + 940, box.top(), p.unit)
            .move(box.left() + 940, box.top() + 40, 420, 260);
    }
    Command6.setCaption("Chiudi");
    Command6.setBackColor(frameColour);
    // Closes all three windows, not just this one. They are hidden and not unloaded, so their
    // values are still there when they are shown again.
    Command6.Click += [this] { hideResultWindows(this->program()); };
    Image12.setPicture("immagini/aiuto.png");
    Image12.setStretch(true);
    Image12.setMousePointer(MousePointer::Hand);
    Image12.Click += [this] { help::mostra_aiuto(this->program(), 14); };
    focusBox(Text2);
    Load += [this] { setUpOnLoad(); };
}

void DatiCertR::clear() {
    for (TextBox* box : valueBoxes())
        box->setText("");
}

void DatiCertR::setUpOnLoad() {
    const int code = common::lingua(program());
    // With another language code the Italian captions set in the constructor remain.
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
    // This only makes the window types known to the program; the windows themselves come into
    // being when form() first asks for them.
    program.define<Risultatisup>();
    program.define<Risultatiinf>();
    program.define<DatiCertR>();
}

// A window inside the main window shows as it loads; the result windows come into being hidden,
// and only "Dettagli" shows them.
template <class Window>
Window& existing(Program& program) {
    // Must be asked before form(), which loads the window and would make the answer true each
    // time. A window that was already loaded keeps its visibility, so a new calculation does not
    // close windows the user has open.
    const bool loaded = program.isLoaded(Window::Name);
    auto& window = program.form<Window>();
    if (!loaded) window.hide();
    return window;
}

void clearResultWindows(Program& program) {
    // Going through existing() means that all three windows are loaded after this call, ready to
    // be filled, even on the first run.
    existing<DatiCertR>(program).clear();
    existing<Risultatisup>(program).clear();
    existing<Risultatiinf>(program).clear();
}

void mostra_dettagli(Program& program) {
    auto& top = program.form<Risultatisup>();
    // The top window stands for all three, since they are shown and hidden together; if it is
    // visible, the command works as a switch and hides them.
    if (top.visible()) {
        hideResultWindows(program);
        return;
    }
    auto& bottom = program.form<Risultatiinf>();
    auto& certification = program.form<DatiCertR>();
    top.show();
    bottom.show();
    certification.show();
    // The strip goes to the top left corner, the result windows below it at 1560. The bottom bars'
    // window starts at 5570, just past the 5565 twips of its neighbour; a change to that width
    // must be repeated here.
    certification.move(0, 0);
    top.move(0, certificationHeight);
    bottom.move(5570, certificationHeight);
}

void hideResultWindows(Program& program) {
    // Asks for windows already loaded and skips the others, so hiding does not create a window.
    for (const char* name : {DatiCertR::Name, Risultatisup::Name, Risultatiinf::Name})
        if (Form* f = program.loaded(name)) f->hide();
}

} // namespace tenacor::rebar::results
