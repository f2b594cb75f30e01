// The words the help generator writes about a control: what its list
// offers, and where the radio keeps its value.
#include <gtest/gtest.h>

#include "HelpWords.h"

namespace {

TEST(HelpWords, ChoicesSayTheRangeUnitAndStepOfNumbersElseTheChoicesThemselves) {
    const struct {
        const char* detail;
        const char* said;
    } cases[] = {
        // numbers of one unit, evenly spaced, with named choices beside them
        {"No Limit|5 min|10 min|15 min|20 min", "a value from 5 to 20 min in steps of 5 min, or \"No Limit\""},
        {"-|0.5|1.0|1.5|2.0|2.5", "a value from 0.5 to 2.5 in steps of 0.5, or \"-\""},
        {"0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15", "a value from 0 to 15"},
        {"67.0|69.3|71.9|74.4|77.0|79.7|82.5|85.4|88.5|91.5|94.8|97.4|100.0",
         "one of 13 values from 67.0 to 100.0"},
        {"1|2|3|4|5|6|...", "a value from 1 to 6 or more"},
        // too few numbers, mixed units, or not rising: the choices
        {"L|H", "one of \"L\" or \"H\""},
        {"1|2|3", "one of \"1\", \"2\" or \"3\""},
        {"1 sec|2 min|3 sec|4 sec", "one of \"1 sec\", \"2 min\", \"3 sec\" or \"4 sec\""},
        {"0 sec|6 sec|20 sec|60 sec", "one of \"0 sec\", \"6 sec\", \"20 sec\" or \"60 sec\""},
        {"3|2|1", "one of \"3\", \"2\" or \"1\""},
        // a falling run has the same range
        {"2|1|0|-1|-2", "a value from -2 to 2"},
        // a mark column: a tick (no text) or a dash
        {"-|", "a tick or a dash"},
        {"1:GE-Star|2:MDC1200|3:DTMF", "one of \"1:GE-Star\", \"2:MDC1200\" or \"3:DTMF\""},
        // empty rows are not choices; one choice is named alone
        {"||None(ZT-610)|LCD(ZT-640)", "one of \"None(ZT-610)\" or \"LCD(ZT-640)\""},
        {"-", "\"-\""},
        {"", ""},
        // a long list of names: how many, from the first to the last
        {"A|B|C|D|E|F|G|H|I|J|K|L|M", "one of 13 choices, \"A\" to \"M\""},
        {"A|B|...", "one of 2 or more choices, \"A\" to \"B\""},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpWords::Choices(c.detail), c.said) << c.detail;
}

TEST(HelpWords, PlaceSentenceNamesTheMemoryByteAndBits) {
    const struct {
        const char* place;
        const char* said;
    } cases[] = {
        {"E 0x1A4 1 0x0F", "Kept in the radio's EEPROM at byte 0x1A4, bits 0-3."},
        {"E 0x208 1 0x80", "Kept in the radio's EEPROM at byte 0x208, bit 7."},
        {"E 0x020 1 0xFF", "Kept in the radio's EEPROM at byte 0x020."},
        {"P9 0x1A4 1 0x35", "Kept in the radio's flash memory at page 9, byte 0x1A4, bits 0, 2 and 4-5."},
        {"P3 0x010 2 0xFFFF", "Kept in the radio's flash memory at page 3, bytes 0x010-0x011."},
        {"P3 0x010 2 0x0FF0", "Kept in the radio's flash memory at page 3, bytes 0x010-0x011, bits 4-11."},
        {"P0 0x030 8 -", "Kept in the radio's flash memory at page 0, bytes 0x030-0x037."},
        {"P0 0x012 1 0xC0 +32",
         "Kept in the radio's flash memory at page 0, byte 0x012, bits 6-7 for the first record; each further "
         "record's lies 32 bytes on."},
        // a setting the radio keeps in several items
        {"E 0x100 1 0x01;E 0x101 1 0x02",
         "Kept in the radio's EEPROM at 2 places: byte 0x100, bit 0 and byte 0x101, bit 1."},
        {"E 0x100 1 0x01;P2 0x004 1 0xFF",
         "Kept in the radio's memory at 2 places: EEPROM byte 0x100, bit 0 and flash page 2, byte 0x004."},
        {"P0 0x000 1 0x72 +64;P0 0x01A 1 0x3F +64;P0 0x01E 2 0xFFF0 +64",
         "Kept in the radio's flash memory at 3 places: page 0, byte 0x000, bits 1 and 4-6, byte 0x01A, bits 0-5 "
         "and bytes 0x01E-0x01F, bits 4-15 for the first record; each further record's lies 64 bytes on."},
        // nothing known, or not a place: no sentence
        {"", ""},
        {"T 0x020 1 0xFF", ""},
        {"E 0x020", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpWords::PlaceSentence(c.place), c.said) << c.place;
    // A record that holds a channel says so.
    EXPECT_EQ(HelpWords::PlaceSentence("P0 0x007 1 0x03 +64", "channel"),
              "Kept in the radio's flash memory at page 0, byte 0x007, bits 0-1 for the first channel; each further "
              "channel's lies 64 bytes on.");
}

TEST(HelpWords, DefaultSentenceSaysWhatTheDefaultDataFilesHold) {
    const struct {
        const char* kind;
        const char* initial;
        const char* said;
    } cases[] = {
        {"choice", "1:2", "Default: \"1:2\"."},
        {"check", "ticked", "Default: ticked."},
        {"check", "clear", "Default: clear."},
        {"edit", "(empty)", "Default: empty."},
        {"edit", "WELCOME", "Default: \"WELCOME\"."},
        // by model
        {"choice", "610=None|640=4 Key", "Default: \"None\" on the ZT-610 and \"4 Key\" on the ZT-640."},
        // a text that only looks like a model's
        {"edit", "A|B", "Default: \"A|B\"."},
        // nothing known, or a control that holds no value
        {"choice", "", ""},
        {"button", "OK", ""},
    };
    for (const auto& c : cases) {
        HelpWords::Control control;
        control.kind = c.kind;
        control.initial = c.initial;
        EXPECT_EQ(HelpWords::DefaultSentence(control), c.said) << c.initial;
    }
}

TEST(HelpWords, StatesSentenceSaysWhichModelsAndModesShowTheControl) {
    const struct {
        const char* states;
        const char* said;
    } cases[] = {
        {"610:333 640:333",
         "The radios of this series do not use it: the window keeps it hidden, and what the data file holds there "
         "stays as it is."},
        {"610:444 640:333",
         "The radios of this series do not use it: the window keeps it hidden, and what the data file holds there "
         "stays as it is."},
        {"610:100 640:100", "Only the service modes let you change it; in normal mode it is greyed."},
        {"610:300 640:300", "It shows only in the service modes."},
        {"610:330 640:330", "It shows only in Manufacture Mode."},
        {"610:111 640:666", "The window shows it greyed: it cannot be changed here."},
        {"610:333 640:000", "The window hides it for the ZT-610."},
        {"610:000 640:300", "For the ZT-640 it shows only in the service modes."},
        {"610:333 640:100", "The window hides it for the ZT-610. For the ZT-640 only the service modes let you "
                            "change it."},
        // a rule of the window decides, or nothing is restricted: no sentence
        {"610:222 640:222", ""},
        {"610:000 640:000", ""},
        {"", ""},
        {"610:33 640:333", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpWords::StatesSentence(c.states), c.said) << c.states;
}

TEST(HelpWords, ARangeTakesTheUnitItsLabelNames) {
    HelpWords::Control edit{3512301, "Hardware", "edit", "Min Frequency (MHz)", "100..555", "", "", ""};
    EXPECT_EQ(HelpWords::Describe(edit), "Type \"Min Frequency (MHz)\" as a number from 100 to 555 MHz.");
    HelpWords::Control number{1, "", "number", "Delay (msec)", "10..2550", "", "", ""};
    EXPECT_EQ(HelpWords::Describe(number),
              "Enter \"Delay (msec)\" as a whole number from 10 to 2550 msec, or step it with the arrows.");
    // brackets that hold no unit add nothing
    HelpWords::Control plain{2, "", "edit", "Ext MIC Gain2 (Flat)", "0..9", "", "", ""};
    EXPECT_EQ(HelpWords::Describe(plain), "Type \"Ext MIC Gain2 (Flat)\" as a number from 0 to 9.");
}

// A sentence that could only restate the label is left out: a button, a
// box or an item the census knows nothing more of says what it does in its
// note, or the section is thin (the shipped help file's check).
TEST(HelpWords, NoSentenceOnlyRestatesTheLabel) {
    const struct {
        const char* kind;
        const char* label;
        const char* detail;
        const char* said;
    } cases[] = {
        {"button", "Power Limit", "", ""},
        {"edit", "CH 1, Data", "", ""},
        {"static", "Unit", "", ""},
        // what the census knows is said
        {"edit", "Name", "text 8", "Type \"Name\", up to 8 characters."},
        {"choice", "Unit", "dB|dBm", "Set \"Unit\" to one of \"dB\" or \"dBm\"."},
    };
    for (const auto& c : cases) {
        HelpWords::Control control{12345, "", c.kind, c.label, c.detail, "", "", ""};
        EXPECT_EQ(HelpWords::Describe(control), c.said) << c.kind << " " << c.label;
    }
}

TEST(HelpWords, NotesByRidWinOverNotesByRangesWhichHoldOnlyControls) {
    HelpWords::Notes notes;
    ASSERT_TRUE(notes.Add("276-277,284:1311-1326", {"bar", "", false}));
    ASSERT_TRUE(notes.Add("2771311", {"own", "", false}));
    ASSERT_TRUE(notes.Add("276-303:1311-1326", {"later range", "", false}));
    const struct {
        int rid;
        const char* note;  // null: none
    } cases[] = {
        {2771311, "own"},          {2771326, "bar"},          {2761311, "bar"},         {2841320, "bar"},
        {2781311, "later range"},  {2771327, nullptr},        {2751310, nullptr},       {3041311, nullptr},
        {12771311, nullptr},  // a grid column's sub-index is not a control of the range
    };
    for (const auto& c : cases) {
        const HelpWords::Note* note = notes.Find(c.rid);
        EXPECT_EQ(note ? note->text : "(none)", c.note ? c.note : "(none)") << c.rid;
    }
    for (const char* bad : {"", "12a", "276:", ":1311", "276-:1", "x:1"}) EXPECT_FALSE(notes.Add(bad, {})) << bad;
}

}  // namespace
