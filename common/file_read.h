// Reading a whole file, the counterpart of the replacement that writes one: every program reads
// its project files, the language setting, the section files and the files of its reports
// (templates, cell maps, report settings) this way, so that each refuses on the same grounds and
// can tell the user which one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>

namespace tenacor::common {

// The largest file that is read: far beyond any file of ours (a report template holds about
// 50 KB, a project file a few hundred bytes), and small enough to hold in memory at once.
inline constexpr std::uintmax_t kLargestFileRead = 16 * 1024 * 1024;

// Why a file was not read. A link counts as what it points to.
enum class ReadRefusal {
    Missing,   // nothing at the path, or a link that leads nowhere
    Folder,    // a folder
    NotAFile,  // a pipe, a device such as /dev/zero, a socket: it could hold the program up or
               // never end, so it is not even opened
    TooLarge,  // more than kLargestFileRead bytes, or grown beyond them while it was read
    ReadError, // the system would not open it (permissions) or failed half way, or memory ran out
};

// The bytes of a whole file, unchanged, or why none were read: nothing of a part read is ever
// passed on. Asking for the bytes of a refusal throws, so a caller that did not look cannot go on
// with an empty file.
class FileBytes {
public:
    FileBytes(std::string bytes) : state_(std::move(bytes)) {}
    FileBytes(ReadRefusal refusal) : state_(refusal) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const std::string& operator*() const& { return std::get<std::string>(state_); }
    std::string&& operator*() && { return std::get<std::string>(std::move(state_)); }
    const std::string* operator->() const { return &std::get<std::string>(state_); }
    ReadRefusal refusal() const { return std::get<ReadRefusal>(state_); }

private:
    std::variant<std::string, ReadRefusal> state_;
};

FileBytes readWholeFile(const std::filesystem::path& file);

// The reason as a sentence of its own, for a message that has already named the file.
std::string refusalText(ReadRefusal refusal, bool italian);

} // namespace tenacor::common
