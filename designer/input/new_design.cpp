#include "new_design.h"

#include "common/language.h"
#include "common/looks.h"
#include "designer/base/design_events.h"
#include "designer/catalogue/list_headings.h"
#include "designer/catalogue/waiting_lists.h"
#include "designer/input/input_window.h"
#include "designer/input/kernel/input_texts.h"
#include "input_window.h"
#include "lever_arm_help.h"

#include <string>

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

enum class Step {
    Tick0,       // a check box unticked
    OptionNo,    // an option button not selected (its routine does not run)
    Position0,   // a list on its heading
    Enable,      // enabled
    Heading,     // a list emptied, its one heading added and selected
    Show,        //
    Hide,        //
    FourAnchors, // the image list of the layouts on "4", without its routine
    NoLeverArm,  // the image list of the lever arm on its first case, without its routine
    Clear,       // a box emptied
    Editable,    // a box unlocked on the window colour: the editable look
};

struct ResetStep {
    const char* control;
    Step action;
    Families windows = Families::Both;
    const catalogue::BilingualText* title = nullptr;
};

using enum Step;

// In this order. The seismic box goes first, so that whatever its routine refills is emptied
// again by the later steps.
constexpr ResetStep steps[] = {
    {"Check3", Tick0},
    {"Option1", OptionNo},
    {"Option2", OptionNo},
    {"Combo3", Position0},
    {"Combo4", Position0},
    {"Combo6", Position0},
    {"Combo8", Enable},
    {"Combo8", Position0},
    {"Check1", Enable},
    {"Check1", Tick0},
    {"Combo7", Enable},
    {"Combo7", Position0},
    {"Combo5", Heading, Families::Both, &catalogue::productHeading},
    {"Combo9", Show, Families::RodsOnly},
    {"Combo9", Heading, Families::Both, &catalogue::temperatureHeading},
    {"Combo10", Show, Families::RodsOnly},
    {"Combo10", Position0},
    {"Combo10", Enable},
    {"Label17", Hide, Families::RodsOnly},
    {"Label91", Hide, Families::RodsOnly},
    {"Combo1", Heading, Families::Both, &catalogue::listHeading},
    {"Combo12", Heading, Families::Both, &catalogue::listHeading},
    {"Combo12", Enable, Families::BarsOnly},
    {"Combo11", FourAnchors},
    {"Text7", Clear},
    {"Text8", Clear},
    {"Text34", Clear},
    {"Text10", Clear},
    {"Text10", Editable},
    {"Text33", Clear},
    {"Text39", Clear},
    {"Text40", Clear},
    {"Text85", Clear},
    {"Text87", Clear},
    {"Text45", Clear},
    {"Text46", Clear},
    {"Text50", Clear},
    {"Text54", Clear},
    {"Text50", Editable},
    {"Text54", Editable},
    {"Text14", Clear, Families::RodsOnly},
    {"Text13", Clear, Families::RodsOnly},
    {"Text11", Clear, Families::RodsOnly},
    {"Combo2", NoLeverArm},
    // The lever-arm inputs hide; their texts stay for when a case that uses them comes back.
    {"Label2", Hide},
    {"Label72", Hide},
    {"Label73", Hide},
    {"Text1", Hide},
    {"Text2", Hide},
    {"Aiuto7", Hide},
    {"Label18", Hide},
    {"Label13", Hide},
    {"Line4", Hide},
    {"Label14", Hide},
    // The design actions, which a layout of fewer than four anchors locks.
    {"Text55", Clear},
    {"Text55", Editable},
    {"Text19", Clear},
    {"Text19", Editable},
    {"Text67", Clear},
    {"Text67", Editable},
    {"Text3", Clear},
    {"Text3", Editable},
    {"Text4", Clear},
    {"Text4", Editable},
    {"Text58", Clear},
    {"Text58", Editable},
    {"Text70", Clear},
    {"Text70", Editable},
    {"Text88", Clear},
    {"Text88", Editable},
    {"Text5", Clear},
    {"Text5", Editable},
    {"Text6", Clear},
    {"Text6", Editable},
};

void runStep(Form& window, const ResetStep& step, int lingua) {
    Control& c = window.control(step.control);
    switch (step.action) {
    case Tick0: static_cast<CheckBox&>(c).setValue(0); return;
    case OptionNo: static_cast<OptionButton&>(c).setValue(false); return;
    case Position0: static_cast<ComboBox&>(c).setListIndex(0); return;
    case Enable: c.setEnabled(true); return;
    case Heading: {
        auto& list = static_cast<ComboBox&>(c);
        list.clear();
        list.addItem(common::byLanguage(lingua, step.title->italian, step.title->english));
        list.setListIndex(0);
        return;
    }
    case Show: c.setVisible(true); return;
    case Hide: c.setVisible(false); return;
    case FourAnchors: static_cast<ComboBox&>(c).selectQuietly(3); return;
    case NoLeverArm: static_cast<ComboBox&>(c).selectQuietly(0); return;
    case Clear: c.setText(""); return;
    case Editable: {
        auto& box = static_cast<TextBox&>(c);
        box.setLocked(false);
        box.setBackColor(common::editableColour);
        box.setBorder(true);
        return;
    }
    }
}

// The detail and section windows close themselves on the reset (designReset); the Italian pages of
// the input windows' help icons here.
std::vector<std::string> windowsToClose() {
    return {"Help1", Help6::Name, "Help7", "Help13", "Help18"};
}

} // namespace

void reimposta_finestre(Program& program, const base::Family& family, bool clearMessage) {
    auto& window = static_cast<InputWindow&>(program.form(inputWindowName(family)));
    const auto& sketches = window.schizzi_disposizione();
    for (std::size_t i = 0; i < sketches.size(); ++i)
        sketches[i]->setVisible(i == 3);

    // The verification window clears its notes.
    base::designEvents(program).designReset(family);

    const int lingua = common::lingua(program);
    for (const ResetStep& step : steps)
        if (belongsTo(step.windows, family)) runStep(window, step, lingua);

    if (clearMessage) {
        window.messaggio_verifica.setBackColor(common::colore_sola_lettura);
        window.messaggio_verifica.setCaption("");
    }
    catalogue::showAwaited(window.catalogueControls());
    for (const std::string& name : windowsToClose())
        if (program.isLoaded(name)) program.unload(name);
}

} // namespace tenacor::designer::input
