#pragma once
// The key repeat of the window tests' display server. Its servers start with
// repeat off (scripts/own-display.sh), and a kept server serves one test
// program after another: every program turns repeat off when it starts and
// says so when its tests leave a keyboard repeating, so that no test meets a
// display that types a held key many times, and the test that turned it on
// is named.
// Kept apart from the tests' sources: the X11 headers define names (None,
// Status) that clash with the program's own.
#include <string>
#include <vector>

namespace DisplayKeyboard {

// Sets key repeat for the core keyboard and every keyboard attached to it;
// false when the display cannot be opened.
bool SetRepeat(bool on);

// The names of the display's keyboards that repeat a held key.
std::vector<std::string> KeyboardsThatRepeat();

}  // namespace DisplayKeyboard
