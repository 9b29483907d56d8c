// The section windows on their own: the outline window's shapes and tables, the steel points
// window with its calculator, the two law windows, the section-file browser and the help icons of
// the verification window.
#include "designer/section/material_windows.h"
#include "designer/section/outline_window.h"
#include "designer/section/section_file_browser.h"
#include "designer/section/steel_points_window.h"
#include "section_fixture.h"

using namespace tenacor;
using namespace tenacor::testing;
using namespace tenacor::designer::section;

namespace {

// Drives the section windows as a user would and reads their controls back, without running the
// section solver. Most tests build on RodDesign, whose program creates the windows and whose
// headless services collect the messages and supply queued answers. State passes between windows
// through the program: confirming the outline resizes the steel points window, and choosing a file
// in Apri fills the outline, law and steel windows together. One test calls the section file
// reader directly, and the last one checks only the geometry of the verification window.
std::vector<std::string> column(const forms::Grid& g, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < g.rows(); ++r)
        out.push_back(g.textMatrix(r, col));
    return out;
}

// Sends one typed character to the grid's current cell, so the caller sets row and column first.
// The cast keeps the key code from turning negative where char is signed.
void key(forms::Grid& g, char c) {
    g.userKey({static_cast<unsigned char>(c), 0}, c);
}

// The steps build on each other: each switch of shape or count starts from the table the step
// before it left.
TEST_F(RodDesign, OutlineWindowShapesAndTyping) {
    auto& w = program.form<vertici>();
    EXPECT_TRUE(w.anyShape.value());
    EXPECT_EQ(w.poligono_sezione.rows(), 2);
    EXPECT_EQ(w.poligono_sezione.textMatrix(0, 1), "X");
    EXPECT_EQ(w.poligono_sezione.colWidth(0), 450);
    EXPECT_EQ(w.poligono_sezione.colWidth(2), 800);

    // The rectangle: corners at 0 until both sides are there; B alone does not regenerate.
    w.rectangular.setValue(true);
    // Choosing the rectangle fixes the count at 4 and numbers the rows at once, before a side is
    // known.
    EXPECT_EQ(w.n_vertici.text(), "4");
    EXPECT_EQ(column(w.poligono_sezione, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(w.poligono_sezione, 1), (std::vector<std::string>{"0", "0", "0", "0"}));
    w.base_sezione.setText("250.5");
    EXPECT_EQ(column(w.poligono_sezione, 1), (std::vector<std::string>{"0", "0", "0", "0"}));
    w.altezza_sezione.setText("200");
    // The second side triggers the fill. The corners run from the origin along X first: (0, 0),
    // (250.5, 0), (250.5, 200), (0, 200).
    EXPECT_EQ(column(w.poligono_sezione, 1), (std::vector<std::string>{"0", "250.5", "250.5", "0"}));
    EXPECT_EQ(column(w.poligono_sezione, 2), (std::vector<std::string>{"0", "0", "200", "200"}));
    // The corners follow from the two sides, so the table is closed to typing and the count box
    // gives way to the side entries.
    EXPECT_FALSE(w.poligono_sezione.enabled());
    EXPECT_FALSE(w.n_vertici.visible());
    EXPECT_EQ(w.countLabel.caption(), "B");

    // Any polygon: the count sizes the table and keeps what fits.
    w.anyShape.setValue(true);
    // Leaving the rectangle clears the count, and an empty count leaves just the header row.
    EXPECT_EQ(w.n_vertici.text(), "");
    EXPECT_EQ(w.poligono_sezione.rows(), 1);
    w.n_vertici.setText("3");
    ASSERT_EQ(w.poligono_sezione.rows(), 4);
    auto& g = w.poligono_sezione;
    // Typing goes to the current cell, so row and column must be set before the keys are sent.
    g.setRow(1);
    g.setCol(1);
    for (char c : {'1', '2', '.', '5'})
        key(g, c);
    EXPECT_EQ(g.textMatrix(1, 1), "12.5");
    // Backspace empties the whole cell instead of removing the last character: "12.5" becomes "",
    // not "12.".
    key(g, '\b');
    EXPECT_EQ(g.textMatrix(1, 1), "");
    // The letter is dropped, but a minus is accepted after a digit. The cell filters single
    // characters and does not check that the text is a number.
    for (char c : {'7', 'x', '-'})
        key(g, c);
    EXPECT_EQ(g.textMatrix(1, 1), "7-");
    // A comma clears the cell as backspace does, so the decimal sign to type here is the point.
    key(g, ',');
    EXPECT_EQ(g.textMatrix(1, 1), "");
    // This marks a cell in row 2, which stays within the table through the next two counts and so
    // must keep its text.
    g.setTextMatrix(2, 2, "40");
    w.n_vertici.setText("2");
    EXPECT_EQ(g.rows(), 3);
    w.n_vertici.setText("2.5"); // 3.5 rows: halves go to the even number
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.textMatrix(2, 2), "40");
    // A negative count falls back to the header row alone, and a huge one stops at 100 rows, which
    // is 99 vertices and the header.
    w.n_vertici.setText("-3");
    EXPECT_EQ(g.rows(), 1);
    w.n_vertici.setText("1000");
    EXPECT_EQ(g.rows(), 100);

    // The slab frame.
    w.soletta.setValue(1);
    EXPECT_TRUE(w.slabFrame.visible());
    // The window itself widens to make room for the slab frame and returns to 2856 when the box is
    // cleared.
    EXPECT_EQ(w.width(), 5700);
    w.soletta.setValue(0);
    EXPECT_FALSE(w.slabFrame.visible());
    EXPECT_EQ(w.width(), 2856);
    EXPECT_EQ(w.n_vertici_soletta.text(), "0");

    // CONFERMA on any polygon widens the steel points window.
    w.show();
    // The confirm button hides the outline and changes another window, so the width is read from
    // Acciaio.
    w.confirm.userClick();
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(program.form<Acciaio>().width(), 4000);
}

TEST_F(RodDesign, SteelPointsWindowTableAndCalculator) {
    auto& w = program.form<Acciaio>();
    EXPECT_EQ(w.barre_sezione.textMatrix(0, 3), "AREA");
    EXPECT_EQ(w.barre_sezione.colWidth(0), 370);
    w.n_barre.setText("3");
    EXPECT_EQ(column(w.barre_sezione, 0), (std::vector<std::string>{"1", "2", "3"}));
    // The text goes into the last row so that the shrink to 0 below removes it.
    w.barre_sezione.setTextMatrix(3, 3, "84");
    w.n_barre.setText("0");
    EXPECT_EQ(w.barre_sezione.rows(), 1);
    // Rows that come back after a shrink are empty; the 84 is not remembered.
    w.n_barre.setText("3");
    EXPECT_EQ(w.barre_sezione.textMatrix(3, 3), "");

    w.n_barre_cerchio.setText("6");
    EXPECT_EQ(w.additionalYes.caption(), "Sì");
    w.additionalYes.setValue(true);
    EXPECT_TRUE(w.n_barre_aggiuntive.visible());
    w.n_barre_aggiuntive.setText("2");
    // The total count is derived from the bars on the circle and the additional ones, 6 + 2 = 8,
    // and it resizes the table to 8 rows and a header.
    EXPECT_EQ(w.n_barre.text(), "8");
    EXPECT_EQ(w.barre_sezione.rows(), 9);

    auto& row = w.calculatorRows[0];
    row.quantity->setText("2");
    row.quantity->setText("1");
    // The row's area belongs to the latest quantity, 1, and not to the 2 entered before it.
    EXPECT_EQ(row.area->caption(), "0.502656");
    w.totalUnit.setListIndex(w.totalUnit.find("mm2"));
    EXPECT_EQ(w.convertedTotal.caption(), "150");
    w.totalUnit.setListIndex(w.totalUnit.find("m2"));
    // The same total in another unit: 150 mm2 divided by 1,000,000 is 0.00015 m2.
    EXPECT_EQ(w.convertedTotal.caption(), "0.00015");
    w.totalUnit.setListIndex(w.totalUnit.find("in2"));
    EXPECT_EQ(w.convertedTotal.caption(), "0.00015");
}

TEST_F(RodDesign, LawWindowsStartWithTheDesignedLawsAndEnableByType) {
    auto& steel = program.form<MatAcc>();
    // Each pair is a field index and its starting text. Texts are compared and not values, so
    // "0.0" and "0" count as different in these tables.
    const std::pair<int, const char*> initialSteel[] = {
        {0, "7"}, {1, "0.00168"}, {2, "0.006"}, {5, "200000"}, {4, "0"}};
    for (const auto& [e, text] : initialSteel)
        EXPECT_EQ(steel.legame_acciaio(e).text(), text) << e;
    EXPECT_TRUE(steel.legame_acciaio(0).locked());

    auto& cls = program.form<clss>();
    const std::pair<int, const char*> initialConcrete[] = {{0, "6"},  {1, "0.002"}, {2, "0.0035"}, {4, "0.0"},
                                                           {5, "25"}, {6, "0.0"},   {7, "0.0"}};
    for (const auto& [e, text] : initialConcrete)
        EXPECT_EQ(cls.legame_cls(e).text(), text) << e;
    // The test disables the three fields itself, so that enabling them later can only come from
    // the window's own code.
    for (int e : {4, 6, 7})
        cls.legame_cls(e).setEnabled(false);
    // A type of 2.5 neither enables the fields nor raises a message.
    cls.legame_cls(0).setText("2.5");
    cls.enableSteelLaw();
    EXPECT_FALSE(cls.legame_cls(4).enabled());
    EXPECT_TRUE(services.messages().empty());
    cls.legame_cls(0).setText("5");
    // With type 5 set, Enter in another field leaves the three fields enabled. They stay
    // invisible, so both states are checked separately.
    cls.legame_cls(1).userKey({13, 0}, '\r');
    for (int e : {4, 6, 7}) {
        EXPECT_TRUE(cls.legame_cls(e).enabled()) << e;
        EXPECT_FALSE(cls.legame_cls(e).visible()) << e;
    }
    EXPECT_EQ(cls.control("etichetta(5)").caption(), "E1");
    cls.legame_cls(0).setText("9");
    // The answer has to be queued before the call, because the message box asks for it while the
    // call is running.
    services.queueAnswer(services::Answer::Ok);
    cls.enableSteelLaw();
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "Scegliere un tipo di legame");
}

TEST_F(RodDesign, BrowserWorksInTheProgramFolderAndReadsASectionFile) {
    auto& browser = program.form<Apri>();
    EXPECT_FALSE(browser.visible());
    EXPECT_EQ(cartella_lavoro(program), folder);

    // Four vertices, two steel points; the concrete items in the order 0, 1, 2, 6, 5, 4, 7.
    std::ofstream(folder / "trave.bi")
        << "\"Trave\",1\n\"Unita\",2\n\"Dati\",3\n\"N\",\"Vertici\"\n4\n\"X\",\"Y\"\n"
           "1,0,0\n2,3e2,0\n3,300,500\n4,0,500\n5,0,0\n"
           "6,0.002,0.0035,0.01,14.17,0,0\n\"Acciaio\"\n"
           "3,0.00196,0.01,99,200000,0,9\n\"Barre\"\n2\n\"X Y A\"\n"
           "1,40,40,201\n2,260,40,201.5\n"
           "0,0,0\n0\n\"Fibre\"\n0\n\"kN\",\"m\"\n";
    // This file ends after two lines, long before the vertices, and serves as the one that must be
    // refused.
    std::ofstream(folder / "corto.bi") << "\"Trave\",1\n\"Unita\",2\n";
    browser.changeFolder(folder);
    ASSERT_EQ(browser.file_sezione.listCount(), 2);

    services.queueAnswer(services::Answer::Ok);
    // Selecting an entry loads it at once. The short file gives one message, closes the browser
    // and leaves the outline's count empty, so nothing is half loaded there.
    browser.file_sezione.setListIndex(browser.file_sezione.find("corto.bi"));
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_FALSE(program.isLoaded("Apri"));
    EXPECT_EQ(program.form<vertici>().n_vertici.text(), "");

    // Apri was unloaded by the refused file, so the window is requested again instead of using the
    // earlier reference.
    auto& again = program.form<Apri>();
    again.file_sezione.setListIndex(again.file_sezione.find("trave.bi"));
    auto& outline = program.form<vertici>();
    EXPECT_EQ(outline.n_vertici.text(), "4");
    // The second X was written as 3e2 and appears as 300. The file's fifth point, which repeats
    // the first, gets no row of its own.
    EXPECT_EQ(column(outline.poligono_sezione, 1), (std::vector<std::string>{"0", "300", "300", "0"}));
    EXPECT_EQ(column(outline.poligono_sezione, 2), (std::vector<std::string>{"0", "0", "500", "500"}));
    auto& cls = program.form<clss>();
    // The file's fourth to sixth concrete items, 0.01, 14.17 and 0, land in fields 6, 5 and 4.
    // Reading them in index order would swap 0.01 and 0.
    EXPECT_EQ(cls.legame_cls(6).text(), "0.01");
    EXPECT_EQ(cls.legame_cls(5).text(), "14.17");
    EXPECT_EQ(cls.legame_cls(4).text(), "0");
    auto& steel = program.form<MatAcc>();
    EXPECT_EQ(steel.legame_acciaio(2).text(), "0.01");
    EXPECT_EQ(steel.legame_acciaio(5).text(), "200000");
    auto& points = program.form<Acciaio>();
    EXPECT_EQ(column(points.barre_sezione, 3), (std::vector<std::string>{"201", "201.5"}));
    // The last line of the file, "kN" and "m", is joined into one caption and shown in all three
    // windows.
    EXPECT_EQ(cls.unita_misura.caption(), "kN,m");
    EXPECT_EQ(points.unita_misura.caption(), "kN,m");
    EXPECT_EQ(outline.unita_misura.caption(), "kN,m");
}

// A section file is read the same way by its check and by its load: an item that reads two ways
// (a quoted "3,000": 3000 with a thousands comma, 3 with a decimal one; a count "4,5") is refused.
TEST(SectionFile, AnItemIsCheckedAndLoadedByOneReading) {
    // Both arguments are inserted as they stand, so a case that needs quotes in the file must
    // bring them along.
    auto file = [](const std::string& x2, const std::string& vertici) {
        return "\"Trave\",1\n\"Unita\",2\n\"Dati\",3\n\"N\",\"Vertici\"\n" + vertici +
               "\n\"X\",\"Y\"\n1,0,0\n2," + x2 +
               ",0\n3,300,500\n4,0,500\n5,0,0\n6,0.002,0.0035,0.01,14.17,0,0\n\"Acciaio\"\n"
               "3,0.00196,0.01,99,200000,0,9\n\"Barre\"\n1\n\"X Y A\"\n1,40,40,201\n0,0,0\n0\n\"Fibre\"\n0\n"
               "\"kN\",\"m\"\n";
    };
    const struct {
        std::string x2;
        std::string vertici;
        const char* error; // "" when read
    } cases[] = {
        {"300", "4", ""},
        {"3e2", "4", ""},
        {"\"3,000\"", "4", "\"3,000\" non è un numero"},
        {"300", "\"4,5\"", "\"4,5\" non è un numero"},
        {"300", "4.5", "numero di vertici non valido: 4.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x2 + " " + c.vertici);
        const auto reading = readSectionFile(file(c.x2, c.vertici));
        EXPECT_EQ(reading.error, c.error);
        // A refused file has no section to look into; its error text has already been compared.
        if (!reading.sectionFile) continue;
        // The reader keeps the item as written, "3e2" and not "300"; the outline table is where it
        // appears converted.
        EXPECT_EQ(reading.sectionFile->vertici[1].first, c.x2);
    }
}

TEST_F(RodDesign, HelpIconsOpenTheirWindowAtTheTopLeftWithTheirSize) {
    const struct {
        int lingua;
        const char* icon;
        const char* window;
        int windowHeight, fieldWidth;
    } cases[] = {
        {common::Italian, "aiuto15", "Help15", 6000, 9000},
        {common::English, "aiuto15", "Help15EN", 6000, 9100},
        {common::Italian, "aiuto16", "Help16", 5500, 8500},
        {common::English, "aiuto16", "Help16EN", 5400, 8500},
        {common::Italian, "aiuto17", "Help17", 5700, 8200},
        {common::English, "aiuto17", "Help17EN", 5200, 8200},
    };
    openInput(common::Italian, RegionalFormat::italian());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // The language is switched while the verification window stays open, so the click must
        // read it at that moment to choose between the plain and the EN window.
        common::lingua(program) = c.lingua;
        verificationWindow().control(c.icon).userClick();
        forms::Form& help = program.form(c.window);
        EXPECT_TRUE(help.visible());
        // The title in the language of the page.
        EXPECT_EQ(help.caption(), c.lingua == common::Italian ? "Aiuto" : "Help");
        // The window is moved and shrunk first, so the second click has to restore place and size
        // on a window that is already open.
        help.move(500, 700, 300, 300);
        verificationWindow().control(c.icon).userClick();
        EXPECT_EQ(help.left(), 0);
        EXPECT_EQ(help.top(), 0);
        EXPECT_EQ(help.height(), c.windowHeight);
        EXPECT_EQ(help.width(), c.fieldWidth);
    }
    // The combined check in both languages is the one the verification applies: one exponent, 2 when
    // steel governs both sides, 1.5 otherwise, and the plain sum in seismic runs.
    for (const char* combined : {"Help17", "Help17EN"}) {
        SCOPED_TRACE(combined);
        // The text searched is the marked-up source, which is why the signs appear as sub and sup
        // tags and as &lt;.
        const std::string text = program.form(combined).control<forms::Document>("OLE1").richText();
        const bool english = std::string(combined).ends_with("EN");
        for (const std::string& expected :
             {std::string("β<sub>N</sub><sup>α</sup> + β<sub>V</sub><sup>α</sup> &lt;= 1"),
              std::string(english ? "α = 1.5" : "α =1,5"),
              std::string("β<sub>N</sub> + β<sub>V</sub> &lt;= 1")})
            EXPECT_NE(text.find(expected), std::string::npos) << expected;
        EXPECT_EQ(text.find("1,2"), std::string::npos);
    }
    common::lingua(program) = 2;
    // The loop above left Help16 loaded. Without this unload the final check could not tell
    // whether the click opened it.
    program.unload("Help16");
    verificationWindow().aiuto16.userClick();
    EXPECT_FALSE(program.isLoaded("Help16"));
    EXPECT_EQ(verificationWindow().Command1.caption(), "Calcola");
}

} // namespace

// The verification window's board: the three frames of checks, the clause notes beside them, the
// plan and the buttons above it take places of their own inside the window, and every control of
// a frame lies inside that frame.
TEST_F(RodDesign, VerificationWindowBoardsDoNotOverlapAndFramesHoldTheirRows) {
    auto& w = verificationWindow();
    struct Box {
        const forms::Control* control;
        int left, top, right, bottom;
    };
    // Turns position and size into edges, so that the comparisons below need no sums. The control
    // is kept for its name in failure messages.
    auto box = [](const forms::Control& c) {
        return Box{&c, c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
    };
    const std::vector<Box> board{
        box(w.Frame5),     box(w.Frame2),     box(w.Frame1),    box(w.nota_tre_bordi),
        box(w.nota_5224f), box(w.nota_5223g), box(w.nota_5226), box(w.nota_elemento_sottile),
        box(w.nota_5234i), box(w.Picture1),   box(w.Command1),  box(w.Command4),
        box(w.Command2)};
    for (std::size_t i = 0; i < board.size(); ++i) {
        const Box& a = board[i];
        EXPECT_GE(a.left, 0) << a.control->name();
        EXPECT_LE(a.right, w.clientWidth()) << a.control->name();
        EXPECT_LE(a.bottom, w.clientHeight()) << a.control->name();
        // Starting at i + 1 compares each pair once and never a box with itself.
        for (std::size_t j = i + 1; j < board.size(); ++j) {
            const Box& b = board[j];
            // Two boxes are apart when one ends before the other begins on at least one axis.
            // Touching edges pass: a right edge at 100 and a left edge at 100 do not overlap.
            const bool apart =
                a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
            EXPECT_TRUE(apart) << a.control->name() << " overlaps " << b.control->name();
        }
    }
    for (const forms::Control* c : w.controls()) {
        const forms::Control* frame = c->container();
        // A control without a container sits directly on the window and has no frame to fit in.
        if (!frame) continue;
        // A control's position counts from its frame's corner, so its far edge is compared with
        // the frame's size and not with the frame's place on the window.
        EXPECT_LE(c->left() + c->width(), frame->width()) << c->name() << " in " << frame->name();
        EXPECT_LE(c->top() + c->height(), frame->height()) << c->name() << " in " << frame->name();
    }
}
