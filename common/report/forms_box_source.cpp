#include "forms_box_source.h"

#include "common/project_files.h"
#include "platform/forms/appearance.h"
#include "platform/forms/choice_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"

#include <cstdio>

namespace tenacor::report {

FormsBoxSource::FormsBoxSource(forms::Program& program, PlanNumbers planNumbers, PlanTexts planTexts)
    : program_(program), planNumbers_(std::move(planNumbers)), planTexts_(std::move(planTexts)) {}

forms::Control* FormsBoxSource::find(const ControlName& name) {
    // A window or control that the program does not have cannot be read.
    if (!program_.defined(name.window) && !program_.isLoaded(name.window)) return nullptr;
    return program_.form(name.window).find(name.control);
}

std::optional<std::string> FormsBoxSource::text(const ControlName& name) {
    const forms::Control* c = find(name);
    if (c == nullptr) return std::nullopt;
    return c->text();
}

std::optional<int> FormsBoxSource::value(const ControlName& name) {
    const forms::Control* c = find(name);
    if (const auto* check = dynamic_cast<const forms::CheckBox*>(c)) return check->value();
    if (const auto* option = dynamic_cast<const forms::OptionButton*>(c)) return option->value() ? 1 : 0;
    return std::nullopt;
}

std::optional<int> FormsBoxSource::listIndex(const ControlName& name) {
    if (const auto* list = dynamic_cast<const forms::ListControl*>(find(name))) return list->listIndex();
    return std::nullopt;
}

std::optional<bool> FormsBoxSource::visible(const ControlName& name) {
    const forms::Control* c = find(name);
    if (c == nullptr) return std::nullopt;
    return c->visible();
}

std::optional<bool> FormsBoxSource::enabled(const ControlName& name) {
    const forms::Control* c = find(name);
    if (c == nullptr) return std::nullopt;
    return c->enabled();
}

std::optional<bool> FormsBoxSource::locked(const ControlName& name) {
    const forms::Control* c = find(name);
    if (c == nullptr) return std::nullopt;
    return c->locked();
}

std::optional<double> FormsBoxSource::planNumber(const ControlName& name) {
    return planNumbers_ ? planNumbers_(name) : std::nullopt;
}

std::optional<std::string> FormsBoxSource::planText(const ControlName& name) {
    return planTexts_ ? planTexts_(name) : std::nullopt;
}

std::optional<std::pair<double, double>> FormsBoxSource::size(const ControlName& name) {
    const forms::Control* c = find(name);
    if (c == nullptr) return std::nullopt;
    return std::pair<double, double>(c->width(), c->height());
}

std::optional<std::string> FormsBoxSource::backColour(const ControlName& name) {
    const forms::Control* c = find(name);
    if (c == nullptr) return std::nullopt;
    const forms::Color colour = c->backColor();
    // A colour of the desktop's scheme is none of a verdict's.
    if (forms::isSystemColor(colour)) return "system " + std::to_string(colour & 0xFF);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", forms::redOf(colour), forms::greenOf(colour),
                  forms::blueOf(colour));
    return std::string(text);
}

std::optional<std::filesystem::path> FormsBoxSource::projectFile(const std::string& inputWindow) {
    return common::projectFileOf(program_, inputWindow);
}

services::RegionalFormat FormsBoxSource::numberFormat() const {
    return program_.services().numberFormat();
}

} // namespace tenacor::report
