#pragma once
// A real key press of a character that no key of the test display's keyboard
// map carries (a Cyrillic letter on the server's US map), as a user with a
// second layout types it. wxUIActionSimulator cannot send these: it finds no
// key code for them. A spare key code is mapped to the character's keysym
// for the press and cleared after; the server tells every client of the
// change, so the toolkit sees an ordinary key with that keysym.
// Test programs that use this compile UnicodeKey.cpp and link X11 and Xtst.

namespace RealInput {

// False when the display offers no spare key code.
bool TypeUnicode(char32_t c);

}  // namespace RealInput
