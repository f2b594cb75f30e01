#pragma once
// The words the help generator writes about one control, from what the
// census of the program's screens found: its kind, its label, its choices or
// range, and where the radio keeps it. Plain text; the generator escapes it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace HelpWords {

// One control or grid column as data/help/controls.tsv lists it.
struct Control {
    int rid = 0;
    std::string screen, kind, label, detail, place;
    // What the default data files show in it ("610=a|640=b" by model), and
    // its restriction states by model and service mode ("610:300 640:000").
    std::string initial, states;
};

inline int SubOf(int rid) { return rid / 10000000; }
inline int DialogOf(int rid) { return rid / 10000 % 1000; }
inline int ControlOf(int rid) { return rid % 10000; }

std::vector<std::string> Split(const std::string& text, char separator);

// One place of the census: "E 0x1A4 1 0x0F" (EEPROM byte 0x1A4, one byte,
// bits 0-3), "P9 0x010 2 0xFFFF" (flash page 9), "T 0x020 1 0xFF" (the
// image's trailer), "P0 0x030 8 - +64" (no mask; a field of records 64
// bytes apart). Nothing for a text of another form.
inline constexpr int TrailerArea = 16;
struct Place {
    int area = -1;  // -1 the EEPROM, 0-15 a flash page, TrailerArea
    std::uint32_t offset = 0, width = 0, mask = 0, stride = 0;
    bool masked = false;
};
std::optional<Place> ParsePlace(const std::string& text);

// What a list of choices ("a|b|c", "|..." at the end when the census cut
// it short) offers, to end a sentence ("Set X to ..."): a range with its
// unit and step where the choices are numbers of one unit ("a value from 5
// to 60 min in steps of 5 min, or "No Limit""), else the choices themselves
// ("one of "A", "B" or "C""); empty for no choices.
std::string Choices(const std::string& detail);

// Where the radio keeps the control's value, from the census's place
// ("E 0x1A4 1 0x0F", "P9 0x010 2 0xFFFF", a field of numbered records
// "... +64", places joined by ";"), as one sentence that begins "Kept in
// the radio's"; `record` names what a record holds ("channel"). Empty when
// the place is empty or unknown. The addresses are for the service
// technician: the section gives them a line of their own at its end.
std::string PlaceSentence(const std::string& place, const std::string& record = "record");

// What a new data file holds in the control, from the census's initial
// value: "Default: "1:2"." (a check box "ticked" or "clear"); empty when the
// census found none.
std::string DefaultSentence(const Control& control);

// Which models show the control and let it be changed, from the census's
// restriction states; empty when every model shows it in every mode, or a
// rule of the window decides.
std::string StatesSentence(const std::string& states);

// The sentences of a control's section (without its note); `noted`: a note
// already says what the control is. Empty where the census knows nothing
// but the label (a button, a box without a range or a kind of text): a
// sentence that only restates the label says nothing.
std::string Describe(const Control& control, bool noted = false);

// What data/help/notes.tsv says about a control: a sentence or two of what
// it sets, a title for a control that shows no label, and whether the note
// stands instead of the generic sentence of its kind.
struct Note {
    std::string text, title;
    bool only = false;
};

// The notes by control. A note is keyed by a RID, or by ranges of dialogs
// and control ids that many like controls share ("276-277,284:1311-1326":
// controls 1311 to 1326 of dialogs 276, 277 and 284, sub-index 0).
class Notes {
  public:
    // False for a key it cannot read.
    bool Add(const std::string& key, Note note);
    // The RID's own note, else that of the first range holding it; null.
    const Note* Find(int rid) const;

  private:
    using Ranges = std::vector<std::pair<int, int>>;
    struct Pattern {
        Ranges dialogs, controls;
        Note note;
    };
    std::map<int, Note> own_;
    std::vector<Pattern> patterns_;
};

}  // namespace HelpWords
