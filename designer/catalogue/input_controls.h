// The input window as the catalogue works on it: the controls the window hands over, with the
// language and the regional format read once; and the two ways the catalogue changes a list:
// refilling it and setting its position.
#pragma once

#include "catalogue.h"
#include "designer/catalogue/kernel/products.h"
#include "list_headings.h"
#include "platform/forms/forms.h"
#include "platform/services/services.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tenacor::designer::catalogue {

class CatalogueInput {
public:
    explicit CatalogueInput(const InputControls& controls);

    base::FamilyKind family() const { return c_.family; }
    bool anchorages() const { return c_.family == base::FamilyKind::Rods; }
    // `lingua`: 3 Italian, 1 English.
    int lingua() const { return language_; }
    std::string text(BilingualText t) const;
    const services::RegionalFormat& format() const { return format_; }
    forms::Program& program() const { return c_.window.program(); }

    forms::CheckBox& verifica_sismica() const { return c_.verifica_sismica; }
    forms::OptionButton& categoria_C1() const { return c_.categoria_C1; }
    forms::OptionButton& categoria_C2() const { return c_.categoria_C2; }
    forms::ComboBox& condizione_cls() const { return c_.condizione_cls; }
    forms::ComboBox& classe_cls() const { return c_.classe_cls; }
    forms::ComboBox& prodotto() const { return c_.prodotto; }
    forms::ComboBox& perforazione() const { return c_.perforazione; }
    forms::ComboBox& armatura_bordo() const { return c_.armatura_bordo; }
    forms::ComboBox& campo_temperatura() const { return c_.campo_temperatura; }
    forms::ComboBox& condizione_foro() const { return c_.condizione_foro; }
    forms::ComboBox& classe_acciaio() const { return c_.classe_acciaio; }
    forms::ComboBox& d() const { return c_.d; }
    forms::CheckBox& armatura_fessurazione() const { return c_.armatura_fessurazione; }
    forms::TextBox& hefmin() const { return c_.hefmin; }
    forms::TextBox& hefmax() const { return c_.hefmax; }
    forms::TextBox& fckcube() const { return c_.fckcube; }
    forms::TextBox& hef() const { return c_.hef; }
    forms::TextBox& h() const { return c_.h; }
    forms::TextBox& hmin() const { return c_.hmin; }
    forms::TextBox& cmin() const { return c_.cmin; }
    forms::TextBox& smin() const { return c_.smin; }
    forms::TextBox& psic_cls() const { return c_.psic_cls; }
    forms::Control& aiuto13() const { return c_.aiuto13; }
    // Rod window only.
    forms::TextBox& fck() const { return *c_.fck; }
    forms::Control& annexCNoteItalian() const { return *c_.annexCNoteItalian; }
    forms::Control& annexCNoteEnglish() const { return *c_.annexCNoteEnglish; }

    // The chosen product's text; empty while the list is on its heading.
    std::string chosenProduct() const;
    bool isChosenProduct(std::string_view name) const { return chosenProduct() == name; }
    // The number that the diameter item holds, read as the regional format reads it; nothing for
    // the heading or an empty text.
    std::optional<double> diameter() const;
    // The seismic verification with category C2 (rod window).
    bool seismicC2() const;

private:
    const InputControls& c_;
    int language_;
    services::RegionalFormat format_;
};

// Refills a list: empty it, add the heading and the items, then set its position. The position is
// the heading, which runs nothing, except when a single item is left: that item is selected, which
// runs the list's selection handler, and the list is disabled. A list with several items is enabled.
void fillList(forms::ComboBox& list, const std::string& title, std::span<const std::string> items);
// The diameter list always waits on its heading for the user's choice, which applies the
// installation parameters.
void fillDiameterList(forms::ComboBox& list, const std::string& title, std::span<const std::string> items);

// The depth box as the window loads it: not locked, window background, single border.
void makeHefEditable(const CatalogueInput& input);

// A choice above the diameter has changed: the diameter chosen before it no longer belongs to the
// choices, and neither do the limits that its installation record and the depth check wrote
// (`hefmin`, `hefmax`, `hmin`, `cmin`, `smin`; the polyester's fixed depth, which only its record
// locks). They are emptied so that no check holds the new product to another product's limits, and
// the depth box is editable again; a depth the user typed stays. The hole diameter d0 needs no
// write: the rod window computes it from the diameter at every use, and the heading gives 0.
void clearDiameterLimits(const CatalogueInput& input);
// The same, with the diameter list back to its heading alone: its items waited for choices that
// have changed, and the list routines offer them again once those choices are made.
void resetDiameterList(const CatalogueInput& input);

// Two decimals in the regional format: the form of every limit and factor the catalogue writes.
std::string limitText(double value, const CatalogueInput& input);

} // namespace tenacor::designer::catalogue
