#include "DisplayKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>

#include <memory>

namespace DisplayKeyboard {
namespace {
struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, CloseDisplay>;

// A keyboard the server keeps for itself (the core keyboard) cannot be
// opened as a device; the error is expected and ignored.
int IgnoreError(Display*, XErrorEvent*) { return 0; }
}  // namespace

bool SetRepeat(bool on) {
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) return false;
    // A core request: the server applies it to the core keyboard and to
    // every keyboard attached to it, the test input's keyboard among them.
    if (on)
        XAutoRepeatOn(display.get());
    else
        XAutoRepeatOff(display.get());
    XSync(display.get(), False);
    return true;
}

std::vector<std::string> KeyboardsThatRepeat() {
    std::vector<std::string> names;
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) return names;
    XKeyboardState core{};
    XGetKeyboardControl(display.get(), &core);
    if (core.global_auto_repeat == AutoRepeatModeOn) names.emplace_back("core keyboard");
    const auto previous = XSetErrorHandler(IgnoreError);
    int count = 0;
    XDeviceInfo* devices = XListInputDevices(display.get(), &count);
    for (int i = 0; i < count; ++i) {
        if (devices[i].use != IsXExtensionKeyboard) continue;
        XDevice* device = XOpenDevice(display.get(), devices[i].id);
        if (!device) continue;
        int feedbacks = 0;
        XFeedbackState* list = XGetFeedbackControl(display.get(), device, &feedbacks);
        XFeedbackState* state = list;
        for (int f = 0; f < feedbacks && state; ++f) {
            if (state->c_class == KbdFeedbackClass &&
                reinterpret_cast<XKbdFeedbackState*>(state)->global_auto_repeat == AutoRepeatModeOn)
                names.emplace_back(devices[i].name);
            state = reinterpret_cast<XFeedbackState*>(reinterpret_cast<char*>(state) + state->length);
        }
        if (list) XFreeFeedbackList(list);
        XCloseDevice(display.get(), device);
    }
    if (devices) XFreeDeviceList(devices);
    XSync(display.get(), False);
    XSetErrorHandler(previous);
    return names;
}

}  // namespace DisplayKeyboard

#include "XlibMacrosEnd.h"
