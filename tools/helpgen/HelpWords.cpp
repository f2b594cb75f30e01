/*
 * Turns terse codes about the controls of a window into English sentences for the help. Describe
 * picks its wording by the kind of control and fills in the choices or limits read from its detail
 * text, while PlaceSentence, DefaultSentence and StatesSentence each word one further fact: where
 * the value is stored, what it starts as and when it can be seen or changed. An empty string means
 * that there is nothing to say or that the input could not be read. The sentence functions keep no
 * state; Notes does, filled by Add and searched by Find, with a control's own note going before
 * patterns.
 */
#include "HelpWords.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

namespace HelpWords {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// "a", "a or b", "a, b or c" (`last` joins the last two).
std::string Joined(const std::vector<std::string>& items, const std::string& last) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " " + last + " " : ", ";
        out += items[i];
    }
    return out;
}

// A choice that is a number with an optional unit after it: "0.5",
// "10 min", "-5 dB".
struct Number {
    double value;
    std::string digits;  // the number as the list writes it
    std::string unit;
    int decimals;
};

// The whole text must fit: an optional sign, digits, an optional fraction, at most one space, then
// a unit of letters or "%". "10 min" gives 10 with unit "min"; "1-32" is refused because of the
// hyphen.
std::optional<Number> ParseNumber(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t first = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == first) return std::nullopt;
    int decimals = 0;
    // A point counts only with a digit after it. In "5." it is left over for the unit, where the
    // check below refuses it.
    if (i + 1 < text.size() && text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            ++decimals;
        }
    }
    // The sign and any trailing zeros are kept, so that a range can quote "67.0" just as the list
    // has it.
    const std::string digits = text.substr(0, i);
    if (i < text.size() && text[i] == ' ') ++i;
    const std::string unit = text.substr(i);
    for (const char c : unit)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '%') return std::nullopt;
    return Number{std::strtod(digits.c_str(), nullptr), digits, unit, decimals};
}

std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
}

// Numbers of one unit, rising: "a value from 5 to 60 min in steps of
// 5 min", or for uneven steps over many values "one of 50 values from 67.0
// to 254.1 Hz"; empty when the numbers are not such a run, or are a few
// uneven ones that read better one by one.
std::string NumberRange(std::vector<Number> numbers, bool cut) {
    // Shorter runs are left to be listed one by one; this also makes the accesses to the first two
    // elements below valid.
    if (numbers.size() < 4) return {};
    // A list may run downwards (offsets from +15 to -15); the range is the same.
    if (numbers.front().value > numbers.back().value) std::reverse(numbers.begin(), numbers.end());
    const std::string& unit = numbers.front().unit;
    int decimals = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i].unit != unit) return {};
        // Values must rise strictly, so a repeated number or a change of direction rules out a
        // range.
        if (i > 0 && numbers[i].value <= numbers[i - 1].value) return {};
        decimals = std::max(decimals, numbers[i].decimals);
    }
    const std::string range = "from " + numbers.front().digits + " to " + WithUnit(numbers.back().digits, unit) +
                              (cut ? " or more" : "");
    const double step = numbers[1].value - numbers[0].value;
    // Steps are compared with a small tolerance because decimal fractions such as 0.1 have no
    // exact binary form; exact comparison would call an even list uneven.
    bool even = true;
    for (std::size_t i = 1; i < numbers.size(); ++i)
        even = even && std::fabs(numbers[i].value - numbers[i - 1].value - step) < 1e-9 * std::max(1.0, step);
    // With an uneven step, 4 to 12 numbers give an empty result, and Choices goes on to its other
    // wordings.
    if (!even) return numbers.size() > 12 ? "one of " + std::to_string(numbers.size()) + " values " + range : "";
    if (std::fabs(step - 1.0) < 1e-9) return "a value " + range;
    char text[32];
    // The step gets as many decimals as the most precise number of the list: 0.5, 1, 1.5, 2 gives
    // "0.5", and 5, 10, 15, 20 gives "5".
    std::snprintf(text, sizeof text, "%.*f", decimals, step);
    return "a value " + range + " in steps of " + WithUnit(text, unit);
}

// Collects runs of set bits, counted from bit 0 as the lowest: 0x0F in one byte gives "bits 0-3",
// 0x05 gives "bits 0 and 2", 0x80 gives "bit 7". A mask of no bits, or of all bits of the width,
// gives an empty text, as it would add nothing to the byte address.
std::string Bits(std::uint32_t mask, std::uint32_t width) {
    // Four bytes are a case of their own because shifting a 32-bit value by 32 is undefined.
    const std::uint32_t all = width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1;
    if (mask == 0 || mask == all) return {};
    std::vector<std::string> runs;
    int count = 0;
    for (int bit = 0; bit < 32;) {
        if (!(mask >> bit & 1)) {
            ++bit;
            continue;
        }
        int end = bit;
        while (end + 1 < 32 && (mask >> (end + 1) & 1)) ++end;
        runs.push_back(bit == end ? std::to_string(bit) : std::to_string(bit) + "-" + std::to_string(end));
        // Bits are counted, not runs, since the single run "0-3" still needs the plural.
        count += end - bit + 1;
        bit = end + 1;
    }
    return (count == 1 ? "bit " : "bits ") + Joined(runs, "and");
}

std::string Hex(std::uint32_t value) {
    char text[16];
    // Three digits are a minimum, not a limit: 0x1A4 fills them, and 0x1000 is written in full.
    std::snprintf(text, sizeof text, "0x%03X", value);
    return text;
}

// "page 9, byte 0x1A4, bits 0-3" (without the area for the EEPROM, or when
// `sameArea`: the place before named it).
std::string Where(const Place& p, bool sameArea = false) {
    std::string out = p.area < 0 || sameArea ? std::string() : "page " + std::to_string(p.area) + ", ";
    // The end is inclusive: offset 0x010 with width 2 reads "bytes 0x010-0x011". This relies on a
    // width of at least 1, which ParsePlace ensures.
    out += p.width == 1 ? "byte " + Hex(p.offset) : "bytes " + Hex(p.offset) + "-" + Hex(p.offset + p.width - 1);
    if (p.masked)
        if (const std::string bits = Bits(p.mask, p.width); !bits.empty()) out += ", " + bits;
    return out;
}

}  // namespace

// Reads four words, area, offset, width and mask, and an optional fifth, "+" with the stride. "P9
// 0x1A4 1 0x0F +16" is page 9, offset 0x1A4, one byte, the low four bits, with records 16 bytes
// apart. A missing word, a zero width or an unknown area gives nullopt.
std::optional<Place> ParsePlace(const std::string& text) {
    std::istringstream in(text);
    Place p;
    std::string area, offset, mask, stride;
    if (!(in >> area >> offset >> p.width >> mask) || p.width == 0) return std::nullopt;
    if (area == "E") {
        p.area = -1;
    } else if (area == "T") {
        p.area = TrailerArea;
    } else if (area.size() > 1 && area[0] == 'P' &&
               area.find_first_not_of("0123456789", 1) == std::string::npos) {
        p.area = std::atoi(area.c_str() + 1);
        // A page number this high would be mistaken for the trailer, or lie beyond it.
        if (p.area >= TrailerArea) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Base 0 lets the prefix choose the base, so offset and mask may be written in hexadecimal or
    // decimal; the stride below is read as decimal.
    p.offset = static_cast<std::uint32_t>(std::strtoul(offset.c_str(), nullptr, 0));
    // A "-" in place of the mask means that the field takes up its bytes whole.
    p.masked = mask != "-";
    if (p.masked) p.mask = static_cast<std::uint32_t>(std::strtoul(mask.c_str(), nullptr, 0));
    if (in >> stride && stride.size() > 1 && stride[0] == '+')
        p.stride = static_cast<std::uint32_t>(std::strtoul(stride.c_str() + 1, nullptr, 10));
    return p;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // std::getline does not report the empty piece after a closing separator, so it is added here:
    // "a|" gives "a" and an empty part. An empty text gives no parts at all.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Tries the wordings from the most compact to the plainest: a mark, a range of numbers, a count
// with the first and last choice, and at last the full list. "Off|5|10|15|20" becomes a value from
// 5 to 20 in steps of 5, or "Off". Empty parts are dropped, and a part "..." says that the list
// was cut short.
std::string Choices(const std::string& detail) {
    std::vector<std::string> parts;
    bool cut = false;
    for (const std::string& part : Split(detail, '|')) {
        if (part == "...") {
            cut = true;
            continue;
        }
        if (!part.empty()) parts.push_back(part);
    }
    if (parts.empty()) return {};
    // A mark: a tick (an empty text) or a dash.
    if (parts.size() == 1 && parts[0] == "-" && detail.find('|') != std::string::npos) return "a tick or a dash";
    // Numbers of one unit, with a few named choices (off, no limit) beside them.
    std::vector<Number> numbers;
    std::vector<std::string> named;
    for (const std::string& part : parts) {
        if (auto number = ParseNumber(part))
            numbers.push_back(*number);
        else
            named.push_back(Quoted(part));
    }
    // With more than three named choices, or numbers that form no range, numbers and names are
    // treated alike below, in their original order.
    if (named.size() <= 3)
        if (const std::string range = NumberRange(numbers, cut); !range.empty())
            return range + (named.empty() ? "" : ", or " + Joined(named, "or"));
    // A cut list is summed up however few parts it has, because listing them would make it look
    // complete.
    if (parts.size() > 12 || cut)
        return "one of " + std::to_string(parts.size()) + (cut ? " or more" : "") + " choices, " +
               Quoted(parts.front()) + " to " + Quoted(parts.back());
    std::vector<std::string> quoted;
    for (const std::string& part : parts) quoted.push_back(Quoted(part));
    return quoted.size() == 1 ? quoted.front() : "one of " + Joined(quoted, "or");
}

std::string PlaceSentence(const std::string& place, const std::string& record) {
    std::vector<Place> places;
    // One place that cannot be read drops the whole sentence, so that no incomplete list of places
    // is given.
    for (const std::string& text : Split(place, ';')) {
        const auto p = ParsePlace(text);
        // The image's trailer is none of the radio's memory.
        if (!p || p->area == TrailerArea) return {};
        places.push_back(*p);
    }
    if (places.empty()) return {};
    bool flash = false, eeprom = false;
    // The conditional picks which of the two flags is set, so both end up true when the places are
    // spread over both memories.
    for (const Place& p : places) (p.area < 0 ? eeprom : flash) = true;
    std::string memory = eeprom && flash ? "memory" : eeprom ? "EEPROM" : "flash memory";
    std::vector<std::string> wheres;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        // Only the place just before is compared: a page is named again once another area has come
        // between.
        const bool sameArea = i > 0 && places[i - 1].area == p.area;
        std::string where = Where(p, sameArea);
        // When both memories occur, the opening words say just "memory", so each change of area
        // has to name its own.
        if (eeprom && flash && !sameArea) where = (p.area < 0 ? "EEPROM " : "flash ") + where;
        wheres.push_back(where);
    }
    // A setting that several items of the radio make up names each.
    std::string out = "Kept in the radio's " + memory + " at " +
                      (places.size() == 1 ? wheres.front()
                                          : std::to_string(places.size()) + " places: " + Joined(wheres, "and"));
    // A field of numbered records: the first record's place and the step.
    if (places.front().stride)
        out += " for the first " + record + "; each further " + record + "'s lies " +
               std::to_string(places.front().stride) + " bytes on";
    return out + ".";
}

// The initial value is either one value for both models or a pair such as "610=5|640=8", which
// gives "5" for the one and "8" for the other. Buttons and options get no such sentence.
std::string DefaultSentence(const Control& c) {
    if (c.initial.empty() || c.kind == "button" || c.kind == "option") return {};
    auto said = [&c](const std::string& value) {
        // For a check box, any value but "ticked" reads as clear.
        if (c.kind == "check") return value == "ticked" ? std::string("ticked") : std::string("clear");
        if (value == "(empty)") return std::string("empty");
        return Quoted(value);
    };
    std::vector<std::string> parts;
    for (const std::string& part : Split(c.initial, '|')) {
        const auto eq = part.find('=');
        // A model prefix counts only with something after it. One part without such a prefix makes
        // the whole text, separators included, a single value.
        if (part.size() > 4 && eq == 3 && (part.rfind("610=", 0) == 0 || part.rfind("640=", 0) == 0))
            parts.push_back(said(part.substr(4)) + " on the ZT-" + part.substr(0, 3));
        else
            return "Default: " + said(c.initial) + ".";
    }
    return "Default: " + Joined(parts, "and") + ".";
}

namespace {

// What one model's opening states in the three service modes say.
enum class Shown { Normal, Hidden, Greyed, ServiceOnly, ManufactureOnly, ServiceChange, Rule };

// The three characters stand for normal, service and manufacture mode, in that order. 3 and 4
// count as hidden, 1 and 6 as greyed, 0 as usable: "300" is ServiceOnly, "330" ManufactureOnly and
// "100" ServiceChange. Mixtures that fit no case, such as "310", become Rule.
Shown ShownOf(const std::string& modes) {
    auto hidden = [](char s) { return s == '3' || s == '4'; };
    auto greyed = [](char s) { return s == '1' || s == '6'; };
    if (modes.size() != 3) return Shown::Normal;
    // Tested first, so a 2 or 5 in any mode outweighs what the other two modes say; StatesSentence
    // has no wording for Rule.
    if (modes.find_first_of("25") != std::string::npos) return Shown::Rule;
    if (modes == "000") return Shown::Normal;
    if (hidden(modes[0]) && hidden(modes[1]) && hidden(modes[2])) return Shown::Hidden;
    if (greyed(modes[0]) && greyed(modes[1]) && greyed(modes[2])) return Shown::Greyed;
    if (hidden(modes[0]) && hidden(modes[1]) && modes[2] == '0') return Shown::ManufactureOnly;
    if (hidden(modes[0]) && modes[1] == '0' && modes[2] == '0') return Shown::ServiceOnly;
    if (greyed(modes[0]) && modes[1] == '0' && modes[2] == '0') return Shown::ServiceChange;
    return Shown::Rule;
}

}  // namespace

// Expects both models, as in "610:300 640:300", and gives nothing if one is absent or a part is
// malformed. Equal states share one sentence that names no model; differing ones get a sentence
// each.
std::string StatesSentence(const std::string& states) {
    std::map<std::string, Shown> models;
    for (const std::string& part : Split(states, ' ')) {
        const auto colon = part.find(':');
        // The part must have exactly three characters after its colon, one for each mode.
        if (colon == std::string::npos || part.size() != colon + 4) return {};
        models[part.substr(0, colon)] = ShownOf(part.substr(colon + 1));
    }
    if (models.size() != 2 || !models.count("610") || !models.count("640")) return {};
    const Shown a = models["610"], b = models["640"];
    if (a == b) {
        switch (a) {
            case Shown::Hidden:
                return "The radios of this series do not use it: the window keeps it hidden, and what the data "
                       "file holds there stays as it is.";
            case Shown::Greyed:
                return "The window shows it greyed: it cannot be changed here.";
            case Shown::ServiceOnly:
                return "It shows only in the service modes.";
            case Shown::ManufactureOnly:
                return "It shows only in Manufacture Mode.";
            case Shown::ServiceChange:
                return "Only the service modes let you change it; in normal mode it is greyed.";
            default:
                return {};
        }
    }
    std::string out;
    // The map's order puts 610 before 640, whatever order the input had. Normal and Rule add no
    // text, so "610:000 640:333" yields just the sentence about the second model.
    for (const auto& [model, shown] : models) {
        const std::string name = "the ZT-" + model;
        std::string s;
        switch (shown) {
            case Shown::Hidden:
                s = "The window hides it for " + name + ".";
                break;
            case Shown::Greyed:
                s = "The window shows it greyed for " + name + ".";
                break;
            case Shown::ServiceOnly:
                s = "For " + name + " it shows only in the service modes.";
                break;
            case Shown::ManufactureOnly:
                s = "For " + name + " it shows only in Manufacture Mode.";
                break;
            case Shown::ServiceChange:
                s = "For " + name + " only the service modes let you change it.";
                break;
            default:
                break;
        }
        if (!s.empty()) out += (out.empty() ? "" : " ") + s;
    }
    return out;
}

namespace {

// The unit a label ends with in brackets: "Min Frequency (MHz)" -> "MHz";
// empty without one (brackets may hold other words: "(Flat)").
std::string LabelUnit(const std::string& label) {
    static const char* const units[] = {"MHz", "kHz", "Hz", "msec", "ms", "sec", "min", "dB", "dBm", "%", "W", "V"};
    if (label.empty() || label.back() != ')') return {};
    // The last opening bracket is taken, so "Level (TX) (dB)" gives "dB".
    const auto open = label.rfind('(');
    if (open == std::string::npos) return {};
    const std::string unit = label.substr(open + 1, label.size() - open - 2);
    for (const char* known : units)
        if (unit == known) return unit;
    return {};
}

}  // namespace

// The kind selects the sentence, and buttons are further told apart by their control number.
// `noted` matters to columns alone. An unknown kind, or a button with no fixed meaning here, gives
// an empty text.
std::string Describe(const Control& c, bool noted) {
    const int id = ControlOf(c.rid);
    const std::string what = c.label.empty() ? "this setting" : Quoted(c.label);
    // Worked out for each kind, but used by choices, lists and columns; the other kinds read the
    // detail in their own way.
    const std::string choices = Choices(c.detail);
    if (c.kind == "button") {
        if (id == 1) return "Closes the window and keeps what you changed in it; the data file changes only when you save it.";
        if (id == 2 || id == 1096) return "Closes the window and leaves the data as it was before the window opened.";
        if (id == 2450) return "Opens the help topic of this window.";
        // What any other button does is its note's to say.
        return {};
    }
    if (c.kind == "check") return "Tick the box to switch " + what + " on; clear it to switch it off.";
    if (c.kind == "option")
        return "Choose this option to use " + what + "; the other options of its group are then off.";
    if (c.kind == "choice")
        return choices.empty() ? "Choose " + what + " from its list, which the window fills from the radio's data "
                                 "and its other settings."
                               : "Set " + what + " to " + choices + ".";
    if (c.kind == "list") {
        std::string s = "The list of " + what + "; select a row to work on it.";
        if (!choices.empty()) s += " A row holds " + choices + ".";
        return s;
    }
    if (c.kind == "number") {
        const auto dots = c.detail.find("..");
        if (dots == std::string::npos) return "Enter " + what + " as a whole number, or step it with the arrows.";
        // The detail "1..10" with the label "Delay (sec)" gives "from 1 to 10 sec": the unit comes
        // from the label and follows the upper limit only.
        return "Enter " + what + " as a whole number from " + c.detail.substr(0, dots) + " to " +
               WithUnit(c.detail.substr(dots + 2), LabelUnit(c.label)) + ", or step it with the arrows.";
    }
    if (c.kind == "bar") {
        const auto dots = c.detail.find("..");
        if (dots == std::string::npos) return "Drag the bar, or click its arrows, to set " + what + ".";
        return "Drag the bar, or click its arrows, to set " + what + " from " + c.detail.substr(0, dots) + " to " +
               c.detail.substr(dots + 2) + ".";
    }
    if (c.kind == "edit") {
        // What the box takes: a range of numbers, or a kind of text and its length.
        if (const auto dots = c.detail.find(".."); dots != std::string::npos)
            return "Type " + what + " as a number from " + c.detail.substr(0, dots) + " to " +
                   WithUnit(c.detail.substr(dots + 2), LabelUnit(c.label)) + ".";
        // Without a range, the detail is a type and a length, such as "text 16". With no space in
        // it, the whole detail is the type and the length stays empty.
        const auto space = c.detail.find(' ');
        const std::string type = c.detail.substr(0, space);
        const std::string length = space == std::string::npos ? std::string() : c.detail.substr(space + 1);
        if (type == "hex") return "Type " + what + " as up to " + length + " hexadecimal digits (0-9 and A-F).";
        if (type == "dtmf") return "Type " + what + " as up to " + length + " DTMF digits: 0-9, A-D, * and #.";
        if (type == "tag")
            return "Type " + what + ", up to " + length + " characters; characters the radio cannot show are not taken.";
        if (type == "text") return "Type " + what + ", up to " + length + " characters.";
        // A box the census knows nothing of: what it takes is its note's to say.
        return {};
    }
    if (c.kind == "tabs") return "The tabs switch between the pages of this window.";
    if (c.kind == "page") return "Shows the help topic of the item you are working on.";
    if (c.kind == "column") {
        // For a column with a note the general sentence is left out, so without choices the result
        // is empty.
        std::string s = noted ? std::string() : "Each row of the grid has a cell for " + what + ".";
        if (!choices.empty()) s += (s.empty() ? "" : " ") + std::string("A cell takes ") + choices + ".";
        return s;
    }
    if (c.kind == "cells") return "The cells of the grid that hold " + what + ".";
    return {};
}

namespace {

// "276-277,284" as ranges; empty for a text that is not such a list.
std::vector<std::pair<int, int>> ReadRanges(const std::string& text) {
    std::vector<std::pair<int, int>> ranges;
    for (const std::string& part : Split(text, ',')) {
        // A number without a dash is a range of itself: "276-277,284" gives 276 to 277 and 284 to
        // 284. A second dash, as in "1-2-3", ends up in the upper part and makes the whole list
        // unreadable.
        const auto dash = part.find('-');
        const std::string first = part.substr(0, dash), last = dash == std::string::npos ? first : part.substr(dash + 1);
        if (first.empty() || last.empty() || first.find_first_not_of("0123456789") != std::string::npos ||
            last.find_first_not_of("0123456789") != std::string::npos)
            return {};
        ranges.emplace_back(std::stoi(first), std::stoi(last));
    }
    return ranges;
}

bool InRanges(const std::vector<std::pair<int, int>>& ranges, int value) {
    for (const auto& [first, last] : ranges)
        if (value >= first && value <= last) return true;
    return false;
}

}  // namespace

// A key of digits alone names one control by its full number; a second note under the same key
// replaces the first. A key with a colon is a pattern, ranges of dialogs before it and ranges of
// controls after it. False means that the key could not be read and nothing was stored.
bool Notes::Add(const std::string& key, Note note) {
    const auto colon = key.find(':');
    if (colon == std::string::npos) {
        if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) return false;
        own_[std::stoi(key)] = std::move(note);
        return true;
    }
    Pattern pattern{ReadRanges(key.substr(0, colon)), ReadRanges(key.substr(colon + 1)), std::move(note)};
    // An empty side could match no control, so such a pattern is refused rather than kept unused.
    if (pattern.dialogs.empty() || pattern.controls.empty()) return false;
    patterns_.push_back(std::move(pattern));
    return true;
}

// Gives null when no note fits. The pointer leads into this object, so it must not be used after
// the object is gone.
const Note* Notes::Find(int rid) const {
    if (const auto it = own_.find(rid); it != own_.end()) return &it->second;
    // Patterns speak of dialog and control numbers only, so an item with a nonzero sub-number must
    // have a note of its own.
    if (SubOf(rid) != 0) return nullptr;
    // Patterns are tried in the order they were added and the first match wins, so narrow ones
    // have to be added before broad ones that overlap them.
    for (const Pattern& pattern : patterns_)
        if (InRanges(pattern.dialogs, DialogOf(rid)) && InRanges(pattern.controls, ControlOf(rid)))
            return &pattern.note;
    return nullptr;
}

}  // namespace HelpWords
