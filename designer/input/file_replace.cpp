/*
 * Streams the bytes into a sibling file, flushes them so that a failed write shows, and renames
 * the sibling over the target; each failure after the open removes the sibling and returns false.
 */
#include "file_replace.h"

#include <fstream>
#include <random>
#include <string>

namespace tenacor::designer::input {

namespace fs = std::filesystem;

namespace {

fs::path temporaneo(const fs::path& target) {
    std::random_device seed;
    fs::path temp = target;
    // Appending keeps the directory, as in "a.txt" to "a.txt.tmp4711", so the later rename needs
    // no move between folders.
    temp += ".tmp" + std::to_string(seed() % 1000000);
    return temp;
}

} // namespace

bool sostituisci_file(const fs::path& target, std::string_view bytes) {
    std::error_code error;
    if (fs::is_directory(target, error)) return false;
    const fs::path temp = temporaneo(target);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, error);
            return false;
        }
    }
    fs::rename(temp, target, error);
    if (error) {
        fs::remove(temp, error);
        return false;
    }
    return true;
}

} // namespace tenacor::designer::input
