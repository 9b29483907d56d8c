// Starting and watching programs directly, without a shell, on the platform's process API.
#pragma once

#include "services.h"

#include <map>

namespace tenacor::services {

class ProcessRunner {
public:
    ProcessRunner() = default;
    ~ProcessRunner();
    ProcessRunner(const ProcessRunner&) = delete;
    ProcessRunner& operator=(const ProcessRunner&) = delete;

    std::optional<ProcessId> start(const std::filesystem::path& executable,
                                   const std::filesystem::path& workingFolder);
    bool isRunning(ProcessId process);
    void stop(ProcessId process);
    // Waits for the end of a started program; its exit code, or nothing when it was not ours.
    std::optional<int> wait(ProcessId process);
    std::optional<int> exitCode(ProcessId process) const;

private:
    std::map<ProcessId, std::optional<int>> started_; // exit code once it has ended
};

} // namespace tenacor::services
