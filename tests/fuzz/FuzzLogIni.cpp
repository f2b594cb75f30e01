// The debug log's configuration file, PX_LOG.ini: any bytes. The log is
// either silent on every channel (no default log name) or configured, and a
// configured channel writes only into the log folder, whatever its name.
#include "FuzzSupport.h"
#include "app/LogPrint.h"

namespace fs = std::filesystem;

namespace {

bool Inside(const fs::path& file, const fs::path& folder) {
    const fs::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

// Every file under `folder`.
std::size_t FilesUnder(const fs::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path logs = Fuzz::ScratchFolder() / "logs";
    fs::remove_all(logs);
    fs::create_directories(logs);
    const auto ini = Fuzz::WriteScratch(LogPrint::IniFileName, data, size);

    const int result = LogPrint::InitLog(ini, logs);
    ZT_FUZZ_PROMISE(result == 0 || result == 1);
    int writing = 0;
    for (int n = 0; n < LogPrint::ChannelCount; ++n) {
        const fs::path file = LogPrint::ChannelFile(n);
        if (result == 0) ZT_FUZZ_PROMISE(file.empty());
        // Checked before anything is written: a broken promise ends the run
        // before the log could reach a file outside the scratch folder.
        if (!file.empty()) {
            ZT_FUZZ_PROMISE(Inside(file, logs));
            ++writing;
        }
    }
    for (int n = 0; n < LogPrint::ChannelCount; ++n)
        for (int level = 1; level <= 6; ++level)
            LogPrint::Printf(n, level, __FILE__, __LINE__, __func__, "%s %d", "line", level);
    // The ini file and the folder of logs are all the scratch folder holds.
    ZT_FUZZ_PROMISE(FilesUnder(Fuzz::ScratchFolder()) == 1 + FilesUnder(logs));
    if (writing == 0) ZT_FUZZ_PROMISE(FilesUnder(logs) == 0);
    LogPrint::Reset();
    return 0;
}
