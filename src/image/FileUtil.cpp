#include "image/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "image/ImageHost.h"
#include "image/ItemMap.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"

namespace fs = std::filesystem;

namespace {

// The whole 32-bit serial word at 0x2506; its top 20 bits name the prefix.
const ImageItemDescriptor& kSerialWord = ItemMap::SystemItem::SerialWord;

struct PrefixRow {
    int value;
    const char* prefix;
};
constexpr PrefixRow kSerialPrefixes[] = {{0x419, "4P"}, {0x41A, "4Q"}, {0x204, "24"}, {0x205, "25"},
                                         {0x206, "26"}, {0x207, "27"}, {-1, nullptr}};

const char* PrefixOf(std::uint32_t value, const char* absent) {
    for (const auto& row : kSerialPrefixes)
        if (row.value >= 0 && static_cast<std::uint32_t>(row.value) == value) return row.prefix;
    return absent;
}

char SerialLetter(std::uint32_t c) {
    return static_cast<char>(c <= 12 ? 'B' + c : 'B' + c + 2);
}

std::string SerialName(const char* prefix, const FileUtil::SerialParts& s) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%X%c%02X%04X", prefix, s.b, SerialLetter(s.c), s.d, s.e);
    return text;
}

// The temporary file of a save: hidden, beside the target, named after it
// and marked as this program's, so that one a killed save left behind is
// known again (and never taken for another program's file).
constexpr std::string_view kTempMarker = ".pardex-save-";
constexpr int kTempRandomChars = 6;  // mkstemp's "XXXXXX"
// A save takes moments: a temporary file older than this has no save left.
constexpr auto kStaleTempAge = std::chrono::hours(1);

bool IsOurTempName(const std::string& name) {
    const std::size_t marker = name.rfind(kTempMarker);
    if (name.size() < 2 || name[0] != '.' || marker == std::string::npos || marker < 2 ||
        name.size() != marker + kTempMarker.size() + kTempRandomChars)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(marker + kTempMarker.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes what saves into `folder` that were killed part way left behind:
// this program's temporary files of this user, and only old ones, so that a
// save running at the same time keeps its own.
void RemoveStaleTemps(const fs::path& folder) {
    std::error_code ec;
    const auto oldest = fs::file_time_type::clock::now() - kStaleTempAge;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsOurTempName(name)) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        std::error_code timeError;
        const auto modified = fs::last_write_time(it->path(), timeError);
        if (timeError || modified > oldest) continue;
        ::unlink(it->path().c_str());
    }
}

// Writes `size` bytes to a temporary file beside `target`, flushes it to
// disk and renames it over the target. Keeps the old file's permissions.
// 0, or the error number of the step that failed.
int AtomicWrite(const fs::path& target, const void* data, std::size_t size) {
    std::error_code ec;
    fs::path real = target;
    // Saving through a link replaces the file it points to, not the link.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        real = fs::weakly_canonical(target, ec);
        if (ec) return ec.value();
    }
    const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
    RemoveStaleTemps(folder);
    std::string pattern = (folder / ("." + real.filename().string() + std::string(kTempMarker) +
                                     std::string(kTempRandomChars, 'X')))
                              .string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return errno;
    const fs::path temp(name.data());

    int error = 0;
    const auto* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (!error && left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            error = errno;
        else if (n == 0)
            error = EIO;
        else {
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    struct stat old {};
    mode_t mode = 0644;
    const bool existed = ::stat(real.c_str(), &old) == 0;
    if (existed)
        mode = old.st_mode & 07777;
    else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (!error && ::fchmod(fd, mode) != 0) error = errno;
    // The replaced file keeps its owner where the process may set it; where
    // it may not, the new file is the saving user's, as a fresh file would be.
    if (!error && existed && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        [[maybe_unused]] const int kept = ::fchown(fd, old.st_uid, old.st_gid);
    }
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.c_str(), real.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // Make the rename itself durable.
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}

}  // namespace

namespace FileUtil {

bool FileExistsWithSize(const std::string& path, std::uint64_t expectedSize) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    return expectedSize == AnySize || static_cast<std::uint64_t>(st.st_size) == expectedSize;
}

int OpenRead(CloneImage& image, const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    CloneImage loaded;
    in.read(reinterpret_cast<char*>(loaded.data()), CloneImage::Size);
    if (static_cast<std::size_t>(in.gcount()) != CloneImage::Size) return 0;
    // Exactly 17,664 bytes: nothing may follow.
    if (in.peek() != std::char_traits<char>::eof()) return 0;
    image = loaded;
    return 1;
}

std::string ReadProblem(const std::string& path) {
    std::error_code ec;
    if (path.empty()) return "No file name was given.";
    const auto status = fs::status(path, ec);
    if (!fs::exists(status)) return "The file does not exist.";
    if (fs::is_directory(status)) return "It is a folder, not a data file.";
    if (!fs::is_regular_file(status)) return "It is not a data file.";
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string("The file cannot be read (") + std::strerror(errno) + ").";
    const auto size = fs::file_size(path, ec);
    if (!ec && size != CloneImage::Size)
        return "The file holds " + std::to_string(size) + " bytes; a data file holds exactly " +
               std::to_string(CloneImage::Size) + " bytes.";
    CloneImage scratch;
    return OpenRead(scratch, path) == 1 ? std::string() : "The file cannot be read.";
}

int LoadImageFile(CloneImage& image, const std::string& path) {
    const int result = OpenRead(image, path);
    if (result == 1) FindModelCodeByName(fs::path(path).filename().string(), image);
    return result;
}

void FindModelCodeByName(const std::string& fileName, CloneImage& image) {
    int code = -1;
    for (const auto& row : DefaultFileTable)
        if (fileName == row.name) code = row.code;
    if (code >= 0 && code <= 2) {
        ItemMap::SetMaxCh(image, 2);
        ItemMap::SetMaxGroup(image, 1);
    } else if (code >= 3 && code <= 5) {
        ItemMap::SetMaxCh(image, 16);
        ItemMap::SetMaxGroup(image, 8);
    }
}

int SaveImageFile(const CloneImage& image, const std::string& path) {
    if (FileExistsWithSize(path, AnySize)) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR)) {
            Host().Message(RidReadOnly, "The File's attribute is Read_Only.\nFile Name = ", path,
                           MsgStyle::Ok | MsgStyle::IconError);
            return 0;
        }
        // The rename needs only the folder's permission: never replace a file
        // that its owner did not let this user write. Any other refusal (a
        // read-only disk) says its own reason.
        if (::access(path.c_str(), W_OK) != 0) {
            const int error = errno;
            if (error == EACCES || error == EPERM)
                Host().Message(RidNone, "You have no permission to write this file.\nFile Name = ", path,
                               MsgStyle::Ok | MsgStyle::IconError);
            else
                Host().Message(RidWriteProblem, "Problem writing to file.\nFile Name = ",
                               path + "\n" + WriteErrorText(error), MsgStyle::Ok | MsgStyle::IconError);
            return 0;
        }
    }
    std::string why;
    if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(image.data()), CloneImage::Size),
                             &why)) {
        Host().Message(RidWriteProblem, "Problem writing to file.\nFile Name = ", path + "\n" + why,
                       MsgStyle::Ok | MsgStyle::IconError);
        return 0;
    }
    return 1;
}

std::string WriteErrorText(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "The disk is full.";
        case EROFS:
            return "The disk is read-only.";
        case EACCES:
        case EPERM:
            return "You have no permission to write in this folder.";
        case ENOENT:
        case ENOTDIR:
            return "The folder does not exist.";
        case EISDIR:
            return "It is a folder, not a file.";
        case EFBIG:
            return "The file would be larger than this system allows.";
        default:
            return std::string(std::strerror(error)) + ".";
    }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* why) {
    std::error_code ec;
    int error = 0;
    if (path.empty())
        error = ENOENT;
    else if (fs::is_directory(path, ec))
        error = EISDIR;
    else
        error = AtomicWrite(path, bytes.data(), bytes.size());
    if (error && why) *why = WriteErrorText(error);
    return error == 0;
}

bool LoadModelDefaultFile(const CloneImage& identified, CloneImage& target) {
    const std::string name = Model::DefaultDataFileName(Model::VariantCodeFromImage(identified), false);
    if (name.empty()) return false;
    CloneImage read = target;
    if (LoadImageFile(read, Host().ShippedFile(name).string()) != 1) return false;
    target = read;
    return true;
}

std::string ModuleDirectory() {
    std::string folder = Host().ProgramFolder().string();
    return folder.size() >= 260 ? std::string{} : folder;
}

std::string ModuleDirectoryWithSlash() {
    std::string folder = ModuleDirectory();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string FileNameOfPath(const std::string& path) {
    std::error_code ec;
    fs::path p(path);
    if (fs::exists(p, ec)) p = fs::absolute(p, ec);
    return p.filename().string();
}

std::string SetCurrentDirectory(const std::string& path) {
    // Only the old platform family changed the process's folder; this one
    // leaves it and reports the file's folder.
    return fs::path(path).parent_path().string();
}

int WriteHtmlFile(const std::string& path, const std::function<std::string()>& build, std::string* why) {
    const std::string html = build ? build() : std::string{};
    std::string text;
    text.reserve(html.size() + html.size() / 16);
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '\n' && (i == 0 || html[i - 1] != '\r')) text += '\r';
        text += html[i];
    }
    return WriteFileAtomically(path, text, why) ? 1 : 0;
}

SerialParts ReadSerialParts(const CloneImage& image) {
    return {ItemMap::GetSerialNumberWord(image), ItemMap::GetSerialNumber1(image),
            ItemMap::GetSerialNumber2(image), ItemMap::GetSerialNumber3(image),
            ItemMap::GetSerialNumber4(image)};
}

std::string DefaultFileName(const CloneImage& image) {
    const SerialParts s = ReadSerialParts(image);
    return SerialName(PrefixOf(s.a, "__"), s);
}

std::string DatedFileName(const CloneImage& image) {
    const std::tm now = Host().Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "_%04d%02d%02d_%02d%02d", now.tm_year + 1900, now.tm_mon + 1,
                  now.tm_mday, now.tm_hour, now.tm_min);
    return DefaultFileName(image) + stamp;
}

std::string ResultSerialName(const CloneImage& image) {
    const SerialParts s = ReadSerialParts(image);
    return SerialName(PrefixOf(ItemMap::ReadImageField(kSerialWord, image) >> 12, "**"), s);
}

}  // namespace FileUtil

namespace ResultLog {

std::string& ResultFolder() {
    static std::string folder;
    return folder;
}

std::string& ModelInfoText() {
    static std::string text;
    return text;
}

std::string ResultFilePath() {
    const std::string& folder = ResultFolder();
    if (!folder.empty()) return folder + "result.txt";
    return (Host().WritableFolder() / "result.txt").string();
}

namespace {

const ShipResultRow& RowAt(int row) {
    constexpr int count = static_cast<int>(std::size(ShipResultTable));
    return ShipResultTable[(row >= 0 && row < count) ? row : count - 1];
}

// The file is one line for the fixture to read: a control character that
// came with a text of the model information file or of the image (a carriage
// return, a line feed) is written as a blank.
bool WriteLine(std::string line) {
    std::replace_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; },
                    ' ');
    std::ofstream out(ResultFilePath(), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << line;
    return static_cast<bool>(out.flush());
}

// A 32-character text of the image as the result line shows it: it ends at
// its first 0x00 or at erased flash (0xFF), so an erased text is an empty
// field, never raw 0xFF bytes.
std::string Text32At(const CloneImage& image, std::size_t position) {
    const auto* first = image.data() + position;
    const auto* end = std::find_if(first, first + 32, [](std::uint8_t b) { return b == 0x00 || b == 0xFF; });
    return std::string(first, end);
}

}  // namespace

bool Append(int row, const std::string& text) {
    const ShipResultRow& r = RowAt(row);
    char code[16];
    std::snprintf(code, sizeof code, "%04d", r.code);
    return WriteLine(text + "," + ModelInfoText() + ",F," + code + "," + r.text);
}

bool AppendDetailed(const CloneImage& image, int state, const std::string& extra, int row) {
    const FileUtil::SerialParts s = FileUtil::ReadSerialParts(image);
    char serial[64];
    std::snprintf(serial, sizeof serial, "%u%u%X%c%02X%04X", s.a >> 8, s.a & 0xFF, s.b,
                  static_cast<char>('B' + s.c), s.d, s.e);
    std::string line = std::string(serial) + "," + ModelInfoText() + ",";
    if (state == 0) {
        const ShipResultRow& r = RowAt(row);
        char code[16];
        std::snprintf(code, sizeof code, "%04d", r.code);
        line += std::string("F,") + code + "," + r.text;
    } else {
        line += state == 1 ? "P" : "F";
        if (!extra.empty()) line += extra;
    }
    return WriteLine(line);
}

std::string GetText2600(const CloneImage& image) {
    return Text32At(image, 0x2600);
}
std::string GetText2620(const CloneImage& image) {
    return Text32At(image, 0x2620);
}

}  // namespace ResultLog
