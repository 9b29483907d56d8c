#include "project_controls.h"

#include "platform/forms/choice_controls.h"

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

void putPosition(forms::ComboBox& list, const std::string& value) {
    const int position = std::stoi(value);
    if (position >= 0 && position < list.listCount()) list.setListIndex(position);
}

} // namespace tenacor::common
