#include "process_runner.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tenacor::services {

std::filesystem::path executableName(std::string_view program) {
#ifdef _WIN32
    return std::filesystem::path(std::string(program) + ".exe");
#else
    return std::filesystem::path(std::string(program));
#endif
}

ProcessRunner::~ProcessRunner() {
    // Reap what ended; a program still running is left to run, as a started program would.
    for (auto& [pid, code] : started_)
        if (!code) isRunning(pid);
}

std::optional<ProcessId> ProcessRunner::start(const std::filesystem::path& executable,
                                              const std::filesystem::path& workingFolder) {
    std::error_code error;
    // The child changes folder before it runs: a relative name is taken from ours.
    const std::filesystem::path resolved = std::filesystem::absolute(executable, error);
    if (error) return std::nullopt;
    if (!std::filesystem::is_regular_file(resolved, error)) return std::nullopt;
    if (::access(resolved.c_str(), X_OK) != 0) return std::nullopt;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 29))
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    // A started program has no console of its own here: it reads nothing and what it prints goes
    // nowhere.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
#else
#error "posix_spawn_file_actions_addchdir_np is needed to start a program in its working folder"
#endif
    const std::string path = resolved.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return std::nullopt;
    started_[pid] = std::nullopt; // a reused process number starts afresh
    return pid;
}

bool ProcessRunner::isRunning(ProcessId process) {
    const auto it = started_.find(process);
    if (it == started_.end() || it->second) return false;
    int status = 0;
    pid_t done = 0;
    do {
        done = ::waitpid(static_cast<pid_t>(process), &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0) return true;
    it->second = (done > 0 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return false;
}

void ProcessRunner::stop(ProcessId process) {
    if (!isRunning(process)) return;
    ::kill(static_cast<pid_t>(process), SIGKILL);
    wait(process);
}

std::optional<int> ProcessRunner::wait(ProcessId process) {
    const auto it = started_.find(process);
    if (it == started_.end()) return std::nullopt;
    if (it->second) return it->second;
    int status = 0;
    pid_t done = 0;
    do {
        done = ::waitpid(static_cast<pid_t>(process), &status, 0);
    } while (done < 0 && errno == EINTR);
    it->second = (done > 0 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return it->second;
}

std::optional<int> ProcessRunner::exitCode(ProcessId process) const {
    const auto it = started_.find(process);
    return it == started_.end() ? std::nullopt : it->second;
}

} // namespace tenacor::services
