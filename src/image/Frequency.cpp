/*
 * Converts between MHz and the synthesiser words in a channel record, and derives from those
 * frequencies the alignment values and clock-shift bits stored beside them. ReadReference supplies
 * the crystal, IF and dividers; the divider chosen by the channel's PLL REF gives the step that
 * both encoding and decoding depend on. The recalculation methods decode a channel's frequency,
 * look it up on a 16-point curve and write the result back. They and the clock-shift updates read
 * the stored words, so they must run after UpdateChannelFrequency or ReencodeChannels. All results
 * live in the image, and only CalcClockShift keeps members of its own.
 */
#include "image/Frequency.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "image/ImageHost.h"
#include "image/ItemAccessors.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"
#include "image/ItemsTone.h"
#include "image/Model.h"
#include "image/Modes.h"

namespace {

using ItemMap::ChannelItems;

// The channel setter each adjustment kind (1-13) fills.
constexpr ItemMap::RecordSetter kKindSetter[CalcPLLFrequency::KindCount + 1] = {
    nullptr,
    ItemMap::SetChannelAdjustKind1,
    ItemMap::SetChannelAdjustKind2,
    ItemMap::SetChannelAdjustKind3And4,
    ItemMap::SetChannelAdjustKind3And4,
    ItemMap::SetChannelAdjustKind5And6,
    ItemMap::SetChannelAdjustKind5And6,
    ItemMap::SetChannelAdjustKind7To10,
    ItemMap::SetChannelAdjustKind7To10,
    ItemMap::SetChannelAdjustKind7To10,
    ItemMap::SetChannelAdjustKind7To10,
    ItemMap::SetChannelAdjustKind11,
    ItemMap::SetChannelAdjustKind12,
    ItemMap::SetChannelAdjustKind13,
};

// StoreAdjustmentTable takes exactly 16 rows and copies them into arrays of this size, so the two
// numbers must stay equal.
constexpr int kAlignmentRows = 16;

// Column k of the block-14 alignment table, and of its header-area copy.
constexpr ItemMap::RecordGetter kFlashKind[CalcPLLFrequency::KindCount + 1] = {nullptr,
                                                                               ItemMap::GetAlignTableKind1,
                                                                               ItemMap::GetAlignTableKind2,
                                                                               ItemMap::GetAlignTableKind3,
                                                                               ItemMap::GetAlignTableKind4,
                                                                               ItemMap::GetAlignTableKind5,
                                                                               ItemMap::GetAlignTableKind6,
                                                                               ItemMap::GetAlignTableKind7,
                                                                               ItemMap::GetAlignTableKind8,
                                                                               ItemMap::GetAlignTableKind9,
                                                                               ItemMap::GetAlignTableKind10,
                                                                               ItemMap::GetAlignTableKind11,
                                                                               ItemMap::GetAlignTableKind12,
                                                                               ItemMap::GetAlignTableKind13};
// Index 0 is null here and in the two tables above so that a kind can be used directly as the
// index. Callers must reject kinds outside 1-13 before indexing, because nothing checks at the
// call itself.
constexpr ItemMap::RecordSetter kHeaderKindSetter[CalcPLLFrequency::KindCount + 1] = {
    nullptr,
    ItemMap::SetHeaderAlignKind1,
    ItemMap::SetHeaderAlignKind2,
    ItemMap::SetHeaderAlignKind3,
    ItemMap::SetHeaderAlignKind4,
    ItemMap::SetHeaderAlignKind5,
    ItemMap::SetHeaderAlignKind6,
    ItemMap::SetHeaderAlignKind7,
    ItemMap::SetHeaderAlignKind8,
    ItemMap::SetHeaderAlignKind9,
    ItemMap::SetHeaderAlignKind10,
    ItemMap::SetHeaderAlignKind11,
    ItemMap::SetHeaderAlignKind12,
    ItemMap::SetHeaderAlignKind13};

// The channel is passed on unchecked, here and in WriteChannel. ReadWords forwards its channel the
// same way, so the range test belongs to the callers, as in ChannelFrequency.
std::uint32_t ReadChannel(const CloneImage& image, int channel, int item) {
    return ItemMap::ReadChannelField(ChannelItems[item], image, channel);
}
void WriteChannel(CloneImage& image, int channel, int item, std::uint32_t value) {
    ItemMap::WriteChannelField(ChannelItems[item], image, channel, value);
}

bool ValidChannel(int channel) {
    return channel >= 0 && channel < ItemMap::ChannelCount;
}

// Kinds 11 and 12 follow the receive frequency, the others the transmit one.
int KindDirection(int kind) {
    return (kind == 11 || kind == 12) ? DirectionRx : DirectionTx;
}
// These kinds hold the value of the point at or below the frequency until the next point is
// reached, instead of blending two neighbours.
bool IsStepwiseKind(int kind) {
    return kind == 12 || kind == 13;
}

// The cast drops any fraction. Interpolated values arrive already rounded by CurveValue, so
// nothing is lost for them.
int Clamp255(double v) {
    return static_cast<int>(std::clamp<double>(v, 0.0, 255.0));
}

// The frequency points of the block-14 alignment table, in units of 100 Hz.
std::array<double, kAlignmentRows> FlashPoints(const CloneImage& image) {
    std::array<double, kAlignmentRows> points{};
    // The factor brings the table to the scale InterpolateAdjustment uses for the channel: a
    // stored 1500 becomes 1500000, which is 150 MHz in units of 100 Hz.
    for (int k = 0; k < kAlignmentRows; ++k) points[k] = 1000.0 * ItemMap::GetAlignTablePoint(image, k);
    return points;
}

std::array<int, kAlignmentRows> FlashValues(const CloneImage& image, int kind) {
    std::array<int, kAlignmentRows> values{};
    for (int k = 0; k < kAlignmentRows; ++k) values[k] = static_cast<int>(kFlashKind[kind](image, k));
    return values;
}

// Value at `f` on a 16-point curve: the end values outside it, the lower
// point's value (stepwise) or the rounded straight line inside a segment.
// `found` is false when no segment brackets f (points not ascending).
double CurveValue(const std::array<double, kAlignmentRows>& points,
                  const std::array<int, kAlignmentRows>& values, double f, bool stepwise, bool& found) {
    found = true;
    // Below the first point the curve is flat, so a channel whose frequency reads as 0.0 gets the
    // first row's value when that point is above zero.
    if (f < points[0]) return values[0];
    if (f >= points[kAlignmentRows - 1]) return values[kAlignmentRows - 1];
    for (int k = 0; k + 1 < kAlignmentRows; ++k) {
        // The upper end is excluded, so a frequency exactly on a point belongs to the segment that
        // starts there. Two equal neighbouring points can never match, which keeps the division
        // below from dividing by zero. If several segments match, the lowest one wins.
        if (points[k] <= f && f < points[k + 1]) {
            if (stepwise) return values[k];
            // With 100 at 1500000 and 111 at 1520000, f = 1505000 lies a quarter of the way along:
            // 100 + 2.75 rounds to 103. A stepwise kind would give 100.
            return std::floor(values[k] +
                              (values[k + 1] - values[k]) * (f - points[k]) / (points[k + 1] - points[k]) +
                              0.5);
        }
    }
    found = false;
    return 0.0;
}

void WriteKind(CloneImage& image, int channel, int kind, int value) {
    // A negative value is InterpolateAdjustment's sign for an unknown kind. Writing it would turn
    // it into a huge unsigned number, so the field is left alone instead.
    if (kind < 1 || kind > CalcPLLFrequency::KindCount || value < 0) return;
    kKindSetter[kind](image, channel, static_cast<std::uint32_t>(value));
}

// Each direction has its own divider index, so the receive and transmit words of one channel may
// count in different steps.
std::uint32_t PllRef(const CloneImage& image, int channel, int direction) {
    return direction == DirectionRx ? ItemMap::GetChannelRxPllRefType(image, channel)
                                    : ItemMap::GetChannelTxPllRefType(image, channel);
}

// `reference` must describe the same image as the words, since the words mean nothing without
// their step. Taking it as a parameter lets a loop over channels read it once.
double FrequencyMHz(const CloneImage& image, int channel, int direction, const PllReference& reference) {
    const double step = reference.StepHz(static_cast<int>(PllRef(image, channel, direction)));
    if (step == 0.0) return 0.0;
    return CalcPLLFrequency::WordsToFrequency(CalcPLLFrequency::ReadWords(image, channel, direction),
                                              reference, direction, step);
}

void RefreshSameFrequencyFlag(CloneImage& image, int channel, const PllReference& reference) {
    char tx[64], rx[64];
    // Five decimals of a MHz are 10 Hz. Comparing the printed text makes two directions equal even
    // if their words differ by the small error of the fraction: 150.000004 and 150.000000 both
    // print as 150.00000.
    std::snprintf(tx, sizeof tx, "%.5f", FrequencyMHz(image, channel, DirectionTx, reference));
    std::snprintf(rx, sizeof rx, "%.5f", FrequencyMHz(image, channel, DirectionRx, reference));
    WriteChannel(image, channel, ItemMap::ChannelSameFrequencyItem, std::strcmp(tx, rx) == 0 ? 1 : 0);
}

bool SameReference(const PllReference& a, const PllReference& b) {
    // A difference in the IF or the offset changes only receive words, yet it still counts,
    // because those words would then decode to another frequency.
    return a.referenceHz == b.referenceHz && a.firstIfHz == b.firstIfHz && a.localOffset == b.localOffset &&
           a.dividers == b.dividers;
}

}  // namespace

// Halves go upwards for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::round would
// give -3. The encoder relies on this to keep the remainder from reaching plus half a step.
std::int64_t RoundHalfUp(double x) {
    return static_cast<std::int64_t>(std::floor(x + 0.5));
}

double PllReference::StepHz(int pllRef) const {
    // 0.0 means that there is no usable step. Callers test for it before they divide by the
    // result.
    if (pllRef < 0 || pllRef >= static_cast<int>(dividers.size()) || dividers[pllRef] == 0) return 0.0;
    return referenceHz / static_cast<double>(dividers[pllRef]);
}

// ---- CalcPLLFrequency ------------------------------------------------------

PllReference CalcPLLFrequency::ReadReference(const CloneImage& image) {
    PllReference r;
    // Both frequencies are stored in kHz and held here in Hz, the unit of all the word arithmetic.
    r.referenceHz = 1000.0 * ItemMap::GetReferenceXtalFrequency(image);
    r.firstIfHz = 1000.0 * ItemMap::GetFirstIfFrequency(image);
    r.localOffset = static_cast<int>(ItemMap::GetLocalOffset(image));
    for (int k = 0; k < 8; ++k)
        r.dividers[k] = ItemMap::GetSingle(ItemMap::HardwareItem::SynthesiserReferences[k], image);
    // With a divider of 1 the step is the crystal frequency itself, so these indexes still give a
    // valid step.
    for (int k = 8; k < 16; ++k) r.dividers[k] = 1;
    return r;
}

PllWords CalcPLLFrequency::ReadWords(const CloneImage& image, int channel, int direction) {
    const bool rx = direction == DirectionRx;
    return {
        ReadChannel(image, channel, rx ? ItemMap::ChannelRxIntegerItem : ItemMap::ChannelTxIntegerItem),
        ReadChannel(image, channel, rx ? ItemMap::ChannelRxFractionItem : ItemMap::ChannelTxFractionItem)};
}

bool CalcPLLFrequency::WriteWords(CloneImage& image, int channel, int direction, PllWords words) {
    // Both checks come before the first write, so a refusal never leaves a new N beside an old F.
    // N is refused rather than masked, because cutting its top bits would select another
    // frequency.
    if (words.n > MaxN || !ValidChannel(channel)) return false;
    const bool rx = direction == DirectionRx;
    WriteChannel(image, channel, rx ? ItemMap::ChannelRxIntegerItem : ItemMap::ChannelTxIntegerItem, words.n);
    WriteChannel(image, channel, rx ? ItemMap::ChannelRxFractionItem : ItemMap::ChannelTxFractionItem,
                 words.f & FractionMask);
    return true;
}

double CalcPLLFrequency::WordsToFrequency(PllWords words, const PllReference& reference, int direction,
                                          double stepHz) {
    const std::uint32_t f = words.f & FractionMask;
    // Bit 17 is the sign, so a set bit means the value minus 2^18. With a step of 10000 Hz, N =
    // 15000 and F = 196608, the fraction is -65536, a quarter step down, giving 149.9975 MHz for
    // transmit.
    const double fraction = (f & 0x20000u) ? static_cast<double>(f) - FractionOne : static_cast<double>(f);
    const double value = stepHz * words.n + stepHz * fraction / FractionOne;
    return (direction == DirectionRx ? value - reference.SignedIfHz() : value) / 1000000.0;
}

double CalcPLLFrequency::ChannelFrequency(const CloneImage* image, int channel, int direction) {
    // The direction is tested here because the helpers below treat every value other than
    // DirectionRx as transmit.
    if (!image || (direction != DirectionRx && direction != DirectionTx) || !ValidChannel(channel))
        return 0.0;
    return FrequencyMHz(*image, channel, direction, ReadReference(*image));
}

bool CalcPLLFrequency::UpdateChannelFrequency(CloneImage& image, int direction, int channel,
                                              const PllReference& reference, double mhz) {
    if ((direction != DirectionRx && direction != DirectionTx) || !ValidChannel(channel)) return false;
    const auto target = static_cast<double>(RoundHalfUp(mhz * 1000000.0));
    // The words describe the synthesiser, not the channel, so the signed IF is added for receive
    // here and taken off again in WordsToFrequency.
    const double synthesiser = direction == DirectionRx ? target + reference.SignedIfHz() : target;
    // The divider index already in the record is used and never changed, so it must be set before
    // the frequency is encoded.
    const double step = reference.StepHz(static_cast<int>(PllRef(image, channel, direction)));
    if (step == 0.0) return false;

    const double x = synthesiser / step;
    // N is the nearest whole step, not the one below, so the remainder can be negative and F has
    // to be signed.
    const std::int64_t n = RoundHalfUp(x);
    bool stored = false;
    // A word that does not fit its field would stand for another frequency.
    if (n >= 0 && n <= static_cast<std::int64_t>(MaxN)) {
        const double d = synthesiser - static_cast<double>(n) * step;
        // With a step of 10000 Hz, 150.0025 MHz gives N = 15000 and a remainder of 2500 Hz, so F =
        // 65536. 149.9975 MHz gives the same N with -2500 Hz, so F = 262144 - 65536 = 196608, the
        // two's-complement form.
        const std::int64_t f = d >= 0 ? RoundHalfUp(std::fabs(d) / step * FractionOne)
                                      : RoundHalfUp(FractionOne - std::fabs(d) / step * FractionOne);
        const PllWords words{static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(f) & FractionMask};
        const double back = WordsToFrequency(words, reference, direction, step) * 1000000.0;
        // Decoding the words again catches rounding that changes their meaning. A remainder just
        // under half a step can round to F = 131072, which reads as minus half a step and lands a
        // whole step too low.
        if (std::fabs(back - target) <= Tolerance) stored = WriteWords(image, channel, direction, words);
    }
    // This runs even when the words were refused, so the flag always matches what the record now
    // holds.
    RefreshSameFrequencyFlag(image, channel, reference);
    return stored;
}

int CalcPLLFrequency::InterpolateAdjustment(const CloneImage& image, int kind, int channel) {
    if (kind < 1 || kind > KindCount) return -1;
    const double mhz = ChannelFrequency(&image, channel, KindDirection(kind));
    // The result is in units of 100 Hz, the same as FlashPoints: 150 MHz becomes 1500000.
    const auto f = static_cast<double>(RoundHalfUp(mhz * 10000.0));
    bool found = false;
    const double v = CurveValue(FlashPoints(image), FlashValues(image, kind), f, IsStepwiseKind(kind), found);
    return Clamp255(found ? v : FlashValues(image, kind)[kAlignmentRows - 1]);
}

bool CalcPLLFrequency::RecalcTxPowerAll(CloneImage& image) {
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        // Kinds 1 and 2 have separate fields, so every channel gets both. Kinds that share a field
        // need a choice per channel, as in the methods below.
        WriteKind(image, c, 1, InterpolateAdjustment(image, 1, c));
        WriteKind(image, c, 2, InterpolateAdjustment(image, 2, c));
    }
    return true;
}

bool CalcPLLFrequency::RecalcMaxDevAll(CloneImage& image) {
    // By W/N code: the kind and the share of its value.
    constexpr struct {
        int kind;
        double factor;
    } kByCode[4] = {{3, 1.0}, {3, 0.8}, {4, 1.0}, {4, 0.5}};
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        // The mask keeps the index within the four rows. Codes 0 and 1 use kind 3, codes 2 and 3
        // use kind 4, and both kinds fill the same field.
        const auto& row = kByCode[ItemMap::GetChannelWideNarrow(image, c) & 3];
        const int v = InterpolateAdjustment(image, row.kind, c);
        // The share is cut, not rounded: a value of 101 at code 1 is 80.8 and is stored as 80.
        if (v >= 0) WriteKind(image, c, row.kind, static_cast<int>(v * row.factor));
    }
    return true;
}

bool CalcPLLFrequency::RecalcKind5And6All(CloneImage& image) {
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        // Kinds 5 and 6 share one field, so only the one matching the channel's W/N code may be
        // written. Codes 2 and 3 count as narrow.
        const int kind = ItemMap::GetChannelWideNarrow(image, c) >= 2 ? 6 : 5;
        WriteKind(image, c, kind, InterpolateAdjustment(image, kind, c));
    }
    return true;
}

bool CalcPLLFrequency::ApplyChannelAdjustment(CloneImage& image) {
    for (int c = 0; c < ItemMap::ChannelCount; ++c) {
        const std::uint32_t type = ItemMap::GetChannelSubAudioEncType(image, c);
        if (type == 0) continue;  // no sub-audio: the deviation byte stays
        const bool narrow = ItemMap::GetChannelWideNarrow(image, c) >= 2;
        // Type 1 uses kinds 7 and 8, every other non-zero type 9 and 10, the higher of each pair
        // being for narrow channels. All four share one field, so exactly one is written.
        const int kind = (type == 1 ? 7 : 9) + (narrow ? 1 : 0);
        WriteKind(image, c, kind, InterpolateAdjustment(image, kind, c));
    }
    return true;
}

bool CalcPLLFrequency::RecalcKindAll(CloneImage& image, int kind) {
    if (kind < 1 || kind > KindCount) return true;
    // The kind is applied to every channel whatever its W/N code or sub-audio type, so for kinds 3
    // to 10 this can overwrite the value chosen by the methods above.
    for (int c = 0; c < ItemMap::ChannelCount; ++c)
        WriteKind(image, c, kind, InterpolateAdjustment(image, kind, c));
    return true;
}

bool CalcPLLFrequency::RecalcAllAdjustments(CloneImage& image) {
    bool ok = RecalcTxPowerAll(image);
    // The call stands to the left of `&& ok` so that each step runs even if an earlier one
    // reported failure.
    ok = RecalcMaxDevAll(image) && ok;
    ok = RecalcKind5And6All(image) && ok;
    ok = ApplyChannelAdjustment(image) && ok;
    for (int kind : {11, 12, 13}) ok = RecalcKindAll(image, kind) && ok;
    return ok;
}

bool CalcPLLFrequency::StoreAdjustmentTable(const std::array<AdjustmentInput, 16>& rows, int kind,
                                            CloneImage& image) {
    if (kind < 1 || kind > KindCount) return true;
    std::array<double, kAlignmentRows> inputPoints{};
    std::array<int, kAlignmentRows> inputValues{};
    for (int k = 0; k < kAlignmentRows; ++k) {
        // This is the 100 Hz scale of the table points, with anything finer cut off: 150.00009 MHz
        // becomes 1500000.
        inputPoints[k] = std::trunc(rows[k].mhz * 1000.0 * 10.0);
        inputValues[k] = rows[k].value;
    }
    double previous = inputValues[0];
    for (int j = 0; j < kAlignmentRows; ++j) {
        // The image's own points are kept and only values are written. The typed rows serve as the
        // curve, so they may lie at other frequencies than the table's.
        const double point = 1000.0 * ItemMap::GetHeaderAlignPoint(image, j);
        bool found = false;
        double v = CurveValue(inputPoints, inputValues, point, IsStepwiseKind(kind), found);
        if (!found) v = previous;
        previous = v;
        // The column goes to the header-area table, while InterpolateAdjustment reads the block-14
        // table, so a recalculation does not read the values written here.
        kHeaderKindSetter[kind](image, j, static_cast<std::uint32_t>(Clamp255(v)));
    }
    return true;
}

int CalcPLLFrequency::ReencodeChannels(CloneImage& target, const CloneImage& source, int channelCount) {
    const PllReference from = ReadReference(source);
    const PllReference to = ReadReference(target);
    // Equal parameters mean that the words already stand for the right frequencies, so encoding
    // them again could only add rounding changes.
    if (SameReference(from, to)) return 0;
    int failures = 0;
    const int count = std::clamp(channelCount, 0, ItemMap::ChannelCount);
    for (int c = 0; c < count; ++c) {
        for (int direction : {DirectionTx, DirectionRx}) {
            // The frequency is decoded with the source's parameters and divider index, then
            // encoded with those of the target. After the transmit pass the same-frequency flag
            // still compares against old receive words; the receive store that follows sets it
            // from both.
            const double mhz = FrequencyMHz(source, c, direction, from);
            // Erased records hold no frequency: only channels in use count.
            if (!UpdateChannelFrequency(target, direction, c, to, mhz) && ItemMap::ReadBit(target, c) == 0)
                ++failures;
        }
    }
    return failures;
}

// ---- Pll, Band, Channel ------------------------------------------------------

namespace Pll {

std::int64_t BestChannelStep(const CloneImage& image, std::int64_t hz) {
    const std::uint32_t mask = ItemMap::GetChannelStep(image);
    std::int64_t bestStep = 0;
    std::int64_t bestRemainder = 0;
    for (const StepRow& row : StepTable) {
        if (mask & static_cast<std::uint32_t>(row.maskBit)) continue;
        // This is the distance up to the next multiple of the step, and it equals the whole step
        // exactly when hz is already a multiple.
        const std::int64_t r = row.stepHz - hz % row.stepHz;
        if (r == row.stepHz) return hz;
        // A tie does not affect the result, since two steps with equal distances lead to the same
        // multiple.
        if (bestStep == 0 || r <= bestRemainder) {
            bestStep = row.stepHz;
            bestRemainder = r;
        }
    }
    if (bestStep == 0) return hz;
    // The result always lies above hz. With 12500 and 10000 offered, 150001000 is 11500 below a
    // multiple of the first and 9000 below one of the second, so it becomes 150010000.
    return (hz / bestStep + 1) * bestStep;
}

std::vector<std::int64_t> OfferedSteps(const CloneImage& image) {
    const std::uint32_t mask = ItemMap::GetChannelStep(image);
    std::vector<std::int64_t> steps;
    for (const StepRow& row : StepTable)
        if (!(mask & static_cast<std::uint32_t>(row.maskBit))) steps.push_back(row.stepHz);
    // Sorting comes first because std::unique removes only neighbouring duplicates.
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

bool IsNarrowbandFrequency(double mhz) {
    return (mhz >= 150.0 && mhz <= 174.0) || (mhz >= 421.0 && mhz <= 470.0);
}

bool InNarrowbandRange(const CloneImage& image, int channel) {
    // Only the transmit frequency counts. A channel without one reads as 0.0 and so lies outside
    // both bands, which leaves wide bandwidth allowed for it.
    return IsNarrowbandFrequency(CalcPLLFrequency::TxFrequency(image, channel));
}

bool WideBandAllowed(const CloneImage& image, int channel) {
    if (Host().ServiceMode() != ServiceModes::Normal || ItemMap::GetWideBandPermit(image) != 0) return true;
    const std::tm now = Host().Now();
    // tm_year counts from 1900. The year comes from the host's clock, so the answer for the same
    // image can change with the date.
    if (now.tm_year + 1900 < 2013) return true;
    return !InNarrowbandRange(image, channel);
}

}  // namespace Pll

namespace Band {

bool IsFrequencyInRange(const CloneImage& image, double f100kHz) {
    return ItemMap::GetMinFrequency(image) <= f100kHz && f100kHz <= ItemMap::GetMaxFrequency(image);
}

}  // namespace Band

namespace Channel {

bool IsFrequencyInBand(const CloneImage& image, double mhz) {
    // The band limits are kept in units of 100 kHz, so 150 MHz is compared as 1500.
    return Band::IsFrequencyInRange(image, mhz * 10.0);
}

double SnapFrequency(const CloneImage& image, double mhz, bool showMessage) {
    const double clamped = std::clamp(mhz, MinTypedMHz, MaxTypedMHz);
    // Truncation can leave a product that falls just short of a whole Hz 1 Hz low. If that
    // frequency was a multiple of an offered step, the upward snap restores it.
    const auto hz = static_cast<std::int64_t>(clamped * 1000000.0);
    const double snapped = static_cast<double>(Pll::BestChannelStep(image, hz)) / 1000000.0;
    // The snapped value is tested, not the typed one, because snapping upwards can carry a
    // frequency just inside the upper limit past it.
    if (!IsFrequencyInBand(image, snapped) && showMessage)
        Host().Message(RidOutOfRange, TextOutOfRange, "", MsgStyle::Ok | MsgStyle::IconWarning);
    return snapped;
}

}  // namespace Channel

// ---- CalcClockShift ----------------------------------------------------------

CalcClockShift::CalcClockShift(CloneImage& image)
    : image_(image),
      pll_(std::make_unique<CalcPLLFrequency>()),
      isZT610_(Model::IndexFromTypeCode(image) == 0) {}

double CalcClockShift::ReferenceClock(const CloneImage& image) {
    const std::uint32_t stored = ItemMap::GetTone2ReferenceClock(image);
    // A field with all bits set counts as unset. A stored 0 stays 0, and Hits then reports no hit.
    return stored == 0xFFFFFFFFu ? DefaultReferenceClockHz : static_cast<double>(stored);
}

bool CalcClockShift::Hits(double hz, double clockHz, Window window) {
    // A mixing product below zero is as near a harmonic as its mirror; only
    // a zero product (no frequency) or no clock cannot hit.
    if (hz == 0.0 || clockHz <= 0.0) return false;
    const auto n = static_cast<double>(RoundHalfUp(hz / clockHz));
    // The sign tells the side: a frequency above the harmonic gives a negative ppm. With the clock
    // at 11059200 Hz, harmonic 14 is 154828800 Hz; 5000 Hz above it gives -32, inside a window of
    // -150 to 20, while 5000 Hz below gives 32, outside.
    const std::int64_t ppm = RoundHalfUp((n * clockHz / hz - 1.0) * 1000000.0);
    return window.low < ppm && ppm < window.high;
}

void CalcClockShift::UpdateRxClockShift(int channel) {
    if (!ValidChannel(channel)) return;
    const PllReference reference = CalcPLLFrequency::ReadReference(image_);
    const auto f = static_cast<double>(RoundHalfUp(pll_->RxFrequency(image_, channel) * 1000000.0));
    const double c = ReferenceClock(image_);
    bool hit = false;
    if (f > 0.0 && c > 0.0) {
        // This is the image frequency, as far beyond the synthesiser as the channel is before it.
        // With Local Offset 1, a channel at 150 MHz and an IF of 50 MHz, the synthesiser runs at
        // 200 MHz and the image is at 250 MHz.
        const double g =
            reference.localOffset ? f + 2.0 * reference.firstIfHz : f - 2.0 * reference.firstIfHz;
        const bool high = f >= HighBandHz;
        // The two shifts swap sign at HighBandHz. A channel at 150 MHz is tested at 150, 99.15 and
        // 251.7 MHz, and the image frequency is shifted by the same three amounts.
        const double offsets[3] = {0.0, high ? offset1_ : -offset1_, high ? -offset2_ : offset2_};
        for (double base : {f, g})
            for (double o : offsets)
                if (!hit && Hits(base + o, c, rx_)) hit = true;
    }
    // The bit is written in both cases, so one left from an earlier frequency is cleared, also
    // when the channel has no frequency.
    WriteChannel(image_, channel, ItemMap::ChannelRxClockShiftItem, hit ? 1 : 0);
}

void CalcClockShift::UpdateTxClockShift(int channel) {
    if (!ValidChannel(channel)) return;
    const auto t = static_cast<double>(RoundHalfUp(pll_->TxFrequency(image_, channel) * 1000000.0));
    const double c = ReferenceClock(image_);
    bool hit = Hits(t, c, tx_);
    // The second clock is tested only for model index 0 and below HighBandHz. Its harmonics are
    // just 115.2 kHz apart, and at 150 MHz the 50 ppm window reaches about 7.5 kHz to each side of
    // one.
    if (!hit && isZT610_ && t < HighBandHz) hit = Hits(t, SecondClockHz, secondTx_);
    WriteChannel(image_, channel, ItemMap::ChannelTxClockShiftItem, hit ? 1 : 0);
}
