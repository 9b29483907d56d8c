// A report's cell map as data: which cell of which sheet receives what, under which rule. One map
// per report serves both languages; the sheet names, literals and language-bound fields are given
// in both. Beside its template, sheets, literals and blocks a map gives the program that writes the
// report and the report's title (the workbook's properties and the pages' foot name them), and, to
// state the checks' outcomes, its "verdicts": the words of a check satisfied, not satisfied and
// not performed, the colours of the window's ratio boxes that mean satisfied and not satisfied,
// and the template style of the mark. The rules:
//   copy            the text of a field, a number where the text is one: in the program's regional
//                   number form, or with "reading": "point" in the point form of a typed value;
//                   with "dashIfEmpty" or "dashIf" (disabled, hidden, locked) it is "-" instead;
//                   with "templateFormat" a number shows in the template's format of its cell
//                   rather than with the decimals of the box
//   text, literal   a fixed text, or one of the map's literals ("Si" / "Yes", "No", "-")
//   number          a fixed number (a check's limit, in the template's format of its cell: "≤ 1")
//   seismic         a quartet of cells: their fields when the seismic switch is 1, "-" otherwise
//   note            a note cell: the map's note prefix and the clause when the clause caption
//                   equals the clause of the report's language, the empty text otherwise
//   plan            a plan coordinate, as a number straight from the drawing, or a text that the
//                   drawing writes (a side with its edge distance, a spacing, its note)
//   width, height   the width or the height of a control in twips, as a number: the plane of a
//                   drawing, over which the report's chart of the drawing runs
//   verdict         a check's verdict, in the words of the map's "verdicts": from the colour that
//                   the window gave the check's ratio box ("ratio": the box), which the window takes
//                   from the ratio before it is rounded; or, for a check that the window shows by
//                   its two values only, from those values as the report prints them ("atMost" or
//                   "atLeast": [value, limit], each a field or {"field", "reading"}). Satisfied,
//                   not satisfied, or not performed: a ratio box of neither colour, or a value
//                   that is not a number. A verdict that is not "satisfied" lays the map's failing
//                   mark (a style of the template: its fill, colour and weight) over its own cell
//                   and over the cells of "marks", the check's ratio or value
//   summary         the verdict of the whole design, once every block is written: not satisfied
//                   when any verdict is, else not performed when any is or none was given, else
//                   satisfied; its three texts are the row's own, and any but the last carries
//                   the mark
//   projectFile     the name of the project file that the design of the input window named was
//                   last opened from or saved to, or "non salvato" / "not saved"
//   fact            "date": the date of the calculation, "program": the map's program with the
//                   version of the build
// Any row may carry "when", a condition on the windows ("positive": a box whose text, read in the
// program's regional form, is a number above 0, as an anchor's tension in the loads window). A
// block may carry a frame test: while the frame is hidden its copy, text, seismic, verdict and
// "dashPass" rows get "-" and its other rows are not written; a group of rows may carry a notice,
// the window's own words of a check that is not required: while the notice is shown, the group's
// verdict prints those words, its other cells are left empty, and the check counts as neither
// satisfied nor not. Rows run in their order; a later write to a cell replaces an earlier one. A
// block entry may instead take the blocks of some sheets from another map of the same folder, with
// that map's windows renamed ("from", "sheets", "windows"), so that twin reports share one set of
// rows.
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
        Positive,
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

// Where a verdict comes from: the colour of a ratio box, or a value against its limit.
enum class VerdictSource { RatioColour, AtMost, AtLeast };

// The outcome of a check, and of the design.
enum class Verdict { Satisfied, NotSatisfied, NotPerformed };

// The texts of a check's outcome, the colours of the window's ratio boxes that give it, and the
// template style laid over the cells of a check that is not satisfied.
struct Verdicts {
    Localized satisfied;
    Localized notSatisfied;
    Localized notPerformed;
    std::string passingColour; // "#RRGGBB"
    std::string failingColour;
    std::string mark; // a style of the template
};

// What the report states beside the windows' values.
enum class Fact { Date, Program };

struct CellRow {
    enum class Kind {
        Copy,
        Text,
        Number,
        Seismic,
        Note,
        Plan,
        Width,
        Height,
        Verdict,
        Summary,
        ProjectFile,
        Fact
    };
    Kind kind = Kind::Copy;
    std::vector<workbook::CellRef> cells; // one, or four for a seismic quartet
    // The copied fields, one per cell; the clause caption of a note; a verdict's ratio box, or its
    // value and its limit.
    std::vector<FieldName> fields;
    std::vector<Reading> readings; // of a verdict's value and limit
    Localized text;                // Text; the clause of a Note
    double number = 0;
    DashIf dashIf = DashIf::Never;
    Reading reading = Reading::Regional;
    bool templateFormat = false;
    VerdictSource verdictSource = VerdictSource::RatioColour;
    std::vector<workbook::CellRef> marks; // a verdict's cells that take the mark with it
    Localized summary[3];                 // by Verdict: satisfied, not satisfied, not performed
    std::string window;                   // ProjectFile: the input window
    Fact fact = Fact::Date;
    std::optional<Condition> when;
    std::optional<FieldName> notice; // shown: the check is not required
    bool inDashPass = true;          // written as "-" while the frame is hidden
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
    std::optional<Verdicts> verdicts; // needed by a map with verdict or summary rows
    Localized program;                // the program that writes the report, without its version
    Localized title;                  // of the workbook, as its properties give it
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
