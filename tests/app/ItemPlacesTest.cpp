// The help census finds where the radio keeps an item by letting its
// accessor write: the place found is the item descriptor's bytes and bits.
#include <gtest/gtest.h>

#include "ItemPlaces.h"
#include "image/ItemAccessors.h"
#include "image/ItemsHeader.h"
#include "image/ItemsScan.h"
#include "image/ItemsSystem.h"

namespace {

using ItemPlaces::Place;

CloneImage Image(std::uint8_t fill) {
    CloneImage image;
    std::fill(image.data(), image.data() + image.size(), fill);
    return image;
}

TEST(ItemPlaces, TheProbeFindsTheDescriptorsBytesAndBitsFromAnyStartingBits) {
    using namespace ItemMap;
    const struct {
        const char* what;
        ItemPlaces::Write write;
        Place place;
    } cases[] = {
        {"EEPROM nibble",
         [](CloneImage& i, std::int32_t v) { WriteItem(HeaderInfoItem::Header0BBits4To7, i, 0, 0, v); },
         {-1, 0x00B, 1, 0xF0}},
        {"EEPROM bit", [](CloneImage& i, std::int32_t v) { WriteItem(HeaderInfoItem::Header0BBit3, i, 0, 0, v); },
         {-1, 0x00B, 1, 0x08}},
        {"flash bits", [](CloneImage& i, std::int32_t v) { WriteItem(HardwareItem::ProductType, i, 0, 0, v); },
         {8, 0x000, 1, 0x30}},
        {"flash byte", [](CloneImage& i, std::int32_t v) { WriteItem(HardwareItem::MaxCh, i, 0, 0, v); },
         {8, 0x005, 1, 0xFF}},
        {"flash word", [](CloneImage& i, std::int32_t v) { WriteItem(AlignItemsA[0], i, 0, 0, v); },
         {14, 0x280, 2, 0xFFFF}},
    };
    // A value the image already holds still shows its bits.
    for (const std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x5A}})
        for (const auto& c : cases) {
            const auto found = ItemPlaces::Probe(Image(fill), c.write, {0, 1, 2, 3});
            ASSERT_EQ(found.size(), 1u) << c.what << " on " << int(fill);
            EXPECT_EQ(found[0], c.place) << c.what << " on " << int(fill) << ": " << ItemPlaces::Encode(found);
        }
}

TEST(ItemPlaces, RecordsGiveTheFirstRecordsPlaceAndTheDistanceToTheNext) {
    const auto found = ItemPlaces::ProbeRecord(
        Image(0x00),
        [](CloneImage& image, int record, std::int32_t v) {
            ItemMap::WriteItem(ItemMap::HardwareItem::ProductType, image, static_cast<std::uint32_t>(record), 64, v);
        },
        {0, 1, 2, 3});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (Place{8, 0x000, 1, 0x30, 64}));
    EXPECT_EQ(ItemPlaces::Encode(found), "P8 0x000 1 0x30 +64");
}

TEST(ItemPlaces, SeparatePlacesAndNoPlaceAtAll) {
    // A setter that writes two items: both, in the image's order.
    const auto two = ItemPlaces::Probe(
        Image(0x00),
        [](CloneImage& image, std::int32_t v) {
            ItemMap::WriteItem(ItemMap::HardwareItem::MaxCh, image, 0, 0, v);
            ItemMap::WriteItem(ItemMap::HeaderInfoItem::Header0BBit3, image, 0, 0, v);
        },
        {0, 1});
    EXPECT_EQ(ItemPlaces::Encode(two), "E 0x00B 1 0x08;P8 0x005 1 0xFF");
    // One that writes nothing has no place.
    EXPECT_TRUE(ItemPlaces::Probe(Image(0x00), [](CloneImage&, std::int32_t) {}, {0, 1}).empty());
    // A field wider than four bytes has no mask.
    const auto text = ItemPlaces::Probe(
        Image(0x00),
        [](CloneImage& image, std::int32_t v) {
            for (std::size_t i = 0; i < 8; ++i) image[CloneImage::BlockOffset(0, 0x30 + i)] = static_cast<std::uint8_t>(v);
        },
        {0x41, 0x42});
    EXPECT_EQ(ItemPlaces::Encode(text), "P0 0x030 8 -");
}

// A place read back from its text covers the bits the census found: the
// monkey checks a dialog's writes against them.
TEST(ItemPlaces, ATextReadBackCoversTheBitsOfEveryRecord) {
    const std::vector<std::vector<Place>> texts = {
        {{-1, 0x00B, 1, 0x08}, {8, 0x005, 1, 0xFF}},
        {{0, 0x030, 8, 0, 64}},
        {{0, 0x018, 3, 0xFFF03F, 64}, {14, 0x280, 2, 0xFFFF}},
        {{16, 0x020, 1, 0x0F}},
    };
    for (const auto& places : texts) EXPECT_EQ(ItemPlaces::Decode(ItemPlaces::Encode(places)), places);
    EXPECT_TRUE(ItemPlaces::Decode("X 0x000 1 0xFF;P0 zz").empty());

    ItemPlaces::Bits bits{};
    for (const Place& p : ItemPlaces::Decode("P0 0x018 3 0xFFF03F +64;E 0x00B 1 0x08;T 0x0FF 1 0x80"))
        ItemPlaces::AddBits(p, bits);
    std::size_t set = 0;
    for (const std::uint8_t b : bits) set += b != 0;
    // 256 records of three bytes to the end of the flash, and two bytes.
    EXPECT_EQ(set, 3u * 256 + 2);
    EXPECT_EQ(bits[CloneImage::BlockOffset(0, 0x18)], 0xFF);
    EXPECT_EQ(bits[CloneImage::BlockOffset(0, 0x19)], 0xF0);
    EXPECT_EQ(bits[CloneImage::BlockOffset(15, 1024 - 64 + 0x1A)], 0x3F);
    EXPECT_EQ(bits[CloneImage::BlockOffset(0, 0x1A + 64 * 3)], 0x3F);
    EXPECT_EQ(bits[0x00B], 0x08);
    EXPECT_EQ(bits[CloneImage::Size - 1], 0x80);
    EXPECT_EQ(bits[CloneImage::BlockOffset(0, 0x17)], 0);
}

}  // namespace
