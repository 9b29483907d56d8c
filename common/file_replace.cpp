#include "file_replace.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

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

int apri_nuovo(const fs::path& file) {
    return ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}

bool scrivi_tutto(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned int chunk =
            bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned int>(bytes.size());
        const int written = ::_write(fd, bytes.data(), chunk);
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool svuota_su_disco(int fd) {
    return ::_commit(fd) == 0;
}

bool chiudi_descrittore(int fd) {
    return ::_close(fd) == 0;
}

void sincronizza_cartella(const fs::path&) {
    // The rename with replacement is written through by the system.
}

#else

int apri_nuovo(const fs::path& file) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool scrivi_tutto(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool svuota_su_disco(int fd) {
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// A failed close may mean that data written earlier never reached the file, so it is a failure
// too; the descriptor is released either way, and a close is never repeated.
bool chiudi_descrittore(int fd) {
    return ::close(fd) == 0;
}

// The new name in the folder reaches the disk with the folder. The target already holds the new
// bytes at this point, so a folder that cannot be synced (some network shares) is no failure.
void sincronizza_cartella(const fs::path& cartella) {
    const int fd = ::open(cartella.empty() ? "." : cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    static_cast<void>(::fsync(fd));
    static_cast<void>(::close(fd));
}

#endif

// A new file of this replacement alone, in the target's folder, so that the rename stays on one
// file system: the name is random and the file is created only when no file has that name.
struct Temporaneo {
    fs::path file;
    int fd = -1;
};

std::optional<Temporaneo> crea_temporaneo(const fs::path& target) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        char suffisso[24];
        std::snprintf(suffisso, sizeof suffisso, ".%016llx.tmp", static_cast<unsigned long long>(random()));
        fs::path file = target;
        file += suffisso;
        const int fd = apri_nuovo(file);
        if (fd >= 0) return Temporaneo{std::move(file), fd};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// The system's error of the first step that failed; none when the target holds the bytes.
std::error_code sostituisci(const fs::path& target, std::string_view bytes,
                            std::optional<PassoSostituzione> guasto) {
    using enum PassoSostituzione;
    const auto errore_di_sistema = [] {
        return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    };
    std::error_code error;
    if (fs::is_directory(target, error)) return std::make_error_code(std::errc::is_a_directory);
    if (guasto == crea) return std::make_error_code(std::errc::permission_denied);
    errno = 0;
    const auto temp = crea_temporaneo(target);
    if (!temp) return errore_di_sistema();
    auto abbandona = [&temp](std::error_code causa) {
        std::error_code ignored;
        fs::remove(temp->file, ignored);
        return causa;
    };
    bool scritto = false;
    if (guasto == scrivi) {
        // A disk that fills up takes part of the bytes before it refuses the rest.
        static_cast<void>(scrivi_tutto(temp->fd, bytes.substr(0, bytes.size() / 2)));
        errno = ENOSPC;
    } else {
        scritto = scrivi_tutto(temp->fd, bytes);
    }
    std::error_code causa = scritto ? std::error_code() : errore_di_sistema();
    const bool svuotato = scritto && guasto != svuota && svuota_su_disco(temp->fd);
    if (scritto && !svuotato)
        causa = guasto == svuota ? std::make_error_code(std::errc::io_error) : errore_di_sistema();
    const bool chiuso = chiudi_descrittore(temp->fd) && guasto != chiudi;
    if (svuotato && !chiuso)
        causa = guasto == chiudi ? std::make_error_code(std::errc::io_error) : errore_di_sistema();
    if (!scritto || !svuotato || !chiuso) return abbandona(causa);
    if (guasto == rinomina) return abbandona(std::make_error_code(std::errc::permission_denied));
    fs::rename(temp->file, target, error);
    if (error) return abbandona(error);
    sincronizza_cartella(target.parent_path());
    return {};
}

} // namespace

bool sostituisci_file(const fs::path& target, std::string_view bytes) {
    return !sostituisci(target, bytes, std::nullopt);
}

bool sostituisci_file(const fs::path& target, std::string_view bytes, std::error_code& errore) {
    errore = sostituisci(target, bytes, std::nullopt);
    return !errore;
}

bool sostituisci_file(const fs::path& target, std::string_view bytes, PassoSostituzione guasto) {
    return !sostituisci(target, bytes, guasto);
}

} // namespace tenacor::common
