// radiosim: a simulated radio on a pseudo-terminal, to try the program by
// hand. Plays a radio holding a shipped default data file (or any data file),
// prints the device path to open and serves until interrupted.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "RadioSim.h"

namespace {

// Builds a radio's memory from the command line and serves it until a signal arrives. Options are
// parsed first because the Simulator takes them at construction; then the data file is loaded, the
// damages and the password are applied, and only then does serving start. The signal handler just
// sets g_stop, which main polls every 100 ms, so stopping and dumping run as ordinary code. The
// exit code is 2 for a bad command line and 1 when loading, starting or dumping fails.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

// The radio played without --image: the default data file of a model and
// variant, as the build and the installation ship it.
constexpr const char* kModels[] = {"610", "640"};
// The names are pasted into the default file's name, and Usage spells them out by hand: a new one
// needs a file and a changed help text.
constexpr const char* kVariants[] = {"v", "ua", "ud"};

void Usage() {
    std::fprintf(stderr,
                 "usage: radiosim [--model 610|640] [--variant v|ua|ud] [--image FILE] [--dump FILE]\n"
                 "                [--baud N] [--beacon MS] [--password DIGITS] [--damage KIND]...\n"
                 "  --model 610|640   the radio's model (default 640)\n"
                 "  --variant v|ua|ud its band: VHF, UHF 400-440 or UHF 440-470 MHz (default ud);\n"
                 "                    the radio holds the default data file of model and variant\n"
                 "                    (\"default640ud.PDX\": the file the program starts on)\n"
                 "  --image FILE      radio memory from a 17,664-byte data file instead\n"
                 "  --dump FILE       write the radio memory to FILE on exit\n"
                 "  --baud N          pace the bytes sent at N baud (default: no pacing)\n"
                 "  --beacon MS       power-on beacon interval (default 30)\n"
                 "  --password DIGITS six hex digits of a programming password\n"
                 "  --damage KIND     the radio's stored data damaged so (repeatable):\n");
    // Taken from the table the parser searches, so a new kind of damage shows up in both.
    for (const auto& row : RadioSim::DamageNames) std::fprintf(stderr, "                      %s\n", row.name);
}

// Compares text, not pointers, since `value` is a std::string; N follows from the array.
template <std::size_t N>
bool OneOf(const std::string& value, const char* const (&names)[N]) {
    return std::find(std::begin(names), std::end(names), value) != std::end(names);
}

// The default data file beside this program (the build's program folder),
// else in <prefix>/share/pardex when this program lies in <prefix>/bin.
std::filesystem::path FindDefaultFile(const std::string& name) {
    std::error_code ec;
    // The link leads to the running binary itself, whatever the current folder is. If it can't be
    // read, the current folder is searched instead.
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) folder = std::filesystem::current_path(ec);
    std::vector<std::filesystem::path> candidates{folder / name};
    // For example, /usr/bin gives /usr/share/pardex as the second place to look.
    if (folder.filename() == "bin") candidates.push_back(folder.parent_path() / "share" / "pardex" / name);
    for (const auto& path : candidates)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    // With no file found, the first candidate still goes back, so that main's load error can name
    // a path.
    return candidates.front();
}

}  // namespace

int main(int argc, char** argv) {
    RadioSim::Options options;
    std::string image, dump, password, model = "640", variant = "ud";
    std::vector<RadioSim::Damage> damages;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches no branch below and ends in the usage text. A
        // model or variant outside its list does the same, as it is checked before `i` moves on.
        const bool hasValue = i + 1 < argc;
        if (arg == "--image" && hasValue)
            image = argv[++i];
        else if (arg == "--dump" && hasValue)
            dump = argv[++i];
        else if (arg == "--model" && hasValue && OneOf(argv[i + 1], kModels))
            model = argv[++i];
        else if (arg == "--variant" && hasValue && OneOf(argv[i + 1], kVariants))
            variant = argv[++i];
        else if (arg == "--baud" && hasValue)
            options.baud = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--beacon" && hasValue)
            options.beaconIntervalMs = std::atof(argv[++i]);
        else if (arg == "--password" && hasValue)
            password = argv[++i];
        else if (arg == "--damage" && hasValue) {
            const std::string kind = argv[++i];
            const auto* row = std::find_if(std::begin(RadioSim::DamageNames), std::end(RadioSim::DamageNames),
                                           [&](const auto& r) { return kind == r.name; });
            if (row == std::end(RadioSim::DamageNames)) {
                Usage();
                return 2;
            }
            // Only collected here: the memory to damage is not loaded until all arguments are
            // read.
            damages.push_back(row->damage);
        } else {
            Usage();
            return 2;
        }
    }
    RadioSim::Simulator sim(options);
    // With --image, model and variant play no part.
    const std::string file =
        image.empty() ? FindDefaultFile("default" + model + variant + ".PDX").string() : image;
    if (!sim.LoadFile(file)) {
        std::fprintf(stderr, "radiosim: cannot load %s (a data file of 17,664 bytes)\n", file.c_str());
        return 1;
    }
    if (!damages.empty()) {
        // Memory() hands out a copy, so the damage reaches the radio only through LoadImage. Kinds
        // are applied in command-line order, each on the result of the one before.
        CloneImage radio = sim.Memory();
        for (const auto damage : damages) RadioSim::ApplyDamage(radio, damage);
        sim.LoadImage(radio);
    }
    if (!password.empty()) sim.SetRadioPassword(password);
    if (!sim.Start()) {
        std::fprintf(stderr, "radiosim: no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    // Set before the path is printed: a script that has read the path can send a signal at once
    // and still get its dump.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("%s\n", sim.PortPath().c_str());
    // Output to a pipe is buffered in full; without the flush a script waiting for the path would
    // not see it while the loop runs.
    std::fflush(stdout);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Serving ends first, so the dump holds the memory as the session left it.
    sim.Stop();
    if (!dump.empty() && !sim.DumpFile(dump)) {
        std::fprintf(stderr, "radiosim: cannot write %s\n", dump.c_str());
        return 1;
    }
    return 0;
}
