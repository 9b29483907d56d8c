#include "file_replace.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tenacor::common {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

int openNew(const fs::path& file) {
    return ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned int chunk =
            bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned int>(bytes.size());
        const int written = ::_write(fd, bytes.data(), chunk);
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool flushToDisk(int fd) {
    return ::_commit(fd) == 0;
}

bool closeDescriptor(int fd) {
    return ::_close(fd) == 0;
}

void syncFolder(const fs::path&) {
    // The rename with replacement is written through by the system.
}

#else

int openNew(const fs::path& file) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool flushToDisk(int fd) {
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// A failed close may mean that data written earlier never reached the file, so it is a failure
// too; the descriptor is released either way, and a close is never repeated.
bool closeDescriptor(int fd) {
    return ::close(fd) == 0;
}

// The new name in the folder reaches the disk with the folder. The target already holds the new
// bytes at this point, so a folder that cannot be synced (some network shares) is no failure.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    static_cast<void>(::fsync(fd));
    static_cast<void>(::close(fd));
}

#endif

// A new file of this replacement alone, in the target's folder, so that the rename stays on one
// file system: the name is random and the file is created only when no file has that name.
struct TemporaryFile {
    fs::path file;
    int fd = -1;
};

std::optional<TemporaryFile> createTemporary(const fs::path& target) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
        fs::path file = target;
        file += suffix;
        const int fd = openNew(file);
        if (fd >= 0) return TemporaryFile{std::move(file), fd};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// The first step that failed and the system's error; none when the target holds the bytes.
struct Failure {
    ReplacementStep step;
    std::error_code error;
};

std::optional<Failure> tryReplace(const fs::path& target, std::string_view bytes,
                                  std::optional<ReplacementStep> fault) {
    using enum ReplacementStep;
    const auto systemError = [] {
        return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    };
    std::error_code error;
    if (fs::is_directory(target, error))
        return Failure{create, std::make_error_code(std::errc::is_a_directory)};
    if (fault == create) return Failure{create, std::make_error_code(std::errc::permission_denied)};
    errno = 0;
    const auto temp = createTemporary(target);
    if (!temp) return Failure{create, systemError()};
    auto abandon = [&temp](ReplacementStep step, std::error_code cause) {
        std::error_code ignored;
        fs::remove(temp->file, ignored);
        return Failure{step, cause};
    };
    bool written = false;
    if (fault == write) {
        // A disk that fills up takes part of the bytes before it refuses the rest.
        static_cast<void>(writeAll(temp->fd, bytes.substr(0, bytes.size() / 2)));
        errno = ENOSPC;
    } else {
        written = writeAll(temp->fd, bytes);
    }
    std::error_code cause = written ? std::error_code() : systemError();
    const bool flushed = written && fault != flush && flushToDisk(temp->fd);
    if (written && !flushed)
        cause = fault == flush ? std::make_error_code(std::errc::io_error) : systemError();
    const bool closed = closeDescriptor(temp->fd) && fault != close;
    if (flushed && !closed)
        cause = fault == close ? std::make_error_code(std::errc::io_error) : systemError();
    if (!written) return abandon(write, cause);
    if (!flushed) return abandon(flush, cause);
    if (!closed) return abandon(close, cause);
    if (fault == rename) return abandon(rename, std::make_error_code(std::errc::permission_denied));
    fs::rename(temp->file, target, error);
    if (error) return abandon(rename, error);
    syncFolder(target.parent_path());
    return std::nullopt;
}

Replacement outcome(const std::optional<Failure>& failure) {
    if (!failure) return Done{};
    return systemReason(failure->step, failure->error);
}

} // namespace

// The failure as the user reads it: the system's number and words, after the file's name.
Reason<ReplacementStep> systemReason(ReplacementStep step, const std::error_code& error) {
    const std::string detail = std::to_string(error.value()) + ": " + error.message();
    return {step, "Errore n. " + detail, "Error no. " + detail};
}

Replacement replaceFile(const fs::path& target, std::string_view bytes) {
    return outcome(tryReplace(target, bytes, std::nullopt));
}

Replacement replaceFile(const fs::path& target, std::string_view bytes, ReplacementStep fault) {
    return outcome(tryReplace(target, bytes, fault));
}

} // namespace tenacor::common
