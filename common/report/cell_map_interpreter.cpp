#include "cell_map_interpreter.h"

#include "cell_value.h"

#include <algorithm>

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

class Run {
public:
    Run(const CellMap& map, ReportLanguage language, BoxSource& source, workbook::Workbook& workbook)
        : map_(map), language_(language), source_(source), workbook_(workbook) {}

    Status block(const CellBlock& b) {
        sheet_ = map_.sheet(b.sheet)->in(language_);
        mapFile_ = &b.source;
        if (b.frame) {
            const auto shown = need(source_.visible(b.frame->in(language_)), b.frame->in(language_));
            if (!shown) return shown.error();
            if (!shown.value()) return dashes(b.rows);
        }
        for (const CellRow& r : b.rows)
            if (const Status s = row(r); !s) return s;
        return done();
    }

private:
    template <typename T>
    Outcome<T> need(const std::optional<T>& read, const ControlName& name) const {
        if (!read) return unreadable(name, *mapFile_);
        return *read;
    }

    Status dashes(const std::vector<CellRow>& rows) {
        for (const CellRow& r : rows) {
            if (!r.inDashPass) continue;
            for (const workbook::CellRef& c : r.cells)
                if (const Status s = workbook_.writeText(sheet_, c, kDash); !s) return s;
        }
        return done();
    }

    Status row(const CellRow& r) {
        if (r.notice) {
            const ControlName& notice = r.notice->in(language_);
            const auto shown = need(source_.visible(notice), notice);
            if (!shown) return shown.error();
            if (shown.value()) return dashes({r});
        }
        if (r.when) {
            const auto met = holds(*r.when);
            if (!met) return met.error();
            if (!met.value()) return done();
        }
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
        }
        return done();
    }

    Status copy(const CellRow& r, const workbook::CellRef& cell) {
        const ControlName& field = r.fields.front().in(language_);
        const auto text = need(source_.text(field), field);
        if (!text) return text.error();
        const auto dash = dashInstead(r.dashIf, field, text.value());
        if (!dash) return dash.error();
        if (dash.value()) return workbook_.writeText(sheet_, cell, kDash);
        return boxText(cell, text.value(), r);
    }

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

    Status boxText(const workbook::CellRef& cell, const std::string& text, const CellRow& r) {
        const auto number = r.reading == Reading::Point ? numberOfPointText(text)
                                                        : numberOfBoxText(text, source_.numberFormat());
        if (number)
            return workbook_.writeNumber(sheet_, cell, number->value,
                                         r.templateFormat ? std::string() : number->numberFormat);
        return workbook_.writeText(sheet_, cell, text);
    }

    Status seismic(const CellRow& r) {
        const ControlName& flag = map_.seismicSwitch->in(language_);
        const auto value = need(source_.value(flag), flag);
        if (!value) return value.error();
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
        return workbook_.writeText(
            sheet_, cell, text.value() == clause ? map_.notePrefix.in(language_) + clause : std::string());
    }

    Status plan(const CellRow& r, const workbook::CellRef& cell) {
        if (const auto number = source_.planNumber(r.fields.front().in(language_)))
            return workbook_.writeNumber(sheet_, cell, *number);
        // No such point in the drawing: nothing to plot.
        return workbook_.writeText(sheet_, cell, {});
    }

    Status side(const CellRow& r, const workbook::CellRef& cell) {
        const ControlName& control = r.fields.front().in(language_);
        const auto size = need(source_.size(control), control);
        if (!size) return size.error();
        return workbook_.writeNumber(
            sheet_, cell, r.kind == CellRow::Kind::Width ? size.value().first : size.value().second);
    }

    Outcome<bool> holds(const Condition& c) {
        using K = Condition::Kind;
        const ControlName& field = c.field.in(language_);
        switch (c.kind) {
        case K::Value:
        case K::ListIndex: {
            const auto n = need(c.kind == K::Value ? source_.value(field) : source_.listIndex(field), field);
            if (!n) return n.error();
            return (std::find(c.numbers.begin(), c.numbers.end(), n.value()) != c.numbers.end()) != c.negated;
        }
        case K::Text:
        case K::Empty:
        case K::NotEmpty: {
            const auto t = need(source_.text(field), field);
            if (!t) return t.error();
            if (c.kind == K::Empty) return t.value().empty();
            if (c.kind == K::NotEmpty) return !t.value().empty();
            return (std::find(c.texts.begin(), c.texts.end(), t.value()) != c.texts.end()) != c.negated;
        }
        case K::Enabled:
        case K::Disabled: {
            const auto e = need(source_.enabled(field), field);
            if (!e) return e.error();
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
                if (p.value() == (c.kind == K::Any)) return c.kind == K::Any;
            }
            return c.kind == K::All;
        }
        case K::Not: {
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
    std::string sheet_;
    const std::filesystem::path* mapFile_ = nullptr; // the file of the block's rows
};

} // namespace

Status applyCellMap(const CellMap& map, ReportLanguage language, BoxSource& source,
                    workbook::Workbook& workbook) {
    Run run(map, language, source, workbook);
    for (const CellBlock& b : map.blocks)
        if (const Status s = run.block(b); !s) return s;
    return done();
}

Status checkCellMap(const CellMap& map, ReportLanguage language, const workbook::WorkbookTemplate& layout) {
    const std::string file = layout.source.string();
    for (const auto& [key, names] : map.sheets)
        if (layout.sheet(names.in(language)) == nullptr)
            return Error{ErrorKind::MissingSheet,
                         "Il modello " + file + " non ha il foglio \"" + names.in(language) + "\"",
                         "The template " + file + " has no sheet \"" + names.in(language) + "\""};
    for (const CellBlock& b : map.blocks) {
        const workbook::SheetTemplate* sheet = layout.sheet(map.sheet(b.sheet)->in(language));
        for (const CellRow& r : b.rows)
            for (const workbook::CellRef& c : r.cells)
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
