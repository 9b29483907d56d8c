#include "new_design.h"

#include "common/language.h"
#include "common/looks.h"
#include "designer/base/design_events.h"
#include "designer/catalogue/list_headings.h"
#include "designer/catalogue/waiting_lists.h"
#include "input_texts.h"
#include "input_window.h"

#include <string>

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

enum class Step {
    Spunta0,          // a check box unticked
    OpzioneNo,        // an option button not selected (its routine does not run)
    Posizione0,       // a list on its heading
    Abilita,          // enabled
    Intestazione,     // a list emptied, its one heading added and selected
    Mostra,           //
    Nascondi,         //
    QuattroAncoranti, // the image list of the layouts on "4", without its routine
    SenzaBraccio,     // the image list of the lever arm on its first case, without its routine
    Svuota,           // a box emptied
    Modificabile,     // a box unlocked on the window colour: the editable look
};

struct ResetStep {
    const char* control;
    Step azione;
    Families finestre = Families::Both;
    const catalogue::BilingualText* intestazione = nullptr;
};

using enum Step;

// In this order. The seismic box goes first, so that whatever its routine refills is emptied
// again by the later steps.
constexpr ResetStep passi[] = {
    {"Check3", Spunta0},
    {"Option1", OpzioneNo},
    {"Option2", OpzioneNo},
    {"Combo3", Posizione0},
    {"Combo4", Posizione0},
    {"Combo6", Posizione0},
    {"Combo8", Abilita},
    {"Combo8", Posizione0},
    {"Check1", Abilita},
    {"Check1", Spunta0},
    {"Combo7", Abilita},
    {"Combo7", Posizione0},
    {"Combo5", Intestazione, Families::Both, &catalogue::intestazione_prodotto},
    {"Combo9", Mostra, Families::RodsOnly},
    {"Combo9", Intestazione, Families::Both, &catalogue::intestazione_temperatura},
    {"Combo10", Mostra, Families::RodsOnly},
    {"Combo10", Posizione0},
    {"Combo10", Abilita},
    {"Label17", Nascondi, Families::RodsOnly},
    {"Label91", Nascondi, Families::RodsOnly},
    {"Combo1", Intestazione, Families::Both, &catalogue::intestazione_elenco},
    {"Combo12", Intestazione, Families::Both, &catalogue::intestazione_elenco},
    {"Combo12", Abilita, Families::BarsOnly},
    {"Combo11", QuattroAncoranti},
    {"Text7", Svuota},
    {"Text8", Svuota},
    {"Text34", Svuota},
    {"Text10", Svuota},
    {"Text10", Modificabile},
    {"Text33", Svuota},
    {"Text39", Svuota},
    {"Text40", Svuota},
    {"Text85", Svuota},
    {"Text87", Svuota},
    {"Text45", Svuota},
    {"Text46", Svuota},
    {"Text50", Svuota},
    {"Text54", Svuota},
    {"Text50", Modificabile},
    {"Text54", Modificabile},
    {"Text14", Svuota, Families::RodsOnly},
    {"Text13", Svuota, Families::RodsOnly},
    {"Text11", Svuota, Families::RodsOnly},
    {"Combo2", SenzaBraccio},
    // The lever-arm inputs hide; their texts stay for when a case that uses them comes back.
    {"Label2", Nascondi},
    {"Label72", Nascondi},
    {"Label73", Nascondi},
    {"Text1", Nascondi},
    {"Text2", Nascondi},
    {"Aiuto7", Nascondi},
    {"Label18", Nascondi},
    {"Label13", Nascondi},
    {"Line4", Nascondi},
    {"Label14", Nascondi},
    // The design actions, which a layout of fewer than four anchors locks.
    {"Text55", Svuota},
    {"Text55", Modificabile},
    {"Text19", Svuota},
    {"Text19", Modificabile},
    {"Text67", Svuota},
    {"Text67", Modificabile},
    {"Text3", Svuota},
    {"Text3", Modificabile},
    {"Text4", Svuota},
    {"Text4", Modificabile},
    {"Text58", Svuota},
    {"Text58", Modificabile},
    {"Text70", Svuota},
    {"Text70", Modificabile},
    {"Text88", Svuota},
    {"Text88", Modificabile},
    {"Text5", Svuota},
    {"Text5", Modificabile},
    {"Text6", Svuota},
    {"Text6", Modificabile},
};

void esegui(Form& finestra, const ResetStep& passo, int lingua) {
    Control& c = finestra.control(passo.control);
    switch (passo.azione) {
    case Spunta0: static_cast<CheckBox&>(c).setValue(0); return;
    case OpzioneNo: static_cast<OptionButton&>(c).setValue(false); return;
    case Posizione0: static_cast<ComboBox&>(c).setListIndex(0); return;
    case Abilita: c.setEnabled(true); return;
    case Intestazione: {
        auto& list = static_cast<ComboBox&>(c);
        list.clear();
        list.addItem(common::byLanguage(lingua, passo.intestazione->italiano, passo.intestazione->inglese));
        list.setListIndex(0);
        return;
    }
    case Mostra: c.setVisible(true); return;
    case Nascondi: c.setVisible(false); return;
    case QuattroAncoranti: static_cast<ComboBox&>(c).selectQuietly(3); return;
    case SenzaBraccio: static_cast<ComboBox&>(c).selectQuietly(0); return;
    case Svuota: c.setText(""); return;
    case Modificabile: {
        auto& box = static_cast<TextBox&>(c);
        box.setLocked(false);
        box.setBackColor(common::colore_modificabile);
        box.setBorder(true);
        return;
    }
    }
}

// The detail and section windows close themselves on the reset (designReset); the help pages here.
std::vector<std::string> windowsToClose() {
    std::vector<std::string> names;
    for (int i = 1; i <= 18; ++i)
        names.push_back("Help" + std::to_string(i));
    return names;
}

} // namespace

void reimposta_finestre(Program& program, const base::Family& family, bool azzera_messaggio) {
    auto& finestra = static_cast<InputWindow&>(program.form(family.inputWindow));
    const auto& schizzi = finestra.schizzi_disposizione();
    for (std::size_t i = 0; i < schizzi.size(); ++i)
        schizzi[i]->setVisible(i == 3);

    // The verification window clears its notes.
    base::designEvents(program).designReset(family);

    const int lingua = common::lingua(program);
    for (const ResetStep& passo : passi)
        if (belongsTo(passo.finestre, family)) esegui(finestra, passo, lingua);

    if (azzera_messaggio) {
        finestra.messaggio_verifica.setBackColor(common::colore_sola_lettura);
        finestra.messaggio_verifica.setCaption("");
    }
    catalogue::mostra_attese(finestra.catalogueControls());
    for (const std::string& name : windowsToClose())
        if (program.isLoaded(name)) program.unload(name);
}

} // namespace tenacor::designer::input
