// Reading a whole file, the counterpart of the replacement that writes one: every program reads
// its project files, the language setting, the section files and the files of its reports
// (templates, cell maps, report settings) this way, so that each refuses on the same grounds and
// can tell the user which one.
#pragma once

#include "common/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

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

// The reason a file was not read: its kind, and the sentence that says it in both languages, for a
// message that has already named the file.
using ReadReason = Reason<ReadRefusal>;

// The bytes of a whole file, unchanged, or why none were read: nothing of a part read is ever
// passed on. Asking for the bytes of a refusal throws, so a caller that did not look cannot go on
// with an empty file.
using FileBytes = Result<std::string, ReadRefusal>;

FileBytes readWholeFile(const std::filesystem::path& file);

} // namespace tenacor::common
