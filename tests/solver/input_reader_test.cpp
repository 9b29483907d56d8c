/*
 * Feeds the text of solver input files to readInput and checks which side of the resulting variant
 * comes back: a filled InputModel or an InputError with its Italian message. One golden fixture is
 * the base, checked value by value first, then altered by text replacement to show which
 * variations are accepted and which are refused. The fixture has CRLF line ends, so the search
 * texts spell out \r\n and must match its spacing exactly; a replacement acts on the first match.
 * The tests share no state, since each loads the fixture afresh.
 */
#include "input_reader.h"
#include "test_folder.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace solver {
namespace {

// Parses from memory, so a case needs no file on disk. Opening a real file is left to
// readInputFile, which MissingFileIsAnError covers.
ReadResult readText(const std::string& text) {
    std::istringstream in(text);
    return readInput(in);
}

// Works on both outcomes: get_if gives null when the result holds a model, and "(read)" then
// stands in for the message. It can therefore be streamed into a failing assertion, or compared,
// without the exception std::get would throw on the wrong alternative.
std::string errorOf(const ReadResult& result) {
    const InputError* error = std::get_if<InputError>(&result);
    return error ? error->message : std::string("(read)");
}

// The hand-written file of a designer run: 4 rods M16 class 8.8 on a 300 x 300 plate, C30/37,
// NSd = -20 kN, MSd1 = 10 kNm, MSd2 = 4 kNm.
TEST(InputReader, TakesEveryValueOfTheGoldenFile) {
    const ReadResult result = readText(test::readFixture("golden_4xM16_8.8.in"));
    // This has to be an ASSERT: going on with an error in the variant would make the std::get
    // below throw instead of reporting the message.
    ASSERT_TRUE(std::holds_alternative<InputModel>(result)) << errorOf(result);
    const InputModel& m = std::get<InputModel>(result);

    // The file counts compression as positive, so NSd = -20 kN arrives as +20000 N. The
    // eccentricities are moment over force in metres: ex = 4 / 20 = 0.2 and ey = -10 / 20 = -0.5.
    EXPECT_EQ(m.axialForce, 20000.0);
    EXPECT_EQ(m.ex, 0.2);
    EXPECT_EQ(m.ey, -0.5);
    // The count leaves out the closing point: 4 vertices, but 5 stored points, the last repeating
    // the first. The loop below therefore runs over 5 entries of the polygon.
    ASSERT_EQ(m.vertexCount(), 4);
    const std::vector<Point> outline{{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(m.polygon[i].x, outline[i].x) << "vertex " << i + 1;
        EXPECT_EQ(m.polygon[i].y, outline[i].y) << "vertex " << i + 1;
    }
    // The first entry is the number of the law, the rest its parameters, with zeros where the law
    // needs none. The strength 17 is 30 / 1.5 x 0.85, and the steel's last slope is (800 - 640) /
    // (0.08 - 0.0032) = 2083.33. Exact comparison works because the same decimal text converts to
    // the same double.
    const std::array<double, 7> concrete{6, 0.002, 17, 0.0035, 0, 0, 0};
    const std::array<double, 7> steel{3, 0.0032, 200000, 0.08, 2083.33333333333, 0, 0};
    EXPECT_EQ(m.tabella_materiali.concrete().entries, concrete);
    EXPECT_EQ(m.tabella_materiali.steel().entries, steel);
    // Rows the file does not fill must stay all zero. The parentheses around the array type keep
    // its comma from splitting the macro's arguments.
    for (const int unusedRow : {2, 3, 5, 6}) {
        EXPECT_EQ(m.tabella_materiali.row(unusedRow).entries, (std::array<double, 7>{})) << unusedRow;
    }
    const std::vector<SteelPoint> bars{{50, 50, 157}, {250, 50, 157}, {50, 250, 157}, {250, 250, 157}};
    // Stops here on a wrong count, because the loop indexes the model's vector with the expected
    // size.
    ASSERT_EQ(m.steelPoints.size(), bars.size());
    for (std::size_t j = 0; j < bars.size(); ++j) {
        EXPECT_EQ(m.steelPoints[j].x, bars[j].x);
        EXPECT_EQ(m.steelPoints[j].y, bars[j].y);
        EXPECT_EQ(m.steelPoints[j].area, bars[j].area);
    }
    EXPECT_EQ(m.stripSwitch, 0);
    EXPECT_TRUE(m.strips.empty());
    EXPECT_EQ(m.tolerance, 0.001);
    EXPECT_EQ(m.gridDivisions, 100);
    EXPECT_EQ(m.modo_analisi, 2);
    // The moment in Nmm, with the sign of ey: -0.5 m x 20000 N x 1000 = -10000000.
    EXPECT_EQ(m.targetMoment, -10000000.0);
}

TEST(InputReader, AcceptsLineFeedEndsAsWellAsCrLf) {
    const std::string crlf = test::readFixture("golden_4xM16_8.8.in");
    // Leaves the text equal in everything but the line ends, so a difference between the two
    // models can only come from how a line end is handled.
    const std::string lf = std::regex_replace(crlf, std::regex("\r\n"), "\n");
    const ReadResult a = readText(crlf);
    const ReadResult b = readText(lf);
    ASSERT_TRUE(std::holds_alternative<InputModel>(b)) << errorOf(b);
    // The last rod and the target moment stand late in the file; a carriage return that shifted
    // the reading earlier on would show up in them.
    EXPECT_EQ(std::get<InputModel>(a).steelPoints.back().y, std::get<InputModel>(b).steelPoints.back().y);
    EXPECT_EQ(std::get<InputModel>(a).targetMoment, std::get<InputModel>(b).targetMoment);
}

// List-directed reading: labels are never compared, extra values on a line are dropped, blank
// lines are passed over, numbers may lack the leading zero or carry a D exponent, and a row may
// go on to the next line.
TEST(InputReader, ReadsValuesTheListDirectedWay) {
    std::string text = test::readFixture("golden_4xM16_8.8.in");
    // Changes the first match in place. ASSERT_NE leaves only this lambda, not the test, and needs
    // a void return type; without a match the text stays as it was and the failure names the
    // pattern.
    auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // Four liberties in one go: another label, a blank line before the value, no leading zero, and
    // surplus items after a comma. Only .2 may reach ex.
    replace("\r\nex\r\n0.2\r\n", "\r\nanything at all\r\n\r\n  .2, 99 extra\r\n");
    // The row for vertex 2 breaks off after x, so its y comes from the next line; the 7 and 8 left
    // on that line must not run on into vertex 3.
    replace("2   300.000   .000\r\n", "2   300.000\r\n   .000   7 8\r\n");
    // The line ends in the pattern restrict the match to a line holding just 17. The D exponent
    // gives 1.7 x 10 = 17 again.
    replace("\r\n17\r\n", "\r\n1.7D1\r\n");
    // The 12 on the label line would become the steel law's number if labels were searched for
    // values; the law must still be 3.
    replace("ACCIAIO", "ACCIAIO here the line is ignored 12");
    const ReadResult result = readText(text);
    ASSERT_TRUE(std::holds_alternative<InputModel>(result)) << errorOf(result);
    const InputModel& m = std::get<InputModel>(result);
    EXPECT_EQ(m.ex, 0.2);
    EXPECT_EQ(m.polygon[1].x, 300.0);
    EXPECT_EQ(m.polygon[1].y, 0.0);
    // Vertex 3 keeps its own x, which shows that the surplus 7 and 8 were dropped with their line.
    EXPECT_EQ(m.polygon[2].x, 300.0);
    // entry() counts from 1, so entry(3) is the value at index 2 of the entries array.
    EXPECT_DOUBLE_EQ(m.tabella_materiali.concrete().entry(3), 17.0);
    EXPECT_EQ(m.tabella_materiali.steel().entry(1), 3.0);
}

// One way to spoil the golden file and the complaint it must cause. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct BadInput {
    const char* name;
    std::string from; // text of the golden file to replace
    std::string to;
    const char* message; // part of the console text
};

// GoogleTest finds this overload by the argument's type and prints the case name; otherwise it
// would fall back to dumping the raw bytes of the struct.
void PrintTo(const BadInput& bad, std::ostream* out) {
    *out << bad.name;
}

class InputReaderRefuses : public ::testing::TestWithParam<BadInput> {};

TEST_P(InputReaderRefuses, WithAClearItalianMessage) {
    const BadInput& bad = GetParam();
    std::string text = test::readFixture("golden_4xM16_8.8.in");
    const std::size_t at = text.find(bad.from);
    // Guards against a fixture that no longer holds the passage: replace would throw at npos, and
    // an unchanged text would prove nothing.
    ASSERT_NE(at, std::string::npos) << bad.from;
    text.replace(at, bad.from.size(), bad.to);
    const ReadResult result = readText(text);
    ASSERT_TRUE(std::holds_alternative<InputError>(result)) << bad.name;
    // Compares a part only, so a case need not repeat the common beginning of the messages, and
    // may leave out figures such as the computed area of the sliver.
    EXPECT_NE(errorOf(result).find(bad.message), std::string::npos) << errorOf(result);
}

// Each row ends in CRLF like the fixture, so the block can stand directly before the line that
// follows; a count of 0 gives an empty text.
std::string manyRows(int count, const std::string& row) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += row + "\r\n";
    return rows;
}

// Counts are tried just outside their limits, such as 101 rods or 0 divisions. With rows 4 and 5
// gone, the reader still expects vertex 4 and meets "CLS" instead. In LetterInARow the figure
// 5O.000 holds a capital letter O. 1e-320 is a subnormal double, whose nearest representable value
// prints as 9.99989E-321. A tolerance of 0 has a message of its own, while 1 breaks the upper
// bound of 0.1. The lambda at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, InputReaderRefuses,
    ::testing::Values(
        BadInput{"LetterForANumber", "\r\n-0.5\r\n", "\r\n-0.5x\r\n",
                 "RIGA 9 DEL FILE 1.in: ATTESO UN NUMERO REALE PER L'ECCENTRICITA' ey, LETTO \"-0.5x\""},
        BadInput{"LetterInARow", "250.000   50.000   157.000000", "250.000   5O.000   157.000000",
                 "ATTESO UN NUMERO REALE PER IL FERRO 2 (X, Y, AREA), LETTO \"5O.000\""},
        BadInput{"DecimalCount", "\r\n 4 \r\n X", "\r\n 4.0 \r\n X",
                 "ATTESO UN NUMERO INTERO PER IL NUMERO DI FERRI"},
        BadInput{"TooManyVertices", "Vertici\r\n4\r\n", "Vertici\r\n100\r\n",
                 "NUMERO DI VERTICI 100 FUORI DAI LIMITI (DA 3 A 99)"},
        BadInput{"TooFewVertices", "Vertici\r\n4\r\n", "Vertici\r\n2\r\n",
                 "NUMERO DI VERTICI 2 FUORI DAI LIMITI (DA 3 A 99)"},
        BadInput{"TooManySteelPoints", "\r\n 4 \r\n X", "\r\n 101 \r\n X",
                 "NUMERO DI FERRI 101 FUORI DAI LIMITI (DA 0 A 100)"},
        BadInput{"NegativeSteelPoints", "\r\n 4 \r\n X", "\r\n -1 \r\n X",
                 "NUMERO DI FERRI -1 FUORI DAI LIMITI (DA 0 A 100)"},
        BadInput{"TooManyStrips", "FIBRA\r\n 0 \r\n 0 ", "FIBRA\r\n 0 \r\n 101 ",
                 "NUMERO DI FIBRE 101 FUORI DAI LIMITI (DA 0 A 100)"},
        BadInput{"GridTooFine", "nd\r\n 100 ", "nd\r\n 101 ",
                 "NUMERO DI SUDDIVISIONI nd 101 FUORI DAI LIMITI (DA 1 A 100)"},
        BadInput{"GridEmpty", "nd\r\n 100 ", "nd\r\n 0 ",
                 "NUMERO DI SUDDIVISIONI nd 0 FUORI DAI LIMITI (DA 1 A 100)"},
        BadInput{"UnknownMode", " 100 \r\n 2 ", " 100 \r\n 4 ",
                 "MODO DI ANALISI 4 FUORI DAI LIMITI (DA 1 A 3)"},
        BadInput{"ZeroTolerance", "Tolleranza\r\n0.001", "Tolleranza\r\n0",
                 "LA TOLLERANZA DEVE ESSERE POSITIVA"},
        BadInput{"OpenPolygon", "5   .000   .000", "5   10.000   .000",
                 "POLIGONO NON CHIUSO: IL VERTICE 5 DEVE RIPETERE IL VERTICE 1"},
        BadInput{"RowsMissing", "4   .000   300.000\r\n5   .000   .000\r\n", "",
                 "ATTESO UN NUMERO INTERO PER IL VERTICE 4 (NUMERO, X, Y), LETTO \"CLS\""},
        BadInput{"MoreStripsThanLines", "FIBRA\r\n 0 \r\n 0 ", "FIBRA\r\n 0 \r\n 3 ", "PER LA FIBRA"},
        // Values beyond physical bounds, each named with its bounds.
        BadInput{"OutlineOfAMicroscopicPlate",
                 "2   300.000   .000\r\n3   300.000   300.000\r\n4   .000   300.000",
                 "2   1e-150   .000\r\n3   1e-150   1e-150\r\n4   .000   1e-150",
                 "IL POLIGONO MISURA 1E-150 x 1E-150 mm, UN LATO SOTTO IL LIMITE FISICO DI 0.001 mm"},
        // A sliver along the diagonal of a 300 x 300 box, 1.4e-9 mm thick at most: its area
        // (2 x 300 x 2e-9 + 300 x 2e-9) / 2 = 9e-7 mm2.
        BadInput{"OutlineOfNearlyNoArea", "2   300.000   .000\r\n3   300.000   300.000\r\n4   .000   300.000",
                 "2   300.000   300.000\r\n3   299.999999998   300.000000002\r\n4   .000   .000000002",
                 " mm2 SOTTO IL LIMITE FISICO DI 1E-06 mm2"},
        // (0, 0), (300, 0), (100, 300), (300, 300): a bow tie whose sides 2 and 4 cross at
        // (180, 180), its signed area of 15 000 mm2 one lobe less the other.
        BadInput{"OutlineCrossingItself", "3   300.000   300.000\r\n4   .000   300.000",
                 "3   100.000   300.000\r\n4   300.000   300.000",
                 "I LATI 2 E 4 DEL POLIGONO SI INCONTRANO: IL CONTORNO DEVE ESSERE UN POLIGONO SEMPLICE"},
        BadInput{"VertexFarAway", "3   300.000   300.000", "3   300.000   2E7",
                 "Y DEL VERTICE 3 = 2E+07 mm FUORI DAI LIMITI FISICI (DA -1E+07 A 1E+07 mm)"},
        BadInput{"HugeRodArea", "250.000   50.000   157.000000", "250.000   50.000   1e20",
                 "L'AREA DEL FERRO 2 = 1E+20 mm2 FUORI DAI LIMITI FISICI (DA 0 A 1E+06 mm2)"},
        BadInput{"NegativeRodArea", "250.000   50.000   157.000000", "250.000   50.000   -157",
                 "L'AREA DEL FERRO 2 = -157 mm2 FUORI DAI LIMITI FISICI (DA 0 A 1E+06 mm2)"},
        BadInput{"RodFarAway", "250.000   50.000   157.000000", "-3e7   50.000   157.000000",
                 "X DEL FERRO 2 = -3E+07 mm FUORI DAI LIMITI FISICI (DA -1E+07 A 1E+07 mm)"},
        BadInput{"DenormalAxialForce", "N \r\n20000\r\n", "N \r\n1e-320\r\n",
                 "LO SFORZO NORMALE N = 9.99989E-321 N SOTTO IL LIMITE FISICO DI 1E-30 N (O ZERO)"},
        BadInput{"HugeAxialForce", "N \r\n20000\r\n", "N \r\n-2e12\r\n",
                 "LO SFORZO NORMALE N = -2E+12 N FUORI DAI LIMITI FISICI (DA -1E+12 A 1E+12 N)"},
        BadInput{"HugeEccentricity", "ex\r\n0.2\r\n", "ex\r\n1e19\r\n",
                 "L'ECCENTRICITA' ex = 1E+19 FUORI DAI LIMITI FISICI (DA -1E+18 A 1E+18)"},
        BadInput{"HugeModulus", "0.0032\r\n200000\r\n", "0.0032\r\n1e150\r\n",
                 "IL VALORE DELL'ACCIAIO 3 = 1E+150 N/mm2 FUORI DAI LIMITI FISICI (DA -1E+07 A 1E+07 N/mm2)"},
        BadInput{"HugeUltimateStrain", "200000\r\n0.08\r\n", "200000\r\n1e308\r\n",
                 "IL VALORE DELL'ACCIAIO 4 = 1E+308 FUORI DAI LIMITI FISICI (DA -1 A 1)"},
        BadInput{"ConcreteStrengthBeyond", "0.002\r\n17\r\n", "0.002\r\n2e7\r\n",
                 "IL VALORE DEL CLS 3 = 2E+07 N/mm2 FUORI DAI LIMITI FISICI (DA -1E+07 A 1E+07 N/mm2)"},
        BadInput{"ConcreteStrainBeyond", "17\r\n0.0035\r\n", "17\r\n-1.5\r\n",
                 "IL VALORE DEL CLS 4 = -1.5 FUORI DAI LIMITI FISICI (DA -1 A 1)"},
        BadInput{"StripLawBeyond", " 0 \r\n 0 \r\n 0 \r\nTolleranza", " 0 \r\n 0.01 \r\n 1e9 \r\nTolleranza",
                 "IL VALORE DEL LEGAME DELLE FIBRE 3 = 1E+09 N/mm2 FUORI DAI LIMITI FISICI"},
        BadInput{"ThickStrip", "FIBRA\r\n 0 \r\n 0 ", "FIBRA\r\n 0 \r\n 1 \r\n2e6\r\n0 0\r\n300 0",
                 "LO SPESSORE DELLA FIBRA 1 = 2E+06 mm FUORI DAI LIMITI FISICI (DA 0 A 1E+06 mm)"},
        BadInput{"LooseTolerance", "Tolleranza\r\n0.001", "Tolleranza\r\n1",
                 "LA TOLLERANZA = 1 FUORI DAI LIMITI FISICI (DA 1E-09 A 0.1)"},
        BadInput{"HugeTarget", "\r\n-10000000\r\n", "\r\n-1e19\r\n",
                 "IL MOMENTO OBIETTIVO = -1E+19 Nmm FUORI DAI LIMITI FISICI (DA -1E+18 A 1E+18 Nmm)"}),
    [](const ::testing::TestParamInfo<BadInput>& case_info) { return std::string(case_info.param.name); });

// The golden file with another outline of `count` vertices, given as its rows with the closing one.
std::string withOutline(int count, const std::string& rows) {
    // The count excludes the closing vertex, so the rows must number count + 1. They take the
    // place of the square without its final line end, so they must not bring one either. Both
    // passages have to be present in the fixture, since replace throws at npos.
    std::string text = test::readFixture("golden_4xM16_8.8.in");
    const std::string countLine = "Vertici\r\n4\r\n";
    text.replace(text.find(countLine), countLine.size(), "Vertici\r\n" + std::to_string(count) + "\r\n");
    const std::string square = "1   .000   .000\r\n2   300.000   .000\r\n3   300.000   300.000\r\n4   .000   "
                               "300.000\r\n5   .000   .000";
    text.replace(text.find(square), square.size(), rows);
    return text;
}

// An outline need not be convex, and may repeat a vertex; its sides may not meet one another. Two
// squares joined at a corner, (100, 100) reached twice, meet there at sides 2 and 6.
TEST(InputReader, TakesOutlinesThatAreNotConvexButNotOnesThatMeetThemselves) {
    // A U with a slot 100 mm wide from y = 100 up to the top. Vertices 5 and 6 are both (200,
    // 100), so side 5 has no length; such a repeat between neighbours must not count as sides
    // meeting.
    const ReadResult u =
        readText(withOutline(9, "1   0   0\r\n2   300   0\r\n3   300   450\r\n4   200   450\r\n"
                                "5   200   100\r\n6   200   100\r\n7   100   100\r\n"
                                "8   100   450\r\n9   0   450\r\n10   0   0"));
    ASSERT_TRUE(std::holds_alternative<InputModel>(u)) << errorOf(u);
    EXPECT_EQ(std::get<InputModel>(u).vertexCount(), 9);
    const ReadResult pinched =
        readText(withOutline(8, "1   0   0\r\n2   100   0\r\n3   100   100\r\n4   200   100\r\n"
                                "5   200   200\r\n6   100   200\r\n7   100   100\r\n"
                                "8   0   100\r\n9   0   0"));
    ASSERT_TRUE(std::holds_alternative<InputError>(pinched));
    // Sides 2, 3, 6 and 7 all end at (100, 100). Going through the pairs in order and leaving out
    // neighbours, 2 and 6 is the first that touches.
    EXPECT_NE(errorOf(pinched).find("I LATI 2 E 6 DEL POLIGONO SI INCONTRANO"), std::string::npos)
        << errorOf(pinched);
}

// A file announcing many rows reads them into tables of that size and no further.
TEST(InputReader, TakesTheFullCapacityOfTheTables) {
    std::string text = test::readFixture("golden_4xM16_8.8.in");
    const std::string bars = "FERRI\r\n 4 \r\n X      Y    AREA\r\n";
    const std::size_t at = text.find(bars);
    const std::size_t end = text.find("FIBRA");
    // Cuts from the rod heading up to the strip label, which removes the old count and its four
    // rows together. 100 is the highest count accepted, and the rods may all lie on the same
    // point.
    text.replace(at, end - at, "FERRI\r\n 100 \r\n X      Y    AREA\r\n" + manyRows(100, "150   150   1"));
    const ReadResult result = readText(text);
    ASSERT_TRUE(std::holds_alternative<InputModel>(result)) << errorOf(result);
    EXPECT_EQ(std::get<InputModel>(result).steelPoints.size(), 100U);
}

// Cuts the file before a label, before the last value and before the title. Whole messages are
// compared here, because they must say which item was missing and not merely that the file ended.
TEST(InputReader, ShortFileIsAnError) {
    const std::string text = test::readFixture("golden_4xM16_8.8.in");
    EXPECT_EQ(errorOf(readText(text.substr(0, text.find("CLS")))),
              "ERRORE NEI DATI DI INGRESSO: FILE 1.in INCOMPLETO: MANCA L'ETICHETTA \"CLS\"");
    EXPECT_EQ(errorOf(readText(text.substr(0, text.find("-10000000")))),
              "ERRORE NEI DATI DI INGRESSO: FILE 1.in INCOMPLETO: MANCA IL MOMENTO OBIETTIVO");
    EXPECT_EQ(errorOf(readText("")),
              "ERRORE NEI DATI DI INGRESSO: FILE 1.in INCOMPLETO: MANCA LA RIGA DEL TITOLO");
}

TEST(InputReader, MissingFileIsAnError) {
    // A new folder holds no input file, so opening it fails before any reading. The message
    // therefore starts differently from those about wrong data.
    const test::TestFolder folder;
    const ReadResult result = readInputFile(folder.path() / kInputFileName);
    EXPECT_EQ(errorOf(result), "ERRORE: IMPOSSIBILE APRIRE IL FILE DI INGRESSO 1.in");
}

} // namespace
} // namespace solver
