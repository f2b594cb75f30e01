#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// Titles of the top-level windows of process `pid` on the current display.
std::vector<std::string> WindowTitles(pid_t pid);

// A managed window of a process as the window manager stacks it.
struct StackedWindow {
    unsigned long id = 0;
    std::string title;
    bool active = false;  // the window manager's active window: it has the keyboard
};
// The managed windows of process `pid`, from the bottom of the stack to its
// top.
std::vector<StackedWindow> StackedWindows(pid_t pid);

// The screen point of the close box that the window manager draws on the
// title bar of the managed window `window`, at the right end of the bar;
// (-1, -1) when the window is not framed.
struct ScreenPoint {
    int x = -1, y = -1;
};
ScreenPoint CloseBoxPoint(unsigned long window);

// Asks the window manager to close `window`, as a task bar's Close does.
void AskWindowManagerToClose(unsigned long window);
