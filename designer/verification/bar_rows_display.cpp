/*
 * Copies computed bar results onto the verification window: one function shows or hides the three
 * frames, the other two fill the tension and shear rows with their clause captions and notes. They
 * calculate nothing and do not look at the frames, so rows are written even when their frame is
 * hidden. The row indexes must keep the order steel, cone, combined, splitting for tension and
 * steel, pry-out, edge for shear.
 */
#include "designer/verification/bar_rows_display.h"

#include "designer/verification/result_row_display.h"

namespace tenacor::designer::verification {

namespace {
// A long note has a border while it holds a text.
void showNote(forms::Label& label, const std::string& text) {
    label.setCaption(text);
    label.setBorder(!text.empty());
}
} // namespace

void showBarFrames(section::Barre3& window, const Frames& frames) {
    window.tensionFrame().setVisible(frames.tension);
    window.shearFrame().setVisible(frames.shear);
    window.interactionFrame().setVisible(frames.interaction);
}

void showBarTension(section::Barre3& window, const BarTension& t, int lingua,
                    const services::RegionalFormat& format) {
    showResultRow(window.tension[0], t.steel.row, lingua, format);
    showResultRow(window.tension[1], t.coneRow.row, lingua, format);
    showResultRow(window.tension[2], t.combinedRow.row, lingua, format);
    showResultRow(window.tension[3], t.splittingRow.row, lingua, format, {&window.Label47, &window.Label48});
    window.nota_5223g.setCaption(t.notes.combined);
    window.nota_5224f.setCaption(t.notes.cone);
    window.nota_5226.setCaption(t.notes.splitting);
    showNote(window.nota_tre_bordi, t.notes.longNote);
}

void showBarShear(section::Barre3& window, const BarShear& s, int lingua,
                  const services::RegionalFormat& format) {
    showResultRow(window.shear[0], s.steel.row, lingua, format);
    showResultRow(window.shear[1], s.pryoutRow.row, lingua, format);
    showResultRow(window.shear[2], s.edgeRow.row, lingua, format, {&window.Label41, &window.Label49});
    // Without a narrow member both texts are empty, which also takes the border off the long note.
    window.nota_5234i.setCaption(s.narrowMember ? s.narrowMember->clause : "");
    showNote(window.nota_elemento_sottile, s.narrowMember ? s.narrowMember->note : "");
}

} // namespace tenacor::designer::verification
