#pragma once
// What the user chose for the open image that its bytes do not hold: the
// settings screens show it again at their next opening, and the next write
// into the radio follows it. The document keeps it and forgets it after the
// file commands and the radio's reads and writes (see ImageDocument).
#include <array>

// Per MDC1200 system (0, 1): true when the user asked that a write put the
// image's primary id into the radio instead of keeping the radio's own.
using Mdc1200OverWrite = std::array<bool, 2>;

struct ImageChoices {
    // The Power Saving dialog's "Over Write" check box.
    bool powerSavingOverWrite = false;
    // The Marketing dialog's "Serial Write Check".
    bool serialWriteCheck = false;
    Mdc1200OverWrite mdc1200OverWrite{};

    bool operator==(const ImageChoices&) const = default;
};
