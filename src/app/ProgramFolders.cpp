/*
 * Derives every folder the program reads from or writes to from the path of the running
 * executable. Reading searches the program folder and, for a bin folder, the share folder beside
 * it. Writing first asks whether the program may write beside itself and otherwise falls back to
 * folders named by the environment. Nothing is cached, so each call looks at the file system and
 * environment again.
 */
#include "app/ProgramFolders.h"

#include <unistd.h>

#include <cstdlib>

#include "Version.h"

namespace fs = std::filesystem;

namespace ProgramFolders {

fs::path ProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without the link the current folder stands in, so the result then depends on where the
    // program was started.
    if (ec) return fs::current_path(ec);
    return exe.parent_path();
}

std::string ProgramName() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // The name built into the program is used when the link cannot be read.
    if (ec || exe.stem().empty()) return ZT_PROGRAM_NAME;
    return exe.stem().string();
}

namespace {
// Where an executable in <prefix>/bin finds its data.
fs::path InstalledDataFolder(const fs::path& programFolder) {
    // For /usr/bin the parent is /usr, which gives /usr/share/ followed by the program name.
    return programFolder.parent_path() / "share" / ZT_PROGRAM_NAME;
}
}  // namespace

std::vector<fs::path> ShippedDataFolders(const fs::path& programFolder) {
    std::vector<fs::path> folders{programFolder};
    if (programFolder.filename() == "bin") folders.push_back(InstalledDataFolder(programFolder));
    return folders;
}

bool IsInstalled(const fs::path& programFolder) {
    std::error_code ec;
    // The name bin alone is not enough: a build folder called bin without the share folder beside
    // it does not count as installed.
    return programFolder.filename() == "bin" && fs::is_directory(InstalledDataFolder(programFolder), ec);
}

namespace {
// The program writes beside itself only when run from a folder of its own:
// an installed program's bin folder is shared (often writable to its owner,
// as ~/.local/bin or a prefix of one's own).
bool WritesBesideItself(const fs::path& programFolder) {
    return IsWritableFolder(programFolder) && !IsInstalled(programFolder);
}
}  // namespace

std::vector<fs::path> ShippedDataFolders() {
    return ShippedDataFolders(ProgramFolder());
}

fs::path FindShippedFile(const std::string& name) {
    const auto folders = ShippedDataFolders();
    std::error_code ec;
    for (const auto& folder : folders)
        if (fs::exists(folder / name, ec)) return folder / name;
    // The list always starts with the program folder, so front() is valid; the caller may get a
    // path that does not exist.
    return folders.front() / name;
}

bool IsWritableFolder(const fs::path& folder) {
    std::error_code ec;
    // Creating a file in a folder needs search permission as well as write permission.
    return !folder.empty() && fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

fs::path WritableFolder(Purpose purpose, const fs::path& programFolder, const std::string& programName) {
    if (WritesBesideItself(programFolder)) return programFolder;
    const char* variable = purpose == Purpose::Settings ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME";
    fs::path base;
    const char* xdg = std::getenv(variable);
    // The XDG rules ignore a relative path in these variables.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base =
            fs::path(home) / (purpose == Purpose::Settings ? fs::path(".config") : fs::path(".local/share"));
    } else {
        // With neither variable usable the program folder is returned even though the test above
        // turned it down, so a write there can fail.
        return programFolder;
    }
    const fs::path folder = base / programName;
    std::error_code ec;
    // An error here is not reported: the path is returned either way, and the caller notices only
    // when it opens a file.
    fs::create_directories(folder, ec);
    return folder;
}

fs::path DocumentFolder(const fs::path& programFolder) {
    if (WritesBesideItself(programFolder)) return programFolder;
    const char* home = std::getenv("HOME");
    std::error_code ec;
    if (home && *home == '/' && fs::is_directory(home, ec)) return home;
    return programFolder;
}

fs::path SettingsFolder() {
    return WritableFolder(Purpose::Settings, ProgramFolder(), ZT_PROGRAM_NAME);
}
fs::path DataWriteFolder() {
    return WritableFolder(Purpose::Data, ProgramFolder(), ZT_PROGRAM_NAME);
}

fs::path SettingsFilePath() {
    // The folder takes the built-in name but the file takes the executable's, so a renamed copy
    // keeps its own settings file in the same folder.
    return SettingsFolder() / (ProgramName() + ".xml");
}

}  // namespace ProgramFolders
