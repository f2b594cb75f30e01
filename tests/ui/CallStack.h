#pragma once
// The calls that led here, for a test's failure message: a complaint that
// shows only on a loaded machine must be found from the test's log alone.
#include <execinfo.h>

#include <cstdlib>
#include <string>

inline std::string CallStack() {
    void* frames[48];
    const int count = backtrace(frames, 48);
    char** names = backtrace_symbols(frames, count);
    if (!names) return {};
    std::string text = "called from:";
    for (int i = 0; i < count; ++i) (text += "\n  ") += names[i];
    std::free(names);
    return text;
}
