/*
 * Reads the programming password and the radio's identity out of clone images through the item
 * map. SameRadio compares the raw serial number bytes first and then the model, product and band
 * fields, so two images match only if all of them agree.
 */
#include "serial/RadioItems.h"

#include <algorithm>

#include "image/ItemMap.h"
#include "image/ItemsSystem.h"

namespace RadioItems {

Password PasswordOf(const CloneImage& image) {
    // The flag bit reads 1 when no password is set.
    return {static_cast<int>(ItemMap::GetProgrammingPasswordOn(image)),
            {static_cast<int>(ItemMap::GetProgrammingPasswordDigit1(image)),
             static_cast<int>(ItemMap::GetProgrammingPasswordDigit2(image)),
             static_cast<int>(ItemMap::GetProgrammingPasswordDigit3(image)),
             static_cast<int>(ItemMap::GetProgrammingPasswordDigit4(image)),
             static_cast<int>(ItemMap::GetProgrammingPasswordDigit5(image)),
             static_cast<int>(ItemMap::GetProgrammingPasswordDigit6(image))}};
}

bool SameRadio(const CloneImage& a, const CloneImage& b) {
    // The serial number's four bytes in page 8.
    constexpr std::size_t first = CloneImage::BlockOffset(8, 0x10E), size = 4;
    // Ties the written-out offset to the item map, so that moving these items stops the build.
    static_assert(ItemMap::SystemItem::SerialNumber1.offset == 0x10E &&
                  ItemMap::SystemItem::SerialNumber4.offset == 0x110);
    const std::uint8_t* serial = a.data() + first;
    // Testing `a` alone is enough: `b` must hold the same four bytes to match.
    const bool unset = std::all_of(serial, serial + size, [](std::uint8_t v) { return v == 0xFF; }) ||
                       std::all_of(serial, serial + size, [](std::uint8_t v) { return v == 0x00; });
    const auto same = [&](const ImageItemDescriptor& item, int shift = 0) {
        return ItemMap::ReadImageField(item, a) >> shift == ItemMap::ReadImageField(item, b) >> shift;
    };
    // The shift by 16 compares only the model code; the lower half of that word may differ.
    return !unset && std::equal(serial, serial + size, b.data() + first) && same(ModelCodeField, 16) &&
           same(ItemMap::HardwareItem::ProductType) && same(ItemMap::HardwareItem::BandType) &&
           same(ItemMap::HardwareItem::FrequencyType);
}

}  // namespace RadioItems
