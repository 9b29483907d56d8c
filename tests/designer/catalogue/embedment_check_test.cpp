// The embedment-depth check: a depth outside the product's range is refused with its message and
// replaced by the limit, and the minimum member thickness follows the accepted depth.
#include "catalogue_window.h"
#include "common/number_text.h"
#include "designer/catalogue/embedment_check.h"

#include <vector>

namespace tenacor::designer::catalogue::testing {
namespace {

using EmbedmentCheck = CatalogueTest;

constexpr int nonCracked = 2, heading = 0, hammer = 1, cored = 2;
const char* const kept = "kept";

enum Message { Sign, Range };

struct Case {
    Window window;
    const char* product;
    int drilling;
    const char* d;
    const char* typed;             // h_ef as typed, with a point
    std::vector<Message> messages; // in order
    const char* hef;               // the box afterwards: the typed text, or a limit (regional)
    bool focusOnHef;
    const char* hmin; // regional, or `kept`
};

TEST_P(EmbedmentCheck, RangeAndMinimumMemberThickness) {
    const Case cases[] = {
        // In range, the bounds included; an empty box is never refused.
        {Window::Rods, "Tenacor ZR LS", hammer, "8", "60", {}, "60", false, "100.00"},
        {Window::Rods, "Tenacor ZR LS", hammer, "8", "80", {}, "80", false, "110.00"},
        {Window::Rods, "Tenacor ZR LS", hammer, "8", "80.5", {}, "80.5", false, "110.50"},
        {Window::Rods, "Tenacor ZR LS", hammer, "16", "", {}, "", false, "36.00"},
        {Window::Rods, "Tenacor ZR LS", hammer, "16", "80", {}, "80", false, "116.00"},
        {Window::Rods, "Tenacor ZR LS", hammer, "16", "320", {}, "320", false, "356.00"},
        // Outside the range: the limit replaces the depth, which the thickness then follows.
        {Window::Rods, "Tenacor ZR LS", hammer, "16", "400", {Range}, "320.00", true, "356.00"},
        {Window::Rods, "Tenacor ZR LS", hammer, "16", "50", {Range}, "80.00", true, "116.00"},
        {Window::Rods, "Tenacor ZR LS", hammer, "16", "-5", {Sign, Range}, "80.00", true, "116.00"},
        {Window::Rods, "Tenacor RX 720", hammer, "8", "100", {Range}, "96.00", true, "126.00"},
        {Window::Rods, "Tenacor RX 720", cored, "24", "100", {}, "100", false, "156.00"},
        {Window::Rods, "Tenacor RX 720", cored, "10", "", {}, "", false, "100.00"},
        // M27: twice the drill hole, 30 mm for the seismic epoxy against 32 for the others.
        {Window::Rods, "Tenacor RX 910 Quake", hammer, "27", "200", {}, "200", false, "260.00"},
        {Window::Rods, "Tenacor ZR LS", hammer, "27", "200", {}, "200", false, "264.00"},
        {Window::Rods, "Tenacor RX 720", hammer, "27", "200", {}, "200", false, "264.00"},
        {Window::Rods, "Tenacor RX 910 Quake", hammer, "27", "100", {Range}, "110.00", true, "170.00"},
        {Window::Rods, "Tenacor RX 910 Quake", hammer, "12", "50", {Range}, "70.00", true, "100.00"},
        {Window::Rods, "Tenacor RX 910 Quake", hammer, "30", "700", {Range}, "600.00", true, "670.00"},
        // Bars: the 100 mm floor for 8 and 10 mm only.
        {Window::Bars, "Tenacor ZR LS", hammer, "12", "", {}, "", false, "32.00"},
        {Window::Bars, "Tenacor ZR LS", hammer, "8", "", {}, "", false, "100.00"},
        {Window::Bars, "Tenacor ZR LS", hammer, "10", "", {}, "", false, "100.00"},
        {Window::Bars, "Tenacor ZR LS", hammer, "12", "70", {}, "70", false, "102.00"},
        {Window::Bars, "Tenacor ZR LS", hammer, "32", "700", {Range}, "640.00", true, "720.00"},
        {Window::Bars, "Tenacor RX 720", hammer, "28", "112", {}, "112", false, "182.00"},
        {Window::Bars, "Tenacor RX 720", cored, "10", "50", {Range}, "60.00", true, "100.00"},
        {Window::Bars, "Tenacor RX 720", cored, "25", "500", {}, "500", false, "564.00"},
        {Window::Bars, "Tenacor RX 720", cored, "14", "", {}, "", false, "36.00"},
        // No diameter: no limits to hold the depth to, no thickness.
        {Window::Rods, "Tenacor ZR LS", hammer, "", "1000", {}, "1000", false, kept},
        {Window::Bars, "Tenacor RX 720", hammer, "", "-3", {Sign}, "-3", false, kept},
    };
    for (const Case& c : cases) {
        InputWindow& w = window(c.window);
        SCOPED_TRACE(w.name() + " " + c.product + " drilling " + std::to_string(c.drilling) + " d " + c.d +
                     " h_ef " + c.typed);
        setUpChoices(w, nonCracked, c.drilling, c.product, c.d);
        w.Text34.setText(kept);
        w.Text10.setText(c.typed);
        w.Text33.setFocus();
        const std::size_t before = services.messages().size();
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            services.queueAnswer(services::Answer::Ok);

        controlla_hef(w.controls);

        const std::vector<services::MessageRequest> shown(
            services.messages().begin() + static_cast<long>(before), services.messages().end());
        ASSERT_EQ(shown.size(), c.messages.size());
        // A depth replaced by a limit: the message adds the limit as its box shows it and what the
        // depth box holds now.
        std::string note;
        if (c.focusOnHef) {
            const bool aboveRange = std::stod(c.typed) > std::stod(c.hef);
            note = std::string(" (h_ef,") + (aboveRange ? "max" : "min") + " = " + regional(c.hef) +
                   " mm: " + text("la casella ora contiene ", "the box now holds ") +
                   tenacor::common::pointText(std::stod(c.hef)) + ")";
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text,
                      c.messages[i] == Sign
                          ? text("Inserire valore positivo", "Enter positive value")
                          : text("Valore profondità di ancoraggio non compresa nell'intervallo",
                                 "Anchorage depth is out of range") +
                                note);
            EXPECT_EQ(shown[i].title, text("Attenzione", "Caution"));
            EXPECT_EQ(shown[i].icon, services::MessageIcon::Exclamation);
            EXPECT_EQ(shown[i].buttons, services::MessageButtons::Ok);
        }
        // A refused depth takes the limit as point text, so that the box reads back as the limit.
        const bool limit = c.focusOnHef;
        EXPECT_EQ(w.Text10.text(), limit ? tenacor::common::pointText(std::stod(c.hef)) : std::string(c.hef));
        EXPECT_EQ(w.activeControl() == &w.Text10, c.focusOnHef);
        EXPECT_EQ(w.Text34.text(), c.hmin == kept ? kept : regional(c.hmin));
        program.unload(w);
    }
}

// The epoxy with no drilling method has no limits of its own, but limits already in the boxes still
// hold the depth; the thickness waits for a drilling method.
TEST_P(EmbedmentCheck, EpoxyRodWithoutDrillingMethodChecksRangeButLeavesThickness) {
    InputWindow& w = window(Window::Rods);
    setUpChoices(w, nonCracked, heading, "Tenacor RX 720", "16");
    w.Text7.setText(regional("80.00"));
    w.Text8.setText(regional("192.00"));
    w.Text34.setText(kept);
    w.Text10.setText("50");
    services.queueAnswer(services::Answer::Ok);
    controlla_hef(w.controls);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(w.Text10.text(), "80");
    EXPECT_EQ(w.Text34.text(), kept);
}

// The polyester depth and thickness are its certificate's: only the sign is checked.
TEST_P(EmbedmentCheck, PolyesterKeepsItsDepthAndThickness) {
    InputWindow& w = window(Window::Rods);
    setUpChoices(w, nonCracked, hammer, "Tenacor GM LS", "8");
    controlla_hef(w.controls);
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(w.Text10.text(), regional("80.00"));
    EXPECT_EQ(w.Text34.text(), regional("110.00"));

    w.Text10.setText("-80");
    services.queueAnswer(services::Answer::Ok);
    controlla_hef(w.controls);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, text("Inserire valore positivo", "Enter positive value"));
    EXPECT_EQ(w.Text10.text(), "-80");
    EXPECT_EQ(w.Text34.text(), regional("110.00"));
}

// M10 rods: h_ef + 30 mm, at least 100 mm, for every product with a depth range; the polyester's
// thickness is its record's.
TEST_P(EmbedmentCheck, M10RodOffsetsOfEveryProduct) {
    const struct {
        const char* product;
        int drilling;
        const char* typed;
        const char* hmin;
    } cases[] = {
        {"Tenacor ZR LS", hammer, "60", "100.00"},         {"Tenacor ZR LS", hammer, "71", "101.00"},
        {"Tenacor ZR LS", cored, "200", "230.00"},         {"Tenacor RX 720", hammer, "60", "100.00"},
        {"Tenacor RX 720", hammer, "120", "150.00"},       {"Tenacor RX 720", cored, "69", "100.00"},
        {"Tenacor RX 720", cored, "200", "230.00"},        {"Tenacor RX 910 Quake", hammer, "70", "100.00"},
        {"Tenacor RX 910 Quake", cored, "80.5", "110.50"}, {"Tenacor RX 910 Quake", heading, "", "100.00"},
        {"Tenacor GM LS", hammer, "", "120.00"},
    };
    for (const auto& c : cases) {
        InputWindow& w = window(Window::Rods);
        SCOPED_TRACE(std::string(c.product) + " drilling " + std::to_string(c.drilling) + " h_ef " + c.typed);
        setUpChoices(w, nonCracked, c.drilling, c.product, "10");
        if (std::string(c.product) != "Tenacor GM LS") w.Text10.setText(c.typed);
        controlla_hef(w.controls);
        EXPECT_TRUE(services.messages().empty());
        EXPECT_EQ(w.Text34.text(), regional(c.hmin));
        program.unload(w);
    }
}

TEST(MinimumMemberThickness, OffsetsAndFloorsByWindowProductDrillingAndDiameter) {
    const struct {
        FamilyKind window;
        const char* product;
        int drilling;
        double d, hef;
        std::optional<double> hmin;
    } cases[] = {
        {FamilyKind::Rods, "Tenacor ZR LS", 0, 12, 69, 100},
        {FamilyKind::Rods, "Tenacor ZR LS", 0, 12, 71, 101},
        {FamilyKind::Rods, "Tenacor ZR LS", 0, 20, 0, 48},
        {FamilyKind::Rods, "Tenacor ZR LS", 0, 24, 100, 156},
        {FamilyKind::Rods, "Tenacor ZR LS", 0, 30, 100, 170},
        {FamilyKind::Rods, "Tenacor RX 720", 1, 30, 100, 170},
        {FamilyKind::Rods, "Tenacor RX 720", 2, 30, 100, {}},
        {FamilyKind::Rods, "Tenacor RX 720", 2, 8, 100, {}},
        {FamilyKind::Rods, "Tenacor RX 720", 0, 16, 100, {}},
        {FamilyKind::Rods, "Tenacor RX 720", 2, 16, 100, 136},
        {FamilyKind::Rods, "Tenacor RX 910 Quake", 2, 20, 100, 148},
        {FamilyKind::Rods, "Tenacor GM LS", 1, 8, 80, {}},
        {FamilyKind::Rods, "Tenacor ZR LS", 0, 14, 100, {}},
        {FamilyKind::Bars, "Tenacor ZR LS", 0, 14, 100, 136},
        {FamilyKind::Bars, "Tenacor ZR LS", 0, 16, 100, 140},
        {FamilyKind::Bars, "Tenacor ZR LS", 0, 20, 100, 148},
        {FamilyKind::Bars, "Tenacor ZR LS", 0, 25, 100, 164},
        {FamilyKind::Bars, "Tenacor ZR LS", 0, 28, 100, 170},
        {FamilyKind::Bars, "Tenacor RX 720", 1, 32, 100, 180},
        {FamilyKind::Bars, "Tenacor RX 720", 2, 28, 100, {}},
        {FamilyKind::Bars, "Tenacor RX 720", 2, 32, 100, {}},
        {FamilyKind::Bars, "Tenacor RX 720", 2, 8, 100, {}},
        {FamilyKind::Bars, "Tenacor RX 720", 2, 12, 50, 82},
        {FamilyKind::Bars, "Tenacor RX 910 Quake", 0, 12, 50, {}},
        {FamilyKind::Bars, "Tenacor ZR LS", 0, 24, 100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(minimumThickness(c.window, c.product, c.drilling, c.d, c.hef), c.hmin)
            << c.product << " drilling " << c.drilling << " d " << c.d << " h_ef " << c.hef;
}

INSTANTIATE_TEST_SUITE_P(BothFormats, EmbedmentCheck, ::testing::Values(Format::Italian, Format::English),
                         formatName);

} // namespace
} // namespace tenacor::designer::catalogue::testing
