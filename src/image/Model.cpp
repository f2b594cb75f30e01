/*
 * Derives model, variant and firmware facts from a clone image by reading header and image fields
 * through ItemMap. The Model functions turn raw fields into ints and either test them directly or
 * match them against ModelTable and VariantTable. The Version functions compare the four firmware
 * version fields with a minimum and combine that with option, group or display values to decide
 * whether a feature is present. Nothing is cached, so each call reads the image again.
 */
#include "image/Model.h"

#include <cstdio>

#include "image/ItemMap.h"
#include "image/ItemsHeader.h"
#include "image/ItemsSystem.h"

namespace {

// Identifying items that have no accessor of their own.
const HeaderItemDescriptor& kTypeCode = ItemMap::HeaderInfoItem::RadioTypeCode;
// Ordered from most to least significant, since Compare stops at the first difference and Format
// prints in array order.
const HeaderItemDescriptor* const kVersion[4] = {&ItemMap::HeaderInfoItem::FirmwareVersion1, &ItemMap::HeaderInfoItem::FirmwareVersion2,
                                                 &ItemMap::HeaderInfoItem::FirmwareVersion3, &ItemMap::HeaderInfoItem::FirmwareVersion4};
const HeaderItemDescriptor& kOptionHigh = ItemMap::HeaderOptionItem::OptionField;
const ImageItemDescriptor& k2401Low = ItemMap::HardwareItem::VariantNibble;
const ImageItemDescriptor& k2406High = ItemMap::HardwareItem::Byte2406High;

// Decodes two packed decimal digits, so 0x10 becomes 10, not 16. Input above 0xFF would give a
// tens part larger than 9.
int Bcd(std::uint32_t byte) {
    return static_cast<int>((byte >> 4) * 10 + (byte & 0x0F));
}

}  // namespace

namespace Model {

// Rows with a negative index are skipped even when their type code matches. The first remaining
// match wins, and -1 means none was found.
int IndexFromTypeCode(const CloneImage& image) {
    const auto code = static_cast<int>(ItemMap::ReadHeaderField(kTypeCode, image));
    for (const auto& row : ModelTable)
        if (row.index >= 0 && row.typeCode == code) return row.index;
    return -1;
}

int ProductType(const CloneImage& image) {
    return static_cast<int>(ItemMap::GetProductType(image));
}
int Byte2401Low(const CloneImage& image) {
    return static_cast<int>(ItemMap::ReadImageField(k2401Low, image));
}
int BandType(const CloneImage& image) {
    return static_cast<int>(ItemMap::GetBandType(image));
}
int FrequencyType(const CloneImage& image) {
    return static_cast<int>(ItemMap::GetFrequencyType(image));
}
int KeypadType(const CloneImage& image) {
    return static_cast<int>(ItemMap::GetKeypadType(image));
}
int DisplayType(const CloneImage& image) {
    return static_cast<int>(ItemMap::GetDisplayType(image));
}
int Byte2406High(const CloneImage& image) {
    return static_cast<int>(ItemMap::ReadImageField(k2406High, image));
}
int GroupMode(const CloneImage& image) {
    return static_cast<int>(ItemMap::GetOneGroupMode(image));
}

// Product type 0 ignores the keypad and yields only 3 or 4. Other products pass keypad values 0 to
// 2 through, and anything else falls back to 0.
int GetBandSelection(const CloneImage& image) {
    if (ProductType(image) == 0) return DisplayType(image) == 2 ? 4 : 3;
    const int keypad = KeypadType(image);
    return (keypad >= 0 && keypad <= 2) ? keypad : 0;
}

bool IsPlainKind(const CloneImage& image) {
    const int display = DisplayType(image);
    return display != 2 && display != 5 && display != 6;
}

bool IsBandModeZero(const CloneImage& image) {
    return ProductType(image) == 0;
}

// All four conditions must hold. The band and frequency are packed into one number: band 4 with
// frequency 3 gives 4 * 32 + 3 = 131, which is 0x83.
bool IsSpecialVariant(const CloneImage& image) {
    return ItemMap::GetVariantByte(image) == 2 && ProductType(image) == 0 &&
           BandType(image) * 32 + FrequencyType(image) == 0x83 && Byte2406High(image) == 5;
}

// Keeps only the upper 16 bits of the word, so 0x12345678 yields 0x1234.
std::uint32_t ModelCode(const CloneImage& image) {
    return ItemMap::ReadImageField(ItemMap::SystemItem::SerialWord, image) >> 16;
}

// Looks at two of the six values that VariantCodeFromImage compares, so this can be true while
// that function returns NoVariant.
bool IsSeriesBand(const CloneImage& image) {
    const int band = BandType(image), frequency = FrequencyType(image);
    for (const auto& row : VariantTable)
        if (row.bandType == band && row.frequencyType == frequency) return true;
    return false;
}

int VariantCodeFromImage(const CloneImage& image) {
    // The order here must mirror wanted below, because the two arrays are compared position by
    // position.
    const int values[6] = {ProductType(image),   Byte2401Low(image), BandType(image),
                           FrequencyType(image), KeypadType(image),  DisplayType(image)};
    for (const auto& row : VariantTable) {
        const int wanted[6] = {row.productType,   row.byte2401Low, row.bandType,
                               row.frequencyType, row.keypadType,  row.displayType};
        bool match = true;
        for (int i = 0; i < 6; ++i) match = match && values[i] == wanted[i];
        if (match) return row.code;
    }
    return NoVariant;
}

// An unmatched code gives an empty string unless fallback is set.
std::string DefaultDataFileName(int variantCode, bool fallback) {
    for (const auto& row : VariantTable)
        if (row.code == variantCode) return row.fileName;
    return fallback ? "default640ud.PDX" : "";
}

}  // namespace Model

namespace Version {

int Compare(const CloneImage& image, int a, int b, int c, int d) {
    const int wanted[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        const int field = Bcd(ItemMap::ReadHeaderField(*kVersion[i], image));
        if (field != wanted[i]) return field - wanted[i];
    }
    return 0;
}

std::string Format(const CloneImage& image) {
    char text[32];
    // The raw packed digits are printed in hex without decoding, so 0x10 shows as 10 and agrees
    // with the decimal numbers given to Compare.
    std::snprintf(text, sizeof text, "%X.%02X.%02X.%02X", ItemMap::ReadHeaderField(*kVersion[0], image),
                  ItemMap::ReadHeaderField(*kVersion[1], image),
                  ItemMap::ReadHeaderField(*kVersion[2], image),
                  ItemMap::ReadHeaderField(*kVersion[3], image));
    return text;
}

bool HasFeature_1_9(const CloneImage& image, int index) {
    // Images below 1.9 return here, before the option field is read.
    if (Compare(image, 1, 9, 0, 0) < 0) return false;
    std::uint32_t option = ItemMap::ReadHeaderField(kOptionHigh, image, static_cast<std::uint32_t>(index), 1);
    // 15 is treated the same as 0, so it counts as not set.
    if (option == 15) option = 0;
    return option == 4;
}

bool HasFeatureFlag(const CloneImage& image) {
    return Compare(image, 1, 10, 0, 0) >= 0 && Model::GroupMode(image) == 1;
}

bool HasFeature_1_90(const CloneImage& image) {
    return Compare(image, 1, 90, 0, 0) >= 0 && Model::DisplayType(image) != 0;
}

}  // namespace Version
