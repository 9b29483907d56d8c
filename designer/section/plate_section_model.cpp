// `crea_sezione_piastra`: the base plate described in the two section windows, the rectangle of
// its sides in the outline window and one steel point per anchor in the steel-points window.
#include "common/number_text.h"
#include "designer/input/ancoraggi1.h"
#include "designer/section/kernel/plate_section.h"
#include "outline_window.h"
#include "steel_points_window.h"
#include "table_editing.h"
#include "verification_window.h"

namespace tenacor::designer::section {

using namespace tenacor::forms;

void Ancoraggi3::crea_sezione_piastra() {
    Program& p = program();
    auto& in = p.form<input::Ancoraggi1>();

    auto& outline = p.form<vertici>();
    outline.show();
    outline.anyShape.setValue(false);
    outline.rectangular.setValue(true);
    outline.base_sezione.setText(in.bfix.text());
    outline.altezza_sezione.setText(in.hfix.text());
    // A side written with the text it already held raises no change: the rectangle is rebuilt
    // here, so that it is the plate's in every run.
    outline.vertici_circolare();
    outline.hide();

    const double s1 = common::pointValue(in.s1.text());
    const double s2 = common::pointValue(in.s2.text());
    const int n = static_cast<int>(common::pointValue(in.numero_ancoranti.text()));
    const auto layout = layoutOf(n);

    auto& points = p.form<Acciaio>();
    points.show();
    points.n_barre.setText(in.numero_ancoranti.text());
    sizeTable(points.barre_sezione, common::pointValue(points.n_barre.text()), Acciaio::maxBars + 1);
    if (layout) {
        const auto positions = anchorPoints(*layout, common::pointValue(in.bfix.text()),
                                            common::pointValue(in.hfix.text()), s1, s2);
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const int line = static_cast<int>(k + 1);
            points.barre_sezione.setTextMatrix(line, 1, numberText(positions[k].X));
            points.barre_sezione.setTextMatrix(line, 2, numberText(positions[k].Y));
        }
    }
    // A diameter outside the table leaves the last area in place.
    if (const auto resisting = stressedArea(in.d.text())) area = *resisting;
    for (int line = 1; line <= n && line < points.barre_sezione.rows(); ++line)
        points.barre_sezione.setTextMatrix(line, 3, numberText(area));
    points.hide();
}

} // namespace tenacor::designer::section
