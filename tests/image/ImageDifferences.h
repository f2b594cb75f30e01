#pragma once
// The ranges of offsets where two images differ, for test messages:
// "equal", or "differ at 0x0010-0x0013 0x2810-0x2817".
#include <cstdio>
#include <string>

#include "image/CloneImage.h"

inline std::string DifferingRanges(const CloneImage& a, const CloneImage& b) {
    std::string out;
    for (std::size_t i = 0; i < CloneImage::Size; ++i) {
        if (a[i] == b[i]) continue;
        std::size_t last = i;
        while (last + 1 < CloneImage::Size && a[last + 1] != b[last + 1]) ++last;
        char text[48];
        std::snprintf(text, sizeof text, " 0x%04zX-0x%04zX", i, last);
        out += text;
        i = last;
    }
    return out.empty() ? "equal" : "differ at" + out;
}
