// The installation limits that choosing a diameter writes: one row per product and drilling
// method, bars and rods, with the certificate's exceptions, in both regional formats.
#include "catalogue_window.h"
#include "common/looks.h"

namespace tenacor::designer::catalogue::testing {
namespace {

using Records = CatalogueTest;

// These serve both the state and the drilling fields of a row. The value 0 means a list left on
// its heading in either field, so the seismic epoxy M30 row passes heading twice.
constexpr int cracked = 1, nonCracked = 2, heading = 0, hammer = 1, cored = 2;
// Compared by address wherever a row is read, so a row must name this constant and not spell out
// the text again. The word is not a number, so a box still showing it cannot be mistaken for a
// written limit.
const char* const kept = "kept"; // the box keeps what it held

// One set of choices and the five box texts expected after the diameter is chosen. Numbers are
// written with a point and turned into the running format when compared; a dash is expected as it
// is for a product without a depth range.
struct Row {
    Window window;
    int state, drilling;
    const char* product;
    const char* d;
    const char* concreteClass; // empty: the class list on its heading
    const char* hefmin;
    const char* hefmax;
    const char* cmin;
    const char* smin;
    const char* psic;
};

// Adds to the shared fixture a fixed order of choices, with the diameter last, and the reading of
// expected values, so that every test here starts from the same sequence.
class RecordsTest : public Records {
protected:
    // Sets up the choices and chooses the diameter as the user (or a project file) does.
    InputWindow& apply(const Row& r) {
        InputWindow& w = window(r.window);
        // The diameter is passed empty here because it has to be the last choice: its effect is
        // what the tests read, and the boxes must be marked before it.
        setUpChoices(w, r.state, r.drilling, r.product, "");
        // The class comes before the marking below, so whatever this choice writes is overwritten.
        // A factor found afterwards was therefore written by the diameter's choice, using the
        // class already selected.
        if (*r.concreteClass != '\0') w.choose(w.Combo4, r.concreteClass);
        // Marks the four limits and the concrete factor. A box that still holds the mark after the
        // diameter is chosen was not written, which is how the tests tell "no record" from a
        // record with the same values.
        for (forms::TextBox* box : {&w.Text7, &w.Text8, &w.Text39, &w.Text40, &w.Text71})
            box->setText(kept);
        restore(w.Combo1, r.d);
        return w;
    }
    // The pointer comparison picks out the mark, which must not go through the number format; any
    // other value is converted to it.
    std::string expected(const char* value) const { return value == kept ? kept : regional(value); }
};

// The limits and the factor are expected independently of each other. A cored 8 mm epoxy bar has
// no limits yet still gets 1.04 for C30/37, while the epoxy with no drilling method gets neither,
// and a class list on its heading leaves the factor alone but not the limits.
TEST_P(RecordsTest, LimitsOfEachProductDrillingMethodAndDiameter) {
    // In these rows the edge distance and spacing are both 5 d, and the upper depth is 20 d unless
    // a comment says otherwise. For the 25 mm vinylester bar, 5 x 25 = 125 and 20 x 25 = 500,
    // which the cap lowers to 480; the 32 mm bar keeps its full 20 x 32 = 640. The lower depth is
    // 4 d from 24 mm up, except for the seismic M27, where 4 x 27 = 108 gives way to 110.
    const Row rows[] = {
        // Bars, vinylester: any drilling method; h_ef,max capped at 480 for 25 mm and 540 for 28 mm.
        {Window::Bars, nonCracked, hammer, "Tenacor ZR LS", "25", "C40/50", "100.00", "480.00", "125.00",
         "125.00", "1.08"},
        {Window::Bars, nonCracked, cored, "Tenacor ZR LS", "25", "C40/50", "100.00", "480.00", "125.00",
         "125.00", "1.08"},
        {Window::Bars, nonCracked, heading, "Tenacor ZR LS", "25", "C40/50", "100.00", "480.00", "125.00",
         "125.00", "1.08"},
        {Window::Bars, cracked, hammer, "Tenacor ZR LS", "28", "C20/25", "112.00", "540.00", "140.00",
         "140.00", "1.00"},
        {Window::Bars, cracked, hammer, "Tenacor ZR LS", "32", "C50/60", "128.00", "640.00", "160.00",
         "160.00", "1.10"},
        {Window::Bars, nonCracked, hammer, "Tenacor ZR LS", "14", "C30/37", "75.00", "280.00", "70.00",
         "70.00", "1.04"},
        // Bars, epoxy: 12 d when hammer-drilled, 20 d in a cored hole, no cored hole of 8, 28, 32 mm.
        {Window::Bars, nonCracked, hammer, "Tenacor RX 720", "8", "C20/25", "60.00", "96.00", "40.00",
         "40.00", "1.00"},
        {Window::Bars, cracked, hammer, "Tenacor RX 720", "32", "C40/50", "128.00", "384.00", "160.00",
         "160.00", "1.08"},
        {Window::Bars, nonCracked, cored, "Tenacor RX 720", "25", "C50/60", "100.00", "500.00", "125.00",
         "125.00", "1.10"},
        {Window::Bars, nonCracked, cored, "Tenacor RX 720", "10", "C30/37", "60.00", "200.00", "50.00",
         "50.00", "1.04"},
        {Window::Bars, nonCracked, cored, "Tenacor RX 720", "8", "C30/37", kept, kept, kept, kept, "1.04"},
        {Window::Bars, nonCracked, cored, "Tenacor RX 720", "28", "C30/37", kept, kept, kept, kept, "1.04"},
        {Window::Bars, nonCracked, cored, "Tenacor RX 720", "32", "C30/37", kept, kept, kept, kept, "1.04"},
        {Window::Bars, nonCracked, heading, "Tenacor RX 720", "16", "C30/37", kept, kept, kept, kept, kept},
        {Window::Bars, nonCracked, hammer, "Tenacor RX 720", "16", "", "80.00", "192.00", "80.00", "80.00",
         kept},
        // Rods, vinylester and epoxy.
        {Window::Rods, nonCracked, cored, "Tenacor ZR LS", "30", "C40/50", "120.00", "600.00", "150.00",
         "150.00", "1.08"},
        {Window::Rods, nonCracked, hammer, "Tenacor ZR LS", "30", "C40/50", "120.00", "600.00", "150.00",
         "150.00", "1.08"},
        {Window::Rods, nonCracked, heading, "Tenacor ZR LS", "30", "C40/50", "120.00", "600.00", "150.00",
         "150.00", "1.08"},
        {Window::Rods, cracked, hammer, "Tenacor ZR LS", "24", "C20/25", "96.00", "480.00", "120.00",
         "120.00", "1.00"},
        {Window::Rods, nonCracked, hammer, "Tenacor RX 720", "27", "C50/60", "108.00", "324.00", "135.00",
         "135.00", "1.10"},
        {Window::Rods, nonCracked, hammer, "Tenacor RX 720", "8", "C30/37", "60.00", "96.00", "40.00",
         "40.00", "1.04"},
        {Window::Rods, nonCracked, cored, "Tenacor RX 720", "24", "C30/37", "96.00", "480.00", "120.00",
         "120.00", "1.04"},
        {Window::Rods, nonCracked, cored, "Tenacor RX 720", "10", "C20/25", "60.00", "200.00", "50.00",
         "50.00", "1.00"},
        {Window::Rods, nonCracked, cored, "Tenacor RX 720", "8", "C40/50", kept, kept, kept, kept, "1.08"},
        {Window::Rods, nonCracked, cored, "Tenacor RX 720", "27", "C40/50", kept, kept, kept, kept, "1.08"},
        {Window::Rods, nonCracked, cored, "Tenacor RX 720", "30", "C40/50", kept, kept, kept, kept, "1.08"},
        {Window::Rods, nonCracked, heading, "Tenacor RX 720", "12", "C40/50", kept, kept, kept, kept, kept},
        {Window::Rods, nonCracked, hammer, "Tenacor RX 720", "12", "", "70.00", "144.00", "60.00", "60.00",
         kept},
        // Rods, seismic epoxy: M27 starts at 110; cracked concrete has psi_c 1.00 for every class.
        {Window::Rods, cracked, hammer, "Tenacor RX 910 Quake", "27", "C50/60", "110.00", "540.00", "135.00",
         "135.00", "1.00"},
        {Window::Rods, cracked, hammer, "Tenacor RX 910 Quake", "8", "C20/25", "60.00", "160.00", "40.00",
         "40.00", "1.00"},
        {Window::Rods, nonCracked, hammer, "Tenacor RX 910 Quake", "10", "C50/60", "60.00", "200.00", "50.00",
         "50.00", "1.19"},
        {Window::Rods, nonCracked, cored, "Tenacor RX 910 Quake", "24", "C30/37", "96.00", "480.00", "120.00",
         "120.00", "1.08"},
        {Window::Rods, heading, heading, "Tenacor RX 910 Quake", "30", "C40/50", "120.00", "600.00", "150.00",
         "150.00", "1.15"},
        {Window::Rods, nonCracked, hammer, "Tenacor RX 910 Quake", "14", "C40/50", kept, kept, kept, kept,
         "1.15"},
        {Window::Rods, nonCracked, hammer, "Tenacor RX 910 Quake", "16", "", "80.00", "320.00", "80.00",
         "80.00", kept},
        // Rods, polyester: no range, the fixed depth and thickness.
        {Window::Rods, nonCracked, hammer, "Tenacor GM LS", "8", "C30/37", "-", "-", "40.00", "40.00",
         "1.08"},
        {Window::Rods, nonCracked, hammer, "Tenacor GM LS", "24", "C50/60", "-", "-", "120.00", "120.00",
         "1.19"},
        {Window::Rods, nonCracked, hammer, "Tenacor GM LS", "27", "C20/25", kept, kept, kept, kept, "1.00"},
    };
    for (const Row& r : rows) {
        InputWindow& w = apply(r);
        SCOPED_TRACE(w.name() + " " + r.product + " drilling " + std::to_string(r.drilling) + " d " + r.d +
                     " " + r.concreteClass);
        EXPECT_EQ(w.Text7.text(), expected(r.hefmin));
        EXPECT_EQ(w.Text8.text(), expected(r.hefmax));
        EXPECT_EQ(w.Text39.text(), expected(r.cmin));
        EXPECT_EQ(w.Text40.text(), expected(r.smin));
        EXPECT_EQ(w.Text71.text(), expected(r.psic));
        // Unloaded after every row, so that the choices and marks of one row are not carried into
        // the next.
        program.unload(w);
    }
}

// The depth and thickness are fixed pairs and not one formula: M8 has 80 + 30 = 110, M16 has 125 +
// 35 = 160 and M24 has 210 + 50 = 260. A change to one value must be matched in its pair by hand.
TEST_P(RecordsTest, PolyesterFixesDepthAndThicknessAndLocksTheDepth) {
    const struct {
        const char* d;
        const char* hef;
        const char* cmin;
        const char* hmin;
    } rows[] = {
        {"8", "80.00", "40.00", "110.00"},    {"10", "90.00", "50.00", "120.00"},
        {"12", "110.00", "60.00", "140.00"},  {"16", "125.00", "80.00", "160.00"},
        {"20", "170.00", "100.00", "215.00"}, {"24", "210.00", "120.00", "260.00"},
    };
    for (const auto& r : rows) {
        // The last five fields stay empty because apply reads just the choices; the expected
        // values come from this test's own table.
        InputWindow& w =
            apply({Window::Rods, nonCracked, hammer, "Tenacor GM LS", r.d, "C20/25", "", "", "", "", ""});
        SCOPED_TRACE(r.d);
        EXPECT_EQ(w.Text7.text(), "-");
        EXPECT_EQ(w.Text8.text(), "-");
        EXPECT_EQ(w.Text10.text(), regional(r.hef));
        // The lock, the read-only colour and the border are checked together, since a record that
        // sets one without the others would leave the box looking editable when it is not, or the
        // reverse.
        EXPECT_TRUE(w.Text10.locked());
        EXPECT_EQ(w.Text10.backColor(), common::colore_sola_lettura);
        EXPECT_TRUE(w.Text10.border());
        EXPECT_EQ(w.Text39.text(), regional(r.cmin));
        // The same column is expected in both boxes, because the polyester's minimum edge distance
        // and spacing are equal.
        EXPECT_EQ(w.Text40.text(), regional(r.cmin));
        EXPECT_EQ(w.Text34.text(), regional(r.hmin));
        program.unload(w);
    }
}

// The dispatch alone, with the product text changed underneath it: a record of another product
// unlocks the depth box and leaves the depth in it. (Through the product list the depth goes with
// the polyester's diameter before any record runs.)
TEST_P(RecordsTest, AnotherProductsRecordUnlocksThePolyesterDepthAndKeepsIt) {
    for (const char* product : {"Tenacor ZR LS", "Tenacor RX 720", "Tenacor RX 910 Quake"}) {
        InputWindow& w =
            apply({Window::Rods, nonCracked, hammer, "Tenacor GM LS", "8", "C20/25", "", "", "", "", ""});
        ASSERT_TRUE(w.Text10.locked());
        // The product is added to the list first so that find has an entry to return, and then
        // selected quietly so that the product list's own handling, which would clear the
        // diameter, does not run.
        w.Combo5.addItem(product);
        w.Combo5.selectQuietly(w.Combo5.find(product));
        // A diameter without a record of the product leaves the depth locked.
        restore(w.Combo1, "14");
        EXPECT_TRUE(w.Text10.locked()) << product;
        // Unlike 14, 16 has a record for each of the three products, so this choice is the one
        // that reaches the unlocking.
        restore(w.Combo1, "16");
        EXPECT_FALSE(w.Text10.locked()) << product;
        EXPECT_EQ(w.Text10.backColor(), common::editableColour) << product;
        // These are still the M8 polyester values although the rod is now 16 mm. The polyester's
        // own M16 values would be 125 and 160, so a record that rewrote either box would show
        // here.
        EXPECT_EQ(w.Text10.text(), regional("80.00")) << product;
        EXPECT_EQ(w.Text34.text(), regional("110.00")) << product;
        program.unload(w);
    }
}

// Only a project file can dispatch with the diameter list on its heading: nothing is written, not
// even the factor, except by the polyester records, whose factor follows the class for every
// diameter.
TEST_P(RecordsTest, DiameterThatIsNotANumberStopsTheDispatch) {
    const struct {
        Window window;
        const char* product;
        const char* psic;
    } rows[] = {
        {Window::Bars, "Tenacor ZR LS", kept},
        {Window::Rods, "Tenacor RX 720", kept},
        {Window::Rods, "Tenacor RX 910 Quake", kept},
        {Window::Rods, "Tenacor GM LS", "1.19"},
    };
    for (const auto& r : rows) {
        // A valid diameter goes first, so the form has been through a complete dispatch before its
        // boxes are marked and the diameter is taken away.
        InputWindow& w = apply({r.window, nonCracked, hammer, r.product, "8", "C50/60", "", "", "", "", ""});
        for (forms::TextBox* box :
             {&w.Text7, &w.Text8, &w.Text10, &w.Text34, &w.Text39, &w.Text40, &w.Text71})
            box->setText(kept);
        // Selected quietly and followed by a direct call, because choosing the heading through the
        // list never reaches the dispatch, as the next test shows.
        w.Combo1.selectQuietly(0);
        aggiorna_parametri_posa(w.controls);
        SCOPED_TRACE(r.product);
        for (forms::TextBox* box : {&w.Text7, &w.Text8, &w.Text10, &w.Text34, &w.Text39, &w.Text40})
            EXPECT_EQ(box->text(), kept) << box->name();
        // The factor is checked apart from the other six boxes because it is where the products
        // differ: the polyester writes 1.19 for C50/60 even without a diameter, and the others
        // leave the mark.
        EXPECT_EQ(w.Text71.text(), expected(r.psic));
        program.unload(w);
    }
}

// Here the heading is chosen through the list itself, not quietly. The 320.00 of the 16 mm bar, 20
// x 16, must survive, so going back to the heading leaves the last limits on show instead of
// clearing them.
TEST_P(RecordsTest, TheDiameterHeadingRunsNothing) {
    InputWindow& w =
        apply({Window::Bars, nonCracked, hammer, "Tenacor ZR LS", "16", "C20/25", "", "", "", "", ""});
    ASSERT_EQ(w.Text8.text(), regional("320.00"));
    w.choose(w.Combo1, 0);
    EXPECT_EQ(w.Text8.text(), regional("320.00"));
}

// Each test of the fixture runs once per format, so a table needs one set of values for both, and
// a new TEST_P on RecordsTest is covered in both without further registration.
INSTANTIATE_TEST_SUITE_P(BothFormats, RecordsTest, ::testing::Values(Format::Italian, Format::English),
                         formatName);

} // namespace
} // namespace tenacor::designer::catalogue::testing
