// The play buttons' shared step: a sample file loaded and played, pressed
// again to pause and resume, and every refused file named to the user.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "WaveFiles.h"
#include "tone/ToneSample.h"
#include "ui/MessageService.h"

using namespace WaveFiles;

namespace {

struct ToneSampleFiles : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zt-tone-sample-" + std::to_string(::getpid()));
    ScriptedMessageService messages;
    ScopedMessageService scoped{messages};
    RecordingOutput* dev = nullptr;
    std::unique_ptr<SamplePlayer> player;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        auto out = std::make_unique<RecordingOutput>();
        dev = out.get();
        player = std::make_unique<SamplePlayer>(std::move(out));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path File(const char* name, const Bytes& bytes) {
        const auto path = folder / name;
        Write(path, bytes);
        return path;
    }
};

}  // namespace

TEST_F(ToneSampleFiles, ASecondPressPausesTheSampleAndAThirdResumesIt) {
    const auto a = File("A.wav", Samples(6500)), b = File("B.wav", Samples(300));
    ToneSample::Play(*player, a);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(dev->written, Ramp(4000));

    ToneSample::Play(*player, a);
    EXPECT_FALSE(player->IsPlaying());
    ToneSample::Play(*player, a);
    EXPECT_TRUE(player->IsPlaying());
    dev->onBufferDone();
    dev->onBufferDone();
    EXPECT_EQ(dev->written, Ramp(6500)) << "resumed where it stopped, never from the first sample";
    EXPECT_EQ(dev->opens, 2);

    // Another file while one plays: that one plays from its first sample.
    ToneSample::Play(*player, a);
    ToneSample::Play(*player, b);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(Bytes(dev->written.end() - 300, dev->written.end()), Ramp(300));
    EXPECT_EQ(messages.Count(), 0u);
}

// RIFF pads an odd-sized chunk before the samples; a file without a sample
// rate is refused with its name.
TEST_F(ToneSampleFiles, APaddedFilePlaysAndARefusedOneIsNamed) {
    Bytes chunks = Chunks({{"fmt ", Fmt(1, 8, 11025)}, {"LIST", Bytes(5, 'x')}});
    chunks.push_back(0);
    Chunk(chunks, "data", Ramp(700));
    ToneSample::Play(*player, File("C.wav", Riff(chunks)));
    EXPECT_EQ(messages.Count(), 0u) << messages.Last().text;
    EXPECT_EQ(dev->written, Ramp(700));
    EXPECT_EQ(dev->format.samplesPerSecond, 11025u);

    const auto silent = File("D.wav", Samples(100, 0));
    ToneSample::Play(*player, silent);
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Last().text.find(silent.string()), std::string::npos) << messages.Last().text;
    EXPECT_NE(messages.Last().text.find("sample rate"), std::string::npos) << messages.Last().text;
}
