// The modal question of the window programs as a desktop message box: their icons and button
// sets, the first button the default one.
#pragma once

#include "platform/services/services.h"

class QWidget;

namespace tenacor::qt {

services::Answer showMessageBox(const services::MessageRequest& request, QWidget* parent);

} // namespace tenacor::qt
