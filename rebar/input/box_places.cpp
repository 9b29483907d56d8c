#include "box_places.h"

#include "common/language.h"

#include <algorithm>
#include <iterator>

namespace tenacor::rebar::input {

namespace {

constexpr Caption places[] = {
    {"Text3", "Sollecitazioni: sforzo normale", "Loads: normal force"},
    {"Text4", "Sollecitazioni: taglio", "Loads: shear force"},
    {"Text5", "Sollecitazioni: momento flettente", "Loads: bending moment"},
    {"Text6", "Sollecitazioni: angolo del modello tirante-puntone", "Loads: strut-and-tie angle"},
    {"Text14", "Sollecitazioni: estensione sollecitazione", "Loads: extent of the load"},
    {"Combo2", "Prodotto e condizioni di installazione: presa",
     "Product and installation conditions: setting"},
    {"Combo17", "Prodotto e condizioni di installazione: prodotto",
     "Product and installation conditions: product"},
    {"Combo6", "Prodotto e condizioni di installazione: perforazione",
     "Product and installation conditions: drilling method"},
    {"Combo7", "Prodotto e condizioni di installazione: guida di perforazione",
     "Product and installation conditions: drilling aid"},
    {"Combo3", "Struttura esistente: classe calcestruzzo", "Existing structure: concrete class"},
    {"Text7", "Struttura esistente: larghezza", "Existing structure: width"},
    {"Text8", "Struttura esistente: altezza", "Existing structure: height"},
    {"Text26", "Struttura esistente, armatura superiore: diametro",
     "Existing structure, top reinforcement: diameter"},
    {"Text36", "Struttura esistente, armatura superiore: interasse",
     "Existing structure, top reinforcement: spacing"},
    {"Text10", "Struttura esistente, armatura superiore: copriferro",
     "Existing structure, top reinforcement: cover"},
    {"Text37", "Struttura esistente, armatura inferiore: diametro",
     "Existing structure, bottom reinforcement: diameter"},
    {"Text39", "Struttura esistente, armatura inferiore: interasse",
     "Existing structure, bottom reinforcement: spacing"},
    {"Text38", "Struttura esistente, armatura inferiore: copriferro",
     "Existing structure, bottom reinforcement: cover"},
    {"Text43", "Struttura esistente, armatura superiore: α3", "Existing structure, top reinforcement: α3"},
    {"Text45", "Struttura esistente, armatura inferiore: α3", "Existing structure, bottom reinforcement: α3"},
    {"Text1", "Struttura esistente: pressione trasversale", "Existing structure: transverse pressure"},
    {"Text12", "Struttura nuova: larghezza", "New structure: width"},
    {"Text13", "Struttura nuova: altezza", "New structure: height"},
    {"Combo15", "Struttura nuova: allineamento sezione", "New structure: section alignment"},
    {"Combo1", "Barre post-installate, armatura superiore: aderenza",
     "Post-installed rebar, top reinforcement: bond"},
    {"Combo4", "Barre post-installate, armatura superiore: diametro",
     "Post-installed rebar, top reinforcement: diameter"},
    {"Text11", "Barre post-installate, armatura superiore: interasse",
     "Post-installed rebar, top reinforcement: spacing"},
    {"Text24", "Barre post-installate, armatura superiore: copriferro",
     "Post-installed rebar, top reinforcement: cover"},
    {"Combo9", "Barre post-installate, armatura inferiore: aderenza",
     "Post-installed rebar, bottom reinforcement: bond"},
    {"Combo8", "Barre post-installate, armatura inferiore: diametro",
     "Post-installed rebar, bottom reinforcement: diameter"},
    {"Text31", "Barre post-installate, armatura inferiore: interasse",
     "Post-installed rebar, bottom reinforcement: spacing"},
    {"Text32", "Barre post-installate, armatura inferiore: copriferro",
     "Post-installed rebar, bottom reinforcement: cover"},
    {"Text40", "Barre post-installate, armatura superiore: α3",
     "Post-installed rebar, top reinforcement: α3"},
    {"Text2", "Barre post-installate, armatura inferiore: α3",
     "Post-installed rebar, bottom reinforcement: α3"},
    {"Text25", "Barre post-installate: pressione trasversale", "Post-installed rebar: transverse pressure"},
};

} // namespace

const Caption* boxPlace(std::string_view control) {
    const auto found = std::find_if(std::begin(places), std::end(places),
                                    [control](const Caption& c) { return control == c.control; });
    return found == std::end(places) ? nullptr : found;
}

std::string boxPlaceText(std::string_view control, int lingua) {
    const Caption* place = boxPlace(control);
    if (place == nullptr) return {};
    return lingua == common::Italian ? place->italian : place->english;
}

} // namespace tenacor::rebar::input
