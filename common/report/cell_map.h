// A report's cell map as data: which cell of which sheet receives what, under which rule. One map
// per report serves both languages; the sheet names, literals and language-bound fields are given
// in both. The rules:
//   copy            the text of a field, a number where the text is one: in the program's regional
//                   number form, or with "reading": "point" in the point form of a typed value;
//                   with "dashIfEmpty" or "dashIf" (disabled, hidden, locked) it is "-" instead;
//                   with "templateFormat" a number shows in the template's format of its cell
//                   rather than with the decimals of the box
//   text, literal   a fixed text, or one of the map's literals ("Si" / "Yes", "No", "-")
//   number          a fixed number
//   seismic         a quartet of cells: their fields when the seismic switch is 1, "-" otherwise
//   note            a note cell: the map's note prefix and the clause when the clause caption
//                   equals the clause of the report's language, the empty text otherwise
//   plan            a plan coordinate, as a number straight from the drawing
//   width, height   the width or the height of a control in twips, as a number: the plane of a
//                   drawing, over which the report's chart of the drawing runs
// Any row may carry "when", a condition on the windows. A block may carry a frame test: while the
// frame is hidden its copy, text and seismic cells get "-" and its other rows are not written; a
// group of rows may carry a notice that, while shown, does the same for the group. Rows run in
// their order; a later write to a cell replaces an earlier one. A block entry may instead take the
// blocks of some sheets from another map of the same folder, with that map's windows renamed
// ("from", "sheets", "windows"), so that twin reports share one set of rows.
#pragma once

#include "box_source.h"
#include "platform/workbook/cell_ref.h"
#include "platform/workbook/workbook_error.h"
#include "report_language.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tenacor::report {

// A field named once for both languages, or one per language ("Label47" / "Label48").
struct FieldName {
    ControlName italian;
    ControlName english;
    const ControlName& in(ReportLanguage language) const {
        return language == ReportLanguage::Italian ? italian : english;
    }
};

struct Condition {
    enum class Kind {
        Value,
        ListIndex,
        Text,
        Enabled,
        Disabled,
        Visible,
        Hidden,
        Locked,
        Unlocked,
        Empty,
        NotEmpty,
        All,
        Any,
        Not
    };
    Kind kind = Kind::All;
    FieldName field;
    std::vector<int> numbers;       // Value, ListIndex: one of these
    std::vector<std::string> texts; // Text: one of these
    bool negated = false;           // "isNot" / "notIn"
    std::vector<Condition> parts;   // All, Any, Not
};

enum class DashIf { Never, Empty, Disabled, Hidden, Locked };

// How the text of a copied box reads as a number.
enum class Reading { Regional, Point };

struct CellRow {
    enum class Kind { Copy, Text, Number, Seismic, Note, Plan, Width, Height };
    Kind kind = Kind::Copy;
    std::vector<workbook::CellRef> cells; // one, or four for a seismic quartet
    std::vector<FieldName> fields;        // the copied fields, one per cell; the clause caption of a note
    Localized text;                       // Text; the clause of a Note
    double number = 0;
    DashIf dashIf = DashIf::Never;
    Reading reading = Reading::Regional;
    bool templateFormat = false;
    std::optional<Condition> when;
    std::optional<FieldName> notice; // shown: "-" instead of the value
    bool inDashPass = true;          // written as "-" while the frame or the notice says so
};

struct CellBlock {
    std::string sheet;            // key of the map's sheets
    std::filesystem::path source; // the map file whose rows these are
    std::optional<FieldName> frame;
    std::vector<CellRow> rows;
};

struct CellMap {
    Localized templateFile;
    std::vector<std::pair<std::string, Localized>> sheets; // in the workbook's order
    std::map<std::string, Localized> literals;
    Localized notePrefix;
    std::optional<FieldName> seismicSwitch;
    std::vector<CellBlock> blocks;

    const Localized* sheet(const std::string& key) const;
};

// A report's map has at most kEntriesOfACellMap blocks and cells written by its rows together, those
// of the blocks it takes from other maps included, and names at most as many sheets as a template
// may have; the maps of one report take blocks from another map at most kTakingsOfACellMap times in
// all. An export reads each map it takes from and applies each row to the template's fields: without
// bounds a map of a few kilobytes that takes from others taking from others would be read a million
// times. The largest map of the programs writes fewer than 200 cells and takes blocks once.
inline constexpr std::size_t kEntriesOfACellMap = 10000;
inline constexpr int kTakingsOfACellMap = 8;

// Reads and checks a cell map file: every row of a known rule, every sheet listed once, every
// field Window.Control, the bounds above. A refusal names the file.
workbook::Outcome<CellMap> readCellMap(const std::filesystem::path& file);
// The same from the text of such a file; `source` names it in the messages.
workbook::Outcome<CellMap> parseCellMap(const std::string& json, const std::filesystem::path& source);

} // namespace tenacor::report
