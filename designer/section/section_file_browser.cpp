/*
 * Lets the user pick a section file and loads it into the outline, concrete, steel and steel-point
 * windows. `changeFolder` rebuilds the unit, folder and file lists from one folder; a click on a
 * file starts `readChosenFile`. The text is split into items by `listItems`, and `readSectionFile`
 * walks them strictly by position, checking numbers but keeping them as strings. The windows are
 * written only after the whole walk has succeeded, and `asText` then gives each number its final
 * form.
 */
#include "section_file_browser.h"

#include "common/file_read.h"
#include "common/language.h"
#include "common/number_text.h"
#include "common/warning_box.h"
#include "designer/section/kernel/plate_section.h"
#include "material_windows.h"
#include "outline_window.h"
#include "steel_points_window.h"
#include "table_editing.h"

#include <algorithm>
#include <cmath>

namespace tenacor::designer::section {

using namespace tenacor::forms;
namespace fs = std::filesystem;

namespace {

// Items end at a comma or a line end; quotes around an item and blanks around it go.
std::vector<std::string> listItems(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    // Inside quotes, commas and line breaks belong to the item: 1,"a,b" gives the two items 1 and
    // a,b.
    bool quoted = false;
    auto close = [&] {
        const auto start = item.find_first_not_of(" \t");
        const auto fine = item.find_last_not_of(" \t");
        // Blanks go before the quotes do, so blanks inside the quotes are kept. The size test
        // below keeps a lone quote from counting as a pair.
        std::string clean = start == std::string::npos ? "" : item.substr(start, fine - start + 1);
        if (clean.size() >= 2 && clean.front() == '"' && clean.back() == '"')
            clean = clean.substr(1, clean.size() - 2);
        items.push_back(clean);
        item.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        // Empty items are kept, because the reader counts positions: "a,,b" gives three items, and
        // a comma just before a line end adds an empty one.
        if (!quoted && (c == ',' || c == '\n')) {
            close();
            continue;
        }
        // Makes files with CR LF line ends read like those with LF alone.
        if (c == '\r') continue;
        item += c;
    }
    // Text that ends with a separator gets no extra empty item.
    if (!item.empty()) close();
    return items;
}

// One reading for the check and for the load: the whole item with a point and without grouping.
// A quoted "3,000" (3000 with a separator, or 3 with a decimal comma) and a count "4,5" read two
// ways and are no numbers here.
std::optional<double> value(const std::string& text) {
    return common::boxValue(text);
}

bool number(const std::string& text) {
    return value(text).has_value();
}

// A number as the windows keep it; only items that passed `numero` come here.
std::string asText(const std::string& text) {
    return numberText(value(text).value_or(0));
}

} // namespace

Apri::Apri(Program& program) : Form(program, Name) {
    setCaption("Apri");
    setBorderStyle(BorderStyle::Sizable);
    move(0, 0, 4050, 5070);
    changeFolder(program.services().programFolder());
    unit.Click += [this] {
        // One file system with one root: the only drive there is leads to its root.
        const fs::path root = folder_.root_path();
        if (unit.text() != root.string()) {
            services::MessageRequest request;
            request.text = "Unità non disponibile: " + unit.text();
            this->program().services().messageBox(request);
        }
        // Rebuilding the lists for the same folder puts the unit box back to the root after a
        // refused choice.
        changeFolder(folder_);
    };
    folders.Click += [this] {
        if (folders.listIndex() < 0) return;
        // Entry 0 is the root and each later entry one step down. With "/", "a", "b", "c" in the
        // list, choosing "b" (index 2) gives /a/b. The path is put together before `changeFolder`
        // clears the list it is read from.
        fs::path choice = folder_.root_path();
        for (int i = 1; i <= folders.listIndex(); ++i)
            choice /= folders.list(i);
        changeFolder(choice);
    };
    file_sezione.Click += [this] { readChosenFile(); };
}

void Apri::changeFolder(const fs::path& directory) {
    folder_ = directory;
    unit.clear();
    unit.addItem(folder_.root_path().string());
    unit.selectQuietly(0);
    folders.clear();
    folders.addItem(folder_.root_path().string());
    // A path that ends in a separator yields an empty last part, which would otherwise show as a
    // blank folder.
    for (const fs::path& part : folder_.relative_path())
        if (!part.empty()) folders.addItem(part.string());
    folders.selectQuietly(folders.listCount() - 1);
    file_sezione.clear();
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty file list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".bi")
            names.push_back(entry.path().filename().string());
    // The directory iterator promises no order. The extension test above is case-sensitive, so a
    // name ending in ".BI" is not listed.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        file_sezione.addItem(name);
}

fs::path cartella_lavoro(Program& program) {
    return program.form<Apri>().cartella_lavoro();
}

// Stops at the first item that is absent or not acceptable and returns its error without a
// section. With n vertices and m bars the walk takes 40 + 3n + 4m items: 68 for four of each.
// Items left after that are ignored.
SectionReading readSectionFile(const std::string& text) {
    const std::vector<std::string> items = listItems(text);
    std::size_t i = 0;
    std::string error;
    // Hands out the next item and moves on. On failure it fills `error`, which the caller has to
    // return at once, before another call can overwrite it.
    auto take = [&](bool numeric) -> std::optional<std::string> {
        if (i >= items.size()) {
            error = "il file finisce prima del previsto";
            return std::nullopt;
        }
        const std::string& item = items[i++];
        if (numeric && !number(item)) {
            error = "\"" + item + "\" non è un numero";
            return std::nullopt;
        }
        return item;
    };
    // Skipped items may hold any text but have to be present, or the positions after them would
    // shift.
    auto skip = [&](int howMany) {
        for (int k = 0; k < howMany; ++k)
            if (!take(false)) return false;
        return true;
    };
    SectionFile s;
    if (!skip(8)) return {std::nullopt, error}; // title, labels and values the system does not use
    const auto nv = take(true);
    if (!nv) return {std::nullopt, error};
    s.n_vertici = *nv;
    const double n = value(*nv).value_or(-1);
    // Keeps the cast and the loop below within range: 99 passes, while 100, -1 and 4.5 are
    // refused.
    if (n < 0 || n > vertici::maxVertices || n != std::floor(n))
        return {std::nullopt, "numero di vertici non valido: " + *nv};
    if (!skip(2)) return {std::nullopt, error};
    for (int v = 0; v < static_cast<int>(n); ++v) {
        // A vertex is three numbers; the first has to be a number but is not kept.
        if (!take(true)) return {std::nullopt, error};
        const auto x = take(true);
        // Y is taken only if X was good, so the error stays that of X and testing `y` covers both.
        const auto y = x ? take(true) : std::nullopt;
        if (!y) return {std::nullopt, error};
        s.vertici.emplace_back(*x, *y);
    }
    if (!skip(3)) return {std::nullopt, error}; // the closing vertex
    for (int k = 0; k < 7; ++k) {
        const auto item = take(true);
        if (!item) return {std::nullopt, error};
        s.legame_cls.push_back(*item);
    }
    if (!skip(1)) return {std::nullopt, error};
    for (int k = 0; k < 7; ++k) {
        // Positions 3 and 6 may hold any text and are dropped, so the five kept values come from
        // positions 0, 1, 2, 4 and 5.
        const bool kept = k != 3 && k != 6;
        const auto item = take(kept);
        if (!item) return {std::nullopt, error};
        if (kept) s.legame_acciaio.push_back(*item);
    }
    if (!skip(1)) return {std::nullopt, error};
    const auto nb = take(true);
    if (!nb) return {std::nullopt, error};
    s.n_barre = *nb;
    const double m = value(*nb).value_or(-1);
    // Same test as for the vertices; it bounds the loop that reads the bars.
    if (m < 0 || m > Acciaio::maxBars || m != std::floor(m))
        return {std::nullopt, "numero di barre non valido: " + *nb};
    if (!skip(1)) return {std::nullopt, error};
    for (int b = 0; b < static_cast<int>(m); ++b) {
        // A bar is four numbers: the first is checked and dropped, the other three go to table
        // columns 1 to 3.
        if (!take(true)) return {std::nullopt, error};
        std::array<std::string, 3> point;
        for (std::string& value : point) {
            const auto item = take(true);
            if (!item) return {std::nullopt, error};
            value = *item;
        }
        s.bars.push_back(point);
    }
    if (!skip(6)) return {std::nullopt, error}; // labels and values the system does not use
    const auto u1 = take(false);
    const auto u2 = u1 ? take(false) : std::nullopt;
    if (!u2) return {std::nullopt, error};
    // The comma inside the unit text split it into two items; they are joined again here, without
    // the blanks that stood around it.
    s.unita_misura = *u1 + "," + *u2;
    return {s, {}};
}

void Apri::readChosenFile() {
    if (file_sezione.listIndex() < 0) return;
    const fs::path path = folder_ / file_sezione.list(file_sezione.listIndex());
    const common::FileBytes text = common::readWholeFile(path);
    Program& p = program();
    const SectionReading reading =
        text ? readSectionFile(text.value())
             : SectionReading{std::nullopt, text.error().text(common::warnsInItalian(common::lingua(p)))};
    // From here on only locals and the program are used, since the browser window has been
    // unloaded.
    p.unload(*this);
    // A file that cannot be read whole changes none of the section windows.
    if (!reading.sectionFile) {
        common::showWarning(p, common::warningText(common::lingua(p), "File di sezione non valido (",
                                                   "Section file not valid (") +
                                   path.filename().string() + "): " + reading.error);
        return;
    }
    const SectionFile& s = *reading.sectionFile;
    auto& outline = p.form<vertici>();
    // This write can raise Change, which may size the table or, with the rectangle selected, fill
    // it with corners. Sizing and filling therefore come after it, so the file's coordinates are
    // the ones that remain.
    outline.n_vertici.setText(asText(s.n_vertici));
    sizeTable(outline.poligono_sezione, static_cast<double>(s.vertici.size()), vertici::maxVertices + 1);
    for (std::size_t v = 0; v < s.vertici.size(); ++v) {
        outline.poligono_sezione.setTextMatrix(static_cast<int>(v + 1), 1, asText(s.vertici[v].first));
        outline.poligono_sezione.setTextMatrix(static_cast<int>(v + 1), 2, asText(s.vertici[v].second));
    }
    auto& cls = p.form<clss>();
    // Maps file position to box item. The file's fourth, fifth and sixth numbers go to boxes 6, 5
    // and 4, the others to the box of their own position or, for the last, to box 7.
    const int concreteOrder[] = {0, 1, 2, 6, 5, 4, 7};
    for (std::size_t k = 0; k < 7; ++k)
        cls.legame_cls(concreteOrder[k]).setText(asText(s.legame_cls[k]));
    auto& acc = p.form<MatAcc>();
    // Indexes the five kept values: the fourth goes to box 5 (E1) and the fifth to box 4 (E2).
    const int steelOrder[] = {0, 1, 2, 5, 4};
    for (std::size_t k = 0; k < 5; ++k)
        acc.legame_acciaio(steelOrder[k]).setText(asText(s.legame_acciaio[k]));
    auto& points = p.form<Acciaio>();
    points.n_barre.setText(asText(s.n_barre));
    // Sized from the bars read, before the cells are written, as with the vertices.
    sizeTable(points.barre_sezione, static_cast<double>(s.bars.size()), Acciaio::maxBars + 1);
    for (std::size_t b = 0; b < s.bars.size(); ++b)
        for (int c = 0; c < 3; ++c)
            points.barre_sezione.setTextMatrix(static_cast<int>(b + 1), c + 1,
                                               asText(s.bars[b][static_cast<std::size_t>(c)]));
    // The steel law window has no unit label, so only these three receive the text.
    cls.unita_misura.setCaption(s.unita_misura);
    outline.unita_misura.setCaption(s.unita_misura);
    points.unita_misura.setCaption(s.unita_misura);
}

} // namespace tenacor::designer::section
