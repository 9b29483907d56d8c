#include "input_texts.h"

#include "common/language.h"

#include <array>

namespace tenacor::rebar::input {

namespace {

constexpr const char* topIt = "Armatura superiore";
constexpr const char* bottomIt = "Armatura inferiore";
constexpr const char* bottomEn = "Bottom reinforcement";
constexpr const char* advancedIt = "Opzioni avanzate";
constexpr const char* advancedEn = "Advanced Options";

constexpr Caption captionTable[] = {
    {"Frame2", "Applicazione", "Application"},
    {"Label67", "Connessione trave solaio", "Overlap joint for rebar connections of slabs and beams"},
    {"Label68", "Connessione colonna fondazione con barre soggette a trazione",
     "Overlap joint at a foundation of a column or wall where the rebars are stressed in tension"},
    {"Label69", "Ancoraggio finale di una trave o un solaio in semplice appoggio",
     "End anchoring of slabs or beams, designed as simply supported"},
    {"Label70", "Connessione di elementi  soggetti prevalentemente a compressione",
     "Rebar connection for components stressed primarily in compression"},
    {"Label71", "Ancoraggio di barre per seguire il diagramma dei momenti",
     "Anchoring of reinforcement to cover the line of acting tensile force"},
    {"Frame8", "Dati", "Data"},
    {"Frame1", "Modalità di calcolo", "Design mode"},
    {"Label10", "Stato limite di esercizio", "Serviceability limit state"},
    {"Label9", "Stato limite ultimo", "Ultimate limit state"},
    {"Frame11", "Sollecitazioni", "Loads"},
    {"Label33", "Modalità di carico", "Load mode"},
    {"Label27", "Carico per metro", "Load per metre"},
    {"Label28", "Carico per sezione", "Load per section"},
    {"Label11", "Sforzo Normale", "Normal Force"},
    {"Label13", "Taglio", "Shear force"},
    {"Label15", "Momento Flettente", "Bending Moment"},
    {"Label172", "Angolo inclinazione modello tirante-puntone", "Inclination angle of strut-tie model"},
    {"Label36", "Estensione sollecitazione", "Extent of the load"},
    {"Frame4", "Prodotto e condizioni di installazione", "Product and installation conditions"},
    {"Frame5", "Struttura esistente", "Existing structure"},
    {"Label23", "Larghezza", "Width"},
    {"Label25", "Altezza", "Height"},
    {"Label115", topIt, "Top reinforcement"},
    {"Label116", bottomIt, bottomEn},
    {"Label78", "Diametro", "Diameter"},
    {"Label109", "Diametro", "Diameter"},
    {"Label108", "Interasse", "Spacing"},
    {"Label114", "Interasse", "Spacing"},
    {"Label17", "Copriferro", "Cover"},
    {"Label112", "Copriferro", "Cover"},
    {"Label117", advancedIt, advancedEn},
    {"Frame10", advancedIt, advancedEn},
    {"Label134", topIt, "   Top reinforcement"},
    {"Label45", "Aderenza:", "Bond:"},
    {"Label137", bottomIt, bottomEn},
    {"Label2", "Pressione trasversale", "Transverse pressure"},
    {"Command8", "Chiudi", "Close"},
    {"Frame6", "Struttura nuova", "New structure"},
    {"Label29", "Larghezza", "Width"},
    {"Label31", "Altezza", "Height"},
    {"Frame7", "Barre post-installate", "Post-installed rebar"},
    {"Label5", "Tipologia di acciaio:", "Steel type:"},
    {"Label19", "Armatura superiore:", "Top reinforcement:"},
    {"Label18", "Interasse", "Spacing"},
    {"Label90", "Interasse", "Spacing"},
    {"Label64", "Copriferro", "Cover"},
    {"Label91", "Copriferro", "Cover"},
    {"Label47", "Armatura inferiore:", "Bottom reinforcement:"},
    {"Label76", advancedIt, advancedEn},
    {"Frame9", advancedIt, advancedEn},
    {"Command6", "Chiudi", "Close"},
    {"Label3", topIt, "  Top reinforcement"},
    {"Label4", bottomIt, bottomEn},
    {"Label66", "Pressione trasversale", "Transverse pressure"},
    {"Command1", "Calcola", "Calculate"},
    {"Command3", "Dettagli", "Details"},
    {"Command2", "Esporta in Excel", "Export in Excel"},
    {"Frame3", "Risultati", "Results"},
    {"Label106", topIt, "Top reinforcement"},
    {"Label72", "Profondità di ancoraggio", "Embedment depth"},
    {"Label96", "Profondità di ancoraggio", "Embedment depth"},
    {"Label73", "Resistenza aderenza totale", "Total bond resistance"},
    {"Label95", "Resistenza aderenza totale", "Total bond resistance"},
    {"Label60", "Volume resina totale", "Total mortar volume"},
    {"Label103", "Volume resina totale", "Total mortar volume"},
    {"Label38", "Numero barre", "Number of bars"},
    {"Label39", "Numero barre", "Number of bars"},
    {"Label105", bottomIt, bottomEn},
    {"Label34", "Il software non effettua la verifica a taglio",
     "The software does not check shear verification"},
};

// The page of each application type: what is joined and which lengths the program gives.
struct Sketch {
    const char* italian;
    const char* english;
};

constexpr std::array<Sketch, 5> sketches = {{
    {"<h3>1. Connessione trave solaio</h3><p>Le barre post-installate della nuova struttura si "
     "sovrappongono alle barre esistenti (giunzione per sovrapposizione). Il programma progetta "
     "l'armatura superiore e inferiore della sezione di ripresa e ne calcola le lunghezze di "
     "sovrapposizione l<sub>0</sub> e la profondità di ancoraggio l<sub>v</sub>.</p>",
     "<h3>1. Overlap joint of slabs and beams</h3><p>The post-installed bars of the new member lap "
     "with the existing bars. The program designs the top and bottom reinforcement of the joint "
     "section and gives their lap lengths l<sub>0</sub> and the embedment depth "
     "l<sub>v</sub>.</p>"},
    {"<h3>2. Connessione colonna fondazione</h3><p>Le barre post-installate di una colonna o di "
     "un muro si sovrappongono alle barre della fondazione, soggette a trazione. Il programma "
     "calcola le lunghezze di sovrapposizione e la profondità di ancoraggio.</p>",
     "<h3>2. Column or wall on a foundation</h3><p>The post-installed bars of a column or wall "
     "lap with the bars of the foundation, stressed in tension. The program gives the lap "
     "lengths and the embedment depth.</p>"},
    {"<h3>3. Ancoraggio finale</h3><p>Ancoraggio all'appoggio di una trave o di un solaio in "
     "semplice appoggio: le barre post-installate portano la forza di trazione dovuta al taglio. "
     "Il programma calcola la lunghezza di ancoraggio l<sub>bd</sub>.</p>",
     "<h3>3. End anchorage</h3><p>Anchorage at the support of a simply supported beam or slab: "
     "the post-installed bars carry the tensile force due to shear. The program gives the "
     "anchorage length l<sub>bd</sub>.</p>"},
    {"<h3>4. Elementi compressi</h3><p>Connessione di elementi soggetti prevalentemente a "
     "compressione: lo sforzo normale deve essere di compressione (negativo). Il programma "
     "calcola la lunghezza di ancoraggio delle barre compresse.</p>",
     "<h3>4. Members in compression</h3><p>Connection of members stressed primarily in "
     "compression: the normal force must be a compression (negative). The program gives the "
     "anchorage length of the bars in compression.</p>"},
    {"<h3>5. Diagramma dei momenti</h3><p>Ancoraggio di barre aggiunte per coprire la linea "
     "della forza di trazione: servono il momento flettente e l'estensione della "
     "sollecitazione. Il programma calcola la lunghezza di ancoraggio.</p>",
     "<h3>5. Line of tensile force</h3><p>Anchorage of added bars that cover the line of the "
     "acting tensile force: the bending moment and the extension of the load are needed. The "
     "program gives the anchorage length.</p>"},
}};

} // namespace

std::span<const Caption> captions() {
    return captionTable;
}

const std::vector<FixedList>& fixedLists() {
    static const std::vector<FixedList> lists = [] {
        const std::vector<Caption> bond = {{"", "Buona", "Good"}, {"", "Mediocre", "Poor"}};
        const std::vector<Caption> alpha = {{"", "1", "1"}, {"", "0.7", "0.7"}};
        const std::vector<Caption> bondWithHeading = {{"", "Condizione di aderenza", "Bond condition"},
                                                      {"", "Buona", "Good"},
                                                      {"", "Mediocre", "Poor"}};
        return std::vector<FixedList>{
            {"Combo2",
             {{"", "Prodotto a presa normale", "Product normal setting"},
              {"", "Prodotto a presa rapida", "Product rapid setting"}}},
            {"Combo7",
             {{"", "Senza guida di perforazione", "Without drilling aid"},
              {"", "Con guida di perforazione", "With drilling aid"}}},
            {"Combo3",
             {headingConcrete,
              {"", "C12/15", "C12/15"},
              {"", "C16/20", "C16/20"},
              {"", "C20/25", "C20/25"},
              {"", "C25/30", "C25/30"},
              {"", "C30/37", "C30/37"},
              {"", "C35/45", "C35/45"},
              {"", "C40/50", "C40/50"},
              {"", "C45/55", "C45/55"},
              {"", "C50/60", "C50/60"}}},
            {"Combo10", bond},
            {"Combo11", bond},
            {"Combo13", alpha},
            {"Combo12", alpha},
            {"Combo15",
             {{"", "Allineamento sezione", "Section alignment"},
              {"", "Superiore", "Top"},
              {"", "Inferiore", "Bottom"},
              {"", "Centrata", "Center"}}},
            {"Combo1", bondWithHeading},
            {"Combo9", bondWithHeading},
            {"Combo16", alpha},
            {"Combo14", alpha},
        };
    }();
    return lists;
}

std::string inLanguage(const Caption& caption, int lingua) {
    return common::byLanguage(lingua, caption.italian, caption.english);
}

const char* sketchText(int type, int lingua) {
    const Sketch& s = sketches.at(static_cast<std::size_t>(type - 1));
    return lingua == common::English ? s.english : s.italian;
}

} // namespace tenacor::rebar::input
