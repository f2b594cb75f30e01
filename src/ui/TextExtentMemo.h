#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include <cstddef>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

// Text extents kept per font and text. The toolkit shapes a text anew each
// time it is measured, and laying out a page, a printed document or a grid
// column measures the same few words many times over; each distinct text is
// measured once per font.
//
// A font is told apart by its description and the surface's pixel scale.
// Describing a font costs more than looking a word up, so the font last asked
// for is recognised by its shared data alone; the memo keeps a reference to
// it, so the toolkit cannot change that data in place.
class TextExtentMemo {
  public:
    struct Extent {
        wxCoord width = 0, height = 0, descent = 0, leading = 0;
    };

    // When `limit` texts are kept, the memo starts over.
    explicit TextExtentMemo(std::size_t limit = std::numeric_limits<std::size_t>::max()) : limit_(limit) {}

    // The extent of `text` in `font` on a surface of pixel scale `scale`;
    // `measure(Extent&)` fills it the first time.
    template <class Measure>
    const Extent& Get(const wxFont& font, double scale, const wxString& text, Measure&& measure) {
        const int id = FontId(font, scale);
        if (auto at = extents_.find(Key{id, text}); at != extents_.end()) return at->second;
        if (extents_.size() >= limit_) extents_.clear();
        Extent& fresh = extents_[Key{id, text}];
        std::forward<Measure>(measure)(fresh);
        return fresh;
    }

    void Clear() { extents_.clear(); }

  private:
    struct Key {
        int font;
        wxString text;
        bool operator==(const Key& other) const { return font == other.font && text == other.text; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return wxStringHash()(key.text) * 31 + static_cast<std::size_t>(key.font);
        }
    };

    int FontId(const wxFont& font, double scale);

    std::size_t limit_;
    wxFont lastFont_;
    double lastScale_ = 0;
    int lastId_ = -1;
    std::map<std::pair<wxString, double>, int> fonts_;
    std::unordered_map<Key, Extent, KeyHash> extents_;
};
