/*
 * Supplies the print machinery with the main information screen as caption and value pairs,
 * without any window. The constructor gives PrintableScreen a fixed list of control ids and a
 * rules object; ControlForPrint then answers for one id at a time, with captions looked up in the
 * current language and values produced by the MainInfo text functions. The destination pair
 * carries state 5, which the rules object settles by running the pane's own rules. The screen and
 * its rules object both hold the image by reference, so the image must outlive them.
 */
#include "app/MainInfoPrint.h"

#include <algorithm>

#include "app/MainInfoDlg.h"
#include "image/ImageHost.h"
#include "language/Language.h"
#include "ui/Restriction.h"

namespace {

// One state table per caption and value pair, so that each pair prints as
// one row; the destination shows as the pane shows it (state 5).
constexpr std::uint8_t kSerial[15] = {};
constexpr std::uint8_t kBand[15] = {};
constexpr std::uint8_t kProduct[15] = {};
constexpr std::uint8_t kFirmware[15] = {};
constexpr std::uint8_t kChannel[15] = {};
constexpr std::uint8_t kDestination[15] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

// The row with id -1 and no state table closes the list, so new pairs go before it. An id added
// here also needs an entry in kCaptions or a case in ControlForPrint, which otherwise gives an
// empty control for it.
constexpr ControlRuleRow kPrintRows[] = {
    {MainInfoDlg::IDC_SERIAL_CAPTION, 0, kSerial},
    {MainInfoDlg::IDC_SERIAL, 0, kSerial},
    {MainInfoDlg::IDC_BAND_CAPTION, 0, kBand},
    {MainInfoDlg::IDC_BAND, 0, kBand},
    {MainInfoDlg::IDC_PRODUCT_CAPTION, 0, kProduct},
    {MainInfoDlg::IDC_PRODUCT, 0, kProduct},
    {MainInfoDlg::IDC_FIRMWARE_CAPTION, 0, kFirmware},
    {MainInfoDlg::IDC_FIRMWARE_TEXT, 0, kFirmware},
    {MainInfoDlg::IDC_CHANNEL_CAPTION, 0, kChannel},
    {MainInfoDlg::IDC_CHANNEL, 0, kChannel},
    {MainInfoDlg::IDC_DESTINATION_CAPTION, 1, kDestination},
    {MainInfoDlg::IDC_DESTINATION, 1, kDestination},
    {-1, 0, nullptr},
};

// The captions of template 101, without their leading blank.
struct Caption {
    int id;
    const char* text;
};
constexpr Caption kCaptions[] = {
    {MainInfoDlg::IDC_SERIAL_CAPTION, "Serial No."},
    {MainInfoDlg::IDC_BAND_CAPTION, "Freq. Band"},
    {MainInfoDlg::IDC_PRODUCT_CAPTION, "Product Type"},
    {MainInfoDlg::IDC_FIRMWARE_CAPTION, "FW Version"},
    {MainInfoDlg::IDC_CHANNEL_CAPTION, "Radio Channel"},
    {MainInfoDlg::IDC_DESTINATION_CAPTION, "Destination"},
};

// State 5 of the destination: shown as the pane's rules show it.
class MainInfoPrintRules : public RestrictionRules {
  public:
    explicit MainInfoPrintRules(const CloneImage& image) : image_(image) {}
    // Runs the pane's rules anew on each call, with the service mode of that moment, and picks out
    // the row for this control. A control the rules do not list counts as hidden.
    int CheckControlUnconditional(int controlId) override {
        for (const MainInfo::ControlShow& show : MainInfo::PaneRules(image_, Host().ServiceMode()))
            if (show.controlId == controlId) return show.shown ? 1 : 0;
        return 0;
    }

  private:
    const CloneImage& image_;
};

// Cuts leading blanks and keeps trailing ones: "  AB " becomes "AB ". Text made of blanks alone
// needs its own answer, because substr(npos) would throw.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

// The base class is built before image_, so the rules object has to take the parameter and not the
// member.
MainInfoPrint::MainInfoPrint(const CloneImage& image)
    : PrintableScreen(MainInfoDlg::IDD, kPrintRows, new MainInfoPrintRules(image)), image_(image) {}

std::string MainInfoPrint::WindowText() const {
    return "Main Information";
}

// Captions are tried first and values after them. The pane's firmware edit has no case here: the
// version prints under the text control's id, read from the image in every mode.
PrintControl MainInfoPrint::ControlForPrint(int controlId) const {
    for (const Caption& caption : kCaptions)
        if (caption.id == controlId)
            return {true, false, false,
                    Trimmed(TextByRid(MakeRID(0, MainInfoDlg::IDD, controlId), caption.text))};
    std::string value;
    switch (controlId) {
        case MainInfoDlg::IDC_SERIAL:
            value = MainInfo::SerialNumberText(image_);
            break;
        case MainInfoDlg::IDC_BAND:
            value = MainInfo::BandText(image_);
            break;
        case MainInfoDlg::IDC_PRODUCT:
            value = MainInfo::ProductTypeText(image_);
            break;
        case MainInfoDlg::IDC_FIRMWARE_TEXT:
            value = MainInfo::FirmwareText(image_);
            break;
        case MainInfoDlg::IDC_CHANNEL:
            value = MainInfo::ChannelText(image_);
            break;
        case MainInfoDlg::IDC_DESTINATION:
            value = MainInfo::DestinationText(image_);
            break;
        default:
            return {};
    }
    return {true, false, false, Trimmed(value)};
}
