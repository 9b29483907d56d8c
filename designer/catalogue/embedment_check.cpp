#include "embedment_check.h"

#include "catalogue.h"
#include "common/box_number.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/replacement_note.h"
#include "common/warning_box.h"
#include "input_controls.h"

namespace tenacor::designer::catalogue {

namespace {

constexpr BilingualText negativeValue{"Inserire valore positivo", "Enter positive value"};
constexpr BilingualText outsideInterval{"Valore profondità di ancoraggio non compresa nell'intervallo",
                                        "Anchorage depth is out of range"};

void warn(const CatalogueInput& input, BilingualText message, const std::string& note = {}) {
    forms::Program& program = input.program();
    common::showWarning(
        program, common::withReplacementNote(
                     common::warningText(common::lingua(program), message.italian, message.english), note));
}

// The depth as typed: the leading number, with a point as decimal separator.
double h_ef_typed(const CatalogueInput& input) {
    return common::pointValue(input.hef().text());
}

// A refused depth takes the violated limit, and the user is brought back to the box. The box is
// read with a point, so the limit goes in as point text ("110.5"), whatever the regional format
// in which the limit box shows it.
// The message says which limit and what the box holds now.
void replaceWithLimit(const CatalogueInput& input, double bound, const char* symbol,
                      const std::string& shownLimit) {
    const std::string replacement = common::boxText(bound);
    warn(input, outsideInterval,
         common::replacementNote(common::lingua(input.program()), symbol, shownLimit, "mm", replacement,
                                 input.program().services().numberFormat()));
    input.hef().setText(replacement);
    input.hef().setFocus();
}

} // namespace

std::optional<double> minimumThickness(FamilyKind window, std::string_view prodotto, int perforazione,
                                       double d, double h_ef) {
    for (const OffsetColumn& column : hminOffsetTable) {
        if (column.window != window || column.prodotto != prodotto) continue;
        if (!allows(column.perforazione, perforazione)) continue;
        for (const HminOffset& entry : column.items) {
            if (entry.d != d) continue;
            double h_min = common::fixedValue(h_ef + entry.offset, 2);
            if (entry.minimum100 && h_min < 100) h_min = 100;
            return h_min;
        }
    }
    return std::nullopt;
}

bool verifiedInterval(FamilyKind window, std::string_view prodotto) {
    return prodotto == epoxy || prodotto == vinylester ||
           (window == FamilyKind::Rods && prodotto == seismicEpoxy);
}

void controlla_hef(const InputControls& window) {
    const CatalogueInput input(window);

    if (h_ef_typed(input) < 0) warn(input, negativeValue);

    const std::string prodotto = input.prodotto().text();
    if (verifiedInterval(input.family(), prodotto)) {
        const auto h_ef_min = common::regionalValue(input.hefmin().text(), input.format());
        const auto h_ef_max = common::regionalValue(input.hefmax().text(), input.format());
        if (h_ef_min && h_ef_max) {
            // An empty box (0) is never refused: the depth is simply not given yet.
            double h_ef = h_ef_typed(input);
            if (h_ef != 0 && *h_ef_min > h_ef)
                replaceWithLimit(input, *h_ef_min, "h_ef,min", input.hefmin().text());
            h_ef = h_ef_typed(input);
            if (h_ef != 0 && h_ef > *h_ef_max)
                replaceWithLimit(input, *h_ef_max, "h_ef,max", input.hefmax().text());
        }
    }

    const auto d = input.diameter();
    if (!d) return;
    const auto h_min =
        minimumThickness(input.family(), prodotto, input.perforazione().listIndex(), *d, h_ef_typed(input));
    if (h_min) input.hmin().setText(limitText(*h_min, input));
}

} // namespace tenacor::designer::catalogue
