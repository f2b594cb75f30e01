/*
 * Appends time-stamped lines to log files, one file and level limit per channel, both taken from
 * an INI file. InitLog fills the shared channel table, Printf formats a message, and Print filters
 * it and appends it to the channel's file. Until InitLog has run, every channel has level 0 and
 * nothing is written. One mutex guards the table and the writes; it is not recursive, so a
 * function must release it before calling another that locks.
 */
#include "app/LogPrint.h"

#include <sys/time.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

#include "app/IniFile.h"
#include "Version.h"
#include "app/ProgramFolders.h"
#include "app/VersionText.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxName = 512;

struct Channel {
    int level = 0;
    fs::path file;
};

struct LogState {
    std::mutex lock;  // guards the channels and every file write
    std::array<Channel, LogPrint::ChannelCount> channels;
};

// A local static is built on first use, so logging also works while other static objects are still
// being constructed.
LogState& State() {
    static LogState state;
    return state;
}

std::string Cut(std::string text) {
    if (text.size() > kMaxName) text.resize(kMaxName);
    return text;
}

// The file of a configured log name: empty (the channel stays silent) when
// the name would lead out of the log folder, absolute or climbing with "..",
// so that a configuration file never makes the log write anywhere else.
fs::path InFolder(const fs::path& folder, const std::string& name) {
    // The name is cut at a NUL because fopen would stop there too, so the name checked is the name
    // opened. Normalising first lets "a/../b" pass as "b", while "a/../../b" becomes "../b" and is
    // refused.
    const fs::path relative = fs::path(name.substr(0, name.find('\0'))).lexically_normal();
    if (relative.empty() || relative.has_root_path() || relative == ".") return {};
    for (const auto& part : relative)
        if (part == "..") return {};
    return folder / relative;
}

}  // namespace

namespace LogPrint {

std::string_view LevelTag(int level) {
    static constexpr std::string_view kTags[] = {"[ER]", "[WR]", "[D1]", "[D2]", "[D3]", "[D4]"};
    // Levels count from 1, the tags from 0: level 3 gives "[D1]".
    if (level < 1 || level > 6) return {};
    return kTags[level - 1];
}

int InitLog(const fs::path& iniFile, const fs::path& logFolder) {
    const IniFile ini = IniFile::Load(iniFile);
    const std::string defaultName = Cut(ini.GetString("LOG_INFO", "DEF_LOG_NAME", ""));
    {
        // The block ends before the Printf below, which takes the same lock. The channels are
        // cleared first, so a missing default name leaves all of them silent.
        std::lock_guard guard(State().lock);
        for (auto& channel : State().channels) channel = {};
        if (defaultName.empty()) return 0;
        for (int n = 0; n < ChannelCount; ++n) {
            auto& channel = State().channels[static_cast<std::size_t>(n)];
            // A missing level gives 0, which silences the channel. Channels without a name of
            // their own share the default file.
            channel.level = ini.GetInt("LOG_INFO", "LOG_LEVEL" + std::to_string(n), 0);
            channel.file = InFolder(
                logFolder, Cut(ini.GetString("LOG_INFO", "LOG_NAME" + std::to_string(n), defaultName)));
        }
    }
    // Passes the usual filter, so it appears only when channel 0 is configured and its level
    // admits LevelDebug1; the result is 1 either way.
    Printf(0, LevelDebug1, __FILE__, __LINE__, "HLogPrint::InitLog",
           "**************The log output begins.[Ver.%s][Inner Ver.%s] *****************",
           ProgramVersionText().c_str(), ZT_VERSION_TEXT);
    return 1;
}

int InitLog() {
    const fs::path program = ProgramFolders::ProgramFolder();
    fs::path ini = program / IniFileName;
    std::error_code ec;
    // The file beside the program wins. With the error code, a failed check counts as missing
    // instead of throwing.
    if (!fs::exists(ini, ec)) ini = ProgramFolders::SettingsFolder() / IniFileName;
    return InitLog(ini, ProgramFolders::DataWriteFolder());
}

void Reset() {
    std::lock_guard guard(State().lock);
    for (auto& channel : State().channels) channel = {};
}

fs::path ChannelFile(int channel) {
    if (channel < 0 || channel >= ChannelCount) return {};
    std::lock_guard guard(State().lock);
    const auto& c = State().channels[static_cast<std::size_t>(channel)];
    return c.level > 0 ? c.file : fs::path();
}

std::string FormatLine(int level, std::string_view text, std::string_view file, int line,
                       std::string_view function) {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    const std::time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    char stamp[40];
    // Microseconds are cut, not rounded, to milliseconds: 123999 gives 123.
    std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(now.tv_usec / 1000));
    std::string place = "(File:[" + std::string(file) + "] Line:[" + std::to_string(line) + "])";
    std::string result;
    result.reserve(text.size() + place.size() + function.size() + 40);
    result.append(stamp).append(" ").append(LevelTag(level)).append(" ");
    result.append(text).append(" ").append(place).append(" ").append(function);
    return result;
}

void Print(int channel, int level, const char* file, int line, const char* function, std::string_view text) {
    // Writers outside the channel range or the level range are ignored.
    if (channel < 0 || channel >= ChannelCount || level < 1 || level > 6) return;
    fs::path target;
    {
        std::lock_guard guard(State().lock);
        const auto& c = State().channels[static_cast<std::size_t>(channel)];
        // The channel's level is a ceiling: at 3, levels 1 to 3 are written and 4 is dropped.
        if (c.level <= 0 || c.file.empty() || level > c.level) return;
        // The path is copied so that formatting runs without the lock. A Reset in between does not
        // stop this line from going to the old file.
        target = c.file;
    }
    // Lines are text-mode lines of the log's own format: CR LF throughout.
    const std::string formatted =
        FormatLine(level, text, file ? file : "", line, function ? function : "") + "\n";
    std::string out;
    out.reserve(formatted.size() + 4);
    for (char ch : formatted) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    std::lock_guard guard(State().lock);
    // The file is opened and closed for each line, so no handle is held between lines. "b" keeps
    // the line ends as built above; when the file cannot be opened, the line is dropped silently.
    if (std::FILE* f = std::fopen(target.c_str(), "ab")) {
        std::fwrite(out.data(), 1, out.size(), f);
        std::fclose(f);
    }
}

void Printf(int channel, int level, const char* file, int line, const char* function, const char* format,
            ...) {
    // Spares silent channels the formatting; the level is tested later, in Print.
    if (channel < 0 || channel >= ChannelCount || ChannelFile(channel).empty()) return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures, and it uses up its argument list, hence the copy. For "%d"
    // with 42 it returns 2, and the buffer gets 3 bytes for the closing NUL.
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> text(size > 0 ? static_cast<std::size_t>(size) + 1 : 1, '\0');
    if (size > 0) std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    // The view leaves out the closing NUL. A formatting error gives an empty text, and the line is
    // still logged.
    Print(channel, level, file, line, function, std::string_view(text.data(), size > 0 ? size : 0));
}

}  // namespace LogPrint
