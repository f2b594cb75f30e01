/*
 * Shows the caller's column records as check boxes and writes the ticks back only on OK; Cancel
 * leaves the records as they were. The constructor creates every row, lets the general translation
 * run, and then captions the rows that have a record and hides the rest. The dialog works on the
 * caller's vector by reference, so that vector must outlive it and must not shrink while it is
 * open.
 */
#include "app/ItemVisibleDlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>

#include "app/DialogFrame.h"
#include "language/Language.h"
#include "ui/UiUtil.h"

namespace {
// The ItemListEnd entry closes the table; CaptionOf stops there.
constexpr ST_DISPDATA kOptionalFeatures[] = {{32791, "TX Power", ""},
                                             {32792, "Scan List", ""},
                                             {32793, "Auto Scan", ""},
                                             {32799, "Encryption", ""},
                                             {ItemListEnd, "", ""}};
constexpr int kFeatureListRid = MakeRID(0, ItemVisibleDlg::IDD, 3901);
}  // namespace

const ItemList ItemVisibleDlg::OptionalFeatures{kOptionalFeatures};

std::string ItemVisibleDlg::CaptionOf(const Column& column) {
    const std::vector<std::string> names = LangTable::ApplyTextTable(kFeatureListRid, OptionalFeatures);
    // An empty name does not count as a match, so such a record falls back to its menu text.
    for (std::size_t i = 0; i < names.size() && OptionalFeatures[i].value != ItemListEnd; ++i)
        if (OptionalFeatures[i].value == column.commandId && !names[i].empty()) return names[i];
    return column.text;
}

ItemVisibleDlg::ItemVisibleDlg(wxWindow* parent, std::vector<Column>& columns)
    : AppDialog(parent, wxID_ANY, "Visible"),
      columns_(columns),
      used_(std::min<std::size_t>(columns.size(), RowCount)) {
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, IDC_GROUP, ""), wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, wxSize(16, 4));
    for (int row = 0; row < RowCount; ++row)
        grid->Add(new wxCheckBox(box->GetStaticBox(), IDC_FIRST_BOX + row, ""));
    box->Add(grid, wxSizerFlags().Border(wxALL, 8));
    // With no column listed every row is hidden: the box keeps room for a
    // row, as an empty box is laid out smaller than the frame GTK draws.
    box->SetMinSize(wxSize(-1, 3 * GetCharHeight()));
    DialogFrame::LayOut(*this, box, DialogFrame::NoHelp, {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}});
    // The boxes carry the columns' own captions, not translated texts.
    TranslateTexts(IDD);

    // Has to follow TranslateTexts, so that the captions set here are the ones that stay.
    for (int row = 0; row < RowCount; ++row) {
        wxCheckBox* check = Box(row);
        if (static_cast<std::size_t>(row) >= used_) {
            check->Hide();
            continue;
        }
        const Column& c = columns_[static_cast<std::size_t>(row)];
        check->SetLabel(wxString::FromUTF8(CaptionOf(c)));
        check->SetValue(c.shown != 0);
        check->Enable(c.enabled != 0);
    }
    // Comes after hiding and captioning, since both change the size the rows need.
    Fit();
    // OK is a button only: Enter on a check box does not close the dialog.
    FindWindow(wxID_OK)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // Returning without Skip swallows the key. With the focus on OK or Cancel it passes on, so
        // Enter still presses those buttons.
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && FindFocus() != FindWindow(wxID_OK) &&
            FindFocus() != FindWindow(wxID_CANCEL))
            return;
        event.Skip();
    });
}

wxCheckBox* ItemVisibleDlg::Box(int row) const {
    return dynamic_cast<wxCheckBox*>(FindWindow(IDC_FIRST_BOX + row));
}

void ItemVisibleDlg::OnOk() {
    // Stops at used_, because the hidden rows have no record to write to. A disabled box gives
    // back the state it was loaded with.
    for (std::size_t row = 0; row < used_; ++row)
        columns_[row].shown = Box(static_cast<int>(row))->GetValue() ? 1 : 0;
    EndModal(wxID_OK);
}
