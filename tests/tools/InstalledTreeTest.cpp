// The installed tree as a user gets it from `cmake --install build --prefix
// DIR`: the radio simulator lies beside the program and plays, from there,
// the radio of the default data file the installation shares with it, so
// the program can be tried without a radio.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "RadiosimProcess.h"
#include "ShellCommand.h"
#include "SimFixture.h"
#include "image/FileUtil.h"
#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;

TEST(InstalledTree, TheSimulatorBesideTheProgramPlaysTheSharedDefaultRadio) {
    TestHost host;
    TempDir prefix;
    const auto install = ShellCommand::Run(std::string("\"") + BuildPaths::CmakeCommand() + "\" --install \"" +
                                           BuildPaths::BinaryDir() + "\" --prefix \"" + prefix.path().string() +
                                           "\"");
    ASSERT_EQ(install.exitCode, 0) << install.output;

    const fs::path bin = prefix.path() / "bin", share = prefix.path() / "share" / "pardex";
    ASSERT_TRUE(fs::is_regular_file(bin / "radiosim")) << "no simulator in " << bin;
    // Nothing but programs in bin: the simulator finds its radio's data in share.
    EXPECT_FALSE(fs::exists(bin / "default640ud.PDX"));

    RadiosimProcess sim({"--beacon", "20"}, (bin / "radiosim").string());
    ASSERT_FALSE(sim.port.empty()) << "the installed simulator printed no port";
    CloneImage shared;
    ASSERT_EQ(FileUtil::LoadImageFile(shared, (share / "default640ud.PDX").string()), 1);

    CloneImage uploaded;
    uploaded.Fill(0xFF);
    RecordingView view;
    OperationRunner runner(sim.port, 38400, FastTiming());
    ASSERT_TRUE(runner.Run(OperationRequest(RadioOperation::Upload, uploaded), view)) << "result " << runner.Result();
    // The channel pages come over as the shared file holds them.
    const std::size_t channels = CloneImage::BlockOffset(0), size = 8 * CloneImage::BlockSize;
    EXPECT_TRUE(std::equal(uploaded.data() + channels, uploaded.data() + channels + size, shared.data() + channels));
    EXPECT_EQ(sim.Stop(), 0) << "the simulator did not end cleanly on Ctrl+C";
}

}  // namespace
