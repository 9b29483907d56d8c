// A report workbook in memory, made from a template: its sheets are protected with the sheet
// password as the template comes, a report unprotects them, writes its cells by sheet name, and
// protects each sheet once again before the workbook is saved as an .xlsx file under a name of its
// own. A write names its sheet, so a sheet that the template lacks is an error and never a write
// into another sheet; a cell outside the template's fields is an error too.
#pragma once

#include "workbook_template.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tenacor::workbook {

struct WrittenCell {
    std::variant<std::string, double> value;
    std::string numberFormat; // for a number: its format, over the template's; empty keeps the template's
    // A style of the template laid over the cell's own: its fill, font colour, bold, italic and
    // border where it sets them (the mark of a check that is not satisfied); empty for none.
    std::string overlay;
};

// What the saved file tells of itself, and what every page of it prints at its foot.
struct DocumentInfo {
    std::string title;
    std::string application; // the program that wrote the file, with its version
    std::string version;     // of that program: "3.0"
    std::string language;    // of the texts, charts included: "it-IT", "en-GB"; empty keeps the writer's
    // The footer of every sheet, in the file's codes: "&L" left, "&C" centre, "&R" right, "&P" the
    // page, "&N" the pages, "&A" the sheet, "&&" an ampersand.
    std::string footer;
};

class Workbook {
public:
    // Every sheet starts protected with `sheetPassword`, as the template file is kept.
    Workbook(WorkbookTemplate layout, std::string sheetPassword);

    const WorkbookTemplate& layout() const { return layout_; }

    // The sheet shown when the file is opened.
    Status select(std::string_view sheet);
    const std::string& selectedSheet() const { return selected_; }

    Status unprotect(std::string_view sheet, std::string_view password);
    // A sheet is protected once: protecting a protected sheet is refused.
    Status protect(std::string_view sheet, std::string_view password);
    bool isProtected(std::string_view sheet) const;
    // The password of a protected sheet; empty for one protected without a password.
    std::string_view protectionPassword(std::string_view sheet) const;

    Status writeText(std::string_view sheet, const CellRef& cell, std::string text);
    Status writeNumber(std::string_view sheet, const CellRef& cell, double number,
                       std::string numberFormat = {});
    // Lays the template's style `overlay` over a cell that the report has written; a later write of
    // the cell takes it away.
    Status mark(std::string_view sheet, const CellRef& cell, const std::string& overlay);

    void setInfo(DocumentInfo info) { info_ = std::move(info); }
    const DocumentInfo& info() const { return info_; }

    // What the report wrote into a sheet; every other cell shows the template's content.
    const std::map<CellRef, WrittenCell>& written(std::string_view sheet) const;

    // Saves an .xlsx file at `target` through a file of its own beside it, renamed into place only
    // when it is complete. The template file is never the target.
    Status save(const std::filesystem::path& target) const;

private:
    struct SheetState {
        bool isProtected = true;
        std::string password;
        std::map<CellRef, WrittenCell> written;
    };
    Outcome<std::size_t> sheetIndex(std::string_view sheet) const;
    Status write(std::string_view sheet, const CellRef& cell, WrittenCell value);

    WorkbookTemplate layout_;
    std::vector<SheetState> states_;
    std::string selected_;
    DocumentInfo info_;
};

// A name in `folder` that no file has yet: "RapportoBF.xlsx", then "RapportoBF (2).xlsx" and on.
std::filesystem::path freshFileName(const std::filesystem::path& folder, std::string_view stem);

} // namespace tenacor::workbook
