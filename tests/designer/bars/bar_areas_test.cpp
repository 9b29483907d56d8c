// The projected areas of the tensioned bars of groups of four, six and eight, pattern by pattern: each
// row of the tables, typed from the splitting tables in their own terms (W, H, r, s1', s2', g1, g2) and
// clipped by their own rule, against the area that the group's table gives, in geometries where the
// rows cover the union of the bars' rectangles, where a term turns negative and where the cap bites;
// then the worked figures of the tables and the patterns without a row.
#include "designer/areas/kernel/projected_area.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace tenacor::designer::areas;

namespace {

// The clipped terms of the splitting tables for critical values C and S.
struct Z {
    double c1, c2, c3, c4, s1, s2, r;
    Z(std::array<double, 4> c, double sa, double sb, double S, double C) {
        C = std::abs(C);
        S = std::abs(S);
        for (double& ck : c) {
            if (C < ck) ck = C;
            if (ck == 0) ck = 0.5 * S;
        }
        c1 = c[0], c2 = c[1], c3 = c[2], c4 = c[3];
        s1 = S >= sa ? sa : S;
        s2 = S >= sb ? sb : S;
        r = 0.5 * S;
    }
    double W() const { return c1 + s1 + c3; }
    double H4() const { return c2 + s2 + c4; }
    double H6() const { return c2 + 2 * s2 + c4; }
    double W8() const { return c1 + 2 * s1 + c3; }
    double H8() const { return c2 + 2 * s2 + c4; }
    double g1() const { return 2 * s1 - 2 * r; }
    double g2() const { return 2 * s2 - 2 * r; }
    double G() const { return g1() < 0 || g2() < 0 ? 0.0 : g1() * g2(); }
};

double m0(double product) {
    return std::max(0.0, product);
}

struct Case {
    int n;
    std::vector<int> bars;
    std::function<double(const Z&)> area;
};

// clang-format off
const std::vector<Case> tables = {
    {4, {1, 2, 4, 5}, [](const Z& z) { return z.W() * z.H4(); }},
    {4, {2, 4, 5}, [](const Z& z) { return z.W() * (z.c4 + z.r) + m0((z.c3 + z.r) * (z.c2 + z.s2 - z.r)); }},
    {4, {1, 4, 5}, [](const Z& z) { return z.W() * (z.c4 + z.r) + m0((z.c1 + z.r) * (z.c2 + z.s2 - z.r)); }},
    {4, {1, 2, 5}, [](const Z& z) { return z.W() * (z.c2 + z.r) + m0((z.c3 + z.r) * (z.s2 + z.c4 - z.r)); }},
    {4, {1, 2, 4}, [](const Z& z) { return z.W() * (z.c2 + z.r) + m0((z.c1 + z.r) * (z.s2 + z.c4 - z.r)); }},
    {4, {1, 2}, [](const Z& z) { return z.W() * (z.c2 + z.r); }},
    {4, {4, 5}, [](const Z& z) { return z.W() * (z.c4 + z.r); }},
    {4, {1, 4}, [](const Z& z) { return (z.c1 + z.r) * z.H4(); }},
    {4, {2, 5}, [](const Z& z) { return (z.c3 + z.r) * z.H4(); }},
    {4, {1}, [](const Z& z) { return (z.c1 + z.r) * (z.c2 + z.r); }},
    {4, {2}, [](const Z& z) { return (z.c3 + z.r) * (z.c2 + z.r); }},
    {4, {4}, [](const Z& z) { return (z.c1 + z.r) * (z.c4 + z.r); }},
    {4, {5}, [](const Z& z) { return (z.c3 + z.r) * (z.c4 + z.r); }},

    {6, {1, 2, 4, 5, 7, 8}, [](const Z& z) { return z.W() * z.H6(); }},
    {6, {2, 4, 5, 7, 8}, [](const Z& z) { return z.W() * (z.c4 + z.s2 + z.r) + m0((z.c3 + z.r) * (z.c2 + z.s2 - z.r)); }},
    {6, {1, 4, 5, 7, 8}, [](const Z& z) { return z.W() * (z.c4 + z.s2 + z.r) + m0((z.c1 + z.r) * (z.c2 + z.s2 - z.r)); }},
    {6, {1, 2, 4, 5, 8}, [](const Z& z) { return z.W() * (z.c2 + z.s2 + z.r) + m0((z.c3 + z.r) * (z.s2 + z.c4 - z.r)); }},
    {6, {1, 2, 4, 5, 7}, [](const Z& z) { return z.W() * (z.c2 + z.s2 + z.r) + m0((z.c1 + z.r) * (z.s2 + z.c4 - z.r)); }},
    {6, {1, 2, 4, 5}, [](const Z& z) { return z.W() * (z.c2 + z.s2 + z.r); }},
    {6, {4, 5, 7, 8}, [](const Z& z) { return z.W() * (z.c4 + z.s2 + z.r); }},
    {6, {1, 2, 4, 7}, [](const Z& z) { return (z.c1 + z.r) * z.H6() + m0((z.c2 + z.r) * (z.s1 + z.c3 - z.r)); }},
    {6, {1, 2, 5, 8}, [](const Z& z) { return (z.c3 + z.r) * z.H6() + m0((z.c2 + z.r) * (z.c1 + z.s1 - z.r)); }},
    {6, {1, 4, 7, 8}, [](const Z& z) { return (z.c1 + z.r) * z.H6() + m0((z.c4 + z.r) * (z.s1 + z.c3 - z.r)); }},
    {6, {2, 5, 7, 8}, [](const Z& z) { return (z.c3 + z.r) * z.H6() + m0((z.c4 + z.r) * (z.c1 + z.s1 - z.r)); }},
    {6, {1, 4, 7}, [](const Z& z) { return (z.c1 + z.r) * z.H6(); }},
    {6, {2, 5, 8}, [](const Z& z) { return (z.c3 + z.r) * z.H6(); }},
    {6, {1, 2, 4}, [](const Z& z) { return z.W() * (z.c2 + z.r) + (z.c1 + z.r) * z.s2; }},
    {6, {1, 2, 5}, [](const Z& z) { return z.W() * (z.c2 + z.r) + (z.c3 + z.r) * z.s2; }},
    {6, {4, 7, 8}, [](const Z& z) { return z.W() * (z.c4 + z.r) + (z.c1 + z.r) * z.s2; }},
    {6, {5, 7, 8}, [](const Z& z) { return z.W() * (z.c4 + z.r) + (z.c3 + z.r) * z.s2; }},
    {6, {1, 2}, [](const Z& z) { return z.W() * (z.c2 + z.r); }},
    {6, {7, 8}, [](const Z& z) { return z.W() * (z.c4 + z.r); }},
    {6, {1, 4}, [](const Z& z) { return (z.c1 + z.r) * (z.c2 + z.s2 + z.r); }},
    {6, {2, 5}, [](const Z& z) { return (z.c3 + z.r) * (z.c2 + z.s2 + z.r); }},
    {6, {4, 7}, [](const Z& z) { return (z.c1 + z.r) * (z.c4 + z.s2 + z.r); }},
    {6, {5, 8}, [](const Z& z) { return (z.c3 + z.r) * (z.c4 + z.s2 + z.r); }},
    {6, {1}, [](const Z& z) { return (z.c1 + z.r) * (z.c2 + z.r); }},
    {6, {2}, [](const Z& z) { return (z.c3 + z.r) * (z.c2 + z.r); }},
    {6, {7}, [](const Z& z) { return (z.c1 + z.r) * (z.c4 + z.r); }},
    {6, {8}, [](const Z& z) { return (z.c3 + z.r) * (z.c4 + z.r); }},

    {8, {1, 2, 3, 4, 6, 7, 8, 9}, [](const Z& z) { return z.W8() * z.H8() - z.G(); }},
    {8, {1}, [](const Z& z) { return (z.c1 + z.r) * (z.c2 + z.r); }},
    {8, {3}, [](const Z& z) { return (z.c3 + z.r) * (z.c2 + z.r); }},
    {8, {7}, [](const Z& z) { return (z.c1 + z.r) * (z.c4 + z.r); }},
    {8, {9}, [](const Z& z) { return (z.c3 + z.r) * (z.c4 + z.r); }},
    {8, {1, 2}, [](const Z& z) { return (z.c1 + z.s1 + z.r) * (z.c2 + z.r); }},
    {8, {2, 3}, [](const Z& z) { return (z.c3 + z.s1 + z.r) * (z.c2 + z.r); }},
    {8, {1, 4}, [](const Z& z) { return (z.c1 + z.r) * (z.c2 + z.s2 + z.r); }},
    {8, {3, 6}, [](const Z& z) { return (z.c3 + z.r) * (z.c2 + z.s2 + z.r); }},
    {8, {4, 7}, [](const Z& z) { return (z.c1 + z.r) * (z.c4 + z.s2 + z.r); }},
    {8, {6, 9}, [](const Z& z) { return (z.c3 + z.r) * (z.c4 + z.s2 + z.r); }},
    {8, {7, 8}, [](const Z& z) { return (z.c1 + z.s1 + z.r) * (z.c4 + z.r); }},
    {8, {8, 9}, [](const Z& z) { return (z.c3 + z.s1 + z.r) * (z.c4 + z.r); }},
    {8, {1, 2, 3}, [](const Z& z) { return z.W8() * (z.c2 + z.r); }},
    {8, {7, 8, 9}, [](const Z& z) { return z.W8() * (z.c4 + z.r); }},
    {8, {1, 4, 7}, [](const Z& z) { return z.H8() * (z.c1 + z.r); }},
    {8, {3, 6, 9}, [](const Z& z) { return z.H8() * (z.c3 + z.r); }},
    {8, {1, 2, 3, 4, 6}, [](const Z& z) { return z.W8() * (z.c2 + z.s2 + z.r) - m0(z.g1() * z.s2); }},
    {8, {4, 6, 7, 8, 9}, [](const Z& z) { return z.W8() * (z.c4 + z.s2 + z.r) - m0(z.g1() * z.s2); }},
    {8, {1, 2, 4, 7, 8}, [](const Z& z) { return (z.c1 + z.s1 + z.r) * z.H8() - m0(z.g2() * z.s1); }},
    {8, {2, 3, 6, 8, 9}, [](const Z& z) { return (z.c3 + z.s1 + z.r) * z.H8() - m0(z.g2() * z.s1); }},
    {8, {1, 2, 3, 4}, [](const Z& z) { return z.W8() * (z.c2 + z.r) + (z.c1 + z.r) * z.s2; }},
    {8, {1, 2, 3, 6}, [](const Z& z) { return z.W8() * (z.c2 + z.r) + (z.c3 + z.r) * z.s2; }},
    {8, {4, 7, 8, 9}, [](const Z& z) { return z.W8() * (z.c4 + z.r) + (z.c1 + z.r) * z.s2; }},
    {8, {6, 7, 8, 9}, [](const Z& z) { return z.W8() * (z.c4 + z.r) + (z.c3 + z.r) * z.s2; }},
    {8, {1, 4, 7, 8}, [](const Z& z) { return z.H8() * (z.c1 + z.r) + (z.c4 + z.r) * z.s1; }},
    {8, {1, 2, 4, 7}, [](const Z& z) { return z.H8() * (z.c1 + z.r) + (z.c2 + z.r) * z.s1; }},
    {8, {3, 6, 8, 9}, [](const Z& z) { return z.H8() * (z.c3 + z.r) + (z.c4 + z.r) * z.s1; }},
    {8, {2, 3, 6, 9}, [](const Z& z) { return z.H8() * (z.c3 + z.r) + (z.c2 + z.r) * z.s1; }},
    {8, {1, 2, 3, 4, 7}, [](const Z& z) { return z.W8() * (z.c2 + z.r) + m0((z.c1 + z.r) * (2 * z.s2 + z.c4 - z.r)); }},
    {8, {1, 2, 3, 6, 9}, [](const Z& z) { return z.W8() * (z.c2 + z.r) + m0((z.c3 + z.r) * (2 * z.s2 + z.c4 - z.r)); }},
    {8, {1, 4, 7, 8, 9}, [](const Z& z) { return z.W8() * (z.c4 + z.r) + m0((z.c1 + z.r) * (z.c2 + 2 * z.s2 - z.r)); }},
    {8, {3, 6, 7, 8, 9}, [](const Z& z) { return z.W8() * (z.c4 + z.r) + m0((z.c3 + z.r) * (z.c2 + 2 * z.s2 - z.r)); }},
    {8, {1, 2, 4}, [](const Z& z) { return (z.c1 + z.s1 + z.r) * (z.c2 + z.r) + (z.c1 + z.r) * z.s2; }},
    {8, {2, 3, 6}, [](const Z& z) { return (z.c3 + z.s1 + z.r) * (z.c2 + z.r) + (z.c3 + z.r) * z.s2; }},
    {8, {4, 7, 8}, [](const Z& z) { return (z.c1 + z.s1 + z.r) * (z.c4 + z.r) + (z.c1 + z.r) * z.s2; }},
    {8, {6, 8, 9}, [](const Z& z) { return (z.c3 + z.s1 + z.r) * (z.c4 + z.r) + (z.c3 + z.r) * z.s2; }},
    {8, {1, 2, 3, 4, 6, 7}, [](const Z& z) { return z.W8() * (z.c2 + z.s2 + z.r) + m0((z.c1 + z.r) * (z.s2 + z.c4 - z.r)) - m0(z.g1() * z.s2); }},
    {8, {1, 2, 3, 4, 6, 9}, [](const Z& z) { return z.W8() * (z.c2 + z.s2 + z.r) + m0((z.c3 + z.r) * (z.s2 + z.c4 - z.r)) - m0(z.g1() * z.s2); }},
    {8, {1, 4, 6, 7, 8, 9}, [](const Z& z) { return z.W8() * (z.c4 + z.s2 + z.r) + m0((z.c1 + z.r) * (z.c2 + z.s2 - z.r)) - m0(z.g1() * z.s2); }},
    {8, {3, 4, 6, 7, 8, 9}, [](const Z& z) { return z.W8() * (z.c4 + z.s2 + z.r) + m0((z.c3 + z.r) * (z.c2 + z.s2 - z.r)) - m0(z.g1() * z.s2); }},
    {8, {1, 2, 3, 4, 7, 8}, [](const Z& z) { return (z.c1 + z.s1 + z.r) * z.H8() + m0((z.c2 + z.r) * (z.s1 + z.c3 - z.r)) - m0(z.s1 * z.g2()); }},
    {8, {1, 2, 4, 7, 8, 9}, [](const Z& z) { return (z.c1 + z.s1 + z.r) * z.H8() + m0((z.c4 + z.r) * (z.s1 + z.c3 - z.r)) - m0(z.s1 * z.g2()); }},
    {8, {1, 2, 3, 6, 8, 9}, [](const Z& z) { return (z.c3 + z.s1 + z.r) * z.H8() + m0((z.c2 + z.r) * (z.c1 + z.s1 - z.r)) - m0(z.s1 * z.g2()); }},
    {8, {2, 3, 6, 7, 8, 9}, [](const Z& z) { return (z.c3 + z.s1 + z.r) * z.H8() + m0((z.c4 + z.r) * (z.c1 + z.s1 - z.r)) - m0(z.s1 * z.g2()); }},
    {8, {1, 2, 3, 4, 6, 7, 8}, [](const Z& z) { return (z.c1 + z.s1 + z.r) * z.H8() + m0((z.c2 + z.s2 + z.r) * (z.s1 + z.c3 - z.r)) - z.G(); }},
    {8, {1, 2, 4, 6, 7, 8, 9}, [](const Z& z) { return (z.c1 + z.s1 + z.r) * z.H8() + m0((z.c4 + z.s2 + z.r) * (z.s1 + z.c3 - z.r)) - z.G(); }},
    {8, {1, 2, 3, 4, 6, 8, 9}, [](const Z& z) { return (z.c3 + z.s1 + z.r) * z.H8() + m0((z.c2 + z.s2 + z.r) * (z.c1 + z.s1 - z.r)) - z.G(); }},
    {8, {2, 3, 4, 6, 7, 8, 9}, [](const Z& z) { return (z.c3 + z.s1 + z.r) * z.H8() + m0((z.c4 + z.s2 + z.r) * (z.c1 + z.s1 - z.r)) - z.G(); }},
};
// clang-format on

Pattern patternOf(const std::vector<int>& bars) {
    Pattern p = 0;
    for (const int k : bars)
        p |= 1u << (k - 1);
    return p;
}

// The group's rectangle, the cap of every row.
double rectangle(int n, const Z& z) {
    return n == 4 ? z.W() * z.H4() : n == 6 ? z.W() * z.H6() : z.W8() * z.H8();
}

struct Geometry {
    const char* what;
    std::array<double, 4> c;
    double s1, s2, scr, ccr;
};

TEST(BarPatternTables, EveryPatternGivesItsRowCappedByTheGroup) {
    const Geometry geometries[] = {
        {"rows equal to the union", {100, 120, 140, 80}, 200, 250, 300, 150},
        {"no edge on two sides, a spacing above s_cr", {0, 200, 0, 50}, 400, 130, 300, 150},
        {"short terms that turn negative", {150, 150, 20, 150}, 50, 100, 300, 150},
        {"narrow member: the caps", {10, 10, 10, 10}, 20, 20, 200, 100},
        {"uneven distances", {80, 90, 70, 60}, 150, 180, 200, 100},
        {"negative critical values act by their size", {120, 40, 300, 90}, 90, 60, -250, -110},
    };
    std::size_t counts[9] = {};
    std::set<std::pair<int, Pattern>> seen;
    for (const Case& row : tables) {
        ++counts[row.n];
        EXPECT_TRUE(seen.insert({row.n, patternOf(row.bars)}).second) << row.n;
    }
    EXPECT_EQ(counts[4], 13u);
    EXPECT_EQ(counts[6], 27u);
    EXPECT_EQ(counts[8], 49u);
    for (const Geometry& g : geometries) {
        const Z z(g.c, g.s1, g.s2, g.scr, g.ccr);
        const Effective e = effectiveDistances(g.c, g.s1, g.s2, {g.scr, g.ccr});
        for (const Case& row : tables) {
            SCOPED_TRACE(::testing::Message()
                         << g.what << ", " << row.n << " bars, pattern " << patternOf(row.bars));
            EXPECT_DOUBLE_EQ(tableArea(row.n, e, patternOf(row.bars)),
                             std::min(row.area(z), rectangle(row.n, z)));
        }
    }
}

double area(int n, std::array<double, 4> c, double s1, double s2, std::initializer_list<int> bars,
            double scr = 300, double ccr = 150) {
    return tableArea(n, effectiveDistances(c, s1, s2, {scr, ccr}), nodes(bars));
}

TEST(BarPatternTables, WorkedFiguresOfFourAndSixBars) {
    // c1' 100, c2' 150 (no edge), c3' 150, c4' 150, a1 100, a2 150 (s2 above S).
    const std::array<double, 4> c{100, 0, 500, 200};
    EXPECT_DOUBLE_EQ(area(4, c, 200, 400, {1, 2, 4, 5}), 270000);
    EXPECT_DOUBLE_EQ(area(4, c, 200, 400, {2, 4, 5}), 300 * 450 + 300 * 300);
    EXPECT_DOUBLE_EQ(area(4, c, 200, 400, {1, 2}), 135000);
    EXPECT_DOUBLE_EQ(area(4, c, 200, 400, {1}), 75000);
    // The remainder (250 - 300) x 300 counts 0; 300 x 400 is above the group's 400 x 250.
    EXPECT_DOUBLE_EQ(area(4, {150, 50, 150, 150}, 100, 50, {2, 4, 5}), 100000);
    // Splitting, only bar 5: 110 x 110 above the group's 40 x 40.
    EXPECT_DOUBLE_EQ(area(4, {10, 10, 10, 10}, 20, 20, {5}, 200, 200), 1600);

    EXPECT_DOUBLE_EQ(area(6, c, 200, 400, {1, 2, 4, 5, 7, 8}), 405000);
    EXPECT_DOUBLE_EQ(area(6, c, 200, 400, {1, 2, 4, 5}), 270000);
    EXPECT_DOUBLE_EQ(area(6, c, 200, 400, {1, 2, 4, 7}), 250 * 900 + (450 - 250) * 300);
    EXPECT_DOUBLE_EQ(area(6, c, 200, 400, {1, 2, 4}), 300 * 450 + 300 * 250);
    EXPECT_DOUBLE_EQ(area(6, c, 200, 400, {1, 4, 5, 7, 8}), 600 * 450 + (900 - 600) * 250);
    EXPECT_DOUBLE_EQ(area(6, c, 200, 400, {1}), 75000);
    EXPECT_DOUBLE_EQ(area(6, {150, 150, 20, 150}, 50, 100, {1, 2, 4, 7}), 110000);
    EXPECT_DOUBLE_EQ(area(6, {150, 150, 150, 20}, 200, 50, {1, 2, 4, 5}), 135000);
}

TEST(BarPatternTables, WorkedFiguresOfEightBars) {
    const std::array<double, 4> c{100, 0, 500, 200};
    EXPECT_DOUBLE_EQ(area(8, c, 200, 400, {1, 2, 3, 4, 6, 7, 8, 9}), 555000);
    EXPECT_DOUBLE_EQ(area(8, c, 200, 400, {1}), 75000);
    EXPECT_DOUBLE_EQ(area(8, c, 200, 400, {1, 2}), 135000);
    EXPECT_DOUBLE_EQ(area(8, c, 200, 400, {1, 2, 3}), 195000);
    EXPECT_DOUBLE_EQ(area(8, c, 200, 400, {1, 2, 3, 4, 6}), 360000);
    EXPECT_DOUBLE_EQ(area(8, c, 200, 400, {1, 2, 3, 4}), 270000);
    // s1 = s2 = 100: no hole and no notch.
    EXPECT_DOUBLE_EQ(area(8, c, 100, 100, {1, 2, 3, 4, 6, 7, 8, 9}), 225000);
    EXPECT_DOUBLE_EQ(area(8, c, 100, 100, {1, 2, 3, 4, 6}), 180000);
    EXPECT_DOUBLE_EQ(area(8, c, 100, 100, {1, 2, 3, 4}), 160000);
    EXPECT_DOUBLE_EQ(area(8, {150, 150, 150, 150}, 200, 200, {1, 2, 4, 7, 8, 9}), 390000);
    EXPECT_DOUBLE_EQ(area(8, {150, 150, 150, 150}, 200, 200, {1, 2, 3, 4, 6, 7, 8}), 440000);
    // 148500 by the row, above the group's 600 x 230.
    EXPECT_DOUBLE_EQ(area(8, {100, 100, 100, 30}, 200, 50, {1, 2, 3, 4, 6, 7, 8}), 138000);
    EXPECT_DOUBLE_EQ(area(8, {20, 0, 500, 200}, 40, 400, {1, 2}), 63000);
    // Splitting, s_cr 200: 600 x 600 less 200 x 200; then no centre, then a centre of two negative
    // sides that is no centre.
    EXPECT_DOUBLE_EQ(area(8, {100, 100, 100, 100}, 200, 200, {1, 2, 3, 4, 6, 7, 8, 9}, 200, 200), 320000);
    EXPECT_DOUBLE_EQ(area(8, {100, 100, 100, 100}, 100, 100, {1, 2, 3, 4, 6, 7, 8, 9}, 200, 200), 160000);
    EXPECT_DOUBLE_EQ(area(8, {100, 100, 100, 100}, 80, 80, {1, 2, 3, 4, 6, 7, 8, 9}, 200, 200), 129600);
    EXPECT_DOUBLE_EQ(area(8, {80, 90, 70, 60}, 150, 180, {1, 2, 3, 4, 6, 7, 8}, 200, 100), 196700);
    EXPECT_DOUBLE_EQ(area(8, {10, 10, 10, 10}, 20, 20, {1}, 200, 200), 3600);
}

TEST(BarPatternTables, APatternWithoutARowGivesNoArea) {
    const std::array<double, 4> c{100, 0, 500, 200};
    for (const auto bars : {nodes({1, 5}), nodes({2, 4}), nodes({})})
        EXPECT_EQ(tensionedArea(4, effectiveDistances(c, 200, 400, {300, 150}), bars), 0);
    for (const auto bars : {nodes({4}), nodes({4, 5}), nodes({1, 7})})
        EXPECT_EQ(tensionedArea(6, effectiveDistances(c, 200, 400, {300, 150}), bars), 0);
    for (const auto bars : {nodes({2}), nodes({1, 3}), nodes({1, 9}), nodes({1, 2, 3, 4, 6, 7, 9})})
        EXPECT_EQ(tensionedArea(8, effectiveDistances(c, 200, 400, {300, 150}), bars), 0);
}

} // namespace
