// The looks of the input windows: the symbols and units beside the numeric boxes, colours, faces,
// help icons and the tab order.
#include "common/edge_side_mark.h"
#include "common/looks.h"
#include "designer/input/kernel/input_texts.h"
#include "input_window.h"
#include "tab_chain.h"

#include <algorithm>
#include <cmath>

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

// A label just wide enough for its caption in its font.
int textWidth(const Label& label) {
    return static_cast<int>(std::ceil(textMetrics().widthTwips(label.caption(), label.font()))) + 15;
}

} // namespace

// The symbol to the left of each numeric box, the unit to its right.
void InputWindow::addUnitLabels() {
    for (const NumericField& field : numericFields()) {
        if (!belongsTo(field.windows, family_)) continue;
        const auto& box = control<TextBox>(field.box);
        auto* frame = const_cast<Control*>(box.container());
        // The symbol to the left of the box with its index written small and lowered (N Sd as
        // N with Sd below the line), the unit to its right; each label as wide as its text.
        const std::string symbol = field.symbol;
        const auto blank = symbol.find(' ');
        const int left = box.left() - std::min(box.left() - 80, 840) - 20;
        Label& letter = add<Label>(std::string("etichetta_") + field.box, frame);
        letter.setCaption(symbol.substr(0, blank));
        letter.move(left, box.top() + 30, textWidth(letter), 255);
        if (blank != std::string::npos) {
            Label& subscriptLabel = add<Label>(std::string("pedice_") + field.box, frame);
            subscriptLabel.setFont(fontOf("MS Sans Serif", 6.75));
            subscriptLabel.setCaption(symbol.substr(blank + 1));
            subscriptLabel.move(letter.left() + letter.width(), box.top() + 120, textWidth(subscriptLabel),
                                195);
        }
        Label& unit = add<Label>(std::string("unita_") + field.box, frame);
        unit.setCaption(field.unit);
        unit.move(box.left() + box.width() + 60, box.top() + 30, textWidth(unit), 255);
        for (Label* label : {&letter, &unit})
            label->setTransparent(true);
        if (Control* subscriptLabel = find(std::string("pedice_") + field.box))
            static_cast<Label*>(subscriptLabel)->setTransparent(true);
    }
    // Beside each edge distance, the side it means, as the plan draws it: c1 at the left, c2 at the
    // top, c3 at the right, c4 at the bottom.
    const std::pair<TextBox*, common::EdgeSide> sides[] = {{&c1, common::EdgeSide::left},
                                                           {&c2, common::EdgeSide::top},
                                                           {&c3, common::EdgeSide::right},
                                                           {&c4, common::EdgeSide::bottom}};
    for (const auto& [box, side] : sides)
        common::addEdgeSideMark(*this, *box, side, box->left() - common::edgeSideMarkSize - 60);
}

void InputWindow::applyLooks() {
    for (Control* c : controls()) {
        if (c->kind() == ControlKind::TextBox) c->setAlignment(Alignment::Right);
        if (c->kind() == ControlKind::Frame || c->kind() == ControlKind::Label ||
            c->kind() == ControlKind::CheckBox || c->kind() == ControlKind::OptionButton)
            c->setBackColor(common::colore_sola_lettura);
    }
    base::fillAboutPanel(program(), italianPanel, true);
    base::fillAboutPanel(program(), englishPanel, false);
    for (Image* help : {&aiuto1, &aiuto6, &aiuto13, &aiuto15, &Aiuto7}) {
        help->setPicture("immagini/aiuto.png");
        help->setStretch(true);
        help->setMousePointer(MousePointer::Hand);
    }
    Label73.setFont(fontOf("Symbol", 8.25));
    for (Label* subscript : {&Label18, &Label13})
        subscript->setFont(fontOf("MS Sans Serif", 6.75));
    for (Label* note : {&Label14, &Label92})
        note->setWordWrap(true);
    messaggio_verifica.setFont(fontOf("MS Sans Serif", 8.25, true));
    orderTabs(*this);
}

} // namespace tenacor::designer::input
