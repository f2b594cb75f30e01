/*
 * Lets the user pick the tone code of one record and writes it straight into the image. The
 * constructor turns the column kind into a field descriptor through FieldOf, fills the list from
 * the code table and selects the row whose value equals the stored code. Each row carries its code
 * as client data, so OnOk writes a number and never has to parse the row's text. The two flags
 * work as a pair: a key or mouse press sets userActed_, and only then does a selection event set
 * chosen_, which OnOk requires before it writes.
 */
#include "tone/TwoToneCodeSelectPopup.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "image/ItemListLookup.h"
#include "image/ItemMap.h"
#include "image/ItemsTone.h"
#include "language/Language.h"
#include "ui/GridViewModel.h"
#include "tone/ToneTables.h"
#include "tone/TwoToneViews.h"
#include "ui/UiUtil.h"

namespace {
// Kind 10 has no case of its own: it shares the default with every unlisted value. The constructor
// clamps its kind to 7-10 first, while FieldOffset passes its argument on as given.
const ImageItemDescriptor& FieldOf(int kind) {
    switch (kind) {
        case 7:
            return ItemMap::Tone2Item::Tone2EncodeFirstTone;
        case 8:
            return ItemMap::Tone2Item::Tone2EncodeSecondTone;
        case 9:
            return ItemMap::Tone2Item::Tone2DecodeFirstTone;
        default:
            return ItemMap::Tone2Item::Tone2DecodeSecondTone;
    }
}
}  // namespace

std::size_t TwoToneCodeSelectPopup::FieldOffset(int kind, int record) {
    // Records lie 16 apart, so record 3 is found 48 past the field's position for record 0.
    return ImagePosition(FieldOf(kind)) + 16u * static_cast<std::size_t>(record);
}

TwoToneCodeSelectPopup::TwoToneCodeSelectPopup(wxWindow* parent, CloneImage& image, int record, int kind)
    : AppDialog(parent, IDD, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      image_(image), record_(record), kind_(std::clamp(kind, 7, 10)) {
    // The titles are indexed by kind_ - 7, which the clamp keeps within 0-3, so the title list
    // needs at least four rows in kind order.
    const ItemList titles = GridView::ListRows(ToneTables::TwoToneCodeSelectTitleList);
    std::string caption = TextByRid(MakeRID(kind_, IDD, 0), titles[static_cast<std::size_t>(kind_ - 7)].text);
    // The record names and the codes read as the column kind's own texts.
    caption += "(" + TextByRid(MakeRID(kind_, IDD, 3901), FindNameById(ToneTables::TwoToneRecordNoList, record_ + 1)) +
               ")";
    SetTitle(wxString::FromUTF8(caption));

    list_ = new wxListBox(this, IDC_LIST, wxDefaultPosition, wxSize(180, 220));
    const std::uint32_t current =
        ItemMap::ReadImageField(FieldOf(kind_), image_, static_cast<std::uint32_t>(record_), 16);
    int select = wxNOT_FOUND;
    const ItemList codes = GridView::ListRows(ToneTables::TwoToneToneCodeList);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        std::string line = TextByRid(MakeRID(kind_, IDD, 3902), codes[i].text);
        // The first row shows its text alone. Every later row's code value doubles as the index of
        // its tone in the image.
        if (i > 0) line += " : " + TwoToneViews::ToneText(ItemMap::GetPackBytesLE(image_, codes[i].value));
        const int at = list_->Append(wxString::FromUTF8(line));
        // The pointer slot holds the number itself, not an address, so there is nothing to free.
        // OnOk casts it back by the same route.
        list_->SetClientData(static_cast<unsigned>(at), reinterpret_cast<void*>(static_cast<std::intptr_t>(codes[i].value)));
        // If no row matches, select stays wxNOT_FOUND and chosen_ stays false, so a plain OK
        // leaves an unlisted stored code alone.
        if (static_cast<std::uint32_t>(codes[i].value) == current) select = at;
    }
    if (select != wxNOT_FOUND) {
        list_->SetSelection(select);
        chosen_ = true;
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, 1, wxEXPAND | wxALL, 6);
    sizer->Add(buttons, 0, wxALIGN_RIGHT);
    SetSizerAndFit(sizer);
    SetHelpTopics(IDD, kind_);
    TranslateTexts(IDD);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    // Only a selection the user makes counts: the list box selects its first
    // row by itself when it takes the focus.
    auto acted = [this](auto& e) {
        userActed_ = true;
        e.Skip();
    };
    // These only note the press. The Skip in the handler passes it on to the list box, which then
    // moves the selection as usual.
    list_->Bind(wxEVT_KEY_DOWN, acted);
    list_->Bind(wxEVT_LEFT_DOWN, acted);
    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) {
        if (userActed_) chosen_ = true;
        e.Skip();
    });
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        chosen_ = true;
        OnOk();
    });
}

void TwoToneCodeSelectPopup::OnOk() {
    const int at = list_->GetSelection();
    // No selection keeps the stored code.
    if (at != wxNOT_FOUND && chosen_) {
        const auto code = static_cast<std::uint32_t>(reinterpret_cast<std::intptr_t>(list_->GetClientData(static_cast<unsigned>(at))));
        ItemMap::WriteImageField(FieldOf(kind_), image_, static_cast<std::uint32_t>(record_), 16, code);
    }
    // The result is wxID_OK even when nothing was written.
    EndModal(wxID_OK);
}
