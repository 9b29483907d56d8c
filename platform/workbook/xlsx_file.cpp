#include "xlsx_file.h"

#include "chart_plane.h"
#include "document_parts.h"
#include "workbook.h"
#include "writer_refusal.h"
#include "zip_package.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <unistd.h>
#include <xlsxwriter.h>

namespace tenacor::workbook {

namespace {

Error saveError(ErrorKind kind, const std::filesystem::path& target, const std::string& italianWhy,
                const std::string& englishWhy) {
    const std::string file = target.string();
    return {kind, "Impossibile salvare il rapporto " + file + ": " + italianWhy,
            "The report " + file + " cannot be saved: " + englishWhy};
}

lxw_color_t colour(const std::string& hex) {
    return static_cast<lxw_color_t>(std::stoul(hex.substr(1), nullptr, 16));
}

// One format per style, number format and lock state, made once for the file.
class Formats {
public:
    Formats(lxw_workbook* book, const WorkbookTemplate& layout) : book_(book), layout_(layout) {}

    lxw_format* get(const std::string& style, const std::string& numberFormat, bool unlocked,
                    const std::string& overlay = {}) {
        const auto key = std::make_tuple(style, numberFormat, unlocked, overlay);
        if (const auto it = made_.find(key); it != made_.end()) return it->second;
        lxw_format* f = check(workbook_add_format(book_), {}, {"un formato", "a format"});
        CellStyle s;
        if (const auto it = layout_.styles.find(style); it != layout_.styles.end()) s = it->second;
        if (const auto it = layout_.styles.find(overlay); it != layout_.styles.end()) layOver(s, it->second);
        if (s.bold) format_set_bold(f);
        if (s.italic) format_set_italic(f);
        if (s.fontSize > 0) format_set_font_size(f, s.fontSize);
        if (!s.fontColor.empty()) format_set_font_color(f, colour(s.fontColor));
        if (!s.fillColor.empty()) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, colour(s.fillColor));
        }
        if (s.border) format_set_border(f, LXW_BORDER_THIN);
        switch (s.align) {
        case HorizontalAlign::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
        case HorizontalAlign::Center: format_set_align(f, LXW_ALIGN_CENTER); break;
        case HorizontalAlign::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
        case HorizontalAlign::General: break;
        }
        if (s.verticalCenter) format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (s.wrap) format_set_text_wrap(f);
        const std::string& number = numberFormat.empty() ? s.numberFormat : numberFormat;
        if (!number.empty()) format_set_num_format(f, number.c_str());
        if (unlocked || !s.locked) format_set_unlocked(f);
        made_[key] = f;
        return f;
    }

private:
    lxw_workbook* book_;
    const WorkbookTemplate& layout_;
    // What an overlay sets, over the cell's own style.
    static void layOver(CellStyle& s, const CellStyle& over) {
        if (!over.fillColor.empty()) s.fillColor = over.fillColor;
        if (!over.fontColor.empty()) s.fontColor = over.fontColor;
        s.bold = s.bold || over.bold;
        s.italic = s.italic || over.italic;
        s.border = s.border || over.border;
    }

    std::map<std::tuple<std::string, std::string, bool, std::string>, lxw_format*> made_;
};

Message cellPlace(const CellRef& at) {
    return Message{"cella ", "cell "} + cellName(at);
}

// The writer's call that puts a cell's content into the sheet: the report's value, or else the
// template's content.
lxw_error putCell(lxw_worksheet* sheet, const CellRef& at, const TemplateCell* fixed,
                  const WrittenCell* written, lxw_format* format) {
    const auto row = static_cast<lxw_row_t>(at.row);
    const auto col = static_cast<lxw_col_t>(at.column);
    if (written != nullptr) {
        if (const auto* number = std::get_if<double>(&written->value))
            return worksheet_write_number(sheet, row, col, *number, format);
        if (const auto& text = std::get<std::string>(written->value); !text.empty())
            return worksheet_write_string(sheet, row, col, text.c_str(), format);
        return worksheet_write_blank(sheet, row, col, format);
    }
    if (fixed == nullptr) return worksheet_write_blank(sheet, row, col, format);
    switch (fixed->kind) {
    case TemplateCell::Kind::Text:
        return worksheet_write_string(sheet, row, col, fixed->text.c_str(), format);
    case TemplateCell::Kind::Number: return worksheet_write_number(sheet, row, col, fixed->number, format);
    case TemplateCell::Kind::Formula:
        return worksheet_write_formula(sheet, row, col, fixed->text.c_str(), format);
    case TemplateCell::Kind::Blank: break;
    }
    return worksheet_write_blank(sheet, row, col, format);
}

// A number of the saved sheet: the report's, or else the template's.
std::optional<double> numberAt(const SheetTemplate& sheet, const Workbook& workbook, const CellRef& at) {
    const auto& written = workbook.written(sheet.name);
    if (const auto it = written.find(at); it != written.end()) {
        if (const auto* number = std::get_if<double>(&it->second.value)) return *number;
        return std::nullopt;
    }
    const TemplateCell* fixed = sheet.cellAt(at);
    if (fixed != nullptr && fixed->kind == TemplateCell::Kind::Number) return fixed->number;
    return std::nullopt;
}

// A text of the saved sheet: the report's, or else the template's; empty where there is none.
std::string textAt(const SheetTemplate& sheet, const Workbook& workbook, const CellRef& at) {
    const auto& written = workbook.written(sheet.name);
    if (const auto it = written.find(at); it != written.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second.value)) return *text;
        return {};
    }
    const TemplateCell* fixed = sheet.cellAt(at);
    return fixed != nullptr && fixed->kind == TemplateCell::Kind::Text ? fixed->text : std::string();
}

// The look of a series: lines of a width, solid or dashed, with or without markers, and a text
// centred on each point from the cells of its labels (a series' label cells run down one column
// or along one row, as its points do).
void styleSeries(lxw_chart_series* series, const ChartSeries& s, const SheetTemplate& sheet,
                 const Workbook& workbook) {
    if (s.markersOnly) {
        lxw_chart_line none = {};
        none.none = LXW_TRUE;
        chart_series_set_line(series, &none);
    } else if (s.lineWidth > 0 || s.dashed) {
        lxw_chart_line line = {};
        line.color = 0x0000FF;
        line.width = static_cast<float>(s.lineWidth);
        line.dash_type = s.dashed ? LXW_CHART_LINE_DASH_DASH : LXW_CHART_LINE_DASH_SOLID;
        chart_series_set_line(series, &line);
    }
    if (s.noMarkers) chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
    if (s.circles) {
        chart_series_set_marker_type(series, LXW_CHART_MARKER_CIRCLE);
        chart_series_set_marker_size(series, 7);
        lxw_chart_line outline = {};
        outline.color = 0x000000;
        chart_series_set_marker_line(series, &outline);
        lxw_chart_fill black = {};
        black.color = 0x000000;
        chart_series_set_marker_fill(series, &black);
    }
    if (!s.labels) return;
    const CellRange& r = *s.labels;
    std::vector<std::string> texts;
    for (int row = r.first.row; row <= r.last.row; ++row)
        for (int column = r.first.column; column <= r.last.column; ++column)
            texts.push_back(textAt(sheet, workbook, CellRef{row, column}));
    std::vector<lxw_chart_data_label> labels(texts.size());
    std::vector<lxw_chart_data_label*> list;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty())
            labels[i].hide = LXW_TRUE;
        else
            labels[i].value = texts[i].data();
        list.push_back(&labels[i]);
    }
    list.push_back(nullptr);
    chart_series_set_labels(series);
    chart_series_set_labels_position(
        series, s.labelPlace == ChartSeries::LabelPlace::Left    ? LXW_CHART_LABEL_POSITION_LEFT
                : s.labelPlace == ChartSeries::LabelPlace::Right ? LXW_CHART_LABEL_POSITION_RIGHT
                                                                 : LXW_CHART_LABEL_POSITION_CENTER);
    lxw_chart_font font = {};
    font.size = 8;
    chart_series_set_labels_font(series, &font);
    // The writer keeps its own copies of the texts.
    chart_series_set_labels_custom(series, list.data());
}

// The plane a chart shows, when its extent cells hold a positive width and height.
struct Plane {
    double width = 0, height = 0;
};
std::optional<Plane> planeOf(const Chart& c, const SheetTemplate& sheet, const Workbook& workbook) {
    if (!c.extent) return std::nullopt;
    const auto width = numberAt(sheet, workbook, c.extent->first);
    const auto height = numberAt(sheet, workbook, c.extent->last);
    if (!width || !height || !(*width > 0) || !(*height > 0)) return std::nullopt;
    return Plane{*width, *height};
}

// The axes over the whole plane, without the numbers of its unit or grid lines, and a frame round
// it: the plot is a picture of the plane.
void planeAxes(lxw_chart* chart, const Plane& plane) {
    lxw_chart_line frame = {};
    frame.color = 0x808080;
    chart_plotarea_set_line(chart, &frame);
    const std::pair<lxw_chart_axis*, double> axes[] = {{chart->x_axis, plane.width},
                                                       {chart->y_axis, plane.height}};
    for (const auto& [axis, length] : axes) {
        chart_axis_set_min(axis, 0);
        chart_axis_set_max(axis, length);
        chart_axis_set_label_position(axis, LXW_CHART_AXIS_LABEL_POSITION_NONE);
        chart_axis_set_major_tick_mark(axis, LXW_CHART_AXIS_TICK_MARK_NONE);
        chart_axis_set_minor_tick_mark(axis, LXW_CHART_AXIS_TICK_MARK_NONE);
        chart_axis_major_gridlines_set_visible(axis, LXW_FALSE);
    }
}

// A chart that shows a plane, as the saved file numbers its parts: charts across the workbook,
// drawings by the sheets that have charts, anchors within a drawing.
struct PlaneChart {
    int chart = 0;   // xl/charts/chartN.xml
    int drawing = 0; // xl/drawings/drawingN.xml
    std::size_t anchor = 0;
    int width = 0, height = 0; // pixels
    PlotArea area;
};

// What the charts of the workbook written so far number.
struct ChartCount {
    int charts = 0;
    int drawings = 0;
};

// Adds the sheet's charts; each chart that shows a plane goes into `planes`.
void addCharts(lxw_workbook* book, lxw_worksheet* worksheet, const SheetTemplate& sheet,
               const Workbook& workbook, ChartCount& count, std::vector<PlaneChart>& planes) {
    if (!sheet.charts.empty()) ++count.drawings;
    std::size_t anchor = 0;
    for (const Chart& c : sheet.charts) {
        ++count.charts;
        const Message place = Message{"il grafico in ", "the chart at "} + cellName(c.anchor);
        lxw_chart* chart = check(workbook_add_chart(book, LXW_CHART_SCATTER), sheet.name, place);
        for (const ChartSeries& s : c.series) {
            const std::string x = absoluteRange(sheet.name, s.x);
            const std::string y = absoluteRange(sheet.name, s.y);
            lxw_chart_series* series =
                check(chart_add_series(chart, x.c_str(), y.c_str()), sheet.name, place);
            if (!s.name.empty()) chart_series_set_name(series, s.name.c_str());
            styleSeries(series, s, sheet, workbook);
        }
        // Series that only draw (the sides, the texts) stay out of the legend.
        std::vector<int16_t> unlisted;
        for (std::size_t i = 0; i < c.series.size(); ++i)
            if (!c.series[i].inLegend) unlisted.push_back(static_cast<int16_t>(i));
        unlisted.push_back(-1);
        if (unlisted.size() > 1) chart_legend_delete_series(chart, unlisted.data());
        if (!c.title.empty()) chart_title_set_name(chart, c.title.c_str());
        if (!c.xTitle.empty()) chart_axis_set_name(chart->x_axis, c.xTitle.c_str());
        if (!c.yTitle.empty()) chart_axis_set_name(chart->y_axis, c.yTitle.c_str());
        if (c.yReversed) chart_axis_set_reverse(chart->y_axis);
        chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
        // A blank point parts a series' lines, as the sides of a plan are parted.
        chart_show_blanks_as(chart, LXW_CHART_BLANKS_AS_GAP);
        if (const auto plane = planeOf(c, sheet, workbook)) {
            planeAxes(chart, *plane);
            planes.push_back({count.charts, count.drawings, anchor, c.width, c.height,
                              planePlotArea(plane->width, plane->height, c.width, c.height)});
        }
        ++anchor;
        lxw_chart_options options = {};
        options.x_scale = c.width / 480.0;
        options.y_scale = c.height / 288.0;
        check(worksheet_insert_chart_opt(worksheet, static_cast<lxw_row_t>(c.anchor.row),
                                         static_cast<lxw_col_t>(c.anchor.column), chart, &options),
              sheet.name, place);
    }
}

void pageSetup(lxw_worksheet* worksheet, const SheetTemplate& sheet, const DocumentInfo& info) {
    const PageSetup& page = sheet.page;
    constexpr uint8_t kPaperA4 = 9;
    worksheet_set_paper(worksheet, kPaperA4);
    if (!info.footer.empty())
        check(worksheet_set_footer(worksheet, info.footer.c_str()), sheet.name,
              {"il piè di pagina", "the footer"});
    if (page.landscape) worksheet_set_landscape(worksheet);
    if (page.fitWidth > 0) worksheet_fit_to_pages(worksheet, static_cast<uint16_t>(page.fitWidth), 0);
    if (page.scale > 0) worksheet_set_print_scale(worksheet, static_cast<uint16_t>(page.scale));
    if (page.printArea)
        check(worksheet_print_area(worksheet, static_cast<lxw_row_t>(page.printArea->first.row),
                                   static_cast<lxw_col_t>(page.printArea->first.column),
                                   static_cast<lxw_row_t>(page.printArea->last.row),
                                   static_cast<lxw_col_t>(page.printArea->last.column)),
              sheet.name, {"l'area di stampa", "the print area"});
    if (!page.breaks.empty()) {
        // The writer takes the rows as a list that a 0 ends.
        std::vector<lxw_row_t> breaks(page.breaks.begin(), page.breaks.end());
        breaks.push_back(0);
        check(worksheet_set_h_pagebreaks(worksheet, breaks.data()), sheet.name,
              {"le interruzioni di pagina", "the page breaks"});
    }
}

// What the saved sheet holds at a cell that it writes: the template's content, the first field that
// covers it, whether the user may edit it and whether it is a merged range's first cell or lies
// hidden under one. Made once per sheet, so that a save takes time in proportion to the cells the
// template covers, which its bounds keep small.
struct CellPlan {
    const TemplateCell* fixed = nullptr;
    const Field* field = nullptr;
    bool unlocked = false;
    bool mergeFirst = false;
    bool hidden = false;
};

std::map<CellRef, CellPlan> planOf(const SheetTemplate& sheet) {
    std::map<CellRef, CellPlan> plan;
    const auto each = [](const CellRange& r, const auto& take) {
        for (int row = r.first.row; row <= r.last.row; ++row)
            for (int c = r.first.column; c <= r.last.column; ++c)
                take(CellRef{row, c});
    };
    for (const TemplateCell& c : sheet.cells)
        plan[c.cell].fixed = &c;
    for (const Field& f : sheet.fields)
        each(f.range, [&](const CellRef& at) {
            CellPlan& p = plan[at];
            if (p.field == nullptr) p.field = &f;
        });
    for (const CellRange& r : sheet.unlocked)
        each(r, [&](const CellRef& at) { plan[at].unlocked = true; });
    for (const MergedRange& m : sheet.merged)
        each(m.range, [&](const CellRef& at) {
            (at == m.range.first ? plan[at].mergeFirst : plan[at].hidden) = true;
        });
    return plan;
}

void writeSheet(lxw_workbook* book, lxw_worksheet* worksheet, const SheetTemplate& sheet,
                const Workbook& workbook, Formats& formats, ChartCount& count,
                std::vector<PlaneChart>& planes) {
    for (const auto& [column, width] : sheet.columnWidths)
        check(worksheet_set_column(worksheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                                   width, nullptr),
              sheet.name, Message{"la colonna ", "column "} + columnName(column));
    for (const auto& [row, height] : sheet.rowHeights)
        check(worksheet_set_row(worksheet, static_cast<lxw_row_t>(row), height, nullptr), sheet.name,
              Message{"la riga ", "row "} + std::to_string(row + 1));

    const std::map<CellRef, CellPlan> plan = planOf(sheet);
    const auto& written = workbook.written(sheet.name);
    auto formatOf = [&](const CellPlan& p, const WrittenCell* value) {
        std::string style = p.fixed != nullptr ? p.fixed->style : std::string();
        if (style.empty() && p.field != nullptr) style = p.field->style;
        const bool isNumber = value != nullptr && std::holds_alternative<double>(value->value);
        return formats.get(style, isNumber ? value->numberFormat : std::string(), p.unlocked,
                           value != nullptr ? value->overlay : std::string());
    };

    // Merged ranges first, with the content of their first cell; that cell is written again below.
    for (const MergedRange& m : sheet.merged)
        check(worksheet_merge_range(
                  worksheet, static_cast<lxw_row_t>(m.range.first.row),
                  static_cast<lxw_col_t>(m.range.first.column), static_cast<lxw_row_t>(m.range.last.row),
                  static_cast<lxw_col_t>(m.range.last.column), "", formatOf(plan.at(m.range.first), nullptr)),
              sheet.name,
              Message{"l'intervallo unito ", "the merged range "} + cellName(m.range.first) + ":" +
                  cellName(m.range.last));

    for (const auto& [at, p] : plan) {
        // Inside a merged range only its first cell carries a value; the template keeps every
        // other cell of it free.
        if (p.hidden) continue;
        const auto it = written.find(at);
        const WrittenCell* value = it == written.end() ? nullptr : &it->second;
        if (p.fixed != nullptr || p.field != nullptr || value != nullptr)
            check(putCell(worksheet, at, p.fixed, value, formatOf(p, value)), sheet.name, cellPlace(at));
        else if (p.unlocked && !p.mergeFirst)
            check(worksheet_write_blank(worksheet, static_cast<lxw_row_t>(at.row),
                                        static_cast<lxw_col_t>(at.column), formats.get({}, {}, true)),
                  sheet.name, cellPlace(at));
    }

    addCharts(book, worksheet, sheet, workbook, count, planes);
    pageSetup(worksheet, sheet, workbook.info());

    if (workbook.isProtected(sheet.name)) {
        // A lock against accidental edits: charts stay movable, as the user may want to print them.
        lxw_protection options = {};
        options.objects = LXW_TRUE;
        const std::string password(workbook.protectionPassword(sheet.name));
        worksheet_protect(worksheet, password.empty() ? nullptr : password.c_str(), &options);
    }
    if (workbook.selectedSheet() == sheet.name) worksheet_activate(worksheet);
}

// A refusal of the writer names the template whose content it concerns, the sheet and the place.
Error refusalError(const std::filesystem::path& target, const std::filesystem::path& source,
                   const WriterRefusal& refusal) {
    Message where = Message{"il modello ", "the template "} + source.string();
    if (!refusal.sheet.empty()) where = where + Message{", foglio \"", ", sheet \""} + refusal.sheet + "\"";
    if (!refusal.place.english.empty()) where = where + ", " + refusal.place;
    const Message reason = refusalReason(refusal.error);
    return saveError(ErrorKind::SaveFailed, target, where.italian + ": " + reason.italian + ".",
                     where.english + ": " + reason.english);
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

bool folderTakesFiles(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The bytes reach the disk before the name changes.
bool flushToDisk(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// What the written package still needs: the plot areas and the sizes of the charts that show a
// plane, the straight lines, gaps and language of every chart, and the program that wrote the file.
Status finishPackage(const std::filesystem::path& file, const std::vector<PlaneChart>& planes, int charts,
                     const DocumentInfo& info) {
    if (charts == 0 && info.application.empty()) return done();
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        return saveError(ErrorKind::SaveFailed, file, "il file scritto non si rilegge.",
                         "the written file cannot be read back.");
    const auto package = ZipPackage::fromBytes(std::move(bytes), file.string());
    if (!package) return package.error();
    std::map<std::string, std::string> parts;
    // A part as it stands after the edits so far.
    const auto current = [&](const std::string& name) -> Outcome<std::string> {
        if (const auto it = parts.find(name); it != parts.end()) return it->second;
        return package.value().part(name);
    };
    const auto unfinished = [&file](const std::string& part) {
        return saveError(ErrorKind::SaveFailed, file, "la parte " + part + " non si completa.",
                         "the part " + part + " cannot be completed.");
    };
    for (const PlaneChart& p : planes) {
        const std::string chartName = "xl/charts/chart" + std::to_string(p.chart) + ".xml";
        const std::string drawingName = "xl/drawings/drawing" + std::to_string(p.drawing) + ".xml";
        const auto chart = current(chartName);
        if (!chart) return chart.error();
        const auto drawing = current(drawingName);
        if (!drawing) return drawing.error();
        const auto laidOut = withPlotArea(chart.value(), p.area);
        const auto sized = withFixedSize(drawing.value(), p.anchor, p.width, p.height);
        if (!laidOut || !sized)
            return saveError(ErrorKind::SaveFailed, file, "il grafico " + chartName + " non si dispone.",
                             "the chart " + chartName + " cannot be laid out.");
        parts[chartName] = *laidOut;
        parts[drawingName] = *sized;
    }
    for (int n = 1; n <= charts; ++n) {
        const std::string chartName = "xl/charts/chart" + std::to_string(n) + ".xml";
        const auto chart = current(chartName);
        if (!chart) return chart.error();
        auto finished = withStraightGaps(withPlainLabels(chart.value()));
        if (finished && !info.language.empty()) finished = withChartLanguage(*finished, info.language);
        if (!finished) return unfinished(chartName);
        parts[chartName] = *finished;
    }
    if (!info.application.empty()) {
        const std::string appName = "docProps/app.xml";
        const auto app = current(appName);
        if (!app) return app.error();
        const auto named = withApplication(app.value(), info.application, info.version);
        if (!named) return unfinished(appName);
        parts[appName] = *named;
    }
    const auto rewritten = package.value().withParts(parts);
    if (!rewritten) return rewritten.error();
    // The file is still the save's own, not yet under the report's name.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(rewritten.value().data(), static_cast<std::streamsize>(rewritten.value().size()));
    out.close();
    if (!out)
        return saveError(ErrorKind::SaveFailed, file, "il file non si riscrive.",
                         "the file cannot be rewritten.");
    return done();
}

// The title of the file's properties; the program that wrote it is set in its parts afterwards.
void setProperties(lxw_workbook* book, const DocumentInfo& info) {
    if (info.title.empty()) return;
    lxw_doc_properties properties = {};
    properties.title = const_cast<char*>(info.title.c_str());
    properties.comments = info.application.empty() ? nullptr : const_cast<char*>(info.application.c_str());
    check(workbook_set_properties(book, &properties), {}, {"le proprietà del file", "the file's properties"});
}

} // namespace

Status saveXlsx(const Workbook& workbook, const std::filesystem::path& given) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::absolute(given, error);
    const WorkbookTemplate& layout = workbook.layout();
    if (!layout.source.empty() && sameFile(target, layout.source))
        return saveError(ErrorKind::TemplateTarget, target, "è il file del modello, che non si sovrascrive.",
                         "it is the template file, which is never overwritten.");
    const std::filesystem::path folder = target.parent_path();
    if (!folderTakesFiles(folder))
        return Error{ErrorKind::UnwritableFolder,
                     "Impossibile salvare il rapporto: nella cartella " + folder.string() +
                         " non si possono creare file.",
                     "The report cannot be saved: the folder " + folder.string() +
                         " does not take new files."};

    const std::filesystem::path partial =
        folder / ("." + target.filename().string() + ".partial-" + std::to_string(::getpid()));
    lxw_workbook* book = workbook_new(partial.c_str());
    if (book == nullptr)
        return saveError(ErrorKind::SaveFailed, target, "il file non si crea.",
                         "the file cannot be created.");
    Formats formats(book, layout);
    ChartCount count;
    std::vector<PlaneChart> planes;
    try {
        setProperties(book, workbook.info());
        for (const SheetTemplate& sheet : layout.sheets) {
            const Message named{"il nome del foglio", "the sheet's name"};
            check(workbook_validate_sheet_name(book, sheet.name.c_str()), sheet.name, named);
            lxw_worksheet* worksheet =
                check(workbook_add_worksheet(book, sheet.name.c_str()), sheet.name, named);
            writeSheet(book, worksheet, sheet, workbook, formats, count, planes);
        }
    } catch (const WriterRefusal& refusal) {
        workbook_close(book);
        std::filesystem::remove(partial, error);
        return refusalError(target, layout.source, refusal);
    }
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        std::filesystem::remove(partial, error);
        const Message reason = refusalReason(closed);
        return saveError(ErrorKind::SaveFailed, target, reason.italian + ".", reason.english);
    }
    if (const Status finished = finishPackage(partial, planes, count.charts, workbook.info()); !finished) {
        std::filesystem::remove(partial, error);
        return finished.error();
    }
    if (!flushToDisk(partial)) {
        std::filesystem::remove(partial, error);
        return saveError(ErrorKind::SaveFailed, target, "il disco non lo accetta.", "the disk refused it.");
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return saveError(ErrorKind::SaveFailed, target, "il file non prende il suo nome.",
                         "the file cannot take its name.");
    }
    return done();
}

} // namespace tenacor::workbook
