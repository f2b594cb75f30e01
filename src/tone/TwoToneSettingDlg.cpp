/*
 * Builds, loads, checks, saves and prints the 2-tone settings page. The combo boxes reach the
 * image through getter and setter pairs given in Build, while the lead delays and the tones are
 * plain text that LoadOwn fills in and SaveOwn compares with the loaded_ snapshot. Parsing,
 * rounding and the overlap test are left to the TwoToneSetting functions. Attach joins the page to
 * a live window by opening the code plan from a tone edit and colouring marked tones through
 * onMarks. Printing uses a fresh model of the same page and appends the tone table.
 */
#include "tone/TwoToneSettingDlg.h"

#include <wx/listbox.h>
#include <wx/window.h>

#include <string>
#include <vector>

#include "image/ImageHost.h"
#include "image/ItemMap.h"
#include "image/ItemsTone.h"
#include "image/ToneRegisters.h"
#include "settings/SettingsDlg.h"
#include "settings/SettingsPrint.h"
#include "tone/ToneTables.h"
#include "language/Language.h"
#include "ui/PopupDlg.h"

using namespace Settings;
using namespace ToneTables;

namespace {

// SaveOwn divides a delay by 10 before writing it, so the upper limit of 2550 is stored as 255.
constexpr PageControlSpec kDelaySpec(int id) {
    return {static_cast<std::uint32_t>(id), 4, 0, 2550, EditKind::Decimal, 0};
}
// Zero lies outside this range, yet CommitToneText lets it through: it stands for a tone that is
// not set.
constexpr PageControlSpec kToneSpec(int id) {
    return {static_cast<std::uint32_t>(id), 6, 288.5, 3000.0, EditKind::DecimalNumber, 0};
}

// Every control shown in every variant and mode. Each caption-and-control
// pair has a state array of its own: the printout puts the rows of one
// array on one line.
constexpr std::uint8_t kShown[8][15] = {};
constexpr ControlRuleRow kRules[] = {
    {2001, 0, kShown[0]}, {TwoToneSettingDlg::IDC_PRECISION, 1, kShown[0]},
    {2004, 0, kShown[1]}, {TwoToneSettingDlg::IDC_LEAD_IN, 1, kShown[1]},
    {2005, 0, kShown[2]}, {TwoToneSettingDlg::IDC_LEAD_OUT, 1, kShown[2]},
    {2007, 0, kShown[3]}, {TwoToneSettingDlg::IDC_BEEP_INTERVAL, 1, kShown[3]},
    {2008, 0, kShown[4]}, {TwoToneSettingDlg::IDC_BEEP_LEVEL, 1, kShown[4]},
    {2009, 0, kShown[5]}, {TwoToneSettingDlg::IDC_CALL_CODE, 1, kShown[5]},
    {2010, 0, kShown[6]}, {TwoToneSettingDlg::IDC_RESET_BEEP, 1, kShown[6]},
    {2011, 0, kShown[7]}, {TwoToneSettingDlg::IDC_RESET_TIME, 1, kShown[7]},
    {-1, 0, nullptr},
};

// Distance between the same field of two neighbouring systems, used for the auto reset beep and
// time.
constexpr std::uint32_t SystemStride = 16;

// The descriptor is captured by reference, so it must outlive the getter. The ItemMap descriptors
// passed in Build do; a temporary would not.
Getter Byte(const ImageItemDescriptor& d) {
    return [&d](const CloneImage& image) { return static_cast<std::int32_t>(ItemMap::ReadImageField(d, image)); };
}
// Writes with index 0 and stride 0, for settings that exist once and not per system. The
// descriptor must outlive the setter here too.
Setter ByteSet(const ImageItemDescriptor& d) {
    return [&d](CloneImage& image, std::int32_t v) { ItemMap::WriteImageField(d, image, 0, 0, static_cast<std::uint32_t>(v)); };
}

// The settings, then the tone table under its group box's caption: the
// "Tone" and "Freq.(Hz)" heads and a line per tone 0-9.
class SettingPrint : public SettingsPrint {
  public:
    using SettingsPrint::SettingsPrint;

    std::string& RenderPage(std::string& out, PrintContext context) override {
        // out may already hold earlier output, so the start of this page is remembered and only
        // the text added after it is compared. When the base class has written just
        // InvalidPageText, the tone table is left out.
        const std::size_t start = out.size();
        SettingsPrint::RenderPage(out, context);
        if (out.compare(start, std::string::npos, InvalidPageText) != 0) ToneTable(out);
        return out;
    }

  protected:
    PrintCache& ClassCache() override { return CacheOf<SettingPrint>(); }

  private:
    std::string Text(int id) const { return ControlForPrint(id).text; }
    void ToneTable(std::string& out) {
        using Dlg = TwoToneSettingDlg;
        // The first row holds the two heads, and the ten tones follow as caption and frequency.
        std::vector<std::vector<std::string>> cells{{Text(Dlg::IDC_TONE_HEAD), Text(Dlg::IDC_FREQUENCY_HEAD)}};
        for (int k = 0; k < TwoToneSetting::ToneCount; ++k)
            cells.push_back({Text(Dlg::IDC_TONE_CAPTION0 + k), Text(Dlg::IDC_TONE0 + k)});
        TextPrintGrid grid(1, std::move(cells));
        // The table tag stays open until the function returns, while the inner braces end the
        // column group and the title row before the grid's own rows are written.
        HtmlTag table(out, "table", "width=\"100%\"");
        { HtmlTag colgroup(out, "colgroup", "span=\"2\""); }
        {
            HtmlTag tr(out, "tr");
            HtmlTag th(out, "th", "colspan=\"2\"");
            out += HtmlEscape(Text(Dlg::IDC_TABLE_GROUP));
        }
        GridHeaderHtml(out, grid);
        // Body rows are numbered from 0 after the heads, hence the subtraction: 11 rows with one
        // head give rows 0-9.
        for (int row = 0; row < grid.Rows() - grid.HeaderRows(); ++row) GridRowHtml(out, grid, row);
    }
};

}  // namespace

std::unique_ptr<SettingsDialogModel> TwoToneSettingDlg::MakeDialog() {
    std::vector<std::unique_ptr<SettingsPage>> pages;
    // The constructor is private, so make_unique cannot reach it and the page is created with new
    // inside this member function.
    pages.push_back(std::unique_ptr<SettingsPage>(new TwoToneSettingDlg));
    return std::make_unique<SettingsDialogModel>(DialogSpec{IDD, Caption, Section, false}, std::move(pages));
}

bool TwoToneSettingDlg::Edit(wxWindow* parent, CloneImage& working) {
    auto model = MakeDialog();
    // Taken before the model is moved into the dialog. The pointer stays good because the move
    // hands over ownership of the page without moving the page itself. The cast holds because
    // MakeDialog puts exactly one page, of this type, into the model.
    auto* page = static_cast<TwoToneSettingDlg*>(&model->Page(0));
    SettingsDlg dialog(parent, std::move(model), working);
    // Needs the constructed dialog, since Attach looks up its controls, and has to come before Run
    // so that the handlers are in place while the user works.
    Attach(dialog, *page);
    return SettingsDlg::Run(dialog);
}

// Applies the row to a copy of the form's tones and then puts all ten back, because a single plan
// row can replace the whole table. Edited is called for each tone so that no overlap mark outlives
// the frequency it was set for.
void TwoToneSettingDlg::ApplyCodePlan(int row, int edit) {
    TwoToneSetting::ToneTexts tones = Tones();
    TwoToneSetting::ApplyCodePlanRow(row, edit, tones);
    for (int k = 0; k < TwoToneSetting::ToneCount; ++k) {
        Form().SetText(IDC_TONE0 + k, tones[static_cast<std::size_t>(k)]);
        Edited(IDC_TONE0 + k);
    }
}

// The handlers keep references to both the dialog and the page, so the page must live as long as
// the dialog. In Edit it does, as the dialog's model owns it. A tone without a control is passed
// over.
void TwoToneSettingDlg::Attach(SettingsDlg& dialog, TwoToneSettingDlg& page) {
    for (int k = 0; k < TwoToneSetting::ToneCount; ++k) {
        wxWindow* edit = dialog.Control(IDC_TONE0 + k);
        if (!edit) continue;
        // k is captured by value because the handler runs long after the loop has ended.
        auto open = [&dialog, &page, k] {
            // Gives the plan row that equals the edit's present tone, or row 0 when none does, so
            // start can be used as an index as long as the plan has rows.
            const int start = TwoToneSetting::CodePlanStartRow(page.Form().Text(IDC_TONE0 + k));
            const std::string caption = TextByRid(MakeRID(0, IDD, IDC_TABLE_GROUP), "2-Tone Table");
            PopupDlg popup(&dialog, caption, TwoToneCodePlan,
                           TwoToneCodePlan[static_cast<std::size_t>(start)].value, wxSize(375, 425),
                           MakeRID(0, IDD, IDC_TONE0 + k));
            // The plan opens on the row of the edit's tone.
            popup.List()->SetSelection(start);
            popup.List()->EnsureVisible(start);
            // Cancelling, or confirming without a row, leaves the tones untouched.
            if (popup.ShowModal() != wxID_OK || popup.Chosen() < 0) return;
            const int chosen = popup.Chosen();
            page.ApplyCodePlan(chosen, k);
            // ApplyCodePlan changes only the form's texts; this brings them into the visible
            // edits.
            dialog.ShowForm();
        };
        // Seen before the dialog's own Enter handling, which never confirms.
        edit->Bind(wxEVT_CHAR_HOOK, [open](wxKeyEvent& e) {
            // Returning without Skip uses the key up, so it does not go on to the dialog. Other
            // keys are skipped and behave as usual.
            if (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) return open();
            e.Skip();
        });
        edit->Bind(wxEVT_LEFT_DCLICK, [open](wxMouseEvent&) { open(); });
    }
    page.onMarks = [&dialog, &page] {
        for (int k = 0; k < TwoToneSetting::ToneCount; ++k) {
            wxWindow* edit = dialog.Control(IDC_TONE0 + k);
            if (!edit) continue;
            // wxNullColour gives an unmarked edit its default text colour back, so one pass both
            // sets and clears the red.
            edit->SetForegroundColour(page.Marks()[static_cast<std::size_t>(k)] ? *wxRED : wxNullColour);
            edit->Refresh();
        }
    };
}

std::unique_ptr<PrintableScreen> TwoToneSettingDlg::Print(const CloneImage& image) {
    return std::make_unique<SettingPrint>(MakeDialog(), image);
}

void TwoToneSettingDlg::Build() {
    using namespace ItemMap;
    SetRuleRows(kRules);
    AddCombo(2001, "2-Tone Decode &Precision", IDC_PRECISION, TwoToneDecodePrecisionList,
             Byte(Tone2Item::Tone2DecodePrecision), ByteSet(Tone2Item::Tone2DecodePrecision));
    // The two delays have no getter or setter, unlike the combo boxes: LoadOwn and SaveOwn convert
    // between milliseconds and the stored tens.
    AddEdit(2004, "Lead &In Delay Time (msec)", kDelaySpec(IDC_LEAD_IN));
    AddEdit(2005, "Lead &Out Delay Time (msec)", kDelaySpec(IDC_LEAD_OUT));
    AddCombo(2007, "Beep Repeat In&terval", IDC_BEEP_INTERVAL, TwoToneBeepRepeatIntervalList,
             Byte(Tone2Item::Tone2BeepRepeatInterval), ByteSet(Tone2Item::Tone2BeepRepeatInterval));
    AddCombo(2008, "Call Beep Le&vel", IDC_BEEP_LEVEL, TwoToneCallBeepLevelList,
             Byte(Tone2Item::Tone2CallBeepLevel), ByteSet(Tone2Item::Tone2CallBeepLevel));
    AddCombo(2009, "&Call 1 Key Encode Code", IDC_CALL_CODE, TwoToneCallEncodeCodeList,
             Byte(Tone2Item::Tone2Call1To5EncodeCode), ByteSet(Tone2Item::Tone2Call1To5EncodeCode));
    // Auto reset beep and time belong to each of the eight systems: system
    // 0's value is shown, a change goes into all eight.
    auto perSystem = [](int ordinal) {
        return std::make_pair(
            Getter([ordinal](const CloneImage& image) {
                return static_cast<std::int32_t>(ReadImageField(Tone2Items[ordinal], image, 0, SystemStride));
            }),
            Setter([ordinal](CloneImage& image, std::int32_t v) {
                for (std::uint32_t s = 0; s < 8; ++s)
                    WriteImageField(Tone2Items[ordinal], image, s, SystemStride, static_cast<std::uint32_t>(v));
            }));
    };
    // 9 and 10 are positions in Tone2Items for the auto reset beep and time, so both calls depend
    // on the order of that table.
    auto beep = perSystem(9);
    AddCombo(2010, "&Auto Reset Beep", IDC_RESET_BEEP, TwoToneAutoResetBeepList, beep.first, beep.second);
    auto time = perSystem(10);
    AddCombo(2011, "A&uto Reset Time", IDC_RESET_TIME, TwoToneAutoResetTimeList, time.first, time.second);
    // The tones under their heads, together in the table's group box.
    BeginGroup(IDC_TABLE_GROUP, "2-Tone Table");
    BeginRow(IDC_TONE_HEAD, "Tone");
    AddLabel(IDC_FREQUENCY_HEAD, "Freq.(Hz)");
    EndRow();
    // Caption and edit ids run in step with the tone number: tone 3 has caption 2017 and edit
    // 2306. The ampersand makes the digit the keyboard shortcut.
    for (int k = 0; k < TwoToneSetting::ToneCount; ++k)
        AddEdit(IDC_TONE_CAPTION0 + k, "&" + std::to_string(k), kToneSpec(IDC_TONE0 + k));
    EndGroup();
}

void TwoToneSettingDlg::LoadOwn(const CloneImage& image) {
    // This snapshot is what SaveOwn measures changes against, so the form is filled from it and
    // not from a second reading of the image.
    loaded_ = TwoToneSetting::Load(image);
    Form().SetText(IDC_LEAD_IN, std::to_string(loaded_.leadIn));
    Form().SetText(IDC_LEAD_OUT, std::to_string(loaded_.leadOut));
    for (int k = 0; k < TwoToneSetting::ToneCount; ++k)
        Form().SetText(IDC_TONE0 + k, loaded_.tones[static_cast<std::size_t>(k)]);
    marks_ = {};
}

TwoToneSetting::ToneTexts TwoToneSettingDlg::Tones() const {
    TwoToneSetting::ToneTexts tones;
    for (int k = 0; k < TwoToneSetting::ToneCount; ++k) tones[static_cast<std::size_t>(k)] = Form().Text(IDC_TONE0 + k);
    return tones;
}

// Recomputes every mark on each call, so marks from an earlier attempt do not linger. One message
// is shown however many tones overlap, and returning false refuses the OK.
bool TwoToneSettingDlg::Validate() {
    const std::int32_t precision = Form().Value(IDC_PRECISION);
    // A precision of -1, meaning no choice, counts as 0. The bands then have no width and only
    // equal frequencies collide.
    marks_ = TwoToneSetting::OverlappingBands(Tones(), static_cast<std::uint32_t>(precision < 0 ? 0 : precision));
    // Called before the message, so the tones in question are already red while it is on screen.
    if (onMarks) onMarks();
    for (bool m : marks_)
        if (m) {
            ShowRidMessage(61206, {}, MsgStyle::Ok | MsgStyle::IconWarning);
            return false;
        }
    return true;
}

// Ids outside the ten tone edits give a k out of range and are ignored. Only the edited tone loses
// its mark; the tone it collided with keeps its own until it is edited or the next check.
void TwoToneSettingDlg::Edited(int controlId) {
    const int k = controlId - IDC_TONE0;
    if (k >= 0 && k < TwoToneSetting::ToneCount && marks_[static_cast<std::size_t>(k)]) {
        marks_[static_cast<std::size_t>(k)] = false;
        if (onMarks) onMarks();
    }
}

// Tidies a field when the user leaves it: a delay of 127 becomes 120, and a tone of 1000 becomes
// 1000.0. Other controls are left as they are.
void TwoToneSettingDlg::Left(int controlId) {
    const std::string text = Form().Text(controlId);
    if (controlId == IDC_LEAD_IN || controlId == IDC_LEAD_OUT) {
        Form().SetText(controlId, std::to_string(TwoToneSetting::CommitLeadDelay(text)));
    } else if (controlId >= IDC_TONE0 && controlId < IDC_TONE0 + TwoToneSetting::ToneCount) {
        const std::string shown = TwoToneSetting::CommitToneText(text);
        if (shown != text) Form().SetText(controlId, shown);
    }
}

void TwoToneSettingDlg::SaveOwn(CloneImage& image) {
    using namespace ItemMap;
    // Committed again here, so the saved value does not depend on Left having run for the field.
    const int leadIn = TwoToneSetting::CommitLeadDelay(Form().Text(IDC_LEAD_IN));
    const int leadOut = TwoToneSetting::CommitLeadDelay(Form().Text(IDC_LEAD_OUT));
    // Both sides are in milliseconds and already rounded down to tens. Typing 127 over a loaded
    // 120 is therefore no change, while 135 is stored as 13.
    if (leadIn != loaded_.leadIn)
        WriteImageField(Tone2Item::Tone2LeadInDelay, image, 0, 0, static_cast<std::uint32_t>(leadIn / 10));
    if (leadOut != loaded_.leadOut)
        WriteImageField(Tone2Item::Tone2LeadOutDelay, image, 0, 0, static_cast<std::uint32_t>(leadOut / 10));
    // The registers depend on the decode precision as well as on the tones, so a new precision
    // alone calls for recalculation. A value of -1 is no choice and does not count.
    bool recalc = Form().Value(IDC_PRECISION) != LoadedValue(IDC_PRECISION) && Form().Value(IDC_PRECISION) != -1;
    const std::uint32_t reference = GetTone2ReferenceValue(image);
    const auto tones = Tones();
    for (int k = 0; k < TwoToneSetting::ToneCount; ++k) {
        const std::string& shown = tones[static_cast<std::size_t>(k)];
        const std::string& loaded = loaded_.tones[static_cast<std::size_t>(k)];
        // A tone left as it was loaded is not written, though a stored value
        // outside the edit's range would be clamped by a commit.
        if (shown == loaded) continue;
        // Compared as words, so a different spelling of the same tone is no change: 1000 and
        // 1000.0 both give 10000.
        const std::uint32_t word = TwoToneSetting::ToneWord(TwoToneSetting::CommitToneText(shown));
        // An unchanged tone: neither its word nor its register is rewritten.
        if (word == TwoToneSetting::ToneWord(loaded)) continue;
        // 0xFFFF marks a tone that is not set; its register is worked out from 0, not from 65535
        // tenths.
        WriteImageFieldLE(Tone2TableItem::Tone2DecoderRegisterTable, image, static_cast<std::uint32_t>(k), 2,
                          TwoToneSetting::ToneRegister(word == 0xFFFF ? 0 : word, reference));
        SetPackBytesLE(image, k, word);
        recalc = true;
    }
    // Runs once, after the loop, because it gets nothing but the image and the new tone words must
    // already be in it.
    if (recalc) TwoTone::RecalcToneRegisters(image);
}
