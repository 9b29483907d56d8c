// A choice above the diameter that changes which diameters or records apply drops the diameter and
// the limits that came with it: the new product's depth is never held to another product's limits,
// and the polyester's locked depth does not outlive it. What does not change them keeps both.
#include "catalogue_window.h"
#include "common/looks.h"

namespace tenacor::designer::catalogue::testing {
namespace {

using ProductChange = CatalogueTest;

constexpr int cracked = 1, nonCracked = 2, hammer = 1, cored = 2, dry = 1, flooded = 2;

const char* const zrls = "Tenacor ZR LS";
const char* const rx720 = "Tenacor RX 720";
const char* const quake = "Tenacor RX 910 Quake";
const char* const gmls = "Tenacor GM LS";

struct Choices {
    int state, drilling;
    const char* product;
    int hole;          // 0: as the product leaves it
    std::string steel; // rods; empty: as the product leaves it
    const char* d;
};

// The user's choices, from the concrete state down to the diameter.
void chooseAll(InputWindow& w, const Choices& c) {
    w.choose(w.Combo3, c.state);
    if (c.state == nonCracked) w.choose(w.Combo7, c.drilling);
    if (w.Combo5.text() != c.product) w.choose(w.Combo5, c.product);
    if (!c.steel.empty() && w.Combo12.text() != c.steel) w.choose(w.Combo12, c.steel);
    if (c.hole != 0) w.choose(w.Combo10, c.hole);
    w.choose(w.Combo1, c.d);
}

void expectLimitsEmpty(const InputWindow& w) {
    for (const forms::TextBox* box : {&w.Text7, &w.Text8, &w.Text34, &w.Text39, &w.Text40})
        EXPECT_EQ(box->text(), "") << box->name();
}

TEST_P(ProductChange, ANewProductDropsTheDiameterAndItsLimits) {
    const std::string c88 = text("classe 8.8", "class 8.8");
    const struct Case {
        Window window;
        Choices before;
        const char* typed; // h_ef typed under the old product; empty for the polyester
        const char* product;
        const char* hefAfter; // the depth box after the change
        int offered;          // diameters offered at once: the polyester's, or the bars of a product
                              // that fixes the hole condition
    } cases[] = {
        {Window::Rods, {nonCracked, hammer, zrls, 0, c88, "27"}, "500", rx720, "500", 0},
        {Window::Rods, {nonCracked, hammer, rx720, dry, c88, "27"}, "300", zrls, "300", 0},
        {Window::Rods, {nonCracked, hammer, quake, dry, c88, "27"}, "500", rx720, "500", 0},
        {Window::Rods, {cracked, hammer, zrls, 0, c88, "30"}, "600", quake, "600", 0},
        {Window::Rods, {nonCracked, hammer, gmls, 0, "", "8"}, "", rx720, "", 0},
        {Window::Rods, {nonCracked, hammer, gmls, 0, "", "24"}, "", zrls, "", 0},
        {Window::Rods, {nonCracked, hammer, gmls, 0, "", "16"}, "", quake, "", 0},
        {Window::Rods, {nonCracked, hammer, zrls, 0, c88, "16"}, "200", gmls, "200", 6},
        {Window::Bars, {nonCracked, hammer, zrls, 0, "", "28"}, "500", rx720, "500", 0},
        {Window::Bars, {cracked, hammer, rx720, dry, "", "32"}, "300", zrls, "300", 7},
    };
    for (const Case& c : cases) {
        InputWindow& w = window(c.window);
        SCOPED_TRACE(w.name() + " " + c.before.product + " d " + c.before.d + " then " + c.product);
        chooseAll(w, c.before);
        ASSERT_FALSE(w.Text8.text().empty());
        if (*c.typed != '\0') {
            w.Text10.setText(c.typed);
            controlla_hef(w.controls);
            ASSERT_FALSE(w.Text34.text().empty());
        }
        const int dispatches = w.diameterClicks;

        w.choose(w.Combo5, c.product);

        EXPECT_EQ(w.Combo1.listIndex(), 0);
        EXPECT_EQ(w.Combo1.listCount(), c.offered + 1);
        expectLimitsEmpty(w);
        EXPECT_EQ(w.Text10.text(), c.hefAfter);
        EXPECT_FALSE(w.Text10.locked());
        EXPECT_EQ(w.Text10.backColor(), common::editableColour);
        EXPECT_TRUE(w.Text10.border());
        // Nothing was applied for a diameter, and the depth is held to no limit until one is chosen.
        EXPECT_EQ(w.diameterClicks, dispatches);
        const std::size_t messages = services.messages().size();
        controlla_hef(w.controls);
        EXPECT_EQ(services.messages().size(), messages);
        EXPECT_EQ(w.Text10.text(), c.hefAfter);
        EXPECT_EQ(w.Text34.text(), "");
        program.unload(w);
    }
}

// The flow that once left the vinylester's 540 mm on an epoxy M27: with the epoxy's own diameter
// chosen again, a depth of 500 mm is refused and replaced by its 324 mm.
TEST_P(ProductChange, TheNewProductsOwnLimitsHoldOnceItsDiameterIsChosen) {
    const std::string c88 = text("classe 8.8", "class 8.8");
    InputWindow& w = window(Window::Rods);
    chooseAll(w, {nonCracked, hammer, zrls, 0, c88, "27"});
    EXPECT_EQ(w.Text8.text(), regional("540.00"));
    w.Text10.setText("500");
    controlla_hef(w.controls);
    EXPECT_EQ(w.Text10.text(), "500");

    chooseAll(w, {nonCracked, hammer, rx720, dry, c88, "27"});
    EXPECT_EQ(w.Text7.text(), regional("108.00"));
    EXPECT_EQ(w.Text8.text(), regional("324.00"));
    services.queueAnswer(services::Answer::Ok);
    controlla_hef(w.controls);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text,
              text("Valore profondità di ancoraggio non compresa nell'intervallo",
                   "Anchorage depth is out of range") +
                  " (h_ef,max = " + regional("324.00") +
                  " mm: " + text("la casella ora contiene 324)", "the box now holds 324)"));
    EXPECT_EQ(w.Text10.text(), "324");
    EXPECT_EQ(w.Text34.text(), regional("388.00"));
}

// What sets the product from above (concrete state, drilling method, seismic category) drops the
// diameter as well, through the product it selects or the empty product list.
TEST_P(ProductChange, ChoicesAboveTheProductDropTheDiameterToo) {
    const std::string c88 = text("classe 8.8", "class 8.8");
    const struct Case {
        Window window;
        Choices before;
        int state, drilling; // chosen afterwards
    } cases[] = {
        {Window::Rods, {nonCracked, hammer, rx720, dry, c88, "24"}, nonCracked, cored},
        {Window::Rods, {nonCracked, hammer, gmls, 0, "", "20"}, nonCracked, cored},
        {Window::Rods, {nonCracked, hammer, zrls, 0, c88, "27"}, cracked, 0},
        {Window::Bars, {nonCracked, hammer, zrls, 0, "", "32"}, nonCracked, cored},
        {Window::Bars, {nonCracked, cored, rx720, flooded, "", "25"}, nonCracked, hammer},
    };
    for (const Case& c : cases) {
        InputWindow& w = window(c.window);
        SCOPED_TRACE(w.name() + " " + c.before.product + " d " + c.before.d);
        chooseAll(w, c.before);
        ASSERT_FALSE(w.Text8.text().empty());
        if (c.state != c.before.state) w.choose(w.Combo3, c.state);
        if (c.drilling != 0) w.choose(w.Combo7, c.drilling);
        EXPECT_EQ(w.Combo1.listIndex(), 0);
        expectLimitsEmpty(w);
        EXPECT_FALSE(w.Text10.locked());
        EXPECT_EQ(w.Text10.backColor(), common::editableColour);
        program.unload(w);
    }
}

// A new hole condition or steel grade refills the diameters of the same product: the diameter and
// its limits go; h_ef typed by the user stays.
TEST_P(ProductChange, RefilledDiametersDropTheLimitsOfTheOldOne) {
    const std::string c58 = text("classe 5.8", "class 5.8"), c88 = text("classe 8.8", "class 8.8");
    const std::string heading = text("Scegliere dall'elenco", "Choose from the list");
    auto list = [&](std::initializer_list<std::string> diameters) {
        std::string joined = heading;
        for (const std::string& d : diameters)
            joined += " | " + d;
        return joined;
    };
    const std::string rodsToM24 = list({"8", "10", "12", "16", "20", "24"});
    const std::string rods = list({"8", "10", "12", "16", "20", "24", "27", "30"});
    const struct Case {
        Window window;
        Choices before;
        int hole;          // chosen afterwards; 0: not changed
        std::string steel; // chosen afterwards; empty: not changed
        std::string diameters;
    } cases[] = {
        {Window::Rods, {nonCracked, hammer, rx720, dry, c88, "27"}, 0, "A4/HCR-70", rodsToM24},
        {Window::Rods, {nonCracked, hammer, rx720, dry, c88, "16"}, flooded, "", rods},
        {Window::Rods,
         {nonCracked, cored, rx720, dry, c58, "20"},
         0,
         "A4/HCR-70",
         list({"10", "12", "16", "20", "24"})},
        {Window::Rods, {nonCracked, hammer, quake, dry, c58, "30"}, 0, "A4-80", rodsToM24},
        {Window::Rods, {nonCracked, hammer, zrls, 0, c88, "12"}, 0, c58, rods},
        {Window::Bars,
         {nonCracked, hammer, rx720, dry, "", "28"},
         flooded,
         "",
         list({"8", "10", "12", "14", "16", "20", "25", "28", "32"})},
        {Window::Bars,
         {nonCracked, cored, rx720, dry, "", "25"},
         flooded,
         "",
         list({"10", "12", "14", "16", "20", "25"})},
    };
    for (const Case& c : cases) {
        InputWindow& w = window(c.window);
        SCOPED_TRACE(w.name() + " " + c.before.product + " d " + c.before.d);
        chooseAll(w, c.before);
        w.Text10.setText("150");
        controlla_hef(w.controls);
        ASSERT_FALSE(w.Text34.text().empty());
        if (c.hole != 0) w.choose(w.Combo10, c.hole);
        if (!c.steel.empty()) w.choose(w.Combo12, c.steel);
        EXPECT_EQ(InputWindow::items(w.Combo1), c.diameters);
        EXPECT_EQ(w.Combo1.listIndex(), 0);
        expectLimitsEmpty(w);
        EXPECT_EQ(w.Text10.text(), "150");
        program.unload(w);
    }
}

// The polyester's diameters do not follow the steel grade, and the concrete class changes no
// record: the diameter, its limits and the locked depth stay.
TEST_P(ProductChange, ChoicesThatChangeNoDiameterOrRecordKeepThem) {
    InputWindow& w = window(Window::Rods);
    chooseAll(w, {nonCracked, hammer, gmls, 0, "", "12"});
    w.choose(w.Combo12, "A4-70");
    w.choose(w.Combo4, "C40/50");
    EXPECT_EQ(w.Combo1.text(), "12");
    EXPECT_EQ(w.Text7.text(), "-");
    EXPECT_EQ(w.Text10.text(), regional("110.00"));
    EXPECT_TRUE(w.Text10.locked());
    EXPECT_EQ(w.Text34.text(), regional("140.00"));
    EXPECT_EQ(w.Text39.text(), regional("60.00"));
    EXPECT_EQ(w.Text71.text(), regional("1.15"));

    InputWindow& bars = window(Window::Bars);
    chooseAll(bars, {nonCracked, hammer, zrls, 0, "", "20"});
    bars.choose(bars.Combo4, "C50/60");
    EXPECT_EQ(bars.Combo1.text(), "20");
    EXPECT_EQ(bars.Text8.text(), regional("400.00"));
    EXPECT_EQ(bars.Text71.text(), regional("1.10"));
}

INSTANTIATE_TEST_SUITE_P(BothFormats, ProductChange, ::testing::Values(Format::Italian, Format::English),
                         formatName);

} // namespace
} // namespace tenacor::designer::catalogue::testing
