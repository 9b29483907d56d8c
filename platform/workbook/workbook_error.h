// What can go wrong with a report workbook, as a value the caller shows: each error names what it
// concerns (the template file, the sheet, the cell, the folder) in both languages of the system.
#pragma once

#include "platform/result.h"

#include <string>

namespace tenacor::workbook {

enum class ErrorKind {
    MissingTemplate,  // the template file is not there or cannot be read
    BadTemplate,      // the template file is not a template we can use
    MissingSheet,     // a sheet that the template does not have
    UnknownCell,      // a cell that the template does not offer for writing
    SheetProtected,   // a write into a sheet that is protected
    WrongPassword,    // unprotect with another password than the sheet's
    AlreadyProtected, // each sheet is protected once
    UnwritableFolder, // the folder of the report cannot take a new file
    TemplateTarget,   // a save that would overwrite the template
    SaveFailed,       // the file could not be written
    ViewerNotStarted, // no spreadsheet program could be started
    UnreadableSource, // a window field that the report needs could not be read
    BadCellMap,       // the cell map is not one we can use
    BadSettings,      // the report settings file is missing, unreadable or without the sheet password
    TextTooLong,      // a text longer than a cell of the file holds
    UnknownStyle,     // a style that the template does not have
};

// A text in both languages of the system; pieces that read the same in both (names, numbers, cells)
// are joined as plain strings.
struct Message {
    std::string italian;
    std::string english;
    static Message both(const std::string& same) { return {same, same}; }
    Message operator+(const Message& more) const { return {italian + more.italian, english + more.english}; }
    Message operator+(const std::string& same) const { return {italian + same, english + same}; }
    friend Message operator+(const std::string& same, const Message& m) {
        return {same + m.italian, same + m.english};
    }
};

// An error of a workbook step: its kind, and the message in both languages.
using Error = Reason<ErrorKind>;

// A value or the error that kept it from being made: the one result of the programs.
template <typename T>
using Outcome = Result<T, ErrorKind>;

using Status = Result<Done, ErrorKind>;
inline Status done() {
    return Done{};
}

} // namespace tenacor::workbook
