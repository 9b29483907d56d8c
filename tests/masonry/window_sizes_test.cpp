// The result, detail and loads windows are panels without a title bar, as windows without caption
// and control box show: their designed size is all client area and everything on them lies inside
// it, so no frame is cut at the bottom and no window covers the foot of the one above it.
#include "masonry_fixture.h"

namespace tenacor::testing {
namespace {

struct WindowSizes : MasonryProgram {};

TEST_F(WindowSizes, EveryResultWindowIsAllClientAreaAndHoldsItsControls) {
    openMasonry(common::Italian, RegionalFormat::italian());
    struct Designed {
        const char* name;
        int width, height; // twips
    };
    // The detail windows reach the loads frame of the input window at 11585.
    const Designed windows[] = {{"Ancoraggi33", 19000, 7230}, // as the main window places it
                                {"Ancoraggi44", 11565, 4500}, // down to the shear details at 6420
                                {"Ancoraggi22", 11565, 6420},
                                {"Ancoraggi88", 11565, 1920}, // down to the details at 1920
                                {"Soll", 8700, 3210}};        // boxes for "-1234567,125"
    for (const Designed& w : windows) {
        forms::Form& form = program.form(w.name);
        EXPECT_EQ(form.borderStyle(), forms::BorderStyle::None) << w.name;
        EXPECT_EQ(form.clientWidth(), w.width) << w.name;
        EXPECT_EQ(form.clientHeight(), w.height) << w.name;
        for (const forms::Control* c : form.controls()) {
            if (c->container() != nullptr) continue;
            EXPECT_LE(c->left() + c->width(), form.clientWidth()) << w.name << '.' << c->name();
            EXPECT_LE(c->top() + c->height(), form.clientHeight()) << w.name << '.' << c->name();
        }
    }
}

} // namespace
} // namespace tenacor::testing
