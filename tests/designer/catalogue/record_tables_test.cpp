// Every installation record of both windows, as the certificates give it: the limits that choosing
// the diameter writes, the minimum member thickness that the depth check derives from the depth
// (offset and 100 mm floor), and the drill-hole diameter of each rod, in both regional formats.
#include "catalogue_window.h"
#include "common/looks.h"

#include <cstdio>
#include <vector>

namespace tenacor::designer::catalogue::testing {
namespace {

using RecordTables = CatalogueTest;

constexpr int any = -1, hammer = 1, cored = 2;

const char* const zrls = "Tenacor ZR LS";
const char* const rx720 = "Tenacor RX 720";
const char* const quake = "Tenacor RX 910 Quake";
const char* const gmls = "Tenacor GM LS";

struct Record {
    const char* product;
    int drilling; // `any`: the record holds whatever the drilling method shows, its heading included
    int d;
    double hefMin, hefMax, cMin, sMin; // mm
    double offset;                     // h_min = h_ef + offset
    bool floor100;                     // h_min is at least 100 mm
    int d0;                            // mm, drill hole (rods)
};

// Bars: rows 1 to 24 of the bar window, in dispatch order.
const Record barRecords[] = {
    {zrls, any, 8, 60, 160, 40, 40, 30, true, 0},
    {zrls, any, 10, 60, 200, 50, 50, 30, true, 0},
    {zrls, any, 12, 70, 240, 60, 60, 32, false, 0},
    {zrls, any, 14, 75, 280, 70, 70, 36, false, 0},
    {zrls, any, 16, 80, 320, 80, 80, 40, false, 0},
    {zrls, any, 20, 90, 400, 100, 100, 48, false, 0},
    {zrls, any, 25, 100, 480, 125, 125, 64, false, 0},
    {zrls, any, 28, 112, 540, 140, 140, 70, false, 0},
    {zrls, any, 32, 128, 640, 160, 160, 80, false, 0},
    {rx720, hammer, 8, 60, 96, 40, 40, 30, true, 0},
    {rx720, hammer, 10, 60, 120, 50, 50, 30, true, 0},
    {rx720, hammer, 12, 70, 144, 60, 60, 32, false, 0},
    {rx720, hammer, 14, 75, 168, 70, 70, 36, false, 0},
    {rx720, hammer, 16, 80, 192, 80, 80, 40, false, 0},
    {rx720, hammer, 20, 90, 240, 100, 100, 48, false, 0},
    {rx720, hammer, 25, 100, 300, 125, 125, 64, false, 0},
    {rx720, hammer, 28, 112, 336, 140, 140, 70, false, 0},
    {rx720, hammer, 32, 128, 384, 160, 160, 80, false, 0},
    {rx720, cored, 10, 60, 200, 50, 50, 30, true, 0},
    {rx720, cored, 12, 70, 240, 60, 60, 32, false, 0},
    {rx720, cored, 14, 75, 280, 70, 70, 36, false, 0},
    {rx720, cored, 16, 80, 320, 80, 80, 40, false, 0},
    {rx720, cored, 20, 90, 400, 100, 100, 48, false, 0},
    {rx720, cored, 25, 100, 500, 125, 125, 64, false, 0},
};

// Rods: rows 1 to 21 (vinylester and epoxy) and 28 to 35 (seismic epoxy) of the rod window.
const Record rodRecords[] = {
    {zrls, any, 8, 60, 160, 40, 40, 30, true, 10},
    {zrls, any, 10, 60, 200, 50, 50, 30, true, 12},
    {zrls, any, 12, 70, 240, 60, 60, 30, true, 14},
    {zrls, any, 16, 80, 320, 80, 80, 36, false, 18},
    {zrls, any, 20, 90, 400, 100, 100, 48, false, 24},
    {zrls, any, 24, 96, 480, 120, 120, 56, false, 28},
    {zrls, any, 27, 108, 540, 135, 135, 64, false, 32},
    {zrls, any, 30, 120, 600, 150, 150, 70, false, 35},
    {rx720, hammer, 8, 60, 96, 40, 40, 30, true, 10},
    {rx720, hammer, 10, 60, 120, 50, 50, 30, true, 12},
    {rx720, hammer, 12, 70, 144, 60, 60, 30, true, 14},
    {rx720, hammer, 16, 80, 192, 80, 80, 36, false, 18},
    {rx720, hammer, 20, 90, 240, 100, 100, 48, false, 24},
    {rx720, hammer, 24, 96, 288, 120, 120, 56, false, 28},
    {rx720, hammer, 27, 108, 324, 135, 135, 64, false, 32},
    {rx720, hammer, 30, 120, 360, 150, 150, 70, false, 35},
    {rx720, cored, 10, 60, 200, 50, 50, 30, true, 12},
    {rx720, cored, 12, 70, 240, 60, 60, 30, true, 14},
    {rx720, cored, 16, 80, 320, 80, 80, 36, false, 18},
    {rx720, cored, 20, 90, 400, 100, 100, 48, false, 24},
    {rx720, cored, 24, 96, 480, 120, 120, 56, false, 28},
    {quake, any, 8, 60, 160, 40, 40, 30, true, 10},
    {quake, any, 10, 60, 200, 50, 50, 30, true, 12},
    {quake, any, 12, 70, 240, 60, 60, 30, true, 14},
    {quake, any, 16, 80, 320, 80, 80, 36, false, 18},
    {quake, any, 20, 90, 400, 100, 100, 48, false, 24},
    {quake, any, 24, 96, 480, 120, 120, 56, false, 28},
    {quake, any, 27, 110, 540, 135, 135, 60, false, 30},
    {quake, any, 30, 120, 600, 150, 150, 70, false, 35},
};

// Rods, polyester: rows 22 to 27, a fixed depth and member thickness.
const struct PolyesterRecord {
    int d;
    double hef, cMin, sMin, hMin; // mm
    int d0;
} polyesterRecords[] = {
    {8, 80, 40, 40, 110, 10},   {10, 90, 50, 50, 120, 12},    {12, 110, 60, 60, 140, 14},
    {16, 125, 80, 80, 160, 18}, {20, 170, 100, 100, 215, 24}, {24, 210, 120, 120, 260, 28},
};

std::vector<int> drillingPositions(int drilling) {
    return drilling == any ? std::vector<int>{0, hammer, cored} : std::vector<int>{drilling};
}

class RecordTablesTest : public RecordTables {
protected:
    // Two decimals in the run's regional format, as the boxes show every limit.
    std::string shown(double mm) const {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", mm);
        return regional(text);
    }
    // Non-cracked concrete with the drilling method (0: left on its heading), then the product and
    // the diameter as a project file restores them.
    InputWindow& choose(Window which, int drilling, const char* product, int d) {
        InputWindow& w = window(which);
        setUpChoices(w, 2, drilling, product, std::to_string(d));
        return w;
    }
    // h_min after the depth check with `typed` in the depth box; no message is expected.
    std::string hminFor(InputWindow& w, const std::string& typed) {
        const std::size_t before = services.messages().size();
        w.Text10.setText(typed);
        controlla_hef(w.controls);
        EXPECT_EQ(services.messages().size(), before) << "h_ef " << typed;
        EXPECT_EQ(w.Text10.text(), typed);
        return w.Text34.text();
    }
    void checkRecord(Window which, const Record& r) {
        for (const int drilling : drillingPositions(r.drilling)) {
            InputWindow& w = choose(which, drilling, r.product, r.d);
            SCOPED_TRACE(w.name() + " " + r.product + " d " + std::to_string(r.d) + " drilling " +
                         std::to_string(drilling));
            EXPECT_EQ(w.Text7.text(), shown(r.hefMin));
            EXPECT_EQ(w.Text8.text(), shown(r.hefMax));
            EXPECT_EQ(w.Text39.text(), shown(r.cMin));
            EXPECT_EQ(w.Text40.text(), shown(r.sMin));
            EXPECT_FALSE(w.Text10.locked());
            EXPECT_EQ(w.Text10.backColor(), common::editableColour);

            auto hmin = [&](double hef) {
                const double h = hef + r.offset;
                return shown(r.floor100 && h < 100 ? 100 : h);
            };
            EXPECT_EQ(hminFor(w, ""), hmin(0));
            EXPECT_EQ(hminFor(w, std::to_string(static_cast<int>(r.hefMin))), hmin(r.hefMin));
            EXPECT_EQ(hminFor(w, std::to_string(static_cast<int>(r.hefMax))), hmin(r.hefMax));
            if (which == Window::Rods) {
                EXPECT_EQ(diametro_foro(w.controls), r.d0);
            }
            program.unload(w);
        }
    }
};

TEST_P(RecordTablesTest, EveryBarRecord) {
    for (const Record& r : barRecords)
        checkRecord(Window::Bars, r);
}

TEST_P(RecordTablesTest, EveryRodRecordOfTheVinylesterEpoxyAndSeismicEpoxy) {
    for (const Record& r : rodRecords)
        checkRecord(Window::Rods, r);
}

TEST_P(RecordTablesTest, EveryPolyesterRecord) {
    for (const PolyesterRecord& r : polyesterRecords) {
        for (const int drilling : drillingPositions(any)) {
            InputWindow& w = choose(Window::Rods, drilling, gmls, r.d);
            SCOPED_TRACE("M" + std::to_string(r.d) + " drilling " + std::to_string(drilling));
            EXPECT_EQ(w.Text7.text(), "-");
            EXPECT_EQ(w.Text8.text(), "-");
            EXPECT_EQ(w.Text10.text(), shown(r.hef));
            EXPECT_TRUE(w.Text10.locked());
            EXPECT_EQ(w.Text10.backColor(), common::colore_sola_lettura);
            EXPECT_EQ(w.Text39.text(), shown(r.cMin));
            EXPECT_EQ(w.Text40.text(), shown(r.sMin));
            EXPECT_EQ(w.Text34.text(), shown(r.hMin));
            // The depth check leaves the fixed depth and thickness alone.
            controlla_hef(w.controls);
            EXPECT_EQ(w.Text10.text(), shown(r.hef));
            EXPECT_EQ(w.Text34.text(), shown(r.hMin));
            EXPECT_EQ(diametro_foro(w.controls), r.d0);
            program.unload(w);
        }
    }
}

// A table holds no other diameter of a product: the epoxy's cored holes of 8 mm and of the largest
// diameters, the polyester's M27 and M30 and every diameter of the other window have no record,
// and leave the limits as they were.
TEST_P(RecordTablesTest, NoRecordBeyondTheTables) {
    const struct {
        Window window;
        const char* product;
        int drilling;
        int d;
    } missing[] = {
        {Window::Bars, rx720, cored, 8},  {Window::Bars, rx720, cored, 28}, {Window::Bars, rx720, cored, 32},
        {Window::Bars, zrls, hammer, 24}, {Window::Bars, zrls, hammer, 27}, {Window::Rods, rx720, cored, 8},
        {Window::Rods, rx720, cored, 27}, {Window::Rods, rx720, cored, 30}, {Window::Rods, gmls, hammer, 27},
        {Window::Rods, gmls, hammer, 30}, {Window::Rods, zrls, hammer, 14}, {Window::Rods, quake, hammer, 25},
    };
    for (const auto& m : missing) {
        InputWindow& w = window(m.window);
        SCOPED_TRACE(w.name() + " " + m.product + " d " + std::to_string(m.d));
        setUpChoices(w, 2, m.drilling, m.product, "");
        for (forms::TextBox* box : {&w.Text7, &w.Text8, &w.Text39, &w.Text40})
            box->setText("kept");
        restore(w.Combo1, std::to_string(m.d));
        for (forms::TextBox* box : {&w.Text7, &w.Text8, &w.Text39, &w.Text40})
            EXPECT_EQ(box->text(), "kept") << box->name();
        program.unload(w);
    }
}

INSTANTIATE_TEST_SUITE_P(BothFormats, RecordTablesTest, ::testing::Values(Format::Italian, Format::English),
                         formatName);

} // namespace
} // namespace tenacor::designer::catalogue::testing
