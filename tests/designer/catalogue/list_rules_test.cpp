// The lists of the input windows: which products, steel grades, temperature ranges, hole conditions
// and diameters each combination of choices offers, in order and under its heading, in both
// languages; and the strengths and factor that follow from the concrete class.
#include "catalogue_window.h"
#include "designer/catalogue/diameter_lists.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace tenacor::designer::catalogue::testing {
namespace {

using Lists = CatalogueTest;

// Positions in the lists of Combo3 (state), Combo7 (drilling) and Combo10 (hole). They start at 1
// because position 0 holds the heading, meaning nothing chosen. The three pairs share the values 1
// and 2, so a swapped argument in a table row still compiles; keep the order state, drilling,
// hole.
constexpr int cracked = 1, nonCracked = 2, hammer = 1, cored = 2, dry = 1, flooded = 2;

// Texts of the product list, used both to pick an entry and to compare the list's contents, so
// they must match character for character. They are the same in both languages and need no text().
const char* const quake = "Tenacor RX 910 Quake";
const char* const rx720 = "Tenacor RX 720";
const char* const zrls = "Tenacor ZR LS";
const char* const gmls = "Tenacor GM LS";

// Builds the form in which InputWindow::items is compared: entries in order, heading first,
// separated by " | ", so join({"Product", "A"}) gives "Product | A". The separator depends on the
// text gathered so far, not on the index, so an empty first item would leave no trace.
std::string join(std::initializer_list<std::string> items) {
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : " | ") + item;
    return joined;
}

// Checks the content of the product list together with its position and lock, because these go
// together: a list with a single product selects it and locks, while a list with several, or with
// the heading alone, stays open on the heading.
TEST_P(Lists, ProductsFollowConcreteStateDrillingMethodAndSeismicOption) {
    const std::string heading = text("Scelta del prodotto", "Product");
    enum class Seismic { None, C1, C2 };
    const struct Case {
        Window window;
        Seismic seismic;
        int state, drilling; // 0: not chosen by the user
        std::string products;
        // 1 with enabled false where one product remains (cored holes, category C2); 0 with
        // enabled true in the other rows.
        int position;
        bool enabled;
    } cases[] = {
        {Window::Rods, Seismic::None, nonCracked, hammer, join({heading, quake, rx720, zrls, gmls}), 0, true},
        {Window::Bars, Seismic::None, nonCracked, hammer, join({heading, rx720, zrls}), 0, true},
        {Window::Rods, Seismic::None, nonCracked, cored, join({heading, rx720}), 1, false},
        {Window::Bars, Seismic::None, nonCracked, cored, join({heading, rx720}), 1, false},
        {Window::Rods, Seismic::None, nonCracked, 0, heading, 0, true},
        {Window::Bars, Seismic::None, nonCracked, 0, heading, 0, true},
        {Window::Rods, Seismic::None, cracked, 0, join({heading, quake, rx720, zrls}), 0, true},
        {Window::Bars, Seismic::None, cracked, 0, join({heading, rx720, zrls}), 0, true},
        {Window::Rods, Seismic::C1, cracked, 0, join({heading, rx720, zrls}), 0, true},
        {Window::Rods, Seismic::C2, cracked, 0, join({heading, quake}), 1, false},
        {Window::Bars, Seismic::C1, cracked, 0, join({heading, rx720, zrls}), 0, true},
    };
    for (const Case& c : cases) {
        InputWindow& w = window(c.window);
        SCOPED_TRACE(w.name() + " state " + std::to_string(c.state) + " drilling " +
                     std::to_string(c.drilling));
        // The seismic option goes in before the concrete state, so the products are filled with
        // the category already known. C2 leaves only quake, while C1 removes quake from the rods
        // and keeps rx720 and zrls.
        if (c.seismic != Seismic::None) {
            w.Check3.setValue(1);
            (c.seismic == Seismic::C1 ? w.Option1 : w.Option2).setValue(true);
        }
        w.choose(w.Combo3, c.state);
        // Rows with 0 skip this step and show the difference between the states: non-cracked
        // concrete offers nothing until a method is chosen, cracked concrete offers its products
        // at once because it settles the method itself.
        if (c.drilling != 0) w.choose(w.Combo7, c.drilling);
        EXPECT_EQ(InputWindow::items(w.Combo5), c.products);
        EXPECT_EQ(w.Combo5.listIndex(), c.position);
        EXPECT_EQ(w.Combo5.enabled(), c.enabled);
        // Later rows ask for the same kind of window and expect it without the choices made here,
        // above all without the seismic option.
        program.unload(w);
    }
}

// The two states are opposites: non-cracked concrete leaves the drilling method open and locks
// Combo8 and Check1, cracked concrete selects hammer drilling, locks it and frees the other two.
TEST_P(Lists, ConcreteStateSettlesDrillingMethodAndReinforcements) {
    InputWindow& w = window(Window::Rods);
    w.choose(w.Combo3, nonCracked);
    EXPECT_EQ(w.Combo7.listIndex(), 0);
    EXPECT_TRUE(w.Combo7.enabled());
    EXPECT_FALSE(w.Combo8.enabled());
    EXPECT_EQ(w.Combo8.listIndex(), 0);
    EXPECT_FALSE(w.Check1.enabled());

    // The same window goes on, so this also checks that the locks set by the first state are
    // lifted, which a new window could not show.
    w.choose(w.Combo3, cracked);
    EXPECT_EQ(w.Combo7.listIndex(), hammer);
    EXPECT_FALSE(w.Combo7.enabled());
    EXPECT_TRUE(w.Combo8.enabled());
    EXPECT_TRUE(w.Check1.enabled());
}

// Hammer drilling chosen in non-cracked concrete stays hammer drilling when the concrete becomes
// cracked: the products must still be offered again, for cracked concrete (no polyester).
TEST_P(Lists, CrackedConcreteAfterHammerDrillingOffersItsOwnProducts) {
    InputWindow& w = window(Window::Rods);
    w.choose(w.Combo3, nonCracked);
    w.choose(w.Combo7, hammer);
    w.choose(w.Combo5, gmls);
    // Combo7 already stands on hammer, the position that cracked concrete sets, so a refill
    // triggered only by a change of the drilling method would not happen here. The polyester,
    // still in the list at this moment, would give a stale list away.
    w.choose(w.Combo3, cracked);
    EXPECT_EQ(InputWindow::items(w.Combo5),
              join({text("Scelta del prodotto", "Product"), quake, rx720, zrls}));
    EXPECT_EQ(w.Combo5.listIndex(), 0);
}

// One choice of product must fill three lists. Each row states the contents and also what is
// already decided: a single steel grade is selected and locked, and zrls settles the hole
// condition as well.
TEST_P(Lists, ProductSetsSteelGradesTemperaturesAndHoleCondition) {
    const std::string choose = text("Scegliere dall'elenco", "Choose from the list");
    const std::string temperature = text("Temperatura di esercizio", "Temperature");
    const std::string hole =
        text("Condizioni del foro al momento della posa", "Hole conditions at the installation");
    const std::string dryHole = text("Foro secco, umido o bagnato", "Dry and wet concrete");
    const std::string c46 = text("classe 4.6", "class 4.6"), c48 = text("classe 4.8", "class 4.8"),
                      c58 = text("classe 5.8", "class 5.8"), c88 = text("classe 8.8", "class 8.8");
    const struct Case {
        Window window;
        int state, drilling;
        const char* product;
        std::string steel;
        // 1 for the bars, whose list holds one grade under the heading; 0 for the rods, where the
        // user has to pick one of several.
        int steelPosition;
        bool steelEnabled;
        std::string temperatures;
        // What Combo10 shows after the product is chosen: the dry hole text, locked, for zrls; for
        // the others the heading, with the list still open.
        std::string holeText;
        bool holeEnabled;
    } cases[] = {
        {Window::Bars, nonCracked, hammer, zrls, join({choose, "B500(A o B)"}), 1, false,
         join({temperature, "24°C/40°C", "50°C/80°C", "72°C/120°C"}), dryHole, false},
        {Window::Bars, nonCracked, hammer, rx720, join({choose, "B500(A o B)"}), 1, false,
         join({temperature, "24°C/40°C", "43°C/60°C", "43°C/72°C"}), hole, true},
        {Window::Bars, nonCracked, cored, rx720, join({choose, "B500 B"}), 1, false,
         join({temperature, "24°C/40°C", "43°C/60°C", "43°C/72°C"}), hole, true},
        {Window::Rods, nonCracked, hammer, quake, join({choose, c58, c88, "A4/HCR-70", "A4-80"}), 0, true,
         join({temperature, "24°C/40°C", "50°C/80°C"}), hole, true},
        {Window::Rods, nonCracked, hammer, zrls, join({choose, c46, c58, c88, "A4/HCR-50", "A4/HCR-70"}), 0,
         true, join({temperature, "24°C/40°C", "50°C/80°C", "72°C/120°C"}), dryHole, false},
        {Window::Rods, nonCracked, hammer, rx720, join({choose, c46, c58, c88, "A4/HCR-50", "A4/HCR-70"}), 0,
         true, join({temperature, "24°C/40°C", "43°C/60°C", "43°C/72°C"}), hole, true},
        {Window::Rods, nonCracked, cored, rx720, join({choose, c58, c88, "A4/HCR-70"}), 0, true,
         join({temperature, "24°C/40°C", "43°C/60°C", "43°C/72°C"}), hole, true},
        {Window::Rods, nonCracked, hammer, gmls, join({choose, c48, c58, "A4-70", "A4-80"}), 0, true,
         temperature, hole, true},
    };
    for (const Case& c : cases) {
        InputWindow& w = window(c.window);
        SCOPED_TRACE(w.name() + " " + c.product + " drilling " + std::to_string(c.drilling));
        // From the top down: the product is picked by its text, which is in the list only once
        // state and drilling method are known. In the cored rows the product is already selected
        // by then, and choosing it again must change nothing.
        w.choose(w.Combo3, c.state);
        w.choose(w.Combo7, c.drilling);
        w.choose(w.Combo5, c.product);
        EXPECT_EQ(InputWindow::items(w.Combo12), c.steel);
        EXPECT_EQ(w.Combo12.listIndex(), c.steelPosition);
        EXPECT_EQ(w.Combo12.enabled(), c.steelEnabled);
        EXPECT_EQ(InputWindow::items(w.Combo9), c.temperatures);
        // Holds for each row: a temperature range is never preselected, unlike a single grade or
        // the hole condition of zrls.
        EXPECT_EQ(w.Combo9.listIndex(), 0);
        EXPECT_EQ(w.Combo10.text(), c.holeText);
        EXPECT_EQ(w.Combo10.enabled(), c.holeEnabled);
        program.unload(w);
    }
}

TEST_P(Lists, SeismicCategoryC2OffersTheSeismicEpoxyWithGrade88Only) {
    InputWindow& w = window(Window::Rods);
    w.Check3.setValue(1);
    w.Option2.setValue(true);
    // The last choice this test makes. It settles hammer drilling, which leaves one product, which
    // in turn leaves one grade, so the lists further down must be filled by that chain without a
    // choice of product or grade.
    w.choose(w.Combo3, cracked);
    EXPECT_EQ(w.Combo5.text(), quake);
    EXPECT_EQ(InputWindow::items(w.Combo12),
              join({text("Scegliere dall'elenco", "Choose from the list"), text("classe 8.8", "class 8.8")}));
    EXPECT_EQ(w.Combo12.listIndex(), 1);
    EXPECT_FALSE(w.Combo12.enabled());
    EXPECT_EQ(InputWindow::items(w.Combo9),
              join({text("Temperatura di esercizio", "Temperature"), "24°C/40°C", "50°C/80°C"}));
    // The chain stops here: quake works with either hole condition, so this list stays on its
    // heading and open.
    EXPECT_EQ(w.Combo10.listIndex(), 0);
    EXPECT_TRUE(w.Combo10.enabled());
}

TEST_P(Lists, PolyesterHidesTemperatureAndHoleAndShowsItsNote) {
    InputWindow& w = window(Window::Rods);
    w.choose(w.Combo3, nonCracked);
    w.choose(w.Combo7, hammer);
    w.choose(w.Combo5, gmls);
    EXPECT_FALSE(w.Combo9.visible());
    EXPECT_FALSE(w.Combo10.visible());
    EXPECT_FALSE(w.aiuto13.visible());
    // The note exists as two labels, one for each language, and exactly one of them may show.
    EXPECT_EQ(w.Label17.visible(), italian());
    EXPECT_EQ(w.Label91.visible(), !italian());
    // The polyester offers its diameters as soon as it is chosen, with neither grade nor hole
    // condition, since the hole list is hidden and could not be answered.
    EXPECT_EQ(InputWindow::items(w.Combo1), join({text("Scegliere dall'elenco", "Choose from the list"), "8",
                                                  "10", "12", "16", "20", "24"}));
    EXPECT_EQ(w.Combo1.listIndex(), 0);
    // A steel grade keeps the polyester diameters as they are.
    w.choose(w.Combo12, "A4-80");
    // The heading and the six diameters from 8 to 24.
    EXPECT_EQ(w.Combo1.listCount(), 7);

    // Leaving the polyester must undo everything it hid or showed, so each of the controls checked
    // above is checked again, now with both language notes hidden.
    w.choose(w.Combo5, zrls);
    EXPECT_TRUE(w.Combo9.visible());
    EXPECT_TRUE(w.Combo10.visible());
    EXPECT_TRUE(w.aiuto13.visible());
    EXPECT_FALSE(w.Label17.visible());
    EXPECT_FALSE(w.Label91.visible());
    // Counts over the whole test: the list was filled and put back on its heading several times,
    // but no diameter was chosen, so none may be handled as if it were.
    EXPECT_EQ(w.diameterClicks, 0);
}

// Bars need only the hole condition, as the product selects their grade. Rods in hammer-drilled
// holes need hole condition and grade, rods in cored holes the hole condition alone. A result of
// just the heading means that the choices are incomplete or that the combination offers no
// diameter.
TEST_P(Lists, DiametersFollowHoleConditionProductDrillingStateAndSteel) {
    const std::string heading = text("Scegliere dall'elenco", "Choose from the list");
    const std::string c46 = text("classe 4.6", "class 4.6"), c58 = text("classe 5.8", "class 5.8"),
                      c88 = text("classe 8.8", "class 8.8");
    // Puts the heading in front of the diameters, in the same " | " form as join, so that the rows
    // below list diameters only.
    auto list = [&](std::initializer_list<std::string> diameters) {
        std::string joined = heading;
        for (const std::string& d : diameters)
            joined += " | " + d;
        return joined;
    };
    // For bars, and for rods with zrls and rx720, cracked concrete loses 8 and 10 from the full
    // list. Quake is the exception: its rows expect rods8 in cracked concrete too.
    const std::string bars9 = list({"8", "10", "12", "14", "16", "20", "25", "28", "32"});
    const std::string barsCracked = list({"12", "14", "16", "20", "25", "28", "32"});
    const std::string rods8 = list({"8", "10", "12", "16", "20", "24", "27", "30"});
    const std::string rodsCracked = list({"12", "16", "20", "24", "27", "30"});
    const struct Case {
        Window window;
        int state, drilling;
        const char* product;
        // With 0 the rows for zrls still get diameters, because that product settles the hole
        // condition, while those for rx720 and quake get only the heading.
        int hole;          // 0: left as the product leaves it
        // The stainless grades of rx720 and zrls divide the rods between them: A4/HCR-70 takes the
        // diameters up to 24 and A4/HCR-50 takes 27 and 30, so in non-cracked concrete the two
        // lists together make up rods8.
        std::string steel; // empty: none chosen
        std::string diameters;
    } cases[] = {
        {Window::Bars, nonCracked, hammer, zrls, 0, "", bars9},
        {Window::Bars, nonCracked, hammer, zrls, flooded, "", list({"8", "10", "12", "14", "16"})},
        {Window::Bars, cracked, hammer, zrls, 0, "", barsCracked},
        {Window::Bars, cracked, hammer, zrls, flooded, "", list({"12", "14", "16"})},
        {Window::Bars, nonCracked, hammer, rx720, 0, "", heading},
        {Window::Bars, nonCracked, hammer, rx720, dry, "", bars9},
        {Window::Bars, nonCracked, hammer, rx720, flooded, "", bars9},
        {Window::Bars, cracked, hammer, rx720, dry, "", barsCracked},
        {Window::Bars, nonCracked, cored, rx720, flooded, "", list({"10", "12", "14", "16", "20", "25"})},
        {Window::Rods, nonCracked, hammer, rx720, dry, c46, rods8},
        {Window::Rods, nonCracked, hammer, rx720, flooded, c58, rods8},
        {Window::Rods, nonCracked, hammer, rx720, dry, c88, rods8},
        {Window::Rods, nonCracked, hammer, rx720, dry, "A4/HCR-70",
         list({"8", "10", "12", "16", "20", "24"})},
        {Window::Rods, nonCracked, hammer, rx720, dry, "A4/HCR-50", list({"27", "30"})},
        {Window::Rods, cracked, hammer, rx720, dry, c88, rodsCracked},
        {Window::Rods, cracked, hammer, rx720, dry, "A4/HCR-70", list({"12", "16", "20", "24"})},
        {Window::Rods, cracked, hammer, rx720, flooded, "A4/HCR-50", list({"27", "30"})},
        {Window::Rods, nonCracked, cored, rx720, dry, c58, list({"10", "12", "16", "20", "24"})},
        {Window::Rods, nonCracked, cored, rx720, flooded, "A4/HCR-70", list({"10", "12", "16", "20", "24"})},
        {Window::Rods, nonCracked, hammer, rx720, dry, "", heading},
        {Window::Rods, nonCracked, hammer, rx720, 0, c88, heading},
        {Window::Rods, nonCracked, hammer, zrls, 0, c46, rods8},
        {Window::Rods, nonCracked, hammer, zrls, 0, "A4/HCR-70", list({"8", "10", "12", "16", "20", "24"})},
        {Window::Rods, cracked, hammer, zrls, 0, "A4/HCR-70", list({"12", "16", "20", "24"})},
        {Window::Rods, cracked, hammer, zrls, 0, "A4/HCR-50", list({"27", "30"})},
        {Window::Rods, cracked, hammer, zrls, flooded, c88, heading},
        // A cored hole offers the same diameters whatever the grade, before one is chosen too.
        {Window::Rods, nonCracked, cored, rx720, dry, "", list({"10", "12", "16", "20", "24"})},
        {Window::Rods, nonCracked, cored, rx720, flooded, "", list({"10", "12", "16", "20", "24"})},
        {Window::Rods, nonCracked, cored, rx720, 0, "", heading},
        // The seismic epoxy without category C2: M27 and M30 have no stainless steel data.
        {Window::Rods, nonCracked, hammer, quake, dry, "A4-80", list({"8", "10", "12", "16", "20", "24"})},
        {Window::Rods, nonCracked, hammer, quake, flooded, "A4/HCR-70",
         list({"8", "10", "12", "16", "20", "24"})},
        {Window::Rods, nonCracked, hammer, quake, dry, c88, rods8},
        {Window::Rods, cracked, hammer, quake, flooded, c58, rods8},
        {Window::Rods, cracked, hammer, quake, dry, "A4-80", list({"8", "10", "12", "16", "20", "24"})},
        {Window::Rods, nonCracked, hammer, quake, dry, "", heading},
        {Window::Rods, nonCracked, hammer, quake, 0, c58, heading},
    };
    for (const Case& c : cases) {
        InputWindow& w = window(c.window);
        SCOPED_TRACE(w.name() + " " + c.product + " state " + std::to_string(c.state) + " drilling " +
                     std::to_string(c.drilling) + " hole " + std::to_string(c.hole) + " steel " + c.steel);
        w.choose(w.Combo3, c.state);
        // Cracked concrete selects hammer drilling and locks the list, so those rows carry hammer
        // only for the trace.
        if (c.state == nonCracked) w.choose(w.Combo7, c.drilling);
        w.choose(w.Combo5, c.product);
        // Grade and hole condition follow the product, because choosing a product refills the
        // grades and sets the hole list again; given earlier, they would be lost.
        if (!c.steel.empty()) w.choose(w.Combo12, c.steel);
        // In non-cracked concrete zrls locks this list on the dry hole. Its flooded rows therefore
        // set a position that the window does not let the user pick, and check that the diameters
        // still follow it.
        if (c.hole != 0) w.choose(w.Combo10, c.hole);
        EXPECT_EQ(InputWindow::items(w.Combo1), c.diameters);
        EXPECT_EQ(w.Combo1.listIndex(), 0);
        // Refilling the list must not count as choosing a diameter, even after the several refills
        // that one row can cause.
        EXPECT_EQ(w.diameterClicks, 0);
        program.unload(w);
    }
}

// Category C2: only M16, M20 and M24 carry C2 data, with values for both hole conditions and both
// temperature ranges; the grade is 8.8, set by the product.
TEST_P(Lists, SeismicCategoryC2OffersTheDiametersWithC2Data) {
    const std::string c2 = join({text("Scegliere dall'elenco", "Choose from the list"), "16", "20", "24"});
    for (const int hole : {dry, flooded}) {
        for (const char* temperature : {"24°C/40°C", "50°C/80°C"}) {
            InputWindow& w = window(Window::Rods);
            SCOPED_TRACE("hole " + std::to_string(hole) + " " + temperature);
            w.Check3.setValue(1);
            w.Option2.setValue(true);
            w.choose(w.Combo3, cracked);
            // Stops here if the chain from category to product failed, since the diameters below
            // would then belong to another product.
            ASSERT_EQ(w.Combo5.text(), quake);
            // Only the heading, although the grade is already set: the C2 diameters wait for the
            // hole condition.
            EXPECT_EQ(w.Combo1.listCount(), 1);
            // Chosen before the hole condition, so the list is filled with the temperature range
            // known; both ranges must give the same three diameters.
            w.choose(w.Combo9, temperature);
            w.choose(w.Combo10, hole);
            EXPECT_EQ(InputWindow::items(w.Combo1), c2);
            EXPECT_EQ(w.Combo1.listIndex(), 0);
            w.choose(w.Combo1, "24");
            // Choosing a diameter also writes its limits. Text8 holds the greatest anchorage
            // depth, here 480 mm for M24, which is 20 times the diameter.
            EXPECT_EQ(w.Text8.text(), regional("480.00"));
            program.unload(w);
        }
    }
}

// Calls offeredDiameters directly, without a window, and so reaches combinations that the window
// locks away, such as C2 with grade 5.8 or A4-80. It is a plain TEST: the language is not a
// parameter, and the rows spell the grades in both languages instead.
TEST(SeismicEpoxyDiameters, ByCategoryAndGrade) {
    const std::array<int, 3> c2{16, 20, 24};
    const std::array<int, 8> all{8, 10, 12, 16, 20, 24, 27, 30};
    const std::array<int, 6> toM24{8, 10, 12, 16, 20, 24};
    const struct {
        bool categoryC2;
        int state, hole;
        const char* steel; // empty: none chosen
        // No value means that there is no list to offer, which is different from an empty list.
        // The spans point into the arrays above, which must outlive the table.
        std::optional<std::span<const int>> diameters;
    } cases[] = {
        {true, 1, 1, "classe 8.8", c2},
        {true, 1, 2, "class 8.8", c2},
        {true, 1, 1, "classe 5.8", c2},
        {true, 1, 2, "A4-80", c2},
        {true, 1, 1, "", c2},
        {true, 1, 0, "classe 8.8", {}},
        {false, 1, 1, "classe 8.8", all},
        {false, 2, 2, "class 5.8", all},
        {false, 1, 1, "A4/HCR-70", toM24},
        {false, 2, 2, "A4-80", toM24},
        {false, 2, 1, "", {}},
        {false, 2, 1, "A4/HCR-50", {}},
    };
    for (const auto& c : cases) {
        // Category C2 looks only at the hole condition and ignores the grade, even an empty one.
        // Without C2 the grade decides: 5.8 and 8.8 give all eight diameters, A4/HCR-70 and A4-80
        // stop at 24, and A4/HCR-50, which quake does not offer, gives none.
        const auto offered = offeredDiameters(
            FamilyKind::Rods, {"Tenacor RX 910 Quake", 1, c.state, c.hole, c.steel, c.categoryC2});
        SCOPED_TRACE(std::string(c.categoryC2 ? "C2 " : "") + c.steel + " hole " + std::to_string(c.hole));
        // An assertion, not an expectation: the comparison below dereferences both optionals, so
        // they must agree on having a value.
        ASSERT_EQ(offered.has_value(), c.diameters.has_value());
        if (offered) {
            EXPECT_TRUE(std::ranges::equal(*offered, *c.diameters));
        }
    }
}

// The diameters of a product change only through its own choices: a new product without a hole
// condition yet keeps the list until the choices are complete.
TEST_P(Lists, RodDiametersWaitForHoleConditionAndSteelGrade) {
    InputWindow& w = window(Window::Rods);
    w.choose(w.Combo3, nonCracked);
    w.choose(w.Combo7, hammer);
    w.choose(w.Combo5, rx720);
    w.choose(w.Combo10, dry);
    // The hole condition alone is not enough; the list still holds only its heading.
    EXPECT_EQ(w.Combo1.listCount(), 1);
    w.choose(w.Combo12, "A4/HCR-50");
    // The heading, 27 and 30. Since 27 is missing from the A4/HCR-70 list, the change of grade
    // below could not keep it.
    EXPECT_EQ(w.Combo1.listCount(), 3);
    w.choose(w.Combo1, "27");
    EXPECT_EQ(w.diameterClicks, 1);
    // Another grade refills the list and drops the diameter.
    w.choose(w.Combo12, "A4/HCR-70");
    // The heading and the six diameters from 8 to 24.
    EXPECT_EQ(w.Combo1.listCount(), 7);
    EXPECT_EQ(w.Combo1.listIndex(), 0);
}

TEST_P(Lists, ChangingTheConcreteStateAfterAFullInputStartsOverButKeepsTheGeometry) {
    InputWindow& w = window(Window::Rods);
    w.choose(w.Combo3, nonCracked);
    w.choose(w.Combo7, hammer);
    w.choose(w.Combo5, zrls);
    w.choose(w.Combo12, text("classe 8.8", "class 8.8"));
    w.choose(w.Combo1, "16");
    w.Text10.setText("100");
    w.Text33.setText("200");
    // Written directly instead of being derived from the depth, so that there is surely a value
    // here for the change of state to clear.
    w.Text34.setText("136");
    // Without this check the test could pass with limits that were never filled, as an empty box
    // is what it expects at the end.
    ASSERT_FALSE(w.Text7.text().empty());

    w.choose(w.Combo3, cracked);
    EXPECT_EQ(w.Combo5.listIndex(), 0);
    // One entry means the heading alone: nothing of the old product may remain to be picked while
    // no product is chosen.
    for (forms::ComboBox* list : {&w.Combo9, &w.Combo12, &w.Combo1}) {
        EXPECT_EQ(list->listCount(), 1) << list->name();
        EXPECT_EQ(list->listIndex(), 0) << list->name();
    }
    // zrls had set this list to the dry hole and locked it. Both effects must go with the product,
    // or the next one would start with a hole condition nobody chose.
    EXPECT_EQ(w.Combo10.listIndex(), 0);
    EXPECT_TRUE(w.Combo10.enabled());
    EXPECT_TRUE(w.Combo12.enabled());
    for (forms::TextBox* box : {&w.Text7, &w.Text8, &w.Text34, &w.Text39, &w.Text40})
        EXPECT_EQ(box->text(), "") << box->name();
    // The geometry the user typed stays.
    EXPECT_EQ(w.Text10.text(), "100");
    EXPECT_EQ(w.Text33.text(), "200");
}

// The concrete state back on its heading (a project file, or the bar window when the seismic
// verification is cleared): no product, the drilling method free again, the lists below and the
// limits emptied; the depth and the member thickness typed by the user stay.
TEST_P(Lists, NoConcreteStateOffersNoProduct) {
    for (const Window which : {Window::Rods, Window::Bars}) {
        InputWindow& w = window(which);
        SCOPED_TRACE(w.name());
        w.choose(w.Combo3, nonCracked);
        w.choose(w.Combo7, hammer);
        w.choose(w.Combo5, zrls);
        // On the bar window the product has already selected the only grade.
        if (which == Window::Rods) w.choose(w.Combo12, text("classe 8.8", "class 8.8"));
        w.choose(w.Combo1, "16");
        w.Text10.setText("100");
        w.Text33.setText("200");
        // Derives Text34 from the depth just typed, so that the check for an empty box further
        // down has something to prove.
        controlla_hef(w.controls);
        ASSERT_FALSE(w.Text34.text().empty());

        // Moves the list without the handling that follows a user's choice, so the direct call of
        // elenco_prodotti is what has to clear everything.
        w.Combo3.selectQuietly(0);
        elenco_prodotti(w.controls);

        EXPECT_EQ(InputWindow::items(w.Combo5), text("Scelta del prodotto", "Product"));
        EXPECT_EQ(w.Combo5.listIndex(), 0);
        EXPECT_TRUE(w.Combo5.enabled());
        EXPECT_EQ(w.Combo7.listIndex(), 0);
        EXPECT_TRUE(w.Combo7.enabled());
        // Non-cracked concrete had locked Combo8; without a state it must be free again, as must
        // the drilling method.
        EXPECT_EQ(w.Combo8.listIndex(), 0);
        EXPECT_TRUE(w.Combo8.enabled());
        for (forms::ComboBox* list : {&w.Combo9, &w.Combo12, &w.Combo1}) {
            EXPECT_EQ(list->listCount(), 1) << list->name();
            EXPECT_EQ(list->listIndex(), 0) << list->name();
        }
        EXPECT_EQ(w.Combo10.listIndex(), 0);
        EXPECT_TRUE(w.Combo10.enabled());
        for (forms::TextBox* box : {&w.Text7, &w.Text8, &w.Text34, &w.Text39, &w.Text40})
            EXPECT_EQ(box->text(), "") << box->name();
        EXPECT_EQ(w.Text10.text(), "100");
        EXPECT_EQ(w.Text33.text(), "200");
        EXPECT_TRUE(w.Combo9.visible());
        EXPECT_TRUE(w.Combo10.visible());
        EXPECT_FALSE(w.Label17.visible());
        EXPECT_FALSE(w.Label91.visible());
        // The one click is the choice of 16 above; putting the list back on its heading adds none.
        EXPECT_EQ(w.diameterClicks, 1);
        program.unload(w);
    }
}

// The class name carries both strengths: C30/37 gives 37 to Text9 and, on the rod window, 30 to
// Text15, which stays empty for bars. The factor depends on product and concrete state too: C50/60
// gives 1.10 with rx720 in a cored hole and 1.19 with quake in non-cracked concrete, but 1.00 with
// quake in cracked concrete.
TEST_P(Lists, ConcreteClassWritesStrengthsAndFactor) {
    const struct Case {
        Window window;
        int state, drilling;
        const char* product;
        const char* concreteClass;
        const char* fckcube;
        const char* fck; // rods only
        std::string psic;
    } cases[] = {
        {Window::Rods, nonCracked, hammer, zrls, "C20/25", "25", "20", "1.00"},
        {Window::Rods, nonCracked, hammer, zrls, "C30/37", "37", "30", "1.04"},
        {Window::Rods, nonCracked, hammer, rx720, "C40/50", "50", "40", "1.08"},
        {Window::Rods, nonCracked, cored, rx720, "C50/60", "60", "50", "1.10"},
        {Window::Rods, nonCracked, hammer, gmls, "C30/37", "37", "30", "1.08"},
        {Window::Rods, nonCracked, hammer, gmls, "C40/50", "50", "40", "1.15"},
        {Window::Rods, nonCracked, hammer, quake, "C50/60", "60", "50", "1.19"},
        {Window::Rods, cracked, hammer, quake, "C30/37", "37", "30", "1.00"},
        {Window::Rods, cracked, hammer, quake, "C50/60", "60", "50", "1.00"},
        {Window::Bars, nonCracked, hammer, zrls, "C40/50", "50", "", "1.08"},
        {Window::Bars, nonCracked, cored, rx720, "C50/60", "60", "", "1.10"},
        {Window::Bars, cracked, hammer, rx720, "C20/25", "25", "", "1.00"},
    };
    for (const Case& c : cases) {
        InputWindow& w = window(c.window);
        SCOPED_TRACE(w.name() + " " + c.product + " " + c.concreteClass);
        w.choose(w.Combo3, c.state);
        if (c.state == nonCracked) w.choose(w.Combo7, c.drilling);
        // A cored hole has already selected and locked the only product.
        if (w.Combo5.enabled()) w.choose(w.Combo5, c.product);
        // Comes last, because the factor is looked up when the class is chosen and needs product
        // and state by then.
        w.choose(w.Combo4, c.concreteClass);
        EXPECT_EQ(w.Text9.text(), c.fckcube);
        EXPECT_EQ(w.Text15.text(), c.fck);
        EXPECT_EQ(w.Text71.text(), regional(c.psic));
        program.unload(w);
    }
}

// The seismic epoxy without a concrete state takes the factors of non-cracked concrete; the
// factor waits for a product, and the epoxy's on the rod window for a drilling method.
TEST_P(Lists, FactorWithoutStateProductOrDrillingMethod) {
    InputWindow& rods = window(Window::Rods);
    rods.choose(rods.Combo4, "C50/60");
    // With no product the strengths are written but the factor box stays empty.
    EXPECT_EQ(rods.Text71.text(), "");
    EXPECT_EQ(rods.Text9.text(), "60");
    // Without a concrete state the list holds only its heading, so the product is added by hand
    // and selected quietly, which leaves the other lists untouched.
    rods.Combo5.addItem(quake);
    rods.Combo5.selectQuietly(1);
    rods.choose(rods.Combo4, "C40/50");
    EXPECT_EQ(rods.Text71.text(), regional("1.15"));
    rods.Combo5.addItem(rx720);
    rods.Combo5.selectQuietly(2);
    rods.choose(rods.Combo4, "C30/37");
    // Still the 1.15 of the step before: rx720 without a drilling method writes no factor, while
    // the strength below does move on to 37.
    EXPECT_EQ(rods.Text71.text(), regional("1.15"));
    EXPECT_EQ(rods.Text9.text(), "37");

    InputWindow& bars = window(Window::Bars);
    bars.Combo5.addItem(rx720);
    bars.Combo5.selectQuietly(1);
    bars.choose(bars.Combo4, "C30/37");
    // The bar window does not wait for the drilling method: the same product and class give 1.04
    // at once.
    EXPECT_EQ(bars.Text71.text(), regional("1.04"));
}

TEST_P(Lists, EnglishAndItalianHeadingsAndGrades) {
    InputWindow& w = window(Window::Rods);
    w.choose(w.Combo3, nonCracked);
    w.choose(w.Combo7, hammer);
    EXPECT_EQ(w.Combo5.list(0), text("Scelta del prodotto", "Product"));
    w.choose(w.Combo5, rx720);
    EXPECT_EQ(w.Combo9.list(0), text("Temperatura di esercizio", "Temperature"));
    EXPECT_EQ(w.Combo12.list(0), text("Scegliere dall'elenco", "Choose from the list"));
    // Position 2 because the heading is at 0 and class 4.6 at 1.
    EXPECT_EQ(w.Combo12.list(2), text("classe 5.8", "class 5.8"));
}

// Runs each TEST_P above once per language; text(), regional() and italian() then supply the
// expected values for that run.
INSTANTIATE_TEST_SUITE_P(BothFormats, Lists, ::testing::Values(Format::Italian, Format::English), formatName);

} // namespace
} // namespace tenacor::designer::catalogue::testing
