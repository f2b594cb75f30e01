/*
 * Reads the group count and stores a channel's frequency with the image's current PLL reference.
 * The clock-shift bit is decided only after the store succeeded, so a refused frequency leaves it
 * alone.
 */
#include "channel/ChannelInfoDlgRoutines.h"

#include <algorithm>

#include "image/Frequency.h"
#include "image/ItemsSystem.h"

int ReadGroupCount(const CloneImage& image) {
    // The value is unsigned, so only the upper limit needs a check: 200 gives 8.
    return static_cast<int>(std::min<std::uint32_t>(ItemMap::GetMaxGroup(image), 8));
}

namespace {

bool Store(CloneImage& image, int channel, int which, double mhz) {
    // Rejects a bad channel number before anything in the image is read.
    if (channel < 0 || channel >= 128) return false;
    const PllReference reference = CalcPLLFrequency::ReadReference(image);
    return CalcPLLFrequency::UpdateChannelFrequency(image, which, channel, reference, mhz);
}

}  // namespace

bool FrequencyConvertA(CloneImage& image, int channel, int which, double mhz) {
    if (!Store(image, channel, which, mhz)) return false;
    CalcClockShift(image).UpdateTxClockShift(channel);
    return true;
}

bool FrequencyConvertB(CloneImage& image, int channel, int which, double mhz) {
    if (!Store(image, channel, which, mhz)) return false;
    CalcClockShift(image).UpdateRxClockShift(channel);
    return true;
}
