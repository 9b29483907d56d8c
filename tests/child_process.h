// A piece of a test run in a process of its own and ended after a time limit, so that a program
// held up (by a pipe that no one writes, say) fails its test instead of hanging the suite.
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tenacor::testing {

struct ChildEnding {
    int exitCode = -1;  // -1 when the child did not end by itself (a signal)
    std::string output; // what the child wrote to the descriptor it was given
};

// Runs `child` in a forked process; it gets the descriptor of a pipe to write to and returns the
// exit code (or replaces the process with a program that writes to it). Nothing when the child
// has not ended after `limit`; it is then killed. The output must fit the pipe (64 KB).
inline std::optional<ChildEnding> runInChild(const std::function<int(int output)>& child,
                                             std::chrono::seconds limit) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t process = ::fork();
    if (process == 0) {
        ::close(channel[0]);
        ::_exit(child(channel[1]));
    }
    ::close(channel[1]);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (::waitpid(process, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(process, SIGKILL);
            ::waitpid(process, &status, 0);
            ::close(channel[0]);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ChildEnding ending;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        ending.output.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    if (WIFEXITED(status)) ending.exitCode = WEXITSTATUS(status);
    return ending;
}

} // namespace tenacor::testing
