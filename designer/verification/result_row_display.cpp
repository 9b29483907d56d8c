/*
 * Puts finished results into the boxes and labels; the colours are decided in the kernel and only
 * turned into window colours here. `showResultRow` handles one check and `showInteraction` the
 * combined row, which reuses the same three boxes for other quantities. `showUsedUpResistance`
 * writes the reason of an exhausted row to the message line. Text, colour and visibility are set
 * again on each call to the first two, so a row can change state between runs.
 */
#include "designer/verification/result_row_display.h"

#include "common/language.h"
#include "common/looks.h"
#include "common/number_text.h"

namespace tenacor::designer::verification {

forms::Color backColourOf(RatioColour colour) {
    switch (colour) {
    case RatioColour::Green: return ratioGreen;
    case RatioColour::Red: return ratioRed;
    case RatioColour::Neutral: break;
    }
    return common::colore_sola_lettura;
}

void showResultRow(const section::ResultRow& row, const ResultRow& result, int lingua,
                   const services::RegionalFormat& format, RowNotices notices) {
    // Visibility is set both ways, so a row waived in one run comes back in the next.
    const bool waived = result.state == RowState::NotRequired;
    for (forms::TextBox* box : {row.acting, row.resistance, row.ratio})
        box->setVisible(!waived);
    // Each label tests the language itself, so the one of the other language is hidden; with any
    // other `lingua` neither shows.
    if (notices.italian) notices.italian->setVisible(waived && lingua == common::Italian);
    if (notices.english) notices.english->setVisible(waived && lingua == common::English);
    // Set before the early return, so a waived row turns neutral and does not keep the red of an
    // earlier run.
    row.ratio->setBackColor(backColourOf(colourOf(result)));
    if (waived) {
        // The hidden boxes are emptied too, so they hold no figures of an earlier run.
        for (forms::TextBox* box : {row.acting, row.resistance, row.ratio})
            box->setText("");
        return;
    }
    row.acting->setText(common::twoDecimals(result.acting, format));
    row.resistance->setText(result.resistance ? common::twoDecimals(*result.resistance, format) : "");
    row.ratio->setText(result.ratio ? shownRatioText(*result.ratio, format) : "");
}

namespace {
// A governing ratio as its row shows it (0.01 for one that rounds to zero); 0 when no row of its
// side takes part.
std::string governingRatioText(int row, double ratio, const services::RegionalFormat& format) {
    // A negative row index means that no row takes part. The zero then goes through
    // `ratioValueText`, because `shownRatioText` would turn it into 0.01.
    return row >= 0 ? shownRatioText(ratio, format) : ratioValueText(0, format);
}
} // namespace

void showInteraction(section::VerificationWindow& window, const InteractionValues& values,
                     const services::RegionalFormat& format) {
    // Here the acting box holds the tension ratio, the resistance box the shear ratio and the
    // ratio box their interaction sum.
    const section::ResultRow& row = window.interaction;
    row.acting->setText(governingRatioText(values.tensionRow, values.beta_N_max, format));
    row.resistance->setText(governingRatioText(values.shearRow, values.beta_V_max, format));
    row.ratio->setText(ratioValueText(values.beta_NV, format));
    row.ratio->setBackColor(backColourOf(interactionColour(values.beta_NV)));
    // An exponent of 1 makes the sum linear, so the labels are hidden, though their captions are
    // still written.
    const bool seismic = values.alpha == 1;
    for (forms::Label* exponent : {&window.esponente_N, &window.esponente_V}) {
        exponent->setVisible(!seismic);
        // One exponent for both terms, written in the regional format ("1,5" or "1.5").
        exponent->setCaption(values.alpha == alphaSteelSteel ? "2"
                                                             : common::fixedText(values.alpha, 1, format));
    }
}

// The first exhausted row in list order gives the message, so the caller's order sets the
// priority; null entries are skipped.
void showUsedUpResistance(forms::Label& messageLine, std::initializer_list<const ResultRow*> rows) {
    for (const ResultRow* row : rows)
        if (row && exhausted(*row)) {
            messageLine.setBackColor(forms::colors::yellow);
            messageLine.setCaption(row->reason);
            return;
        }
}

} // namespace tenacor::designer::verification
