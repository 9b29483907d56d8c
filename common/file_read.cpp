#include "file_read.h"

#include <exception>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tenacor::common {

namespace {

// Only a regular file of at most the bound is opened at all: opening a device may act on it.
bool worthOpening(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size <= kLargestFileRead;
}

} // namespace

#ifdef _WIN32

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    if (!worthOpening(file)) return std::nullopt;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes;
        char buffer[65536];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
            // A file that grows while it is read is bounded all the same.
            if (bytes.size() > kLargestFileRead) return std::nullopt;
        }
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::exception&) {
        // Memory for the bytes ran out, or the stream gave up: the file is not read.
        return std::nullopt;
    }
}

#else

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    if (!worthOpening(file)) return std::nullopt;
    // Opened without waiting, so that a pipe put in the file's place since the look above cannot
    // hold the program up; what was opened is asked again whether it is a regular file, and how large.
    Descriptor in{-1};
    do {
        in.fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (in.fd < 0 && errno == EINTR);
    if (in.fd < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(in.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > kLargestFileRead)
        return std::nullopt;
    try {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return std::nullopt;
            if (got == 0) return bytes;
            bytes.append(buffer, static_cast<std::size_t>(got));
            // A file that grows while it is read is bounded all the same.
            if (bytes.size() > kLargestFileRead) return std::nullopt;
        }
    } catch (const std::exception&) {
        // Memory for the bytes ran out: the file is not read.
        return std::nullopt;
    }
}

#endif

} // namespace tenacor::common
