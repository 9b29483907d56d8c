#include "input_file.h"

#include <new>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace solver {
namespace {

namespace fs = std::filesystem;

InputFileRefusal missing() {
    return {"ERRORE: IMPOSSIBILE APRIRE IL FILE DI INGRESSO 1.in"};
}
InputFileRefusal folder() {
    return {"ERRORE: IL FILE DI INGRESSO 1.in E' UNA CARTELLA"};
}
InputFileRefusal notAFile() {
    return {"ERRORE: IL FILE DI INGRESSO 1.in NON E' UN FILE ORDINARIO (E' UN DISPOSITIVO O UNA PIPE)"};
}
InputFileRefusal tooLarge() {
    return {"ERRORE: IL FILE DI INGRESSO 1.in SUPERA I " + std::to_string(kLargestInput / (1024 * 1024)) +
            " MB"};
}
InputFileRefusal readError() {
    return {"ERRORE: IMPOSSIBILE LEGGERE IL FILE DI INGRESSO 1.in"};
}

// What the name leads to, looked at without opening it; nothing for a regular file within the bound.
std::variant<std::monostate, InputFileRefusal> lookAt(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return missing();
    if (error) return readError();
    if (fs::is_directory(status)) return folder();
    if (!fs::is_regular_file(status)) return notAFile();
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return readError();
    if (size > kLargestInput) return tooLarge();
    return {};
}

#ifdef _WIN32

InputBytes readBytes(const fs::path& file) {
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return readError();
        std::string bytes;
        char buffer[65536];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
            if (bytes.size() > kLargestInput) return tooLarge();
        }
        if (in.bad()) return readError();
        return bytes;
    } catch (const std::bad_alloc&) {
        return readError();
    }
}

#else

// What an open descriptor holds, when it is a regular file within the bound.
InputBytes readDescriptor(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return readError();
    if (S_ISDIR(status.st_mode)) return folder();
    if (!S_ISREG(status.st_mode)) return notAFile();
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestInput) return tooLarge();
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return readError();
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is bounded all the same.
        if (bytes.size() > kLargestInput) return tooLarge();
    }
}

// Opened without waiting, so that a pipe put in the file's place since the look cannot hold the
// run up; what was opened is asked again what it is.
InputBytes readBytes(const fs::path& file) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno == ENOENT ? missing() : readError();
    InputBytes bytes = readError();
    try {
        bytes = readDescriptor(fd);
    } catch (const std::bad_alloc&) {
        // Memory for the bytes ran out: the file is not read.
    }
    ::close(fd);
    return bytes;
}

#endif

} // namespace

InputBytes readInputBytes(const fs::path& file) {
    const auto look = lookAt(file);
    if (const InputFileRefusal* refusal = std::get_if<InputFileRefusal>(&look)) return *refusal;
    return readBytes(file);
}

} // namespace solver
