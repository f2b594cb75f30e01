/*
 * Lets the user switch the programming password on or off and edit its six hexadecimal digits. The
 * digits are joined into one text on loading and split again on saving. Whether the digits field
 * is enabled is the state the methods share: AfterLoad and Changed set it from the on/off combo,
 * and Validate and SaveOwn read it to decide if the digits count. SaveOwn writes only what differs
 * from the loaded values.
 */
#include "settings/Password.h"

#include <cstdio>

#include "image/ImageHost.h"
#include "image/ItemsSystem.h"

using namespace Settings;

namespace {

// The stored flag is inverted, 0 for on and 1 for off, matching DisableOneEnableZeroList.
constexpr std::int32_t kEnable = 0, kDisable = 1;
constexpr PageControlSpec kDigitsSpec{PasswordPage2::IDC_DIGITS, 6, 0, 1, EditKind::Hex, 0};

constexpr std::uint8_t kShown[2][15] = {};
constexpr ControlRuleRow kRules[] = {
    {2001, 0, kShown[0]}, {2101, 1, kShown[0]}, {2002, 0, kShown[1]}, {2302, 1, kShown[1]}, {-1, 0, nullptr},
};

// The six digit items, most significant first.
using DigitGet = std::uint32_t (*)(const CloneImage&);
using DigitSet = int (*)(CloneImage&, std::uint32_t);
// Entry i belongs to character i of the text, so this table and kSetDigit must keep the same
// order.
constexpr DigitGet kGetDigit[6] = {
    ItemMap::GetProgrammingPasswordDigit1, ItemMap::GetProgrammingPasswordDigit2,
    ItemMap::GetProgrammingPasswordDigit3, ItemMap::GetProgrammingPasswordDigit4,
    ItemMap::GetProgrammingPasswordDigit5, ItemMap::GetProgrammingPasswordDigit6};
constexpr DigitSet kSetDigit[6] = {
    ItemMap::SetProgrammingPasswordDigit1, ItemMap::SetProgrammingPasswordDigit2,
    ItemMap::SetProgrammingPasswordDigit3, ItemMap::SetProgrammingPasswordDigit4,
    ItemMap::SetProgrammingPasswordDigit5, ItemMap::SetProgrammingPasswordDigit6};

// Accepts both cases, so 'b' and 'B' give 11. Callers must rule out -1 before using the result as
// a digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::unique_ptr<SettingsDialogModel> PasswordDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<PasswordPage2>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, true}, std::move(pages));
}

bool PasswordPage2::IsValidPassword(std::string_view text) {
    if (text.size() != 6) return false;
    for (const char c : text)
        if (HexValue(c) < 0) return false;
    return true;
}

void PasswordPage2::Build() {
    SetRuleRows(kRules);
    // The on/off item is saved by SaveOwn: turning the password on also
    // allows radio-to-radio cloning.
    AddCombo(
        2001, "Programming Password", IDC_ON_OFF, DisableOneEnableZeroList,
        [](const CloneImage& image) {
            return static_cast<std::int32_t>(ItemMap::GetProgrammingPasswordOn(image));
        },
        nullptr);
    AddEdit(2002, "Programming Password Edit", kDigitsSpec);
}

void PasswordPage2::LoadOwn(const CloneImage& image) {
    std::string digits;
    for (const DigitGet get : kGetDigit) {
        char text[4];
        // The mask keeps one hexadecimal digit per item, so the text is six characters long
        // whatever the bytes hold: 0x1B gives "B".
        std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(get(image) & 0xF));
        digits += text;
    }
    loadedDigits_ = digits;
    Form().SetText(IDC_DIGITS, digits);
}

// The digits are editable only while the password is on; the stored digits
// stay visible either way.
void PasswordPage2::AfterLoad() {
    Form().Enable(IDC_DIGITS, Form().Value(IDC_ON_OFF) == kEnable);
}

void PasswordPage2::Changed(int controlId) {
    if (controlId != IDC_ON_OFF) return;
    const std::int32_t value = Form().Value(IDC_ON_OFF);
    // Without a selection the digits field keeps its state, whereas AfterLoad disables it in that
    // case.
    if (value == -1) return;
    const bool on = value == kEnable;
    // A radio with a password cannot be read without it: say so each time
    // it is switched on.
    if (on && !Form().IsEnabled(IDC_DIGITS))
        ShowRidMessage(RidWarning, {}, MsgStyle::Ok | MsgStyle::IconWarning);
    // Must follow the test above, which reads the field's old state to warn only on a change from
    // off to on.
    Form().Enable(IDC_DIGITS, on);
}

bool PasswordPage2::Validate() {
    // With the password off, the digits are not checked, so an incomplete text does not block OK.
    if (!Form().IsEnabled(IDC_DIGITS) || IsValidPassword(Form().Text(IDC_DIGITS))) return true;
    ShowRidMessage(RidSixDigits, {}, MsgStyle::Ok | MsgStyle::IconWarning);
    Form().RequestFocus(IDC_DIGITS);
    return false;
}

void PasswordPage2::SaveOwn(CloneImage& image) {
    const std::string digits = Form().Text(IDC_DIGITS);
    bool written = false;
    if (Form().IsEnabled(IDC_DIGITS) && IsValidPassword(digits) && digits != loadedDigits_) {
        // The validity test above guarantees six characters and no -1. "0A1F3C" is stored as 0,
        // 10, 1, 15, 3 and 12.
        for (std::size_t i = 0; i < 6; ++i)
            kSetDigit[i](image, static_cast<std::uint32_t>(HexValue(digits[i])));
        written = true;
    }
    if (Form().IsEnabled(IDC_ON_OFF)) {
        const std::int32_t old = LoadedValue(IDC_ON_OFF);
        const std::int32_t value = Form().Value(IDC_ON_OFF);
        // An empty combo or an unchanged choice leaves the stored flag alone.
        if (value != -1 && value != old) {
            ItemMap::SetProgrammingPasswordOn(image, static_cast<std::uint32_t>(value));
            if (old == kDisable && value == kEnable) ItemMap::SetRadioToRadioClone(image, 1);
        }
    }
    // The message comes after both writes and shows the digits in upper case, so "0a1f3c" appears
    // as "0A1F3C".
    if (written) {
        std::string upper;
        for (const char c : digits) upper += static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
        ShowRidMessage(RidConfirmation, upper, MsgStyle::Ok | MsgStyle::IconInformation);
    }
}
