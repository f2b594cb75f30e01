// The pages of a settings dialog under tabs: a page other than the first is
// built as its tab is first chosen, then shows what the model holds by then
// (translated, known to the help, its captions aligned) and writes nothing
// unless edited; a larger page grows the dialog, which never shrinks.
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/stattext.h>

#include <fstream>
#include <vector>

#include "language/Language.h"
#include "ui/ScreenTranslation.h"
#include "ui/UiHooks.h"

#include "SettingsWinFixture.h"
#include "WidePage.h"

using namespace Settings;
using namespace SettingsTest;

namespace {

// The bytes the second page's controls are bound to.
constexpr std::size_t kModeAt = 0x2000, kLevelAt = 0x2001, kFlagAt = 0x2002;

Getter ByteAt(std::size_t at) {
    return [at](const CloneImage& image) { return std::int32_t{image.data()[at]}; };
}
Setter SetByteAt(std::size_t at) {
    return [at](CloneImage& image, std::int32_t value) { image.data()[at] = static_cast<std::uint8_t>(value); };
}

// Bound to the image; its second list opens disabled.
class BoundPage : public SettingsPage {
  public:
    static constexpr int Mode = 2111, Level = 2112, Flag = 2211;
    BoundPage() : SettingsPage(904, "Bound") {}

  protected:
    void Build() override {
        AddCombo(2011, "Mode", Mode, kWideList, ByteAt(kModeAt), SetByteAt(kModeAt));
        AddCombo(2012, "A caption far longer than the first", Level, kWideList, ByteAt(kLevelAt),
                 SetByteAt(kLevelAt));
        AddCheck(Flag, "Flag", ByteAt(kFlagAt), SetByteAt(kFlagAt), 1, 0);
    }
    void AfterLoad() override { Form().Enable(Level, false); }
};

// Its check box picks a row of the bound page's first list and enables its
// second one.
class LeadPage : public SettingsPage {
  public:
    static constexpr int Link = 2201;
    explicit LeadPage(BoundPage*& bound) : SettingsPage(903, "Lead"), bound_(bound) {}
    void Changed(int controlId) override {
        if (controlId != Link || !bound_) return;
        bound_->Form().SelectValue(BoundPage::Mode, 2);
        bound_->Form().Enable(BoundPage::Level, true);
    }

  protected:
    void Build() override { AddCheck(Link, "Link", 2002, "Lead"); }

  private:
    BoundPage*& bound_;
};

std::unique_ptr<SettingsDialogModel> MakeLinked() {
    static BoundPage* bound = nullptr;
    auto second = std::make_unique<BoundPage>();
    bound = second.get();
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<LeadPage>(bound));
    pages.push_back(std::move(second));
    return std::make_unique<SettingsDialogModel>(DialogSpec{905, "Linked", "Linked", true}, std::move(pages));
}

// One short line, or twelve lines with a long caption.
class SizedPage : public SettingsPage {
  public:
    SizedPage(bool large) : SettingsPage(906), large_(large) {}

  protected:
    void Build() override {
        if (!large_) {
            AddCombo(2001, "Small", 2101, kWideList, nullptr, nullptr);
            return;
        }
        AddCombo(2001, "A caption of the larger page, far longer than any other", 2101, kWideList, nullptr,
                 nullptr);
        for (int i = 1; i < 12; ++i)
            AddCombo(2001 + i, "Line " + std::to_string(i + 1), 2101 + i, kWideList, nullptr, nullptr);
    }

  private:
    bool large_;
};

bool g_resizable = false, g_largeFirst = false;
std::unique_ptr<SettingsDialogModel> MakeSized() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    pages.push_back(std::make_unique<SizedPage>(g_largeFirst));
    pages.push_back(std::make_unique<SizedPage>(!g_largeFirst));
    return std::make_unique<SettingsDialogModel>(DialogSpec{906, "Sized", "Sized", true, g_resizable},
                                                 std::move(pages));
}

bool Built(SettingsDlg* dialog, std::size_t page) {
    return !dialog->Tabs()->GetPage(page)->GetChildren().empty();
}

// Every shown control of a page lies inside the page at no less than its
// smallest size.
void ExpectNotSqueezed(SettingsDlg* dialog, std::size_t page) {
    wxWindow* panel = dialog->Tabs()->GetPage(page);
    const wxRect inside(panel->GetScreenPosition(), panel->GetClientSize());
    for (wxWindow* child : panel->GetChildren()) {
        if (!child->IsShown()) continue;
        EXPECT_TRUE(inside.Contains(child->GetScreenRect())) << child->GetId() << " sticks out of the page";
        const wxSize least = child->GetEffectiveMinSize();
        EXPECT_GE(child->GetSize().x, least.x) << child->GetId() << " squeezed";
        EXPECT_GE(child->GetSize().y, least.y) << child->GetId() << " squeezed";
    }
    const wxRect client(dialog->GetScreenPosition(), dialog->GetClientSize());
    EXPECT_TRUE(client.Contains(panel->GetScreenRect())) << "the page sticks out of the dialog";
}

}  // namespace

// The second page is built as its tab is clicked: its controls show the
// image's values and the page's opening rules, translated under the page's
// template and known to the help; OK after only looking writes nothing.
TEST_F(SettingsWin, ALaterPageIsBuiltAsItsTabIsClickedAndShowsTheModel) {
    TempDir dir;
    const std::string file = dir / "de.xml";
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<Language xml:lang="de">
  <Dialog904>
    <RID_9042011><base>Mode</base><string>Betriebsart</string></RID_9042011>
  </Dialog904>
</Language>
)";
    ScreenTranslation::InstallLanguageServices();
    ASSERT_TRUE(Lang::LoadLanguage(file));
    auto& hooks = UiHooks::Current();
    const UiHooks::Hooks saved = hooks;
    std::vector<int> asked;
    hooks.hasHelpTopic = [](int) { return true; };
    hooks.openHelp = [&asked](wxWindow*, int rid) { asked.push_back(rid); };

    document.data()[kModeAt] = 1;
    document.data()[kLevelAt] = 2;
    document.data()[kFlagAt] = 1;
    const CloneImage before = document;
    Open(&MakeLinked);
    EXPECT_FALSE(Built(dialog, 1)) << "the second page was built as the dialog opened";
    ClickTab(1);
    ASSERT_TRUE(Built(dialog, 1));
    auto* mode = dynamic_cast<wxItemContainerImmutable*>(dialog->Tabs()->GetPage(1)->FindWindow(BoundPage::Mode));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->GetStringSelection(), "One");
    auto* level = dynamic_cast<wxItemContainerImmutable*>(Control(BoundPage::Level, 1));
    EXPECT_EQ(level->GetStringSelection(), "Two");
    EXPECT_FALSE(Control(BoundPage::Level, 1)->IsEnabled());
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(Control(BoundPage::Flag, 1))->GetValue());
    EXPECT_EQ(Control(2011, 1)->GetLabel(), "Betriebsart");
    EXPECT_EQ(Control(BoundPage::Mode, 1)->GetScreenPosition().x,
              Control(BoundPage::Level, 1)->GetScreenPosition().x)
        << "the captions of the page were not aligned";
    ExpectNotSqueezed(dialog, 1);
    // Tab leads from the tabs to the page's first list, not to the page itself.
    ASSERT_TRUE(Focus(dialog->Tabs()));
    Key(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), Control(BoundPage::Mode, 1));
    Key(WXK_F1);
    EXPECT_EQ(asked, (std::vector<int>{MakeRID(0, 904, BoundPage::Mode)}));
    hooks = saved;

    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(Diff(before, document), Changes{});
    Lang::LoadLanguage({});
}

// What the first page changed on a page not built yet shows when it is
// built, and OK writes it.
TEST_F(SettingsWin, ALaterPageShowsWhatAnotherPageChangedBeforeItWasBuilt) {
    document.data()[kModeAt] = 1;
    document.data()[kLevelAt] = 2;
    const CloneImage before = document;
    Open(&MakeLinked);
    Click(dialog->Tabs()->GetPage(0)->FindWindow(LeadPage::Link));
    ASSERT_FALSE(Built(dialog, 1));
    ClickTab(1);
    auto* mode = dynamic_cast<wxItemContainerImmutable*>(dialog->Tabs()->GetPage(1)->FindWindow(BoundPage::Mode));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->GetStringSelection(), "Two");
    EXPECT_TRUE(Control(BoundPage::Level, 1)->IsEnabled());
    ClickOk();
    ASSERT_EQ(Finish(), wxID_OK);
    EXPECT_EQ(Diff(before, document), (Changes{{kModeAt, 2}}));
}

// A larger later page grows the dialog to fit it, fixed or resizable; a
// smaller one leaves it as it is. Going back to a smaller page, or asking
// for a size smaller than the larger page, never shrinks it below that.
TEST_F(SettingsWin, ALargerLaterPageGrowsTheDialogWhichNeverShrinks) {
    struct Case {
        bool resizable, largeFirst;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "resizable " << c.resizable << ", larger first " << c.largeFirst);
        g_resizable = c.resizable;
        g_largeFirst = c.largeFirst;
        Open(&MakeSized);
        const wxSize opened = dialog->GetSize();
        ClickTab(1);
        ASSERT_TRUE(RealInput::WaitFor([&] { return dialog->GetSize() != opened || c.largeFirst; }));
        Settle();
        const wxSize large = dialog->GetSize();
        if (c.largeFirst) {
            EXPECT_EQ(large, opened) << "a smaller page changed the size";
        } else {
            EXPECT_GT(large.x, opened.x);
            EXPECT_GT(large.y, opened.y);
        }
        const std::size_t larger = c.largeFirst ? 0 : 1;
        ExpectNotSqueezed(dialog, larger);
        ClickTab(0);
        EXPECT_EQ(dialog->GetSize(), large) << "going back shrank the dialog";
        dialog->SetSize(opened.x / 2, opened.y / 2);
        Settle();
        EXPECT_GE(dialog->GetSize().x, large.x);
        EXPECT_GE(dialog->GetSize().y, large.y);
        ClickTab(larger);
        ExpectNotSqueezed(dialog, larger);
    }
}
