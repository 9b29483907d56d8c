#include "process_state.h"

#include <csignal>
#include <fstream>
#include <string>

namespace tenacor::qt {

// A program started on its own belongs to the system's first process once we let it go. Where
// that process does not collect ended programs (in some containers), an ended program stays
// listed as a zombie; it counts as ended.
bool processAlive(services::ProcessId process) {
    if (::kill(static_cast<pid_t>(process), 0) != 0) return false;
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string pid, name, state;
    if (!(stat >> pid >> name >> state)) return true;
    // The name is in brackets and may hold blanks: the state follows the closing bracket.
    std::string rest;
    std::getline(stat, rest);
    const std::string line = pid + " " + name + " " + state + rest;
    const auto close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size()) return true;
    return line[close + 2] != 'Z';
}

void stopProcess(services::ProcessId process) {
    ::kill(static_cast<pid_t>(process), SIGKILL);
}

} // namespace tenacor::qt
