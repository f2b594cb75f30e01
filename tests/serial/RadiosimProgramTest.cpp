// The radiosim program as a user starts it: without --image it plays a radio
// holding the shipped default data file of the model and variant asked for
// (default640ud.PDX, the file the program starts on, when none is asked for),
// and an Upload from it brings that radio's data.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SimFixture.h"
#include "image/FileUtil.h"
#include "image/Frequency.h"
#include "image/ItemMap.h"
#include "image/Model.h"
#include "serial/RadioItems.h"
#include "BuildPaths.h"

extern char** environ;

namespace {

// radiosim started with `args`; the first line it prints is the port.
class RadiosimProcess {
  public:
    explicit RadiosimProcess(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<std::string> all{BuildPaths::RadiosimExe()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, BuildPaths::RadiosimExe(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
        char line[512];
        if (out_ && std::fgets(line, sizeof line, out_)) {
            port = line;
            while (!port.empty() && (port.back() == '\n' || port.back() == '\r')) port.pop_back();
        }
    }
    ~RadiosimProcess() {
        if (pid_ > 0 && exitStatus_ < 0) {
            kill(pid_, SIGTERM);
            Wait();
        }
        if (out_) std::fclose(out_);
    }
    // The exit status once it ended by itself.
    int Wait() {
        int status = 0;
        if (pid_ > 0 && exitStatus_ < 0 && waitpid(pid_, &status, 0) == pid_)
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return exitStatus_;
    }

    std::string port;

  private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    int exitStatus_ = -1;
};

CloneImage Shipped(const std::string& name) {
    CloneImage image;
    EXPECT_EQ(FileUtil::LoadImageFile(image, (std::filesystem::path(BuildPaths::DefaultDataDir()) / name).string()), 1);
    return image;
}

TEST(RadiosimProgram, PlaysTheDefaultFileOfTheModelAndVariantAskedFor) {
    TestHost host;
    const struct {
        std::vector<std::string> args;
        const char* file;
    } cases[] = {
        {{}, "default640ud.PDX"},
        {{"--model", "610", "--variant", "v"}, "default610v.PDX"},
        {{"--variant", "ua"}, "default640ua.PDX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--beacon", "20"});
        RadiosimProcess sim(args);
        ASSERT_FALSE(sim.port.empty()) << "radiosim printed no port";
        const CloneImage file = Shipped(c.file);

        CloneImage uploaded;
        uploaded.Fill(0xFF);
        RecordingView view;
        PXCommunicationEvent runner(sim.port, 38400, FastTiming());
        ASSERT_TRUE(runner.Run(OperationRequest(RadioOperation::Upload, uploaded), view))
            << "result " << runner.Result();
        EXPECT_EQ(Model::VariantCodeFromImage(uploaded), Model::VariantCodeFromImage(file));
        EXPECT_EQ(ItemMap::ReadImageField(RadioItems::ModelCodeField, uploaded),
                  ItemMap::ReadImageField(RadioItems::ModelCodeField, file));
        for (int direction : {DirectionRx, DirectionTx})
            EXPECT_EQ(CalcPLLFrequency::ChannelFrequency(&uploaded, 0, direction),
                      CalcPLLFrequency::ChannelFrequency(&file, 0, direction));
        // The channel pages come over unchanged.
        const std::size_t channels = CloneImage::BlockOffset(0), size = 8 * CloneImage::BlockSize;
        EXPECT_TRUE(std::equal(uploaded.data() + channels, uploaded.data() + channels + size, file.data() + channels));
    }
}

TEST(RadiosimProgram, AnUnknownModelOrVariantPrintsTheUsage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--model", "620"}, std::vector<std::string>{"--variant", "x"}}) {
        RadiosimProcess sim(args);
        // A radio that started would serve until it is stopped.
        if (!sim.port.empty()) {
            ADD_FAILURE() << args[0] << " " << args[1] << " started a radio";
            continue;
        }
        EXPECT_EQ(sim.Wait(), 2) << args[0];
    }
}

}  // namespace
