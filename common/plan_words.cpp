#include "common/plan_words.h"

#include "common/language.h"
#include "common/number_text.h"
#include "platform/forms/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tenacor::common {

namespace {

constexpr double gap = 60; // twips between a text and what it stands beside
constexpr double border = planWordsBorder;
constexpr double lineHalf = 20; // half the room a side's line takes, at its widest
// Room kept free around every text: the thick sides and the anchors' circles are drawn with a pen
// of three pixels, 45 twips, which reaches 22.5 twips beyond the line or circle they stand for.
constexpr double clearance = 30;
// The step of the search for a free place where none of a text's own places is free [twips]: one
// pixel.
constexpr double searchStep = 15;
constexpr forms::Color edgeBlue = 0xFF0000;
constexpr forms::Color noteGrey = 0x606060;

forms::Font wordsFont() {
    return forms::fontOf("MS Sans Serif", 8);
}

struct Box {
    double x, y, w, h;
    // Whether the two come nearer than `room` to each other.
    bool meets(const Box& o, double room = 0) const {
        return x < o.x + o.w + room && o.x < x + w + room && y < o.y + o.h + room && o.y < y + h + room;
    }
};

class Placer {
public:
    Placer(const PlanWordsInput& in) : in_(in), height_(forms::textMetrics().heightTwips(wordsFont())) {
        for (const auto& a : in.anchors)
            taken_.push_back({a[0] - in.radius, a[1] - in.radius, 2 * in.radius, 2 * in.radius});
        // The four sides, so that no text crosses a line.
        const double w = in.right - in.left, h = in.bottom - in.top;
        taken_.push_back({in.left - lineHalf, in.top, 2 * lineHalf, h});
        taken_.push_back({in.right - lineHalf, in.top, 2 * lineHalf, h});
        taken_.push_back({in.left, in.top - lineHalf, w, 2 * lineHalf});
        taken_.push_back({in.left, in.bottom - lineHalf, w, 2 * lineHalf});
    }

    double width(const std::string& text) const { return forms::textMetrics().widthTwips(text, wordsFont()); }
    double height() const { return height_; }
    // The place of a text placed before, by its order.
    const PlacedWords& word(std::size_t i) const { return words_[i]; }

    // The first of its places that lies in the picture clear of what is there already. Where none
    // is, the free place of the picture nearest to the first of them, searched pixel by pixel from
    // it; where the picture has no free place left, the one of its places that covers least, and a
    // text that fits nowhere is kept within the picture's border.
    void place(const std::string& text, forms::Color colour, std::vector<std::array<double, 2>> places) {
        const double w = width(text);
        std::optional<Box> chosen;
        for (const auto& p : places) {
            const Box box{p[0], p[1], w, height_};
            if (inside(box) && free(box)) {
                chosen = box;
                break;
            }
        }
        if (!chosen) chosen = nearestFree({places.front()[0], places.front()[1], w, height_});
        if (!chosen) chosen = leastCovered(places, w);
        taken_.push_back(*chosen);
        words_.push_back({chosen->x, chosen->y, text, colour, chosen->w, chosen->h});
    }

    std::vector<PlacedWords> words() const { return words_; }

private:
    bool inside(const Box& b) const {
        return b.x >= border && b.y >= border && b.x + b.w <= in_.width - border &&
               b.y + b.h <= in_.height - border;
    }
    bool free(const Box& b) const {
        return std::none_of(taken_.begin(), taken_.end(),
                            [&b](const Box& t) { return t.meets(b, clearance); });
    }
    // On the grid of pixels through the wanted place, the nearest free place in the picture; of
    // two as near, the one met first going up the rows and along each row from the left.
    std::optional<Box> nearestFree(const Box& wanted) const {
        std::optional<Box> best;
        double nearest = 0;
        const auto first = [](double at) { return at - std::floor((at - border) / searchStep) * searchStep; };
        const double x0 = first(wanted.x), y0 = first(wanted.y);
        for (double y = y0; y + wanted.h <= in_.height - border; y += searchStep)
            for (double x = x0; x + wanted.w <= in_.width - border; x += searchStep) {
                const Box box{x, y, wanted.w, wanted.h};
                const double d = (x - wanted.x) * (x - wanted.x) + (y - wanted.y) * (y - wanted.y);
                if ((!best || d < nearest) && free(box)) {
                    best = box;
                    nearest = d;
                }
            }
        return best;
    }
    std::optional<Box> leastCovered(const std::vector<std::array<double, 2>>& places, double w) const {
        std::optional<Box> chosen;
        double least = 0;
        for (const auto& p : places) {
            const Box box{p[0], p[1], w, height_};
            if (!inside(box)) continue;
            const double covered = coveredBy(box);
            if (!chosen || covered < least) {
                chosen = box;
                least = covered;
            }
        }
        if (chosen) return chosen;
        const auto& p = places.front();
        return Box{std::clamp(p[0], border, std::max(border, in_.width - border - w)),
                   std::clamp(p[1], border, std::max(border, in_.height - border - height_)), w, height_};
    }
    double coveredBy(const Box& b) const {
        double area = 0;
        for (const Box& t : taken_)
            if (t.meets(b))
                area += (std::min(b.x + b.w, t.x + t.w) - std::max(b.x, t.x)) *
                        (std::min(b.y + b.h, t.y + t.h) - std::max(b.y, t.y));
        return area;
    }

    const PlanWordsInput& in_;
    double height_;
    std::vector<Box> taken_;
    std::vector<PlacedWords> words_;
};

// The distinct values of one coordinate of the anchors, in order.
std::vector<double> lines(const PlanWordsInput& in, std::size_t axis) {
    std::vector<double> values;
    for (const auto& a : in.anchors)
        values.push_back(a[axis]);
    std::sort(values.begin(), values.end());
    values.erase(
        std::unique(values.begin(), values.end(), [](double a, double b) { return std::abs(a - b) < 1; }),
        values.end());
    return values;
}

} // namespace

std::vector<PlacedWords> planWords(const PlanWordsInput& in, int lingua,
                                   const services::RegionalFormat& format) {
    Placer placer(in);
    const double h = placer.height();
    const auto edgeText = [&](std::size_t side) {
        const std::string name = in.edgeNames[side];
        return in.edges[side] > 0 ? name + " = " + generalText(in.edges[side], format)
                                  : name + byLanguage(lingua, ": nessun bordo", ": no edge");
    };
    const double midX = (in.left + in.right) / 2, midY = (in.top + in.bottom) / 2;
    // Left, top, right, bottom: outside the side, else inside along it.
    {
        const std::string t = edgeText(0);
        const double w = placer.width(t);
        placer.place(t, edgeBlue,
                     {{in.left - w - gap, midY - h / 2},
                      {in.left + gap, midY - h / 2},
                      {in.left + gap, in.top + gap},
                      {in.left + gap, in.bottom - h - gap}});
    }
    {
        const std::string t = edgeText(1);
        const double w = placer.width(t);
        placer.place(t, edgeBlue,
                     {{midX - w / 2, in.top - h - gap},
                      {midX - w / 2, in.top + gap},
                      {in.left + gap, in.top - h - gap},
                      {in.right - w - gap, in.top - h - gap},
                      {in.left + gap, in.top + gap}});
    }
    {
        const std::string t = edgeText(2);
        const double w = placer.width(t);
        placer.place(t, edgeBlue,
                     {{in.right + gap, midY - h / 2},
                      {in.right - w - gap, midY - h / 2},
                      {in.right - w - gap, in.top + gap},
                      {in.right - w - gap, in.bottom - h - gap}});
    }
    {
        const std::string t = edgeText(3);
        const double w = placer.width(t);
        placer.place(t, edgeBlue,
                     {{midX - w / 2, in.bottom + gap},
                      {midX - w / 2, in.bottom - h - gap},
                      {in.left + gap, in.bottom + gap},
                      {in.right - w - gap, in.bottom + gap},
                      {in.left + gap, in.bottom - h - gap}});
    }
    const std::vector<double> columns = lines(in, 0), rows = lines(in, 1);
    const double r = in.radius;
    if (in.s1 && columns.size() >= 2) {
        const std::string t = "s1 = " + generalText(*in.s1, format);
        const double w = placer.width(t);
        const double x = (columns[0] + columns[1]) / 2 - w / 2;
        // Between the rows, s1 stands just above their middle and s2 just below it.
        const double between =
            rows.size() >= 2 ? (rows[0] + rows[1]) / 2 - h - gap / 2 : rows.front() - r - h - gap;
        // Where the member is too thin for it, below or above the outline, beyond the side's word.
        const PlacedWords &top = placer.word(1), &bottom = placer.word(3);
        placer.place(t, forms::colors::black,
                     {{x, rows.back() + r + gap},
                      {x, rows.front() - r - h - gap},
                      {x, between},
                      {x, in.bottom + gap},
                      {x, in.top - h - gap},
                      {x, bottom.y + bottom.h + gap},
                      {x, top.y - h - gap}});
    }
    if (in.s2 && rows.size() >= 2) {
        const std::string t = "s2 = " + generalText(*in.s2, format);
        const double w = placer.width(t);
        const double y = (rows[0] + rows[1]) / 2 - h / 2;
        const double between =
            columns.size() >= 2 ? (columns[0] + columns[1]) / 2 - w / 2 : columns.front() + r + gap;
        // Where the member is too narrow for it, right or left of the outline, beyond the side's word.
        const PlacedWords &left = placer.word(0), &right = placer.word(2);
        placer.place(t, forms::colors::black,
                     {{columns.back() + r + gap, y},
                      {columns.front() - r - gap - w, y},
                      {between, y + h / 2 + gap / 2},
                      {in.right + gap, y},
                      {in.left - gap - w, y},
                      {right.x + right.w + gap, y},
                      {left.x - gap - w, y}});
    }
    const std::string note =
        byLanguage(lingua, "Schema: bordi a ½ distanza (mm)", "Schematic: edges at ½ distance (mm)");
    const double w = placer.width(note);
    placer.place(note, noteGrey,
                 {{border, in.height - border - h},
                  {in.width - border - w, in.height - border - h},
                  {border, border},
                  {in.width - border - w, border},
                  {in.left + gap, in.bottom - h - gap},
                  {in.right - w - gap, in.bottom - h - gap},
                  {in.left + gap, in.top + gap},
                  {in.right - w - gap, in.top + gap}});
    return placer.words();
}

void printPlanWords(forms::Canvas& canvas, const std::vector<PlacedWords>& words) {
    const forms::Font font = canvas.font;
    const forms::Color colour = canvas.foreColor;
    canvas.font = wordsFont();
    for (const PlacedWords& w : words) {
        canvas.foreColor = w.colour;
        canvas.currentX = w.x;
        canvas.currentY = w.y;
        canvas.print(w.text, false);
    }
    canvas.font = font;
    canvas.foreColor = colour;
}

} // namespace tenacor::common
