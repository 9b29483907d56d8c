// The parts of a zip package, as the .xlsx file that the spreadsheet writer makes is one: a part
// read by its name, and the package made anew with some parts replaced. It reads what that writer
// makes (stored or deflated parts, no zip64, no encryption) and refuses anything else with a
// message, never a half-read part.
#pragma once

#include "workbook_error.h"

#include <map>
#include <string>
#include <vector>

namespace tenacor::workbook {

// The bytes of a package file; `what` names it in the messages.
class ZipPackage {
public:
    static Outcome<ZipPackage> fromBytes(std::string bytes, std::string what);

    // The content of the part `name` ("xl/charts/chart1.xml"), inflated.
    Outcome<std::string> part(const std::string& name) const;
    // The whole package with the parts of `replaced` in place of those of the same name, every
    // other part copied as it was; a name the package lacks is an error.
    Outcome<std::string> withParts(const std::map<std::string, std::string>& replaced) const;

private:
    struct Entry {
        std::string name;
        unsigned method = 0;
        unsigned time = 0, date = 0;
        unsigned long crc = 0;
        std::size_t compressedSize = 0, size = 0;
        std::size_t dataOffset = 0; // of the compressed bytes in the package
        unsigned versionMadeBy = 0, internalAttributes = 0;
        unsigned long externalAttributes = 0;
    };
    ZipPackage(std::string bytes, std::string what) : bytes_(std::move(bytes)), what_(std::move(what)) {}
    Status readDirectory();
    // The fields that a part's local header and its directory entry share, from the version needed
    // to extract it to the length of its extra field.
    static void putSharedFields(std::string& out, const Entry& e);
    Error fault(const Message& why) const;

    std::string bytes_;
    std::string what_;
    std::vector<Entry> entries_;
};

} // namespace tenacor::workbook
