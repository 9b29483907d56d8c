#include "zip_package.h"

#include <optional>
#include <zlib.h>

namespace tenacor::workbook {

namespace {

constexpr unsigned long kLocalHeader = 0x04034b50;
constexpr unsigned long kDirectoryEntry = 0x02014b50;
constexpr unsigned long kDirectoryEnd = 0x06054b50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kDirectoryEndSize = 22;
constexpr unsigned kStored = 0;
constexpr unsigned kDeflated = 8;
constexpr unsigned kEncrypted = 1; // bit 0 of the flags
constexpr unsigned kVersionNeeded = 20;

unsigned long little(const std::string& bytes, std::size_t at, int width) {
    unsigned long value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

void putLittle(std::string& out, unsigned long value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<char>(value & 0xff));
        value >>= 8;
    }
}

unsigned long crcOf(const std::string& data) {
    return crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.data()),
                 static_cast<uInt>(data.size()));
}

// A raw deflate stream, as a zip part holds it.
std::optional<std::string> inflateRaw(const std::string& compressed, std::size_t size) {
    std::string out(size, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = static_cast<uInt>(compressed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    const bool whole = result == Z_STREAM_END && z.total_out == size;
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

std::optional<std::string> deflateRaw(const std::string& data) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

} // namespace

Error ZipPackage::fault(const Message& why) const {
    return {ErrorKind::SaveFailed, "Il file " + what_ + " non si legge come pacchetto: " + why.italian,
            "The file " + what_ + " cannot be read as a package: " + why.english};
}

Outcome<ZipPackage> ZipPackage::fromBytes(std::string bytes, std::string what) {
    ZipPackage package(std::move(bytes), std::move(what));
    if (const Status read = package.readDirectory(); !read) return read.error();
    return package;
}

Status ZipPackage::readDirectory() {
    if (bytes_.size() < kDirectoryEndSize) return fault({"è troppo corto", "too short"});
    // The end record carries no comment in the packages the writer makes, but a comment is allowed.
    std::size_t end = bytes_.size() - kDirectoryEndSize;
    while (little(bytes_, end, 4) != kDirectoryEnd) {
        if (end == 0 || bytes_.size() - end > kDirectoryEndSize + 0xffff)
            return fault({"non ha l'indice delle parti", "no directory"});
        --end;
    }
    const std::size_t count = little(bytes_, end + 10, 2);
    std::size_t at = little(bytes_, end + 16, 4);
    for (std::size_t i = 0; i < count; ++i) {
        if (at + kDirectoryEntrySize > end || little(bytes_, at, 4) != kDirectoryEntry)
            return fault({"l'indice delle parti è guasto", "a broken directory"});
        Entry e;
        e.versionMadeBy = static_cast<unsigned>(little(bytes_, at + 4, 2));
        const unsigned flags = static_cast<unsigned>(little(bytes_, at + 8, 2));
        e.method = static_cast<unsigned>(little(bytes_, at + 10, 2));
        e.time = static_cast<unsigned>(little(bytes_, at + 12, 2));
        e.date = static_cast<unsigned>(little(bytes_, at + 14, 2));
        e.crc = little(bytes_, at + 16, 4);
        e.compressedSize = little(bytes_, at + 20, 4);
        e.size = little(bytes_, at + 24, 4);
        const std::size_t nameLength = little(bytes_, at + 28, 2);
        const std::size_t extraLength = little(bytes_, at + 30, 2);
        const std::size_t commentLength = little(bytes_, at + 32, 2);
        e.internalAttributes = static_cast<unsigned>(little(bytes_, at + 36, 2));
        e.externalAttributes = little(bytes_, at + 38, 4);
        const std::size_t local = little(bytes_, at + 42, 4);
        if (at + kDirectoryEntrySize + nameLength > end)
            return fault({"l'indice delle parti è guasto", "a broken directory"});
        e.name = bytes_.substr(at + kDirectoryEntrySize, nameLength);
        if ((flags & kEncrypted) != 0)
            return fault(Message{"la parte ", "the part "} + e.name + Message{" è cifrata", " is encrypted"});
        if (e.method != kStored && e.method != kDeflated)
            return fault(
                Message{"la parte ", "the part "} + e.name +
                Message{" è compressa in un modo che qui non si legge", " is packed in a way not read here"});
        if (e.compressedSize == 0xffffffff || e.size == 0xffffffff || local == 0xffffffff)
            return fault(Message{"la parte ", "the part "} + e.name +
                         Message{" è troppo grande", " is too large"});
        if (local + kLocalHeaderSize > bytes_.size() || little(bytes_, local, 4) != kLocalHeader)
            return fault(Message{"la parte ", "the part "} + e.name +
                         Message{" non ha intestazione", " has no header"});
        e.dataOffset =
            local + kLocalHeaderSize + little(bytes_, local + 26, 2) + little(bytes_, local + 28, 2);
        if (e.dataOffset + e.compressedSize > bytes_.size())
            return fault(Message{"la parte ", "the part "} + e.name +
                         Message{" è troncata", " is cut short"});
        entries_.push_back(std::move(e));
        at += kDirectoryEntrySize + nameLength + extraLength + commentLength;
    }
    return done();
}

Outcome<std::string> ZipPackage::part(const std::string& name) const {
    for (const Entry& e : entries_) {
        if (e.name != name) continue;
        const std::string packed = bytes_.substr(e.dataOffset, e.compressedSize);
        const auto content = e.method == kStored ? std::optional(packed) : inflateRaw(packed, e.size);
        if (!content || content->size() != e.size || crcOf(*content) != e.crc)
            return fault(Message{"la parte ", "the part "} + name + Message{" è danneggiata", " is damaged"});
        return *content;
    }
    return fault(Message{"manca la parte ", "no part "} + name);
}

void ZipPackage::putSharedFields(std::string& out, const Entry& e) {
    putLittle(out, kVersionNeeded, 2);
    putLittle(out, 0, 2); // flags
    putLittle(out, e.method, 2);
    putLittle(out, e.time, 2);
    putLittle(out, e.date, 2);
    putLittle(out, e.crc, 4);
    putLittle(out, e.compressedSize, 4);
    putLittle(out, e.size, 4);
    putLittle(out, e.name.size(), 2);
    putLittle(out, 0, 2); // extra
}

Outcome<std::string> ZipPackage::withParts(const std::map<std::string, std::string>& replaced) const {
    std::size_t found = 0;
    std::string out;
    std::string directory;
    for (const Entry& original : entries_) {
        Entry e = original;
        std::string packed = bytes_.substr(e.dataOffset, e.compressedSize);
        if (const auto it = replaced.find(e.name); it != replaced.end()) {
            ++found;
            const auto deflated = deflateRaw(it->second);
            if (!deflated)
                return fault(Message{"la parte ", "the part "} + e.name +
                             Message{" non si comprime", " cannot be packed"});
            packed = *deflated;
            e.method = kDeflated;
            e.crc = crcOf(it->second);
            e.size = it->second.size();
            e.compressedSize = packed.size();
        }
        const std::size_t local = out.size();
        // Sizes and checksum stand in the header, so no descriptor follows the data.
        putLittle(out, kLocalHeader, 4);
        putSharedFields(out, e);
        out += e.name;
        out += packed;

        putLittle(directory, kDirectoryEntry, 4);
        putLittle(directory, e.versionMadeBy, 2);
        putSharedFields(directory, e);
        putLittle(directory, 0, 2); // comment
        putLittle(directory, 0, 2); // disk
        putLittle(directory, e.internalAttributes, 2);
        putLittle(directory, e.externalAttributes, 4);
        putLittle(directory, local, 4);
        directory += e.name;
    }
    if (found != replaced.size())
        return fault(
            {"una parte da sostituire non è nel pacchetto", "a part to replace is not in the package"});
    const std::size_t directoryAt = out.size();
    out += directory;
    putLittle(out, kDirectoryEnd, 4);
    putLittle(out, 0, 2);
    putLittle(out, 0, 2);
    putLittle(out, entries_.size(), 2);
    putLittle(out, entries_.size(), 2);
    putLittle(out, directory.size(), 4);
    putLittle(out, directoryAt, 4);
    putLittle(out, 0, 2);
    return out;
}

} // namespace tenacor::workbook
