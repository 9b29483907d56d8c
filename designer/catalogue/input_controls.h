// The controls of an input window that the catalogue reads and writes, found by their names so
// that the catalogue depends on the window's contract, not on its class; and the two ways the
// catalogue changes a list: refilling it and setting its position.
#pragma once

#include "platform/forms/forms.h"
#include "platform/services/services.h"
#include "products.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tenacor::designer::catalogue {

// A text in the two interface languages.
struct Testo {
    std::string_view italiano;
    std::string_view inglese;
};

class ControlliInput {
public:
    explicit ControlliInput(const forms::Form& input);

    Finestra finestra() const { return finestra_; }
    bool ancoraggi() const { return finestra_ == Finestra::ancoraggi; }
    // `lingua`: 3 Italian, 1 English.
    int lingua() const { return lingua_; }
    std::string testo(Testo t) const;
    const services::RegionalFormat& formato() const { return formato_; }
    const forms::Form& form() const { return form_; }

    forms::CheckBox& verifica_sismica() const { return form_.control<forms::CheckBox>("Check3"); }
    forms::OptionButton& categoria_C1() const { return form_.control<forms::OptionButton>("Option1"); }
    forms::OptionButton& categoria_C2() const { return form_.control<forms::OptionButton>("Option2"); }
    forms::ComboBox& condizione_cls() const { return combo("Combo3"); }
    forms::ComboBox& classe_cls() const { return combo("Combo4"); }
    forms::ComboBox& prodotto() const { return combo("Combo5"); }
    forms::ComboBox& perforazione() const { return combo("Combo7"); }
    forms::ComboBox& armatura_bordo() const { return combo("Combo8"); }
    forms::ComboBox& campo_temperatura() const { return combo("Combo9"); }
    forms::ComboBox& condizione_foro() const { return combo("Combo10"); }
    forms::ComboBox& classe_acciaio() const { return combo("Combo12"); }
    forms::ComboBox& d() const { return combo("Combo1"); }
    forms::CheckBox& armatura_fessurazione() const { return form_.control<forms::CheckBox>("Check1"); }
    forms::TextBox& hefmin() const { return box("Text7"); }
    forms::TextBox& hefmax() const { return box("Text8"); }
    forms::TextBox& fckcube() const { return box("Text9"); }
    forms::TextBox& hef() const { return box("Text10"); }
    forms::TextBox& fck() const { return box("Text15"); } // rod window only
    forms::TextBox& h() const { return box("Text33"); }
    forms::TextBox& hmin() const { return box("Text34"); }
    forms::TextBox& cmin() const { return box("Text39"); }
    forms::TextBox& smin() const { return box("Text40"); }
    forms::TextBox& psic_cls() const { return box("Text71"); }
    // Rod window only: the help icon beside the temperature and hole lists, and the note that the
    // polyester product is verified after ETAG 001 Annex C (Italian, English).
    forms::Control& aiuto13() const { return form_.control("aiuto13"); }
    forms::Control& nota_annex_c_italiano() const { return form_.control("Label17"); }
    forms::Control& nota_annex_c_inglese() const { return form_.control("Label91"); }

    // The chosen product's text; empty while the list is on its heading.
    std::string prodotto_scelto() const;
    bool prodotto_scelto_e(std::string_view nome) const { return prodotto_scelto() == nome; }
    // The number that the diameter item holds, read as the regional format reads it; nothing for
    // the heading or an empty text.
    std::optional<double> diametro() const;
    // The seismic verification with category C2 (rod window).
    bool sismica_C2() const;

private:
    forms::ComboBox& combo(std::string_view name) const { return form_.control<forms::ComboBox>(name); }
    forms::TextBox& box(std::string_view name) const { return form_.control<forms::TextBox>(name); }

    const forms::Form& form_;
    Finestra finestra_;
    int lingua_;
    services::RegionalFormat formato_;
};

// Refills a list: empty it, add the heading and the items, then set its position. The position is
// the heading, which runs nothing, except when a single item is left: that item is selected, which
// runs the list's selection handler, and the list is disabled. A list with several items is enabled.
void riempi(forms::ComboBox& lista, const std::string& intestazione, std::span<const std::string> voci);
// The diameter list always waits on its heading for the user's choice, which applies the
// installation parameters.
void riempi_diametri(forms::ComboBox& lista, const std::string& intestazione,
                     std::span<const std::string> voci);

// The depth box as the window loads it: not locked, window background, single border.
void hef_modificabile(const ControlliInput& input);

// A choice above the diameter has changed: the diameter chosen before it no longer belongs to the
// choices, and neither do the limits that its installation record and the depth check wrote
// (`hefmin`, `hefmax`, `hmin`, `cmin`, `smin`; the polyester's fixed depth, which only its record
// locks). They are emptied so that no check holds the new product to another product's limits, and
// the depth box is editable again; a depth the user typed stays. The hole diameter d0 needs no
// write: the rod window computes it from the diameter at every use, and the heading gives 0.
void svuota_limiti_diametro(const ControlliInput& input);
// The same, with the diameter list back to its heading alone: its items waited for choices that
// have changed, and the list routines offer them again once those choices are made.
void ritorna_diametro_a_intestazione(const ControlliInput& input);

// Two decimals in the regional format: the form of every limit and factor the catalogue writes.
std::string due_decimali(double valore, const ControlliInput& input);

// The headings of the lists that the catalogue refills.
inline constexpr Testo intestazione_prodotto{"Scelta del prodotto", "Product"};
inline constexpr Testo intestazione_temperatura{"Temperatura di esercizio", "Temperature"};
inline constexpr Testo intestazione_elenco{"Scegliere dall'elenco", "Choose from the list"};

} // namespace tenacor::designer::catalogue
