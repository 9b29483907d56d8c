// Where a report takes its values: the boxes, lists, labels and frames of a program's windows,
// named "Window.Control" as the windows name them. Each program implements it over its own
// windows. A read that cannot be made answers nothing, and the report stops with a message that
// names the field.
#pragma once

#include "platform/services/services.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace tenacor::report {

struct ControlName {
    std::string window;
    std::string control;
    std::string full() const { return window + "." + control; }
    bool operator==(const ControlName&) const = default;
};

class BoxSource {
public:
    virtual ~BoxSource() = default;
    // The text that a box, list or label shows.
    virtual std::optional<std::string> text(const ControlName& name) = 0;
    // A check box's value (0, 1, 2), an option button's (1 selected, 0 not).
    virtual std::optional<int> value(const ControlName& name) = 0;
    // The position of a list's selected item, from 0; -1 when none is selected.
    virtual std::optional<int> listIndex(const ControlName& name) = 0;
    virtual std::optional<bool> visible(const ControlName& name) = 0;
    virtual std::optional<bool> enabled(const ControlName& name) = 0;
    virtual std::optional<bool> locked(const ControlName& name) = 0;
    // A coordinate of the plan drawing, straight from the drawing's numbers; nothing for a point
    // that the drawing does not have (an anchor beyond the group's number).
    virtual std::optional<double> planNumber(const ControlName& name) = 0;
    // A text of the plan drawing (a side's name with its edge distance, a spacing, the drawing's
    // note); nothing where the drawing has none.
    virtual std::optional<std::string> planText(const ControlName&) { return std::nullopt; }
    // The width and the height of a control, in twips.
    virtual std::optional<std::pair<double, double>> size(const ControlName& name) = 0;
    // The colour a box is filled with, "#RRGGBB": a ratio box's tells the check's outcome.
    virtual std::optional<std::string> backColour(const ControlName& name) = 0;
    // The project file that the design of an input window was last opened from or saved to;
    // nothing when there is none (a new design, never saved).
    virtual std::optional<std::filesystem::path> projectFile(const std::string& inputWindow) = 0;
    // The regional format in which the program wrote its numbers into the boxes.
    virtual services::RegionalFormat numberFormat() const = 0;
};

} // namespace tenacor::report
