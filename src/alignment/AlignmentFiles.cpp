/*
 * Names, writes, finds and retires the alignment backups of a radio, and works out which spec file
 * belongs to a model. A backup's name carries the radio's serial number and the minute it was
 * made, and UniqueName adds a number when that name is taken. Searching goes the other way:
 * BackupsOf opens the files in the backup folder and keeps those of the same radio, and the stamp
 * read back from each name decides which is newest. The name format is therefore shared by
 * BackupFileName, UniqueName and NameStamp, and must change in all three together.
 */
#include "alignment/AlignmentFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <tuple>
#include <vector>

#include "image/FileUtil.h"
#include "image/ImageHost.h"
#include "image/ItemMap.h"
#include "image/ItemsSystem.h"
#include "image/Model.h"
#include "serial/RadioItems.h"

namespace fs = std::filesystem;

namespace AlignmentFiles {

namespace {

// The serial number's letter codes 0-15, as the backup names spell them
// (the alignment file letter list: B to S without O and P).
constexpr char kSerialLetters[] = "BCDEFGHIJKLMNQRS";

// When a backup was made: the minute as YYYYMMDDHHMM and the number of the
// copy made in that minute. From its name "<serial>_YYYYMMDD_HHMM[_n].adx";
// a file renamed since tells it by its modification time.
struct Stamp {
    long long minute;
    int copy;
};
// Takes everything between the first underscore and the extension: "1D0A1234_20240305_0915_2.adx"
// leaves "20240305_0915_2", which gives minute 202403050915 and copy 2. Without a number the copy
// is 1. Only digits and positions are checked, not whether the date exists.
std::optional<Stamp> NameStamp(const std::string& name) {
    const std::size_t first = name.find('_');
    if (first == std::string::npos || name.size() < 4 || name.compare(name.size() - 4, 4, ".adx") != 0)
        return std::nullopt;
    const std::string rest = name.substr(first + 1, name.size() - 4 - first - 1);
    const auto digits = [&](std::size_t from, std::size_t count) {
        return count > 0 && rest.size() >= from + count &&
               std::all_of(rest.begin() + static_cast<long>(from),
                           rest.begin() + static_cast<long>(from + count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (rest.size() < 13 || !digits(0, 8) || rest[8] != '_' || !digits(9, 4)) return std::nullopt;
    Stamp stamp{std::stoll(rest.substr(0, 8) + rest.substr(9, 4)), 1};
    if (rest.size() == 13) return stamp;
    // At most 18 characters means at most four digits after the last underscore, so stoi cannot
    // overflow; a bare underscore with no digits is refused.
    if (rest[13] != '_' || rest.size() > 18 || !digits(14, rest.size() - 14)) return std::nullopt;
    stamp.copy = std::stoi(rest.substr(14));
    return stamp;
}
Stamp BackupStamp(const fs::path& path) {
    if (const auto stamp = NameStamp(path.filename().string())) return *stamp;
    std::error_code ec;
    const auto written = fs::last_write_time(path, ec);
    // A file whose time cannot be read ranks before every dated one.
    if (ec) return {0, 0};
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(written)));
    std::tm local{};
    localtime_r(&t, &local);
    // Builds the same decimal form as a name does: 5 March 2024, 09:15 becomes 202403050915. Copy
    // 0 ranks it below a properly named backup of the same minute, whose copy is at least 1.
    return {((local.tm_year + 1900LL) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday) * 10000 +
                local.tm_hour * 100 + local.tm_min,
            0};
}

// The day of the radio's last write as YYYYMMDD: the date (BCD YYMMDD) a
// Download stamps into page 8; none when the field holds no date.
std::optional<long> LastWriteDay(const CloneImage& radio) {
    const std::uint32_t bcd = ItemMap::GetProductionDate(radio);
    long day = 0;
    // Reads six BCD digits from the top: 0x240305 becomes 240305, then month 3 and day 5, and the
    // result is 20240305. A digit above 9 means the field is not a date.
    for (int shift = 20; shift >= 0; shift -= 4) {
        const std::uint32_t digit = (bcd >> shift) & 0x0F;
        if (digit > 9) return std::nullopt;
        day = day * 10 + static_cast<long>(digit);
    }
    const long month = day / 100 % 100, dayOfMonth = day % 100;
    if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > 31) return std::nullopt;
    return 20000000 + day;
}

// The backup files of the radio `radio` in the backup folder.
std::vector<fs::path> BackupsOf(const CloneImage& radio) {
    std::vector<fs::path> found;
    std::error_code ec;
    // The iterator does not descend into subfolders, so retired backups are not found again. A
    // folder that cannot be read gives an empty list rather than an exception.
    for (fs::directory_iterator it(BackupFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        // Kept apart from ec, so that one file with an unreadable size is skipped without ending
        // the scan.
        std::error_code sizeError;
        if (path.extension() != ".adx" || fs::file_size(path, sizeError) != CloneImage::Size || sizeError)
            continue;
        CloneImage backup;
        if (FileUtil::OpenRead(backup, path.string()) == 1 && IsBackupOf(backup, radio)) found.push_back(path);
    }
    return found;
}

}  // namespace

// Joins product letter, band letter and sub type letter: product 2, frequency 4, sub type 3 and
// model index 1 give "hudn.vdx". Unsupported product or frequency types give an empty name, while
// an unlisted sub type just adds no band part.
std::string SpecFileName(int productType, int frequencyType, int subType, int modelIndex) {
    std::string name;
    if (productType == 0)
        name = "m";
    else if (productType == 2)
        name = "h";
    else
        return {};
    const char letter = static_cast<char>('a' + subType);
    if (frequencyType >= 1 && frequencyType <= 3) {
        if (subType == 0 || subType == 2) name += std::string("v") + letter;
    } else if (frequencyType == 4) {
        if (subType == 0 || subType == 3 || subType == 7 || subType == 8 || subType == 10)
            name += std::string("u") + letter;
    } else {
        return {};
    }
    if (productType == 2 && modelIndex == 1) name += "n";
    return name + ".vdx";
}

std::string SpecFileName(const CloneImage& image) {
    const std::size_t page8 = CloneImage::BlockOffset(8);
    // The second field is split 3 bits to 5: a byte of 0x83 holds frequency type 4 and sub type 3.
    const int productType = (image[page8 + 0x000] >> 4) & 0x03;
    const int frequencyType = (image[page8 + 0x002] >> 5) & 0x07;
    const int subType = image[page8 + 0x002] & 0x1F;
    return SpecFileName(productType, frequencyType, subType, Model::IndexFromTypeCode(image));
}

fs::path SpecFolder() {
    return Host().ShippedFile(SpecFolderName);
}

std::string BackupFileName(const CloneImage& image, const std::tm& when) {
    // The mask keeps the index within the sixteen letters; code 2 gives D.
    const unsigned letterCode = ItemMap::GetSerialNumber2(image) & 0x0F;
    char name[64];
    std::snprintf(name, sizeof name, "%X%c%02X%04X_%04d%02d%02d_%02d%02d.adx",
                  ItemMap::GetSerialNumber1(image) & 0x0F, kSerialLetters[letterCode],
                  ItemMap::GetSerialNumber3(image) & 0xFF, ItemMap::GetSerialNumber4(image) & 0xFFFF,
                  when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min);
    return name;
}

fs::path BackupFolder() {
    return Host().WritableFolder();
}

// Retired names count as taken too, so a new backup never shares a name with one moved away
// earlier. Numbering starts at 2 because NameStamp reads a name without a number as copy 1.
std::string UniqueName(const fs::path& folder, const std::string& name) {
    const auto taken = [&](const std::string& candidate) {
        std::error_code ec;
        return fs::exists(folder / candidate, ec) || fs::exists(folder / RetiredFolderName / candidate, ec);
    };
    if (!taken(name)) return name;
    const fs::path base(name);
    const std::string stem = base.stem().string(), extension = base.extension().string();
    for (int n = 2;; ++n) {
        const std::string candidate = stem + "_" + std::to_string(n) + extension;
        if (!taken(candidate)) return candidate;
    }
}

bool SaveBackup(const fs::path& folder, const std::string& name, const CloneImage& image) {
    const fs::path path = folder / name;
    const std::string bytes(reinterpret_cast<const char*>(image.data()), image.size());
    if (!FileUtil::WriteFileAtomically(path.string(), bytes)) return false;
    // Reads the file back and compares it, so true means that the stored bytes match the image,
    // not just that the write reported success.
    CloneImage check;
    return FileUtil::OpenRead(check, path.string()) == 1 && check == image;
}

bool LoadBackup(const std::string& name, CloneImage& image) {
    if (name.empty()) return false;
    // An absolute name replaces the folder when paths are joined, so a full path works here as
    // well as a bare file name.
    return FileUtil::OpenRead(image, (BackupFolder() / name).string()) == 1;
}

bool LoadSpecFile(const fs::path& path, CloneImage& image) {
    return FileUtil::OpenRead(image, path.string()) == 1;
}

bool DeleteBackup(const std::string& name) {
    // An empty name would join to the backup folder itself and make that the target of the
    // removal.
    if (name.empty()) return false;
    std::error_code ec;
    fs::remove(BackupFolder() / name, ec);
    // Removing a file that is already gone is no error, so this also returns true for it.
    return !ec && !fs::exists(BackupFolder() / name, ec);
}

bool IsBackupOf(const CloneImage& backup, const CloneImage& radio) {
    return RadioItems::SameRadio(radio, backup);
}

std::string FindBackupOf(const CloneImage& radio) {
    const std::optional<long> lastWrite = LastWriteDay(radio);
    fs::path newest;
    Stamp newestStamp{};
    for (const fs::path& path : BackupsOf(radio)) {
        const Stamp stamp = BackupStamp(path);
        // Dropping the last four digits leaves the day: 202403050915 becomes 20240305. Backups
        // from before the radio's last write are passed over; those of the same day stay, as the
        // radio records no time. Without a valid date all are considered.
        if (lastWrite && stamp.minute / 10000 < *lastWrite) continue;
        if (newest.empty() ||
            std::tie(stamp.minute, stamp.copy) > std::tie(newestStamp.minute, newestStamp.copy)) {
            newest = path;
            newestStamp = stamp;
        }
    }
    // Empty when no backup qualified.
    return newest.string();
}

int RetireBackupsOf(const CloneImage& radio) {
    const fs::path retired = BackupFolder() / RetiredFolderName;
    int moved = 0;
    // The list is complete before the first move, so the renames cannot disturb the folder scan.
    for (const fs::path& path : BackupsOf(radio)) {
        std::error_code ec;
        fs::create_directories(retired, ec);
        if (!ec) fs::rename(path, retired / UniqueName(retired, path.filename().string()), ec);
        if (ec) {
            // Left in place, the backup is still offered on the day it was made.
            Host().Log("The alignment backup " + path.string() + " could not be retired: " + ec.message());
            continue;
        }
        ++moved;
    }
    return moved;
}

}  // namespace AlignmentFiles
