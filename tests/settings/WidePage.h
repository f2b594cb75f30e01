#pragma once
// A page with a line of a caption and three controls (a combo box, a check
// box and another combo box) between two ordinary lines: the page takes four
// cells a line, the window sets the controls side by side, and the printout
// gives each control a cell of its own.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "settings/SettingsPage.h"

namespace SettingsTest {

inline constexpr ST_DISPDATA kWideList[] = {{0, "Zero", ""}, {1, "One", ""}, {2, "Two", ""}, {-1, "", ""}};

class WidePage : public Settings::SettingsPage {
  public:
    WidePage() : SettingsPage(901) {}

  protected:
    void Build() override {
        AddCombo(2001, "Alpha", 2101, kWideList, nullptr, nullptr);
        BeginRow(2002, "Row");
        AddCombo(0, {}, 2102, kWideList, nullptr, nullptr);
        AddCheck(2202, "Check");
        AddCombo(0, {}, 2103, kWideList, nullptr, nullptr);
        EndRow();
        AddCheck(2201, "Gamma", 2003, "Last");
        Form().SelectValue(2101, 1);
        Form().SelectValue(2102, 2);
        static constexpr std::uint8_t kAlpha[15]{}, kRow[15]{}, kLast[15]{};
        static constexpr ControlRuleRow kRules[] = {{2001, 0, kAlpha}, {2101, 0, kAlpha}, {2002, 0, kRow},
                                                    {2102, 0, kRow},   {2202, 0, kRow},   {2103, 0, kRow},
                                                    {2003, 0, kLast},  {2201, 0, kLast},  {-1, 0, nullptr}};
        SetRuleRows(kRules);
    }
};

inline std::unique_ptr<Settings::SettingsDialogModel> MakeWide() {
    std::vector<std::unique_ptr<Settings::SettingsPage>> pages;
    pages.push_back(std::make_unique<WidePage>());
    return std::make_unique<Settings::SettingsDialogModel>(Settings::DialogSpec{901, "Wide", "Wide", false},
                                                           std::move(pages));
}

}  // namespace SettingsTest
