// Helpers of the solver tests: a scratch working folder and the texts of "1.in" and the outputs.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace solver::test {

// A fresh working folder, removed with the object.
class TestFolder {
public:
    TestFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("elaboratore_test_" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    [[nodiscard]] std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    [[nodiscard]] bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

inline std::string readFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(SOLVER_FIXTURES_DIR) / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The input file with the type of its steel law replaced: law 3 (both signs) and law 7 (tension
// alone) give the same state where every rod is in tension.
inline std::string withSteelLaw(std::string text, const char* law) {
    const std::string heading = "\r\nACCIAIO\r\n";
    const std::size_t at = text.find(heading);
    const std::size_t end = at == std::string::npos ? at : text.find("\r\n", at + heading.size());
    if (end == std::string::npos) throw std::invalid_argument("no steel law in the input file");
    text.replace(at + heading.size(), end - at - heading.size(), law);
    return text;
}

inline std::string joinCrlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The stresses of "cur.out", one a line up to the line "sigmas" [N/mm2].
inline std::vector<double> stressesOf(const std::string& text) {
    std::istringstream lines(text);
    std::vector<double> stresses;
    std::string line;
    while (std::getline(lines, line) && line.find("sigmas") == std::string::npos)
        stresses.push_back(std::stod(line));
    return stresses;
}

struct Bar {
    double x;
    double y;
    double area;
};

// A section as the designer writes it: rectangle b x h from the origin, parabola-rectangle
// concrete, bilinear steel, no strips, tolerance 0.001, 100 divisions, mode 2. The steel law unless
// a case gives its own: 200000 up to 420 N/mm2, then 1370 N/mm2 of hardening to 0.08.
struct SectionCase {
    double b = 300.0;
    double h = 300.0;
    double fcd = 17.0;
    std::vector<std::string> steelLaw{"3", "0.0021", "200000", "0.08", "1370", "0", "0"};
    std::vector<Bar> bars;
    double axial = 0.0; // [N] compression positive
    double ex = 0.0;
    double ey = 0.0;
    double target = 0.0; // [Nmm]
    int mode = 2;
};

inline std::string number_text(double value) {
    std::ostringstream text;
    text.precision(15);
    text << value;
    return text.str();
}

inline std::string sectionText(const SectionCase& c) {
    std::vector<std::string> lines{"PROGRAMMA PRESSOFLESSIONE DEVIATA - FILE DI INPUT",
                                   " VERS.  2.1    TEST-CASE         01.01.07",
                                   "   ********************************    ",
                                   "N ",
                                   number_text(c.axial),
                                   "ex",
                                   number_text(c.ex),
                                   "ey",
                                   number_text(c.ey),
                                   "Numero di Vertici",
                                   "4",
                                   "N\xb0  X   Y",
                                   "1   0   0",
                                   "2   " + number_text(c.b) + "   0",
                                   "3   " + number_text(c.b) + "   " + number_text(c.h),
                                   "4   0   " + number_text(c.h),
                                   "5   0   0",
                                   "CLS",
                                   "6",
                                   "0.002",
                                   number_text(c.fcd),
                                   "0.0035",
                                   "0.0",
                                   "0.0",
                                   "0.0",
                                   "ACCIAIO"};
    lines.insert(lines.end(), c.steelLaw.begin(), c.steelLaw.end());
    lines.insert(lines.end(), {"FERRI", " " + std::to_string(c.bars.size()) + " ", " X      Y    AREA"});
    for (const Bar& bar : c.bars) {
        lines.push_back(number_text(bar.x) + "   " + number_text(bar.y) + "   " + number_text(bar.area));
    }
    lines.insert(lines.end(), {"FIBRA", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "Tolleranza", "0.001", "nd",
                               " 100 ", " " + std::to_string(c.mode) + " ", number_text(c.target), " 0 "});
    return joinCrlf(lines);
}

} // namespace solver::test
