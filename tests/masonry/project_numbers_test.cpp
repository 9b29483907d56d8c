// The number boxes' lines of a project file: Open takes a line only as its box would take it from
// the keys. A line that is no number, or that no key could write, refuses the file naming the box,
// the value and the file, and the design on screen stays with its results.
#include "masonry/input/project_file.h"
#include "masonry/input/saved_state.h"
#include "masonry/shell/main_window.h"
#include "masonry_fixture.h"

namespace tenacor::testing {
namespace {

using namespace tenacor::masonry::input;

// Four rods in the solid brick spaced 100 x 200, d_min 50, N_Sd 20 kN and V_Sd,1 2 kN: the
// design that quattro_barre puts on screen.
std::vector<std::string> righe_progetto() {
    return {"''Mattone pieno''",
            " 0",
            " 0",
            " 1",
            "5",
            " 0",
            " 0",
            "8",
            " 0",
            "4",
            "120",
            "100",
            "200",
            "",
            "",
            "",
            "",
            "50",
            "Senza braccio di leva",
            "",
            " 0",
            "20",
            "",
            "",
            "2",
            "",
            "",
            "",
            "",
            "",
            "",
            " 0",
            " 0",
            "0"};
}

struct ProjectNumbers : MasonryProgram {
    fs::path file = folder / "muro.MurTernu";

    // Opens the base project with line `riga` (counted from 1) holding `valore`, through File > Open;
    // a refused file is told in a warning, which is answered.
    void apri(std::size_t riga, const std::string& valore, bool rifiutato = false) {
        auto righe = righe_progetto();
        righe[riga - 1] = valore;
        std::string bytes;
        for (const std::string& r : righe)
            bytes += r + "\r\n";
        std::ofstream(file, std::ios::binary) << bytes;
        if (projectChanged(program)) services.queueAnswer(services::Answer::No);
        services.queueFile(services::FileDialogKind::Open, file);
        if (rifiutato) services.queueAnswer(services::Answer::Ok);
        program.form<masonry::shell::MDIForm1>().Apri.userClick();
    }
};

TEST_F(ProjectNumbers, ALineTheBoxWouldNotTakeRefusesTheFile) {
    enum Fault { notANumber, notAsTyped };
    const struct {
        std::size_t riga;
        const char* valore;
        const char* italiano; // the box as the message names it
        const char* inglese;
        Fault fault;
    } casi[] = {
        {14, "NaN", "c1", "c1", notANumber}, // never an edge distance left out
        {23, "inf", "eN1", "eN1", notANumber},
        {22, "x", "NSd", "NSd", notANumber},
        {11, "12abc", "h", "h", notANumber}, // never its leading 12
        {12, "1e308", "s1", "s1", notAsTyped},
        {31, "-inf", "MSd3", "MSd3", notANumber},
        {34, "1,000.5", "sigmad", "sigmad", notANumber},
        {5, "+5", "spessore giunti", "joint thickness", notAsTyped},
        {18, "1E3", "dmin", "dmin", notAsTyped},
        {25, "Infinity", "VSd1", "VSd1", notANumber},
        {16, "0x10", "c2", "c2", notANumber},
        {27, "--5", "eV1", "eV1", notANumber},
        {20, "NaN", "e1", "e1", notANumber}, // a lever arm not in use is no number either
    };
    for (const int lingua : {common::Italian, common::English}) {
        const bool it = lingua == common::Italian;
        Muratura& m = avvia(lingua, it ? RegionalFormat::italian() : RegionalFormat::english());
        quattro_barre(m);
        m.Command10.userClick();
        ASSERT_TRUE(m.Command4.visible());
        const std::vector<std::string> progetto = projectValues(program);
        const std::string NSd_acciaio = risultati().NSd_acciaio.text();
        ASSERT_FALSE(NSd_acciaio.empty());
        for (const auto& c : casi) {
            SCOPED_TRACE(std::to_string(c.riga) + " " + c.valore);
            apri(c.riga, c.valore, true);
            const std::string nome = std::string(it ? c.italiano : c.inglese) + " (" + c.valore + ")";
            const std::string motivo =
                c.fault == notANumber
                    ? (it ? " non è un numero." : " is not a number.")
                    : (it ? " non è scritto come la sua casella lo accetta: solo cifre, un punto o una "
                            "virgola e il segno meno davanti."
                          : " is not written as its box takes it: digits only, one point or comma and a "
                            "minus sign in front.");
            ASSERT_FALSE(services.messages().empty());
            EXPECT_EQ(services.messages().back().text,
                      (it ? "Il file selezionato non è un file di progetto valido. Il valore di "
                          : "The selected file is not a valid project file. The value of ") +
                          nome + motivo + "\n" + file.string());
            EXPECT_EQ(services.messages().back().title, it ? "Attenzione" : "Caution");
            EXPECT_EQ(projectValues(program), progetto);
            EXPECT_EQ(risultati().NSd_acciaio.text(), NSd_acciaio);
            EXPECT_TRUE(m.Command4.visible());
        }
        EXPECT_FALSE(services.answersLeft());
        program.unloadAll();
    }
}

// What the keys would write opens, and "Calcola" takes it as it takes a typed box: a comma is the
// files' decimal point, blanks around a value go, an empty box is asked for by name, and a number
// beyond what the calculation carries is named with its limit.
TEST_F(ProjectNumbers, ALineTheBoxWouldTakeOpens) {
    for (const int lingua : {common::Italian, common::English}) {
        const bool it = lingua == common::Italian;
        Muratura& m = avvia(lingua, it ? RegionalFormat::italian() : RegionalFormat::english());
        const std::size_t messaggi = services.messages().size();

        apri(22, "12,5");
        EXPECT_EQ(m.NSd.text(), "12.5");
        apri(22, "  7  ");
        EXPECT_EQ(m.NSd.text(), "7");
        apri(22, "-");
        EXPECT_EQ(m.NSd.text(), "-");
        // "1,000" opens as the point text its box held, which "Calcola" reads with the box's rule.
        apri(22, "1,000");
        EXPECT_EQ(m.NSd.text(), "1.000");
        EXPECT_EQ(services.messages().size(), messaggi);

        // A wall without its thickness: the request names h, and nothing is computed.
        apri(11, "");
        EXPECT_EQ(m.h.text(), "");
        m.Command10.userClick();
        EXPECT_TRUE(m.messaggio_verifica.caption().ends_with(it ? " Primo campo da completare: h."
                                                                : " First box to complete: h."))
            << m.messaggio_verifica.caption();
        EXPECT_FALSE(m.Command4.visible());
        EXPECT_EQ(services.messages().size(), messaggi);

        // A hundred meganewtons: typed, the box takes it, and "Calcola" names it.
        apri(22, "100000000");
        EXPECT_EQ(m.NSd.text(), "100000000");
        services.queueAnswer(services::Answer::Ok);
        m.Command10.userClick();
        ASSERT_EQ(services.messages().size(), messaggi + 1);
        EXPECT_EQ(services.messages().back().text,
                  it ? "Il valore di NSd (100000000) non può essere usato nel calcolo: in valore assoluto "
                       "non può superare 1.000.000 kN."
                     : "The value of NSd (100000000) cannot be used in the calculation: its magnitude may "
                       "not exceed 1,000,000 kN.");
        EXPECT_EQ(risultati().NSd_acciaio.text(), "");
        EXPECT_FALSE(services.answersLeft());
        program.unloadAll();
    }
}

} // namespace
} // namespace tenacor::testing
