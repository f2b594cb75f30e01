#pragma once
// Tone sample files built byte by byte, and a sound output that records what
// reaches the device, for the tests of the sample player.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tone/SamplePlayer.h"

namespace WaveFiles {

using Bytes = std::vector<std::uint8_t>;

inline void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Chunk(Bytes& b, const char* id, const Bytes& body) {
    b.insert(b.end(), id, id + 4);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
}
inline Bytes Fmt(std::uint16_t channels, std::uint16_t bits, std::uint32_t rate = 8000,
                 std::size_t size = 16) {
    Bytes f;
    Put16(f, 1);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * channels * bits / 8);
    Put16(f, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(f, bits);
    f.resize(size);
    return f;
}
inline Bytes Riff(const Bytes& chunks) {
    Bytes b{'R', 'I', 'F', 'F'};
    Put32(b, static_cast<std::uint32_t>(chunks.size() + 4));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}
inline Bytes Chunks(std::initializer_list<std::pair<const char*, Bytes>> list) {
    Bytes b;
    for (const auto& [id, body] : list) Chunk(b, id, body);
    return b;
}
// n samples that differ from their neighbours, so that a buffer out of
// place or repeated shows.
inline Bytes Ramp(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    return b;
}
inline Bytes Samples(std::size_t n, std::uint32_t rate = 8000) {
    return Riff(Chunks({{"fmt ", Fmt(1, 8, rate)}, {"data", Ramp(n)}}));
}
inline void Write(const std::filesystem::path& path, const Bytes& b) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Records what reaches the device; the test reports buffers done.
struct RecordingOutput : WaveOutput {
    std::vector<std::size_t> writes;
    Bytes written;  // every byte queued, in order
    bool open = false, failOpen = false;
    int opens = 0, closes = 0;
    std::uint64_t played = 0;
    Wave::Format format;
    bool Open(const Wave::Format& f, std::string& error) override {
        if (failOpen) {
            error = "no device";
            return false;
        }
        format = f;
        open = true;
        ++opens;
        played = 0;
        return true;
    }
    bool IsOpen() const override { return open; }
    void Write(const std::uint8_t* data, std::size_t size) override {
        writes.push_back(size);
        written.insert(written.end(), data, data + size);
        played += size;
    }
    std::uint64_t Position() override { return played; }
    void Pause(bool) override {}
    void Close() override {
        open = false;
        ++closes;
    }
};

}  // namespace WaveFiles
