// Every radio-wide settings dialog and every signalling dialog opened on
// every shipped default data file, in each service mode: each shown combo box
// holds a row of its list, each shown number edit a value inside its range,
// and OK without edits changes no byte. (The dialogs' models need no window;
// they live in the window libraries.)
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ImageDiff.h"
#include "image/Modes.h"
#include "image/TestHost.h"
#include "settings/Emergency.h"
#include "settings/FrontPanel.h"
#include "settings/Hardware.h"
#include "settings/KeyFunction.h"
#include "settings/Marketing.h"
#include "settings/Miscellaneous.h"
#include "settings/Password.h"
#include "settings/PowerSaving.h"
#include "settings/ScanSetting.h"
#include "signalling/DtmfAni.h"
#include "signalling/DtmfDialing.h"
#include "signalling/DtmfPage.h"
#include "signalling/FleetLinkAni.h"
#include "signalling/Mdc1200CallList.h"
#include "signalling/Mdc1200Settings.h"
#include "tone/FiveToneCommonDlg.h"
#include "ui/EditRules.h"

namespace {

using namespace Settings;
using SettingsTest::Changes;
using SettingsTest::Diff;

using MakeFn = std::function<std::unique_ptr<SettingsDialogModel>(const CloneImage&)>;
template <class Dlg>
MakeFn Make() {
    return [](const CloneImage&) { return Dlg::MakeDialog(); };
}

const MakeFn kDialogs[] = {
    Make<PowerSavingDlg>(),
    Make<PasswordDlg>(),
    Make<MarketingDlg>(),
    Make<ScanSettingBasicDlg>(),
    Make<FrontPanelDlg>(),
    Make<HardwareDlg>(),
    Make<EmergencyDlg>(),
    Make<MiscellaneousDlg>(),
    [](const CloneImage& image) { return KeyFunctionScreens::MakeDialogFor(image); },
    Make<DtmfDialingDlg>(),
    Make<DtmfAniDlg>(),
    Make<DtmfPageDlg>(),
    Make<FleetLinkAniDlg>(),
    Make<Mdc1200CommonDlg>(),
    Make<Mdc1200SystemDlg>(),
    Make<Mdc1200CallAdvancedDlg>(),
    Make<FiveToneCommonDlg>(),
};

const char* const kFiles[] = {"default610v.PDX", "default610ua.PDX", "default610ud.PDX",
                              "default640v.PDX", "default640ua.PDX", "default640ud.PDX"};

bool IsNumberEdit(const FormControl& c) {
    const bool number = c.spec.kind == EditKind::Decimal || c.spec.kind == EditKind::DecimalNumber ||
                        c.spec.kind == EditKind::Frequency;
    return c.kind == ControlKind::Edit && number && (c.spec.min != 0.0 || c.spec.max != 0.0);
}

class ShippedSettings : public ::testing::TestWithParam<const char*> {
  protected:
    TestHost host;
    const CloneImage image = SettingsTest::DefaultImage(GetParam());
};

TEST_P(ShippedSettings, EveryShownControlHoldsAValueOfItsListOrRange) {
    for (const int mode : {ServiceModes::Normal, ServiceModes::Manufacture}) {
        for (const MakeFn& make : kDialogs) {
            auto dialog = make(image);
            dialog->Open(image, mode);
            for (std::size_t p = 0; p < dialog->PageCount(); ++p) {
                const SettingsForm& form = dialog->Page(p).Form();
                SCOPED_TRACE(testing::Message() << dialog->Spec().caption << " page " << p << " mode " << mode);
                for (const FormControl& c : form.Controls()) {
                    if (!c.visible) continue;
                    // A stored value without a row shows no selection; a box
                    // the user cannot change, or that lists nothing (a choice
                    // switched off), is left out.
                    if (c.kind == ControlKind::Combo && c.enabled && !c.rows.empty()) {
                        EXPECT_NE(c.selection, -1) << c.id << " " << c.caption;
                    }
                    if (!IsNumberEdit(c)) continue;
                    const auto value = EditRules::ParseWholeDouble(c.text);
                    ASSERT_TRUE(value) << c.id << " \"" << c.text << "\"";
                    EXPECT_GE(*value, c.spec.min) << c.id;
                    EXPECT_LE(*value, c.spec.max) << c.id;
                }
            }
            CloneImage confirmed = image;
            ASSERT_TRUE(dialog->Confirm(confirmed)) << dialog->Spec().caption;
            EXPECT_EQ(Diff(image, confirmed), Changes{}) << dialog->Spec().caption << " mode " << mode;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedSettings, ::testing::ValuesIn(kFiles), [](const auto& test) {
    const std::string name = test.param;
    return name.substr(0, name.find('.'));
});

}  // namespace
