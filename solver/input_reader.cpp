#include "input_reader.h"

#include "input_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace solver {
namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A real in list-directed form: optional sign, digits with at most one point (".5", "250.",
// "-.500"), optional exponent with E, D or Q, or a bare signed exponent ("1.0+5").
std::optional<double> parseReal(std::string_view text) {
    std::string normal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    int mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        normal += text[i++];
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        normal += text[i++];
        while (i < text.size() && isDigit(text[i])) {
            normal += text[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size()) {
        const char c = text[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') {
            ++i;
        } else if (c != '+' && c != '-') {
            return std::nullopt;
        }
        normal += 'E';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
        int exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            normal += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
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
std::optional<long> parseInteger(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (!isDigit(text[k])) return std::nullopt;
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
    void fixedLine(const char* item) {
        if (next_ >= lines_.size()) throw endOfFile(item);
        ++next_;
    }

    // A label: only its first word is read and nothing of it is compared.
    void label(const char* item) {
        const std::vector<std::string_view> tokens = tokensOfNextLine(item);
        (void)tokens;
    }

    std::vector<double> reals(int count, const std::string& item) {
        std::vector<double> values;
        for (const std::string_view token : tokens(count, item)) {
            const std::optional<double> value = parseReal(token);
            if (!value) throw badValue("NUMERO REALE", token, item);
            values.push_back(*value);
        }
        return values;
    }
    double real(const std::string& item) { return reals(1, item).front(); }

    // One read of an integer followed by reals (a numbered row).
    std::vector<double> numbered_row(int realCount, const std::string& item) {
        const std::vector<std::string_view> row = tokens(1 + realCount, item);
        if (!parseInteger(row.front())) throw badValue("NUMERO INTERO", row.front(), item);
        std::vector<double> values;
        for (std::size_t k = 1; k < row.size(); ++k) {
            const std::optional<double> value = parseReal(row[k]);
            if (!value) throw badValue("NUMERO REALE", row[k], item);
            values.push_back(*value);
        }
        return values;
    }

    long integer(const std::string& item) {
        const std::string_view token = tokens(1, item).front();
        const std::optional<long> value = parseInteger(token);
        if (!value) throw badValue("NUMERO INTERO", token, item);
        return *value;
    }

    [[nodiscard]] std::size_t currentLine() const { return next_; }

private:
    std::vector<std::string_view> split(std::string_view line) const {
        std::vector<std::string_view> result;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && isSeparator(line[i]))
                ++i;
            const std::size_t start = i;
            while (i < line.size() && !isSeparator(line[i]))
                ++i;
            if (i > start) result.push_back(line.substr(start, i - start));
        }
        return result;
    }

    std::vector<std::string_view> tokensOfNextLine(const std::string& item) {
        while (next_ < lines_.size()) {
            std::vector<std::string_view> found = split(lines_[next_++]);
            if (!found.empty()) return found;
        }
        throw endOfFile(item);
    }

    std::vector<std::string_view> tokens(int count, const std::string& item) {
        std::vector<std::string_view> taken;
        while (static_cast<int>(taken.size()) < count) {
            for (const std::string_view token : tokensOfNextLine(item)) {
                if (static_cast<int>(taken.size()) < count) taken.push_back(token);
            }
        }
        return taken;
    }

    ReadFailure endOfFile(const std::string& item) const { return {"FILE 1.in INCOMPLETO: MANCA " + item}; }
    ReadFailure badValue(const char* kind, std::string_view token, const std::string& item) const {
        return {"RIGA " + std::to_string(next_) + " DEL FILE 1.in: ATTESO UN " + kind + " PER " + item +
                ", LETTO \"" + std::string(token) + "\""};
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

std::string numbered(const char* name, long number) {
    return std::string(name) + " " + std::to_string(number);
}

// Physical bounds of the values: far beyond anything a base plate of the designer reaches
// (coordinates to 1.5e6 mm, forces to 1e9 N, moments to about 1e15 N mm, strains below 0.2,
// moduli of 200000 N/mm2), and within them every sum and product the solver forms is a finite
// number that its output fields can hold.
struct Bounds {
    double low;
    double high;
    const char* unit;
};
constexpr Bounds kAxialForce{-1e12, 1e12, " N"};
constexpr Bounds kEccentricity{-1e18, 1e18, ""};
constexpr Bounds kCoordinate{-1e7, 1e7, " mm"};
constexpr Bounds kStrain{-1.0, 1.0, ""};
constexpr Bounds kStress{-1e7, 1e7, " N/mm2"};
constexpr Bounds kSteelArea{0.0, 1e6, " mm2"};
constexpr Bounds kThickness{0.0, 1e6, " mm"};
constexpr Bounds kTolerance{1e-9, 0.1, ""};
constexpr Bounds kMoment{-1e18, 1e18, " Nmm"};
// The outline: each side of its box at least a thousandth of a millimetre, and its area at least
// a millionth of a square millimetre.
constexpr double kSmallestSide = 1e-3; // [mm]
constexpr double kSmallestArea = 1e-6; // [mm2]
// A nil N stands for itself; any other N is at least 1e-30 N: far below any force that matters,
// yet far above the subnormal values whose squares and quotients the search cannot carry.
constexpr double kSmallestForce = 1e-30; // [N]

std::string shortNumber(double value) {
    std::ostringstream text;
    text.precision(6);
    text << value;
    std::string result = text.str();
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

ReadFailure beyond(const std::string& item, double value, const Bounds& bounds) {
    return {item + " = " + shortNumber(value) + bounds.unit + " FUORI DAI LIMITI FISICI (DA " +
            shortNumber(bounds.low) + " A " + shortNumber(bounds.high) + bounds.unit + ")"};
}

double within(double value, const Bounds& bounds, const std::string& item) {
    if (!(value >= bounds.low && value <= bounds.high)) throw beyond(item, value, bounds);
    return value;
}

// Entries 2, 4 and 6 of every material row are strains, entries 3, 5 and 7 moduli or strengths;
// entry 1, the law type, only chooses.
double materialEntry(double value, int entry, const std::string& item) {
    if (entry == 1) return value;
    return within(value, entry % 2 == 0 ? kStrain : kStress, item);
}

// Which side of the line a -> b the point c lies on: +1 left, -1 right, 0 on it.
int sideOf(const Point& a, const Point& b, const Point& c) {
    const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return cross > 0.0 ? 1 : (cross < 0.0 ? -1 : 0);
}

// Whether the segments p and q share a point, crossing or touching.
bool segmentsMeet(const Point& p1, const Point& p2, const Point& q1, const Point& q2) {
    auto withinBox = [](const Point& a, const Point& b, const Point& c) {
        return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
               c.y <= std::max(a.y, b.y);
    };
    const int d1 = sideOf(q1, q2, p1);
    const int d2 = sideOf(q1, q2, p2);
    const int d3 = sideOf(p1, p2, q1);
    const int d4 = sideOf(p1, p2, q2);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && withinBox(q1, q2, p1)) || (d2 == 0 && withinBox(q1, q2, p2)) ||
           (d3 == 0 && withinBox(p1, p2, q1)) || (d4 == 0 && withinBox(p1, p2, q2));
}

// The concrete is integrated over the outline with the sign of its turn: an outline that crosses
// or touches itself would count a lobe against another, so it must be a simple polygon. Two sides
// that are not neighbours may not meet (a side of no length, a repeated vertex, is left out, and
// the sides on either side of it are neighbours).
void checkSimpleOutline(const std::vector<Point>& polygon) {
    std::vector<std::size_t> sides; // side k runs from vertex k to vertex k + 1 (0-based)
    for (std::size_t k = 0; k + 1 < polygon.size(); ++k) {
        if (polygon[k].x != polygon[k + 1].x || polygon[k].y != polygon[k + 1].y) sides.push_back(k);
    }
    const std::size_t n = sides.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // the last side meets the first at vertex 1
            const std::size_t a = sides[i];
            const std::size_t b = sides[j];
            if (segmentsMeet(polygon[a], polygon[a + 1], polygon[b], polygon[b + 1])) {
                throw ReadFailure{
                    "I LATI " + std::to_string(a + 1) + " E " + std::to_string(b + 1) +
                    " DEL POLIGONO SI INCONTRANO: IL CONTORNO DEVE ESSERE UN POLIGONO SEMPLICE"};
            }
        }
    }
}

void checkOutline(const std::vector<Point>& polygon) {
    double xmin = polygon.front().x;
    double xmax = xmin;
    double ymin = polygon.front().y;
    double ymax = ymin;
    double twiceArea = 0.0;
    for (std::size_t i = 0; i + 1 < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[i + 1];
        twiceArea += a.x * b.y - b.x * a.y;
        xmin = std::min(xmin, b.x);
        xmax = std::max(xmax, b.x);
        ymin = std::min(ymin, b.y);
        ymax = std::max(ymax, b.y);
    }
    if (twiceArea == 0.0) throw ReadFailure{"IL POLIGONO HA AREA NULLA"};
    if (xmax - xmin < kSmallestSide || ymax - ymin < kSmallestSide) {
        throw ReadFailure{"IL POLIGONO MISURA " + shortNumber(xmax - xmin) + " x " +
                          shortNumber(ymax - ymin) + " mm, UN LATO SOTTO IL LIMITE FISICO DI " +
                          shortNumber(kSmallestSide) + " mm"};
    }
    if (std::abs(twiceArea) / 2.0 < kSmallestArea) {
        throw ReadFailure{"L'AREA DEL POLIGONO = " + shortNumber(std::abs(twiceArea) / 2.0) +
                          " mm2 SOTTO IL LIMITE FISICO DI " + shortNumber(kSmallestArea) + " mm2"};
    }
    checkSimpleOutline(polygon);
}

ReadFailure outOfRange(const char* what, long value, long low, long high) {
    return {std::string(what) + " " + std::to_string(value) + " FUORI DAI LIMITI (DA " + std::to_string(low) +
            " A " + std::to_string(high) + ")"};
}

InputModel readModel(LineCursor& cursor) {
    InputModel model;
    cursor.fixedLine("LA RIGA DEL TITOLO");
    cursor.fixedLine("LA RIGA DELLA VERSIONE");
    cursor.fixedLine("LA RIGA DI ASTERISCHI");
    cursor.label("L'ETICHETTA \"N\"");
    model.axialForce = within(cursor.real("LO SFORZO NORMALE N"), kAxialForce, "LO SFORZO NORMALE N");
    if (model.axialForce != 0.0 && std::abs(model.axialForce) < kSmallestForce) {
        throw ReadFailure{"LO SFORZO NORMALE N = " + shortNumber(model.axialForce) +
                          " N SOTTO IL LIMITE FISICO DI " + shortNumber(kSmallestForce) + " N (O ZERO)"};
    }
    cursor.label("L'ETICHETTA \"ex\"");
    model.ex = within(cursor.real("L'ECCENTRICITA' ex"), kEccentricity, "L'ECCENTRICITA' ex");
    cursor.label("L'ETICHETTA \"ey\"");
    model.ey = within(cursor.real("L'ECCENTRICITA' ey"), kEccentricity, "L'ECCENTRICITA' ey");
    cursor.label("L'ETICHETTA \"Numero di Vertici\"");

    const long vertexCount = cursor.integer("IL NUMERO DI VERTICI");
    if (vertexCount < 3 || vertexCount > kMaxVertices) {
        throw outOfRange("NUMERO DI VERTICI", vertexCount, 3, kMaxVertices);
    }
    cursor.label("L'ETICHETTA DEI VERTICI");
    for (long i = 1; i <= vertexCount + 1; ++i) {
        const std::vector<double> xy = cursor.numbered_row(2, numbered("IL VERTICE", i) + " (NUMERO, X, Y)");
        model.polygon.push_back({within(xy[0], kCoordinate, numbered("X DEL VERTICE", i)),
                                 within(xy[1], kCoordinate, numbered("Y DEL VERTICE", i))});
    }
    const Point& first = model.polygon.front();
    const Point& closing = model.polygon.back();
    if (first.x != closing.x || first.y != closing.y) {
        throw ReadFailure{"POLIGONO NON CHIUSO: IL VERTICE " + std::to_string(vertexCount + 1) +
                          " DEVE RIPETERE IL VERTICE 1"};
    }
    checkOutline(model.polygon);

    cursor.label("L'ETICHETTA \"CLS\"");
    for (int k = 1; k <= 7; ++k) {
        const std::string item = numbered("IL VALORE DEL CLS", k);
        model.tabella_materiali.concrete().entry(k) = materialEntry(cursor.real(item), k, item);
    }
    cursor.fixedLine("L'ETICHETTA \"ACCIAIO\"");
    for (int k = 1; k <= 7; ++k) {
        const std::string item = numbered("IL VALORE DELL'ACCIAIO", k);
        model.tabella_materiali.steel().entry(k) = materialEntry(cursor.real(item), k, item);
    }

    cursor.label("L'ETICHETTA \"FERRI\"");
    const long steelCount = cursor.integer("IL NUMERO DI FERRI");
    if (steelCount < 0 || steelCount > kMaxSteelPoints) {
        throw outOfRange("NUMERO DI FERRI", steelCount, 0, kMaxSteelPoints);
    }
    cursor.label("L'ETICHETTA DEI FERRI");
    for (long j = 1; j <= steelCount; ++j) {
        const std::vector<double> row = cursor.reals(3, numbered("IL FERRO", j) + " (X, Y, AREA)");
        model.steelPoints.push_back({within(row[0], kCoordinate, numbered("X DEL FERRO", j)),
                                     within(row[1], kCoordinate, numbered("Y DEL FERRO", j)),
                                     within(row[2], kSteelArea, numbered("L'AREA DEL FERRO", j))});
    }

    cursor.label("L'ETICHETTA \"FIBRA\"");
    model.stripSwitch = static_cast<int>(cursor.integer("L'ATTIVAZIONE DELLE FIBRE"));
    const long stripCount = cursor.integer("IL NUMERO DI FIBRE");
    if (stripCount < 0 || stripCount > kMaxStrips) {
        throw outOfRange("NUMERO DI FIBRE", stripCount, 0, kMaxStrips);
    }
    for (long s = 1; s <= stripCount; ++s) {
        const std::string item = numbered("LA FIBRA", s);
        Strip strip;
        strip.thickness =
            within(cursor.real(item + " (SPESSORE)"), kThickness, numbered("LO SPESSORE DELLA FIBRA", s));
        const std::vector<double> start = cursor.reals(2, item + " (X1, Y1)");
        const std::vector<double> end = cursor.reals(2, item + " (X2, Y2)");
        strip.start = {within(start[0], kCoordinate, numbered("X1 DELLA FIBRA", s)),
                       within(start[1], kCoordinate, numbered("Y1 DELLA FIBRA", s))};
        strip.end = {within(end[0], kCoordinate, numbered("X2 DELLA FIBRA", s)),
                     within(end[1], kCoordinate, numbered("Y2 DELLA FIBRA", s))};
        model.strips.push_back(strip);
    }
    for (int k = 1; k <= 3; ++k) {
        const std::string item = numbered("IL VALORE DEL LEGAME DELLE FIBRE", k);
        model.tabella_materiali.strip().entry(k) = materialEntry(cursor.real(item), k, item);
    }

    cursor.label("L'ETICHETTA \"Tolleranza\"");
    model.tolerance = cursor.real("LA TOLLERANZA");
    if (!(model.tolerance > 0.0)) throw ReadFailure{"LA TOLLERANZA DEVE ESSERE POSITIVA"};
    within(model.tolerance, kTolerance, "LA TOLLERANZA");
    cursor.label("L'ETICHETTA \"nd\"");
    const long divisions = cursor.integer("IL NUMERO DI SUDDIVISIONI nd");
    if (divisions < 1 || divisions > kMaxGridDivisions) {
        throw outOfRange("NUMERO DI SUDDIVISIONI nd", divisions, 1, kMaxGridDivisions);
    }
    model.gridDivisions = static_cast<int>(divisions);
    const long mode = cursor.integer("IL MODO DI ANALISI");
    if (mode < 1 || mode > 3) throw outOfRange("MODO DI ANALISI", mode, 1, 3);
    model.modo_analisi = static_cast<int>(mode);
    model.targetMoment = within(cursor.real("IL MOMENTO OBIETTIVO"), kMoment, "IL MOMENTO OBIETTIVO");
    return model;
}

} // namespace

ReadResult readInput(std::istream& in) {
    LineCursor cursor(in);
    try {
        return readModel(cursor);
    } catch (const ReadFailure& failure) {
        return InputError{"ERRORE NEI DATI DI INGRESSO: " + failure.message};
    }
}

ReadResult readInputFile(const std::filesystem::path& file) {
    const InputBytes bytes = readInputBytes(file);
    if (const InputFileRefusal* refusal = std::get_if<InputFileRefusal>(&bytes))
        return InputError{refusal->message};
    const std::string& text = std::get<std::string>(bytes);
    // The designer ends every line, the last one too: a last value without a line end after it is
    // a file cut while it was written, whose value may have lost digits ("1000" read as "10").
    // Blanks after the last line end are no value.
    const std::size_t lastValue = text.find_last_not_of(" \t\r\n");
    if (lastValue != std::string::npos && text.find('\n', lastValue) == std::string::npos)
        return InputError{"ERRORE: IL FILE DI INGRESSO 1.in E' TRONCATO: L'ULTIMA RIGA NON TERMINA CON "
                          "IL FINE RIGA"};
    std::istringstream in(text);
    return readInput(in);
}

} // namespace solver
