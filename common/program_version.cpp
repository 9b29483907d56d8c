#include "program_version.h"

namespace tenacor::common {

const char* programVersion() {
    return TENACOR_VERSION;
}

} // namespace tenacor::common
