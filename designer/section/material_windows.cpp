/*
 * Builds the steel and concrete law windows from two tables: each row becomes a label and a text
 * box, kept in maps under the row's item number, through which `legame_acciaio` and `legame_cls`
 * reach the boxes. `createBoxes` has to run before either accessor, because they look items up
 * with `at`, which throws on a missing key. Activation enables the basic parameters; Enter in the
 * concrete window enables those of the law type held in element 0.
 */
#include "material_windows.h"

#include "common/number_text.h"

#include <string>

namespace tenacor::designer::section {

using namespace tenacor::forms;

namespace {

// `item` is the key in the maps and the index in the control name, not the position on screen: the
// fourth steel row is item 5.
struct LawBox {
    int item;
    const char* label;
    const char* initial;
};

// In the order the window shows them, top to bottom. The steel law type is the rods' own, the
// bilinear law in tension that carries nothing in compression (`rodLawType`).
constexpr LawBox steelBoxes[] = {
    {0, "Tipo di Legame", "7"}, {1, "εsy", "0.00168"}, {2, "εsu", "0.006"},
    {5, "E1", "200000"},        {4, "E2", "0"},
};

// Item 3 has no row, so `legame_cls(3)` throws; loops over the boxes have to name their items.
constexpr LawBox concreteBoxes[] = {
    {0, "Tipo di Legame", "6"}, {1, "ε0", "0.002"},  {5, "fcd", "25"}, {2, "εcu", "0.0035"},
    {4, "E2", "0.0"},           {6, "Eps 3", "0.0"}, {7, "E3", "0.0"},
};

template <std::size_t N>
void createBoxes(Form& window, const LawBox (&laws)[N], const char* array, std::map<int, TextBox*>& boxes,
                 std::map<int, Label*>& labels) {
    // Rows lie 360 apart: the first box is at 420 and the seventh concrete box at 420 + 6 × 360 =
    // 2580.
    int top = 420;
    for (const LawBox& c : laws) {
        // Gives names such as `legame_cls(5)`, with the item number in brackets.
        const std::string choiceIndex = "(" + std::to_string(c.item) + ")";
        Label& label = window.add<Label>("etichetta" + choiceIndex, nullptr, 120, top + 30, 1300, 255);
        label.setCaption(c.label);
        TextBox& box = window.add<TextBox>(std::string(array) + choiceIndex, nullptr, 1440, top, 900, 285);
        box.setText(c.initial);
        boxes[c.item] = &box;
        labels[c.item] = &label;
        top += 360;
    }
}

// What Enter with a law type enables in the concrete window: boxes, labels, the caption of the
// element-5 label and, for law 8, the caption of the E2 label.
struct ConcreteLaw {
    int type;
    std::initializer_list<int> boxes;
    std::initializer_list<int> labels;
    // Written in every case, unlike `caption4`, where null leaves the label's caption as it is.
    const char* caption5;
    const char* caption4;
};

// The rows only enable controls, never disable them. Law 3, for example, enables boxes 1, 5, 2 and
// 4 and labels 5 and 4.
const ConcreteLaw readConcrete[] = {
    {1, {1, 5}, {5}, "E1", nullptr},
    {2, {1, 5, 2}, {5}, "E1", nullptr},
    {3, {1, 5, 2, 4}, {5, 4}, "E1", nullptr},
    {4, {1, 5, 2, 4, 6}, {5, 4, 6}, "E1", nullptr},
    {5, {1, 5, 2, 4, 6, 7}, {5, 4, 6, 7}, "E1", nullptr},
    {6, {1, 2, 5}, {5}, "fcd", nullptr},
    {7, {1, 5, 2, 4}, {5, 4}, "fcd", nullptr},
    {8, {1, 2, 5, 4}, {5, 4}, "f'cc", "Ec"},
};

} // namespace

MatAcc::MatAcc(Program& program) : Form(program, Name) {
    setCaption("Steel");
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    move(0, 0, 2800, 3200);
    createBoxes(*this, steelBoxes, "legame_acciaio", lawBoxes_, lawLabels_);
    TextBox& type = legame_acciaio(0);
    // Locked and drawn flat, the type reads as fixed text for the user; code can still set it, as
    // the loading of a section file does.
    type.setLocked(true);
    type.setBorder(false);
    type.setBackColor(colors::buttonFace);
    confirm.setCaption("Conferma");
    // Brought to the front, the window opens the law's values for editing.
    Activate += [this] {
        for (int e : {1, 5, 4})
            lawLabels_.at(e)->setEnabled(true);
        for (int e : {1, 5, 2})
            legame_acciaio(e).setEnabled(true);
        lawLabels_.at(5)->setCaption("E");
    };
}

clss::clss(Program& program) : Form(program, Name) {
    setCaption("Concrete");
    setBorderStyle(BorderStyle::None);
    setControlBox(false);
    move(0, 0, 2800, 4500);
    add<Label>("Label1", nullptr, 120, 120, 2400, 255).setCaption("Parabola Rettangolo");
    createBoxes(*this, concreteBoxes, "legame_cls", lawBoxes_, lawLabels_);
    // Hidden, the box still holds the law type that `enableSteelLaw` reads.
    legame_cls(0).setVisible(false);
    legame_cls(0).setToolTip("Inserire il legame desiderato e dare invio");
    // These items start at zero and are not among those the initial law 6 enables, so box and
    // label are hidden together.
    for (int e : {4, 6, 7}) {
        legame_cls(e).setVisible(false);
        lawLabels_.at(e)->setVisible(false);
    }
    unita_misura.setForeColor(colors::red);
    unita_misura.setVisible(false);
    hint.setCaption("Inserire il legame costitutivo e dare invio per attivare i relativi parametri");
    hint.setVisible(false);
    confirm.setCaption("Conferma");
    enableBaseLaw();
    // Repeated at each activation, which puts the element-5 caption back to "fcd" after a law that
    // named it "E1" or "f'cc".
    Activate += [this] { enableBaseLaw(); };
    // Enter works from whichever box has the focus, since the handler reads element 0 and not the
    // box that raised the key.
    for (auto& [item, box] : lawBoxes_)
        box->KeyPress += [this](int& key) {
            if (key == 13) enableSteelLaw();
        };
    confirm.Click += [this] { hide(); };
}

void clss::enableBaseLaw() {
    for (int e : {1, 2, 5})
        legame_cls(e).setEnabled(true);
    lawLabels_.at(5)->setEnabled(true);
    lawLabels_.at(5)->setCaption("fcd");
}

// Acts on the concrete boxes. A type above 8 brings up the message and changes nothing; a type of
// 8 or less without a row, such as 0 or 2.5, matches nothing and passes silently.
void clss::enableSteelLaw() {
    const double type = common::pointValue(legame_cls(0).text());
    if (type > 8) {
        services::MessageRequest request;
        request.text = "Scegliere un tipo di legame";
        request.title = "Attenzione";
        request.icon = services::MessageIcon::Critical;
        program().services().messageBox(request);
        return;
    }
    for (const ConcreteLaw& law : readConcrete) {
        if (type != law.type) continue;
        for (int e : law.boxes)
            legame_cls(e).setEnabled(true);
        for (int e : law.labels)
            lawLabels_.at(e)->setEnabled(true);
        lawLabels_.at(5)->setCaption(law.caption5);
        if (law.caption4 != nullptr) lawLabels_.at(4)->setCaption(law.caption4);
    }
}

} // namespace tenacor::designer::section
