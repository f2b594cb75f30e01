#pragma once
// Where the radio keeps what a control or grid column writes, for the help
// census: the program's own item accessor (bound to its item descriptor)
// writes into copies of an image, and the bits it changes are the item's
// place. The image's first 1,024 bytes are the radio's EEPROM; the 1,024-byte
// blocks after it are the pages of its flash memory; the rest is the
// image's trailer.
//
// A place is written as "E 0x1A4 1 0x0F" (EEPROM byte 0x1A4, one byte,
// bits 0-3), "P9 0x010 2 0xFFFF" (flash page 9) or "T 0x020 1 0xFF"; a
// record field adds the distance to the next record: "P0 0x030 8 - +64"
// (a field of more than four bytes has no mask). Places are joined by ";".
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "HelpWords.h"
#include "image/CloneImage.h"

namespace ItemPlaces {

inline constexpr std::size_t Eeprom = CloneImage::HeaderSize;
inline constexpr std::size_t FlashEnd = CloneImage::BlockOffset(16);

struct Place {
    int area = -1;              // -1 the EEPROM, 0-15 a flash page, 16 the trailer
    std::uint32_t offset = 0;   // first byte within the area
    std::uint32_t width = 0;    // bytes
    std::uint32_t mask = 0;     // bits of the big-endian field (width up to 4)
    std::uint32_t stride = 0;   // a record field: bytes to the next record
    bool operator==(const Place&) const = default;
};

using Write = std::function<void(CloneImage&, std::int32_t)>;

inline Place PlaceOfByte(std::size_t position) {
    if (position < Eeprom) return {-1, static_cast<std::uint32_t>(position)};
    if (position < FlashEnd)
        return {static_cast<int>((position - Eeprom) / CloneImage::BlockSize),
                static_cast<std::uint32_t>((position - Eeprom) % CloneImage::BlockSize)};
    return {16, static_cast<std::uint32_t>(position - FlashEnd)};
}

// The bits that `write` changes, byte by byte, from `start`.
inline void AddChanges(const CloneImage& start, const Write& write, std::span<const std::int32_t> values,
                       std::map<std::size_t, std::uint8_t>& bits) {
    for (const std::int32_t value : values) {
        CloneImage image = start;
        write(image, value);
        for (std::size_t i = 0; i < CloneImage::Size; ++i)
            if (image[i] != start[i]) bits[i] |= static_cast<std::uint8_t>(image[i] ^ start[i]);
    }
}

// The places `write` changes on `base` for any of `values` (0, 1 and all
// bits set are tried too: an item's upper bits belong to it although no
// listed value sets them). A bit that a value leaves as `base` had it shows
// once the bytes found are tried cleared and set. Empty when nothing
// changes.
// With several `bases`, the places found from any of them (a field that
// writes only into records in use shows on an image whose records are).
inline std::vector<Place> Probe(std::span<const CloneImage> bases, const Write& write,
                                std::vector<std::int32_t> values) {
    values.push_back(0);
    values.push_back(1);
    values.push_back(-1);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::map<std::size_t, std::uint8_t> bits;
    for (const CloneImage& base : bases) AddChanges(base, write, values, bits);
    if (bits.empty()) return {};
    for (const CloneImage& base : bases)
        for (const std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
            CloneImage start = base;
            for (const auto& [position, changed] : bits) start[position] = fill;
            AddChanges(start, write, values, bits);
        }
    // Runs of neighbouring bytes within one area make one place each.
    std::vector<Place> places;
    std::size_t last = 0;
    std::vector<std::uint8_t> run;
    auto close = [&] {
        if (run.empty()) return;
        Place place = PlaceOfByte(last + 1 - run.size());
        place.width = static_cast<std::uint32_t>(run.size());
        if (run.size() <= 4)
            for (const std::uint8_t b : run) place.mask = place.mask << 8 | b;
        places.push_back(place);
        run.clear();
    };
    for (const auto& [position, changed] : bits) {
        if (!run.empty() && (position != last + 1 || PlaceOfByte(position).area != PlaceOfByte(last).area)) close();
        run.push_back(changed);
        last = position;
    }
    close();
    return places;
}
inline std::vector<Place> Probe(const CloneImage& base, const Write& write, std::vector<std::int32_t> values) {
    return Probe(std::span<const CloneImage>(&base, 1), write, std::move(values));
}

// A field of numbered records: the places of record 0, each with the
// distance to record 1's; empty unless record 1's places are record 0's
// moved by one distance.
inline std::vector<Place> ProbeRecord(const CloneImage& base,
                                      const std::function<void(CloneImage&, int record, std::int32_t)>& write,
                                      const std::vector<std::int32_t>& values) {
    auto first = Probe(base, [&](CloneImage& image, std::int32_t v) { write(image, 0, v); }, values);
    const auto second = Probe(base, [&](CloneImage& image, std::int32_t v) { write(image, 1, v); }, values);
    if (first.empty() || first.size() != second.size()) return {};
    const long distance = static_cast<long>(second[0].offset) - static_cast<long>(first[0].offset);
    if (distance <= 0) return {};
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Place& a = first[i];
        const Place& b = second[i];
        if (a.area != b.area || a.width != b.width || a.mask != b.mask ||
            static_cast<long>(b.offset) - static_cast<long>(a.offset) != distance)
            return {};
        first[i].stride = static_cast<std::uint32_t>(distance);
    }
    return first;
}

// Places that are one field of many equally spaced records (a setting that
// a dialog writes into every channel) as the first record's place with the
// distance to the next; the places as they are otherwise.
inline std::vector<Place> AsRecordField(const std::vector<Place>& places) {
    if (places.size() < 8) return places;
    auto position = [](const Place& p) {
        return (p.area < 0 ? 0 : Eeprom + static_cast<std::size_t>(p.area) * CloneImage::BlockSize) + p.offset;
    };
    const std::size_t distance = position(places[1]) - position(places[0]);
    for (std::size_t i = 1; i < places.size(); ++i)
        if (places[i].width != places[0].width || places[i].mask != places[0].mask || places[i].area < 0 ||
            position(places[i]) - position(places[i - 1]) != distance)
            return places;
    Place first = places[0];
    first.stride = static_cast<std::uint32_t>(distance);
    return {first};
}

inline std::string Encode(const std::vector<Place>& places) {
    std::string out;
    for (const Place& p : places) {
        char area[8];
        if (p.area < 0)
            std::snprintf(area, sizeof area, "E");
        else if (p.area < 16)
            std::snprintf(area, sizeof area, "P%d", p.area);
        else
            std::snprintf(area, sizeof area, "T");
        char text[96];
        if (p.width <= 4)
            std::snprintf(text, sizeof text, "%s 0x%03X %u 0x%0*X", area, p.offset, p.width,
                          static_cast<int>(2 * p.width), p.mask);
        else
            std::snprintf(text, sizeof text, "%s 0x%03X %u -", area, p.offset, p.width);
        if (!out.empty()) out += ';';
        out += text;
        if (p.stride) out += " +" + std::to_string(p.stride);
    }
    return out;
}

// The places of a text Encode wrote, read as the help generator reads
// them; a part it cannot read is skipped.
inline std::vector<Place> Decode(const std::string& text) {
    std::vector<Place> places;
    for (const std::string& part : HelpWords::Split(text, ';'))
        if (const auto p = HelpWords::ParsePlace(part))
            places.push_back({p->area, p->offset, p->width, p->masked ? p->mask : 0, p->stride});
    return places;
}

// The bits of the image, byte by byte.
using Bits = std::array<std::uint8_t, CloneImage::Size>;

// Sets the bits `place` covers in `bits`: a record field in every record
// from the first to the end of its memory (the EEPROM, the flash pages, the
// trailer), the census names no count.
inline void AddBits(const Place& place, Bits& bits) {
    const std::size_t start = place.area < 0    ? 0
                              : place.area < 16 ? Eeprom + static_cast<std::size_t>(place.area) * CloneImage::BlockSize
                                                : FlashEnd;
    const std::size_t end = place.area < 0 ? Eeprom : place.area < 16 ? FlashEnd : CloneImage::Size;
    for (std::size_t first = start + place.offset; first + place.width <= end; first += place.stride) {
        for (std::uint32_t i = 0; i < place.width; ++i) {
            const std::uint32_t shift = 8 * (place.width - 1 - i);
            bits[first + i] |= place.width > 4 ? 0xFF : static_cast<std::uint8_t>(place.mask >> shift);
        }
        if (place.stride == 0) break;
    }
}

}  // namespace ItemPlaces
