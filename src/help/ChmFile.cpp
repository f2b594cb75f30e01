#include "help/ChmFile.h"

#include <chm_lib.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "help/ChmLayout.h"

std::string NormalizeInnerPath(std::string_view inner) {
    // An anchor or query after a page name is not part of the path; a name
    // that begins with "#" ("#SYSTEM") is.
    const auto slash = inner.find_last_of("/\\");
    const auto cut = inner.find_first_of("#?", slash == std::string_view::npos ? 1 : slash + 2);
    if (cut != std::string_view::npos) inner = inner.substr(0, cut);
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (char c : inner) {
        if (c == '/' || c == '\\')
            flush();
        else
            part += c;
    }
    flush();
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

namespace {

// The uncompressed object `name`, when it holds at least `least` bytes.
std::optional<std::string> ReadPlain(chmFile* handle, const char* name, std::size_t least) {
    chmUnitInfo info{};
    if (chm_resolve_object(handle, name, &info) != CHM_RESOLVE_SUCCESS || info.space != CHM_UNCOMPRESSED ||
        info.length < least)
        return std::nullopt;
    std::string bytes(least, '\0');
    if (chm_retrieve_object(handle, &info, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                            static_cast<LONGINT64>(least)) != static_cast<LONGINT64>(least))
        return std::nullopt;
    return bytes;
}

std::uint64_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// chmlib divides by the block length of the compressed section's reset
// table and by the blocks per reset of its control data whenever it reads a
// compressed object; a damaged file with either zero would end the program.
bool CompressionUsable(chmFile* handle) {
    const auto reset = ReadPlain(handle,
                                 "::DataSpace/Storage/MSCompressed/Transform/"
                                 "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable",
                                 0x28);
    // chmlib also allocates a buffer of the block length for every block it
    // keeps: no block is longer than the largest decompression window.
    constexpr std::uint64_t MaxBlockLength = 1u << 21;
    if (reset && (LittleEndian(*reset, 0x20, 8) == 0 || LittleEndian(*reset, 0x20, 8) > MaxBlockLength)) return false;
    const auto control = ReadPlain(handle, "::DataSpace/Storage/MSCompressed/ControlData", 0x18);
    if (control) {
        // Counted in units of 32 KiB from version 2 on, as chmlib counts them.
        const std::uint32_t unit = LittleEndian(*control, 8, 4) == 2 ? 0x8000 : 1;
        const std::uint32_t resetInterval = static_cast<std::uint32_t>(LittleEndian(*control, 12, 4)) * unit;
        const std::uint32_t windowSize = static_cast<std::uint32_t>(LittleEndian(*control, 16, 4)) * unit;
        const std::uint32_t windowsPerReset = static_cast<std::uint32_t>(LittleEndian(*control, 20, 4));
        if (windowSize / 2 == 0 || resetInterval / (windowSize / 2) * windowsPerReset == 0) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<ChmFile> ChmFile::Open(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    // chmlib trusts the file's headers and directory while it opens it.
    if (!ChmLayout::IsSound(path)) return nullptr;
    chmFile* handle = chm_open(path.c_str());
    if (!handle) return nullptr;
    if (!CompressionUsable(handle)) {
        chm_close(handle);
        return nullptr;
    }
    return std::unique_ptr<ChmFile>(new ChmFile(handle, path));
}

ChmFile::~ChmFile() {
    chm_close(handle_);
}

bool ChmFile::Contains(std::string_view inner) const {
    chmUnitInfo info{};
    const std::string path = NormalizeInnerPath(inner);
    return chm_resolve_object(handle_, path.c_str(), &info) == CHM_RESOLVE_SUCCESS;
}

std::optional<std::string> ChmFile::Read(std::string_view inner) const {
    chmUnitInfo info{};
    const std::string path = NormalizeInnerPath(inner);
    if (chm_resolve_object(handle_, path.c_str(), &info) != CHM_RESOLVE_SUCCESS) return std::nullopt;
    if (info.length > MaxObjectSize) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(info.length), '\0');
    LONGUINT64 done = 0;
    while (done < info.length) {
        const LONGINT64 got =
            chm_retrieve_object(handle_, &info, reinterpret_cast<unsigned char*>(bytes.data()) + done, done,
                                static_cast<LONGINT64>(info.length - done));
        if (got <= 0) return std::nullopt;
        done += static_cast<LONGUINT64>(got);
    }
    return bytes;
}

std::string ChmFile::DefaultTopic() const {
    return Project().defaultTopic;
}

ChmProject ChmFile::Project() const {
    // "#SYSTEM": a 4-byte version, then records {16-bit code, 16-bit length,
    // data}; codes 0 to 3 hold the contents file, the index file, the
    // default topic and the title, each NUL-terminated.
    ChmProject project;
    const auto system = Read("/#SYSTEM");
    if (!system || system->size() < 4) return project;
    const auto& s = *system;
    auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(s[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(s[at + 1])) << 8;
    };
    std::string* const fields[] = {&project.contents, &project.index, &project.defaultTopic, &project.title};
    std::size_t at = 4;
    while (at + 4 <= s.size()) {
        const unsigned code = u16(at), length = u16(at + 2);
        at += 4;
        if (at + length > s.size()) break;
        if (code < std::size(fields)) {
            std::string text = s.substr(at, length);
            text.resize(std::min(text.find('\0'), text.size()));
            *fields[code] = text;
        }
        at += length;
    }
    return project;
}

std::vector<std::string> ChmFile::List() const {
    std::vector<std::string> names;
    chm_enumerate(
        handle_, CHM_ENUMERATE_ALL,
        [](chmFile*, chmUnitInfo* info, void* context) {
            static_cast<std::vector<std::string>*>(context)->emplace_back(info->path);
            return CHM_ENUMERATOR_CONTINUE;
        },
        &names);
    return names;
}
