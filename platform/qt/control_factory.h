// The view of each kind of control, from one table.
#pragma once

#include "control_view.h"

#include <memory>

namespace tenacor::qt {

// The view of a control, its widget a child of parent; nothing for kinds without a widget of
// their own (menu items, which the menu bar shows).
std::unique_ptr<ControlView> makeControlView(forms::Control& control, QWidget* parent,
                                             const ViewContext& context);

} // namespace tenacor::qt
