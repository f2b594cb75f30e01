/*
 * Holds the rules of the 2-tone settings apart from any window. A tone passes through three forms:
 * text in hertz, a stored word in tenths with 0xFFFF for a tone not set, and a decoder register
 * scaled by a reference value. ToneValue reads text leniently for calculations, while
 * CommitToneText decides what an edit shows after input. Load and Save carry a whole Values set
 * between the image and these forms, and the remaining functions serve the overlap check and the
 * code plan.
 */
#include "tone/TwoToneSettingRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "image/ItemMap.h"
#include "image/ItemsTone.h"
#include "image/ToneRegisters.h"
#include "ui/GridViewModel.h"
#include "tone/ToneTables.h"

namespace TwoToneSetting {
namespace {

// The width of 4 pads short values with a blank, so zero becomes " 0.0". The parsers here skip
// that leading blank.
std::string Format41(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%4.1f", v);
    return buf;
}

// Lets a decimal comma stand for a point: "1000,5" is read as "1000.5".
std::string Normalised(std::string_view text) {
    std::string t(text);
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Auto reset beep and time belong to each of the eight systems.
constexpr int SystemCount = 8;
constexpr std::uint32_t SystemStride = 16;

}  // namespace

// Takes the leading number and ignores what follows, so "1000x" gives 1000. Text without a number,
// infinity and NaN give 0.
double ToneValue(std::string_view text) {
    const std::string t = Normalised(text);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || !std::isfinite(v)) return 0;
    return v;
}

// Blank text and zero both mean no tone and stay zero. Any other number is clamped, so a negative
// one ends at MinTone.
std::string CommitToneText(std::string_view text) {
    if (IsBlank(text)) return Format41(0);
    const std::string t = Normalised(text);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // Unlike ToneValue, this turns down trailing characters other than blanks: "1000x" becomes
    // MinTone, not 1000.
    if (end == t.c_str() || !std::isfinite(v) || !IsBlank(end)) return Format41(MinTone);
    if (v == 0) return Format41(0);
    return Format41(std::clamp(v, MinTone, MaxTone));
}

std::uint32_t ToneWord(std::string_view text) {
    // The small addition keeps a product that falls just short of a whole number from losing a
    // tenth: 9999.9999999 still gives 10000.
    const double t = std::trunc(ToneValue(text) * 10.0 + 1e-6);
    if (t <= 0) return 0xFFFF;
    // Capped at 65534 so that no frequency can turn into 0xFFFF, the mark for a tone not set.
    return static_cast<std::uint32_t>(std::min(t, 65534.0));
}

// Computes tenths * 1000 / reference, rounded to nearest. q carries one extra decimal digit, which
// the + 5 and / 10 round away: 10000 tenths with reference 1500 give q = 66666 and a result of
// 6667. The product is formed in 64 bits so a large input cannot overflow it, and a zero reference
// returns early instead of dividing.
std::uint32_t ToneRegister(std::uint32_t tenths, std::uint32_t reference) {
    if (reference == 0) return 0xFFFF;
    const std::uint64_t q = static_cast<std::uint64_t>(tenths) * 10000u / reference;
    return static_cast<std::uint32_t>((q + 5) / 10) & 0xFFFF;
}

// Precision counts in thousandths: 15 puts 1000 Hz at 985 to 1015 and 1020 Hz at 1004.7 to 1035.3,
// so both are marked. Every pair is compared, and bands that merely touch count as overlapping.
std::array<bool, ToneCount> OverlappingBands(const ToneTexts& tones, std::uint32_t precision) {
    const double p = precision * 0.001;
    std::array<double, ToneCount> low{}, high{};
    for (int k = 0; k < ToneCount; ++k) {
        const double f = ToneValue(tones[static_cast<std::size_t>(k)]);
        low[static_cast<std::size_t>(k)] = f == 0 ? 0 : f - f * p;
        high[static_cast<std::size_t>(k)] = f == 0 ? 0 : f + f * p;
    }
    std::array<bool, ToneCount> marks{};
    for (std::size_t i = 0; i < ToneCount; ++i) {
        for (std::size_t j = i + 1; j < ToneCount; ++j) {
            // A tone not set has a low edge of 0 and takes no part, so several empty tones do not
            // collide.
            if (low[i] == 0 || low[j] == 0) continue;
            // The first two tests find an end of band j inside band i; the third catches band i
            // starting inside a wider band j.
            const bool overlap =
                (low[i] <= low[j] && low[j] <= high[i]) || (low[i] <= high[j] && high[j] <= high[i]) ||
                (low[j] <= low[i] && low[i] <= high[j]);
            if (overlap) marks[i] = marks[j] = true;
        }
    }
    return marks;
}

// Clamps first, then drops the units: 127 gives 120 and 3000 gives 2550. Text without digits
// counts as 0.
int CommitLeadDelay(std::string_view text) {
    const long v = std::strtol(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(v, 0L, 2550L) / 10 * 10);
}

// Compares in tenths of a hertz, as the plan stores them. Rows with a negative value are headings
// and never match.
int CodePlanStartRow(std::string_view text) {
    const auto t = static_cast<std::int32_t>(std::trunc(ToneValue(text) * 10.0 + 1e-6));
    const ItemList plan = GridView::ListRows(ToneTables::TwoToneCodePlan);
    for (std::size_t i = 0; i < plan.size(); ++i)
        if (plan[i].value >= 0 && plan[i].value == t) return static_cast<int>(i);
    return 0;
}

// A row with a value changes only the tone at edit. A heading row fills the table from tone 0 with
// the rows below it, up to the next heading or ten tones: a heading followed by six tones sets
// tones 0-5 and clears 6-9. A row outside the plan changes nothing.
void ApplyCodePlanRow(int row, int edit, ToneTexts& tones) {
    const ItemList plan = GridView::ListRows(ToneTables::TwoToneCodePlan);
    if (row < 0 || row >= static_cast<int>(plan.size())) return;
    const auto& chosen = plan[static_cast<std::size_t>(row)];
    if (chosen.value >= 0) {
        if (edit >= 0 && edit < ToneCount) tones[static_cast<std::size_t>(edit)] = Format41(chosen.value / 10.0);
        return;
    }
    std::size_t k = 0;
    for (std::size_t i = static_cast<std::size_t>(row) + 1; i < plan.size() && plan[i].value >= 0 && k < ToneCount;
         ++i)
        tones[k++] = Format41(plan[i].value / 10.0);
    for (; k < ToneCount; ++k) tones[k] = Format41(0);
}

// System 0 speaks for all systems in the auto reset values. Delays are stored in tens, so 12 loads
// as 120 ms, and a tone word of 0xFFFF loads as zero.
Values Load(const CloneImage& image) {
    using namespace ItemMap;
    Values v;
    v.decodePrecision = static_cast<std::int32_t>(GetTone2DecodePrecision(image));
    v.beepRepeatInterval = static_cast<std::int32_t>(GetTone2BeepRepeatInterval(image));
    v.callBeepLevel = static_cast<std::int32_t>(GetTone2CallBeepLevel(image));
    v.callEncodeCode = static_cast<std::int32_t>(GetTone2Call1To5EncodeCode(image));
    v.autoResetBeep =
        static_cast<std::int32_t>(ReadImageField(Tone2Item::Tone2AutoResetBeep, image, 0, SystemStride));
    v.autoResetTime =
        static_cast<std::int32_t>(ReadImageField(Tone2Item::Tone2AutoResetTime, image, 0, SystemStride));
    v.leadIn = static_cast<int>(ReadImageField(Tone2Item::Tone2LeadInDelay, image)) * 10;
    v.leadOut = static_cast<int>(ReadImageField(Tone2Item::Tone2LeadOutDelay, image)) * 10;
    for (int k = 0; k < ToneCount; ++k) {
        std::uint32_t word = GetPackBytesLE(image, k);
        if (word == 0xFFFF) word = 0;
        v.tones[static_cast<std::size_t>(k)] = Format41(word / 10.0);
    }
    return v;
}

// Writes the whole set without comparing it with the image, unlike the dialog's SaveOwn. The auto
// reset values go into all eight systems.
void Save(CloneImage& image, const Values& v) {
    using namespace ItemMap;
    // A negative value means no choice and leaves the stored field as it is.
    auto put = [](std::int32_t value, auto setter) {
        if (value >= 0) setter(static_cast<std::uint32_t>(value));
    };
    put(v.decodePrecision, [&](std::uint32_t x) { SetTone2DecodePrecision(image, x); });
    put(v.beepRepeatInterval, [&](std::uint32_t x) { SetTone2BeepRepeatInterval(image, x); });
    put(v.callBeepLevel, [&](std::uint32_t x) { SetTone2CallBeepLevel(image, x); });
    put(v.callEncodeCode, [&](std::uint32_t x) { SetTone2Call1To5EncodeCode(image, x); });
    for (std::uint32_t s = 0; s < SystemCount; ++s) {
        put(v.autoResetBeep, [&](std::uint32_t x) {
            WriteImageField(Tone2Item::Tone2AutoResetBeep, image, s, SystemStride, x);
        });
        put(v.autoResetTime, [&](std::uint32_t x) {
            WriteImageField(Tone2Item::Tone2AutoResetTime, image, s, SystemStride, x);
        });
    }
    WriteImageField(Tone2Item::Tone2LeadInDelay, image, 0, 0,
                    static_cast<std::uint32_t>(std::clamp(v.leadIn, 0, 2550) / 10));
    WriteImageField(Tone2Item::Tone2LeadOutDelay, image, 0, 0,
                    static_cast<std::uint32_t>(std::clamp(v.leadOut, 0, 2550) / 10));
    const std::uint32_t reference = GetTone2ReferenceValue(image);
    for (int k = 0; k < ToneCount; ++k) {
        const std::uint32_t word = ToneWord(v.tones[static_cast<std::size_t>(k)]);
        const std::uint32_t tenths = word == 0xFFFF ? 0 : word;
        WriteImageFieldLE(Tone2TableItem::Tone2DecoderRegisterTable, image, static_cast<std::uint32_t>(k), 2,
                          ToneRegister(tenths, reference));
        SetPackBytesLE(image, k, word);
    }
    // Comes last, since the registers follow from the precision and the tones written above.
    TwoTone::RecalcToneRegisters(image);
}

}  // namespace TwoToneSetting
