// The programs' name of the one result of a step that can fail (platform/result.h): its value, or
// the reason in both languages with its kind.
#pragma once

#include "platform/result.h"

namespace tenacor::common {

using tenacor::Done;
using tenacor::Reason;
using tenacor::Result;

} // namespace tenacor::common
