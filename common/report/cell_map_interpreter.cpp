/*
 * Writes a report by carrying out the rows of a cell map against a workbook, with the values read
 * from the program's windows through a BoxSource. applyCellMap runs the blocks in map order
 * through one Run; each row first passes its notice and its condition, then goes to the method for
 * its kind. Verdict rows add their outcomes to a list shared by the whole run, and the summary
 * rows, held back until the last block, judge the design from it. The first failure ends the run
 * and is handed up as a Status. checkCellMap is the separate test of a map against a template's
 * sheets, mark style and cells.
 */
#include "cell_map_interpreter.h"

#include "cell_value.h"

#include <algorithm>
#include <cctype>

namespace tenacor::report {

using workbook::done;
using workbook::Error;
using workbook::ErrorKind;
using workbook::Outcome;
using workbook::Status;

namespace {

const std::string kDash = "-";

// A field that the program does not have is a fault of the map: the message names its file.
Error unreadable(const ControlName& name, const std::filesystem::path& mapFile) {
    return {ErrorKind::UnreadableSource,
            "Il rapporto non può leggere il campo " + name.full() + " nominato dalla mappa delle celle:\n" +
                mapFile.string(),
            "The report cannot read the field " + name.full() + " named by the cell map:\n" +
                mapFile.string()};
}

// One application of a map to a workbook. The outcomes and the deferred summaries pile up from
// block to block, so each application needs a fresh Run, with every block() called before
// summaries(). It keeps references to its arguments, which must outlive it.
class Run {
public:
    Run(const CellMap& map, ReportLanguage language, BoxSource& source, workbook::Workbook& workbook,
        const ReportFacts& facts)
        : map_(map), language_(language), source_(source), workbook_(workbook), facts_(facts) {}

    Status block(const CellBlock& b) {
        // The key is dereferenced without a test, so a block may name only a sheet that the map
        // lists.
        sheet_ = map_.sheet(b.sheet)->in(language_);
        // Set before any field is read, since need() dereferences it to name the map file in an
        // error. For rows taken from another map this is that map's file, not the one that took
        // them.
        mapFile_ = &b.source;
        // The design's verdict waits for every check's.
        for (const CellRow& r : b.rows)
            if (r.kind == CellRow::Kind::Summary) summaries_.push_back({sheet_, mapFile_, &r});
        // The summaries are queued before this test, so a summary inside a hidden frame is still
        // written at the end. The verdict rows of a hidden frame get their dash without reaching
        // verdict(), so they add no outcome: if every check sits in hidden frames, the design
        // comes out as not performed.
        if (b.frame) {
            const auto shown = need(source_.visible(b.frame->in(language_)), b.frame->in(language_));
            if (!shown) return shown.error();
            if (!shown.value()) return dashes(b.rows);
        }
        // Stops at the first row that fails; the rows after it are not tried.
        for (const CellRow& r : b.rows)
            if (r.kind != CellRow::Kind::Summary)
                if (const Status s = row(r); !s) return s;
        return done();
    }

    // Must run after the last block, when the list of outcomes is complete. Each summary gets back
    // the sheet and map file of its own block, because by now the members hold those of the last
    // block. The rows still pass through row(), so their notice and condition are judged at this
    // point.
    Status summaries() {
        for (const Deferred& d : summaries_) {
            sheet_ = d.sheet;
            mapFile_ = d.mapFile;
            if (const Status s = row(*d.row); !s) return s;
        }
        return done();
    }

private:
    // The sheet name is a copy because sheet_ changes with the next block; the two pointers lead
    // into the map, whose blocks and rows must not move or change before summaries() has run.
    struct Deferred {
        std::string sheet;
        const std::filesystem::path* mapFile;
        const CellRow* row;
    };

    // Turns a field that the source could not give into an error naming the field and the map
    // file. The callers return that error at once, so a misnamed field ends the export rather than
    // leaving a blank cell.
    template <typename T>
    Outcome<T> need(const std::optional<T>& read, const ControlName& name) const {
        if (!read) return unreadable(name, *mapFile_);
        return *read;
    }

    // Fills every cell of a row, so a seismic quartet gets four dashes. It tests neither notices
    // nor conditions: a row whose condition is not met still gets its dash here.
    Status dashes(const std::vector<CellRow>& rows) {
        for (const CellRow& r : rows) {
            if (!r.inDashPass) continue;
            for (const workbook::CellRef& c : r.cells)
                if (const Status s = workbook_.writeText(sheet_, c, kDash); !s) return s;
        }
        return done();
    }

    // A check that is not required: its verdict gives the window's words for it, its other cells
    // are left empty.
    Status waived(const CellRow& r, const ControlName& notice) {
        // Stays empty for every kind but a verdict, and writing the empty text is what clears the
        // cell.
        std::string text;
        if (r.kind == CellRow::Kind::Verdict) {
            const auto words = need(source_.text(notice), notice);
            if (!words) return words.error();
            text = words.value();
        } else if (!r.inDashPass) {
            // Rows kept out of the dash pass are left untouched here too, except verdicts, which
            // were dealt with above and print the notice in any case.
            return done();
        }
        // No outcome is added to verdicts_, so a waived check cannot fail the design. It does not
        // count as performed either: if all checks are waived, the summary reads not performed.
        for (const workbook::CellRef& c : r.cells)
            if (const Status s = workbook_.writeText(sheet_, c, text); !s) return s;
        return done();
    }

    Status row(const CellRow& r) {
        // The notice is tested before the condition, so while it is shown the row is waived even
        // if its condition does not hold.
        if (r.notice) {
            const ControlName& notice = r.notice->in(language_);
            const auto shown = need(source_.visible(notice), notice);
            if (!shown) return shown.error();
            if (shown.value()) return waived(r, notice);
        }
        // An unmet condition writes nothing at all, and whatever an earlier row put in the cell
        // stays.
        if (r.when) {
            const auto met = holds(*r.when);
            if (!met) return met.error();
            if (!met.value()) return done();
        }
        // Every row needs at least one cell, since front() of an empty list is undefined.
        const workbook::CellRef& cell = r.cells.front();
        switch (r.kind) {
        case CellRow::Kind::Copy: return copy(r, cell);
        case CellRow::Kind::Text: return workbook_.writeText(sheet_, cell, r.text.in(language_));
        case CellRow::Kind::Number: return workbook_.writeNumber(sheet_, cell, r.number);
        case CellRow::Kind::Seismic: return seismic(r);
        case CellRow::Kind::Note: return note(r, cell);
        case CellRow::Kind::Plan: return plan(r, cell);
        case CellRow::Kind::Width:
        case CellRow::Kind::Height: return side(r, cell);
        case CellRow::Kind::Verdict: return verdict(r, cell);
        case CellRow::Kind::Summary: return summary(r, cell);
        case CellRow::Kind::ProjectFile: return projectFile(r, cell);
        case CellRow::Kind::Fact: return fact(r, cell);
        }
        return done();
    }

    // Reads a check's outcome without writing anything. The map must have its verdicts, which are
    // dereferenced here untested. A field that cannot be read is an error, whereas a field that
    // reads as something other than a number makes the check not performed.
    Outcome<Verdict> verdictOf(const CellRow& r) {
        const Verdicts& words = *map_.verdicts;
        if (r.verdictSource == VerdictSource::RatioColour) {
            const ControlName& ratio = r.fields.front().in(language_);
            const auto colour = need(source_.backColour(ratio), ratio);
            if (!colour) return colour.error();
            // The failing colour is compared first, so it would win if a map gave both outcomes
            // the same colour.
            if (sameColour(colour.value(), words.failingColour)) return Verdict::NotSatisfied;
            if (sameColour(colour.value(), words.passingColour)) return Verdict::Satisfied;
            return Verdict::NotPerformed;
        }
        std::optional<NumberCell> numbers[2];
        for (std::size_t i = 0; i < 2; ++i) {
            const ControlName& field = r.fields[i].in(language_);
            const auto text = need(source_.text(field), field);
            if (!text) return text.error();
            numbers[i] = numberOf(text.value(), r.readings[i]);
        }
        if (!numbers[0] || !numbers[1]) return Verdict::NotPerformed;
        const double value = numbers[0]->value, limit = numbers[1]->value;
        // The limit itself satisfies the check in both directions. With a limit of 1, a value of 1
        // passes either way, while 1.2 fails as AtMost and passes as AtLeast.
        const bool met = r.verdictSource == VerdictSource::AtMost ? value <= limit : value >= limit;
        return met ? Verdict::Satisfied : Verdict::NotSatisfied;
    }

    static bool sameColour(const std::string& a, const std::string& b) {
        // Letter case is ignored, so "#00ff00" equals "#00FF00". The cast to unsigned char is
        // needed because toupper is undefined for negative char values.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::toupper(static_cast<unsigned char>(x)) ==
                          std::toupper(static_cast<unsigned char>(y));
               });
    }

    Status verdict(const CellRow& r, const workbook::CellRef& cell) {
        const auto outcome = verdictOf(r);
        if (!outcome) return outcome.error();
        // Recorded before the cell is written, for summary() to judge later.
        verdicts_.push_back(outcome.value());
        const Verdicts& words = *map_.verdicts;
        const Localized& text = outcome.value() == Verdict::Satisfied      ? words.satisfied
                                : outcome.value() == Verdict::NotSatisfied ? words.notSatisfied
                                                                           : words.notPerformed;
        if (const Status s = workbook_.writeText(sheet_, cell, text.in(language_)); !s) return s;
        // Not performed is marked just as not satisfied is; only a satisfied check leaves the
        // template's look alone.
        if (outcome.value() == Verdict::Satisfied) return done();
        if (const Status s = workbook_.mark(sheet_, cell, words.mark); !s) return s;
        for (const workbook::CellRef& c : r.marks)
            if (const Status s = workbook_.mark(sheet_, c, words.mark); !s) return s;
        return done();
    }

    // Not satisfied when a check is not, else not performed when a check was not or none ran (a
    // design that verifies nothing passes nothing), else satisfied.
    Status summary(const CellRow& r, const workbook::CellRef& cell) {
        const auto has = [this](Verdict v) {
            return std::find(verdicts_.begin(), verdicts_.end(), v) != verdicts_.end();
        };
        // The order of the tests is the rule: one failure outweighs any number of checks not
        // performed. Satisfied, NotPerformed, Satisfied gives NotPerformed; adding one
        // NotSatisfied turns the whole to NotSatisfied.
        const Verdict whole = has(Verdict::NotSatisfied)                        ? Verdict::NotSatisfied
                              : has(Verdict::NotPerformed) || verdicts_.empty() ? Verdict::NotPerformed
                                                                                : Verdict::Satisfied;
        // The outcome's numeric value picks the text, so the order of the Verdict enumerators must
        // stay that of the row's three texts: NotPerformed is 2 and takes the third.
        if (const Status s =
                workbook_.writeText(sheet_, cell, r.summary[static_cast<int>(whole)].in(language_));
            !s)
            return s;
        if (whole == Verdict::Satisfied) return done();
        return workbook_.mark(sheet_, cell, map_.verdicts->mark);
    }

    Status projectFile(const CellRow& r, const workbook::CellRef& cell) {
        const auto file = source_.projectFile(r.window);
        const Localized none{"non salvato", "not saved"};
        // Only the file name is printed, without its folder. A window with no project file gets
        // the fixed words instead of an error.
        return workbook_.writeText(sheet_, cell, file ? file->filename().string() : none.in(language_));
    }

    Status fact(const CellRow& r, const workbook::CellRef& cell) {
        if (r.fact == Fact::Date) return workbook_.writeText(sheet_, cell, dateText(facts_.date, language_));
        return workbook_.writeText(sheet_, cell, programText(map_, language_, facts_));
    }

    Status copy(const CellRow& r, const workbook::CellRef& cell) {
        const ControlName& field = r.fields.front().in(language_);
        // The text is read before the dash rule is tried, so a field that cannot be read is an
        // error even where the cell would have shown a dash.
        const auto text = need(source_.text(field), field);
        if (!text) return text.error();
        const auto dash = dashInstead(r.dashIf, field, text.value());
        if (!dash) return dash.error();
        if (dash.value()) return workbook_.writeText(sheet_, cell, kDash);
        return boxText(cell, text.value(), r);
    }

    // Decides whether a copied cell shows a dash in place of its text. Only the one property that
    // the rule names is read from the source, and a failure to read it is passed on as an error,
    // not taken as false.
    Outcome<bool> dashInstead(DashIf rule, const ControlName& field, const std::string& text) {
        switch (rule) {
        case DashIf::Never: return false;
        case DashIf::Empty: return text.empty();
        case DashIf::Disabled: {
            const auto enabled = need(source_.enabled(field), field);
            if (!enabled) return enabled.error();
            return !enabled.value();
        }
        case DashIf::Hidden: {
            const auto shown = need(source_.visible(field), field);
            if (!shown) return shown.error();
            return !shown.value();
        }
        case DashIf::Locked: return need(source_.locked(field), field);
        }
        return false;
    }

    // A box's text as a number, with the reading the box calls for; nothing for a text that is none.
    std::optional<NumberCell> numberOf(const std::string& text, Reading reading) const {
        return reading == Reading::Point ? numberOfPointText(text)
                                         : numberOfBoxText(text, source_.numberFormat());
    }

    Status boxText(const workbook::CellRef& cell, const std::string& text, const CellRow& r) {
        // A text that does not read as a number is written unchanged, so words in a box reach the
        // report as they are. With templateFormat an empty number format is passed, which leaves
        // the display to the template's cell.
        const auto number = numberOf(text, r.reading);
        if (number)
            return workbook_.writeNumber(sheet_, cell, number->value,
                                         r.templateFormat ? std::string() : number->numberFormat);
        return workbook_.writeText(sheet_, cell, text);
    }

    Status seismic(const CellRow& r) {
        // A map with seismic rows must name its switch, which is dereferenced untested.
        const ControlName& flag = map_.seismicSwitch->in(language_);
        const auto value = need(source_.value(flag), flag);
        if (!value) return value.error();
        // Cells and fields are paired by index, so a row needs at least as many fields as cells.
        // The fields are read only when the switch is exactly 1; any other value gives dashes
        // without touching them.
        for (std::size_t i = 0; i < r.cells.size(); ++i) {
            Status s = done();
            if (value.value() == 1) {
                const ControlName& field = r.fields[i].in(language_);
                const auto text = need(source_.text(field), field);
                if (!text) return text.error();
                s = boxText(r.cells[i], text.value(), r);
            } else {
                s = workbook_.writeText(sheet_, r.cells[i], kDash);
            }
            if (!s) return s;
        }
        return done();
    }

    Status note(const CellRow& r, const workbook::CellRef& cell) {
        const ControlName& caption = r.fields.front().in(language_);
        const auto text = need(source_.text(caption), caption);
        if (!text) return text.error();
        const std::string& clause = r.text.in(language_);
        // Only an exact match of caption and clause prints the note. Otherwise the empty text is
        // written, which also clears anything an earlier row left in the cell.
        return workbook_.writeText(
            sheet_, cell, text.value() == clause ? map_.notePrefix.in(language_) + clause : std::string());
    }

    Status plan(const CellRow& r, const workbook::CellRef& cell) {
        const ControlName& name = r.fields.front().in(language_);
        // The number is tried first and the text only when there is none. Unlike the other rows, a
        // name that gives neither is not an error, so a misspelt plan name shows up only as an
        // empty cell.
        if (const auto number = source_.planNumber(name)) return workbook_.writeNumber(sheet_, cell, *number);
        if (const auto text = source_.planText(name)) return workbook_.writeText(sheet_, cell, *text);
        // No such point in the drawing: nothing to plot.
        return workbook_.writeText(sheet_, cell, {});
    }

    Status side(const CellRow& r, const workbook::CellRef& cell) {
        const ControlName& control = r.fields.front().in(language_);
        const auto size = need(source_.size(control), control);
        if (!size) return size.error();
        // The size is a pair, width first and height second.
        return workbook_.writeNumber(
            sheet_, cell, r.kind == CellRow::Kind::Width ? size.value().first : size.value().second);
    }

    // Judges a condition, calling itself for the parts of All, Any and Not. Its negated flag
    // counts only for Value, ListIndex and Text; the other kinds have an opposite kind or are
    // wrapped in Not.
    Outcome<bool> holds(const Condition& c) {
        using K = Condition::Kind;
        const ControlName& field = c.field.in(language_);
        switch (c.kind) {
        case K::Value:
        case K::ListIndex: {
            const auto n = need(c.kind == K::Value ? source_.value(field) : source_.listIndex(field), field);
            if (!n) return n.error();
            // Comparing with negated flips the result when the flag is set. With numbers 1 and 2
            // and a value of 3, the search finds nothing: false plain, true negated.
            return (std::find(c.numbers.begin(), c.numbers.end(), n.value()) != c.numbers.end()) != c.negated;
        }
        case K::Text:
        case K::Empty:
        case K::NotEmpty:
        case K::Positive: {
            const auto t = need(source_.text(field), field);
            if (!t) return t.error();
            if (c.kind == K::Empty) return t.value().empty();
            if (c.kind == K::NotEmpty) return !t.value().empty();
            if (c.kind == K::Positive) {
                // A text that is not a number is simply not positive, no error; 0 is not positive
                // either.
                const auto n = numberOfBoxText(t.value(), source_.numberFormat());
                return n && n->value > 0;
            }
            return (std::find(c.texts.begin(), c.texts.end(), t.value()) != c.texts.end()) != c.negated;
        }
        case K::Enabled:
        case K::Disabled: {
            const auto e = need(source_.enabled(field), field);
            if (!e) return e.error();
            // One comparison serves both kinds: a disabled field gives false, which equals false
            // for Disabled and so meets it. The visible and locked pairs below work the same way.
            return e.value() == (c.kind == K::Enabled);
        }
        case K::Visible:
        case K::Hidden: {
            const auto v = need(source_.visible(field), field);
            if (!v) return v.error();
            return v.value() == (c.kind == K::Visible);
        }
        case K::Locked:
        case K::Unlocked: {
            const auto l = need(source_.locked(field), field);
            if (!l) return l.error();
            return l.value() == (c.kind == K::Locked);
        }
        case K::All:
        case K::Any: {
            for (const Condition& part : c.parts) {
                const auto p = holds(part);
                if (!p) return p;
                // Any stops at the first true part and All at the first false one. The parts after
                // it are not read, so a faulty field name among them goes unreported on that run.
                if (p.value() == (c.kind == K::Any)) return c.kind == K::Any;
            }
            // Reached when no part decided: All holds and Any does not. With no parts at all, All
            // is therefore true, which makes an empty condition of the default kind hold.
            return c.kind == K::All;
        }
        case K::Not: {
            // Uses the first part only, and needs it to exist.
            const auto p = holds(c.parts.front());
            if (!p) return p;
            return !p.value();
        }
        }
        return false;
    }

    const CellMap& map_;
    ReportLanguage language_;
    BoxSource& source_;
    workbook::Workbook& workbook_;
    const ReportFacts& facts_;
    std::vector<Verdict> verdicts_; // of the checks that ran, in the order they were written
    std::vector<Deferred> summaries_;
    // Sheet that the current row writes to, in the report's language; set by block() and again for
    // each summary.
    std::string sheet_;
    const std::filesystem::path* mapFile_ = nullptr; // the file of the block's rows
};

} // namespace

// The map must already have passed its own reading, since missing sheets, verdicts or switches are
// not tested here. On failure the cells written so far stay in the workbook; nothing here takes
// them back.
Status applyCellMap(const CellMap& map, ReportLanguage language, BoxSource& source,
                    workbook::Workbook& workbook, const ReportFacts& facts) {
    Run run(map, language, source, workbook, facts);
    for (const CellBlock& b : map.blocks)
        if (const Status s = run.block(b); !s) return s;
    // Summaries come after all blocks, so a summary also replaces whatever a row of a later block
    // wrote to its cell.
    return run.summaries();
}

std::string programText(const CellMap& map, ReportLanguage language, const ReportFacts& facts) {
    const std::string& program = map.program.in(language);
    // Without a version the name stands alone, with no trailing space; without a name the version
    // is not printed either.
    if (program.empty() || facts.version.empty()) return program;
    return program + " " + facts.version;
}

std::string dateText(const services::CalendarDate& date, ReportLanguage language) {
    static const char* const italian[] = {"gennaio",   "febbraio", "marzo",    "aprile",
                                          "maggio",    "giugno",   "luglio",   "agosto",
                                          "settembre", "ottobre",  "novembre", "dicembre"};
    static const char* const english[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    // The month is checked because it indexes the arrays, and month 3 takes element 2, "marzo" or
    // "March". A date that fails the test gives an empty text, not an error.
    if (date.month < 1 || date.month > 12 || date.day < 1) return {};
    const char* month = (language == ReportLanguage::Italian ? italian : english)[date.month - 1];
    return std::to_string(date.day) + " " + month + " " + std::to_string(date.year);
}

// Compares the map with the template for one language only, as the sheet names differ between the
// two; a report in both needs a call for each. It returns the first mismatch and changes nothing.
Status checkCellMap(const CellMap& map, ReportLanguage language, const workbook::WorkbookTemplate& layout) {
    const std::string file = layout.source.string();
    // This pass has to come first: the cell checks below dereference the sheet they look up,
    // relying on every listed sheet having been found here.
    for (const auto& [key, names] : map.sheets)
        if (layout.sheet(names.in(language)) == nullptr)
            return Error{ErrorKind::MissingSheet,
                         "Il modello " + file + " non ha il foglio \"" + names.in(language) + "\"",
                         "The template " + file + " has no sheet \"" + names.in(language) + "\""};
    if (map.verdicts && !layout.styles.contains(map.verdicts->mark))
        return Error{ErrorKind::UnknownStyle,
                     "Il modello " + file + " non ha lo stile \"" + map.verdicts->mark +
                         "\" con cui la mappa segna una verifica non soddisfatta",
                     "The template " + file + " has no style \"" + map.verdicts->mark +
                         "\" with which the map marks a check not satisfied"};
    // The cells that take the mark are checked as well as those that are written, so a verdict
    // that happens to pass cannot hide a wrong cell in its marks.
    for (const CellBlock& b : map.blocks) {
        const workbook::SheetTemplate* sheet = layout.sheet(map.sheet(b.sheet)->in(language));
        for (const CellRow& r : b.rows)
            for (const auto* list : {&r.cells, &r.marks})
                for (const workbook::CellRef& c : *list)
                    if (sheet->fieldAt(c) == nullptr)
                        return Error{ErrorKind::UnknownCell,
                                     "Il modello " + file + " non prevede la cella " + workbook::cellName(c) +
                                         " del foglio \"" + sheet->name + "\"",
                                     "The template " + file + " has no cell " + workbook::cellName(c) +
                                         " to fill on the sheet \"" + sheet->name + "\""};
    }
    return done();
}

} // namespace tenacor::report
