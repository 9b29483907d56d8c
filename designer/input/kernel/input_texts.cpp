/*
 * Holds the fixed bilingual texts of the input windows as constant tables and hands them out as
 * spans, which stay valid for the whole run because the tables are static. Rows name their control
 * by its string, and callers filter them with belongsTo before touching a window. Position carries
 * meaning in the lists, the lever-arm cases and the anchor counts: window loading, picture names
 * and the project-file checks all rely on the same order.
 */
#include "designer/input/kernel/input_texts.h"

namespace tenacor::designer::input {

namespace {

using enum Families;

// A control may appear twice when its rows belong to different families, as Frame4 does. An empty
// text blanks the label in that language: Label14 holds the Italian note and Label92 the English
// one, so only one of the pair has words at a time.
constexpr Caption captions_[] = {
    {"Frame1", "Verifica Sismica (TR045)", "Seismic Verification (TR045)"},
    {"Frame2", "Supporto in calcestruzzo", "Concrete member"},
    {"Frame3", "Condizioni di posa e prodotto", "Installation conditions and product"},
    {"Frame4", "Barra filettata", "Threaded rod", RodsOnly},
    {"Frame4", "Barra di armatura", "Reinforcing bar", BarsOnly},
    {"Frame5", "Braccio di leva / Fissaggio distanziato", "Lever arm / Stand-off fixing"},
    {"Frame6", "Numero ancoraggi", "Number of anchors"},
    {"Frame7", "Piastra di base", "Base plate", RodsOnly},
    {"Frame7", "Disposizione", "Layout", BarsOnly},
    {"Frame8", "Profondità di ancoraggio", "Embedment depth"},
    {"Frame9", "Spessore supporto", "Member thickness"},
    {"Frame10", "Distanza dai bordi", "Edge distance"},
    {"frame11", "Interasse ancoraggi", "Spacing"},
    {"Frame12", "Trazione", "Tension"},
    {"Frame13", "Momento", "Moment"},
    {"Frame14", "Taglio", "Shear"},
    {"Frame15", "Sollecitazioni di progetto", "Design actions"},
    {"Check3", "Necessaria verifica sismica", "Required seismic verification"},
    {"Label93", "Tipologia di categoria:", "Category:"},
    {"Option1", "C1", "C1"},
    {"Option2", "C2", "C2"},
    {"Check4", "Riempimento fori", "No hole clearance"},
    {"Check1", "Armatura per controllare la fessurazione", "Reinforcement to control cracking"},
    {"Label17", "Per tale prodotto la verifica segue le disposizioni dell'ETAG001-Annex C", "", RodsOnly},
    {"Label91", "", "The verification follows the provisions of ETAG001-Annex C", RodsOnly},
    {"Label14", "Con verifica sismica è ammesso solo il fissaggio senza braccio di leva", ""},
    {"Label92", "", "With seismic verification only fixing without lever arm is allowed"},
    {"Label72", "e", "e"},
    {"Label18", "1", "1"},
    {"Label2", "mm", "mm"},
    {"Label73", "a", "a"},
    {"Label13", "M", "M"},
    {"etichetta_Combo1", "Diametro", "Diameter"},
    {"etichetta_Combo12", "Acciaio", "Steel"},
};

// The first blank in a symbol separates the letter from its lowered index: "h ef,min" gives "h"
// and "ef,min", and "M 1 Sd" gives "M" and "1 Sd". A symbol with no blank, such as "h", gets no
// index label.
constexpr NumericField fields_[] = {
    {"Text10", "h ef", "mm"},
    {"Text7", "h ef,min", "mm"},
    {"Text8", "h ef,max", "mm"},
    {"Text33", "h", "mm"},
    {"Text34", "h min", "mm"},
    {"Text85", "c 1", "mm"},
    {"Text87", "c 2", "mm"},
    {"Text45", "c 3", "mm"},
    {"Text46", "c 4", "mm"},
    {"Text39", "c min", "mm"},
    {"Text50", "s 1", "mm"},
    {"Text54", "s 2", "mm"},
    {"Text40", "s min", "mm"},
    {"Text14", "b fix", "mm", RodsOnly},
    {"Text13", "h fix", "mm", RodsOnly},
    {"Text11", "t fix", "mm", RodsOnly},
    {"Text55", "N Sd", "kN"},
    {"Text19", "e N,1", "mm"},
    {"Text67", "e N,2", "mm"},
    {"Text3", "M 1 Sd", "kNm"},
    {"Text4", "M 2 Sd", "kNm"},
    {"Text6", "M 3 Sd", "kNm"},
    {"Text58", "V Sd,1", "kN"},
    {"Text70", "V Sd,2", "kN"},
    {"Text88", "e V,1", "mm"},
    {"Text5", "e V,2", "mm"},
};

// Item positions are stored in project files, and the seismic check there expects position 1 to be
// cracked concrete. Reordering these rows would change what existing files mean. The control name
// is empty in list items because FixedList carries it.
constexpr Caption condizioni_cls[] = {{"", "Condizioni del supporto", "Concrete Conditions"},
                                      {"", "CLS Fessurato", "Cracked Concrete"},
                                      {"", "CLS Non Fessurato", "Non-Cracked Concrete"}};
constexpr Caption classi_cls[] = {{"", "Classe calcestruzzo", "Concrete class"},
                                  {"", "C20/25", "C20/25"},
                                  {"", "C30/37", "C30/37"},
                                  {"", "C40/50", "C40/50"},
                                  {"", "C50/60", "C50/60"}};
constexpr Caption armature_supporto[] = {{"", "Armatura del supporto", "Member Reinforcement"},
                                         {"", "Normale", "Normal"},
                                         {"", "Infittita", "Dense"}};
constexpr Caption armature_bordo[] = {
    {"", "Tipologia armatura di bordo", "Edge reinforcement type"},
    {"", "Senza armatura di bordo", "Without edge reinforcement"},
    {"", "Armatura di bordo rettilinea", "Straight edge reinforcement"},
    {"", "Armatura di bordo con staffatura", "Edge reinforcement with stirrups"}};
// Position 1 must remain rotopercussion, since a project file with the seismic tick is refused for
// any other value of Combo7.
constexpr Caption drillings[] = {{"", "Tipologia di perforazione", "Drilling method"},
                                 {"", "Rotopercussione", "Rotopercussion"},
                                 {"", "Foro carotato", "Cored hole"}};
constexpr Caption condizioni_foro[] = {
    {"", "Condizioni del foro al momento della posa", "Hole conditions at the installation"},
    {"", "Foro secco, umido o bagnato", "Dry and wet concrete"},
    {"", "Foro immerso", "Flooded bore hole"}};

// The project-file code takes the size of each list here, heading included, as its number of valid
// positions: 3 for Combo3, 5 for Combo4. A list missing from this table counts as 0 there, which
// marks it as filled by the catalogue.
constexpr FixedList lists_[] = {
    {"Combo3", condizioni_cls}, {"Combo4", classi_cls}, {"Combo6", armature_supporto},
    {"Combo8", armature_bordo}, {"Combo7", drillings},  {"Combo10", condizioni_foro},
};

// There is no heading row, so index 0 is a real case, and the seismic check takes the first row as
// the one without lever arm. Families use a leading part of the table, so a case meant for one
// family only has to go at the end.
constexpr Caption leverArmCases_[] = {
    {"", "Senza braccio di leva", "Without lever arm"},
    {"", "Fissaggio con strato non portante", "With non-bearing layer"},
    {"", "Fissaggio con strato portante (R>30 MPa)", "With bearing layer (R>30 MPa)"},
    {"", "Fissaggio distanziato senza serraggio", "Stand-off fixing without clamping"},
    {"", "Fissaggio distanziato con serraggio", "Stand-off fixing with clamping"},
};

// The index is not the count: index 3 is "4", but index 4 is "6" and index 5 is "8".
constexpr const char* numbers_[] = {"1", "2", "3", "4", "6", "8"};

} // namespace

bool belongsTo(Families windows, const base::Family& family) {
    return base::appliesTo(windows, family.kind);
}

std::span<const Caption> captions() {
    return captions_;
}
std::span<const NumericField> numericFields() {
    return fields_;
}
std::span<const FixedList> fixedLists() {
    return lists_;
}
std::span<const Caption> leverArmCaseTexts() {
    return leverArmCases_;
}
// The match is exact and accepts both languages, so a file written in Italian can be read in an
// English window. Only the family's own cases are searched: "Stand-off fixing without clamping"
// gives 3 for a family with five cases and -1 for one with three. The family's count must not
// exceed the five rows of the table.
int leverArmCaseIndex(const base::Family& family, std::string_view text) {
    for (int i = 0; i < family.leverArmCases; ++i) {
        const Caption& leverArmCase = leverArmCases_[static_cast<std::size_t>(i)];
        if (text == leverArmCase.italian || text == leverArmCase.english) return i;
    }
    return -1;
}
std::span<const char* const> anchorCounts() {
    return numbers_;
}

// The file name carries the number of anchors, not the index: 4 gives
// "immagini/disposizione_6.png". The index is used unchecked, so it must lie between 0 and 5.
std::string layoutPicture(int choiceIndex) {
    return "immagini/disposizione_" + std::string(numbers_[choiceIndex]) + ".png";
}

// Picture files are numbered from 1 while cases count from 0, so case 0 gives
// "immagini/braccio_1.png".
std::string leverArmPicture(int choiceIndex) {
    return "immagini/braccio_" + std::to_string(choiceIndex + 1) + ".png";
}

} // namespace tenacor::designer::input
