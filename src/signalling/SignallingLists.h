/*
 * Pairs stored values with the text shown for them, as tables built at compile time. Short tables
 * are written out by hand, while those covering a whole byte are filled by constexpr lambdas whose
 * rows point into text arrays in the detail namespace. Those arrays come from one formatter,
 * StepSecondsTexts, so they have to be defined ahead of the lists that use them. The tables carry
 * no count of their own, and in several of them a row's position differs from its value, so the
 * value is what identifies a choice.
 */
#pragma once
// The item lists of the data-signalling screens: the three DTMF dialogs, the
// FleetLink ANI page and the fixed MDC1200 lists. Constant data, each list
// ended by a row of value -1; the row order is the order a combo box offers.
#include <array>
#include <cstddef>

#include "image/ItemList.h"

namespace SignallingLists {

// Because -1 marks the end, it cannot be the value of a real row. DtmfPauseCode::Set also takes -1
// as no choice and leaves the image alone.
inline constexpr ST_DISPDATA End{-1, "", ""};

// ---- DTMF ANI -----------------------------------------------------------------------
inline constexpr ST_DISPDATA DtmfAniTypeList[] = {{0, "Page", ""}, {1, "Page + ANI", ""}, End};
// The values combine like two flags: 1 for released, 2 for pressed, and 1 + 2 = 3 for both. Row 1
// holds value 2, so a row index must not be stored in place of the value.
inline constexpr ST_DISPDATA DtmfAniTransmitList[] = {
    {0, "Disable", ""}, {2, "PTT Pressed", ""}, {1, "PTT Released", ""}, {3, "Press & Release", ""}, End};
// The value counts steps of 50 ms: 6 * 50 = 300 mS.
inline constexpr ST_DISPDATA DtmfAniDelayTimeList[] = {
    {1, "50 mS", ""}, {2, "100 mS", ""}, {6, "300 mS", ""}, {10, "500 mS", ""}, End};
// The value is the time in milliseconds itself. The rate in brackets equals 1000 / (2 * value),
// rounded: 1000 / (2 * 25) = 20 digits.
inline constexpr ST_DISPDATA DtmfAniSpeedList[] = {{25, "25 mS (20 dig)", ""},
                                                   {33, "33 mS (15 dig)", ""},
                                                   {50, "50 mS (10 dig)", ""},
                                                   {66, "66 mS (7.5 dig)", ""},
                                                   {100, "100 mS (5 dig)", ""},
                                                   End};

// ---- DTMF dialing -------------------------------------------------------------------
// 255 stands for the pause code switched off.
inline constexpr std::int32_t PauseCodeOff = 255;
// Zero is a real digit here, so "Disable" needs a value outside 0-15. Codes 10-15 follow the order
// of kDtmfChars in SignallingRules.cpp, and the two must stay in step.
inline constexpr ST_DISPDATA DtmfPauseCodeList[] = {
    {PauseCodeOff, "Disable", ""}, {0, "0", ""},  {1, "1", ""},  {2, "2", ""},  {3, "3", ""},  {4, "4", ""},
    {5, "5", ""},  {6, "6", ""},  {7, "7", ""},  {8, "8", ""},  {9, "9", ""},  {10, "A", ""},
    {11, "B", ""}, {12, "C", ""}, {13, "D", ""}, {14, "*", ""}, {15, "#", ""}, End};
// Row 0 (blank) is all a switched-off pause code offers; rows 1-15 otherwise.
inline constexpr ST_DISPDATA DtmfPauseTimeList[] = {
    {0, "", ""},         {5, "0.5 sec", ""},  {10, "1.0 sec", ""}, {15, "1.5 sec", ""}, {20, "2.0 sec", ""},
    {25, "2.5 sec", ""}, {30, "3.0 sec", ""}, {35, "3.5 sec", ""}, {40, "4.0 sec", ""}, {45, "4.5 sec", ""},
    {50, "5.0 sec", ""}, {55, "5.5 sec", ""}, {60, "6.0 sec", ""}, {65, "6.5 sec", ""}, {70, "7.0 sec", ""},
    {75, "7.5 sec", ""}, End};
// Counted in 50 ms steps like DtmfAniDelayTimeList, whereas the speed list below holds plain
// milliseconds.
inline constexpr ST_DISPDATA DtmfDelayTimeList[] = {
    {1, "50 mS", ""}, {2, "100 mS", ""}, {6, "300 mS", ""}, {10, "500 mS", ""}, End};
inline constexpr ST_DISPDATA DtmfSpeedList[] = {
    {25, "25 mS", ""}, {33, "33 mS", ""}, {50, "50 mS", ""}, {66, "66 mS", ""}, {100, "100 mS", ""}, End};

// ---- DTMF paging --------------------------------------------------------------------
inline constexpr ST_DISPDATA DtmfPageDecodeLedList[] = {{0, "Normal", ""},        {1, "Lighting", ""},
                                                        {2, "Flash(Slow)", ""},   {3, "Flash(Middle)", ""},
                                                        {4, "Flash(Fast)", ""},   {5, "User", ""},
                                                        End};
// Values start at 1, so a stored 0 matches no row.
inline constexpr ST_DISPDATA DtmfPageLedColorList[] = {{1, "Red", ""}, {2, "Green", ""}, {3, "Yellow", ""}, End};
inline constexpr ST_DISPDATA DtmfPageAlertTypeList[] = {{0, "None", ""}, {1, "Beep", ""}, End};
// Value 2 has no row; "Repeat" is 3 although it stands at index 2.
inline constexpr ST_DISPDATA DtmfPageAlertModeList[] = {{0, "ON", ""}, {1, "Single", ""}, {3, "Repeat", ""}, End};
// The value is the repeat count itself, unlike Mdc1200AlertRepeatTimeList, where 2 means 3 times.
inline constexpr ST_DISPDATA DtmfPageAlertRepeatList[] = {
    {1, "Once", ""}, {3, "3 times", ""}, {5, "5 times", ""}, End};
inline constexpr ST_DISPDATA DtmfPageBeepToneList[] = {{0, "None", ""}, {1, "A", ""}, {2, "B", ""}, {3, "C", ""},
                                                       {4, "D", ""},    {5, "E", ""}, {6, "F", ""}, End};
// Row order and value order differ: "Code" (2) comes before "Tone" (1).
inline constexpr ST_DISPDATA DtmfPageAnswerBackList[] = {{0, "Disable", ""}, {2, "Code", ""}, {1, "Tone", ""}, End};
inline constexpr ST_DISPDATA DtmfPageReviveTypeList[] = {{0, "Before Code", ""}, {1, "After Code", ""}, End};
// Here 15 is an ordinary "#". Only three of them together mean an empty page code, see
// DtmfPageCode::Text.
inline constexpr ST_DISPDATA DtmfPageDigitList[] = {
    {0, "0", ""},  {1, "1", ""},  {2, "2", ""},  {3, "3", ""},  {4, "4", ""},  {5, "5", ""},
    {6, "6", ""},  {7, "7", ""},  {8, "8", ""},  {9, "9", ""},  {10, "A", ""}, {11, "B", ""},
    {12, "C", ""}, {13, "D", ""}, {14, "*", ""}, {15, "#", ""}, End};
// Encode (1) and decode (2) add up to 3 for both. There is no row for 0.
inline constexpr ST_DISPDATA DtmfPageCodeTypeList[] = {{3, "Enc & Dec", ""}, {1, "Encode", ""}, {2, "Decode", ""}, End};
inline constexpr ST_DISPDATA DtmfPageCodeActionList[] = {
    {0, "Normal", ""}, {1, "Alarm", ""}, {2, "Stun", ""}, {3, "Kill", ""}, End};

namespace detail {
// v / divisor seconds with one decimal for v = 1..255 ("%.1f sec"); with
// `dropZeroTenth` whole seconds have none ("1 sec"). Row 0 stays empty.
constexpr std::array<std::array<char, 12>, 256> StepSecondsTexts(int divisor, bool dropZeroTenth) {
    // Zero filling leaves row 0 as an empty string and ends every other text, since no terminator
    // is written below. The longest text, "127.5 sec", takes 9 characters plus the terminator and
    // so fits the 12.
    std::array<std::array<char, 12>, 256> texts{};
    for (int v = 1; v < 256; ++v) {
        char* out = texts[static_cast<std::size_t>(v)].data();
        std::size_t n = 0;
        const int whole = v / divisor;
        // Scales the remainder to tenths, which is exact only for a divisor that divides 10. With
        // divisor 2, v = 7 gives whole 3 and 1 * 5 = 5, hence "3.5 sec".
        const int tenth = v % divisor * (10 / divisor);
        if (whole >= 100) out[n++] = static_cast<char>('0' + whole / 100);
        // Testing the whole number rather than the digit keeps an inner zero: 105 is written as 1,
        // 0, 5, while 5 gets no leading zeros.
        if (whole >= 10) out[n++] = static_cast<char>('0' + whole / 10 % 10);
        out[n++] = static_cast<char>('0' + whole % 10);
        // For v = 2 and divisor 2 this decides between "1 sec" and "1.0 sec".
        if (tenth != 0 || !dropZeroTenth) {
            out[n++] = '.';
            out[n++] = static_cast<char>('0' + tenth);
        }
        for (char c : {' ', 's', 'e', 'c'}) out[n++] = c;
    }
    return texts;
}

// "Endless", then v/2 seconds: "0.5 sec", "1 sec", ... "127.5 sec".
inline constexpr auto AutoResetTexts = [] {
    // Works on a copy and fills only row 0, which the formatter left empty; the zeros after the
    // seven letters end the string.
    auto texts = StepSecondsTexts(2, true);
    constexpr char endless[] = "Endless";
    for (std::size_t i = 0; endless[i]; ++i) texts[0][i] = endless[i];
    return texts;
}();
}  // namespace detail

// The rows keep pointers into detail::AutoResetTexts, which must therefore stay a namespace-scope
// constant; an array local to the lambda would be gone once it returned.
inline constexpr auto DtmfPageAutoResetTimeList = [] {
    std::array<ST_DISPDATA, 257> rows{};
    for (std::size_t v = 0; v < 256; ++v)
        rows[v] = {static_cast<std::int32_t>(v), detail::AutoResetTexts[v].data(), ""};
    // Values 0-255 occupy rows 0-255, so the end marker needs a 257th row.
    rows[256] = End;
    return rows;
}();

// ---- FleetLink ANI ------------------------------------------------------------------
inline constexpr ST_DISPDATA FleetLinkAniTransmitList[] = {
    {0, "Disable", ""}, {2, "Pressed", ""}, {1, "Released", ""}, {3, "Both", ""}, End};

// ---- MDC1200 common page ------------------------------------------------------------
inline constexpr ST_DISPDATA Mdc1200AniTransList[] = {
    {0, "Disable", ""}, {1, "Released", ""}, {2, "Pressed", ""}, {3, "Both", ""}, End};
inline constexpr ST_DISPDATA Mdc1200CallAlertTypeList[] = {{0, "Normal", ""}, {1, "w/ Voice", ""}, End};
inline constexpr ST_DISPDATA Mdc1200ReleaseAniDispList[] = {{0, "Key ON", ""}, {1, "5 sec", ""}, End};
// The value counts steps of 10 seconds: 12 * 10 = 120 sec.
inline constexpr ST_DISPDATA Mdc1200AniLockoutPeriodList[] = {
    {0, "Disable", ""}, {1, "10 sec", ""},  {2, "20 sec", ""},  {3, "30 sec", ""},   {4, "40 sec", ""},
    {5, "50 sec", ""},  {6, "60 sec", ""},  {7, "70 sec", ""},  {8, "80 sec", ""},   {9, "90 sec", ""},
    {10, "100 sec", ""}, {11, "110 sec", ""}, {12, "120 sec", ""}, End};
inline constexpr ST_DISPDATA Mdc1200DecodeLedModeList[] = {
    {0, "-----", ""}, {1, "Lighting", ""}, {2, "Flash", ""}, End};
// Alert Mode 2 and Repeat Time 1 have no row.
inline constexpr ST_DISPDATA Mdc1200AlertModeList[] = {{0, "OFF", ""}, {1, "Single", ""}, {3, "Repeat", ""}, End};
// The values are codes, not counts: 2 stands for 3 times and 3 for 5 times.
inline constexpr ST_DISPDATA Mdc1200AlertRepeatTimeList[] = {
    {0, "Endless", ""}, {2, "3 times", ""}, {3, "5 times", ""}, End};
inline constexpr ST_DISPDATA Mdc1200DutyList[] = {{0, "OFF Duty", ""}, {1, "ON Duty", ""}, End};
inline constexpr ST_DISPDATA Mdc1200BeepToneTypeList[] = {
    {0, "None", ""}, {1, "A", ""}, {2, "B", ""}, {3, "C", ""}, {4, "D", ""}, {5, "E", ""},
    {6, "F", ""},    {7, "G", ""}, {8, "H", ""}, {9, "I", ""}, {10, "J", ""}, End};

namespace detail {
// "%.1f sec" of tenths 1..255 ("0.1 sec" .. "25.5 sec").
inline constexpr auto TenthsTexts = StepSecondsTexts(10, false);
// "%.1f sec" of halves 1..255 ("0.5 sec" .. "127.5 sec").
inline constexpr auto HalvesTexts = StepSecondsTexts(2, false);
}  // namespace detail

// "Disable", then 0.5 sec steps up to 127.5 sec (values 1-255).
inline constexpr auto Mdc1200AutoResetTimeList = [] {
    std::array<ST_DISPDATA, 257> rows{};
    rows[0] = {0, "Disable", ""};
    // Row k holds value k. HalvesTexts keeps the zero tenth, so value 2 reads "1.0 sec" here but
    // "1 sec" in DtmfPageAutoResetTimeList, where 0 also means "Endless" instead of "Disable".
    for (std::size_t k = 1; k < 256; ++k) rows[k] = {static_cast<std::int32_t>(k), detail::HalvesTexts[k].data(), ""};
    rows[256] = End;
    return rows;
}();
// "Disable", "No Limit" (255), then 0.1 sec steps up to 25.4 sec (values 1-254).
inline constexpr auto Mdc1200ClearToTranspondList = [] {
    std::array<ST_DISPDATA, 257> rows{};
    rows[0] = {0, "Disable", ""};
    // Placing 255 near the top shifts the times down, so from row 2 on a row's index is one more
    // than its value.
    rows[1] = {255, "No Limit", ""};
    // Row 2 gets value 1, "0.1 sec", and row 255 gets value 254, "25.4 sec". Stopping there keeps
    // 255 from appearing a second time as a time.
    for (std::size_t k = 2; k < 256; ++k)
        rows[k] = {static_cast<std::int32_t>(k - 1), detail::TenthsTexts[k - 1].data(), ""};
    rows[256] = End;
    return rows;
}();
// "Disable", then 0.1 sec steps up to 25.5 sec (values 1-255).
inline constexpr auto Mdc1200AckDecodeTimeList = [] {
    std::array<ST_DISPDATA, 257> rows{};
    rows[0] = {0, "Disable", ""};
    // Index and value agree in this list, and 255 is an ordinary time, 25.5 sec, not the "No
    // Limit" of the list above.
    for (std::size_t k = 1; k < 256; ++k) rows[k] = {static_cast<std::int32_t>(k), detail::TenthsTexts[k].data(), ""};
    rows[256] = End;
    return rows;
}();

// ---- MDC1200 system page ------------------------------------------------------------
inline constexpr ST_DISPDATA Mdc1200SysAniTransList[] = {
    {0, "Disable", ""}, {1, "Released", ""}, {2, "Pressed", ""}, {3, "Both", ""}, End};
// Holds the same rows as Mdc1200AniLockoutPeriodList, again in steps of 10 seconds.
inline constexpr ST_DISPDATA Mdc1200SysAniLockoutPeriodList[] = {
    {0, "Disable", ""}, {1, "10 sec", ""},  {2, "20 sec", ""},  {3, "30 sec", ""},   {4, "40 sec", ""},
    {5, "50 sec", ""},  {6, "60 sec", ""},  {7, "70 sec", ""},  {8, "80 sec", ""},   {9, "90 sec", ""},
    {10, "100 sec", ""}, {11, "110 sec", ""}, {12, "120 sec", ""}, End};

// ---- MDC1200 call keys and call list ------------------------------------------------
inline constexpr ST_DISPDATA Mdc1200CallKeyTypeList[] = {
    {0, "Disable", ""}, {1, "Call Alert", ""}, {2, "Sel Call", ""}, {3, "Radio Check", ""}, End};
// Values count from 0 but names from 1, so value 15 is "Call-16".
inline constexpr ST_DISPDATA Mdc1200CallNameList[] = {
    {0, "Call-1", ""},   {1, "Call-2", ""},   {2, "Call-3", ""},   {3, "Call-4", ""},   {4, "Call-5", ""},
    {5, "Call-6", ""},   {6, "Call-7", ""},   {7, "Call-8", ""},   {8, "Call-9", ""},   {9, "Call-10", ""},
    {10, "Call-11", ""}, {11, "Call-12", ""}, {12, "Call-13", ""}, {13, "Call-14", ""}, {14, "Call-15", ""},
    {15, "Call-16", ""}, End};
// What an unchecked and a checked check cell of the call list show.
inline constexpr ST_DISPDATA Mdc1200CheckCellList[] = {{0, " - ", ""}, {1, "", ""}, End};
inline constexpr ST_DISPDATA Mdc1200CallTypeList[] = {
    {0, "Individual", ""}, {1, "Group", ""}, {2, "ALL Call", ""}, End};
// Uses the same values and letters as Mdc1200BeepToneTypeList, but shows 0 as "-" instead of
// "None".
inline constexpr ST_DISPDATA Mdc1200RingToneTemplate[] = {
    {0, "-", ""}, {1, "A", ""}, {2, "B", ""}, {3, "C", ""}, {4, "D", ""}, {5, "E", ""},
    {6, "F", ""}, {7, "G", ""}, {8, "H", ""}, {9, "I", ""}, {10, "J", ""}, End};
inline constexpr ST_DISPDATA Mdc1200SysHeaderList[] = {{0, "Sys", ""}, End};
// This text and the next repeat the wording of values 1 and 2 in Mdc1200CallTypeList.
inline constexpr const char* Mdc1200GroupText = "Group";
inline constexpr const char* Mdc1200AllCallText = "ALL Call";

}  // namespace SignallingLists
