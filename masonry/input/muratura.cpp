/*
 * Builds the masonry input window, fills it with a first consistent set of data and ties its
 * controls to the checks and updates. Construction places the controls and then attaches their
 * handlers; the lists stay empty until the Load event, which writes the texts in the current
 * language and then the starting choices. From then on a keystroke passes the numeric filter, a
 * changed value clears the results, and leaving a box runs its check. The tables of captions, list
 * items, masonry units and lever-arm cases are shared by filling and lookup, so their order ties
 * together list positions, picture numbers and starting values. The name of a control is a working
 * key here: captions, symbols, units and help are found through it.
 */
#include "muratura.h"

#include "common/edge_side_mark.h"
#include "common/language.h"
#include "common/looks.h"
#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/replacement_note.h"
#include "common/shell_open.h"
#include "common/warning_box.h"
#include "key_filter.h"
#include "maker_settings.h"
#include "masonry/help/help_windows.h"
#include "masonry/results/results_windows.h"
#include "value_limits.h"

namespace tenacor::masonry::input {

using namespace tenacor::forms;
using common::lingua;

namespace {

constexpr Color lightBlue = rgb(192, 192, 255);
const Font outerFrame = fontOf("Times New Roman", 12, true);
const Font innerFrame = fontOf("Times New Roman", 9.75, true);

Font italic(double size) {
    Font f = fontOf("Times New Roman", size);
    f.italic = true;
    return f;
}

// The control is given by name and looked up when the texts are set, so an entry must name a
// control that exists in the window.
struct Text {
    const char* control;
    const char* italian;
    const char* english;
};

constexpr Text captions[] = {
    {"Label162", "Diametro", "Diameter"},
    {"Label161", "Acciaio", "Steel"},
    {"Frame9", "Compressione parete", "Wall compressive stress"},
    {"Frame18", "Distanza da giunti verticali", "Distance to vertical joints"},
    {"Command10", "Calcola", "Calculate"},
    {"Command4", "Dettagli", "Details"},
    {"Command2", "Esporta in excel", "Export to excel"},
    {"Frame2", "Muratura", "Masonry"},
    {"Label77", "Malta", "Mortar"},
    {"Frame6", "Giunti", "Joints"},
    {"Label76", "Spessore giunti", "Joint thickness"},
    {"Check3", "Parete intonacata", "Plastered Wall"},
    {"Frame8", "Braccio di leva ", "Lever arm "},
    {"Frame17", "Prodotto e posa", "Product and installation"},
    {"Frame11", "Barre filettate", "Threaded rod"},
    {"Frame13", "Geometria di fissaggio", "Anchorage geometry"},
    {"Frame5", "Numero di ancoraggi", "Number of anchors"},
    {"Frame12", "Profondità di ancoraggio", "Embedment depth"},
    {"Frame1", "Distanza dai bordi", "Edge distance"},
    {"Frame15", "Interasse ancoraggi", "Anchor spacing"},
    {"Frame16", "Dimensioni piastra", "Fixture dimensions"},
    {"Frame14", "Spessore supporto", "Member thickness"},
    {"Frame4", "Sollecitazioni", "Loads"},
    {"Frame7", "Sforzo normale", "Normal force"},
    {"Frame3", "Taglio", "Shear force"},
    {"Frame10", "Momento", "Moment"},
};

// The two item lists must have the same length and order, because a change of language keeps the
// user's choice by its position, not by its text.
struct List {
    const char* control;
    std::vector<const char*> italian;
    std::vector<const char*> english;
};

// Built once, on the first call, and shared afterwards. Lists with pictures (masonry unit, number
// of anchors, lever arm) are not here: setTexts() fills the lever-arm list and carica_muratura()
// the other two.
const std::vector<List>& lists() {
    static const std::vector<List> lists = {
        {"Combo3", {"Tessitura a cortina", "Tessitura di testa"}, {"Stretcher Position", "Header Position"}},
        {"Combo4", {"Posa a secco", "Posa con malta"}, {"Not filled with mortar", "Filled with mortar"}},
        {"Combo15", {"da M5 a M9", "da M10 a M20"}, {"From M5 to M9", "From M10 to M20"}},
        {"Combo5", {"Tenacor GM Brick"}, {"Tenacor GM Brick"}},
        {"Combo9", {"24/40 °C", "40/50 °C"}, {"24/40 °C", "40/50 °C"}},
        {"Combo10", {"umido/asciutto"}, {"wet/dry"}},
        {"Combo1", {"8", "10", "12"}, {"8", "10", "12"}},
        {"Combo12", {"Classe 5.8", "Classe 6.8", "A4-70"}, {"Class 5.8", "Class 6.8", "A4-70"}},
        {"Combo6", {"Non Confinato", "Confinato"}, {"Unconfined", "Confined"}},
        {"Combo7", {"Non Confinato", "Confinato"}, {"Unconfined", "Confined"}},
        {"Combo8", {"Non Confinato", "Confinato"}, {"Unconfined", "Confined"}},
        {"Combo14", {"Non Confinato", "Confinato"}, {"Unconfined", "Confined"}},
    };
    return lists;
}

// The width of a box that the user types into: eight characters of its italic 12-point text
// ("12345.67", "-1234.56") with the box's frame and margins, so that a number reads whole when
// the caret is not in it.
constexpr int numberWidth = 1050;

// A box with its symbol on the left and its unit on the right.
struct Row {
    TextBox* box;
    // Measured inside the frame that holds the box, so rows in different frames may share the same
    // top.
    int top;
    const char* symbol;
    // An empty unit means that no unit label is created, so nothing may look one up by name for
    // that row (alfaM is such a row).
    const char* unit;
};

} // namespace

// After the two names come fb in N/mm², rhom in kg/m³, then bb, lb and hb in mm. The order
// matters: the unit at index i is item i of the list and has picture elemento_(i+1), so the third,
// at index 2, shows elemento_3. The first row is also written out as starting values in
// carica_muratura(); changing or moving it means changing them too.
const std::array<MasonryUnit, 6>& elementi_muratura() {
    static constexpr std::array<MasonryUnit, 6> units = {{
        {"''Mattone pieno''", "''Solid brick''", 73, 1700, 120, 240, 60, true},
        {"''Mattone Doppio UNI''", "''Double UNI brick''", 18.3, 810, 120, 240, 120, true},
        {"''Forato''", "''Hollow brick''", 5.3, 550, 120, 250, 250, false},
        {"''Brique cresue RC 40''", "''Brique cresue RC 40''", 4, 600, 195, 555, 275, false},
        {"''Porotherm 25 P+W''", "''Porotherm 25 P+W''", 15, 800, 238, 373, 250, false},
        {"''HIz B - 1.0 1NF 12-1''", "''HIz B - 1.0 1NF 12-1''", 12, 900, 115, 240, 71, true},
    }};
    return units;
}

// Accepts the name in either language, because setTexts() does not refill the unit list when the
// language changes. The comparison is exact, doubled quotes included: "''Forato''" and "''Hollow
// brick''" both give 2. An unknown or empty text gives -1, which must be tested before it is used
// as an index.
int unitIndex(std::string_view text) {
    const auto& units = elementi_muratura();
    for (std::size_t i = 0; i < units.size(); ++i)
        if (text == units[i].italianText || text == units[i].englishText) return static_cast<int>(i);
    return -1;
}

// Like unitIndex(), matches the full text in either language: "With non-bearing layer" gives 1, as
// does its Italian form. No match gives -1.
int leverArmCaseIndex(std::string_view text) {
    const auto& cases = leverArmCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (text == cases[i].italian || text == cases[i].english) return static_cast<int>(i);
    return -1;
}

// The position in this table is also the position in the list, and picture braccio_(i+1) goes with
// it. The case without a lever arm must stay first: setTexts() selects index 0, and arrange()
// starts the window with e1 and alfaM hidden to suit it.
const std::array<LeverArmCase, 3>& leverArmCases() {
    static constexpr std::array<LeverArmCase, 3> cases = {{
        {"Senza braccio di leva", "Without lever arm"},
        {"Fissaggio con strato non portante", "With non-bearing layer"},
        {"Fissaggio con strato portante (R>30 MPa)", "With bearing layer (R>30 MPa)"},
    }};
    return cases;
}

// Tells the user that a value was replaced, but changes no box: the caller writes the new text
// itself. The bound and the new value are passed as separate texts, both in mm, and the note is
// composed with the program's number format. With h at 100 on a brick with bb 120, controlla_h()
// reports h_min as 120 and then puts 120 in the box.
void replacedNotice(Program& program, const char* italian, const char* english, std::string_view symbol,
                    std::string_view bound, std::string_view nowHolds) {
    const int code = lingua(program);
    common::showWarning(
        program, common::withReplacementNote(common::warningText(code, italian, english),
                                             common::replacementNote(code, symbol, bound, "mm", nowHolds,
                                                                     program.services().numberFormat())));
}

// The handlers are attached before Load fills the window, so they are already in place when the
// starting values are written.
Muratura::Muratura(Program& program) : Form(program, Name) {
    arrange();
    connect();
    Load += [this] { carica_muratura(); };
}

// A snapshot of what the boxes hold at this moment, taken again on each pointer move over the
// results. Nothing is validated here, so the numbers may come from a form that
// controllo_dati_muratura() would still refuse. The values are passed by position: c1 to c4 in
// numerical order, then the spacings.
results::PlanInputs Muratura::planInputs() const {
    using common::pointValue;
    return {number(),
            pointValue(d.text()),
            pointValue(c1.text()),
            pointValue(c2.text()),
            pointValue(c3.text()),
            pointValue(c4.text()),
            pointValue(s1.text()),
            pointValue(s2.text())};
}

// The order of the steps counts. Symbols and units are created first, then the general pass over
// the controls sets common fonts and colours, and the exceptions follow it. The labels of the
// about panels come last, so that this pass does not give them the read-only background.
void Muratura::arrange() {
    setMdiChild(true);
    setBorderStyle(BorderStyle::None);
    setBackColor(common::colore_sola_lettura);
    move(0, 0, 19200, 8040);
    setClientSize(19200, 8040);

    const Row lines[] = {
        {&fb, 960, "fb ≥", "N/mm²"},   {&rhom, 1440, "ρm ≥", "kg/m³"}, {&bb, 1920, "bb", "mm"},
        {&lb, 2400, "lb", "mm"},       {&hb, 2880, "hb", "mm"},        {&hef, 420, "hef", "mm"},
        {&h, 420, "h", "mm"},          {&smin, 360, "smin", "mm"},     {&s1, 900, "s1", "mm"},
        {&s2, 1440, "s2", "mm"},       {&cmin, 420, "cmin", "mm"},     {&c1, 960, "c1", "mm"},
        {&c2, 1560, "c2", "mm"},       {&c3, 2160, "c3", "mm"},        {&c4, 2760, "c4", "mm"},
        {&dmin, 420, "dmin", "mm"},    {&bfix, 360, "bfix", "mm"},     {&hfix, 900, "hfix", "mm"},
        {&tfix, 1440, "tfix", "mm"},   {&e1, 1140, "e1", "mm"},        {&alfaM, 1140, "αM", ""},
        {&NSd, 360, "NSd", "kN"},      {&eN1, 900, "eN,1", "mm"},      {&eN2, 1440, "eN,2", "mm"},
        {&VSd1, 360, "VSd,1", "kN"},   {&VSd2, 900, "VSd,2", "kN"},    {&eV1, 1440, "eV,1", "mm"},
        {&eV2, 1980, "eV,2", "mm"},    {&MSd1, 360, "M1,Sd", "kNm"},   {&MSd2, 960, "M2,Sd", "kNm"},
        {&MSd3, 1560, "M3,Sd", "kNm"}, {&sigmad, 360, "σd", "MPa"},
    };
    // The box must already sit in its frame, since the frame decides the columns.
    for (const Row& r : lines) {
        Control* frame = r.box->container();
        // Columns by the frame that holds the row: the symbol, the box, the unit.
        struct Columns {
            int symbol, box, fieldWidth, unit, unitWidth;
        };
        // The unit starts 20 to the right of the box: 660 + 1050 = 1710, so 1730. Where a frame
        // below uses numberWidth it keeps the same gap, so a wider box means moving the unit
        // column as well.
        Columns c{120, 660, numberWidth, 1730, 320};
        if (frame == &Frame2) {
            c = {240, 1320, 1100, 2500, 800};
        } else if (frame == &Frame1) {
            c = {50, 610, numberWidth, 1680, 310};
        } else if (frame == &Frame18) {
            c = {120, 700, numberWidth, 1770, 320};
        } else if (frame == &Frame8) {
            // e1 and alfaM share one line of this frame. The unit of e1 ends at 1670 + 320 = 1990,
            // which leaves the second group free to begin at 2400.
            c = r.box == &alfaM ? Columns{2400, 2880, 880, 3840, 320}
                                : Columns{120, 600, numberWidth, 1670, 320};
        } else if (frame == &Frame7 || frame == &Frame3 || frame == &Frame10 || frame == &Frame9) {
            c = {60, 780, numberWidth, 1850, 400};
        }
        r.box->move(c.box, r.top, c.fieldWidth, 375);
        r.box->setFont(italic(12));
        r.box->setAlignment(Alignment::Right);
        // The name is a key for other code: boxName() finds this label by "symbol" plus the name
        // of the box and uses its caption in messages. For c1 the caption "c1" becomes "c_1" in
        // the edge distance warning. The width stops 40 short of the box: 660 - 120 - 40 = 500 in
        // the default columns.
        Label& s =
            add<Label>("symbol" + r.box->name(), frame, c.symbol, r.top + 40, c.box - c.symbol - 40, 315);
        s.setCaption(r.symbol);
        s.setFont(fontOf("Times New Roman", 12, true));
        s.setBackColor(common::colore_sola_lettura);
        if (*r.unit != '\0') {
            Label& u = add<Label>("unit" + r.box->name(), frame, c.unit, r.top + 60, c.unitWidth, 300);
            u.setCaption(r.unit);
            u.setFont(fontOf("Times New Roman", 9.75));
            u.setBackColor(common::colore_sola_lettura);
        }
    }
    // Beside each edge distance, the side of the wall it means, as the plan draws it: c1 at the left,
    // c2 at the right, c3 at the top, c4 at the bottom. The symbol gives the mark its room.
    const std::pair<Box*, common::EdgeSide> sides[] = {{&c1, common::EdgeSide::left},
                                                       {&c2, common::EdgeSide::right},
                                                       {&c3, common::EdgeSide::top},
                                                       {&c4, common::EdgeSide::bottom}};
    for (const auto& [box, side] : sides) {
        // The mark ends 60 before the box, and the symbol is then narrowed to end 20 before the
        // mark. In the columns of Frame1 (symbol at 50, box at 610) the symbol keeps 480 minus the
        // size of the mark, so a larger mark takes room from the symbol.
        const int left = box->left() - common::edgeSideMarkSize - 60;
        Control& symbol = control("symbol" + box->name());
        symbol.move(symbol.left(), symbol.top(), left - symbol.left() - 20, symbol.height());
        common::addEdgeSideMark(*this, *box, side, left);
    }
    // The joint thickness box has no row in the table above, since Label76 serves as its symbol;
    // its unit is therefore placed by hand. The "unit" prefix keeps the label out of the general
    // label style set below.
    Label& jointUnit = add<Label>("unitText12", &Frame6, 2690, 1380, 320, 300);
    jointUnit.setCaption("mm");
    jointUnit.setFont(fontOf("Times New Roman", 9.75));
    jointUnit.setBackColor(common::colore_sola_lettura);

    for (Frame* f : {&Frame2, &Frame6, &Frame17, &Frame11, &Frame13, &Frame8, &Frame4}) {
        f->setFont(outerFrame);
        f->setBackColor(common::colore_sola_lettura);
    }
    for (Frame* f : {&Frame5, &Frame12, &Frame14, &Frame15, &Frame1, &Frame18, &Frame16, &Frame7, &Frame3,
                     &Frame10, &Frame9}) {
        f->setFont(innerFrame);
        f->setBackColor(common::colore_sola_lettura);
    }
    for (Control* c : controls()) {
        if (c->kind() == ControlKind::ComboBox) c->setFont(italic(9.75));
        // Symbols and units were given their own fonts when they were created; without this test
        // on the prefixes they would all turn into 11-point bold.
        if (c->kind() == ControlKind::Label && c->name().rfind("symbol", 0) != 0 &&
            c->name().rfind("unit", 0) != 0) {
            c->setFont(fontOf("Times New Roman", 11, true));
            c->setBackColor(common::colore_sola_lettura);
        }
        // An image here is a help button, and its control name selects the help to open. Renaming
        // an image therefore changes what its click asks for.
        if (auto* image = dynamic_cast<Image*>(c)) {
            image->setPicture("immagini/muratura/aiuto.png");
            image->setStretch(true);
            image->setMousePointer(MousePointer::Hand);
            image->Click += [this, image] { help::apri_aiuto(program(), image->name()); };
        }
    }
    parete_intonacata.setFont(fontOf("Times New Roman", 11, true));
    parete_intonacata.setBackColor(common::colore_sola_lettura);
    // These three lists show a picture beside each item. The larger font of two of them has to be
    // set after the loop above, which gives every combo box the 9.75-point one.
    tipo_elemento.setImageCombo(true);
    numero_ancoranti.setImageCombo(true);
    braccio_leva.setImageCombo(true);
    tipo_elemento.setFont(italic(12));
    numero_ancoranti.setFont(italic(12));

    // Values the program writes and the user cannot type. Some serve as limits in the checks: cmin
    // for the edge distances, smin for the spacings, bb for the wall thickness. They are also the
    // boxes that connect() leaves out of the list whose changes clear the results.
    for (TextBox* fixed : {&fb, &rhom, &bb, &lb, &hb, &hef, &smin, &cmin}) {
        fixed->setLocked(true);
        fixed->setEnabled(false);
        fixed->setBackColor(common::colore_sola_lettura);
    }
    // The product cannot be chosen by the user, and the hole condition below is not shown at all;
    // both still receive item 0 at load, so that code reading them finds a choice.
    prodotto.setEnabled(false);
    condizione_foro.setVisible(false);
    condizione_foro.setEnabled(false);
    Frame16.setVisible(false);
    alfaM.setVisible(false);
    control("symbolText2").setVisible(false);
    malta_30MPa.setVisible(false);
    malta_30MPa.setCaption("Resistenza malta > 30MPa");
    spunta_confinamento1.setVisible(false);
    spunta_confinamento2.setVisible(false);
    nota_giunti_verticali.setVisible(false);
    nota_giunti_verticali.setWordWrap(true);
    nota_giunti_verticali.setFont(fontOf("Times New Roman", 8.25, true));
    // Symbol and unit are separate controls and do not follow the box, so the three are hidden
    // together. The visibility of e1 also has a meaning for the verification:
    // controllo_dati_muratura() requires a nonzero lever arm only while the box is visible.
    for (Control* c : {static_cast<Control*>(&e1), &control("symbolText1"), &control("unitText1")})
        c->setVisible(false);

    messaggio_verifica.setFont(fontOf("Times New Roman", 11.25, true));
    messaggio_verifica.setWordWrap(true);
    messaggio_verifica.setAlignment(Alignment::Center);
    for (CommandButton* b : {&Command10, &Command4, &Command2}) {
        b->setBackColor(lightBlue);
        b->setFont(fontOf("Times New Roman", 12, true));
    }
    Command4.setVisible(false);
    Command2.setVisible(false);

    // Pictures of the three layouts: four anchors, one, two in a row.
    OLE1.setSource("immagini/muratura/disposizione_4.png");
    OLE2.setSource("immagini/muratura/disposizione_1.png");
    OLE3.setSource("immagini/muratura/disposizione_2.png");
    // The picture of four anchors stays, in agreement with the number of anchors selected at load.
    OLE2.setVisible(false);
    OLE3.setVisible(false);

    // The about panels.
    const auto& programSettings = settings();
    struct Panel {
        PictureBox* panel;
        Label* link;
        const char* version;
        const char* data;
        const char* contact;
        const char* address;
    };
    // One panel per language. The address shown as the link's caption and the one opened by the
    // click in connect() both come from settings(), so the two stay equal.
    const Panel panels[] = {
        {&PicInfo, &Label59, "Versione software:", "3.0 (Settembre 2015)",
         "Info:", programSettings.italianSiteAddress},
        {&Picture2, &Label65, "Software version:", "3.0 (September 2015)",
         "Info:", programSettings.internationalSiteAddress},
    };
    for (const Panel& p : panels) {
        p.panel->setBackColor(colors::white);
        p.panel->setVisible(false);
        const std::string base = p.panel->name();
        // The panel's name in front keeps the labels of the two panels distinct, for example
        // "PicInfoTitle" and "Picture2Title".
        auto addLine = [&](const std::string& name, int top, const std::string& caption, bool bold) {
            Label& l = add<Label>(base + name, p.panel, 240, top, 3540, 300);
            l.setCaption(caption);
            l.setFont(fontOf("Times New Roman", 11, bold));
            l.setBackColor(colors::white);
        };
        addLine("Title", 240, "Tenacor Software Design", true);
        addLine("Version", 840, p.version, true);
        addLine("Date", 1140, p.data, false);
        addLine("Contact", 1740, p.contact, true);
        addLine("Mail", 2040, programSettings.technicalOfficeEmail, false);
        p.link->setCaption(p.address);
        p.link->setFont(fontOf("Times New Roman", 11, false, true));
        p.link->setForeColor(rgb(0, 0, 255));
        p.link->setBackColor(colors::white);
        p.link->setMousePointer(MousePointer::Hand);
    }
    Label59.move(240, 3360, 3540, 300);
    Label65.move(240, 2520, 3540, 300);
}

// setTexts() must run before the choices are made, because it is what fills most of the lists;
// choosing an item in a list that is still empty would have nothing to select.
void Muratura::carica_muratura() {
    // Covers every text box, including those without a row in the table of arrange(), such as the
    // joint thickness.
    for (Control* c : controls())
        if (c->kind() == ControlKind::TextBox) c->setAlignment(Alignment::Right);
    setTexts(lingua(program()));

    numero_ancoranti.addItem("1", -1, "immagini/muratura/numero_1.png");
    numero_ancoranti.addItem("2", -1, "immagini/muratura/numero_2.png");
    numero_ancoranti.addItem("4", -1, "immagini/muratura/numero_4.png");
    // Index 2 is the item "4", the third one added, and the three pictures below are set to match
    // it. A different starting number needs a different picture here.
    numero_ancoranti.selectQuietly(2);
    OLE1.setVisible(true);
    OLE2.setVisible(false);
    OLE3.setVisible(false);
    int i = 1;
    const bool english = lingua(program()) == common::English;
    for (const MasonryUnit& e : elementi_muratura())
        tipo_elemento.addItem(english ? e.englishText : e.italianText, -1,
                              "immagini/muratura/elemento_" + std::to_string(i++) + ".png");
    // The first unit is selected here, and its properties are written into fb, rhom, bb, lb and hb
    // further down.
    tipo_elemento.selectQuietly(0);

    d.setListIndex(0);
    tessitura.setListIndex(0);
    classe_malta.setListIndex(0);
    riempimento_giunti.setListIndex(1);
    prodotto.setListIndex(0);
    campo_temperatura.setListIndex(0);
    condizione_foro.setListIndex(0);
    // The largest joint that a plastered wall accepts: controlla_spessore_giunto() objects above
    // 5, not at 5.
    spessore_giunto.setText("5");
    classe_acciaio.setListIndex(0);
    alfaM.setText("1");
    sigmad.setText("0");
    // These five values repeat the first row of elementi_muratura(): 73, 1700, 120, 240, 60. They
    // must change with it, or the boxes would describe another unit than the one selected.
    fb.setText("73");
    rhom.setText("1700");
    bb.setText("120");
    lb.setText("240");
    hb.setText("60");
    confinamento1.setListIndex(0);
    spunta_confinamento1.setValue(1);
    confinamento2.setListIndex(0);
    spunta_confinamento2.setValue(1);
    confinement3.setListIndex(0);
    confinement4.setListIndex(0);
    nota_giunti_verticali.setVisible(false);
}

// A code that is neither Italian nor English leaves the window as it is. Besides the load, this
// can run on a window in use: numbers in the boxes are untouched and the choices in the plain
// lists survive, but the lever arm returns to its first case.
void Muratura::setTexts(int lingua) {
    if (lingua != common::Italian && lingua != common::English) return;
    const bool it = lingua == common::Italian;
    for (const Text& t : captions)
        control(t.control).setCaption(it ? t.italian : t.english);
    for (const List& e : lists()) {
        auto& list = control<ComboBox>(e.control);
        // Read before clear(), which empties the list. With the second item chosen, index 1 is
        // kept and "Confinato" becomes "Confined". At the first load nothing is chosen yet, so the
        // list is filled and left without a choice for carica_muratura() to make.
        const int choice = list.listIndex();
        list.clear();
        for (const char* item : it ? e.italian : e.english)
            list.addItem(item);
        if (choice >= 0) list.selectQuietly(choice);
    }
    // The lever-arm cases keep their pictures; the first is chosen.
    braccio_leva.clear();
    int i = 1;
    for (const LeverArmCase& c : leverArmCases())
        braccio_leva.addItem(it ? c.italian : c.english, -1,
                             "immagini/muratura/braccio_" + std::to_string(i++) + ".png");
    braccio_leva.selectQuietly(0);
    nota_giunti_verticali.setCaption(it ? "Non è necessario inserire la distanza minima dai giunti verticali "
                                          "in accordo al punto 5.2.1.6 ETAG 029"
                                        : "It is not necessary to define the minimum distance to vertical "
                                          "joints according to par. 5.2.1.6 ETAG 029");
}

// Meant to run once per window: handlers are added, not replaced, so a second call would run every
// check and its warning twice.
void Muratura::connect() {
    // Every box change clears the results.
    for (TextBox* box : {&e1,    &tfix, &spessore_giunto,
                         &hfix,  &bfix, &eN1,
                         &alfaM, &dmin, &MSd1,
                         &h,     &MSd2, &c2,
                         &c4,    &eV2,  &s1,
                         &s2,    &NSd,  &VSd1,
                         &MSd3,  &eN2,  &sigmad,
                         &VSd2,  &c1,   &c3,
                         &eV1})
        box->Change += [this] { dato_modificato(); };
    spunta_confinamento1.Click += [this] { dato_modificato(); };
    spunta_confinamento2.Click += [this] { dato_modificato(); };
    for (ComboBox* list : {&condizione_foro, &classe_acciaio, &classe_malta, &prodotto, &campo_temperatura,
                           &confinamento1, &confinamento2, &confinement3, &confinement4})
        list->Click += [this] { scelta_modificata(); };

    tipo_elemento.Click += [this] { aggiorna_unita_muratura(); };
    tessitura.Click += [this] { aggiorna_tessitura(); };
    d.Click += [this] { aggiorna_diametro(); };
    numero_ancoranti.Click += [this] { aggiorna_numero_ancoranti(); };
    braccio_leva.Click += [this] { aggiorna_braccio_leva(); };
    riempimento_giunti.Click += [this] { aggiorna_giunti(); };
    parete_intonacata.Click += [this] { aggiorna_parete_intonacata(); };

    // Key filter and the checks when a box is left. The eccentricities of N_Sd and of the shears
    // lie on either side of the centroid.
    for (TextBox* box :
         {&e1,   &MSd1, &MSd2, &MSd3, &NSd, &VSd1, &VSd2, &eN1, &eN2, &eV1, &eV2, &sigmad, &spessore_giunto,
          &dmin, &h,    &c1,   &c2,   &c3,  &c4,   &s1,   &s2}) {
        // The boxes of forces, moments and eccentricities take a leading minus. In the others,
        // such as c1 or h, the filter drops the key.
        const bool withSign = box == &NSd || box == &VSd1 || box == &VSd2 || box == &MSd1 || box == &MSd2 ||
                              box == &MSd3 || box == &eN1 || box == &eN2 || box == &eV1 || box == &eV2;
        // The result is used without a test, so a box added to this list needs its entry in
        // masonryBoxName(). The handlers keep a reference to that entry, which must therefore live
        // as long as the window.
        const common::BoxName& name = *masonryBoxName(box->name());
        // The separator is handled before the filter because the filter turns a comma into a
        // point; afterwards it could no longer be told which key was pressed. A key that ends as 0
        // is dropped, as when a second point is typed after "1.5".
        box->KeyPress += [this, box, withSign, &name](int& key) {
            if (key == ',' || key == '.')
                key = common::typedSeparator(program(), name, key, box->text(), box->selStart(),
                                             box->selLength());
            key = filtro_numerico(key, box->text(), box->selStart(), box->selLength(), withSign);
        };
        // A pasted text is taken only as the keys would have taken it in full: "1e3" is no 13.
        box->setWholeTextRule(common::wholeNumberRule(program(), name, [withSign](std::string_view text) {
            // Replays the text key by key, with the caret at the end of what has been accepted and
            // nothing selected. With the sign allowed, "-5" passes; in "5-" the minus arrives at
            // position 1 and is refused, and so is the whole text.
            return typedInFull(text, [withSign](int key, std::string_view typed) {
                return filtro_numerico(key, typed, static_cast<int>(typed.size()), 0, withSign);
            });
        }));
    }
    const auto onLeaving = [](TextBox& box, std::function<void()> check) {
        box.LostFocus += std::move(check);
    };
    // The checks may rewrite the box and call it back into focus, as controlla_h() does after
    // replacing a thickness that is too small.
    onLeaving(e1, [this] { controlla_e1(); });
    onLeaving(NSd, [this] { controlla_NSd(); });
    onLeaving(spessore_giunto, [this] { controlla_spessore_giunto(); });
    onLeaving(h, [this] { controlla_h(); });
    for (TextBox* c : {&c1, &c2, &c3, &c4})
        onLeaving(*c, [this, c] { checkEdges(*c); });
    for (TextBox* s : {&s1, &s2})
        onLeaving(*s, [this, s] { checkSpacings(*s); });
    // A zero action is emptied, because the completeness check counts a load as absent by its
    // empty text. If "0" stayed in one of these boxes, a form with no load at all would pass the
    // test that asks for at least one.
    for (TextBox* box : {&MSd1, &MSd2, &MSd3, &VSd1, &VSd2})
        onLeaving(*box, [this, box] { svuota_se_nullo(*box); });

    Label59.Click += [this] { common::openWebAddress(program(), settings().italianSiteAddress); };
    Label65.Click += [this] { common::openWebAddress(program(), settings().internationalSiteAddress); };

    // The plan comes back when the pointer moves over the window, its outer frames or its buttons.
    auto ridisegna = [this](int, int, double, double) { ridisegna_muratura(); };
    MouseMove += ridisegna;
    for (Control* c : std::initializer_list<Control*>{&Command10, &Command2, &Command4, &Frame2, &Frame4,
                                                      &Frame6, &Frame8, &Frame11, &Frame13, &Frame17})
        c->MouseMove += ridisegna;
    // A click on the window, a frame, a box, an about panel or the layout picture hides the details.
    Click += [this] { nascondi_dettagli(); };
    // Goes through the controls that exist now; one added to the window later would not hide the
    // details when clicked. Frame16 and Frame18 are left out on purpose of the condition, but the
    // text boxes inside them are still included.
    for (Control* c : controls()) {
        const ControlKind kind = c->kind();
        const bool frame = kind == ControlKind::Frame && c != &Frame16 && c != &Frame18;
        const bool box = kind == ControlKind::TextBox;
        if (frame || box || c == &OLE1 || c == &PicInfo || c == &Picture2)
            c->Click += [this] { nascondi_dettagli(); };
    }
}

} // namespace tenacor::masonry::input
