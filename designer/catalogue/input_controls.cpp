/*
 * Reads the window's choices for the catalogue routines and puts its lists and limit boxes back to
 * a known state. List refills end on the heading without running a handler, except for a lone item
 * in the general refill, so resets clear the dependent limits explicitly.
 */
#include "input_controls.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"

namespace tenacor::designer::catalogue {

// Only a reference to the controls is kept, so they must outlive this object.
CatalogueInput::CatalogueInput(const InputControls& controls)
    : c_(controls), language_(common::lingua(controls.window.program())),
      format_(controls.window.program().services().numberFormat()) {}

std::string CatalogueInput::text(BilingualText t) const {
    return common::byLanguage(language_, t.italian, t.english);
}

std::string CatalogueInput::chosenProduct() const {
    const forms::ComboBox& list = prodotto();
    return list.listIndex() > position::title ? list.text() : std::string{};
}

std::optional<double> CatalogueInput::diameter() const {
    return common::regionalValue(d().text(), format_);
}

bool CatalogueInput::seismicC2() const {
    // The C2 option counts only while the seismic box is ticked.
    return verifica_sismica().value() == 1 && categoria_C2().value();
}

void fillList(forms::ComboBox& list, const std::string& title, std::span<const std::string> items) {
    list.clear();
    list.addItem(title);
    for (const std::string& entry : items)
        list.addItem(entry);
    // Returning here keeps the lone item from being put back on the heading and the list from
    // being re-enabled.
    if (items.size() == 1) {
        list.setListIndex(1);
        list.setEnabled(false);
        return;
    }
    list.selectQuietly(position::title);
    list.setEnabled(true);
}

void fillDiameterList(forms::ComboBox& list, const std::string& title, std::span<const std::string> items) {
    list.clear();
    list.addItem(title);
    for (const std::string& entry : items)
        list.addItem(entry);
    // Unlike fillList, a single item stays unselected and the enabled state is left alone.
    list.selectQuietly(position::title);
}

void makeHefEditable(const CatalogueInput& input) {
    forms::TextBox& hef = input.hef();
    hef.setLocked(false);
    hef.setBackColor(common::editableColour);
    hef.setBorder(true);
}

void clearDiameterLimits(const CatalogueInput& input) {
    for (forms::TextBox* box :
         {&input.hefmin(), &input.hefmax(), &input.hmin(), &input.cmin(), &input.smin()})
        box->setText({});
    // Only a polyester record locks the depth box, and what it holds is that record's fixed depth.
    if (input.hef().locked()) input.hef().setText({});
    // This must follow the lock test above: unlocking first would leave the polyester's fixed
    // depth in the box as if typed.
    makeHefEditable(input);
}

void resetDiameterList(const CatalogueInput& input) {
    fillDiameterList(input.d(), input.text(listHeading), {});
    clearDiameterLimits(input);
}

std::string limitText(double value, const CatalogueInput& input) {
    return common::twoDecimals(value, input.format());
}

} // namespace tenacor::designer::catalogue
