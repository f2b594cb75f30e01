/*
 * Builds the controls the alignment dialogs share and reads their values back. A dialog makes the
 * grid, adds its own rows, puts the indicator and the foot into a side column and joins both with
 * LayOut. The functions keep no state: the windows belong to their wx parents, and what OK and
 * Cancel do comes in as callbacks.
 */
#include "alignment/ui/AlignmentDialogParts.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "alignment/AlignmentMain.h"
#include "image/ImageHost.h"
#include "language/Language.h"
#include "ui/MessageService.h"
#include "ui/UiUtil.h"

namespace AlignmentDialogParts {

wxString Number(int value) {
    return wxString::Format("%d", value);
}

wxScrollBar* MakeValueBar(wxWindow* parent, int id, int value, int maximum) {
    auto* bar = new wxScrollBar(parent, id, wxDefaultPosition, wxSize(260, -1), wxSB_HORIZONTAL);
    // The largest position of a scroll bar is its range less the thumb size, so a thumb of 1 needs
    // a range of maximum + 1: for 255, 256 - 1 = 255.
    bar->SetScrollbar(value, 1, maximum + 1, 10);
    bar->SetCanFocus(true);
    return bar;
}

wxFlexGridSizer* MakeValueGrid(wxWindow* parent, const std::array<int, 5>& marks, int scaleId) {
    auto* grid = new wxFlexGridSizer(7, 2, 6);
    // Column 2 holds the scroll bars and the scale, so it takes the extra width and the marks stay
    // over the bars.
    grid->AddGrowableCol(2);
    for (const char* head : {"CH", "Freq [MHz]", "", "Data", "", "", "Default"})
        grid->Add(new wxStaticText(parent, wxID_ANY, head), wxSizerFlags().CenterHorizontal());
    auto* scale = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 5; ++i) {
        if (i) scale->AddStretchSpacer();
        scale->Add(new wxStaticText(parent, scaleId + i, Number(marks[static_cast<std::size_t>(i)])));
    }
    // The grid fills cell by cell: two spacers, the scale and four more spacers make one full row
    // of seven. A different count would shift each row added afterwards.
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(scale, wxSizerFlags().Expand());
    for (int i = 0; i < 4; ++i) grid->AddSpacer(0);
    return grid;
}

wxStaticText* MakeIndicator(wxWindow* parent, int id) {
    // The fixed size without autoresize keeps the coloured field from shrinking around its text
    // when the label changes. No background is set here; that takes a call to ShowTransmitting.
    auto* indicator = new wxStaticText(parent, id, wxString::FromUTF8(LangTable::TranslateCommonWord("RX")), wxDefaultPosition, wxSize(90, 40),
                                       wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    indicator->SetFont(wxFont(wxFontInfo(20).Bold().FaceName("Courier New")));
    return indicator;
}

void ShowTransmitting(wxStaticText* indicator, bool transmitting) {
    indicator->SetLabel(wxString::FromUTF8(LangTable::TranslateCommonWord(transmitting ? "TX" : "RX")));
    indicator->SetBackgroundColour(transmitting ? wxColour(255, 0, 0) : wxColour(0, 255, 0));
    indicator->Refresh();
}

wxButton* AddFoot(wxDialog* dialog, wxSizer* side, int helpId, int dialogNumber, std::function<void()> onOk,
                  std::function<void()> onCancel) {
    auto* help = new wxButton(dialog, helpId, "Help");
    help->Bind(wxEVT_BUTTON, [dialog, dialogNumber](wxCommandEvent&) { UiUtil::ShowContextHelp(dialog, dialogNumber); });
    auto* ok = new wxButton(dialog, wxID_OK, "OK");
    auto* cancel = new wxButton(dialog, wxID_CANCEL, "Cancel");
    ok->Bind(wxEVT_BUTTON, [onOk](wxCommandEvent&) { onOk(); });
    cancel->Bind(wxEVT_BUTTON, [onCancel](wxCommandEvent&) { onCancel(); });
    // The close event is not skipped, so wx does not close the window itself: onCancel has to end
    // the dialog, and may leave it open.
    dialog->Bind(wxEVT_CLOSE_WINDOW, [onCancel](wxCloseEvent&) { onCancel(); });
    dialog->SetEscapeId(wxID_NONE);
    for (wxWindow* w : {static_cast<wxWindow*>(help), static_cast<wxWindow*>(ok), static_cast<wxWindow*>(cancel)})
        side->Add(w, wxSizerFlags().Expand().Border(wxALL, 4));
    return ok;
}

void LayOut(wxDialog* dialog, wxSizer* grid, wxSizer* side) {
    auto* all = new wxBoxSizer(wxHORIZONTAL);
    all->Add(grid, wxSizerFlags(1).Expand().Border(wxALL, 8));
    all->Add(side, wxSizerFlags().Expand().Border(wxALL, 4));
    dialog->SetSizerAndFit(all);
}

int ReadValue(const wxTextCtrl* edit, int maximum) {
    const std::string text(edit->GetValue().utf8_str());
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character that is no digit, so "12x" gives 12, while "x12" gives
    // 0. With a maximum of 255, "-5" becomes 0 and "300" becomes 255; a number too long for a long
    // saturates and is clamped as well.
    if (text.empty() || end == text.c_str()) value = 0;
    return static_cast<int>(std::clamp<long>(value, 0, maximum));
}

void ShowCmdError() {
    ShowMessage(Host().Text(AlignmentMain::RidCmdError, AlignmentMain::TextCmdError),
                Host().Text(AlignmentMain::RidErrorCaption, AlignmentMain::TextErrorCaption),
                MsgStyle::Ok | MsgStyle::IconWarning);
}

void ShowStillInTestMode() {
    ShowMessage(AlignmentMain::TextStillInTestMode,
                Host().Text(AlignmentMain::RidErrorCaption, AlignmentMain::TextErrorCaption),
                MsgStyle::Ok | MsgStyle::IconWarning);
}

void TranslateTexts(wxWindow* dialog, int dialogNumber) {
    UiUtil::TranslateWindowTexts(dialog, dialogNumber, ScreenTranslation::TemplateButtons{1, 2});
}

}  // namespace AlignmentDialogParts
