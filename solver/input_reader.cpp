#include "input_reader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace elaboratore {
namespace {

bool is_separator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A real in list-directed form: optional sign, digits with at most one point (".5", "250.",
// "-.500"), optional exponent with E, D or Q, or a bare signed exponent ("1.0+5").
std::optional<double> parse_real(std::string_view text) {
    std::string normal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    int mantissa_digits = 0;
    while (i < text.size() && is_digit(text[i])) {
        normal += text[i++];
        ++mantissa_digits;
    }
    if (i < text.size() && text[i] == '.') {
        normal += text[i++];
        while (i < text.size() && is_digit(text[i])) {
            normal += text[i++];
            ++mantissa_digits;
        }
    }
    if (mantissa_digits == 0) return std::nullopt;
    if (i < text.size()) {
        const char c = text[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') {
            ++i;
        } else if (c != '+' && c != '-') {
            return std::nullopt;
        }
        normal += 'E';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
        int exponent_digits = 0;
        while (i < text.size() && is_digit(text[i])) {
            normal += text[i++];
            ++exponent_digits;
        }
        if (exponent_digits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // Read with a point whatever the process locale.
    if (!normal.empty() && normal[0] == '+') normal.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// An integer item is a whole number without a decimal point.
std::optional<long> parse_integer(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (!is_digit(text[k])) return std::nullopt;
    }
    if (text.size() - i > 9) return std::nullopt; // far beyond any count the tables hold
    return std::strtol(std::string(text).c_str(), nullptr, 10);
}

struct ReadFailure {
    std::string message;
};

// Walks the lines of the file the way a list-directed read does: every read starts on a new
// line, blank lines are passed over, values that a read does not need are dropped with the
// rest of their line, and a read that needs more values goes on to the next lines.
class LineCursor {
public:
    explicit LineCursor(std::istream& in) {
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(std::move(line));
        }
    }

    // A fixed-format read of the first characters of a line: takes the next line as it is.
    void fixed_line(const char* item) {
        if (next_ >= lines_.size()) throw end_of_file(item);
        ++next_;
    }

    // A label: only its first word is read and nothing of it is compared.
    void label(const char* item) {
        const std::vector<std::string_view> tokens = tokens_of_next_line(item);
        (void)tokens;
    }

    std::vector<double> reals(int count, const std::string& item) {
        std::vector<double> values;
        for (const std::string_view token : tokens(count, item)) {
            const std::optional<double> value = parse_real(token);
            if (!value) throw bad_value("NUMERO REALE", token, item);
            values.push_back(*value);
        }
        return values;
    }
    double real(const std::string& item) { return reals(1, item).front(); }

    // One read of an integer followed by reals (a numbered row).
    std::vector<double> numbered_row(int real_count, const std::string& item) {
        const std::vector<std::string_view> row = tokens(1 + real_count, item);
        if (!parse_integer(row.front())) throw bad_value("NUMERO INTERO", row.front(), item);
        std::vector<double> values;
        for (std::size_t k = 1; k < row.size(); ++k) {
            const std::optional<double> value = parse_real(row[k]);
            if (!value) throw bad_value("NUMERO REALE", row[k], item);
            values.push_back(*value);
        }
        return values;
    }

    long integer(const std::string& item) {
        const std::string_view token = tokens(1, item).front();
        const std::optional<long> value = parse_integer(token);
        if (!value) throw bad_value("NUMERO INTERO", token, item);
        return *value;
    }

    [[nodiscard]] std::size_t current_line() const { return next_; }

private:
    std::vector<std::string_view> split(std::string_view line) const {
        std::vector<std::string_view> result;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && is_separator(line[i]))
                ++i;
            const std::size_t start = i;
            while (i < line.size() && !is_separator(line[i]))
                ++i;
            if (i > start) result.push_back(line.substr(start, i - start));
        }
        return result;
    }

    std::vector<std::string_view> tokens_of_next_line(const std::string& item) {
        while (next_ < lines_.size()) {
            std::vector<std::string_view> found = split(lines_[next_++]);
            if (!found.empty()) return found;
        }
        throw end_of_file(item);
    }

    std::vector<std::string_view> tokens(int count, const std::string& item) {
        std::vector<std::string_view> taken;
        while (static_cast<int>(taken.size()) < count) {
            for (const std::string_view token : tokens_of_next_line(item)) {
                if (static_cast<int>(taken.size()) < count) taken.push_back(token);
            }
        }
        return taken;
    }

    ReadFailure end_of_file(const std::string& item) const { return {"FILE 1.in INCOMPLETO: MANCA " + item}; }
    ReadFailure bad_value(const char* kind, std::string_view token, const std::string& item) const {
        return {"RIGA " + std::to_string(next_) + " DEL FILE 1.in: ATTESO UN " + kind + " PER " + item +
                ", LETTO \"" + std::string(token) + "\""};
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

std::string numbered(const char* name, long number) {
    return std::string(name) + " " + std::to_string(number);
}

ReadFailure out_of_range(const char* what, long value, long low, long high) {
    return {std::string(what) + " " + std::to_string(value) + " FUORI DAI LIMITI (DA " + std::to_string(low) +
            " A " + std::to_string(high) + ")"};
}

InputModel read_model(LineCursor& cursor) {
    InputModel model;
    cursor.fixed_line("LA RIGA DEL TITOLO");
    cursor.fixed_line("LA RIGA DELLA VERSIONE");
    cursor.fixed_line("LA RIGA DI ASTERISCHI");
    cursor.label("L'ETICHETTA \"N\"");
    model.axialForce = cursor.real("LO SFORZO NORMALE N");
    cursor.label("L'ETICHETTA \"ex\"");
    model.ex = cursor.real("L'ECCENTRICITA' ex");
    cursor.label("L'ETICHETTA \"ey\"");
    model.ey = cursor.real("L'ECCENTRICITA' ey");
    cursor.label("L'ETICHETTA \"Numero di Vertici\"");

    const long vertexCount = cursor.integer("IL NUMERO DI VERTICI");
    if (vertexCount < 3 || vertexCount > kMaxVertices) {
        throw out_of_range("NUMERO DI VERTICI", vertexCount, 3, kMaxVertices);
    }
    cursor.label("L'ETICHETTA DEI VERTICI");
    for (long i = 1; i <= vertexCount + 1; ++i) {
        const std::vector<double> xy = cursor.numbered_row(2, numbered("IL VERTICE", i) + " (NUMERO, X, Y)");
        model.polygon.push_back({xy[0], xy[1]});
    }
    const Point& first = model.polygon.front();
    const Point& closing = model.polygon.back();
    if (first.x != closing.x || first.y != closing.y) {
        throw ReadFailure{"POLIGONO NON CHIUSO: IL VERTICE " + std::to_string(vertexCount + 1) +
                          " DEVE RIPETERE IL VERTICE 1"};
    }

    cursor.label("L'ETICHETTA \"CLS\"");
    for (int k = 1; k <= 7; ++k) {
        model.tabella_materiali.concrete().entry(k) = cursor.real(numbered("IL VALORE DEL CLS", k));
    }
    cursor.fixed_line("L'ETICHETTA \"ACCIAIO\"");
    for (int k = 1; k <= 7; ++k) {
        model.tabella_materiali.steel().entry(k) = cursor.real(numbered("IL VALORE DELL'ACCIAIO", k));
    }

    cursor.label("L'ETICHETTA \"FERRI\"");
    const long steel_count = cursor.integer("IL NUMERO DI FERRI");
    if (steel_count < 0 || steel_count > kMaxSteelPoints) {
        throw out_of_range("NUMERO DI FERRI", steel_count, 0, kMaxSteelPoints);
    }
    cursor.label("L'ETICHETTA DEI FERRI");
    for (long j = 1; j <= steel_count; ++j) {
        const std::vector<double> row = cursor.reals(3, numbered("IL FERRO", j) + " (X, Y, AREA)");
        model.steelPoints.push_back({row[0], row[1], row[2]});
    }

    cursor.label("L'ETICHETTA \"FIBRA\"");
    model.stripSwitch = static_cast<int>(cursor.integer("L'ATTIVAZIONE DELLE FIBRE"));
    const long strip_count = cursor.integer("IL NUMERO DI FIBRE");
    if (strip_count < 0 || strip_count > kMaxStrips) {
        throw out_of_range("NUMERO DI FIBRE", strip_count, 0, kMaxStrips);
    }
    for (long s = 1; s <= strip_count; ++s) {
        const std::string item = numbered("LA FIBRA", s);
        Strip strip;
        strip.thickness = cursor.real(item + " (SPESSORE)");
        const std::vector<double> start = cursor.reals(2, item + " (X1, Y1)");
        const std::vector<double> end = cursor.reals(2, item + " (X2, Y2)");
        strip.start = {start[0], start[1]};
        strip.end = {end[0], end[1]};
        model.strips.push_back(strip);
    }
    for (int k = 1; k <= 3; ++k) {
        model.tabella_materiali.strip().entry(k) =
            cursor.real(numbered("IL VALORE DEL LEGAME DELLE FIBRE", k));
    }

    cursor.label("L'ETICHETTA \"Tolleranza\"");
    model.tolerance = cursor.real("LA TOLLERANZA");
    if (!(model.tolerance > 0.0)) throw ReadFailure{"LA TOLLERANZA DEVE ESSERE POSITIVA"};
    cursor.label("L'ETICHETTA \"nd\"");
    const long divisions = cursor.integer("IL NUMERO DI SUDDIVISIONI nd");
    if (divisions < 1 || divisions > kMaxGridDivisions) {
        throw out_of_range("NUMERO DI SUDDIVISIONI nd", divisions, 1, kMaxGridDivisions);
    }
    model.gridDivisions = static_cast<int>(divisions);
    const long mode = cursor.integer("IL MODO DI ANALISI");
    if (mode < 1 || mode > 3) throw out_of_range("MODO DI ANALISI", mode, 1, 3);
    model.modo_analisi = static_cast<int>(mode);
    model.targetMoment = cursor.real("IL MOMENTO OBIETTIVO");
    return model;
}

} // namespace

ReadResult readInput(std::istream& in) {
    LineCursor cursor(in);
    try {
        return read_model(cursor);
    } catch (const ReadFailure& failure) {
        return InputError{"ERRORE NEI DATI DI INGRESSO: " + failure.message};
    }
}

ReadResult readInputFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return InputError{"ERRORE: IMPOSSIBILE APRIRE IL FILE DI INGRESSO 1.in"};
    return readInput(in);
}

} // namespace elaboratore
