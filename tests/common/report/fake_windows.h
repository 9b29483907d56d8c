// Windows for report tests: texts, values, list positions, states and sizes by "Window.Control".
// A text that was not set reads empty, a size 0 x 0, a colour the windows' grey, a field set unreadable
// cannot be read, a state not set is the window's usual one (shown, enabled, not locked).
#pragma once

#include "common/report/box_source.h"

#include <map>
#include <set>

namespace tenacor::report {

class FakeWindows : public BoxSource {
public:
    explicit FakeWindows(services::RegionalFormat format) : format_(format) {}

    std::map<std::string, std::string> texts;
    std::map<std::string, int> values;
    std::map<std::string, int> listIndexes;
    std::map<std::string, double> plan;
    std::map<std::string, std::pair<double, double>> sizes;
    std::map<std::string, std::string> colours;      // "#RRGGBB"; none set: the window's grey
    std::map<std::string, std::string> projectFiles; // by input window
    std::set<std::string> hidden, disabled, lockedBoxes, unreadable;

    std::optional<std::string> text(const ControlName& n) override {
        if (unreadable.contains(n.full())) return std::nullopt;
        const auto it = texts.find(n.full());
        return it == texts.end() ? std::string() : it->second;
    }
    std::optional<int> value(const ControlName& n) override { return number(values, n); }
    std::optional<int> listIndex(const ControlName& n) override { return number(listIndexes, n); }
    std::optional<bool> visible(const ControlName& n) override { return flag(hidden, n, false); }
    std::optional<bool> enabled(const ControlName& n) override { return flag(disabled, n, false); }
    std::optional<bool> locked(const ControlName& n) override { return flag(lockedBoxes, n, true); }
    std::optional<double> planNumber(const ControlName& n) override {
        const auto it = plan.find(n.full());
        if (it == plan.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::pair<double, double>> size(const ControlName& n) override {
        if (unreadable.contains(n.full())) return std::nullopt;
        const auto it = sizes.find(n.full());
        return it == sizes.end() ? std::pair<double, double>() : it->second;
    }
    std::optional<std::string> backColour(const ControlName& n) override {
        if (unreadable.contains(n.full())) return std::nullopt;
        const auto it = colours.find(n.full());
        return it == colours.end() ? std::string("#EEF3FA") : it->second;
    }
    std::optional<std::filesystem::path> projectFile(const std::string& window) override {
        const auto it = projectFiles.find(window);
        if (it == projectFiles.end()) return std::nullopt;
        return std::filesystem::path(it->second);
    }
    services::RegionalFormat numberFormat() const override { return format_; }

private:
    std::optional<int> number(const std::map<std::string, int>& from, const ControlName& n) const {
        if (unreadable.contains(n.full())) return std::nullopt;
        const auto it = from.find(n.full());
        return it == from.end() ? 0 : it->second;
    }
    std::optional<bool> flag(const std::set<std::string>& set, const ControlName& n, bool whenIn) const {
        if (unreadable.contains(n.full())) return std::nullopt;
        return set.contains(n.full()) ? whenIn : !whenIn;
    }
    services::RegionalFormat format_;
};

} // namespace tenacor::report
