/*
 * Gives each font and scale pair its own number for the memo's keys.
 */
#include "ui/TextExtentMemo.h"

int TextExtentMemo::FontId(const wxFont& font, double scale) {
    if (!font.IsOk()) return -1;
    if (lastId_ >= 0 && font.GetRefData() == lastFont_.GetRefData() && scale == lastScale_) return lastId_;
    // fonts_ is never emptied, so its size is an unused number.
    const auto [at, fresh] =
        fonts_.try_emplace({font.GetNativeFontInfoDesc(), scale}, static_cast<int>(fonts_.size()));
    lastFont_ = font;
    lastScale_ = scale;
    lastId_ = at->second;
    return lastId_;
}
