// The words on a plan: each side named with its edge distance, or said to have none, at its own
// side; the spacings; the note that the edges are drawn at half their distance; and every text in
// the picture, clear of the anchors and of each other.
#include "common/language.h"
#include "common/plan_words.h"
#include "platform/forms/text_metrics.h"

#include <gtest/gtest.h>

namespace {

using namespace tenacor;

struct Rect {
    double x, y, w, h;
};

Rect rectOf(const common::PlacedWords& p) {
    const forms::Font font = forms::fontOf("MS Sans Serif", 8);
    return {p.x, p.y, forms::textMetrics().widthTwips(p.text, font), forms::textMetrics().heightTwips(font)};
}

bool meet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

const common::PlacedWords* find(const std::vector<common::PlacedWords>& words, const std::string& text) {
    for (const auto& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

// Four anchors 200 apart with edges on the left (100) and at the bottom (50) only, in a picture
// 7453 x 5715 twips; the outline and centres as the plan draws them at k = 13.0375 twips per mm.
common::PlanWordsInput fourAnchors() {
    common::PlanWordsInput in;
    in.width = 7453;
    in.height = 5715;
    in.anchors = {{2422.75, 1553.75}, {5030.25, 1553.75}, {2422.75, 4161.25}, {5030.25, 4161.25}};
    in.radius = 104.3;
    in.left = 2422.75 - 100 * 13.0375 / 2;
    in.top = 250;
    in.right = 7453 - 250;
    in.bottom = 4161.25 + 50 * 13.0375 / 2;
    in.edges = {100, 0, 0, 50};
    in.edgeNames = {"c1", "c2", "c3", "c4"};
    in.s1 = 200;
    in.s2 = 200;
    return in;
}

TEST(PlanWords, EachSideIsNamedWhereItIsDrawn) {
    const common::PlanWordsInput in = fourAnchors();
    const auto words = common::planWords(in, common::English, services::RegionalFormat::english());
    const auto* left = find(words, "c1 = 100");
    const auto* top = find(words, "c2: no edge");
    const auto* right = find(words, "c3: no edge");
    const auto* bottom = find(words, "c4 = 50");
    ASSERT_TRUE(left && top && right && bottom);
    const double midX = (in.left + in.right) / 2, midY = (in.top + in.bottom) / 2;
    EXPECT_LT(rectOf(*left).x + rectOf(*left).w, midX);
    EXPECT_GT(rectOf(*right).x, midX);
    EXPECT_LT(rectOf(*top).y + rectOf(*top).h, midY);
    EXPECT_GT(rectOf(*bottom).y, midY);
    // The left side has room outside it, 1771 twips from the border: its name stands there.
    EXPECT_LE(rectOf(*left).x + rectOf(*left).w, in.left);
    EXPECT_NE(find(words, "s1 = 200"), nullptr);
    EXPECT_NE(find(words, "s2 = 200"), nullptr);
    EXPECT_NE(find(words, "Schematic: edges at ½ distance (mm)"), nullptr);
    const auto italian = common::planWords(in, common::Italian, services::RegionalFormat::italian());
    EXPECT_NE(find(italian, "c2: nessun bordo"), nullptr);
    EXPECT_NE(find(italian, "Schema: bordi a ½ distanza (mm)"), nullptr);
}

TEST(PlanWords, TextsStayInThePictureClearOfAnchorsAndOfEachOther) {
    struct Case {
        const char* what;
        common::PlanWordsInput in;
    };
    std::vector<Case> cases;
    cases.push_back({"four anchors", fourAnchors()});
    common::PlanWordsInput one;
    one.width = 7453;
    one.height = 5715;
    one.anchors = {{3726.5, 2857.5}};
    one.radius = 160;
    one.left = 250, one.top = 250, one.right = 7203, one.bottom = 5465;
    one.edgeNames = {"c1", "c2", "c3", "c4"};
    cases.push_back({"one anchor, no edge", one});
    common::PlanWordsInput near = fourAnchors();
    // Edges of 40 mm beside spacings of 600: the sides stand close to the anchors.
    near.edges = {40, 40, 40, 40};
    near.anchors = {{1000, 1000}, {6453, 1000}, {1000, 4715}, {6453, 4715}};
    near.radius = 60;
    near.left = 800, near.top = 800, near.right = 6653, near.bottom = 4915;
    near.s1 = 600;
    near.s2 = 600;
    cases.push_back({"edges close to the anchors", near});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int lingua : {common::Italian, common::English}) {
            const auto words = common::planWords(c.in, lingua, services::RegionalFormat::italian());
            for (std::size_t i = 0; i < words.size(); ++i) {
                const Rect r = rectOf(words[i]);
                SCOPED_TRACE(words[i].text);
                EXPECT_GE(r.x, 0);
                EXPECT_GE(r.y, 0);
                EXPECT_LE(r.x + r.w, c.in.width);
                EXPECT_LE(r.y + r.h, c.in.height);
                for (const auto& a : c.in.anchors)
                    EXPECT_FALSE(
                        meet(r, {a[0] - c.in.radius, a[1] - c.in.radius, 2 * c.in.radius, 2 * c.in.radius}));
                for (std::size_t j = i + 1; j < words.size(); ++j)
                    EXPECT_FALSE(meet(r, rectOf(words[j]))) << words[j].text;
            }
        }
    }
}

// A picture too small for the words: each still stands within the picture's border, and the same
// design places them alike every time.
TEST(PlanWords, APictureTooSmallKeepsEveryTextInsideAlikeEachTime) {
    common::PlanWordsInput in = fourAnchors();
    in.width = 1500;
    in.height = 1000;
    in.anchors = {{600, 400}, {900, 400}, {600, 600}, {900, 600}};
    in.radius = 20;
    in.left = 400, in.top = 300, in.right = 1100, in.bottom = 700;
    const auto words = common::planWords(in, common::English, services::RegionalFormat::english());
    const auto again = common::planWords(in, common::English, services::RegionalFormat::english());
    ASSERT_EQ(words.size(), 7u);
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i].text);
        const Rect r = rectOf(words[i]);
        EXPECT_GE(r.x, common::planWordsBorder);
        EXPECT_GE(r.y, common::planWordsBorder);
        EXPECT_LE(r.y + r.h, in.height - common::planWordsBorder);
        // A text wider than the picture begins at its border.
        EXPECT_LE(r.x + r.w, std::max(in.width - common::planWordsBorder, common::planWordsBorder + r.w));
        EXPECT_EQ(words[i].x, again[i].x);
        EXPECT_EQ(words[i].y, again[i].y);
    }
}

} // namespace
