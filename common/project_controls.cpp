#include "project_controls.h"

#include "platform/forms/choice_controls.h"
#include "platform/forms/list_controls.h"

namespace tenacor::common {

std::string lineValueOf(const forms::Control& control, LineKind kind) {
    switch (kind) {
    case LineKind::Tick: return tickText(static_cast<const forms::CheckBox&>(control).value());
    case LineKind::Option: return optionText(static_cast<const forms::OptionButton&>(control).value());
    case LineKind::Position: return positionText(static_cast<const forms::ComboBox&>(control).listIndex());
    case LineKind::Item:
    case LineKind::Text: return control.text();
    }
    return control.text();
}

} // namespace tenacor::common
