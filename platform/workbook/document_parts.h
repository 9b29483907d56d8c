// The parts of a saved workbook that say what wrote it and in which language: the spreadsheet
// writer names itself ("Microsoft Excel") as the application and gives every chart the language
// "en-US", so both are set in the parts of the saved file.
#pragma once

#include <optional>
#include <string>

namespace tenacor::workbook {

// The extended properties part (docProps/app.xml) naming `application` of version `version`
// ("3.0", written "3.0000" as the part has it); nothing when the part names no application.
std::optional<std::string> withApplication(const std::string& appPart, const std::string& application,
                                           const std::string& version);

// A chart part (xl/charts/chartN.xml) in the language `language` ("it-IT"); nothing when the
// part gives no language.
std::optional<std::string> withChartLanguage(const std::string& chartPart, const std::string& language);

// A text as it stands inside an element or an attribute of a part.
std::string xmlEscaped(const std::string& text);

} // namespace tenacor::workbook
