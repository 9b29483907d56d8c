#include "project_file.h"

#include "language.h"
#include "project_save.h"

#include <algorithm>
#include <utility>

namespace tenacor::common {

namespace {

LineRead refused(LineKind kind, BothLanguages why) {
    return Reason<LineKind>{kind, std::move(why.italian), std::move(why.english)};
}

bool digitsOnly(std::string_view value) {
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ProjectRead refusedAt(LineRefusal line) {
    std::string italian = lineRefusalClause(Italian, line);
    std::string english = lineRefusalClause(English, line);
    return Reason<ProjectRefusal>{{std::nullopt, std::move(line)}, std::move(italian), std::move(english)};
}

LineRead readLine(const ProjectLayout& layout, const ProjectLine& line, std::string_view value) {
    switch (line.kind) {
    case LineKind::Tick: return readTick(value);
    case LineKind::Option: return readOption(value);
    case LineKind::Position: return readPosition(value, line.positions, layout.listsMayBeUnselected);
    case LineKind::Item: return readItem(value, layout.isItem(line.control, value));
    case LineKind::Text: return readBoxText(value, layout.box(line.control));
    }
    return refused(line.kind, itemReason(value));
}

} // namespace

std::string tickText(int value) {
    return positionText(value);
}

std::string optionText(bool value) {
    return value ? "True" : "False";
}

std::string positionText(int value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

LineRead readTick(std::string_view value) {
    if (value == "0" || value == "1") return tickText(value == "1" ? 1 : 0);
    return refused(LineKind::Tick, tickReason(value));
}

LineRead readOption(std::string_view value) {
    if (sameIgnoringCase(value, "True")) return optionText(true);
    if (sameIgnoringCase(value, "False")) return optionText(false);
    return refused(LineKind::Option, optionReason(value));
}

LineRead readPosition(std::string_view value, int positions, bool noneAllowed) {
    if (noneAllowed && value == "-1") return positionText(-1);
    // A list never holds a thousand items: more digits are no position.
    if (value.empty() || value.size() > 3 || !digitsOnly(value))
        return refused(LineKind::Position, positionReason(value, positions));
    const int position = std::stoi(std::string(value));
    if (positions > 0 && position >= positions)
        return refused(LineKind::Position, positionReason(value, positions));
    return positionText(position);
}

LineRead readItem(std::string_view value, bool isItem) {
    if (isItem) return std::string(value);
    return refused(LineKind::Item, itemReason(value));
}

LineRead readBoxText(std::string_view value, const BoxLine& box) {
    std::string point(value);
    std::replace(point.begin(), point.end(), ',', '.');
    if (point.empty()) return point;
    const auto fault = boxNumberFault(point, box.limit, box.name.sign);
    const bool wholeValue = box.check == BoxValueCheck::wholeValue;
    if (fault == BoxNumberFault::belowLeast || (wholeValue && fault && fault != BoxNumberFault::notANumber))
        return refused(LineKind::Text, boxFaultReason(*fault, box.name, value, box.limit));
    if (wholeValue && point.find_first_of("0123456789") == std::string::npos)
        return refused(LineKind::Text, numberLineReason(NumberLineFault::notANumber, value));
    if (const auto notTaken = numberLineFault(point, box.typed))
        return refused(LineKind::Text, numberLineReason(*notTaken, value));
    return point;
}

ProjectRead lineRefused(const ProjectLayout& layout, std::size_t index, BothLanguages why) {
    return refusedAt(
        {static_cast<int>(index + 1),
         index < layout.lines.size() ? layout.lineName(layout.lines[index].control) : BothLanguages{},
         std::move(why)});
}

ProjectRead lineRefused(const ProjectLayout& layout, std::string_view control, BothLanguages why) {
    const auto line = std::find_if(layout.lines.begin(), layout.lines.end(),
                                   [control](const ProjectLine& l) { return control == l.control; });
    return lineRefused(layout, static_cast<std::size_t>(line - layout.lines.begin()), std::move(why));
}

std::string projectFileText(const ProjectLayout& layout, const std::vector<std::string>& values) {
    return projectLinesText(values, layout.encoding);
}

ProjectRead readProjectLines(const ProjectLayout& layout, std::string_view bytes) {
    const std::string text =
        layout.encoding == LineEncoding::westernEightBit ? fromWesternEightBit(bytes) : std::string(bytes);
    std::vector<std::string_view> lines = splitLines(text);
    // A file cut inside its last line may have lost part of the value, and still count its lines.
    if (!lastLineEnded(text))
        return lineRefused(layout, lines.size() - 1, unendedLineReason(trimmedValue(lines.back())));
    const std::size_t expected = layout.lines.size();
    const bool older =
        !layout.linesOfOlderFiles.empty() && lines.size() + layout.linesOfOlderFiles.size() == expected;
    if (lines.size() != expected && !older)
        return refusedAt({0, {}, lineCountReason(lines.size(), expected)});
    if (older) lines.insert(lines.end(), layout.linesOfOlderFiles.begin(), layout.linesOfOlderFiles.end());
    std::vector<std::string> values;
    for (std::size_t i = 0; i < expected; ++i) {
        LineRead value = readLine(layout, layout.lines[i], trimmedValue(lines[i]));
        if (!value) return lineRefused(layout, i, {value.error().italian, value.error().english});
        values.push_back(std::move(value).value());
    }
    return values;
}

ProjectRead readProjectFile(const std::filesystem::path& file,
                            const std::function<ProjectRead(std::string_view bytes)>& check) {
    const FileBytes bytes = readWholeFile(file);
    if (!bytes) {
        const ReadReason& why = bytes.error();
        return Reason<ProjectRefusal>{{why.kind, {}}, why.italian, why.english};
    }
    return check(bytes.value());
}

std::string projectReadText(int code, const std::filesystem::path& file, const Reason<ProjectRefusal>& why) {
    if (why.kind.unread)
        return unreadFileText(code, file, ReadReason{*why.kind.unread, why.italian, why.english});
    return projectRefusalText(code, file, why.kind.line);
}

} // namespace tenacor::common
