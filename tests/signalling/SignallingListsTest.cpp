// The item lists of the data-signalling screens against their tables: row
// counts, first and last rows, and the generated auto reset list.
#include <gtest/gtest.h>

#include <string>

#include "signalling/SignallingLists.h"

using namespace SignallingLists;

namespace {

// One expected list, checked by position: first and last are the rows offered first and last, not
// the smallest and largest values. The pause code list, for example, begins with 255 and ends with
// 15.
struct ListCase {
    const char* name;
    // Holds the end row too, so its size is one more than rows.
    ItemList list;
    std::size_t rows;  // before the end row
    ST_DISPDATA first;
    ST_DISPDATA last;
};

// A row added to a list changes its count here, and also its first or last entry if it goes to an
// edge. A list with a single row, such as Mdc1200SysHeader, names the same row twice. Lists with a
// special value near the top end on something other than their highest value:
// Mdc1200ClearToTranspond ends on 254 because its 255 stands in row 1.
const ListCase kCases[] = {
    {"DtmfAniType", DtmfAniTypeList, 2, {0, "Page", ""}, {1, "Page + ANI", ""}},
    {"DtmfAniTransmit", DtmfAniTransmitList, 4, {0, "Disable", ""}, {3, "Press & Release", ""}},
    {"DtmfAniDelayTime", DtmfAniDelayTimeList, 4, {1, "50 mS", ""}, {10, "500 mS", ""}},
    {"DtmfAniSpeed", DtmfAniSpeedList, 5, {25, "25 mS (20 dig)", ""}, {100, "100 mS (5 dig)", ""}},
    {"EnableZeroDisableOne", EnableZeroDisableOneList, 2, {0, "Enable", ""}, {1, "Disable", ""}},
    {"DtmfPauseCode", DtmfPauseCodeList, 17, {255, "Disable", ""}, {15, "#", ""}},
    {"DtmfPauseTime", DtmfPauseTimeList, 16, {0, "", ""}, {75, "7.5 sec", ""}},
    {"DtmfDelayTime", DtmfDelayTimeList, 4, {1, "50 mS", ""}, {10, "500 mS", ""}},
    {"DtmfSpeed", DtmfSpeedList, 5, {25, "25 mS", ""}, {100, "100 mS", ""}},
    {"DtmfPageDecodeLed", DtmfPageDecodeLedList, 6, {0, "Normal", ""}, {5, "User", ""}},
    {"DtmfPageLedColor", DtmfPageLedColorList, 3, {1, "Red", ""}, {3, "Yellow", ""}},
    {"DtmfPageAlertType", DtmfPageAlertTypeList, 2, {0, "None", ""}, {1, "Beep", ""}},
    {"DtmfPageAlertMode", DtmfPageAlertModeList, 3, {0, "ON", ""}, {3, "Repeat", ""}},
    {"DtmfPageAlertRepeat", DtmfPageAlertRepeatList, 3, {1, "Once", ""}, {5, "5 times", ""}},
    {"DtmfPageBeepTone", DtmfPageBeepToneList, 7, {0, "None", ""}, {6, "F", ""}},
    {"DtmfPageAnswerBack", DtmfPageAnswerBackList, 3, {0, "Disable", ""}, {1, "Tone", ""}},
    {"DtmfPageAutoResetTime", DtmfPageAutoResetTimeList, 256, {0, "Endless", ""}, {255, "127.5 sec", ""}},
    {"DtmfPageReviveType", DtmfPageReviveTypeList, 2, {0, "Before Code", ""}, {1, "After Code", ""}},
    {"DtmfPageDigit", DtmfPageDigitList, 16, {0, "0", ""}, {15, "#", ""}},
    {"DtmfPageCodeType", DtmfPageCodeTypeList, 3, {3, "Enc & Dec", ""}, {2, "Decode", ""}},
    {"DtmfPageCodeAction", DtmfPageCodeActionList, 4, {0, "Normal", ""}, {3, "Kill", ""}},
    {"FleetLinkAniTransmit", FleetLinkAniTransmitList, 4, {0, "Disable", ""}, {3, "Both", ""}},
    {"Mdc1200AniTrans", Mdc1200AniTransList, 4, {0, "Disable", ""}, {3, "Both", ""}},
    {"Mdc1200CallAlertType", Mdc1200CallAlertTypeList, 2, {0, "Normal", ""}, {1, "w/ Voice", ""}},
    {"Mdc1200ReleaseAniDisp", Mdc1200ReleaseAniDispList, 2, {0, "Key ON", ""}, {1, "5 sec", ""}},
    {"Mdc1200AniLockoutPeriod", Mdc1200AniLockoutPeriodList, 13, {0, "Disable", ""}, {12, "120 sec", ""}},
    {"Mdc1200DecodeLedMode", Mdc1200DecodeLedModeList, 3, {0, "-----", ""}, {2, "Flash", ""}},
    {"Mdc1200AlertMode", Mdc1200AlertModeList, 3, {0, "OFF", ""}, {3, "Repeat", ""}},
    {"Mdc1200AlertRepeatTime", Mdc1200AlertRepeatTimeList, 3, {0, "Endless", ""}, {3, "5 times", ""}},
    {"Mdc1200Duty", Mdc1200DutyList, 2, {0, "OFF Duty", ""}, {1, "ON Duty", ""}},
    {"Mdc1200BeepToneType", Mdc1200BeepToneTypeList, 11, {0, "None", ""}, {10, "J", ""}},
    {"Mdc1200AutoResetTime", Mdc1200AutoResetTimeList, 256, {0, "Disable", ""}, {255, "127.5 sec", ""}},
    {"Mdc1200ClearToTranspond", Mdc1200ClearToTranspondList, 256, {0, "Disable", ""}, {254, "25.4 sec", ""}},
    {"Mdc1200AckDecodeTime", Mdc1200AckDecodeTimeList, 256, {0, "Disable", ""}, {255, "25.5 sec", ""}},
    {"Mdc1200SysAniTrans", Mdc1200SysAniTransList, 4, {0, "Disable", ""}, {3, "Both", ""}},
    {"Mdc1200SysAniLockoutPeriod", Mdc1200SysAniLockoutPeriodList, 13, {0, "Disable", ""}, {12, "120 sec", ""}},
    {"Mdc1200CallKeyType", Mdc1200CallKeyTypeList, 4, {0, "Disable", ""}, {3, "Radio Check", ""}},
    {"Mdc1200CallName", Mdc1200CallNameList, 16, {0, "Call-1", ""}, {15, "Call-16", ""}},
    {"Mdc1200CheckCell", Mdc1200CheckCellList, 2, {0, " - ", ""}, {1, "", ""}},
    {"Mdc1200CallType", Mdc1200CallTypeList, 3, {0, "Individual", ""}, {2, "ALL Call", ""}},
    {"Mdc1200RingToneTemplate", Mdc1200RingToneTemplate, 11, {0, "-", ""}, {10, "J", ""}},
    {"Mdc1200SysHeader", Mdc1200SysHeaderList, 1, {0, "Sys", ""}, {0, "Sys", ""}},
};

// Flattens a row into one string, so a single comparison covers the value and both texts by their
// characters, and a failure prints the whole row. The row {1, "Red", ""} becomes 1 "Red" "".
std::string Row(const ST_DISPDATA& row) {
    return std::to_string(row.value) + " \"" + row.text + "\" \"" + row.text2 + "\"";
}

}  // namespace

// The name trace tells which list failed, since all of them run through the same checks.
TEST(SignallingLists, RowCountsFirstAndLastRowsAndEndRow) {
    for (const ListCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Two choices give a size of 3 with the end row. The count has to be fatal: the lines
        // below index with c.rows, which would reach past a shorter list. It also ends the whole
        // test, so lists after the first wrong count are not checked in that run.
        ASSERT_EQ(c.list.size(), c.rows + 1);
        EXPECT_EQ(Row(c.list.front()), Row(c.first));
        EXPECT_EQ(Row(c.list[c.rows - 1]), Row(c.last));
        // The end row is compared as a whole, texts included, not only by its value.
        EXPECT_EQ(Row(c.list.back()), Row(End));
        // No choice can hold the end value, and second texts begin empty.
        for (std::size_t i = 0; i < c.rows; ++i) {
            // This loop stops before index c.rows, where the end row itself stands. A choice with
            // the value -1 would look like the end to code that walks a list by value, and the
            // rows after it would be lost.
            EXPECT_NE(c.list[i].value, -1) << i;
            EXPECT_STREQ(c.list[i].text2, "") << i;
        }
    }
}

// Guards against sorting these lists or using a row index as the stored value. Each check pins a
// row where index and value differ, or the row where a digit list starts.
TEST(SignallingLists, RowOrderIsTheOfferedOrderNotTheValueOrder) {
    // Two before one: a combo box shows the rows in list order.
    EXPECT_STREQ(DtmfAniTransmitList[1].text, "PTT Pressed");
    // Row 1 stores 2, so writing the index instead of the row's value would store a different
    // choice.
    EXPECT_EQ(DtmfAniTransmitList[1].value, 2);
    EXPECT_STREQ(FleetLinkAniTransmitList[2].text, "Released");
    EXPECT_EQ(FleetLinkAniTransmitList[2].value, 1);
    // With 0 in the first row and 1 in the last of three, the values run 0, 2, 1.
    EXPECT_EQ(DtmfPageAnswerBackList[1].value, 2);
    // The pause code's off row comes before the digits; the page digits have none.
    EXPECT_EQ(DtmfPauseCodeList[1].value, 0);
    // The 16 page digits start at row 0 and end with 15 at row 15. In the pause code list the off
    // row pushes them down by one, so 0 is in row 1 and 15 in row 16.
    EXPECT_EQ(DtmfPageDigitList[0].value, 0);
}

// The value counts half seconds: 19 reads 9.5 sec and 20 reads 10 sec, with no ".0" on whole
// seconds.
TEST(SignallingLists, AutoResetTimeReadsHalfSecondsWithoutTrailingZeros) {
    // The samples sit where the text changes length, at 9.5 to 10 and 99.5 to 100 seconds, and at
    // both ends of the 0 to 255 range.
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "Endless"},   {1, "0.5 sec"},  {2, "1 sec"},     {3, "1.5 sec"},    {19, "9.5 sec"},
                 {20, "10 sec"},   {21, "10.5 sec"}, {199, "99.5 sec"}, {200, "100 sec"}, {201, "100.5 sec"},
                 {254, "127 sec"}, {255, "127.5 sec"}};
    for (const auto& c : cases) {
        // The value doubles as the index, so this also proves that the sampled rows stand at their
        // own value, with no special row moved in front of them.
        EXPECT_EQ(DtmfPageAutoResetTimeList[static_cast<std::size_t>(c.value)].value, c.value);
        EXPECT_STREQ(DtmfPageAutoResetTimeList[static_cast<std::size_t>(c.value)].text, c.text);
    }
    // The pause times keep one decimal.
    EXPECT_STREQ(DtmfPauseTimeList[2].text, "1.0 sec");
}

// Unlike the DTMF auto reset list, whole seconds read "1.0 sec" here. Auto reset counts half
// seconds, so 200 is 100.0 sec; the other two lists count tenths, so 100 is 10.0 sec.
TEST(SignallingLists, Mdc1200GeneratedTimeListsKeepOneDecimal) {
    const struct {
        ItemList list;
        // Kept apart from value because Mdc1200ClearToTranspondList has "No Limit" (255) in row 1.
        // The timed rows after it lag by one: row 11 holds 10, which reads 1.0 sec.
        std::size_t row;
        int value;
        const char* text;
    } cases[] = {
        {Mdc1200AutoResetTimeList, 1, 1, "0.5 sec"},    {Mdc1200AutoResetTimeList, 2, 2, "1.0 sec"},
        {Mdc1200AutoResetTimeList, 200, 200, "100.0 sec"},
        {Mdc1200ClearToTranspondList, 1, 255, "No Limit"}, {Mdc1200ClearToTranspondList, 2, 1, "0.1 sec"},
        {Mdc1200ClearToTranspondList, 11, 10, "1.0 sec"},  {Mdc1200AckDecodeTimeList, 1, 1, "0.1 sec"},
        {Mdc1200AckDecodeTimeList, 100, 100, "10.0 sec"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.list[c.row].value, c.value);
        EXPECT_STREQ(c.list[c.row].text, c.text);
    }
    // Alert Mode 2 and Alert Repeat Time 1 are values no row holds.
    for (const ST_DISPDATA& row : Mdc1200AlertModeList) EXPECT_NE(row.value, 2);
    // The loop visits the end row as well, so that row must not hold the value either.
    for (const ST_DISPDATA& row : Mdc1200AlertRepeatTimeList) EXPECT_NE(row.value, 1);
}
