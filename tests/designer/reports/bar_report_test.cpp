// The bar report written from the bar windows: the real input and verification windows and
// stand-ins for the detail windows, filled with hand-listed values as a completed verification
// leaves them. Each box gets a value of its own, so every cell that the bar report names is seen
// to come from its box; the saved file is read back with openpyxl, in both languages.
#include "common/language.h"
#include "common/number_text.h"
#include "designer/designer_program.h"
#include "designer/input/barre1.h"
#include "designer/reports/design_report.h"
#include "designer/section/bar_verification_window.h"
#include "platform/headless/headless_services.h"
#include "tests/temporary_folder.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <span>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace tenacor;
namespace fs = std::filesystem;
using services::RegionalFormat;

// The boxes of the detail windows that the report reads, by window.
const std::map<std::string, std::vector<const char*>> detailBoxes{
    {"Barre2",
     {"Text47", "Text48", "Text49", "Text13", "Text56", "Text1", "Text4", "Text5", "Text6", "Text7", "Text8",
      "Text9", "Text57", "Text52", "Text51", "Text53", "Text2", "Text73", "Text74", "Text75", "Text77",
      "Text78", "Text79", "Text80", "Text81", "Text82", "Text83", "Text84", "Text3",
      // the subscript of the pry-out's N_Rk and whose shear its row verifies
      "Label87", "taglio_pryout"}},
    {"Barre4",
     {"Text3",  "Text1",  "Text4",  "Text13", "Text7",  "Text11", "Text12", "Text16", "Text18", "Text20",
      "Text66", "Text21", "Text22", "Text23", "Text9",  "Text2",  "Text5",  "Text6",  "Text49", "Text51",
      "Text52", "Text68", "Text53", "Text56", "Text57", "Text59", "Text8",  "Text24", "Text27", "Text28",
      "Text29", "Text30", "Text31", "Text69", "Text32", "Text35", "Text36", "Text37", "Text10"}},
    {"Barre6",
     {"Text3", "Text1", "Text4", "Text13", "Text2", "Text6", "Text5", "Text7", "Text8", "Text10", "Text9",
      "Text11", "Text12", "Text15", "Text14", "Text16"}},
    {"Barre7",
     {"Text3", "Text1", "Text4", "Text13", "Text2", "Text6", "Text5", "Text7", "Text8", "Text10", "Text9",
      "Text11", "Text16", "Text18"}}};

// Where each box lands: sheet key, cell, "Window.Control".
struct Landing {
    const char* sheet;
    const char* cell;
    const char* box;
};

const Landing tensionCells[] = {{"tension", "D4", "Barre4.Text3"},   {"tension", "D5", "Barre4.Text1"},
                                {"tension", "D6", "Barre4.Text4"},   {"tension", "D7", "Barre4.Text13"},
                                {"tension", "D13", "Barre3.Text42"}, {"tension", "D24", "Barre4.Text7"},
                                {"tension", "D25", "Barre4.Text11"}, {"tension", "D26", "Barre4.Text12"},
                                {"tension", "D27", "Barre4.Text16"}, {"tension", "D28", "Barre4.Text18"},
                                {"tension", "D29", "Barre4.Text20"}, {"tension", "D30", "Barre4.Text66"},
                                {"tension", "D31", "Barre4.Text21"}, {"tension", "D32", "Barre4.Text22"},
                                {"tension", "D33", "Barre4.Text23"}, {"tension", "D34", "Barre4.Text9"},
                                {"tension", "D40", "Barre3.Text43"}, {"tension", "D45", "Barre4.Text2"},
                                {"tension", "D46", "Barre4.Text5"},  {"tension", "D47", "Barre4.Text6"},
                                {"tension", "D48", "Barre4.Text49"}, {"tension", "D49", "Barre4.Text51"},
                                {"tension", "D50", "Barre4.Text52"}, {"tension", "D51", "Barre4.Text68"},
                                {"tension", "D52", "Barre4.Text53"}, {"tension", "D53", "Barre4.Text56"},
                                {"tension", "D54", "Barre4.Text57"}, {"tension", "D55", "Barre4.Text59"},
                                {"tension", "D56", "Barre4.Text8"},  {"tension", "D62", "Barre3.Text41"},
                                {"tension", "D66", "Barre4.Text24"}, {"tension", "D67", "Barre4.Text27"},
                                {"tension", "D68", "Barre4.Text28"}, {"tension", "D69", "Barre4.Text29"},
                                {"tension", "D70", "Barre4.Text30"}, {"tension", "D71", "Barre4.Text31"},
                                {"tension", "D72", "Barre4.Text69"}, {"tension", "D73", "Barre4.Text32"},
                                {"tension", "D74", "Barre4.Text35"}, {"tension", "D75", "Barre4.Text36"},
                                {"tension", "D76", "Barre4.Text37"}, {"tension", "D77", "Barre4.Text10"},
                                {"tension", "D83", "Barre3.Text44"}};
const Landing seismicTensionCells[] = {
    {"tension", "D9", "Barre6.Text3"},   {"tension", "D10", "Barre6.Text1"},
    {"tension", "D11", "Barre6.Text4"},  {"tension", "D12", "Barre6.Text13"},
    {"tension", "D36", "Barre6.Text2"},  {"tension", "D37", "Barre6.Text6"},
    {"tension", "D38", "Barre6.Text5"},  {"tension", "D39", "Barre6.Text7"},
    {"tension", "D58", "Barre6.Text8"},  {"tension", "D59", "Barre6.Text10"},
    {"tension", "D60", "Barre6.Text9"},  {"tension", "D61", "Barre6.Text11"},
    {"tension", "D79", "Barre6.Text12"}, {"tension", "D80", "Barre6.Text15"},
    {"tension", "D81", "Barre6.Text14"}, {"tension", "D82", "Barre6.Text16"}};
const Landing shearCells[] = {
    {"shear", "D4", "Barre2.Text47"},  {"shear", "D5", "Barre2.Text48"},  {"shear", "D6", "Barre2.Text49"},
    {"shear", "D7", "Barre2.Text13"},  {"shear", "D13", "Barre3.Text2"},  {"shear", "D24", "Barre2.Text56"},
    {"shear", "D25", "Barre2.Text1"},  {"shear", "D26", "Barre2.Text4"},  {"shear", "D27", "Barre2.Text5"},
    {"shear", "D28", "Barre2.Text6"},  {"shear", "D29", "Barre2.Text7"},  {"shear", "D30", "Barre2.Text8"},
    {"shear", "D31", "Barre2.Text9"},  {"shear", "D32", "Barre2.Text57"}, {"shear", "D33", "Barre2.Text52"},
    {"shear", "D34", "Barre2.Text51"}, {"shear", "D35", "Barre2.Text53"}, {"shear", "D36", "Barre2.Text2"},
    {"shear", "D42", "Barre3.Text3"}};
const Landing edgeCells[] = {
    {"shear", "D45", "Barre2.Text73"}, {"shear", "D46", "Barre2.Text74"}, {"shear", "D47", "Barre2.Text75"},
    {"shear", "D48", "Barre2.Text77"}, {"shear", "D49", "Barre2.Text78"}, {"shear", "D50", "Barre2.Text79"},
    {"shear", "D51", "Barre2.Text80"}, {"shear", "D52", "Barre2.Text81"}, {"shear", "D53", "Barre2.Text82"},
    {"shear", "D54", "Barre2.Text83"}, {"shear", "D55", "Barre2.Text84"}, {"shear", "D56", "Barre2.Text3"},
    {"shear", "D62", "Barre3.Text4"}};
const Landing seismicShearCells[] = {{"shear", "D9", "Barre7.Text3"},
                                     {"shear", "D10", "Barre7.Text1"},
                                     {"shear", "D11", "Barre7.Text4"},
                                     {"shear", "D12", "Barre7.Text13"},
                                     {"shear", "D38", "Barre7.Text2"},
                                     {"shear", "D39", "Barre7.Text6"},
                                     {"shear", "D40", "Barre7.Text5"},
                                     {"shear", "D41", "Barre7.Text7"},
                                     // the bond strength and the N_Rk that the seismic pry-out took
                                     {"shear", "F38", "Barre7.Text16"},
                                     {"shear", "H38", "Barre7.Text18"}};
const Landing seismicEdgeCells[] = {{"shear", "D58", "Barre7.Text8"},
                                    {"shear", "D59", "Barre7.Text10"},
                                    {"shear", "D60", "Barre7.Text9"},
                                    {"shear", "D61", "Barre7.Text11"}};
const Landing limitCells[] = {{"data", "D29", "Barre1.Text7"},  {"data", "D30", "Barre1.Text8"},
                              {"data", "D31", "Barre1.Text34"}, {"data", "D32", "Barre1.Text39"},
                              {"data", "D33", "Barre1.Text40"}, {"data", "D42", "Barre1.Text71"}};
const Landing certificationCells[] = {{"data", "D34", "Barre8.Text60"}, {"data", "D35", "Barre8.Text61"},
                                      {"data", "D36", "Barre8.Text17"}, {"data", "D37", "Barre8.Text16"},
                                      {"data", "D38", "Barre8.Text62"}, {"data", "D39", "Barre8.Text63"},
                                      {"data", "D40", "Barre8.Text25"}, {"data", "D41", "Barre8.Text26"}};

// A number as the read-back compares it, to the last digit.
std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "n:%.17g", value);
    return text;
}

struct Language {
    int lingua;
    RegionalFormat format;
    const char* file;
    std::map<std::string, std::string> sheets;
    bool italian() const { return lingua == common::Italian; }
};
const Language italian{
    common::Italian,
    RegionalFormat::italian(),
    "RapportoBA.xlsx",
    {{"data", "Dati"}, {"tension", "Trazione"}, {"shear", "Taglio"}, {"interaction", "N+T"}}};
const Language english{
    common::English,
    RegionalFormat::english(),
    "ReportPR.xlsx",
    {{"data", "Data"}, {"tension", "Tension"}, {"shear", "Shear"}, {"interaction", "N+V"}}};

struct BarReport : ::testing::TestWithParam<Language> {
    fs::path folder = tenacor::testing::testFolderPath("designer-bar-report");
    services::HeadlessServices services{folder, RegionalFormat::italian(), services::languageItalian};
    forms::Program program{services};
    std::vector<std::string> expected;         // "Sheet!Cell=..." for the read-back
    int next = 1;                              // each box its own value
    std::map<std::string, std::string> filled; // box -> the cell value it gives

    BarReport() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path data = TEST_REPORT_DATA;
        for (const fs::path& file :
             {data / "bar_cells.json", data / "rod_cells.json", data / "templates" / "RapportoBA.json",
              data / "templates" / "ReportPR.json"})
            fs::copy_file(file, folder / file.filename());
        std::ofstream(folder / "reports.ini") << "password_fogli=schede\n";
        designer::programEntry().defineWindows(program);
        // The bar detail windows as the verification leaves them: their boxes, filled by the test.
        for (const auto& [window, boxes] : detailBoxes)
            program.define(window, [name = window, boxes = boxes](forms::Program& p) {
                auto form = std::make_unique<forms::Form>(p, name);
                for (const char* box : boxes)
                    form->add<forms::TextBox>(box);
                return form;
            });
        const Language& l = GetParam();
        common::lingua(program) = l.lingua;
        services.setNumberFormat(l.format);
        program.form("MDIForm1").show();
        program.form("Barre1").show();
        program.form("Barre3").show();
    }
    ~BarReport() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    designer::input::Barre1& in() { return program.form<designer::input::Barre1>(); }
    designer::section::Barre3& verificationWindow() { return program.form<designer::section::Barre3>(); }
    forms::TextBox& box(const std::string& name) {
        const auto dot = name.find('.');
        return program.form(name.substr(0, dot)).control<forms::TextBox>(name.substr(dot + 1));
    }
    std::string sheet(const char* key) const { return GetParam().sheets.at(key); }

    void choose(forms::ComboBox& list, bool italianItem, const std::string& it, const std::string& en) {
        const std::string& item = italianItem ? it : en;
        const int index = list.find(item);
        ASSERT_GE(index, 0) << list.name() << " has no item " << item;
        list.userChoose(index);
    }
    // Boxes whose value lands in the report: each a number of its own, two decimals as the
    // verification writes them.
    void fill(std::initializer_list<std::span<const Landing>> tables) {
        for (const auto& table : tables)
            for (const Landing& l : table) {
                const double value = next++ + 0.25;
                box(l.box).setText(common::twoDecimals(value, GetParam().format));
                filled[l.box] = number(value);
                expect(l.sheet, l.cell, number(value));
            }
    }
    void dashes(std::initializer_list<std::span<const Landing>> tables) {
        for (const auto& table : tables)
            for (const Landing& l : table)
                expect(l.sheet, l.cell, "s:-");
    }
    // The cells of a check that is not required: left empty beside the window's words for it.
    void empties(std::initializer_list<std::span<const Landing>> tables) {
        for (const auto& table : tables)
            for (const Landing& l : table)
                expect(l.sheet, l.cell, "none");
    }
    void expect(const char* sheetKey, const std::string& cell, const std::string& value) {
        expected.push_back(sheet(sheetKey) + "!" + cell + "=" + value);
    }

    fs::path written() {
        const auto file = designer::reports::writeDesignReport(program, designer::reports::barReport);
        EXPECT_TRUE(services.messages().empty()) << services.messages().back().text;
        EXPECT_TRUE(file.has_value());
        return file.value_or(fs::path());
    }
    int readBack(const fs::path& file) {
        std::vector<std::string> args{REPORT_PYTHON, TEST_READ_CELLS, file.string(), sheet("data")};
        args.insert(args.end(), expected.begin(), expected.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Four bars in cracked concrete, tension and shear, no seismic verification, a non-bearing layer;
// every check required; the cone and the concrete edge by their simplified procedures.
TEST_P(BarReport, OrdinaryDesignEveryCellFromItsBox) {
    const bool it = GetParam().italian();
    auto& b = in();
    choose(b.condizione_cls, it, "CLS Fessurato", "Cracked Concrete");
    choose(b.prodotto, it, "Tenacor ZR LS", "Tenacor ZR LS");
    choose(b.classe_cls, it, "C30/37", "C30/37");
    choose(b.armatura_supporto, it, "Normale", "Normal");
    choose(b.armatura_bordo, it, "Armatura di bordo rettilinea", "Straight edge reinforcement");
    b.armatura_fessurazione.setValue(1);
    choose(b.campo_temperatura, it, "24°C/40°C", "24°C/40°C");
    choose(b.d, it, "16", "16");
    b.braccio_leva.userChoose(1); // with a non-bearing layer
    for (auto [control, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{
             {&b.e1, "20"},  {&b.alfaM, "2"}, {&b.hef, "125"}, {&b.h, "250"},   {&b.c1, "100"},
             {&b.c2, ""},    {&b.c3, "1000"}, {&b.c4, "80"},   {&b.s1, "150"},  {&b.s2, "120"},
             {&b.NSd, "40"}, {&b.eN1, ""},    {&b.eN2, "15"},  {&b.VSd1, "10"}, {&b.VSd2, ""},
             {&b.eV1, "5"},  {&b.eV2, ""},    {&b.MSd1, "2"},  {&b.MSd2, ""},   {&b.MSd3, ""}})
        control->setText(text);
    // The input window's own boxes first: a change there empties the certification window.
    fill({limitCells});
    fill({certificationCells});
    // Column I: the geometry and the actions as typed, "-" for an empty box; the bar layout puts h
    // in I4 and the actions from I14.
    for (auto [cell, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"I2", "n:4"},    {"I3", "n:125"}, {"I4", "n:250"}, {"I5", "n:100"},  {"I6", "s:-"},
             {"I7", "n:1000"}, {"I8", "n:80"},  {"I9", "n:150"}, {"I10", "n:120"}, {"I11", "none"},
             {"I13", "none"},  {"I14", "n:40"}, {"I15", "s:-"},  {"I16", "n:15"},  {"I17", "n:10"},
             {"I18", "s:-"},   {"I19", "n:5"},  {"I20", "s:-"},  {"I21", "n:2"},   {"I22", "s:-"},
             {"I23", "s:-"},   {"I24", "none"}})
        expect("data", cell, value);
    for (auto [cell, value] : std::initializer_list<std::pair<const char*, std::string>>{
             {"D7", "s:No"},
             {"D8", "s:-"},
             {"D9", "s:-"},
             {"D10", it ? "s:CLS Fessurato" : "s:Cracked Concrete"},
             {"D11", "s:C30/37"},
             {"D12", it ? "s:Normale" : "s:Normal"},
             {"D13", it ? "s:Armatura di bordo rettilinea" : "s:Straight edge reinforcement"},
             {"D14", it ? "s:Sì" : "s:Yes"},
             {"D16", "s:Tenacor ZR LS"},
             {"D17", "s:24°C/40°C"},
             {"D19", "n:16"},
             {"B21", it ? "s:Fissaggio con strato non portante" : "s:With non-bearing layer"},
             {"D22", "n:20"},
             {"D23", "n:2"},
             {"A25", "none"}})
        expect("data", cell, value);

    fill({tensionCells, shearCells, edgeCells});
    // Beside the pry-out resistance, the N_Rk that the pry-out took, here of the bond set, under its
    // own symbol; the shear of the whole group.
    box("Barre2.Label87").setText("Rk,p");
    box("Barre2.taglio_pryout").setText("gruppo");
    expect("shear", "F33", "s:-");
    expect("shear", "H33", filled.at("Barre2.Text9"));
    expect("shear", "A36", it ? "s:Taglio del gruppo" : "s:Shear of the group");
    expect("shear", "B36", "s:VgSd");
    dashes({seismicTensionCells, seismicShearCells, seismicEdgeCells});
    auto& v = verificationWindow();
    v.nota_5224f.setCaption(it ? "punto 5.2.2.4 f)" : "section 5.2.2.4 f)");
    v.nota_5223g.setCaption("");
    v.nota_5226.setCaption(it ? "section 5.2.2.6" : "punto 5.2.2.6"); // the other language's clause
    v.nota_5234i.setCaption(it ? "punto 5.2.3.4 i)" : "section 5.2.3.4 i)");
    expect("tension", "A41",
           it ? "s:Procedura semplificata: punto 5.2.2.4 f)" : "s:Simplified procedure: section 5.2.2.4 f)");
    expect("tension", "A63", "none");
    expect("tension", "A84", "none");
    expect("shear", "A63",
           it ? "s:Procedura semplificata: punto 5.2.3.4 i)" : "s:Simplified procedure: section 5.2.3.4 i)");
    box("Barre3.Text14").setText(common::twoDecimals(0.8, GetParam().format));
    box("Barre3.Text15").setText(common::twoDecimals(0.35, GetParam().format));
    box("Barre3.Text1").setText(common::twoDecimals(0.84, GetParam().format));
    expect("interaction", "C2", "n:0.8");
    expect("interaction", "C3", "n:0.35");
    expect("interaction", "C4", "n:0.84");
    // The exponent the window shows beside the interaction.
    v.esponente_N.setCaption(it ? "1,5" : "1.5");
    expect("interaction", "D4", "n:1.5");
    expect("interaction", "C6", "s:-");

    verificationWindow().Picture1.move(0, 0, 7453, 5715);
    // Four bars 150 by 120 mm apart, edges 100 and 1000 mm across, 80 mm below, none above: the
    // footprint is 1250 by 200 mm, 5.5624 twips/mm across within the margins and 26.075 down, so
    // 5.5624; the bars 75 k and 60 k either side of the centre (3726.5, 2857.5), each side c k / 2
    // beyond them, the top one on the 250-twip margin, the lower right corner kept whole.
    const double k = (7453.0 - 500) / 1250;
    const double x1 = 3726.5 - 75 * k, x2 = 3726.5 + 75 * k, y1 = 2857.5 - 60 * k, y2 = 2857.5 + 60 * k;
    for (auto [cell, value] : std::initializer_list<std::pair<const char*, double>>{{"B101", x1 - 50 * k},
                                                                                    {"C101", 250},
                                                                                    {"B102", x2 + 500 * k},
                                                                                    {"C102", 250},
                                                                                    {"B103", x1 - 50 * k},
                                                                                    {"C103", y2 + 40 * k},
                                                                                    {"B104", x2 + 500 * k},
                                                                                    {"B107", x1},
                                                                                    {"C107", y1},
                                                                                    {"B108", x2},
                                                                                    {"C108", y1},
                                                                                    {"B109", x1},
                                                                                    {"C109", y2},
                                                                                    {"B110", x2},
                                                                                    {"C110", y2}})
        expect("data", cell, number(value));
    expect("data", "C104", number(std::nearbyint(y2 + 40 * k)));
    // The plane of the chart: the picture's width and height.
    expect("data", "B116", "n:7453");
    expect("data", "C116", "n:5715");
    // Bars 5 to 8 are not in the layout: both cells of each row stay empty.
    for (const char* cell : {"B111", "C111", "B112", "C112", "B113", "C113", "B114", "C114"})
        expect("data", cell, "none");

    const fs::path file = written();
    EXPECT_EQ(file.filename(), GetParam().file);
    const int read = readBack(file);
    if (read == 77) GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_EQ(read, 0);
}

// One bar, seismic C1 without hole filling, shear only: no tension checks; the concrete edge not
// required, its clause caption set all the same; no interaction.
TEST_P(BarReport, SeismicShearOnlyDashesWhereNoCheckRan) {
    const bool it = GetParam().italian();
    auto& b = in();
    b.verifica_sismica.setValue(1);
    choose(b.prodotto, it, "Tenacor RX 720", "Tenacor RX 720");
    b.numero_ancoranti.userChoose(b.numero_ancoranti.find("1"));
    for (auto [control, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{
             {&b.c1, "100"}, {&b.c2, "100"}, {&b.c3, "100"}, {&b.c4, "100"}, {&b.VSd1, "8"}})
        control->setText(text);
    for (auto [cell, value] : std::initializer_list<std::pair<const char*, std::string>>{
             {"D7", it ? "s:Sì" : "s:Yes"},
             {"D8", "s:C1"},
             {"D9", "s:No"},
             {"D16", "s:Tenacor RX 720"},
             {"B21", it ? "s:Senza braccio di leva" : "s:Without lever arm"},
             {"D22", "s:-"},
             {"D23", "s:-"},
             {"I2", "n:1"},
             {"I9", "s:-"},
             {"I10", "s:-"},
             {"I14", "s:-"},
             {"I15", "s:-"},
             {"I17", "n:8"},
             {"I21", "s:-"},
             {"I23", "s:-"}})
        expect("data", cell, value);

    auto& v = verificationWindow();
    v.Frame5.setVisible(false);
    v.Frame1.setVisible(false);
    (it ? v.Label41 : v.Label49).setVisible(true);
    // The other language's notice says nothing to this report.
    (it ? v.Label48 : v.Label47).setVisible(true);
    v.nota_5224f.setCaption(it ? "punto 5.2.2.4 f)" : "section 5.2.2.4 f)");
    v.nota_5234i.setCaption(it ? "punto 5.2.3.4 i)" : "section 5.2.3.4 i)");
    fill({shearCells, seismicShearCells});
    // The one bar's pry-out by its cone: its N_Rk under N_Rk,c.
    box("Barre2.Label87").setText("Rk,c");
    expect("shear", "F33", filled.at("Barre2.Text9"));
    expect("shear", "H33", "s:-");
    dashes({tensionCells, seismicTensionCells});
    empties({edgeCells, seismicEdgeCells});
    expect("shear", "F62", it ? "s:Verifica non necessaria" : "s:Verification is not required");
    // The steel's ratio box red: not satisfied, whatever its text.
    box("Barre3.Text2").setBackColor(forms::colors::red);
    box("Barre3.Text3").setBackColor(forms::colors::lightGreen);
    expect("shear", "E13", "n:1");
    expect("shear", "F13", it ? "s:non verificato" : "s:not satisfied");
    expect("shear", "F42", it ? "s:verificato" : "s:satisfied");
    expect("data", "B5", it ? "s:non verificato (verifiche in rosso)" : "s:not satisfied (checks in red)");
    expect("data", "D4", "s:TR 029, TR 045");
    for (const char* cell : {"F13", "F40", "F62", "F83"})
        expect("tension", cell, "s:-");
    for (const char* cell : {"E4", "E6"})
        expect("interaction", cell, "s:-");
    for (const char* note : {"A41", "A63", "A84"})
        expect("tension", note, "none");
    expect("shear", "A63",
           it ? "s:Procedura semplificata: punto 5.2.3.4 i)" : "s:Simplified procedure: section 5.2.3.4 i)");
    for (const char* cell : {"C2", "C3", "C4", "D4", "C6"})
        expect("interaction", cell, "s:-");

    // One bar with every edge 100 mm in the 7453 x 5715 picture: 26.075 twips/mm; the outline
    // 1303.75 twips from the centre (3726.5, 2857.5), the lower corner on the right kept whole.
    verificationWindow().Picture1.move(0, 0, 7453, 5715);
    for (auto [cell, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"B101", "n:2422.75"},
                                                                    {"C101", "n:1553.75"},
                                                                    {"B102", "n:5030.25"},
                                                                    {"C102", "n:1553.75"},
                                                                    {"B103", "n:2422.75"},
                                                                    {"C103", "n:4161.25"},
                                                                    {"B104", "n:5030.25"},
                                                                    {"C104", "n:4161"},
                                                                    {"B107", "n:3726.5"},
                                                                    {"C107", "n:2857.5"},
                                                                    {"B108", "none"},
                                                                    {"C108", "none"}})
        expect("data", cell, value);

    const fs::path file = written();
    const int read = readBack(file);
    if (read == 77) GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_EQ(read, 0);
}

// "Esporta in excel" on the bar window runs the verification again: a run that stops (here the
// input is incomplete) writes no report, and the detail windows are hidden either way.
TEST_P(BarReport, ExportAfterARunThatStopsWritesNothing) {
    program.form("Barre4").show();
    verificationWindow().Command2.userClick();
    EXPECT_EQ(in().messaggio_verifica.backColor(), forms::colors::yellow);
    std::error_code none;
    EXPECT_TRUE(fs::is_empty(folder / "rapporti", none) || !fs::exists(folder / "rapporti"));
    EXPECT_FALSE(program.form("Barre4").visible());
}

// One 8 mm bar in the epoxy resin, hammer drilled: the rerun completes and its report is written.
TEST_P(BarReport, ExportAfterACompletedRunWritesTheReport) {
    const bool it = GetParam().lingua == common::Italian;
    choose(in().condizione_cls, it, "CLS Non Fessurato", "Non-Cracked Concrete");
    choose(in().classe_cls, it, "C20/25", "C20/25");
    choose(in().armatura_supporto, it, "Normale", "Normal");
    choose(in().perforazione, it, "Rotopercussione", "Rotopercussion");
    choose(in().prodotto, it, "Tenacor RX 720", "Tenacor RX 720");
    choose(in().campo_temperatura, it, "24°C/40°C", "24°C/40°C");
    choose(in().condizione_foro, it, "Foro secco, umido o bagnato", "Dry and wet concrete");
    choose(in().d, it, "8", "8");
    choose(in().numero_ancoranti, it, "1", "1");
    choose(in().braccio_leva, it, "Senza braccio di leva", "Without lever arm");
    in().hef.userType("96");
    in().h.userType("200");
    in().NSd.userType("5");
    in().VSd1.userType("4.2");
    verificationWindow().Command2.userClick();
    EXPECT_TRUE(services.messages().empty()) << services.messages().back().text;
    EXPECT_EQ(verificationWindow().betaN_acciaio.text(), common::twoDecimals(0.25, GetParam().format));
    std::error_code none;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "rapporti", none), fs::directory_iterator()), 1);
}

// One 8 mm bar on a non-bearing layer (e1 10, alpha_M 1) under 30 kN, at or above N_Rd,s: the
// tension leaves no bending resistance, V_Rk,s = alpha_M M0_Rk,s (1 - 30 / N_Rd,s) / l clipped at
// 0. The rerun completes with every row, the steel shear row red and "> 99", the message line says
// why, and the report writes the same ratio.
TEST_P(BarReport, ExportOfABarWhoseTensionLeavesNoBendingResistance) {
    const bool it = GetParam().lingua == common::Italian;
    choose(in().condizione_cls, it, "CLS Non Fessurato", "Non-Cracked Concrete");
    choose(in().classe_cls, it, "C20/25", "C20/25");
    choose(in().armatura_supporto, it, "Normale", "Normal");
    choose(in().perforazione, it, "Rotopercussione", "Rotopercussion");
    choose(in().prodotto, it, "Tenacor ZR LS", "Tenacor ZR LS");
    choose(in().campo_temperatura, it, "24°C/40°C", "24°C/40°C");
    choose(in().d, it, "8", "8");
    choose(in().numero_ancoranti, it, "1", "1");
    choose(in().braccio_leva, it, "Fissaggio con strato non portante", "With non-bearing layer");
    for (auto [box, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{{&in().e1, "10"},
                                                                                           {&in().alfaM, "1"},
                                                                                           {&in().hef, "80"},
                                                                                           {&in().h, "160"},
                                                                                           {&in().NSd, "30"},
                                                                                           {&in().VSd1, "1"}})
        box->userType(text);
    verificationWindow().Command2.userClick();
    EXPECT_TRUE(services.messages().empty()) << services.messages().back().text;
    EXPECT_EQ(verificationWindow().betaV_acciaio.text(), "> 99");
    EXPECT_EQ(verificationWindow().betaV_acciaio.backColor(), 0x0000FF);
    EXPECT_EQ(verificationWindow().shear[0].resistance->text(), common::twoDecimals(0, GetParam().format));
    EXPECT_FALSE(verificationWindow().betaN_acciaio.text().empty());
    EXPECT_EQ(in().messaggio_verifica.caption(),
              it ? "La trazione (N^h_Sd >= N_Rd,s) non lascia capacità flessionale per il braccio di leva: "
                   "V_Rd,s = 0"
                 : "The tension (N^h_Sd >= N_Rd,s) leaves no bending capacity for the lever arm: V_Rd,s = 0");
    std::error_code none;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder / "rapporti", none))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    // V_Rk,s 0,00 and the ratio without bound, with the message line that says why.
    expect("shear", "D4", "n:0");
    expect("shear", "D13", "s:> 99");
    expect("shear", "A14", "s:" + in().messaggio_verifica.caption());
    const int read = readBack(files[0]);
    if (read == 77) GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_EQ(read, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, BarReport, ::testing::Values(italian, english),
                         [](const auto& param) { return param.param.italian() ? "it" : "en"; });

} // namespace
