#include "writer_refusal.h"

namespace tenacor::workbook {

void check(lxw_error error, const std::string& sheet, const Message& place) {
    if (error != LXW_NO_ERROR) throw WriterRefusal{error, sheet, place};
}

Message refusalReason(lxw_error error) {
    // Said in both languages in our words: the writer's own are English only.
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return {"la memoria non basta", "memory ran out"};
    case LXW_ERROR_CREATING_XLSX_FILE:
        return {"il file non si crea (di solito per i permessi della cartella)",
                "the file cannot be created (usually for the folder's permissions)"};
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return {"un file temporaneo della scrittura non si crea o non si legge",
                "a temporary file of the writing cannot be created or read"};
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return {"il pacchetto del file non si compone (disco pieno o non scrivibile?)",
                "the file's package cannot be put together (a full or read-only disk?)"};
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
        return {"il nome del foglio non è valido (supera i 31 caratteri)",
                "the sheet's name is not valid (it exceeds 31 characters)"};
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
        return {"il nome del foglio non è valido (contiene uno fra [ ] : * ? / \\)",
                "the sheet's name is not valid (it holds one of [ ] : * ? / \\)"};
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
        return {"il nome del foglio non è valido (comincia o finisce con un apostrofo)",
                "the sheet's name is not valid (it begins or ends with an apostrophe)"};
    case LXW_ERROR_SHEETNAME_ALREADY_USED:
        return {"il nome del foglio non è valido (è già usato)",
                "the sheet's name is not valid (it is already used)"};
    case LXW_ERROR_32_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_128_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_255_STRING_LENGTH_EXCEEDED:
        return {"un testo è più lungo di quanto il file accetta in quel punto",
                "a text is longer than the file takes there"};
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return {"il testo supera i 32767 caratteri che una cella contiene",
                "the text exceeds the 32767 characters a cell holds"};
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return {"una riga o una colonna sta oltre il foglio", "a row or a column lies beyond the sheet"};
    default: return {"il file non lo accetta", "the file does not take it"};
    }
}

} // namespace tenacor::workbook
