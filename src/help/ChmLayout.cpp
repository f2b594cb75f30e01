#include "help/ChmLayout.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ChmLayout {
namespace {

constexpr std::size_t FileHeaderV2Size = 0x58, FileHeaderV3Size = 0x60;
constexpr std::size_t DirectoryHeaderSize = 0x54;
constexpr std::size_t ListingHeaderSize = 0x14, IndexHeaderSize = 0x08;
// chmlib's longest inner path.
constexpr std::uint64_t MaxNameLength = 512;
constexpr std::string_view ControlDataName = "::DataSpace/Storage/MSCompressed/ControlData";
// The control data chmlib accepts: without or with its trailing reserved word.
constexpr std::uint64_t ControlDataSizes[] = {0x18, 0x1C};

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
std::int32_t Signed32(std::string_view bytes, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(bytes, at, 4)));
}

class File {
  public:
    explicit File(const std::filesystem::path& path) : in_(path, std::ios::binary) {
        std::error_code ec;
        size_ = std::filesystem::file_size(path, ec);
        if (ec) in_.close();
    }
    bool IsOpen() const { return in_.is_open(); }
    std::uint64_t Size() const { return size_; }
    // `count` bytes at `at`, when the file holds them all.
    std::optional<std::string> Read(std::uint64_t at, std::uint64_t count) {
        if (at > size_ || count > size_ - at) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(count), '\0');
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(at));
        if (!in_.read(bytes.data(), static_cast<std::streamsize>(count))) return std::nullopt;
        return bytes;
    }

  private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// The entries of one directory chunk, read without ever passing its end.
class Entries {
  public:
    Entries(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    bool AtEnd() const { return at_ >= bytes_.size(); }
    // A variable-length number: seven bits a byte, most significant first.
    std::optional<std::uint64_t> Number() {
        std::uint64_t value = 0;
        for (int i = 0; i < 9 && at_ < bytes_.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes_[at_++]);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
        return std::nullopt;
    }
    std::optional<std::string_view> Name() {
        const auto length = Number();
        if (!length || *length > MaxNameLength || *length > bytes_.size() - at_) return std::nullopt;
        const auto name = bytes_.substr(at_, static_cast<std::size_t>(*length));
        at_ += name.size();
        return name;
    }

  private:
    std::string_view bytes_;
    std::size_t at_;
};

// The name as chmlib compares it: up to its first NUL, letter case ignored.
bool SameName(std::string_view stored, std::string_view wanted) {
    stored = stored.substr(0, stored.find('\0'));
    if (stored.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(stored[i]) != lower(wanted[i])) return false;
    }
    return true;
}

// chmlib divides by the window size and by the blocks per reset that the
// control data gives, as soon as it opens the file and whenever it reads a
// compressed object; it also divides when it cannot read the data at all.
// Its decompressor takes the window size as a power of two.
bool ControlDataSound(File& file, std::uint64_t dataOffset, std::uint64_t start, std::uint64_t length) {
    if (length != ControlDataSizes[0] && length != ControlDataSizes[1]) return false;
    if (start > file.Size() || dataOffset > file.Size() - start) return false;
    const auto data = file.Read(dataOffset + start, length);
    if (!data || data->compare(4, 4, "LZXC") != 0) return false;
    // Counted in units of 32 KiB from version 2 on, in 32 bits as chmlib counts them.
    const std::uint32_t unit = LittleEndian(*data, 8, 4) == 2 ? 0x8000 : 1;
    const std::uint32_t resetInterval = static_cast<std::uint32_t>(LittleEndian(*data, 12, 4)) * unit;
    const std::uint32_t windowSize = static_cast<std::uint32_t>(LittleEndian(*data, 16, 4)) * unit;
    const auto windowsPerReset = static_cast<std::uint32_t>(LittleEndian(*data, 20, 4));
    // The decompressor has windows of 2^15 to 2^21 bytes; chmlib goes on
    // without one for any other size and then writes through a null pointer.
    if (windowSize < (1u << 15) || windowSize > (1u << 21) || (windowSize & (windowSize - 1)) != 0) return false;
    const std::uint32_t half = windowSize / 2;
    return resetInterval != 0 && resetInterval % half == 0 && resetInterval / half * windowsPerReset != 0;
}

struct Directory {
    std::string_view chunks;
    std::uint32_t chunkSize = 0;
    std::uint32_t count = 0;
    std::string_view Chunk(std::uint32_t n) const {
        return chunks.substr(static_cast<std::size_t>(n) * chunkSize, chunkSize);
    }
    bool IsChunk(std::int64_t n) const { return n >= 0 && n < count; }
};

// A listing chunk: its links, and every entry whole inside its used part, in
// one of the two sections, those of the first inside the file; the
// compression control data sound.
bool ListingSound(const Directory& dir, std::string_view chunk, File& file, std::uint64_t dataOffset) {
    const std::uint64_t freeSpace = LittleEndian(chunk, 4, 4);
    if (freeSpace > chunk.size() - ListingHeaderSize) return false;
    for (const std::int32_t link : {Signed32(chunk, 0x0C), Signed32(chunk, 0x10)})
        if (link != -1 && !dir.IsChunk(link)) return false;
    Entries entries(chunk.substr(0, chunk.size() - static_cast<std::size_t>(freeSpace)), ListingHeaderSize);
    while (!entries.AtEnd()) {
        const auto name = entries.Name();
        const auto section = entries.Number();
        const auto start = entries.Number();
        const auto length = entries.Number();
        if (!name || !section || !start || !length || *section > 1) return false;
        // An uncompressed object lies whole inside the file: one cut short
        // would give its pages as zeros.
        if (*section == 0 && (dataOffset > file.Size() || *start > file.Size() - dataOffset ||
                              *length > file.Size() - dataOffset - *start))
            return false;
        if (*section == 0 && SameName(*name, ControlDataName) &&
            !ControlDataSound(file, dataOffset, *start, *length))
            return false;
    }
    return true;
}

// An index chunk: every entry whole, naming a chunk of the directory.
bool IndexSound(const Directory& dir, std::string_view chunk, std::vector<std::uint32_t>& children) {
    const std::uint64_t freeSpace = LittleEndian(chunk, 4, 4);
    if (freeSpace > chunk.size() - IndexHeaderSize) return false;
    Entries entries(chunk.substr(0, chunk.size() - static_cast<std::size_t>(freeSpace)), IndexHeaderSize);
    while (!entries.AtEnd()) {
        const auto name = entries.Name();
        const auto child = entries.Number();
        if (!name || !child || !dir.IsChunk(static_cast<std::int64_t>(*child))) return false;
        children.push_back(static_cast<std::uint32_t>(*child));
    }
    return true;
}

// A lookup follows index chunks from the root down to a listing chunk, and a
// listing follows the next links from the head: neither may come round again.
bool WithoutCircles(const Directory& dir, std::uint32_t root, std::uint32_t head,
                    const std::vector<std::vector<std::uint32_t>>& children) {
    enum Mark : std::uint8_t { Unseen, Open, Done };
    std::vector<Mark> mark(dir.count, Unseen);
    std::vector<std::pair<std::uint32_t, std::size_t>> path{{root, 0}};
    mark[root] = Open;
    while (!path.empty()) {
        auto& [chunk, next] = path.back();
        if (next == children[chunk].size()) {
            mark[chunk] = Done;
            path.pop_back();
            continue;
        }
        const std::uint32_t child = children[chunk][next++];
        if (mark[child] == Open) return false;
        if (mark[child] == Unseen) {
            mark[child] = Open;
            path.emplace_back(child, 0);
        }
    }
    std::int64_t chunk = head;
    for (std::uint32_t steps = 0; chunk != -1; ++steps) {
        if (steps == dir.count) return false;
        const auto listing = dir.Chunk(static_cast<std::uint32_t>(chunk));
        if (listing.compare(0, 4, "PMGL") != 0) break;
        chunk = Signed32(listing, 0x10);
    }
    return true;
}

// The first and the last listing chunk of the one chain that the listing
// chunks' links make through all of them; nothing when they make none.
std::optional<std::pair<std::int32_t, std::int32_t>> ListingChain(const Directory& dir) {
    std::vector<std::uint32_t> listings;
    std::optional<std::uint32_t> head;
    for (std::uint32_t n = 0; n < dir.count; ++n) {
        const auto chunk = dir.Chunk(n);
        if (chunk.compare(0, 4, "PMGL") != 0) continue;
        listings.push_back(n);
        if (Signed32(chunk, 0x0C) == -1) {
            if (head) return std::nullopt;
            head = n;
        }
    }
    if (!head) return std::nullopt;
    std::vector<bool> seen(dir.count, false);
    std::int32_t previous = -1, chunk = static_cast<std::int32_t>(*head);
    std::size_t walked = 0;
    while (chunk != -1) {
        if (!dir.IsChunk(chunk) || seen[static_cast<std::uint32_t>(chunk)]) return std::nullopt;
        const auto listing = dir.Chunk(static_cast<std::uint32_t>(chunk));
        if (listing.compare(0, 4, "PMGL") != 0 || Signed32(listing, 0x0C) != previous) return std::nullopt;
        seen[static_cast<std::uint32_t>(chunk)] = true;
        ++walked;
        previous = chunk;
        chunk = Signed32(listing, 0x10);
    }
    if (walked != listings.size()) return std::nullopt;
    return std::make_pair(static_cast<std::int32_t>(*head), previous);
}

}  // namespace

bool MendListingEnds(const std::filesystem::path& path) {
    if (!IsSound(path)) return false;
    std::uint64_t dirOffset = 0;
    std::string directory;
    {
        File file(path);
        const auto header = file.Read(0, FileHeaderV2Size);
        if (!header) return false;
        dirOffset = LittleEndian(*header, 0x48, 8);
        const auto read = file.Read(dirOffset, LittleEndian(*header, 0x50, 8));
        if (!read) return false;
        directory = *read;
    }
    Directory dir;
    dir.chunkSize = static_cast<std::uint32_t>(LittleEndian(directory, 0x10, 4));
    dir.count = static_cast<std::uint32_t>(LittleEndian(directory, 0x2C, 4));
    dir.chunks = std::string_view(directory).substr(DirectoryHeaderSize);
    const auto chain = ListingChain(dir);
    if (!chain) return false;
    if (Signed32(directory, 0x20) == chain->first && Signed32(directory, 0x24) == chain->second) return true;
    std::string ends(8, '\0');
    for (int i = 0; i < 4; ++i) {
        ends[i] = static_cast<char>(static_cast<std::uint32_t>(chain->first) >> (8 * i) & 0xFF);
        ends[4 + i] = static_cast<char>(static_cast<std::uint32_t>(chain->second) >> (8 * i) & 0xFF);
    }
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(dirOffset + 0x20));
    out.write(ends.data(), static_cast<std::streamsize>(ends.size()));
    return static_cast<bool>(out.flush());
}

bool IsSound(const std::filesystem::path& path) {
    File file(path);
    if (!file.IsOpen()) return false;
    const auto header = file.Read(0, FileHeaderV2Size);
    if (!header || header->compare(0, 4, "ITSF") != 0) return false;
    const std::uint64_t version = LittleEndian(*header, 4, 4);
    if (version != 2 && version != 3) return false;
    const std::uint64_t dirOffset = LittleEndian(*header, 0x48, 8);
    const std::uint64_t dirLength = LittleEndian(*header, 0x50, 8);
    if (dirOffset > file.Size() || dirLength > file.Size() - dirOffset || dirLength < DirectoryHeaderSize)
        return false;
    std::uint64_t dataOffset = dirOffset + dirLength;
    if (version == 3) {
        const auto v3 = file.Read(0, FileHeaderV3Size);
        if (!v3) return false;
        dataOffset = LittleEndian(*v3, 0x58, 8);
        if (dataOffset > file.Size()) return false;
    }

    const auto directory = file.Read(dirOffset, dirLength);
    if (!directory || directory->compare(0, 4, "ITSP") != 0 || LittleEndian(*directory, 4, 4) != 1 ||
        LittleEndian(*directory, 8, 4) != DirectoryHeaderSize)
        return false;
    Directory dir;
    dir.chunkSize = static_cast<std::uint32_t>(LittleEndian(*directory, 0x10, 4));
    dir.count = static_cast<std::uint32_t>(LittleEndian(*directory, 0x2C, 4));
    if (dir.chunkSize < ListingHeaderSize || dir.count == 0 ||
        std::uint64_t{dir.chunkSize} * dir.count > dirLength - DirectoryHeaderSize)
        return false;
    dir.chunks = std::string_view(*directory).substr(DirectoryHeaderSize);
    std::int32_t root = Signed32(*directory, 0x1C);
    const std::int32_t head = Signed32(*directory, 0x20);
    // Without index chunks the first listing chunk is the root.
    if (root <= -1) root = head;
    if (!dir.IsChunk(root) || !dir.IsChunk(head)) return false;

    std::vector<std::vector<std::uint32_t>> children(dir.count);
    for (std::uint32_t n = 0; n < dir.count; ++n) {
        const auto chunk = dir.Chunk(n);
        if (chunk.compare(0, 4, "PMGL") == 0) {
            if (!ListingSound(dir, chunk, file, dataOffset)) return false;
        } else if (chunk.compare(0, 4, "PMGI") == 0) {
            if (!IndexSound(dir, chunk, children[n])) return false;
        }
    }
    return WithoutCircles(dir, static_cast<std::uint32_t>(root), static_cast<std::uint32_t>(head), children);
}

}  // namespace ChmLayout
