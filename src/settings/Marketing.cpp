/*
 * Fills, checks and saves a one-page dialog showing a radio's serial number, programming date and
 * version from the clone image. LoadOwn turns the stored values into text and remembers the serial
 * and version; SaveOwn writes either back only if its text has changed, so an untouched field
 * leaves its bytes alone. Validate has to run before SaveOwn, because it capitalises the serial
 * letter that SaveOwn decodes. A factory step, detected by ShipStep, narrows the page to typing
 * the serial. The custom type code is converted to and from 64 values but never reaches the image.
 */
#include "settings/Marketing.h"

#include <cstdio>
#include <cstdlib>

#include "image/ImageHost.h"
#include "image/ItemsHeader.h"
#include "image/ItemsSystem.h"
#include "language/StringTable.h"
#include "settings/SettingsFlags.h"
#include "ui/EditRules.h"
#include "ui/MessageService.h"

using namespace Settings;

namespace {

// clang-format off
constexpr PageControlSpec kSpecs[] = {
    {MarketingDlg::IDC_SERIAL, 8, 0, 0, EditKind::SerialNumber, 0},
    {2302, 8, 0, 0, EditKind::Hex, 0}, {2303, 8, 0, 0, EditKind::Hex, 0}, {2304, 8, 0, 0, EditKind::Hex, 0},
    {2305, 8, 0, 0, EditKind::Hex, 0}, {2306, 8, 0, 0, EditKind::Hex, 0}, {2307, 8, 0, 0, EditKind::Hex, 0},
    {2308, 8, 0, 0, EditKind::Hex, 0}, {2309, 8, 0, 0, EditKind::Hex, 0},
    // The date is shown as "20YY/MM/DD" and never stored: ten characters.
    {MarketingDlg::IDC_DATE, 10, 0, 0, EditKind::Any, 0},
    {MarketingDlg::IDC_VERSION, 5, 0, 99.99, EditKind::DecimalNumber, 0},
};
// The texts the dialog shows but never stores.
constexpr PageControlSpec kShownOnly[] = {
    {MarketingDlg::IDC_MODEL_CODE, 2, 0, 0, EditKind::Any, 0},
    {MarketingDlg::IDC_FCC_NARROW, 10, 0, 0, EditKind::Any, 0},
    {MarketingDlg::IDC_MARKET, 3, 0, 0, EditKind::Any, 0},
};
// clang-format on

constexpr ST_DISPDATA kModelCodes[] = {{1049, "4P", ""}, {1050, "4Q", ""}, {516, "24", ""},
                                       {517, "25", ""},  {518, "26", ""},  {519, "27", ""}};

// The same states in every variant and mode; one array per printed line.
constexpr std::uint8_t H = RestrictionState::Hide, D = RestrictionState::Disable;
constexpr std::uint8_t kShown[15] = {};
constexpr std::uint8_t kHidden[4][15] = {
    {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H},
    {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H},
    {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H},
    {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H},
};
constexpr std::uint8_t kDisabled[2][15] = {
    {D, D, D, D, D, D, D, D, D, D, D, D, D, D, D},
    {D, D, D, D, D, D, D, D, D, D, D, D, D, D, D},
};
// The -1 row must stay last, as AfterRules walks the table up to it. Controls 2006 and 2313 have
// no row; LoadOwn shows or hides them from the image.
constexpr ControlRuleRow kRules[] = {
    {2001, 0, kShown},       {2312, 1, kShown},       {2301, 1, kShown},       {2005, 0, kHidden[0]},
    {2201, 1, kHidden[0]},   {2002, 0, kHidden[1]},   {2302, 1, kHidden[1]},   {2303, 1, kHidden[1]},
    {2304, 1, kHidden[1]},   {2305, 1, kHidden[1]},   {2306, 1, kHidden[1]},   {2307, 1, kHidden[1]},
    {2308, 1, kHidden[1]},   {2309, 1, kHidden[1]},   {1101, 0, kHidden[1]},   {1102, 0, kHidden[1]},
    {1103, 0, kHidden[1]},   {1104, 0, kHidden[1]},   {1105, 0, kHidden[1]},   {1106, 0, kHidden[1]},
    {2401, 1, kHidden[2]},   {2003, 0, kDisabled[0]}, {2310, 1, kDisabled[0]}, {2004, 0, kDisabled[1]},
    {2311, 1, kDisabled[1]}, {2007, 0, kHidden[3]},   {2314, 1, kHidden[3]},   {-1, 0, nullptr},
};

constexpr std::size_t kBlock8 = CloneImage::BlockOffset(8);

// The serial letters B-N, Q, R, S by code 0-15.
char SerialLetter(std::uint32_t code) {
    // Skips O and P: code 12 is 'N', 13 becomes 'B' + 15 = 'Q' and 15 becomes 'S'. SaveOwn holds
    // the inverse, so the two must change together.
    return static_cast<char>(code <= 12 ? 'B' + code : 'B' + code + 2);
}

bool ParseHex(const std::string& text, std::uint32_t& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = static_cast<std::uint32_t>(std::strtoul(text.c_str(), &end, 16));
    // The text counts only if strtoul stopped at its end: "1G" fails, although value has already
    // been set to 1.
    return end && *end == '\0';
}

// A whole text that is a decimal number, in hundredths.
bool ParseHundredths(const std::string& text, long& hundredths) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0' || value < 0 || value > 99.99) return false;
    // Adding 0.5 rounds to the nearest hundredth: 1.15 * 100 comes out just under 115 in binary
    // floating point and would otherwise be cut to 114.
    hundredths = static_cast<long>(value * 100 + 0.5);
    return true;
}

}  // namespace

std::unique_ptr<SettingsDialogModel> MarketingDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<MarketingDlg>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, false}, std::move(pages));
}

// Takes the highest nibble first, so 0x00250131 gives 250131. Nibbles above 9 are not refused but
// carry into the next place: 0xFF gives 15 * 10 + 15 = 165.
std::uint32_t MarketingDlg::BcdToInt(std::uint32_t bcd) {
    std::uint32_t value = 0;
    for (int shift = 28; shift >= 0; shift -= 4) value = value * 10 + ((bcd >> shift) & 0xF);
    return value;
}

std::uint32_t MarketingDlg::IntToBcd(std::uint32_t value) {
    std::uint32_t bcd = 0;
    // Puts the lowest decimal digit in the lowest nibble: 57 gives 7, then 5 << 4, hence 0x57.
    // Zero skips the loop and gives 0; digits beyond the eighth are dropped.
    for (int shift = 0; value && shift < 32; shift += 4, value /= 10) bcd |= (value % 10) << shift;
    return bcd;
}

bool MarketingDlg::IsValidBcd(std::uint32_t bcd) {
    for (int shift = 0; shift < 32; shift += 4)
        if (((bcd >> shift) & 0xF) > 9) return false;
    return true;
}

std::string MarketingDlg::SerialText(const CloneImage& image) {
    char text[32];
    std::snprintf(text, sizeof text, "%X%c%02X%04X", ItemMap::GetSerialNumber1(image),
                  SerialLetter(ItemMap::GetSerialNumber2(image)), ItemMap::GetSerialNumber3(image),
                  ItemMap::GetSerialNumber4(image));
    return text;
}

std::string MarketingDlg::ModelCodeText(const CloneImage& image) {
    const auto code = static_cast<std::int32_t>(ItemMap::GetSerialNumberWord(image));
    for (const auto& row : kModelCodes)
        if (row.value == code) return row.text;
    return "**";
}

void MarketingDlg::Build() {
    SetRuleRows(kRules);
    // The specs are addressed by position: in kSpecs, 0 is the serial, 1 to 8 the custom code
    // fields 2302 to 2309, 9 the date and 10 the version. Inserting a row there shifts the ones
    // after it.
    AddEdit(2001, "&Serial Number", kShownOnly[0]);
    AddEdit(0, {}, kSpecs[0]);
    AddEdit(2003, "&Programmed Date", kSpecs[9]);
    AddEdit(2004, "Programmed PX &Version", kSpecs[10]);
    AddCheck(IDC_SERIAL_WRITE, {}, 2005, "Serial &Write Check");
    AddEdit(2007, "&Marketing", kShownOnly[2]);
    AddEdit(2002, "&Custom Type Code", kSpecs[1]);
    for (int i = 2; i <= 8; ++i) AddEdit(0, {}, kSpecs[i]);
    for (int id = 1101; id <= 1106; ++id) Form().Add(id, ControlKind::Label, "-");
    AddButton(IDC_EDIT_CUSTOM, "&Edit");
    AddEdit(IDC_FCC_LABEL, "&FCC Narrow", kShownOnly[1]);
}

void MarketingDlg::LoadOwn(const CloneImage& image) {
    loadedSerial_ = SerialText(image);
    Form().SetText(IDC_SERIAL, loadedSerial_);
    Form().SetText(IDC_MODEL_CODE, ModelCodeText(image));

    const std::uint32_t date = (std::uint32_t{image[kBlock8 + 0x100]} << 16) |
                               (std::uint32_t{image[kBlock8 + 0x101]} << 8) | image[kBlock8 + 0x102];
    // The bytes 0x25, 0x01, 0x31 become 250131 and then "2025/01/31". They are not checked for
    // BCD, but the remainders hold each part to two digits: three 0xFF bytes give 1666665 and
    // "2066/66/65", still ten characters.
    const std::uint32_t v = BcdToInt(date);
    char text[32];
    std::snprintf(text, sizeof text, "20%02u/%02u/%02u", v / 10000 % 100, (v % 10000) / 100, v % 100);
    Form().SetText(IDC_DATE, text);

    // Version bytes that are not BCD have no number to show.
    const std::uint8_t whole = image[kBlock8 + 0x103], hundredths = image[kBlock8 + 0x104];
    if (IsValidBcd(whole) && IsValidBcd(hundredths)) {
        std::snprintf(text, sizeof text, "%.2f", (BcdToInt(whole) * 100 + BcdToInt(hundredths)) / 100.0);
        loadedVersion_ = text;
    } else {
        // An empty loaded text equals the empty field, so SaveOwn leaves the non-BCD bytes as they
        // are unless a number is typed.
        loadedVersion_.clear();
        Form().MarkInvalid(IDC_VERSION);
    }
    Form().SetText(IDC_VERSION, loadedVersion_);

    const bool narrow = image[kBlock8 + 0x105] == 0;
    Form().SetText(IDC_FCC_NARROW, "Correspond");
    Form().Show(IDC_FCC_NARROW, narrow);
    Form().Show(IDC_FCC_LABEL, narrow);
    Form().SetText(IDC_MARKET, "USA");
    Form().SetChecked(IDC_SERIAL_WRITE, Choices().serialWriteCheck);
}

bool MarketingDlg::ShipStep() const {
    return !Printing() && Host().AppMode() == 4 && SerialStepFlag() == 1;
}

void MarketingDlg::AfterRules() {
    // Nothing typed there could be kept: they show, and take no keys or focus.
    for (const PageControlSpec& shown : kShownOnly) Form().Enable(static_cast<int>(shown.controlId), false);
    if (ShipStep()) {
        // The factory only types the serial number.
        for (const ControlRuleRow* row = kRules; row->controlId != -1; ++row)
            if (row->controlId != 2001 && row->controlId != IDC_SERIAL && row->controlId != IDC_MODEL_CODE)
                Form().Show(row->controlId, false);
        // The loaded number is cleared so that typing starts from nothing and Edited confirms at
        // the eighth character. The early return leaves the enabled state alone, as the check box
        // that governs it was just hidden.
        Form().SetText(IDC_SERIAL, {});
        return;
    }
    Form().Enable(IDC_SERIAL, Form().Checked(IDC_SERIAL_WRITE));
}

// Ignored in the factory step, where the hidden check box must not lock the serial field.
void MarketingDlg::Changed(int controlId) {
    if (controlId == IDC_SERIAL_WRITE && !ShipStep())
        Form().Enable(IDC_SERIAL, Form().Checked(IDC_SERIAL_WRITE));
}

// In the factory step a complete serial number confirms the dialog.
void MarketingDlg::Edited(int controlId) {
    if (controlId == IDC_SERIAL && ShipStep() && Form().Text(IDC_SERIAL).size() == 8) Form().RequestConfirm();
}

// A serial number is checked only while it can be typed: a blank image's
// stored "FSFFFFFF" does not block OK when nobody may change it.
bool MarketingDlg::Validate() {
    if (!Form().IsEnabled(IDC_SERIAL) || !Form().IsVisible(IDC_SERIAL)) return true;
    // The serial letter counts in either case and is stored as a capital.
    std::string serial = Form().Text(IDC_SERIAL);
    // The capital goes back to the field because SaveOwn reads it again and counts the letter from
    // 'B': a lowercase 'q' would give 47 there and the serial would not be stored.
    if (serial.size() > 1 && serial[1] >= 'a' && serial[1] <= 'z') {
        serial[1] = static_cast<char>(serial[1] - 'a' + 'A');
        Form().SetText(IDC_SERIAL, serial);
    }
    if (EditRules::IsValidSerialNumber(serial)) return true;
    // This message is never translated.
    ShowMessage(BuiltinText(RidInvalidSerial), "Error", MsgStyle::Ok | MsgStyle::IconError);
    Form().SetText(IDC_SERIAL, {});
    Form().RequestFocus(IDC_SERIAL);
    return false;
}

void MarketingDlg::SaveOwn(CloneImage& image) {
    const std::string serial = Form().Text(IDC_SERIAL);
    // The exact length makes the fixed positions below valid, and the enabled and visible tests
    // match those in Validate, so a serial it passed over unchecked is not written.
    if (Form().IsEnabled(IDC_SERIAL) && Form().IsVisible(IDC_SERIAL) && serial.size() == 8 &&
        serial != loadedSerial_) {
        std::uint32_t d1 = 0, d3 = 0, d4 = 0;
        int code = serial[1] - 'B';
        // Closes the gap left by O and P: 'Q' to 'S' lie 15 to 17 letters past 'B' and become
        // codes 13 to 15.
        if (code >= 15 && code <= 17) code -= 2;
        // All parts are parsed and tested before the first write, so a bad digit leaves the stored
        // serial whole. Parsing as hexadecimal yields BCD directly: "4567" becomes 0x4567, and
        // IsValidBcd turns away A to F.
        if (ParseHex(serial.substr(0, 1), d1) && ParseHex(serial.substr(2, 2), d3) &&
            ParseHex(serial.substr(4, 4), d4) && IsValidBcd(d1) && IsValidBcd(d3) && IsValidBcd(d4) &&
            code >= 0 && code <= 15) {
            const auto c = static_cast<std::uint32_t>(code);
            ItemMap::SetSerialPart1(image, d1);
            ItemMap::SetSerialPart2(image, c);
            ItemMap::SetSerialPart3(image, d3);
            ItemMap::SetSerialPart4(image, d4);
            ItemMap::SetSerialNumber1(image, d1);
            ItemMap::SetSerialNumber2(image, c);
            ItemMap::SetSerialNumber3(image, d3);
            ItemMap::SetSerialNumber4(image, d4);
        }
    }
    long hundredths = 0;
    const std::string version = Form().Text(IDC_VERSION);
    if (version != loadedVersion_ && ParseHundredths(version, hundredths)) {
        // A typed 5.07 arrives as 507 and is stored as 0x05 and 0x07, the form LoadOwn reads.
        image[kBlock8 + 0x103] =
            static_cast<std::uint8_t>(IntToBcd(static_cast<std::uint32_t>(hundredths / 100)));
        image[kBlock8 + 0x104] =
            static_cast<std::uint8_t>(IntToBcd(static_cast<std::uint32_t>(hundredths % 100)));
    }
    Choices().serialWriteCheck = Form().Checked(IDC_SERIAL_WRITE);
}

std::array<std::uint8_t, 64> MarketingDlg::ReadCustomCode() const {
    std::array<std::uint8_t, 64> values{};
    for (int r = 0; r < 8; ++r) {
        std::string field = Form().Text(IDC_CUSTOM_FIRST + r);
        // Short fields are padded on the left, so "1A" reads as "0000001A" and the eight reads
        // below stay in bounds.
        if (field.size() < 8) field.insert(0, 8 - field.size(), '0');
        // Restarts at 0 for each field, so a stray first character reads as 0; "12G45678" gives 1,
        // 2, 2, 4, 5, 6, 7, 8.
        std::uint8_t previous = 0;
        for (int k = 0; k < 8; ++k) {
            const char c = field[k];
            std::uint8_t value = previous;  // any other character repeats the one before
            if (c >= '0' && c <= '9') value = static_cast<std::uint8_t>(c - '0');
            if (c >= 'A' && c <= 'F') value = static_cast<std::uint8_t>(c - 'A' + 10);
            if (c >= 'a' && c <= 'f') value = static_cast<std::uint8_t>(c - 'a' + 10);
            values[8 * r + k] = previous = value;
        }
    }
    return values;
}

void MarketingDlg::WriteCustomCode(const std::array<std::uint8_t, 64>& values) {
    for (int r = 0; r < 8; ++r) {
        std::string field;
        for (int k = 0; k < 8; ++k) {
            const std::uint8_t v = values[8 * r + k];
            // Values above 15 have no single hexadecimal digit and are written as '0', so
            // ReadCustomCode does not return them.
            field += v <= 9 ? static_cast<char>('0' + v) : v <= 15 ? static_cast<char>('A' + v - 10) : '0';
        }
        Form().SetText(IDC_CUSTOM_FIRST + r, field);
    }
}
