#include "tab_chain.h"

#include "designer/input/kernel/input_texts.h"
#include "input_window.h"

#include <algorithm>
#include <iterator>

namespace tenacor::designer::input {

namespace {

using enum Families;

struct TabStop {
    const char* control;
    Families families = Both;
};

// Frame by frame: the choices of the top row from left to right, then the geometry and the design
// actions below. Inside a frame from top to bottom, except that the steel grade comes before the
// diameter, whose list it decides. The design actions fill one frame after the other: tension
// (N, e_N,1, e_N,2), moment (M1, M2, M3), shear (V1, V2, e_V,1, e_V,2).
constexpr TabStop chain[] = {
    // Seismic verification
    {"Check3"},
    {"Option1"},
    {"Option2"},
    {"Check4"},
    // Concrete member
    {"Combo3"},
    {"Combo4"},
    {"Combo6"},
    {"Combo8"},
    {"Check1"},
    // Installation conditions and product
    {"Combo7"},
    {"Combo5"},
    {"Combo9"},
    {"Combo10"},
    // Threaded rod or reinforcing bar
    {"Combo12"},
    {"Combo1"},
    // Lever arm
    {"Combo2"},
    {"Text1"},
    {"Text2"},
    // Number of anchors, base plate
    {"Combo11"},
    {"Text14", RodsOnly},
    {"Text13", RodsOnly},
    {"Text11", RodsOnly},
    // Embedment depth, member thickness, edge distances, spacings
    {"Text10"},
    {"Text33"},
    {"Text85"},
    {"Text87"},
    {"Text45"},
    {"Text46"},
    {"Text50"},
    {"Text54"},
    // Design actions
    {"Text55"},
    {"Text19"},
    {"Text67"},
    {"Text3"},
    {"Text4"},
    {"Text6"},
    {"Text58"},
    {"Text70"},
    {"Text88"},
    {"Text5"},
};

// Whether the window has the stop: the plate boxes are the rod window's alone.
bool inChain(const forms::Control& c, const base::Family& family) {
    return std::any_of(std::begin(chain), std::end(chain), [&](const TabStop& stop) {
        return c.name() == stop.control && belongsTo(stop.families, family);
    });
}

} // namespace

void orderTabs(InputWindow& window) {
    int index = 0;
    for (const TabStop& stop : chain)
        if (belongsTo(stop.families, window.family())) window.control(stop.control).setTabIndex(index++);
    for (forms::Control* c : window.controls())
        if (c->canTakeFocus() && !inChain(*c, window.family())) c->setTabStop(false);
}

} // namespace tenacor::designer::input
