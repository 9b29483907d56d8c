// The box source of a window program: fields read from its windows by name, a window that is not
// loaded yet being loaded (hidden) by the read, as every access to a window does. The plan
// coordinates come from the program's own drawing, which the report's caller hands in.
#pragma once

#include "box_source.h"
#include "platform/forms/program.h"

#include <functional>

namespace tenacor::forms {
class Control;
}

namespace tenacor::report {

class FormsBoxSource : public BoxSource {
public:
    using PlanNumbers = std::function<std::optional<double>(const ControlName&)>;
    using PlanTexts = std::function<std::optional<std::string>(const ControlName&)>;

    FormsBoxSource(forms::Program& program, PlanNumbers planNumbers, PlanTexts planTexts = {});

    std::optional<std::string> text(const ControlName& name) override;
    std::optional<int> value(const ControlName& name) override;
    std::optional<int> listIndex(const ControlName& name) override;
    std::optional<bool> visible(const ControlName& name) override;
    std::optional<bool> enabled(const ControlName& name) override;
    std::optional<bool> locked(const ControlName& name) override;
    std::optional<double> planNumber(const ControlName& name) override;
    std::optional<std::string> planText(const ControlName& name) override;
    std::optional<std::pair<double, double>> size(const ControlName& name) override;
    std::optional<std::string> backColour(const ControlName& name) override;
    std::optional<std::filesystem::path> projectFile(const std::string& inputWindow) override;
    services::RegionalFormat numberFormat() const override;

private:
    forms::Control* find(const ControlName& name);

    forms::Program& program_;
    PlanNumbers planNumbers_;
    PlanTexts planTexts_;
};

} // namespace tenacor::report
