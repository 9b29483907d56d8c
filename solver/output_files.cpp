/*
 * Builds the text of the steel stress file and the console lines; the file is written whole from
 * one string, replacing what it held.
 */
#include "output_files.h"

#include "fixed_format.h"

#include <fstream>

namespace solver {

std::string stressFileText(const std::vector<double>& steelStresses) {
    std::string text;
    for (const double stress : steelStresses)
        text += fixedField(stress, 26, 9) + "\r\n";
    text += textField("sigmas", 26) + "\r\n";
    return text;
}

bool writeStressFile(const std::filesystem::path& file, const std::vector<double>& steelStresses) {
    // Binary mode keeps the CRLF ends as built; text mode on Windows would add a second carriage
    // return.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << stressFileText(steelStresses);
    // Closing flushes the buffer, so the state returned next also covers a write that fails only
    // at the end.
    out.close();
    return static_cast<bool>(out);
}

std::string freeFormatLine(const std::string& text) {
    return " " + text + "\n";
}

std::string outOfRangeMessage(double nuPlus, double nuMinus) {
    return freeFormatLine("LO SFORZO NORMALE E' MAGGIORE DI QUELLO ULTIMO") +
           textField("LO SFORZO NORMALE ULTIMO E' COMPRESO FRA", 41) + fixedField(nuPlus, 12, 4) +
           textField("E", 2) + fixedField(nuMinus, 12, 4) + "\n";
}

} // namespace solver
