// The field checks of the input windows when the user leaves a box: the warnings, the value left
// in the box and where the focus goes, under Italian and English regional formats. A limit put
// into an input box must read back as the limit, so it is written with a point.
#include "designer/input/ancoraggi1.h"
#include "designer/input/input_window.h"
#include "designer/input/project_file_window.h"
#include "input_fixture.h"

using namespace tenacor;
using namespace tenacor::testing;
using designer::base::rodFamily;
using services::Answer;

namespace {

constexpr const char* positive = "Inserire valore positivo";
constexpr const char* thickness = "Valore spessore elemento strutturale minore del valore minimo";
// The edge distances and spacings name their box, as its label shows it.
constexpr const char* spacingS1 = "Valore interasse s_1 minore del valore minimo";
constexpr const char* spacingS2 = "Valore interasse s_2 minore del valore minimo";
constexpr const char* edgeC1 = "Valore distanza dal bordo c_1 minore del valore minimo";
constexpr const char* edgeC4 = "Valore distanza dal bordo c_4 minore del valore minimo";
constexpr const char* alfa = "Il grado di vincolo alfa M deve essere compreso tra 1 e 2";

struct Case {
    const char* box;
    const char* typed;
    const char* limitBox; // the read-only box holding the limit, or nothing
    const char* limit;    // as the catalogue writes it in the format of the case
    bool italianFormat;
    std::vector<const char*> messages;
    const char* result;
    bool focusBack;
    // What the last message adds when it put the limit into the box: the limit as its box shows
    // it and what the box holds now.
    const char* note = nullptr;
};

const Case cases[] = {
    // Member thickness against h_min: the limit goes back as point text in either format, and the
    // message says it in the format's notation.
    {"Text33",
     "100",
     "Text34",
     "110,50",
     true,
     {thickness},
     "110.5",
     true,
     "(h_min = 110,50 mm: la casella ora contiene 110,5)"},
    {"Text33",
     "100",
     "Text34",
     "110.50",
     false,
     {thickness},
     "110.5",
     true,
     "(h_min = 110.50 mm: la casella ora contiene 110.5)"},
    {"Text33", "110.5", "Text34", "110,50", true, {}, "110.5", false},
    {"Text33", "1200", "Text34", "1.110,00", true, {}, "1200", false},
    {"Text33",
     "1000",
     "Text34",
     "1.110,00",
     true,
     {thickness},
     "1110",
     true,
     "(h_min = 1.110,00 mm: la casella ora contiene 1110)"},
    {"Text33",
     "-5",
     "Text34",
     "110,50",
     true,
     {positive, thickness},
     "110.5",
     true,
     "(h_min = 110,50 mm: la casella ora contiene 110,5)"},
    {"Text33", "0", "Text34", "110,50", true, {}, "0", false},
    {"Text33", "", "Text34", "110,50", true, {}, "", false},
    {"Text33", "100", "Text34", "", true, {}, "100", false},
    {"Text33", "-5", "Text34", "", true, {positive}, "-5", false},
    // Spacings: a zero stays.
    {"Text50",
     "50",
     "Text40",
     "60,00",
     true,
     {spacingS1},
     "60",
     true,
     "(s_min = 60,00 mm: la casella ora contiene 60)"},
    {"Text54",
     "55.5",
     "Text40",
     "60.25",
     false,
     {spacingS2},
     "60.25",
     true,
     "(s_min = 60.25 mm: la casella ora contiene 60.25)"},
    {"Text54", "0", "Text40", "60,00", true, {}, "0", false},
    {"Text50", "75", "Text40", "-", true, {}, "75", false},
    // Edge distances: a zero means no edge and is emptied.
    {"Text85",
     "30",
     "Text39",
     "40,00",
     true,
     {edgeC1},
     "40",
     true,
     "(c_min = 40,00 mm: la casella ora contiene 40)"},
    {"Text87", "0", "Text39", "40,00", true, {}, "", false},
    {"Text45", "0.0", "Text39", "", true, {}, "", false},
    {"Text46", "45", "Text39", "40,00", true, {}, "45", false},
    {"Text46",
     "-45",
     "Text39",
     "40,00",
     true,
     {positive, edgeC4},
     "40",
     true,
     "(c_min = 40,00 mm: la casella ora contiene 40)"},
    // Degree of restraint.
    {"Text2",
     "2.5",
     nullptr,
     nullptr,
     true,
     {alfa},
     "2",
     true,
     "(alfa M,max = 2: la casella ora contiene 2)"},
    {"Text2",
     "0.5",
     nullptr,
     nullptr,
     true,
     {alfa},
     "1",
     true,
     "(alfa M,min = 1: la casella ora contiene 1)"},
    {"Text2", "1.5", nullptr, nullptr, true, {}, "1.5", false},
    // Design actions left at zero are no actions.
    {"Text55", "0", nullptr, nullptr, true, {}, "", false},
    {"Text3", ".", nullptr, nullptr, true, {}, "", false},
    {"Text58", "0.00", nullptr, nullptr, true, {}, "", false},
    {"Text6", "-0.5", nullptr, nullptr, true, {}, "-0.5", false},
};

} // namespace

TEST_F(InputWindows, FieldChecksWhenABoxIsLeft) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\" limit " + (c.limit ? c.limit : "none"));
        InputWindow& w = openInput(base::rodFamily, common::Italian,
                                   c.italianFormat ? RegionalFormat::italian() : RegionalFormat::english());
        w.braccio_leva.userChoose(1);
        if (c.limitBox != nullptr) w.control(c.limitBox).setText(c.limit);
        auto& box = w.control<forms::TextBox>(c.box);
        box.setFocus();
        box.userType(c.typed);
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            services.queueAnswer(Answer::Ok);
        const std::size_t before = services.messages().size();
        w.focusNext();
        ASSERT_EQ(services.messages().size() - before, c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            const auto& shown = services.messages()[before + i];
            const bool replacing = i + 1 == c.messages.size() && c.note != nullptr;
            EXPECT_EQ(shown.text, std::string(c.messages[i]) + (replacing ? std::string(" ") + c.note : ""));
            EXPECT_EQ(shown.title, "Attenzione");
            EXPECT_EQ(shown.icon, services::MessageIcon::Exclamation);
        }
        EXPECT_EQ(box.text(), c.result);
        EXPECT_EQ(box.hasFocus(), c.focusBack);
        // What a check leaves in the box passes the same check when the box is left again.
        if (c.focusBack && c.messages.back() != positive) {
            w.focusNext();
            EXPECT_EQ(services.messages().size() - before, c.messages.size());
            EXPECT_FALSE(box.hasFocus());
        }
        program.unloadAll();
    }
}

TEST_F(InputWindows, FieldCheckWarningsInEnglishAndWithoutALanguage) {
    InputWindow& w = openInput(base::rodFamily, common::English, RegionalFormat::english());
    w.hmin.setText("140.00");
    w.h.setFocus();
    w.h.userType("120");
    services.queueAnswer(Answer::Ok);
    w.focusNext();
    EXPECT_EQ(services.messages().back().text,
              "Member thickness is less than the minimum value (h_min = 140.00 mm: the box now holds 140)");
    EXPECT_EQ(services.messages().back().title, "Caution");
    w.cmin.setText("50.00");
    w.c2.setFocus();
    w.c2.userType("20");
    services.queueAnswer(Answer::Ok);
    w.focusNext();
    EXPECT_EQ(services.messages().back().text,
              "Edge distance c_2 is less than the minimum value (c_min = 50.00 mm: the box now holds 50)");

    // Another language code: the warning in English, as every warning to such a code, and the
    // correction all the same.
    common::lingua(program) = 2;
    const std::size_t shown = services.messages().size();
    w.s1.setFocus();
    w.smin.setText("80.00");
    w.s1.userType("70");
    services.queueAnswer(Answer::Ok);
    w.focusNext();
    ASSERT_EQ(services.messages().size(), shown + 1);
    EXPECT_EQ(services.messages().back().title, "Caution");
    EXPECT_EQ(services.messages().back().text,
              "Spacing s_1 is less than the minimum value (s_min = 80.00 mm: the box now holds 80)");
    EXPECT_EQ(w.s1.text(), "80");
    EXPECT_TRUE(w.s1.hasFocus());
}

// The four edge distances share c_min and the two spacings s_min: each warning names its box, in
// either language and either window, and says it once: the box then holds the limit, which passes
// when the box is left again and when a calculation runs the checks again.
TEST_F(InputWindows, EdgeAndSpacingWarningsNameTheirBoxOnce) {
    const struct {
        const char* box;
        const char* name; // as its label shows it
        bool edge;
    } boxes[] = {{"Text85", "c_1", true}, {"Text87", "c_2", true},  {"Text45", "c_3", true},
                 {"Text46", "c_4", true}, {"Text50", "s_1", false}, {"Text54", "s_2", false}};
    for (const base::Family* family : {&base::rodFamily, &base::barFamily})
        for (const int lingua : {common::Italian, common::English})
            for (const auto& c : boxes) {
                SCOPED_TRACE(std::string(designer::input::inputWindowName(*family)) + " " + c.box +
                             (lingua == common::Italian ? " it" : " en"));
                InputWindow& w = openInput(*family, lingua, RegionalFormat::italian());
                w.cmin.setText("50,00");
                w.smin.setText("80,00");
                auto& box = w.control<forms::TextBox>(c.box);
                box.setFocus();
                box.userType("20");
                services.queueAnswer(Answer::Ok);
                const std::size_t before = services.messages().size();
                w.focusNext();
                ASSERT_EQ(services.messages().size(), before + 1);
                const std::string name = c.name;
                const std::string expected = lingua == common::Italian
                                                 ? (c.edge ? "Valore distanza dal bordo " + name +
                                                                 " minore del valore minimo (c_min = 50,00 "
                                                                 "mm: la casella ora contiene 50)"
                                                           : "Valore interasse " + name +
                                                                 " minore del valore minimo (s_min = 80,00 "
                                                                 "mm: la casella ora contiene 80)")
                                                 : (c.edge ? "Edge distance " + name +
                                                                 " is less than the minimum value (c_min = "
                                                                 "50,00 mm: the box now holds 50)"
                                                           : "Spacing " + name +
                                                                 " is less than the minimum value (s_min = "
                                                                 "80,00 mm: the box now holds 80)");
                EXPECT_EQ(services.messages().back().text, expected);
                EXPECT_EQ(box.text(), c.edge ? "50" : "80");
                EXPECT_TRUE(box.hasFocus());
                w.focusNext();
                EXPECT_TRUE(w.rerunFieldChecks());
                EXPECT_EQ(services.messages().size(), before + 1);
                program.unloadAll();
            }
}

// A check that sends the focus back does not set off the check of the box the focus left on its
// way, and a direct call (as the calculation makes) does not either.
TEST_F(InputWindows, ACheckMovingTheFocusRunsNoOtherCheck) {
    InputWindow& w = openInput(base::rodFamily, common::Italian, RegionalFormat::italian());
    w.hmin.setText("200,00");
    w.cmin.setText("50,00");
    w.h.setText("150");
    w.c1.setFocus();
    w.c1.userType("10");
    services.queueAnswer(Answer::Ok);
    w.controlla_h(); // the focus goes from c1 to h: c1's check does not run
    EXPECT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(w.h.text(), "200");
    EXPECT_TRUE(w.h.hasFocus());
    EXPECT_EQ(w.c1.text(), "10");
}

// The plate sides: twice the hole diameter, plus the spacings of the anchors across the side.
TEST_F(InputWindows, PlateChecksLeastSide) {
    auto& w = static_cast<designer::input::Ancoraggi1&>(
        openInput(base::rodFamily, common::Italian, RegionalFormat::italian()));
    const struct {
        int item;          // of the layout list: "1", "2", "3", "4", "6", "8"
        double bfix, hfix; // least sides with s1 = 100, s2 = 80 and no hole diameter
    } cases[] = {{0, 0, 0}, {1, 100, 0}, {2, 0, 160}, {3, 100, 80}, {4, 100, 160}, {5, 200, 160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        w.numero_ancoranti.userChoose(c.item);
        if (!w.s1.locked()) w.s1.setText("100");
        if (!w.s2.locked()) w.s2.setText("80");
        for (auto [box, least] : {std::pair{&w.bfix, c.bfix}, std::pair{&w.hfix, c.hfix}}) {
            box->setFocus();
            box->userType("1");
            const bool shortSide = least > 1;
            if (shortSide) services.queueAnswer(Answer::Ok);
            const std::size_t before = services.messages().size();
            w.focusNext();
            ASSERT_EQ(services.messages().size() - before, shortSide ? 1u : 0u) << box->name();
            if (!shortSide) continue;
            // The least side is 2 d0 + n s, with no hole diameter n s: 100, 80, 160 or 200 mm.
            EXPECT_EQ(
                services.messages().back().text,
                "Lato della piastra minore dell'interasse dei fori più due volte il diametro del foro (" +
                    std::string(box == &w.bfix ? "bfix" : "hfix") +
                    ",min = " + common::fixedText(least, 2, RegionalFormat::italian(), true) +
                    " mm: la casella ora contiene " +
                    common::shownNumber(common::pointText(least), RegionalFormat::italian()) + ")");
            EXPECT_EQ(box->text(), common::pointText(least));
            EXPECT_TRUE(box->hasFocus());
        }
    }
}

// With a rod chosen, the hole diameter counts: M12 of the vinylester product has a 14 mm hole.
TEST_F(InputWindows, PlateCheckWithTheHoleOfTheChosenRod) {
    auto& w = static_cast<designer::input::Ancoraggi1&>(
        openInput(base::rodFamily, common::English, RegionalFormat::english()));
    w.condizione_cls.userChoose(2);
    w.perforazione.userChoose(1);
    choose(w.prodotto, std::string("Tenacor ZR LS"));
    if (w.classe_acciaio.listIndex() <= 0) choose(w.classe_acciaio, 1);
    choose(w.d, std::string("12"));
    w.numero_ancoranti.userChoose(0);
    w.bfix.setFocus();
    w.bfix.userType("20");
    services.queueAnswer(Answer::Ok);
    w.focusNext();
    EXPECT_EQ(w.d0, 14);
    // 2 d0 = 2 x 14 = 28 mm.
    EXPECT_EQ(services.messages().back().text,
              "Plate side is less than twice the hole diameter (bfix,min = 28.00 mm: the box now holds 28)");
    EXPECT_EQ(w.bfix.text(), "28");
    EXPECT_TRUE(w.bfix.hasFocus());
    w.focusNext();
    EXPECT_EQ(w.bfix.text(), "28");
}

namespace {

constexpr const char* depth = "Valore profondità di ancoraggio non compresa nell'intervallo";

// A rod of the vinylester product chosen: the embedment depth has its interval, the edge
// distance its least value.
InputWindow& chosenBar(InputWindows& t) {
    InputWindow& w = t.openInput(base::rodFamily, common::Italian, RegionalFormat::italian());
    w.condizione_cls.userChoose(2);
    w.perforazione.userChoose(1);
    InputWindows::choose(w.prodotto, std::string("Tenacor ZR LS"));
    if (w.classe_acciaio.listIndex() <= 0) InputWindows::choose(w.classe_acciaio, 1);
    InputWindows::choose(w.d, std::string("12"));
    EXPECT_FALSE(w.hefmin.text().empty());
    EXPECT_FALSE(w.cmin.text().empty());
    return w;
}

std::string smallestHef(const InputWindow& w) {
    return common::pointText(*common::regionalValue(w.hefmin.text(), RegionalFormat::italian()));
}

// The edge warning of a box (its label "c_1") that puts c_min into it, as the window shows c_min.
std::string replacedEdge(const InputWindow& w, const std::string& name) {
    return "Valore distanza dal bordo " + name + " minore del valore minimo (c_min = " + w.cmin.text() +
           " mm: la casella ora contiene " +
           common::shownNumber(
               common::pointText(*common::regionalValue(w.cmin.text(), RegionalFormat::italian())),
               RegionalFormat::italian()) +
           ")";
}

// The edge check still runs when a box is left.
void activeChecks(InputWindows& t, InputWindow& w) {
    w.c2.setFocus();
    w.c2.userType("1");
    t.services.queueAnswer(Answer::Ok);
    const std::size_t before = t.services.messages().size();
    w.focusNext();
    ASSERT_EQ(t.services.messages().size(), before + 1);
    EXPECT_EQ(t.services.messages().back().text, replacedEdge(w, "c_2"));
}

} // namespace

// A warning that fails (here: a message box that cannot be shown) ends its check, but the checks
// of the other boxes stay on, whichever box the failing check belonged to. The box's LostFocus is
// raised alone, as the window system raises it.
TEST_F(InputWindows, AFailingCheckLeavesTheOtherChecksOn) {
    const struct {
        const char* box;
        const char* typed;
    } cases[] = {{"Text10", "10"}, {"Text33", "1"}, {"Text85", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        InputWindow& w = chosenBar(*this);
        w.hmin.setText("200,00");
        auto& box = w.control<forms::TextBox>(c.box);
        box.setFocus();
        box.userType(c.typed);
        EXPECT_THROW(box.LostFocus(), services::UnexpectedInteraction);
        // A value that passes, so that leaving the box shows nothing.
        box.setText(&box == &w.hef ? smallestHef(w) : "500");
        activeChecks(*this, w);
        program.unloadAll();
    }
}

// Opening a file runs the depth check as a field check: its focus move does not set off the check
// of the box that had the focus, and a check that fails does not leave the checks off.
TEST_F(InputWindows, OpeningAFileRunsTheDepthCheckAsAFieldCheck) {
    InputWindow& w = chosenBar(*this);
    w.hef.setText("10");
    ASSERT_TRUE(designer::input::Salvafile(w, folder / "profondo"));
    const fs::path file = folder / "profondo.ternuBF";

    w.c1.setFocus();
    w.c1.userType("1");
    // One answer for the depth; the edge check of c1, were it run, would take the second.
    services.queueAnswer(Answer::Ok);
    services.queueAnswer(Answer::Ok);
    const std::size_t before = services.messages().size();
    ASSERT_TRUE(designer::input::Aprifile(w, file));
    ASSERT_EQ(services.messages().size(), before + 1);
    EXPECT_EQ(services.messages().back().text,
              std::string(depth) + " (h_ef,min = " + w.hefmin.text() + " mm: la casella ora contiene " +
                  common::shownNumber(smallestHef(w), RegionalFormat::italian()) + ")");
    EXPECT_EQ(w.hef.text(), smallestHef(w));
    EXPECT_TRUE(w.hef.hasFocus());
    w.hef.setFocus();
    w.c1.setFocus();
    w.c1.userType("1");
    w.focusNext(); // takes the answer left
    EXPECT_EQ(services.messages().back().text, replacedEdge(w, "c_1"));
    EXPECT_FALSE(services.answersLeft());

    EXPECT_THROW(designer::input::Aprifile(w, file), services::UnexpectedInteraction);
    w.hef.setText(smallestHef(w));
    activeChecks(*this, w);
}
