/*
 * Drives the receiver through a shared command object and turns its status reads into tuning
 * values and squelch levels. The automatic search and the squelch measurement both take signal
 * strength from status byte 2, and squelch noise comes from byte 1. A failed radio command ends
 * either run at once. Measuring changes no image: a level reaches the alignment block when a
 * caller passes it to Store.
 */
#include "alignment/Tuning.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <thread>

#include "alignment/AlignmentData.h"
#include "serial/RadioCommands.h"

namespace {

void Wait50Ms() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

#define ZT_SG_TABLE(dev, mod, rf)                                                          \
    {                                                                                      \
        {2801, dev, false, "%.1f", 0.1, "kHz"}, {2802, mod, false, "%.1f", 0.1, "kHz"},     \
            {2803, rf, true, "%.0f", 1.0, "dBuV"}, { -1, -1, false, "", 0.0, "" }           \
    }
// Indexed like Squelch::Items. The rows measured by signal strength (2, 3, 6 and 7) have no
// deviation or modulation byte, so those two lines show "----".
constexpr SgSettingRow kSquelchSg[8][4] = {
    ZT_SG_TABLE(0xF2, 0xF3, 0xF1), ZT_SG_TABLE(0xEC, 0xED, 0xEB), ZT_SG_TABLE(-1, -1, 0xF7),
    ZT_SG_TABLE(-1, -1, 0xF9),     ZT_SG_TABLE(0xF5, 0xF6, 0xF4), ZT_SG_TABLE(0xEF, 0xF0, 0xEE),
    ZT_SG_TABLE(-1, -1, 0xF8),     ZT_SG_TABLE(-1, -1, 0xFA),
};
#undef ZT_SG_TABLE

}  // namespace

namespace Tuning {

int SgRaw(const SgSettingRow& row, const CloneImage& image) {
    if (row.page8Offset < 0) return 0;
    const std::uint8_t byte = image[CloneImage::BlockOffset(8, static_cast<std::size_t>(row.page8Offset))];
    // Sign and magnitude, not two's complement: 0x0A gives 10 and 0x8A gives -10.
    if (!row.signMagnitude) return byte;
    return (byte & 0x80) ? -(byte & 0x7F) : (byte & 0x7F);
}

std::string SgText(const SgSettingRow& row, const CloneImage& image) {
    if (row.page8Offset < 0) return "----";
    char text[48];
    std::snprintf(text, sizeof text, row.format, SgRaw(row, image) * row.scale);
    return std::string(text) + " " + row.unit;
}

AutoTuneResult AutoTune(RadioCommands& radio, Request& request,
                        const std::function<void(int tune, int level)>& trace) {
    if (!radio.ReceiveRetry()) return AutoTuneResult::CmdError;
    // A step of 0 would never leave the loop. With step 10 the search tries 0 to 250, at most 26
    // values.
    const int step = std::clamp(request.step, StepMin, StepMax);
    int best = 0;
    for (int tune = 0; tune <= 255; tune += step) {
        if (!radio.SetAdjustValueRetry(tune)) return AutoTuneResult::TuneSetError;
        Wait50Ms();
        std::uint8_t status[6] = {};
        if (!radio.ReadValueRetry(status)) return AutoTuneResult::CmdError;
        const int level = status[2];
        if (trace) trace(tune, level);
        // Strictly greater, so a plateau keeps its first value. The request stays as passed in
        // while every reading is 0.
        if (level > best) {
            best = level;
            request.bestValue = tune;
            request.bestLevel = level;
        }
        // With a best of 42 the search ends at 32 or less. While the best is below 10 this cannot
        // be true, so a weak signal is searched to the end. The radio is left on the last value
        // tried, not on bestValue.
        if (level <= best - 10) break;  // fallen 10 below the peak
    }
    // A peak of 0 is no peak: offering tuning value 0 would detune the radio.
    return best > 0 ? AutoTuneResult::Found : AutoTuneResult::NoSignal;
}

}  // namespace Tuning

namespace Squelch {

const SgSettingRow* SgTable(int item) {
    return kSquelchSg[std::clamp(item, 0, 7)];
}

int Stored(const CloneImage& image, int item) {
    return static_cast<int>(AlignmentData::ReadHeaderByte(image, Items[std::clamp(item, 0, 7)].headerByte));
}

int Default(const CloneImage& image, int item) {
    return image[CloneImage::BlockOffset(15, static_cast<std::size_t>(Items[std::clamp(item, 0, 7)].defaultByte))];
}

void Store(CloneImage& image, int item, int value) {
    AlignmentData::WriteHeaderByte(image, Items[std::clamp(item, 0, 7)].headerByte,
                                   static_cast<std::uint32_t>(std::clamp(value, 0, 255)));
}

int Level(const std::array<int, Samples>& samples) {
    const int sum = std::accumulate(samples.begin(), samples.end(), 0);
    const auto [min, max] = std::minmax_element(samples.begin(), samples.end());
    // One high and one low outlier drop out: eighteen readings of 40 with a 0 and a 255 sum to
    // 975, and 720 / 18 gives 40. The division truncates.
    return (sum - *max - *min) / (Samples - 2);
}

std::optional<Levels> Measure(RadioCommands& radio) {
    std::array<int, Samples> noise{}, rssi{};
    for (int i = 0; i < Samples; ++i) {
        std::uint8_t status[6] = {};
        if (!radio.ReadValueRetry(status)) return std::nullopt;
        Wait50Ms();
        noise[static_cast<std::size_t>(i)] = status[1];
        rssi[static_cast<std::size_t>(i)] = status[2];
    }
    return Levels{Level(noise), Level(rssi)};
}

}  // namespace Squelch
