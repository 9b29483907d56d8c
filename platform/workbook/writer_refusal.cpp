#include "writer_refusal.h"

namespace tenacor::workbook {

void check(lxw_error error, const std::string& sheet, const Message& place) {
    if (error != LXW_NO_ERROR) throw WriterRefusal{error, sheet, place};
}

Message refusalReason(lxw_error error) {
    // The writer's own words are English; the refusals that a template or a report can cause are
    // said in Italian too.
    const std::string english = lxw_strerror(error);
    switch (error) {
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return {"il testo supera i 32767 caratteri che una cella contiene", english};
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return {"la memoria non basta", english};
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
    case LXW_ERROR_SHEETNAME_ALREADY_USED:
        return {"il nome del foglio non è valido (" + english + ")", english};
    default: return {"il file non lo accetta (" + english + ")", english};
    }
}

} // namespace tenacor::workbook
