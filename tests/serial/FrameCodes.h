#pragma once
// Short names of the frames' command codes for the tables of link faults.
#include <cstdint>

#include "serial/RadioFrame.h"

namespace FrameCodes {
inline constexpr std::uint8_t F0 = RadioFrame::EepromReadCode, F1 = RadioFrame::EepromWriteCode,
                              F6 = RadioFrame::FlashReadCode, F7 = RadioFrame::FlashWriteCode;
}  // namespace FrameCodes
