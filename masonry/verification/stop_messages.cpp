/*
 * Turns a StopReason into the sentence shown to the user, in Italian or English. One switch holds
 * both languages side by side, and the two stopMessage overloads read from it: the first picks the
 * language, the second builds on the first and adds the name of the quantity where the sentence
 * needs one.
 */
#include "masonry/verification/masonry_verification.h"

namespace tenacor::masonry::verification {

namespace {

// Views of string literals, which live as long as the program, so stopMessage can hand one out
// after the StopText is gone.
struct StopText {
    std::string_view italian;
    std::string_view english;
};

constexpr StopText stopText(StopReason reason) {
    switch (reason) {
    case StopReason::negativeLeverArm:
        return {"La distanza e1 del carico dalla parete non può essere negativa",
                "The distance e1 of the load from the wall cannot be negative"};
    // inputFault gives this only when the shear acts with a lever arm.
    case StopReason::nonPositiveRestraint:
        return {"Il grado di vincolo alfa M deve essere maggiore di zero",
                "The degree of restraint alpha M must be greater than zero"};
    // Given for a spacing that is not above 0, before it is compared with the minimum.
    case StopReason::missingSpacing:
        return {"Inserire l'interasse degli ancoraggi", "Enter the anchor spacing"};
    case StopReason::spacingBelowMinimum:
        return {"Valore interasse minore del valore minimo", "Spacing is less than the minimum value"};
    case StopReason::negativeEdgeDistance:
        return {"La distanza dal bordo non può essere negativa", "The edge distance cannot be negative"};
    // The minimum meant here may be larger than the layout's c_min: for units other than the solid
    // brick it is at least 100 mm.
    case StopReason::edgeBelowMinimum:
        return {"Valore distanza dal bordo minore del valore minimo",
                "Edge distance is less than the minimum value"};
    case StopReason::negativeWallCompression:
        return {"La compressione della parete non può essere negativa",
                "The compressive stress of the wall cannot be negative"};
    case StopReason::negativeJointDistance:
        return {"La distanza dai giunti verticali non può essere negativa",
                "The distance to the vertical joints cannot be negative"};
    // Kept apart from the negative distance: inputFault lets a d_min of 0 pass, and this text
    // tells the user why a value is needed after all.
    case StopReason::missingJointDistance:
        return {"Inserire la distanza dai giunti verticali: serve alla verifica del bordo",
                "Enter the distance to the vertical joints: the edge check needs it"};
    case StopReason::invalidUnit:
        return {"Dimensioni dell'elemento, resistenza o profondità di ancoraggio non validi",
                "Unit dimensions, strength or embedment depth are not valid"};
    case StopReason::nonPositiveWallThickness:
        return {"Lo spessore del supporto h deve essere maggiore di zero",
                "The member thickness h must be greater than zero"};
    case StopReason::negativeJointThickness:
        return {"Lo spessore dei giunti non può essere negativo", "The joint thickness cannot be negative"};
    // The sentence is left open at its end; the overload that takes a Stop completes it with the
    // quantity.
    case StopReason::nonFiniteValue:
        return {"Il calcolo non dà un valore finito per", "The calculation gives no finite value for"};
    case StopReason::unknownUnit:
        return {"Scegliere l'elemento di muratura nel suo elenco", "Choose the masonry unit in its list"};
    case StopReason::unknownUnitPosition:
        return {"Scegliere la tessitura nel suo elenco: a cortina o di testa",
                "Choose the position of the units in its list: stretcher or header"};
    case StopReason::unknownMortarClass:
        return {"Scegliere la classe della malta nel suo elenco: da M5 a M9 o da M10 a M20",
                "Choose the mortar class in its list: from M5 to M9 or from M10 to M20"};
    case StopReason::unknownRodDiameter:
        // The choices are written out in the text, here and in several cases around it, so a
        // change to a list must be carried into both languages.
        return {"Scegliere il diametro della barra nel suo elenco: 8, 10 o 12 mm",
                "Choose the rod diameter in its list: 8, 10 or 12 mm"};
    case StopReason::unknownSteelClass:
        return {"Scegliere la classe dell'acciaio nel suo elenco: 5.8, 6.8 o A4-70",
                "Choose the steel class in its list: 5.8, 6.8 or A4-70"};
    case StopReason::unknownLeverArmCase:
        return {"Scegliere il braccio di leva nel suo elenco", "Choose the lever arm in its list"};
    case StopReason::unknownAnchorCount:
        return {"Scegliere il numero di ancoraggi nel suo elenco: 1, 2 o 4",
                "Choose the number of anchors in its list: 1, 2 or 4"};
    }
    return {"", ""};
}

} // namespace

// A language other than Italian gets the English text. For nonFiniteValue this overload returns
// the unfinished sentence, since a reason alone carries no quantity.
std::string_view stopMessage(StopReason reason, MessageLanguage language) {
    const StopText text = stopText(reason);
    return language == MessageLanguage::italian ? text.italian : text.english;
}

// Returns a string of its own because the text may grow: with the quantity "N" the English reads
// "The calculation gives no finite value for N". The other reasons ignore stop.quantity.
std::string stopMessage(const Stop& stop, MessageLanguage language) {
    std::string text(stopMessage(stop.reason, language));
    if (stop.reason == StopReason::nonFiniteValue) text += std::string(" ") + stop.quantity;
    return text;
}

} // namespace tenacor::masonry::verification
