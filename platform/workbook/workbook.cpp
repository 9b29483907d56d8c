#include "workbook.h"

#include "xlsx_file.h"

namespace tenacor::workbook {

namespace {

Error sheetError(ErrorKind kind, std::string_view sheet, const std::string& italian,
                 const std::string& english) {
    const std::string name(sheet);
    return {kind, italian + " \"" + name + "\"", english + " \"" + name + "\""};
}

} // namespace

Workbook::Workbook(WorkbookTemplate layout, std::string sheetPassword)
    : layout_(std::move(layout)), states_(layout_.sheets.size()) {
    for (SheetState& s : states_)
        s.password = sheetPassword;
    if (!layout_.sheets.empty()) selected_ = layout_.sheets.front().name;
}

Outcome<std::size_t> Workbook::sheetIndex(std::string_view sheet) const {
    for (std::size_t i = 0; i < layout_.sheets.size(); ++i)
        if (layout_.sheets[i].name == sheet) return i;
    const std::string file = layout_.source.string();
    return sheetError(ErrorKind::MissingSheet, sheet, "Il modello " + file + " non ha il foglio",
                      "The template " + file + " has no sheet");
}

Status Workbook::select(std::string_view sheet) {
    const auto index = sheetIndex(sheet);
    if (!index) return index.error();
    selected_ = std::string(sheet);
    return done();
}

Status Workbook::unprotect(std::string_view sheet, std::string_view password) {
    const auto index = sheetIndex(sheet);
    if (!index) return index.error();
    SheetState& s = states_[index.value()];
    if (!s.isProtected) return done();
    if (s.password != password)
        return sheetError(ErrorKind::WrongPassword, sheet,
                          "La password dei fogli non è quella del modello per il foglio",
                          "The sheet password is not the template's for the sheet");
    s.isProtected = false;
    s.password.clear();
    return done();
}

Status Workbook::protect(std::string_view sheet, std::string_view password) {
    const auto index = sheetIndex(sheet);
    if (!index) return index.error();
    SheetState& s = states_[index.value()];
    if (s.isProtected)
        return sheetError(ErrorKind::AlreadyProtected, sheet,
                          "Foglio già protetto:", "Sheet already protected:");
    s.isProtected = true;
    s.password = std::string(password);
    return done();
}

bool Workbook::isProtected(std::string_view sheet) const {
    const auto index = sheetIndex(sheet);
    return index && states_[index.value()].isProtected;
}

std::string_view Workbook::protectionPassword(std::string_view sheet) const {
    const auto index = sheetIndex(sheet);
    if (!index || !states_[index.value()].isProtected) return {};
    return states_[index.value()].password;
}

Status Workbook::write(std::string_view sheet, const CellRef& cell, WrittenCell value) {
    const auto index = sheetIndex(sheet);
    if (!index) return index.error();
    SheetState& s = states_[index.value()];
    if (s.isProtected)
        return sheetError(ErrorKind::SheetProtected, sheet, "Non si scrive in un foglio protetto:",
                          "No cell is written into a protected sheet:");
    if (layout_.sheets[index.value()].fieldAt(cell) == nullptr) {
        const std::string name(sheet);
        return Error{ErrorKind::UnknownCell,
                     "La cella " + cellName(cell) + " del foglio \"" + name + "\" non è prevista dal modello",
                     "The template has no cell " + cellName(cell) + " to fill on the sheet \"" + name + "\""};
    }
    // A longer text the file would refuse, and the cell would stay empty.
    if (const auto* text = std::get_if<std::string>(&value.value)) {
        if (const std::size_t characters = characterCount(*text); characters > kLongestCellText) {
            const std::string file = layout_.source.string(), name(sheet), at = cellName(cell);
            const std::string count = std::to_string(characters), most = std::to_string(kLongestCellText);
            return Error{
                ErrorKind::TextTooLong,
                "Il modello " + file + " non può accogliere il testo per la cella " + at + " del foglio \"" +
                    name + "\": ha " + count + " caratteri, più dei " + most + " che una cella contiene.",
                "The template " + file + " cannot take the text for cell " + at + " of the sheet \"" + name +
                    "\": it has " + count + " characters, more than the " + most + " a cell holds."};
        }
    }
    s.written[cell] = std::move(value);
    return done();
}

Status Workbook::writeText(std::string_view sheet, const CellRef& cell, std::string text) {
    return write(sheet, cell, {std::move(text), {}, {}});
}

Status Workbook::writeNumber(std::string_view sheet, const CellRef& cell, double number,
                             std::string numberFormat) {
    return write(sheet, cell, {number, std::move(numberFormat), {}});
}

Status Workbook::mark(std::string_view sheet, const CellRef& cell, const std::string& overlay) {
    const auto index = sheetIndex(sheet);
    if (!index) return index.error();
    SheetState& s = states_[index.value()];
    const std::string name(sheet);
    if (s.isProtected)
        return sheetError(ErrorKind::SheetProtected, sheet, "Non si scrive in un foglio protetto:",
                          "No cell is written into a protected sheet:");
    if (!layout_.styles.contains(overlay))
        return Error{ErrorKind::UnknownStyle,
                     "Il modello " + layout_.source.string() + " non ha lo stile \"" + overlay + "\"",
                     "The template " + layout_.source.string() + " has no style \"" + overlay + "\""};
    const auto it = s.written.find(cell);
    if (it == s.written.end())
        return Error{ErrorKind::UnknownCell,
                     "La cella " + cellName(cell) + " del foglio \"" + name +
                         "\" non è stata scritta e non si può segnare",
                     "The cell " + cellName(cell) + " of the sheet \"" + name +
                         "\" has not been written and cannot be marked"};
    it->second.overlay = overlay;
    return done();
}

const std::map<CellRef, WrittenCell>& Workbook::written(std::string_view sheet) const {
    static const std::map<CellRef, WrittenCell> none;
    const auto index = sheetIndex(sheet);
    return index ? states_[index.value()].written : none;
}

Status Workbook::save(const std::filesystem::path& target) const {
    return saveXlsx(*this, target);
}

std::filesystem::path freshFileName(const std::filesystem::path& folder, std::string_view stem) {
    std::error_code error;
    std::filesystem::path candidate = folder / (std::string(stem) + ".xlsx");
    for (int n = 2; std::filesystem::exists(candidate, error); ++n)
        candidate = folder / (std::string(stem) + " (" + std::to_string(n) + ").xlsx");
    return candidate;
}

} // namespace tenacor::workbook
