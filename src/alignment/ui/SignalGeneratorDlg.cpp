/*
 * Guides the user through a measurement with a signal generator and offers the result for
 * acceptance. SgSettingDlg shows the generator settings and calls the virtual Measure() on OK; a
 * derived dialog measures through the radio, then opens a ResultDlg with the current and new
 * values. A failed measurement warns and leaves the settings dialog open for another try.
 * Automatic tuning hands its answer back through the shared request and the return code, while
 * squelch tuning stores an accepted level in the image itself.
 */
#include "alignment/ui/SignalGeneratorDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <cstdio>

#include "alignment/AlignmentMain.h"
#include "alignment/ChannelAdjust.h"
#include "alignment/ui/AlignmentDialogParts.h"
#include "image/Frequency.h"
#include "image/ImageHost.h"
#include "language/Language.h"
#include "profile/SettingsFile.h"
#include "ui/MessageService.h"
#include "ui/SignalLevel.h"
#include "ui/UiUtil.h"

namespace {

using ChannelAdjust::DialogClass;

}  // namespace

// Packs the level as sign and magnitude, the form handed to SignalLevel::ToText(): bit 7 is the
// sign and the low seven bits the amount. So 7 becomes 0x07 and -7 becomes 0x87. Magnitudes above
// 127 lose their upper bits. If the stored unit matches no list entry, the name of the first entry
// is used.
std::string SgLevelText(int dbuv) {
    const int unit = GetProfileInt(AlignmentMain::UnitSection, AlignmentMain::UnitKey, 0);
    const auto stored = static_cast<std::uint8_t>(dbuv < 0 ? (0x80 | (-dbuv & 0x7F)) : (dbuv & 0x7F));
    std::string name = SignalLevel::UnitList[0].text;
    for (const auto& row : SignalLevel::UnitList)
        if (row.value == unit) name = row.text;
    return SignalLevel::ToText(stored, unit) + " " + name;
}

// rows must have three entries or end earlier with a negative controlId, which stops the loop
// below.
SgSettingDlg::SgSettingDlg(wxWindow* parent, const std::string& title, int dialogNumber, const CloneImage& image,
                           int point, const SgSettingRow* rows, bool showPoint)
    : AppDialog(parent, wxID_ANY, wxString::FromUTF8(title)) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Setting Your SG as followings!");
    box->GetStaticBox()->SetId(1104);
    auto* grid = new wxFlexGridSizer(2, 4, 12);
    wxWindow* in = box->GetStaticBox();
    grid->Add(new wxStaticText(in, 1101, "CH"));
    // Points count from 0 and are shown as 1 to 16, starting over after each sixteen: point 17 is
    // shown as 17 % 16 + 1 = 2.
    auto* pointText = new wxStaticText(in, IDC_POINT, wxString::Format("%d", point % 16 + 1));
    // Hidden, not left out: the text keeps its cell, so the caption and value pairs after it stay
    // in their columns.
    pointText->Show(showPoint);
    grid->Add(pointText);
    grid->Add(new wxStaticText(in, 1310, "Frequency"));
    char frequency[32];
    std::snprintf(frequency, sizeof frequency, "%.5f ", CalcPLLFrequency::RxFrequency(image, point));
    grid->Add(new wxStaticText(in, IDC_FREQUENCY,
                               wxString::FromUTF8(frequency + LangTable::TranslateCommonWord("MHz"))));
    const char* captions[3] = {"Deviation", "Modulation", "RF Level"};
    for (int i = 0; i < 3 && rows[i].controlId >= 0; ++i) {
        grid->Add(new wxStaticText(in, 2001 + i, captions[i]));
        // The row's own text is the default; a sign-and-magnitude level with a page offset is
        // replaced by its text in the chosen unit.
        std::string text = Tuning::SgText(rows[i], image);
        // The RF level in the unit chosen in the main dialog.
        if (rows[i].signMagnitude && rows[i].page8Offset >= 0) text = SgLevelText(Tuning::SgRaw(rows[i], image));
        grid->Add(new wxStaticText(in, rows[i].controlId, wxString::FromUTF8(text)));
    }
    box->Add(grid, wxSizerFlags().Border(wxALL, 8));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    ok_ = new wxButton(this, wxID_OK, "OK");
    cancel_ = new wxButton(this, wxID_CANCEL, "Cancel");
    auto* help = new wxButton(this, IDC_HELP, "Help");
    buttons->Add(ok_, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(cancel_, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(help);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(box, wxSizerFlags().Expand().Border(wxALL, 8));
    all->Add(buttons, wxSizerFlags().Right().Border(wxALL, 8));
    SetSizerAndFit(all);
    ok_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    help->Bind(wxEVT_BUTTON, [this, dialogNumber](wxCommandEvent&) { UiUtil::ShowContextHelp(this, dialogNumber); });
    // Enter anywhere but on OK starts nothing.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) {
            if (FindFocus() == ok_) OnOk();
            return;
        }
        // Other keys must be skipped on, or Tab and the buttons' own keys would stop working.
        e.Skip();
    });
    AlignmentDialogParts::TranslateTexts(this, dialogNumber);
    // Restores the caller's title after the texts have been translated.
    SetTitle(wxString::FromUTF8(title));
}

void SgSettingDlg::Warn(int rid, const char* text) {
    ShowMessage(Host().Text(rid, text), Host().Text(AlignmentMain::RidErrorCaption, AlignmentMain::TextErrorCaption),
                MsgStyle::Ok | MsgStyle::IconWarning);
}

// Measure() runs inside this handler, so both buttons are disabled first to keep a second start or
// a Cancel out. Update() paints them at once, without waiting for the event loop. Enabling them
// afterwards is valid even if Measure() has called EndModal(), which ends the modal loop but does
// not destroy the dialog.
void SgSettingDlg::OnOk() {
    if (FindFocus() != ok_) return;
    ok_->Disable();
    cancel_->Disable();
    Update();
    Measure();
    ok_->Enable();
    cancel_->Enable();
}

// Only displays the two numbers and returns the answer; storing or using the result is up to the
// code that opened it. Cancel has no handler here and is left to the base dialog.
ResultDlg::ResultDlg(wxWindow* parent, const std::string& title, const char* done, int dialogNumber, int current,
                     int result)
    : AppDialog(parent, wxID_ANY, wxString::FromUTF8(title)) {
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(new wxStaticText(this, 3201, done), wxSizerFlags().Border(wxALL, 8));
    all->Add(new wxStaticText(this, 3203, "Do you change the Alignment Data to Result?"),
             wxSizerFlags().Border(wxLEFT | wxRIGHT, 8));
    auto* values = new wxBoxSizer(wxHORIZONTAL);
    values->Add(new wxStaticText(this, 1101, "Current"), wxSizerFlags().Border(wxRIGHT, 6));
    values->Add(new wxStaticText(this, IDC_CURRENT, wxString::Format("%d", current)), wxSizerFlags().Border(wxRIGHT, 12));
    values->Add(new wxStaticText(this, wxID_ANY, "->"), wxSizerFlags().Border(wxRIGHT, 12));
    values->Add(new wxStaticText(this, 1102, "New"), wxSizerFlags().Border(wxRIGHT, 6));
    values->Add(new wxStaticText(this, IDC_NEW, wxString::Format("%d", result)));
    all->Add(values, wxSizerFlags().Border(wxALL, 12));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    auto* help = new wxButton(this, IDC_HELP, "?");
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(cancel, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(help);
    all->Add(buttons, wxSizerFlags().Right().Border(wxALL, 8));
    SetSizerAndFit(all);
    ok->Bind(wxEVT_BUTTON, [this, ok](wxCommandEvent&) {
        // The focus test is repeated for Enter below, so neither a click event nor the key accepts
        // a result while another control has the focus.
        if (FindFocus() == ok) EndModal(wxID_OK);
    });
    help->Bind(wxEVT_BUTTON, [this, dialogNumber](wxCommandEvent&) { UiUtil::ShowContextHelp(this, dialogNumber); });
    Bind(wxEVT_CHAR_HOOK, [this, ok](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) {
            if (FindFocus() == ok) EndModal(wxID_OK);
            return;
        }
        e.Skip();
    });
    AlignmentDialogParts::TranslateTexts(this, dialogNumber);
    SetTitle(wxString::FromUTF8(title));
}

// request is kept by reference and must outlive the dialog: the tuning works on it and the result
// dialog reads it.
RxTuneSearchDlg::RxTuneSearchDlg(wxWindow* parent, const CloneImage& image, int point,
                                 Tuning::Request& request, RadioCommands* radio)
    : SgSettingDlg(parent, "Auto Tuning", ChannelAdjust::ClassifyDialog(DialogClass::RXTune2, 0, IDD), image,
                   point, Tuning::AutoTuneSg, true),
      request_(request),
      radio_(radio) {}

// Every outcome but Found warns and returns without EndModal(), so the user can correct the
// generator and press OK again. Without a radio nothing happens.
void RxTuneSearchDlg::Measure() {
    if (!radio_) return;
    switch (Tuning::AutoTune(*radio_, request_)) {
        case Tuning::AutoTuneResult::CmdError:
            Warn(AlignmentMain::RidCmdError, AlignmentMain::TextCmdError);
            return;
        case Tuning::AutoTuneResult::TuneSetError:
            Warn(Tuning::RidTuneSetError, Tuning::TextTuneSetError);
            return;
        case Tuning::AutoTuneResult::NoSignal:
            ShowMessage(Tuning::TextNoSignal, {}, MsgStyle::Ok | MsgStyle::IconWarning);
            return;
        case Tuning::AutoTuneResult::Found:
            break;
    }
    RxTuneResultDlg confirm(this, request_);
    // The search closes with the user's answer, so the caller sees wxID_OK only for an accepted
    // result. The value itself is in request_.bestValue.
    EndModal(confirm.ShowModal() == wxID_OK ? wxID_OK : wxID_CANCEL);
}

// Reads bestValue straight from the request, so it is to be opened only after a tuning that ended
// with Found.
RxTuneResultDlg::RxTuneResultDlg(wxWindow* parent, const Tuning::Request& request)
    : ResultDlg(parent, "Auto Tuning", "Auto Tuning is completed.",
                ChannelAdjust::ClassifyDialog(DialogClass::RXTune3, 0, IDD), request.current, request.bestValue) {}

// item indexes Squelch::Items without a check and must be valid. It selects the title, the point
// whose frequency is shown and the generator table; the point number itself is hidden.
SquelchTuneDlg::SquelchTuneDlg(wxWindow* parent, CloneImage& image, int item, RadioCommands* radio)
    : SgSettingDlg(parent, Squelch::Items[item].name, ChannelAdjust::ClassifyDialog(DialogClass::SQL2, item, IDD),
                   image, Squelch::Items[item].point, Squelch::SgTable(item), false),
      image_(image),
      item_(item),
      radio_(radio) {}

void SquelchTuneDlg::Measure() {
    if (!radio_) return;
    const auto levels = Squelch::Measure(*radio_);
    if (!levels) {
        // A level made of failed readings would be stored as if measured.
        Warn(AlignmentMain::RidCmdError, AlignmentMain::TextCmdError);
        return;
    }
    SquelchResultDlg result(this, image_, item_, *levels);
    // The image changes only if the user accepts. The settings dialog then closes with wxID_OK
    // either way, so its return code does not tell whether a level was stored.
    if (result.ShowModal() == wxID_OK) Squelch::Store(image_, item_, result.NewValue());
    EndModal(wxID_OK);
}

// The item decides which of the two measured levels counts: with noise 40 and rssi 25, a noise
// item shows and returns 40, any other 25. The choice is written twice because the base
// constructor runs before value_ is initialised; both must stay the same, or the stored level
// would differ from the one shown.
SquelchResultDlg::SquelchResultDlg(wxWindow* parent, const CloneImage& image, int item,
                                   const Squelch::Levels& levels)
    : ResultDlg(parent, Squelch::Items[item].name, "SQL Tuning is completed.",
                ChannelAdjust::ClassifyDialog(DialogClass::SQL3, item, IDD), Squelch::Stored(image, item),
                Squelch::Items[item].noise ? levels.noise : levels.rssi),
      value_(Squelch::Items[item].noise ? levels.noise : levels.rssi) {}
