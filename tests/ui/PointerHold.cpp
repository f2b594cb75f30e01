/*
 * Opens its own connection to the display and grabs the pointer through it, so the X server counts
 * the grab as another client's; the destructor ungrabs only what was granted, then closes the
 * connection.
 */
#include "PointerHold.h"

#include <X11/Xlib.h>

PointerHeldElsewhere::PointerHeldElsewhere() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    display_ = display;
    held_ = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask, GrabModeAsync, GrabModeAsync,
                         None, None, CurrentTime) == GrabSuccess;
    XSync(display, False);
}

PointerHeldElsewhere::~PointerHeldElsewhere() {
    auto* display = static_cast<Display*>(display_);
    if (!display) return;
    if (held_) XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

#include "XlibMacrosEnd.h"
