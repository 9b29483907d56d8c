// The version of the system as the build gives it ("3.0"), which the programs state in the
// reports they write.
#pragma once

namespace tenacor::common {

const char* programVersion();

} // namespace tenacor::common
