#include "designer/areas/kernel/pattern_tables.h"

#include <algorithm>

namespace tenacor::designer::areas {

namespace {

// The terms of the rows: c1' to c4', s1', s2' and half the characteristic spacing.
struct T {
    double c1, c2, c3, c4, s1, s2, h, scr;
    explicit T(const Effective& e)
        : c1(e.c[0]), c2(e.c[1]), c3(e.c[2]), c4(e.c[3]), s1(e.s1), s2(e.s2), h(e.half()), scr(e.scr) {}
};

// A band or gap term is never negative.
double clamped(double term) {
    return std::max(0.0, term);
}
// The uncovered centre of the ring of eight: nothing when either side is not positive.
double centre(const T& t) {
    const double H1 = 2 * t.s1 - t.scr;
    const double H2 = 2 * t.s2 - t.scr;
    return H1 < 0 || H2 < 0 ? 0.0 : H1 * H2;
}

using E = const Effective&;

constexpr PatternRow four[] = {
    {nodes({1, 2, 4, 5}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.c3) * (t.c2 + t.s2 + t.c4);
     }},
    {nodes({2, 4, 5}),
     [](E e) {
         T t(e);
         return clamped((t.c3 + t.h) * (t.c2 + t.s2 - t.h)) + (t.c1 + t.s1 + t.c3) * (t.c4 + t.h);
     }},
    {nodes({1, 4, 5}),
     [](E e) {
         T t(e);
         return clamped((t.c1 + t.h) * (t.c2 + t.s2 - t.h)) + (t.c1 + t.s1 + t.c3) * (t.c4 + t.h);
     }},
    {nodes({4, 5}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.c3) * (t.c4 + t.h);
     }},
    {nodes({5}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c4 + t.h);
     }},
    {nodes({4}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c4 + t.h);
     }},
    {nodes({1, 2, 5}),
     [](E e) {
         T t(e);
         return clamped((t.c3 + t.h) * (t.s2 + t.c4 - t.h)) + (t.c1 + t.s1 + t.c3) * (t.c2 + t.h);
     }},
    {nodes({1, 2, 4}),
     [](E e) {
         T t(e);
         return clamped((t.c1 + t.h) * (t.s2 + t.c4 - t.h)) + (t.c1 + t.s1 + t.c3) * (t.c2 + t.h);
     }},
    {nodes({1, 2}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.c3) * (t.c2 + t.h);
     }},
    {nodes({1}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c2 + t.h);
     }},
    {nodes({2}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c2 + t.h);
     }},
    {nodes({2, 5}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c2 + t.s2 + t.c4);
     }},
    {nodes({1, 4}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c2 + t.s2 + t.c4);
     }},
};

// Six anchors: W across the two columns, D down the three rows.
double W6(const T& t) {
    return t.c1 + t.s1 + t.c3;
}
double D6(const T& t) {
    return t.c2 + 2 * t.s2 + t.c4;
}

constexpr PatternRow six[] = {
    {nodes({1, 2, 4, 5, 7, 8}),
     [](E e) {
         T t(e);
         return W6(t) * D6(t);
     }},
    {nodes({1}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c2 + t.h);
     }},
    {nodes({2}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c2 + t.h);
     }},
    {nodes({7}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c4 + t.h);
     }},
    {nodes({8}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c4 + t.h);
     }},
    {nodes({1, 4}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c2 + t.s2 + t.h);
     }},
    {nodes({4, 7}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c4 + t.s2 + t.h);
     }},
    {nodes({2, 5}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c2 + t.s2 + t.h);
     }},
    {nodes({5, 8}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c4 + t.s2 + t.h);
     }},
    {nodes({1, 4, 7}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * D6(t);
     }},
    {nodes({2, 5, 8}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * D6(t);
     }},
    {nodes({1, 2}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c2 + t.h);
     }},
    {nodes({7, 8}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c4 + t.h);
     }},
    {nodes({1, 2, 4, 5}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c2 + t.s2 + t.h);
     }},
    {nodes({4, 5, 7, 8}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c4 + t.s2 + t.h);
     }},
    {nodes({1, 2, 4, 7}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * D6(t) + clamped((t.c2 + t.h) * (t.s1 + t.c3 - t.h));
     }},
    {nodes({2, 5, 7, 8}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * D6(t) + clamped((t.c4 + t.h) * (t.c1 + t.s1 - t.h));
     }},
    {nodes({1, 4, 7, 8}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * D6(t) + clamped((t.c4 + t.h) * (t.s1 + t.c3 - t.h));
     }},
    {nodes({1, 2, 5, 8}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * D6(t) + clamped((t.c2 + t.h) * (t.c1 + t.s1 - t.h));
     }},
    {nodes({1, 4, 5, 7, 8}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c4 + t.s2 + t.h) + clamped((t.c1 + t.h) * (t.c2 + t.s2 - t.h));
     }},
    {nodes({2, 4, 5, 7, 8}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c4 + t.s2 + t.h) + clamped((t.c3 + t.h) * (t.c2 + t.s2 - t.h));
     }},
    {nodes({1, 2, 4, 5, 7}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c2 + t.s2 + t.h) + clamped((t.c1 + t.h) * (t.s2 + t.c4 - t.h));
     }},
    {nodes({1, 2, 4, 5, 8}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c2 + t.s2 + t.h) + clamped((t.c3 + t.h) * (t.s2 + t.c4 - t.h));
     }},
    {nodes({1, 2, 4}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c2 + t.h) + (t.c1 + t.h) * t.s2;
     }},
    {nodes({1, 2, 5}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c2 + t.h) + (t.c3 + t.h) * t.s2;
     }},
    {nodes({5, 7, 8}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c4 + t.h) + (t.c3 + t.h) * t.s2;
     }},
    {nodes({4, 7, 8}),
     [](E e) {
         T t(e);
         return W6(t) * (t.c4 + t.h) + (t.c1 + t.h) * t.s2;
     }},
};

// Eight anchors: W across the three columns, D down the three rows; G1 the gap between nodes 4 and
// 6, G2 the gap between nodes 2 and 8.
double W8(const T& t) {
    return t.c1 + 2 * t.s1 + t.c3;
}
double D8(const T& t) {
    return t.c2 + 2 * t.s2 + t.c4;
}
double G1(const T& t) {
    return clamped((2 * t.s1 - t.scr) * t.s2);
}
double G2(const T& t) {
    return clamped(t.s1 * (2 * t.s2 - t.scr));
}

constexpr PatternRow eight[] = {
    // One to four anchors in tension.
    {nodes({1}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c2 + t.h);
     }},
    {nodes({3}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c2 + t.h);
     }},
    {nodes({7}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c4 + t.h);
     }},
    {nodes({9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c4 + t.h);
     }},
    {nodes({1, 2}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.h) * (t.c2 + t.h);
     }},
    {nodes({2, 3}),
     [](E e) {
         T t(e);
         return (t.c3 + t.s1 + t.h) * (t.c2 + t.h);
     }},
    {nodes({1, 4}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c2 + t.s2 + t.h);
     }},
    {nodes({3, 6}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c2 + t.s2 + t.h);
     }},
    {nodes({4, 7}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * (t.c4 + t.s2 + t.h);
     }},
    {nodes({6, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * (t.c4 + t.s2 + t.h);
     }},
    {nodes({7, 8}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.h) * (t.c4 + t.h);
     }},
    {nodes({8, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.s1 + t.h) * (t.c4 + t.h);
     }},
    {nodes({1, 2, 3}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c2 + t.h);
     }},
    {nodes({7, 8, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c4 + t.h);
     }},
    {nodes({1, 4, 7}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * D8(t);
     }},
    {nodes({3, 6, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * D8(t);
     }},
    {nodes({1, 2, 4}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.h) * (t.c2 + t.h) + (t.c1 + t.h) * t.s2;
     }},
    {nodes({2, 3, 6}),
     [](E e) {
         T t(e);
         return (t.c3 + t.s1 + t.h) * (t.c2 + t.h) + (t.c3 + t.h) * t.s2;
     }},
    {nodes({4, 7, 8}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.h) * (t.c4 + t.h) + (t.c1 + t.h) * t.s2;
     }},
    {nodes({6, 8, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.s1 + t.h) * (t.c4 + t.h) + (t.c3 + t.h) * t.s2;
     }},
    {nodes({1, 2, 3, 4}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c2 + t.h) + (t.c1 + t.h) * t.s2;
     }},
    {nodes({1, 2, 3, 6}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c2 + t.h) + (t.c3 + t.h) * t.s2;
     }},
    {nodes({4, 7, 8, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c4 + t.h) + (t.c1 + t.h) * t.s2;
     }},
    {nodes({6, 7, 8, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c4 + t.h) + (t.c3 + t.h) * t.s2;
     }},
    {nodes({1, 4, 7, 8}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * D8(t) + (t.c4 + t.h) * t.s1;
     }},
    {nodes({1, 2, 4, 7}),
     [](E e) {
         T t(e);
         return (t.c1 + t.h) * D8(t) + (t.c2 + t.h) * t.s1;
     }},
    {nodes({3, 6, 8, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * D8(t) + (t.c4 + t.h) * t.s1;
     }},
    {nodes({2, 3, 6, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.h) * D8(t) + (t.c2 + t.h) * t.s1;
     }},
    // Five to eight anchors in tension, around the empty centre.
    {nodes({1, 2, 3, 4, 6}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c2 + t.s2 + t.h) - G1(t);
     }},
    {nodes({4, 6, 7, 8, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c4 + t.s2 + t.h) - G1(t);
     }},
    {nodes({1, 2, 4, 7, 8}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.h) * D8(t) - G2(t);
     }},
    {nodes({2, 3, 6, 8, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.s1 + t.h) * D8(t) - G2(t);
     }},
    {nodes({1, 2, 3, 4, 7}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c2 + t.h) + clamped((t.c1 + t.h) * (2 * t.s2 + t.c4 - t.h));
     }},
    {nodes({1, 2, 3, 6, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c2 + t.h) + clamped((t.c3 + t.h) * (2 * t.s2 + t.c4 - t.h));
     }},
    {nodes({1, 4, 7, 8, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c4 + t.h) + clamped((t.c1 + t.h) * (t.c2 + 2 * t.s2 - t.h));
     }},
    {nodes({3, 6, 7, 8, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c4 + t.h) + clamped((t.c3 + t.h) * (t.c2 + 2 * t.s2 - t.h));
     }},
    {nodes({1, 2, 3, 4, 6, 7}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c2 + t.s2 + t.h) + clamped((t.c1 + t.h) * (t.s2 + t.c4 - t.h)) - G1(t);
     }},
    {nodes({1, 2, 3, 4, 6, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c2 + t.s2 + t.h) + clamped((t.c3 + t.h) * (t.s2 + t.c4 - t.h)) - G1(t);
     }},
    {nodes({1, 4, 6, 7, 8, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c4 + t.s2 + t.h) + clamped((t.c1 + t.h) * (t.c2 + t.s2 - t.h)) - G1(t);
     }},
    {nodes({3, 4, 6, 7, 8, 9}),
     [](E e) {
         T t(e);
         return W8(t) * (t.c4 + t.s2 + t.h) + clamped((t.c3 + t.h) * (t.c2 + t.s2 - t.h)) - G1(t);
     }},
    {nodes({1, 2, 3, 4, 7, 8}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.h) * D8(t) + clamped((t.c2 + t.h) * (t.s1 + t.c3 - t.h)) - G2(t);
     }},
    {nodes({1, 2, 4, 7, 8, 9}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.h) * D8(t) + clamped((t.c4 + t.h) * (t.s1 + t.c3 - t.h)) - G2(t);
     }},
    {nodes({1, 2, 3, 6, 8, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.s1 + t.h) * D8(t) + clamped((t.c2 + t.h) * (t.c1 + t.s1 - t.h)) - G2(t);
     }},
    {nodes({2, 3, 6, 7, 8, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.s1 + t.h) * D8(t) + clamped((t.c4 + t.h) * (t.c1 + t.s1 - t.h)) - G2(t);
     }},
    {nodes({1, 2, 3, 4, 6, 7, 8}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.h) * D8(t) + clamped((t.c2 + t.s2 + t.h) * (t.s1 + t.c3 - t.h)) - centre(t);
     }},
    {nodes({1, 2, 3, 4, 6, 8, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.s1 + t.h) * D8(t) + clamped((t.c2 + t.s2 + t.h) * (t.c1 + t.s1 - t.h)) - centre(t);
     }},
    {nodes({1, 2, 4, 6, 7, 8, 9}),
     [](E e) {
         T t(e);
         return (t.c1 + t.s1 + t.h) * D8(t) + clamped((t.c4 + t.s2 + t.h) * (t.s1 + t.c3 - t.h)) - centre(t);
     }},
    {nodes({2, 3, 4, 6, 7, 8, 9}),
     [](E e) {
         T t(e);
         return (t.c3 + t.s1 + t.h) * D8(t) + clamped((t.c4 + t.s2 + t.h) * (t.c1 + t.s1 - t.h)) - centre(t);
     }},
    {nodes({1, 2, 3, 4, 6, 7, 8, 9}),
     [](E e) {
         T t(e);
         return W8(t) * D8(t) - centre(t);
     }},
};

} // namespace

std::span<const PatternRow> fourAnchorRows() {
    return four;
}
std::span<const PatternRow> sixAnchorRows() {
    return six;
}
std::span<const PatternRow> eightAnchorRows() {
    return eight;
}

} // namespace tenacor::designer::areas
