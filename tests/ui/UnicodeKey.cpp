// Kept apart from the tests' sources: the X11 headers define names (None,
// Status) that clash with the program's own.
#include "UnicodeKey.h"

#include "RealInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace RealInput {

bool TypeUnicode(char32_t c) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    int minCode = 0, maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
    int spare = 0;
    for (int code = maxCode; code >= minCode && spare == 0; --code) {
        bool empty = true;
        for (int k = 0; k < perCode; ++k)
            if (map[(code - minCode) * perCode + k] != NoSymbol) empty = false;
        if (empty) spare = code;
    }
    XFree(map);
    if (spare == 0) {
        XCloseDisplay(display);
        return false;
    }
    // Latin-1 keysyms are the characters themselves; any other character
    // has the keysym 0x01000000 + its code point.
    const KeySym sym = c < 0x100 ? static_cast<KeySym>(c) : static_cast<KeySym>(0x01000000u | c);
    KeySym syms[2] = {sym, sym};  // the same character with and without Shift
    XChangeKeyboardMapping(display, spare, 2, syms, 1);
    XSync(display, False);
    Settle(150);  // the toolkit reloads its key map
    XTestFakeKeyEvent(display, static_cast<unsigned>(spare), True, 0);
    XTestFakeKeyEvent(display, static_cast<unsigned>(spare), False, 0);
    XSync(display, False);
    Settle(150);
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display, spare, 2, none, 1);
    XSync(display, False);
    XCloseDisplay(display);
    Settle();
    return true;
}

}  // namespace RealInput

#include "XlibMacrosEnd.h"
