#include "masonry/verification/masonry_verification.h"

namespace tenacor::masonry::verification {

namespace {

struct StopText {
    std::string_view italian;
    std::string_view english;
};

constexpr StopText stopText(StopReason reason) {
    switch (reason) {
    case StopReason::negativeLeverArm:
        return {"La distanza e1 del carico dalla parete non può essere negativa",
                "The distance e1 of the load from the wall cannot be negative"};
    case StopReason::nonPositiveRestraint:
        return {"Il grado di vincolo alfa M deve essere maggiore di zero",
                "The degree of restraint alpha M must be greater than zero"};
    case StopReason::missingSpacing:
        return {"Inserire l'interasse degli ancoraggi", "Enter the anchor spacing"};
    case StopReason::spacingBelowMinimum:
        return {"Valore interasse minore del valore minimo", "Spacing is less than the minimum value"};
    case StopReason::negativeEdgeDistance:
        return {"La distanza dal bordo non può essere negativa", "The edge distance cannot be negative"};
    case StopReason::edgeBelowMinimum:
        return {"Valore distanza dal bordo minore del valore minimo",
                "Edge distance is less than the minimum value"};
    case StopReason::negativeWallCompression:
        return {"La compressione della parete non può essere negativa",
                "The compressive stress of the wall cannot be negative"};
    case StopReason::negativeJointDistance:
        return {"La distanza dai giunti verticali non può essere negativa",
                "The distance to the vertical joints cannot be negative"};
    case StopReason::missingJointDistance:
        return {"Inserire la distanza dai giunti verticali: serve alla verifica del bordo",
                "Enter the distance to the vertical joints: the edge check needs it"};
    case StopReason::invalidUnitOrWall:
        return {"Dimensioni dell'elemento, resistenza, profondità di ancoraggio o spessore non validi",
                "Unit dimensions, strength, embedment depth or thickness are not valid"};
    case StopReason::nonFiniteValue:
        return {"Il calcolo non dà un valore finito per", "The calculation gives no finite value for"};
    }
    return {"", ""};
}

} // namespace

std::string_view stopMessage(StopReason reason, MessageLanguage language) {
    const StopText text = stopText(reason);
    return language == MessageLanguage::italian ? text.italian : text.english;
}

std::string stopMessage(const Stop& stop, MessageLanguage language) {
    std::string text(stopMessage(stop.reason, language));
    if (stop.reason == StopReason::nonFiniteValue) text += std::string(" ") + stop.quantity;
    return text;
}

} // namespace tenacor::masonry::verification
