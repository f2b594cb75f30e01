// Reads window titles straight from the X server, kept apart from the tests
// because the X headers define macros that clash with other headers.
#include "XWindowTitles.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The managed windows as the window manager lists them, else the top-level
// windows of a bare display (a window manager reparents its clients into
// frames of its own).
std::vector<Window> TopLevelWindows(Display* display) {
    std::vector<Window> windows;
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clientList, 0, 4096, False, XA_WINDOW, &type,
                           &format, &items, &after, &data) == Success &&
        data && format == 32) {
        const auto* list = reinterpret_cast<const unsigned long*>(data);
        windows.assign(list, list + items);
    }
    if (data) XFree(data);
    if (!windows.empty()) return windows;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        windows.assign(children, children + count);
    if (children) XFree(children);
    return windows;
}

}  // namespace

std::vector<std::string> WindowTitles(pid_t pid) {
    std::vector<std::string> titles;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return titles;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const Window window : TopLevelWindows(display)) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &data) == Success &&
            data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
            unsigned char* name = nullptr;
            if (XGetWindowProperty(display, window, nameAtom, 0, 4096, False, utf8, &type, &format, &items,
                                   &after, &name) == Success &&
                name) {
                titles.emplace_back(reinterpret_cast<char*>(name), items);
                XFree(name);
            }
        }
        if (data) XFree(data);
    }
    XCloseDisplay(display);
    return titles;
}
