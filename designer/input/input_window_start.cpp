// The input windows when they load: captions and lists in the user's language and the starting
// values and looks of a new design.
#include "common/language.h"
#include "common/looks.h"
#include "common/project_files.h"
#include "designer/catalogue/catalogue.h"
#include "designer/catalogue/list_headings.h"
#include "designer/catalogue/waiting_lists.h"
#include "designer/input/kernel/input_texts.h"
#include "input_window.h"
#include "saved_state.h"

namespace tenacor::designer::input {

using namespace tenacor::forms;

namespace {

// Locking and colour go together here, so a box that can't be typed into also looks that way.
// loadInputWindow does the reverse for hef, which stays open to typing.
void readOnlyLook(TextBox& box) {
    box.setLocked(true);
    box.setBackColor(common::colore_sola_lettura);
}

} // namespace

void InputWindow::loadInputWindow() {
    const int code = common::lingua(program());
    // The language code is read once and captured by value, so every text set during this load
    // comes out in the same language.
    auto text = [code](std::string_view italian, std::string_view english) {
        return common::byLanguage(code, italian, english);
    };
    setCaption(family_.rods() ? text("Ancoraggi con barre filettate", "Anchorages with threaded rod")
                              : text("Ancoraggi con barre di armatura", "Anchorages with rebars"));
    // The family test comes before the control is looked up. It picks one of the two Frame4 rows
    // and the two Frame7 rows, and keeps rods-only rows such as Label17 from being asked of a bar
    // window.
    for (const Caption& line : captions())
        if (belongsTo(line.windows, family_))
            control(line.control).setCaption(text(line.italian, line.english));

    // Each list is emptied before it is filled, so a second load doesn't double its items.
    // Position 0 is the heading, which stands for no choice made yet.
    for (const FixedList& fixedList : fixedLists()) {
        auto& list = control<ComboBox>(fixedList.control);
        list.clear();
        for (const Caption& entry : fixedList.items)
            list.addItem(text(entry.italian, entry.english));
        list.selectQuietly(0);
    }
    // These four lists get only their heading here, because their items depend on the catalogue
    // and not on a fixed table.
    const std::pair<ComboBox*, catalogue::BilingualText> catalogue[] = {
        {&prodotto, catalogue::productHeading},
        {&campo_temperatura, catalogue::temperatureHeading},
        {&classe_acciaio, catalogue::listHeading},
        {&d, catalogue::listHeading}};
    for (const auto& [list, heading] : catalogue) {
        list->clear();
        list->addItem(text(heading.italian, heading.english));
        list->selectQuietly(0);
    }
    braccio_leva.clear();
    // The family's count bounds the loop, so a family with three cases gets the first three rows.
    // The same index picks text and picture, so the two tables must keep one order.
    for (int i = 0; i < family_.leverArmCases; ++i) {
        const Caption& testCase = leverArmCaseTexts()[static_cast<std::size_t>(i)];
        braccio_leva.addItem(text(testCase.italian, testCase.english), -1, leverArmPicture(i));
    }
    braccio_leva.selectQuietly(0);
    numero_ancoranti.clear();
    for (std::size_t i = 0; i < anchorCounts().size(); ++i)
        numero_ancoranti.addItem(anchorCounts()[i], -1, layoutPicture(static_cast<int>(i)));
    // This list has no heading, so position 3 is the fourth entry, "4". The sketch shown below
    // uses the same 3 and must change with it.
    numero_ancoranti.selectQuietly(3);

    for (Control* hidden : std::initializer_list<Control*>{
             &Label93, &categoria_C1, &categoria_C2, &riempimento_fori, &aiuto1, &aiuto15, &Label14, &Label92,
             &malta_30MPa, &PicInfo, &Picture2, &fckcube, &psic_cls})
        hidden->setVisible(false);
    // The pointers in rod_ can be null, so each is tested before use; the same holds for rod_.fck
    // further down and for the entries of sketches_.
    for (Control* rodsOnly :
         std::initializer_list<Control*>{rod_.annexCNoteItalian, rod_.annexCNoteEnglish, rod_.fck})
        if (rodsOnly != nullptr) rodsOnly->setVisible(false);
    for (std::size_t i = 0; i < sketches_.size(); ++i)
        if (sketches_[i] != nullptr) sketches_[i]->setVisible(i == 3);
    flessione();

    hef.setLocked(false);
    hef.setBackColor(common::editableColour);
    hef.setBorder(true);
    // fckcube and psic_cls are hidden above and still locked here, so they remain read-only if
    // they are shown later.
    for (TextBox* readOnly : {&hefmin, &hefmax, &hmin, &cmin, &smin, &fckcube, &psic_cls})
        readOnlyLook(*readOnly);
    if (rod_.fck != nullptr) readOnlyLook(*rod_.fck);
    messaggio_verifica.setCaption("");
    messaggio_verifica.setBackColor(common::colore_sola_lettura);
    catalogue::showAwaited(catalogueControls());
    // A window that loads holds a new design: nothing to save yet, from no file.
    markProjectSaved(*this);
    common::forgetProjectFile(program(), name());
}

} // namespace tenacor::designer::input
