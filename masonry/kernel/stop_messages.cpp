/*
 * Turns a stop reason into the Italian or English sentence shown to the user and works the name of
 * the quantity concerned into it. A table lookup fetches both texts, stopMessage picks one
 * language and places the quantity, and stopped does this for both languages at once. Placing the
 * quantity relies on the table texts beginning with exactly the words that the two namedHead
 * functions return, so a change of wording has to be made in both places.
 */
#include "masonry/kernel/masonry_verification.h"

namespace tenacor::masonry::verification {

namespace {

// The views refer to string literals, so copies of a row can be passed around freely without
// owning any text.
struct StopText {
    StopReason reason;
    std::string_view italian;
    std::string_view english;
};

// Each reason with its Italian and its English text, each on a line of its own.
// clang-format off
constexpr StopText stopTexts[] = {
    {StopReason::negativeLeverArm,
     "La distanza e1 del carico dalla parete non può essere negativa",
     "The distance e1 of the load from the wall cannot be negative"},
    {StopReason::nonPositiveRestraint,
     "Il grado di vincolo alfa M deve essere maggiore di zero",
     "The degree of restraint alpha M must be greater than zero"},
    {StopReason::missingSpacing,
     "Inserire l'interasse degli ancoraggi",
     "Enter the anchor spacing"},
    {StopReason::spacingBelowMinimum,
     "Valore interasse minore del valore minimo",
     "Spacing is less than the minimum value"},
    {StopReason::negativeEdgeDistance,
     "La distanza dal bordo non può essere negativa",
     "The edge distance cannot be negative"},
    {StopReason::edgeBelowMinimum,
     "Valore distanza dal bordo minore del valore minimo",
     "Edge distance is less than the minimum value"},
    {StopReason::negativeWallCompression,
     "La compressione della parete non può essere negativa",
     "The compressive stress of the wall cannot be negative"},
    {StopReason::negativeJointDistance,
     "La distanza dai giunti verticali non può essere negativa",
     "The distance to the vertical joints cannot be negative"},
    {StopReason::missingJointDistance,
     "Inserire la distanza dai giunti verticali: serve alla verifica del bordo",
     "Enter the distance to the vertical joints: the edge check needs it"},
    {StopReason::invalidUnit,
     "Dimensioni dell'elemento, resistenza o profondità di ancoraggio non validi",
     "Unit dimensions, strength or embedment depth are not valid"},
    {StopReason::nonPositiveWallThickness,
     "Lo spessore del supporto h deve essere maggiore di zero",
     "The member thickness h must be greater than zero"},
    {StopReason::negativeJointThickness,
     "Lo spessore dei giunti non può essere negativo",
     "The joint thickness cannot be negative"},
    {StopReason::nonFiniteValue,
     "Il calcolo non dà un valore finito per",
     "The calculation gives no finite value for"},
    {StopReason::unknownUnit,
     "Scegliere l'elemento di muratura nel suo elenco",
     "Choose the masonry unit in its list"},
    {StopReason::unknownUnitPosition,
     "Scegliere la tessitura nel suo elenco: a cortina o di testa",
     "Choose the position of the units in its list: stretcher or header"},
    {StopReason::unknownMortarClass,
     "Scegliere la classe della malta nel suo elenco: da M5 a M9 o da M10 a M20",
     "Choose the mortar class in its list: from M5 to M9 or from M10 to M20"},
    {StopReason::unknownRodDiameter,
     "Scegliere il diametro della barra nel suo elenco: 8, 10 o 12 mm",
     "Choose the rod diameter in its list: 8, 10 or 12 mm"},
    {StopReason::unknownSteelClass,
     "Scegliere la classe dell'acciaio nel suo elenco: 5.8, 6.8 o A4-70",
     "Choose the steel class in its list: 5.8, 6.8 or A4-70"},
    {StopReason::unknownLeverArmCase,
     "Scegliere il braccio di leva nel suo elenco",
     "Choose the lever arm in its list"},
    {StopReason::unknownAnchorCount,
     "Scegliere il numero di ancoraggi nel suo elenco: 1, 2 o 4",
     "Choose the number of anchors in its list: 1, 2 or 4"},
};
// clang-format on

StopText stopText(StopReason reason) {
    // Linear search by reason, so the order of the rows does not matter. A new StopReason needs
    // its own row here, because nothing at compile time ties the table to the enum.
    for (const StopText& text : stopTexts)
        if (text.reason == reason) return text;
    // A reason without a row yields empty texts in both languages instead of an error, and the
    // messages built from it start out empty.
    return {reason, "", ""};
}

// The words after which a stop names its box.
std::string_view namedHeadItalian(StopReason reason) {
    // Each head must match the start of its Italian table text letter for letter. An empty result
    // means that the sentence has no place for a quantity and stays as it is.
    switch (reason) {
    case StopReason::spacingBelowMinimum: return "Valore interasse";
    case StopReason::edgeBelowMinimum: return "Valore distanza dal bordo";
    case StopReason::negativeEdgeDistance: return "La distanza dal bordo";
    default: return {};
    }
}

std::string_view namedHeadEnglish(StopReason reason) {
    // The same three reasons as in the Italian function; a reason added to only one of them would
    // name its quantity in one language only.
    switch (reason) {
    case StopReason::spacingBelowMinimum: return "Spacing";
    case StopReason::edgeBelowMinimum: return "Edge distance";
    case StopReason::negativeEdgeDistance: return "The edge distance";
    default: return {};
    }
}

} // namespace

// The returned view stays valid although the row is a local copy, since it refers to the literal
// and not to the copy.
std::string_view stopMessage(StopReason reason, MessageLanguage language) {
    const StopText text = stopText(reason);
    return language == MessageLanguage::italian ? text.italian : text.english;
}

std::string stopMessage(const Stop& stop, MessageLanguage language) {
    std::string text(stopMessage(stop.reason, language));
    // This sentence ends in "for" or "per", so the quantity simply follows it. The quantity must
    // not be a null pointer: it is made into a string here and dereferenced in the next test.
    if (stop.reason == StopReason::nonFiniteValue) text += std::string(" ") + stop.quantity;
    // A spacing or an edge distance is named after its own words: "Edge distance c_2 is less ...".
    if (*stop.quantity != '\0' && stop.reason != StopReason::nonFiniteValue) {
        // The head has to be in the same language as the text, or the prefix test below fails and
        // the quantity is left out.
        const std::string_view head = language == MessageLanguage::italian ? namedHeadItalian(stop.reason)
                                                                           : namedHeadEnglish(stop.reason);
        // Inserts the quantity right after the head. With "s1", "Spacing is less than the minimum
        // value" becomes "Spacing s1 is less than the minimum value"; the remainder already begins
        // with its own space. If head and text no longer match, the sentence is kept unchanged.
        if (!head.empty() && text.starts_with(head))
            text = std::string(head) + " " + stop.quantity + text.substr(head.size());
    }
    return text;
}

// Italian goes before English in the initialiser. Both are plain strings, so swapping them would
// still compile and show each text under the wrong language.
StopMessage stopped(const Stop& stop) {
    return {stop, stopMessage(stop, MessageLanguage::italian), stopMessage(stop, MessageLanguage::english)};
}

} // namespace tenacor::masonry::verification
