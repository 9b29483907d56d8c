// For the tests of the plans: every text drawn on a plan lies inside the picture and is clear of
// the strokes of the sides, of the anchors' circles and of the other texts, as they are drawn: a
// line or circle with a pen of p pixels covers p x 15 / 2 twips on either side of it.
#pragma once

#include "platform/forms/picture_box.h"
#include "platform/forms/text_metrics.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace tenacor::testing {

struct PlanBox {
    double left, top, right, bottom;
    std::string what;
};

inline bool planBoxesMeet(const PlanBox& a, const PlanBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline void expectPlanWordsClear(const forms::PictureBox& picture) {
    std::vector<PlanBox> marks, texts;
    for (const forms::DrawnItem& item : picture.canvas().items()) {
        if (const auto* l = std::get_if<forms::DrawnLine>(&item)) {
            const double half = l->width * forms::twipsPerPixel / 2.0;
            marks.push_back({std::min(l->x1, l->x2) - half, std::min(l->y1, l->y2) - half,
                             std::max(l->x1, l->x2) + half, std::max(l->y1, l->y2) + half, "a side"});
        } else if (const auto* c = std::get_if<forms::DrawnCircle>(&item)) {
            const double r = c->radius + c->width * forms::twipsPerPixel / 2.0;
            marks.push_back({c->x - r, c->y - r, c->x + r, c->y + r, "an anchor"});
        } else if (const auto* t = std::get_if<forms::DrawnText>(&item)) {
            const double w = forms::textMetrics().widthTwips(t->text, t->font);
            const double h = forms::textMetrics().heightTwips(t->font);
            texts.push_back({t->x, t->y, t->x + w, t->y + h, t->text});
        }
    }
    EXPECT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlanBox& t = texts[i];
        SCOPED_TRACE(t.what);
        EXPECT_GE(t.left, 0);
        EXPECT_GE(t.top, 0);
        EXPECT_LE(t.right, picture.clientWidth());
        EXPECT_LE(t.bottom, picture.clientHeight());
        for (const PlanBox& m : marks)
            EXPECT_FALSE(planBoxesMeet(t, m)) << "crosses " << m.what << " from (" << m.left << ", " << m.top
                                              << ") to (" << m.right << ", " << m.bottom << ")";
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(planBoxesMeet(t, texts[j])) << "covers " << texts[j].what;
    }
}

} // namespace tenacor::testing
