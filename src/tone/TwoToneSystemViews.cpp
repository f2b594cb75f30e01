/*
 * Ties the three grids of the 2-tone system window to their dialogs, their drag and drop and the
 * image. A drag from the encode or decode view fills one shared payload, and a drop on the systems
 * view spends it through DropOnSystem. Tone cells open a popup that works on a copy of the image,
 * and other actions fall through to the base view.
 */
#include "tone/TwoToneSystemViews.h"

#include <wx/app.h>

#include "image/ChannelOps.h"
#include "language/Language.h"
#include "tone/TwoToneCodeSelectPopup.h"
#include "ui/MessageService.h"

using namespace GridView;
using namespace TwoToneViews;

// Created on first use and kept until the program ends. A drag start overwrites it whole, so a
// drop reads the latest drag; the drop itself does not clear it.
TwoToneViews::DragPayload& ToneDragPayload() {
    static TwoToneViews::DragPayload payload;
    return payload;
}

// The popup edits one copy while the other keeps the state before it, and ApplyChanges gets both.
// A cancel returns before the live image is touched.
bool SelectToneCode(GridViewPanel& view, int row, int kind) {
    const CloneImage opened = view.Model().Image();
    CloneImage copy = opened;
    TwoToneCodeSelectPopup popup(&view, copy, view.Model().RecordOf(row), kind);
    if (popup.ShowModal() != wxID_OK) return false;
    CloneImageOps::ApplyChanges(view.Model().Image(), opened, copy);
    view.RefreshRow(row);
    return true;
}

// ---- systems -------------------------------------------------------------------------

TwoToneSystemsView::TwoToneSystemsView(wxWindow* parent, CloneImage& image)
    : GridViewPanel(parent, SystemSpec(), image, SystemGridId, "Tone2_System", SystemFormId) {
    SetName("2-Tone System");
}

DragEffect TwoToneSystemsView::OnDrop(int row, int col, DragEffect) {
    grid_->SetRedraw(false);
    // Encode records can land on several consecutive systems, so a change refreshes all data rows,
    // not just the one under the pointer.
    if (DropOnSystem(model_, ToneDragPayload(), row, col))
        for (int r = model_.HeaderRows(); r < model_.Rows(); ++r) RefreshRow(r);
    grid_->SetRedraw(true);
    return DragEffect::Copy;
}

// ---- encode records -------------------------------------------------------------------

TwoToneEncodeView::TwoToneEncodeView(wxWindow* parent, CloneImage& image)
    : GridViewPanel(parent, EncodeSpec(), image, EncodeGridId, "Tone2_Encode", EncodeFormId) {}

bool TwoToneEncodeView::RunAction(int action, int row, int col) {
    if (action == CellAction::Popup) {
        if (col == EncodeCol::Tone1st || col == EncodeCol::Tone2nd)
            SelectToneCode(*this, row, col == EncodeCol::Tone1st ? 7 : 8);
        return true;
    }
    if (action == CellAction::Cycle) return true;  // nothing cycles here
    return GridViewPanel::RunAction(action, row, col);
}

void TwoToneEncodeView::OnStartDrag() {
    ToneDragPayload() = MakeDragPayload(model_, 2, grid_->SelectedRows());
}

// ---- decode records -------------------------------------------------------------------

TwoToneDecodeView::TwoToneDecodeView(wxWindow* parent, CloneImage& image, std::filesystem::path programFolder)
    : SampleDecodeView(parent, DecodeSpec(), image, DecodeGridId, "Tone2_Decode", DecodeFormId,
                        std::move(programFolder), DecodeCol::Play) {
    // It runs here because a virtual call from a base constructor would not reach this class's
    // SampleOf.
    RefreshGrid();  // pictures of the play column
}

bool TwoToneDecodeView::RunAction(int action, int row, int col) {
    switch (action) {
        case CellAction::Own:  // play
            if (col == DecodeCol::Play) PlayToneSample(row);
            return false;
        case CellAction::Popup:
            if (col == DecodeCol::Tone1st || col == DecodeCol::Tone2nd)
                SelectToneCode(*this, row, col == DecodeCol::Tone1st ? 9 : 10);
            return true;
        default:
            return GridViewPanel::RunAction(action, row, col);
    }
}

std::filesystem::path TwoToneDecodeView::SampleOf(int row) const {
    return SampleFile(model_.Image(), model_.RecordOf(row), ProgramFolder());
}

void TwoToneDecodeView::OnStartDrag() {
    ToneDragPayload() = MakeDragPayload(model_, 3, grid_->SelectedRows());
}
