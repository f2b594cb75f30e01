/*
 * These tests check that the parser admits only 8-bit mono PCM, and that a player feeds the
 * samples to an output device in buffers and reports what went wrong. Byte vectors built in memory
 * go through Wave::Parse directly or through SamplePlayer::LoadBytes, and one test loads a real
 * file. Most player tests hand over a RecordingOutput and keep a reference to it, so they can read
 * what was written and call onBufferDone themselves to move playback on. A load has to succeed
 * before Play or PauseResume can start.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "WaveFiles.h"
#include "tone/SamplePlayer.h"
#include "tone/Wave.h"

using namespace WaveFiles;

TEST(WaveParse, AcceptsOnly8BitMonoPcmInAWellFormedFile) {
    const Bytes samples(5, 0x80);
    Bytes hugeSize = Riff(Chunks({{"fmt ", Fmt(1, 8)}}));
    hugeSize.insert(hugeSize.end(), {'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2});
    // The chunk appended by hand is not counted in the RIFF size yet, so the size is set again to
    // the file length less the 8 header bytes. Writing one byte is enough only while that value
    // stays below 256. The data chunk's own size, 0xFFFFFFFF with two bytes present, is then the
    // only wrong one.
    hugeSize[4] = static_cast<std::uint8_t>(hugeSize.size() - 8);
    // RIFF's pad byte after an odd-sized chunk.
    Bytes padded = Chunks({{"fmt ", Fmt(1, 8)}, {"junk", Bytes(3, 9)}});
    // With its 3 bytes of content the junk chunk ends on an odd length, and this zero evens it
    // out. The "odd chunk, no pad" row leaves the byte out, and the parser must find the data
    // chunk in both layouts.
    padded.push_back(0);
    Chunk(padded, "data", samples);
    struct Case {
        const char* name;
        Bytes file;
        Wave::Error error;
        // Expected number of samples; a rejected file must yield none, even where its data chunk
        // holds five.
        std::size_t samples;
    };
    const Case cases[] = {
        {"plain", Riff(Chunks({{"fmt ", Fmt(1, 8)}, {"data", samples}})), Wave::Error::None, 5},
        {"16-bit", Riff(Chunks({{"fmt ", Fmt(1, 16)}, {"data", samples}})), Wave::Error::NotPcm8Mono, 0},
        {"stereo", Riff(Chunks({{"fmt ", Fmt(2, 8, 44100)}, {"data", samples}})), Wave::Error::NotPcm8Mono,
         0},
        {"data first", Riff(Chunks({{"data", samples}, {"fmt ", Fmt(1, 8)}})), Wave::Error::DataBeforeFormat,
         0},
        {"LIST skipped", Riff(Chunks({{"fmt ", Fmt(1, 8)}, {"LIST", Bytes(7, 1)}, {"data", samples}})),
         Wave::Error::None, 5},
        {"odd chunk, no pad",
         Riff(Chunks({{"fmt ", Fmt(1, 8, 11025, 18)}, {"junk", Bytes(3, 9)}, {"data", samples}})),
         Wave::Error::None, 5},
        {"odd chunk, padded", Riff(padded), Wave::Error::None, 5},
        {"rate 0", Riff(Chunks({{"fmt ", Fmt(1, 8, 0)}, {"data", samples}})), Wave::Error::NoRate, 0},
        {"short fmt", Riff(Chunks({{"fmt ", Fmt(1, 8, 8000, 14)}, {"data", samples}})),
         Wave::Error::FormatTooShort, 0},
        {"no data", Riff(Chunks({{"fmt ", Fmt(1, 8)}})), Wave::Error::NoData, 0},
        {"empty data", Riff(Chunks({{"fmt ", Fmt(1, 8)}, {"data", {}}})), Wave::Error::None, 0},
        {"size past end", hugeSize, Wave::Error::ChunkOverrun, 0},
        {"not riff", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, Wave::Error::NotRiff, 0},
        {"riff size too big", Bytes{'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E'},
         Wave::Error::NotRiff, 0},
        {"nothing after WAVE", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
         Wave::Error::NotWave, 0},
        {"cut chunk header", Riff(Bytes{'f', 'm', 't'}), Wave::Error::ChunkOverrun, 0},
    };
    for (const auto& c : cases) {
        const Wave::Parsed p = Wave::Parse(c.file);
        EXPECT_EQ(p.error, c.error) << c.name;
        EXPECT_EQ(p.samples.size(), c.samples) << c.name;
        if (c.error != Wave::Error::None) {
            EXPECT_FALSE(Wave::Describe(c.error).empty());
        }
    }
    // Index 5 is the "odd chunk, no pad" row, the one with rate 11025 and an 18-byte format chunk.
    // A row inserted above it shifts the index.
    EXPECT_EQ(Wave::Parse(cases[5].file).format.samplesPerSecond, 11025u);
}

TEST(Phrase, StreamsInBuffersOf2000AndClosesAtTheEnd) {
    auto out = std::make_unique<RecordingOutput>();
    // The player takes ownership of the output in the next line, so this reference is valid only
    // while the player lives.
    RecordingOutput& dev = *out;
    SamplePlayer phrase(std::move(out));
    ASSERT_EQ(phrase.LoadBytes(Samples(4500, 11025)), SamplePlayer::Load::Ok);
    ASSERT_TRUE(phrase.Play());
    EXPECT_EQ(dev.format.samplesPerSecond, 11025u);
    EXPECT_FALSE(phrase.Play());  // already playing: nothing changes
    // Play queues two buffers at once, 4000 of the 4500 samples. The refused second Play must not
    // have added a write.
    EXPECT_EQ(dev.writes, (std::vector<std::size_t>{2000, 2000}));
    dev.onBufferDone();
    EXPECT_EQ(dev.writes, (std::vector<std::size_t>{2000, 2000, 500}));
    EXPECT_EQ(dev.written, Ramp(4500)) << "every sample once, in order";
    EXPECT_TRUE(dev.open);
    // All samples are written by now, so this callback closes the output instead of queueing more.
    dev.onBufferDone();
    EXPECT_FALSE(dev.open);
    EXPECT_EQ(dev.closes, 1);

    // Played again from the first sample.
    dev.written.clear();
    ASSERT_TRUE(phrase.Play());
    // The list of writes was not cleared: three from the first run and two from this one make
    // five, and index 3 is the first buffer of the second run.
    EXPECT_EQ(dev.writes.size(), 5u);
    EXPECT_EQ(dev.writes[3], 2000u);
    EXPECT_EQ(dev.written, Ramp(4000));
    // A new load stops playback.
    EXPECT_EQ(phrase.LoadBytes(Samples(10)), SamplePlayer::Load::Ok);
    EXPECT_FALSE(dev.open);
}

TEST(Phrase, EmptyDataPlaysWithoutOpeningAndErrorsAreReported) {
    auto out = std::make_unique<RecordingOutput>();
    RecordingOutput& dev = *out;
    SamplePlayer phrase(std::move(out));
    EXPECT_FALSE(phrase.Play());  // nothing loaded
    ASSERT_EQ(phrase.LoadBytes(Samples(0)), SamplePlayer::Load::Ok);
    EXPECT_TRUE(phrase.Play());
    // Zero samples count as played successfully, and the device is not touched.
    EXPECT_EQ(dev.opens, 0);

    EXPECT_EQ(phrase.LoadBytes(Riff(Chunks({{"fmt ", Fmt(1, 16)}, {"data", Bytes(4)}}))),
              SamplePlayer::Load::Invalid);
    EXPECT_NE(phrase.LoadError().find("8-bit mono"), std::string::npos);

    const auto missing = std::filesystem::temp_directory_path() / "zt-no-such-dir" / "C.wav";
    EXPECT_EQ(phrase.LoadWave(missing), SamplePlayer::Load::Missing);

    // Set only now, because the empty sample above never opens the device and would not meet the
    // failure.
    dev.failOpen = true;
    ASSERT_EQ(phrase.LoadBytes(Samples(100)), SamplePlayer::Load::Ok);
    EXPECT_FALSE(phrase.Play());
    EXPECT_EQ(phrase.DeviceError(), "no device");
}

TEST(Phrase, LoadsFromAFileAndPlaysOnTheNullOutput) {
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's file.
    const auto path = std::filesystem::temp_directory_path() / ("zt-tone-" + std::to_string(::getpid()) + ".wav");
    {
        const Bytes b = Samples(3000);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadWave reads it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    // Declared before the player, so that it outlives the output whose callback refers to it.
    std::vector<std::function<void()>> posted;
    SamplePlayer phrase(MakeNullOutput([&](std::function<void()> f) { posted.push_back(std::move(f)); }));
    ASSERT_EQ(phrase.LoadWave(path), SamplePlayer::Load::Ok);
    ASSERT_TRUE(phrase.Play());
    while (!posted.empty()) {  // the owner's loop
        // The function is moved out and its entry erased before the call, because running it may
        // post another one, and growing the vector would invalidate a reference to its front.
        auto f = std::move(posted.front());
        posted.erase(posted.begin());
        f();
    }
    EXPECT_FALSE(phrase.IsPlaying());
    std::filesystem::remove(path);
}

// The play button: a press while the sample plays pauses it; the next one
// resumes it where it stopped, and once played through it starts again.
TEST(Phrase, PauseResumeStopsAPlayingSampleAndResumesIt) {
    auto out = std::make_unique<RecordingOutput>();
    RecordingOutput& dev = *out;
    SamplePlayer phrase(std::move(out));
    EXPECT_FALSE(phrase.PauseResume());  // nothing loaded
    ASSERT_EQ(phrase.LoadBytes(Samples(4500)), SamplePlayer::Load::Ok);
    ASSERT_TRUE(phrase.PauseResume());
    EXPECT_TRUE(phrase.IsPlaying());
    EXPECT_TRUE(phrase.PauseResume());
    EXPECT_FALSE(phrase.IsPlaying());
    EXPECT_TRUE(phrase.IsPaused());
    // Pausing closes the output, so resuming has to open it again.
    EXPECT_EQ(dev.closes, 1);
    ASSERT_TRUE(phrase.PauseResume());
    EXPECT_FALSE(phrase.IsPaused());
    // The 4000 samples queued before the pause are not sent again: resuming writes the remaining
    // 500, and these callbacks bring playback to its end.
    dev.onBufferDone();
    dev.onBufferDone();
    EXPECT_FALSE(phrase.IsPlaying());
    EXPECT_FALSE(phrase.IsPaused());
    EXPECT_EQ(dev.written, Ramp(4500)) << "resumed after the samples already queued";
    dev.written.clear();
    ASSERT_TRUE(phrase.PauseResume());
    EXPECT_EQ(dev.written, Ramp(4000)) << "played through: again from the first sample";
}
