/*
 * Builds a one-page form of four lists and a code edit. The lists reach the image through the
 * getters and setters bound in Build, while the code goes through LoadOwn and SaveOwn, which share
 * loadedCode_ to tell whether it changed.
 */
#include "signalling/DtmfAni.h"

#include <cstdint>

#include "image/ItemMap.h"
#include "image/ItemsSignalling.h"
#include "settings/ItemBinding.h"
#include "signalling/DtmfCodeText.h"
#include "signalling/SignallingLists.h"
#include "ui/EditRules.h"

using namespace Settings;
using namespace SignallingLists;

namespace {

constexpr std::uint8_t H = RestrictionState::Hide;
constexpr std::uint8_t kType[15] = {H, H, H, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Empty initialisers fill all 15 entries with 0, the value kType holds from its fourth entry on.
constexpr std::uint8_t kTransmit[15] = {}, kDelay[15] = {}, kSpeed[15] = {}, kCode[15] = {};

// A label and its field share one array, so a state such as Hide applies to both together.
constexpr ControlRuleRow kRules[] = {
    {2003, 0, kType},  {2103, 1, kType},  {2002, 0, kTransmit}, {2102, 1, kTransmit}, {2006, 0, kDelay},
    {2106, 1, kDelay}, {2007, 0, kSpeed}, {2107, 1, kSpeed},    {2008, 0, kCode},     {2301, 1, kCode},
    {-1, 0, nullptr},
};

}  // namespace

std::unique_ptr<SettingsDialogModel> DtmfAniDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<DtmfAniDlg>());
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, false}, std::move(pages));
}

void DtmfAniDlg::Build() {
    SetRuleRows(kRules);
    // One pair is reused for all four lists. Each BindItem must stay directly before its AddCombo,
    // or a list would work on another list's item.
    Getter get;
    Setter set;
    BindItem<ItemMap::GetDtmfAniType, ItemMap::SetDtmfAniType>(get, set);
    AddCombo(2003, "DTMF ANI T&ype", IDC_TYPE, DtmfAniTypeList, get, set);
    BindItem<ItemMap::GetDtmfAniTransmit, ItemMap::SetDtmfAniTransmit>(get, set);
    AddCombo(2002, "DTMF ANI &Transmit", IDC_TRANSMIT, DtmfAniTransmitList, get, set);
    BindItem<ItemMap::GetDtmfAniDelayTime, ItemMap::SetDtmfAniDelayTime>(get, set);
    AddCombo(2006, "DTMF ANI &Delay Time", IDC_DELAY_TIME, DtmfAniDelayTimeList, get, set);
    BindItem<ItemMap::GetDtmfAniSpeed, ItemMap::SetDtmfAniSpeed>(get, set);
    AddCombo(2007, "DTMF ANI &Speed", IDC_SPEED, DtmfAniSpeedList, get, set);
    // Added without a getter or setter, since LoadOwn and SaveOwn move its text.
    AddEdit(2008, "DTMF ANI &Code", {IDC_CODE, DtmfCodeText::MaxDigits, 0, 0, EditKind::Dtmf, 0});
}

void DtmfAniDlg::Left(int controlId) {
    if (controlId == IDC_CODE) Form().SetText(IDC_CODE, EditRules::NormalizeDtmf(Form().Text(IDC_CODE)));
}

void DtmfAniDlg::LoadOwn(const CloneImage& image) {
    loadedCode_ = DtmfCodeText::Load(ItemMap::GetDtmfAniCode, image);
    Form().SetText(IDC_CODE, loadedCode_);
}

void DtmfAniDlg::SaveOwn(CloneImage& image) {
    const std::string code = Form().Text(IDC_CODE);
    // An unchanged text is not packed again, so the stored bytes stay exactly as they were.
    if (code != loadedCode_) DtmfCodeText::Store(ItemMap::SetDtmfAniCode, image, code);
}
