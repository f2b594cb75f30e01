// Reads window titles straight from the X server, kept apart from the tests
// because the X headers define macros that clash with other headers.
#include "XWindowTitles.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace {

// The managed windows as the window manager lists them, else the top-level
// windows of a bare display (a window manager reparents its clients into
// frames of its own).
std::vector<Window> TopLevelWindows(Display* display, const char* list = "_NET_CLIENT_LIST") {
    std::vector<Window> windows;
    const Atom clientList = XInternAtom(display, list, False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads up to 4096 entries and asks for the window type, so a property of another type yields
    // no items. Xlib returns items of format 32 as unsigned longs, which take 8 bytes each on
    // 64-bit Linux; reading them as 32-bit numbers would give wrong ids.
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 4096, False, XA_WINDOW, &type,
                           &format, &items, &after, &data) == Success &&
        data && format == 32) {
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        windows.assign(ids, ids + items);
    }
    // Xlib allocated the block, so XFree must release it, also when its content was not used. The
    // ids have been copied by now.
    if (data) XFree(data);
    // An empty list is treated like a missing one and leads on to the window tree.
    if (!windows.empty()) return windows;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        windows.assign(children, children + count);
    if (children) XFree(children);
    return windows;
}

// The process that made `window` (0: none said).
pid_t ProcessOf(Display* display, Window window) {
    // The clients set this property themselves, so a window that lacks it gives 0 and matches no
    // real process.
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data && items == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// The window's title; nothing when it has none.
std::optional<std::string> TitleOf(Display* display, Window window) {
    // Only the UTF-8 title is asked for; a window that has just the older WM_NAME counts as
    // untitled. The length is given in units of four bytes, so up to 16384 bytes are read.
    const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* name = nullptr;
    std::optional<std::string> title;
    if (XGetWindowProperty(display, window, nameAtom, 0, 4096, False, utf8, &type, &format, &items, &after,
                           &name) == Success &&
        name)
        title.emplace(reinterpret_cast<char*>(name), items);
    if (name) XFree(name);
    return title;
}

}  // namespace

// Opens a connection of its own for the call and returns an empty list when there is no display.
// The window manager's stacking list runs from bottom to top, so the last entry is the topmost
// window of the process.
std::vector<StackedWindow> StackedWindows(pid_t pid) {
    std::vector<StackedWindow> stacked;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return stacked;
    // Stays 0 when the window manager names no active window, and then no entry is marked active.
    Window active = 0;
    const Atom activeAtom = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), activeAtom, 0, 1, False, XA_WINDOW, &type,
                           &format, &items, &after, &data) == Success &&
        data && items == 1)
        active = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    // Windows without a title are kept with an empty one, since their place in the stack matters;
    // WindowTitles leaves them out.
    for (const Window window : TopLevelWindows(display, "_NET_CLIENT_LIST_STACKING"))
        if (ProcessOf(display, window) == pid)
            stacked.push_back({window, TitleOf(display, window).value_or(""), window == active});
    XCloseDisplay(display);
    return stacked;
}

std::vector<std::string> WindowTitles(pid_t pid) {
    std::vector<std::string> titles;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return titles;
    for (const Window window : TopLevelWindows(display))
        if (ProcessOf(display, window) == pid)
            if (auto title = TitleOf(display, window)) titles.push_back(*title);
    XCloseDisplay(display);
    return titles;
}

// Needs a window manager that publishes the frame's extents. Without a display, the extents or the
// window's geometry, the point keeps its default values.
ScreenPoint CloseBoxPoint(unsigned long window) {
    ScreenPoint point;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return point;
    // Left, right, top and bottom: the frame's borders and its title bar.
    const Atom extentsAtom = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XWindowAttributes attributes{};
    Window child = 0;
    int x = 0, y = 0;
    // The window usually sits inside a frame, where its own x and y count from the frame.
    // Translating its corner (0, 0) to the root window gives the place on the screen.
    if (XGetWindowProperty(display, window, extentsAtom, 0, 4, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data && items == 4 && XGetWindowAttributes(display, window, &attributes) &&
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
        const auto* extents = reinterpret_cast<const unsigned long*>(data);
        // With the window at x 100, y 60, 800 wide, a right border of 4 and a bar of 30, the frame
        // ends at 904 and the point is 904 - 15 = 889 across and 60 - 15 = 45 down, in the middle
        // of the bar's height.
        const int right = static_cast<int>(extents[1]), top = static_cast<int>(extents[2]);
        // The box is about as wide as the bar is high.
        point.x = x + attributes.width + right - top / 2;
        point.y = y - top / 2;
    }
    if (data) XFree(data);
    XCloseDisplay(display);
    return point;
}

// The request goes to the root window, where the window manager listens for it, and not to the
// window itself. It only asks: the window may still be open when this returns, so a caller has to
// wait for it to go.
void AskWindowManagerToClose(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // asked by a pager or task bar: the user
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    // XSendEvent only queues the event; this pushes it out to the server.
    XFlush(display);
    XCloseDisplay(display);
}

#include "ui/XlibMacrosEnd.h"
