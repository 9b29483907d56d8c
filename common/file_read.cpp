#include "file_read.h"

#include <exception>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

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

namespace fs = std::filesystem;

// The bytes or the kind of refusal; the reason's words are added once, where the read ends.
using BytesOrRefusal = std::variant<std::string, ReadRefusal>;

// A look at the name only: a regular file of at most the bound is opened at all, for opening a
// device may act on it and opening a pipe waits for a writer.
std::optional<ReadRefusal> refusalByName(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return ReadRefusal::Missing;
    if (error) return ReadRefusal::ReadError;
    if (fs::is_directory(status)) return ReadRefusal::Folder;
    if (!fs::is_regular_file(status)) return ReadRefusal::NotAFile;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return ReadRefusal::ReadError;
    if (size > kLargestFileRead) return ReadRefusal::TooLarge;
    return std::nullopt;
}

} // namespace

#ifdef _WIN32

namespace {

BytesOrRefusal bytesOrRefusal(const fs::path& file) {
    if (const auto refusal = refusalByName(file)) return *refusal;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return ReadRefusal::ReadError;
        std::string bytes;
        char buffer[65536];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
            // A file that grows while it is read is bounded all the same.
            if (bytes.size() > kLargestFileRead) return ReadRefusal::TooLarge;
        }
        if (in.bad()) return ReadRefusal::ReadError;
        return bytes;
    } catch (const std::exception&) {
        // Memory for the bytes ran out, or the stream gave up: the file is not read.
        return ReadRefusal::ReadError;
    }
}

} // namespace

#else

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

BytesOrRefusal bytesOrRefusal(const fs::path& file) {
    if (const auto refusal = refusalByName(file)) return *refusal;
    // Opened without waiting, so that a pipe put in the file's place since the look above cannot
    // hold the program up; what was opened is asked again what it is, and how large.
    Descriptor in{-1};
    do {
        in.fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (in.fd < 0 && errno == EINTR);
    if (in.fd < 0) return errno == ENOENT ? ReadRefusal::Missing : ReadRefusal::ReadError;
    struct stat status {};
    if (::fstat(in.fd, &status) != 0) return ReadRefusal::ReadError;
    if (S_ISDIR(status.st_mode)) return ReadRefusal::Folder;
    if (!S_ISREG(status.st_mode)) return ReadRefusal::NotAFile;
    if (status.st_size < 0) return ReadRefusal::ReadError;
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestFileRead) return ReadRefusal::TooLarge;
    try {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return ReadRefusal::ReadError;
            if (got == 0) return bytes;
            bytes.append(buffer, static_cast<std::size_t>(got));
            // A file that grows while it is read is bounded all the same.
            if (bytes.size() > kLargestFileRead) return ReadRefusal::TooLarge;
        }
    } catch (const std::exception&) {
        // Memory for the bytes ran out: the file is not read.
        return ReadRefusal::ReadError;
    }
}

} // namespace

#endif

namespace {

std::string refusalText(ReadRefusal refusal, bool italian) {
    const std::string megabytes = std::to_string(kLargestFileRead / (1024 * 1024));
    switch (refusal) {
    case ReadRefusal::Missing: return italian ? "Il file non esiste." : "The file does not exist.";
    case ReadRefusal::Folder: return italian ? "È una cartella, non un file." : "It is a folder, not a file.";
    case ReadRefusal::NotAFile:
        return italian ? "Non è un file ordinario (è un dispositivo o una pipe)."
                       : "It is not an ordinary file (it is a device or a pipe).";
    case ReadRefusal::TooLarge:
        return italian ? "Supera i " + megabytes + " MB che un file può avere."
                       : "It is larger than the " + megabytes + " MB a file may hold.";
    case ReadRefusal::ReadError:
        return italian ? "Il file non si lascia aprire o leggere." : "The file cannot be opened or read.";
    }
    return {};
}

} // namespace

FileBytes readWholeFile(const fs::path& file) {
    BytesOrRefusal read = bytesOrRefusal(file);
    if (read.index() == 0) return std::get<std::string>(std::move(read));
    const ReadRefusal refusal = std::get<ReadRefusal>(read);
    return ReadReason{refusal, refusalText(refusal, true), refusalText(refusal, false)};
}

} // namespace tenacor::common
