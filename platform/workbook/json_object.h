// A data file of ours (a report template, a cell map) read as one JSON object. What keeps a text
// from being one is said in both languages of the system, with the place where the reading
// stopped: the JSON reader's own words are English only, and a file that holds a list or a single
// value reads without an error of its own.
#pragma once

#include "workbook_error.h"

#include <QJsonObject>
#include <optional>
#include <string>

namespace tenacor::workbook {

struct JsonObjectRead {
    QJsonObject object;
    std::optional<Message> fault; // set when the text is not one object
};

// `expected` names what the file should be ({"un modello del rapporto", "a report template"}).
JsonObjectRead readJsonObject(const std::string& text, const Message& expected);

} // namespace tenacor::workbook
