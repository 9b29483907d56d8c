#include "pointer_redraw.h"

#include "masonry/results/results_windows.h"

#include <optional>
#include <vector>

namespace tenacor::masonry::results {

namespace {

// What the last redraw of a pointer move drew from, and the picture it left.
struct PointerDrawnPlan {
    std::optional<PlanInputs> data; // none before the first redraw, which always draws
    double Wp = 0, Hp = 0;
    const DrawingCorners* corners = nullptr;
    services::RegionalFormat format;
    std::vector<forms::DrawnItem> items;

    bool sameSource(const PointerDrawnPlan& other) const {
        return data == other.data && Wp == other.Wp && Hp == other.Hp && corners == other.corners &&
               format == other.format;
    }
};

} // namespace

void redrawOnPointerMove(forms::Program& program, const PlanInputs& data, DrawingCorners* corners) {
    const forms::PictureBox& picture = program.form<Ancoraggi33>().Picture1;
    PointerDrawnPlan now{data,    static_cast<double>(picture.width()), static_cast<double>(picture.height()),
                         corners, program.services().numberFormat(),    {}};
    auto& last = program.globals<PointerDrawnPlan>();
    if (now.sameSource(last) && picture.canvas().items() == last.items) return;
    redrawFrom(program, data, corners);
    now.items = picture.canvas().items();
    last = std::move(now);
}

} // namespace tenacor::masonry::results
