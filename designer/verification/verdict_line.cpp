/*
 * Collects the ratios of the shown tension rows, then the shear rows, then the interaction, each
 * against a limit of 1. The common verdict is drawn from that list, and an empty list clears the
 * line.
 */
#include "designer/verification/verdict_line.h"

#include "common/governing_check.h"
#include "common/language.h"
#include "designer/verification/result_row_display.h"

#include <vector>

namespace tenacor::designer::verification {

namespace {

void addRow(std::vector<common::CheckRatio>& checks, const ResultRow* row, const forms::Label& name,
            const forms::TextBox& ratio, const std::string& group) {
    // A ratio alone is not enough: a waived row can carry one too, so the state must also be that
    // of a check that passed or failed.
    if (row == nullptr || !row->ratio || (row->state != RowState::Ok && row->state != RowState::Fails))
        return;
    // The unrounded ratio decides, while the text of the box is what the line shows.
    checks.push_back({name.caption() + " (" + group + ")", *row->ratio, 1, ratio.text()});
}

} // namespace

void showVerdict(section::VerificationWindow& window, const VerdictRows& rows, int lingua) {
    std::vector<common::CheckRatio> checks;
    if (rows.tensionShown)
        for (std::size_t i = 0; i < rows.tension.size(); ++i)
            addRow(checks, rows.tension[i], *window.rowLabels[i], *window.tension[i].ratio,
                   common::byLanguage(lingua, "trazione", "tension"));
    // The shear labels follow the four tension labels, so shear row 0 takes rowLabels[4].
    if (rows.shearShown)
        for (std::size_t i = 0; i < rows.shear.size(); ++i)
            addRow(checks, rows.shear[i], *window.rowLabels[4 + i], *window.shear[i].ratio,
                   common::byLanguage(lingua, "taglio", "shear"));
    if (rows.beta_NV)
        checks.push_back({window.Frame1.caption(), *rows.beta_NV, 1, window.interaction.ratio->text()});
    const std::optional<common::Verdict> verdict = common::verdictOf(checks);
    if (!verdict) {
        window.clearVerdict();
        return;
    }
    window.verdict.setCaption(common::verdictText(*verdict, lingua));
    window.verdict.setBackColor(backColourOf(verdict->verified ? RatioColour::Green : RatioColour::Red));
    window.verdict.setVisible(true);
}

} // namespace tenacor::designer::verification
