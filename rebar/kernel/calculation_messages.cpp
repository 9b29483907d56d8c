// Texts of the stops of the calculation and the names of the products, in Italian and English.
#include "common/number_text.h"
#include "rebar/kernel/rebar_calculation.h"

#include <utility>

namespace tenacor::rebar::calculation {

namespace {

// Both pointers refer to string literals, which live as long as the program, so a Texts can be
// returned and copied freely without owning anything.
struct Texts {
    const char* italian;
    const char* english;
};

// Gives the part of a message that does not depend on the run; messageText adds numbers, units and
// side-specific advice. Where it does so, the sentence here is left open at its end, so a change
// of wording has to be read together with the matching case there.
Texts fixedTexts(StopReason reason) {
    switch (reason) {
    case StopReason::existingWidthTooSmall:
        return {"La base della struttura nuova non può essere superiore alla base della struttura esistente",
                "The width of the new structure can not be higher than the width of the existing structure"};
    case StopReason::existingHeightTooSmall:
        return {
            "L'altezza della struttura nuova non può essere superiore all'altezza della struttura esistente",
            "The height of the new structure can not be higher than the height of the existing structure"};
    // The limits are written out by hand and must follow kSpacingRule in the joint calculation.
    // The larger one governs: a 16 mm bar needs 5 x 16 = 80 mm, an 8 mm bar the absolute 50 mm.
    case StopReason::spacingTooSmall:
        return {
            "Inserire valore interasse superiore a 50 mm e a 5 volte il diametro della barra post-installata",
            "Enter spacing greater than 50 mm and 5 times the diameter of post-installed rebar"};
    // Same pairing with kSpacingRuleQuake: a 16 mm bar needs 4 x 16 = 64 mm, so a spacing of 70 mm
    // stops the other products but not this one.
    case StopReason::spacingTooSmallQuake:
        return {
            "Inserire valore interasse superiore a 40 mm e a 4 volte il diametro della barra post-installata",
            "Enter spacing greater than 40 mm and 4 times the diameter of post-installed rebar"};
    case StopReason::noRoomTopBars: return {"Inserire armatura superiore", "Enter top reinforcement"};
    case StopReason::noRoomBottomBars: return {"Inserire armatura inferiore", "Enter bottom reinforcement"};
    case StopReason::noRoomExistingTopBars:
        return {"Inserire armatura esistente superiore", "Enter existing top reinforcement"};
    case StopReason::noRoomExistingBottomBars:
        return {"Inserire armatura esistente inferiore", "Enter existing bottom reinforcement"};
    // checkInput raises this reason with StopPlace::none, whereas the other stops go to a message
    // box or the status label.
    case StopReason::noLimitState: return {"", ""};
    case StopReason::topReinforcementTooSmall:
        return {"Armatura effettiva non sufficiente: inserire maggiore armatura superiore post-installata",
                "Reinforcement is not enough: enter higher post-installed top reinforcement"};
    case StopReason::bottomReinforcementTooSmall:
        return {"Armatura effettiva non sufficiente: inserire maggiore armatura inferiore post-installata",
                "Reinforcement is not enough: enter higher post-installed bottom reinforcement"};
    // Reached only for application types 1 and 2, the laps, because checkExisting runs for no
    // other type.
    case StopReason::existingTopReinforcementTooSmall:
        return {"Armatura esistente superiore non sufficiente: la sovrapposizione trasmette solo la forza "
                "che l'armatura esistente porta",
                "Existing top reinforcement is not enough: a lap transmits only the force that the existing "
                "reinforcement carries"};
    case StopReason::existingBottomReinforcementTooSmall:
        return {"Armatura esistente inferiore non sufficiente: la sovrapposizione trasmette solo la forza "
                "che l'armatura esistente porta",
                "Existing bottom reinforcement is not enough: a lap transmits only the force that the "
                "existing reinforcement carries"};
    // Both sides share one sentence, which breaks off before the length; the side is named only in
    // the advice that messageText appends.
    case StopReason::topAnchorageAboveLmax:
    case StopReason::bottomAnchorageAboveLmax:
        return {
            "Lunghezza di ancoraggio necessaria maggiore del valore massimo definito nella certificazione "
            "del prodotto pari a",
            "The anchorage length is more than the maximum value of certification of product equal to"};
    // The cover reasons do not end the run: coverChecks stores their messages in coverFailures
    // beside a complete result.
    case StopReason::topCoverTooSmall:
        return {"Il copriferro superiore selezionato è minore del copriferro minimo stabilito nella "
                "certificazione del prodotto. Inserire valore maggiore di",
                "The top concrete cover selected is less than the minimum cover defined in the product "
                "certification. Enter value greater than"};
    case StopReason::bottomCoverTooSmall:
        return {"Il copriferro inferiore selezionato è minore del copriferro minimo stabilito nella "
                "certificazione del prodotto. Inserire valore maggiore di",
                "The bottom concrete cover selected is less than the minimum cover defined in the product "
                "certification. Enter value greater than"};
    // Raised by tanTheta when the tangent is not a finite number above 0. The angle is examined
    // only where a formula divides by its tangent, so a run without shear can pass without this
    // check.
    case StopReason::strutAngleZero:
        return {"Calcolo interrotto: l'angolo del traliccio tirante-puntone deve essere maggiore di 0°.",
                "Calculation stopped: the strut-and-tie angle must be greater than 0°."};
    case StopReason::noBondStrength:
        return {"Calcolo interrotto: tensione di aderenza non disponibile per il prodotto, la classe del "
                "calcestruzzo e il diametro scelti.",
                "Calculation stopped: no bond strength for the chosen product, concrete class and diameter."};
    // The tables are searched for the exact diameter: 28 mm has a row for the Quake product but
    // none for the other two, and 24 mm the reverse.
    case StopReason::noCertifiedData:
        return {"Calcolo interrotto: dati di certificazione non disponibili per il prodotto e il diametro "
                "scelti.",
                "Calculation stopped: no certification data for the chosen product and diameter."};
    case StopReason::zeroInput:
        return {"Calcolo interrotto: interassi, diametri, copriferri e altezze devono essere maggiori di 0.",
                "Calculation stopped: spacings, diameters, covers and heights must be greater than 0."};
    // With covers of 30 mm and 20 mm bars on both faces the axes take 40 + 40 = 80 mm, so a height
    // of 80 mm stops and 81 mm passes. This keeps the two bar layers apart, and chordForce divides
    // by their distance.
    case StopReason::coversExceedHeight:
        return {"Calcolo interrotto: i copriferri superiore e inferiore, ciascuno con mezzo diametro delle "
                "sue barre, devono sommare meno dell'altezza della sezione.",
                "Calculation stopped: the top and bottom covers, each with half the diameter of its bars, "
                "must together be less than the height of the section."};
    // The class is checked before any bond strength is read, since f_bd_class uses it as a table
    // index without a check of its own.
    case StopReason::invalidChoice:
        return {"Calcolo interrotto: il tipo di applicazione o la classe del calcestruzzo non è valido.",
                "Calculation stopped: the application type or the concrete class is not valid."};
    case StopReason::neutralAxisNotFound:
        return {"Calcolo interrotto: l'asse neutro della sezione fessurata non è stato trovato all'interno "
                "della sezione.",
                "Calculation stopped: the neutral axis of the cracked section was not found within the "
                "section."};
    case StopReason::sectionNotComputable:
        return {"Calcolo interrotto: le tensioni della sezione non sono calcolabili con i dati inseriti.",
                "Calculation stopped: the stresses of the section cannot be computed from the data entered."};
    // Both sentences must end in exactly one full stop: messageText removes the last character
    // before it appends the name of the value.
    case StopReason::notComputable:
        return {"Calcolo interrotto: un risultato non è calcolabile con i dati inseriti.",
                "Calculation stopped: a result cannot be computed from the data entered."};
    }
    return {"", ""};
}

} // namespace

// The match is exact, including case and blanks; any other text gives nothing and leaves the
// decision to the caller.
std::optional<Product> productFromText(const std::string& text) {
    if (text == "Tenacor ZR LS") return Product::ZR_LS;
    if (text == "Tenacor RX 720") return Product::RX_720;
    if (text == "Tenacor RX 910 Quake") return Product::RX_910_Quake;
    return std::nullopt;
}

// The numbers arrive already formatted, so only wording and units are added here. The second
// number is used by the four reinforcement reasons alone.
std::string messageText(const Stop& stop, Language language, const std::string& numberText,
                        const std::string& secondNumberText) {
    const bool italian = language == Language::italian;
    const Texts texts = fixedTexts(stop.reason);
    std::string text = italian ? texts.italian : texts.english;
    switch (stop.reason) {
    // The first number is the area needed, the second the area present, in the order areaShort
    // fills them. They can read alike: a need of 1005.314 mm² against 1005.31 mm² stops the run,
    // yet both round to 1005.31.
    case StopReason::topReinforcementTooSmall:
    case StopReason::bottomReinforcementTooSmall:
    case StopReason::existingTopReinforcementTooSmall:
    case StopReason::existingBottomReinforcementTooSmall:
        // The two areas by the names the details give them, so that a stopped run still says how
        // much steel the layer lacks.
        return text + " (A_s,nec = " + numberText + (italian ? " mm² necessaria" : " mm² required") +
               ", A_s,eff = " + secondNumberText + (italian ? " mm² presente)" : " mm² provided)");
    // For an 8 mm Quake bar the English text ends "equal to 700mm. Enter more top reinforcement."
    case StopReason::topAnchorageAboveLmax:
        // No blank between the number and "mm.", as the product sheet writes it.
        return text + " " + numberText +
               (italian ? "mm. Inserire maggiore armatura superiore." : "mm. Enter more top reinforcement.");
    case StopReason::bottomAnchorageAboveLmax:
        return text + " " + numberText +
               (italian ? "mm. Inserire maggiore armatura inferiore."
                        : "mm. Enter more bottom reinforcement.");
    case StopReason::topCoverTooSmall:
    case StopReason::bottomCoverTooSmall: return text + " " + numberText + " mm";
    case StopReason::notComputable:
        // The check for values that are not finite names a quantity, but the fallback stop in
        // JointRun::run has none. The test must come first, because appending a null pointer to a
        // string is undefined.
        if (stop.quantity.symbol == nullptr) return text;
        // The sentence ends with the value: "... data entered: l_bd of the top bars."
        text.pop_back();
        // Italian puts the adjective after "barre", English before "bars", hence the different
        // assembly. The std::string around the first literal is needed because two character
        // pointers cannot be added.
        return text + ": " + stop.quantity.symbol +
               (italian ? std::string(" delle barre ") + stop.quantity.barsItalian
                        : std::string(" of the ") + stop.quantity.barsEnglish + " bars") +
               ".";
    default: return text;
    }
}

// Each number is formatted once, by the regional format and not by the language, so both texts
// quote identical digits.
StopMessage stopMessage(const Stop& stop, const services::RegionalFormat& format) {
    std::string quoted;
    switch (stop.reason) {
    case StopReason::topAnchorageAboveLmax:
    // No decimals are needed, as the quoted l_max is a whole number of millimetres in the
    // certified tables.
    case StopReason::bottomAnchorageAboveLmax: quoted = common::fixedText(stop.value, 0, format); break;
    case StopReason::topCoverTooSmall:
    case StopReason::bottomCoverTooSmall:
    case StopReason::topReinforcementTooSmall:
    case StopReason::bottomReinforcementTooSmall:
    case StopReason::existingTopReinforcementTooSmall:
    case StopReason::existingBottomReinforcementTooSmall:
        // Two decimals match the rounding by shown2, so the message quotes the value as its box
        // shows it.
        quoted = common::fixedText(stop.value, 2, format, true);
        break;
    default: break;
    }
    const std::string second = common::fixedText(stop.secondValue, 2, format, true);
    // The Italian text comes before the English one; both are strings, so the compiler would not
    // notice a swap.
    return {stop, messageText(stop, Language::italian, quoted, second),
            messageText(stop, Language::english, quoted, second)};
}

} // namespace tenacor::rebar::calculation
