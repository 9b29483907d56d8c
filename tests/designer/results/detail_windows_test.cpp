// The detail windows of rods and their bar twins as the other routines use them: every box named as
// the control that holds it, in its frame; "Dettagli" laying the windows out for each combination of
// tension, shear and the seismic verification, with one close button; the close buttons, the
// captions by language, the plan redraw; and the sketch of each layout in the loads window.
#include "designer/input/input_window.h"
#include "designer/loads/detail_boxes.h"
#include "designer/results/certification_window.h"
#include "designer/results/detail_windows.h"
#include "designer/results/verification_details.h"
#include "results_fixture.h"
#include "tests/designer/plan_watch.h"

#include <map>

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::results;

namespace {

struct DetailWindows : ResultsWindows {
    TensionDetails& tensionDetails(const DetailSet& set) {
        return static_cast<TensionDetails&>(program.form(set.tension));
    }
    ShearDetails& shearDetails(const DetailSet& set) {
        return static_cast<ShearDetails&>(program.form(set.shear));
    }
    void unloadDetails(const DetailSet& set) {
        for (const char* name : windowsOf(set))
            if (program.isLoaded(name)) program.unload(name);
    }
};

INSTANTIATE_TEST_SUITE_P(Italian, DetailWindows, ::testing::Values(true));

struct FrameBoxes {
    const char* window;
    const char* frame;
    std::vector<const char*> boxes;
};

TEST_P(DetailWindows, EveryBoxInItsFrame) {
    const FrameBoxes frames[] = {
        {"Ancoraggi4", "Frame1", {"Text3", "Text1", "Text4", "Text13", "Text14"}},
        {"Ancoraggi4",
         "Frame3",
         {"Text7", "Text11", "Text12", "Text15", "Text16", "Text18", "Text20", "Text66", "Text21", "Text22",
          "Text23", "Text9", "Text17"}},
        {"Ancoraggi4",
         "Frame2",
         {"Text2", "Text5", "Text6", "Text48", "Text49", "Text51", "Text52", "Text68", "Text47", "Text53",
          "Text56", "Text57", "Text59", "Text8", "Text19"}},
        {"Ancoraggi4",
         "Frame4",
         {"Text24", "Text27", "Text28", "Text38", "Text29", "Text30", "Text31", "Text69", "Text32", "Text35",
          "Text36", "Text37", "Text10", "Text25"}},
        {"Ancoraggi2", "Frame6", {"Text47", "Text48", "Text49", "Text13", "Text17"}},
        {"Ancoraggi2",
         "Frame7",
         {"Text56", "Text1", "Text4", "Text10", "Text5", "Text6", "Text7", "Text8", "Text9", "Text57",
          "Text52", "Text51", "Text53", "Text2", "Text11"}},
        {"Ancoraggi2",
         "Frame8",
         {"Text73", "Text74", "Text75", "Text76", "Text77", "Text78", "Text79", "Text80", "Text81", "Text82",
          "Text83", "Text84", "Text3", "Text12"}},
        {"Ancoraggi6", "Frame1", {"Text3", "Text1", "Text4", "Text13", "Text17"}},
        {"Ancoraggi6", "Frame2", {"Text2", "Text6", "Text5", "Text7", "Text18"}},
        {"Ancoraggi6", "Frame3", {"Text8", "Text10", "Text9", "Text11", "Text19"}},
        {"Ancoraggi6", "Frame4", {"Text12", "Text15", "Text14", "Text16", "Text20"}},
        {"Ancoraggi7", "Frame1", {"Text3", "Text1", "Text4", "Text13", "Text17"}},
        {"Ancoraggi7", "Frame2", {"Text16", "Text18", "Text2", "Text6", "Text5", "Text7", "Text12"}},
        {"Ancoraggi7", "Frame3", {"Text8", "Text10", "Text9", "Text11", "Text14"}},
        {"Ancoraggi8",
         "Frame3",
         {"Text60", "Text14", "Text17", "Text16", "Text61", "Text1", "Text62", "Text63", "Text2", "Text71",
          "Text25", "Text26"}},
        {"Soll",
         "Frame3",
         {"Text14", "Text1", "Text4", "Text2", "Text11", "Text10", "Text8", "Text9", "Text17", "Text62",
          "Text6", "Text5", "Text13", "Text12", "Text3", "Text7"}},
    };
    // The bar windows are the rod windows under other names, box for box.
    const std::map<std::string, const char*> barTwin{{"Ancoraggi2", "Barre2"}, {"Ancoraggi4", "Barre4"},
                                                     {"Ancoraggi6", "Barre6"}, {"Ancoraggi7", "Barre7"},
                                                     {"Ancoraggi8", "Barre8"}, {"Soll", "Sollbar"}};
    std::vector<FrameBoxes> both(std::begin(frames), std::end(frames));
    for (const FrameBoxes& f : frames)
        both.push_back({barTwin.at(f.window), f.frame, f.boxes});
    for (const FrameBoxes& f : both) {
        forms::Form& window = program.form(f.window);
        const forms::Control& frame = window.control(f.frame);
        int previousTop = -1;
        for (const char* name : f.boxes) {
            SCOPED_TRACE(std::string(f.window) + "." + name);
            const auto* box = dynamic_cast<const forms::TextBox*>(window.find(name));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->container(), &frame);
            EXPECT_TRUE(box->locked());
            EXPECT_EQ(box->alignment(), forms::Alignment::Right);
            EXPECT_LE(box->left() + box->width(), frame.width());
            EXPECT_LE(box->top() + box->height(), frame.height());
            // Rows top to bottom in the order of the table, the loads window's two columns apart.
            if (!std::string(f.window).starts_with("Soll") && std::string(f.window) != "Ancoraggi8" &&
                std::string(f.window) != "Barre8") {
                EXPECT_GT(box->top(), previousTop);
            }
            previousTop = box->top();
        }
    }
}

// "Dettagli" of either family after a completed run that left these frames on screen: the run has
// hidden every detail window, then the layout.
void showDetailsOf(forms::Program& program, const DetailSet& set, bool tension, bool shear) {
    for (const char* name : windowsOf(set))
        program.form(name).hide();
    showDetails(program, set, tension, shear);
}

struct Place {
    const char* DetailSet::*window;
    bool shown;
    int top, left;
};

// The subsystems below fill a box by its window's part: each part of each family is the window of
// that set, and a box written so shows in it, loaded hidden.
TEST_P(DetailWindows, BoxesByPartLandInTheFamilysWindow) {
    using designer::loads::DetailWindow;
    struct Part {
        DetailWindow part;
        const char* DetailSet::*window;
    };
    const Part parts[] = {{DetailWindow::Loads, &DetailSet::loads},
                          {DetailWindow::Tension, &DetailSet::tension},
                          {DetailWindow::Shear, &DetailSet::shear},
                          {DetailWindow::Certification, &DetailSet::certification},
                          {DetailWindow::SeismicTension, &DetailSet::seismicTension},
                          {DetailWindow::SeismicShear, &DetailSet::seismicShear}};
    for (const DetailSet* set : {&rodDetails, &barDetails})
        for (const Part& p : parts) {
            SCOPED_TRACE(set->*p.window);
            EXPECT_STREQ(designer::loads::detailWindowName(program, p.part, set->family->kind),
                         set->*p.window);
        }
    designer::loads::detailBox(program, designer::loads::NhSd, designer::base::FamilyKind::Bars)
        .setText("7,50");
    EXPECT_EQ(program.form(barDetails.tension).control<forms::TextBox>("Text13").text(), "7,50");
    EXPECT_FALSE(program.form(barDetails.tension).visible());
    EXPECT_FALSE(program.isLoaded(rodDetails.tension));
}

TEST_P(DetailWindows, DetailsLaidOutByTensionShearAndSeismicVerification) {
    struct Case {
        const char* name;
        bool tension, shear, seismic;
        std::vector<Place> places;
        bool tensionButton, shearButton;
    };
    const Case cases[] = {
        {"tension and shear, seismic",
         true,
         true,
         true,
         {{&DetailSet::certification, true, 0, 0},
          {&DetailSet::tension, true, 2500, 0},
          {&DetailSet::seismicTension, true, 10270, 0},
          {&DetailSet::shear, true, 2500, 10200},
          {&DetailSet::seismicShear, true, 10270, 10200}},
         true,
         false},
        {"shear alone, seismic",
         false,
         true,
         true,
         {{&DetailSet::certification, true, 0, 0},
          {&DetailSet::tension, false, 0, 0},
          {&DetailSet::seismicTension, false, 0, 0},
          {&DetailSet::shear, true, 2500, 0},
          {&DetailSet::seismicShear, true, 10270, 0}},
         false,
         true},
        // After the shear-only layout hid the tension window's button, tension alone shows it again.
        {"tension alone",
         true,
         false,
         false,
         {{&DetailSet::certification, true, 0, 0},
          {&DetailSet::tension, true, 2500, 0},
          {&DetailSet::seismicTension, false, 0, 0},
          {&DetailSet::shear, false, 0, 0},
          {&DetailSet::seismicShear, false, 0, 0}},
         true,
         false},
        {"tension and shear",
         true,
         true,
         false,
         {{&DetailSet::certification, true, 0, 0},
          {&DetailSet::tension, true, 2500, 0},
          {&DetailSet::seismicTension, false, 0, 0},
          {&DetailSet::shear, true, 2500, 10200},
          {&DetailSet::seismicShear, false, 0, 0}},
         true,
         false},
    };
    for (const DetailSet* set : {&rodDetails, &barDetails}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(set->tension) + ", " + c.name);
            program.form(designer::input::inputWindowName(*set->family))
                .control<forms::CheckBox>("Check3")
                .setValue(c.seismic ? 1 : 0);
            showDetailsOf(program, *set, c.tension, c.shear);
            for (const Place& p : c.places) {
                SCOPED_TRACE(set->*p.window);
                const forms::Form& window = program.form(set->*p.window);
                EXPECT_EQ(window.visible(), p.shown);
                if (!p.shown) continue;
                EXPECT_EQ(window.top(), p.top);
                EXPECT_EQ(window.left(), p.left);
            }
            EXPECT_EQ(tensionDetails(*set).Command1.visible(), c.tensionButton);
            EXPECT_EQ(shearDetails(*set).Command1.visible(), c.shearButton);
            EXPECT_EQ(program.focusedForm(), &program.form(set->certification));
        }
    }
}

// The panels of "Dettagli" leave no strip of the windows underneath between them or beside them:
// the certification data and the last panel of each row reach the right side of the input window
// (19000), and the panels of a row take the height of the tallest (the seismic shear window is 960
// taller than the seismic tension one). Shown again in another layout, each panel starts from its
// own size.
TEST_P(DetailWindows, DetailRowsCoverTheInputWindowWhole) {
    const struct {
        bool tension, shear;
    } layouts[] = {{true, true}, {true, false}, {false, true}, {true, true}};
    for (const DetailSet* set : {&rodDetails, &barDetails}) {
        SCOPED_TRACE(set->tension);
        const forms::Form& input = program.form(designer::input::inputWindowName(*set->family));
        const int right = input.left() + input.width();
        ASSERT_EQ(right, 19000);
        program.form(designer::input::inputWindowName(*set->family))
            .control<forms::CheckBox>("Check3")
            .setValue(1);
        for (const auto& layout : layouts) {
            SCOPED_TRACE(std::to_string(layout.tension) + std::to_string(layout.shear));
            showDetailsOf(program, *set, layout.tension, layout.shear);
            EXPECT_EQ(program.form(set->certification).clientWidth(), right);
            const auto& tension = static_cast<const DetailWindow&>(program.form(set->tension));
            const auto& shear = static_cast<const DetailWindow&>(program.form(set->shear));
            const auto& seismicTension = static_cast<const DetailWindow&>(program.form(set->seismicTension));
            const auto& seismicShear = static_cast<const DetailWindow&>(program.form(set->seismicShear));
            const auto reachesRight = [](const forms::Form& w) { return w.left() + w.clientWidth(); };
            if (layout.tension && layout.shear) {
                EXPECT_EQ(tension.clientWidth(), shear.left());
                EXPECT_EQ(reachesRight(shear), right);
                EXPECT_EQ(seismicTension.clientWidth(), seismicShear.left());
                EXPECT_EQ(reachesRight(seismicShear), right);
                EXPECT_EQ(tension.clientHeight(), shear.clientHeight());
                EXPECT_EQ(seismicTension.clientHeight(), seismicShear.designedHeight());
                EXPECT_EQ(seismicShear.clientHeight(), seismicShear.designedHeight());
                EXPECT_EQ(seismicShear.designedHeight(), seismicTension.designedHeight() + 960);
            } else {
                const forms::Form& alone = layout.tension ? tension : shear;
                const DetailWindow& seismicAlone = layout.tension ? seismicTension : seismicShear;
                EXPECT_EQ(alone.left(), 0);
                EXPECT_EQ(reachesRight(alone), right);
                EXPECT_EQ(reachesRight(seismicAlone), right);
                EXPECT_EQ(seismicAlone.clientHeight(), seismicAlone.designedHeight());
            }
        }
        unloadDetails(*set);
    }
}

// Where each window stands before "Dettagli" moves it and the room it takes: the seismic bar windows
// are taller and stand higher than their rod twins, the bar cone frame is as tall as the splitting one;
// once placed, the panels meet (tension 0 + 10200 = shear left, 2500 + 7770 = seismic top 10270). The
// seismic shear windows are two rows of 480 taller than the tension ones, for the bond strength and
// the N_Rk that the pry-out takes (3675 + 960 = 4635, 4005 + 960 = 4965; its frame 2775 + 960).
TEST_P(DetailWindows, DesignPlacesAndSizes) {
    struct Design {
        const char* window;
        int left, top, width, height;
    };
    const Design designs[] = {
        {"Ancoraggi4", 15, 510, 10200, 7770},    {"Barre4", 15, 510, 10200, 7770},
        {"Ancoraggi2", 10110, 510, 7845, 7770},  {"Barre2", 10110, 510, 7845, 7770},
        {"Ancoraggi6", 15, 8280, 10200, 3675},   {"Barre6", 15, 7800, 10200, 4005},
        {"Ancoraggi7", 10110, 8280, 7845, 4635}, {"Barre7", 10110, 7800, 7845, 4965},
        {"Ancoraggi8", 15, 345, 7845, 2500},     {"Barre8", 15, 345, 7845, 2500},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(d.window);
        const forms::Form& window = program.form(d.window);
        EXPECT_EQ(window.left(), d.left);
        EXPECT_EQ(window.top(), d.top);
        EXPECT_EQ(window.clientWidth(), d.width);
        EXPECT_EQ(window.clientHeight(), d.height);
    }
    EXPECT_EQ(program.form("Ancoraggi4").control("Frame3").height(), 6735);
    EXPECT_EQ(program.form("Barre4").control("Frame3").height(), 7215);
    for (const char* seismicShear : {"Ancoraggi7", "Barre7"})
        EXPECT_EQ(program.form(seismicShear).control("Frame2").height(), 3735) << seismicShear;
}

// The tension window's button closes every window of the details, the shear window's only the shear
// side; a closed bar certification window comes back hidden and empty for the next run.
TEST_P(DetailWindows, CloseButtonsCloseTheirSide) {
    for (const auto& entry : {std::pair{&rodDetails, false}, {&barDetails, true}}) {
        const auto* set = entry.first;
        const bool certificationBack = entry.second;
        SCOPED_TRACE(set->tension);
        program.form(designer::input::inputWindowName(*set->family))
            .control<forms::CheckBox>("Check3")
            .setValue(1);
        auto expectCertification = [&] {
            EXPECT_EQ(program.isLoaded(set->certification), certificationBack);
            if (certificationBack) {
                EXPECT_FALSE(program.form(set->certification).visible());
                EXPECT_EQ(program.form(set->certification).control("Text60").text(), "");
            }
        };

        showDetailsOf(program, *set, true, true);
        program.form(set->certification).control("Text60").setText("12,00");
        program.form(set->loads).show();
        tensionDetails(*set).Command1.userClick();
        for (const char* name :
             {set->tension, set->seismicTension, set->shear, set->seismicShear, set->loads})
            EXPECT_FALSE(program.isLoaded(name)) << name;
        expectCertification();

        showDetailsOf(program, *set, false, true);
        tensionDetails(*set).control("Text13").setText("5,00");
        program.form(set->certification).control("Text60").setText("12,00");
        shearDetails(*set).Command1.userClick();
        for (const char* name : {set->shear, set->seismicShear, set->loads})
            EXPECT_FALSE(program.isLoaded(name)) << name;
        expectCertification();
        ASSERT_TRUE(program.isLoaded(set->tension));
        EXPECT_EQ(program.form(set->tension).control("Text13").text(), "5,00");
    }
}

// The captions that the load routine sets by language, the same in the rod and the bar windows,
// the misspelt seismic titles and the leading blanks included.
TEST_P(DetailWindows, CaptionsByLanguage) {
    struct Caption {
        const char* DetailSet::*window;
        const char* control;
        const char* italian;
        const char* english;
    };
    const Caption captions[] = {
        {&DetailSet::tension, "Command1", "Chiudi Dettagli", "Close details"},
        {&DetailSet::tension, "Label153", "TRAZIONE", " TENSION"},
        {&DetailSet::tension, "Frame1", "Rottura acciaio", "Steel failure"},
        {&DetailSet::tension, "Frame3", "Rottura cono cls", "Concrete cone failure"},
        {&DetailSet::tension, "Frame2", "Rottura combinata", "Combined failure"},
        {&DetailSet::tension, "Frame4", "Rottura Splitting", "Splitting failure"},
        {&DetailSet::shear, "Command1", "Chiudi Dettagli", "Close details"},
        {&DetailSet::shear, "Label44", "TAGLIO", " SHEAR"},
        {&DetailSet::shear, "Frame6", "Rottura acciaio", "Steel failure"},
        {&DetailSet::shear, "Frame7", "Rottura Pry-Out", "Pry-Out failure"},
        {&DetailSet::shear, "Frame8", "Rottura bordo", "Edge failure"},
        {&DetailSet::seismicTension, "Label153", "VERIFICA SISMICA:TRAZIONE", "SEISMIC VERIFICATION:TENSION"},
        {&DetailSet::seismicTension, "Frame1", "Rottura acciaio", "Steel failure"},
        {&DetailSet::seismicTension, "Frame2", "Rottura cono cls", "Concrete cone failure"},
        {&DetailSet::seismicTension, "Frame3", "Rottura combinata", "Combined failure"},
        {&DetailSet::seismicTension, "Frame4", "Rottura Splitting", "Splitting failure"},
        {&DetailSet::seismicShear, "Label153", "VERIFICA SISMICA:TAGLIO", "SEISMIC VERIFICATION:SHEAR"},
        {&DetailSet::seismicShear, "Frame1", "Rottura acciaio", "Steel failure"},
        {&DetailSet::seismicShear, "Frame2", "Rottura Pry-Out", "Pry-Out failure"},
        {&DetailSet::seismicShear, "Frame3", "Rottura bordo", "Edge failure"},
        {&DetailSet::certification, "Frame3", "Dati Certificazione", "Certification Data"},
        {&DetailSet::certification, "Command10", "Sollecitazioni", "Loads"},
    };
    for (const DetailSet* set : {&rodDetails, &barDetails}) {
        for (const int lingua : {common::Italian, common::English}) {
            common::lingua(program) = lingua;
            unloadDetails(*set);
            for (const Caption& c : captions) {
                SCOPED_TRACE(std::string(set->*c.window) + "." + c.control);
                EXPECT_EQ(program.form(set->*c.window).control(c.control).caption(),
                          lingua == common::Italian ? c.italian : c.english);
            }
        }
    }
}

// Passing over a bar detail window, one of its frames or buttons draws the plan of the bar group,
// and only while the bar verification window shows a result; a close button draws it at once.
TEST_P(DetailWindows, BarWindowsRedrawTheBarPlan) {
    PlanWatch plan(program, designer::base::barFamily);
    const std::pair<const char*, const char*> places[] = {
        {"Barre4", nullptr},  {"Barre4", "Frame3"}, {"Barre4", "Command1"}, {"Barre2", "Frame7"},
        {"Barre6", "Frame2"}, {"Barre7", nullptr},  {"Barre8", nullptr},    {"Barre8", "Frame3"},
    };
    const auto passOver = [&](const char* window, const char* control) {
        return plan.drawnBy([&] {
            forms::Form& form = program.form(window);
            if (control == nullptr)
                form.MouseMove(0, 0, 10, 10);
            else
                form.control(control).MouseMove(0, 0, 10, 10);
        });
    };
    for (const auto& [window, control] : places)
        EXPECT_FALSE(passOver(window, control)) << window << " " << (control ? control : "");
    program.form("Barre3").control("Text2").setText("0,50");
    for (const auto& [window, control] : places)
        EXPECT_TRUE(passOver(window, control)) << window << " " << (control ? control : "");
    EXPECT_TRUE(plan.drawnBy([&] { shearDetails(barDetails).Command1.userClick(); }));
}

// The loads per anchor and per bar: the sketch of the number of members on the family's input
// window, numbered as the rows of boxes, on a blue plate for rods and a grey member for bars.
TEST_P(DetailWindows, LoadsWindowShowsTheSketchOfTheLayout) {
    const std::pair<const char*, int> sketches[] = {{"1", 0}, {"2", 1}, {"4", 2},
                                                    {"3", 3}, {"6", 4}, {"8", 5}};
    const std::pair<const DetailSet*, forms::Color> plates[] = {{&rodDetails, forms::rgb(0, 128, 255)},
                                                                {&barDetails, forms::rgb(128, 128, 128)}};
    for (const auto& [set, plate] : plates) {
        auto& loads = static_cast<LoadsWindow&>(program.form(set->loads));
        auto& count =
            program.form(designer::input::inputWindowName(*set->family)).control<forms::ComboBox>("Combo11");
        for (const auto& [n, shown] : sketches) {
            SCOPED_TRACE(std::string(set->loads) + ", n = " + n);
            choose(count, n);
            loads.move(900, 900);
            loads.mostra_sollecitazioni();
            EXPECT_TRUE(loads.visible());
            EXPECT_EQ(loads.left(), 0);
            EXPECT_EQ(loads.top(), 0);
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(loads.sketches[i]->visible(), i == shown) << loads.sketches[i]->name();
            std::vector<std::string> numbers;
            int discs = 0, plateBoxes = 0;
            for (const forms::DrawnItem& item : loads.sketches[shown]->canvas().items()) {
                if (const auto* t = std::get_if<forms::DrawnText>(&item)) numbers.push_back(t->text);
                if (const auto* d = std::get_if<forms::DrawnCircle>(&item))
                    discs += d->fill == forms::colors::white;
                if (const auto* l = std::get_if<forms::DrawnLine>(&item))
                    plateBoxes += l->box == forms::BoxMode::FilledBox && l->color == plate;
            }
            const int members = std::stoi(n);
            EXPECT_EQ(discs, members);
            EXPECT_EQ(plateBoxes, 1);
            ASSERT_EQ(static_cast<int>(numbers.size()), members);
            for (int k = 0; k < members; ++k)
                EXPECT_EQ(numbers[k], std::to_string(k + 1));
        }
        loads.Command1.userClick();
        EXPECT_FALSE(loads.visible());
    }
}

// The details on screen give way when the user turns back: a click on the family's input window
// or on the rod verification window, the help of a bar check; every detail window of that family
// and its loads window are hidden, those of the other family stay.
TEST_P(DetailWindows, DetailsGiveWayWhenTheUserTurnsBack) {
    struct Case {
        const char* name;
        const DetailSet* set;
        const DetailSet* other;
        void (*click)(forms::Program&);
    };
    const Case cases[] = {
        {"rod input window", &rodDetails, &barDetails,
         [](forms::Program& p) { p.form("Ancoraggi1").Click(); }},
        {"bar input window", &barDetails, &rodDetails, [](forms::Program& p) { p.form("Barre1").Click(); }},
        {"rod verification window", &rodDetails, &barDetails,
         [](forms::Program& p) { p.form("Ancoraggi3").Click(); }},
        {"bar check help", &barDetails, &rodDetails,
         [](forms::Program& p) { p.form("Barre3").control("aiuto16").userClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const DetailSet* set : {c.set, c.other})
            for (const char* name : windowsOf(*set))
                program.form(name).show();
        c.click(program);
        for (const char* name : windowsOf(*c.set))
            EXPECT_FALSE(program.form(name).visible()) << name;
        for (const char* name : windowsOf(*c.other))
            EXPECT_TRUE(program.form(name).visible()) << name;
    }
}

} // namespace
