#pragma once
// What is the channel grid's own in changing a cell, without a window: the
// grid-view framework's description of the grid (ChannelGridSpec: each
// column's text, how typed text is parsed and written through the channel
// operations, the step of a cell, the editor's key filter per column, how an
// edit begins, what a paste may bring), the DCS polarity swap, the priority
// channel, which dialog a cell opens and the dialog that follows an OLTA
// edit. The pane (ChannelList) shows the grid on the framework's window half.
#include <string>
#include <string_view>
#include <vector>

#include "image/CloneImage.h"
#include "ui/GridViewModel.h"

namespace ChannelGridEdit {

// The channel grid on the grid-view framework: two header rows, then the 16
// channels of one group; a row's record is its channel (the view sets the
// model's first record to the group's first channel). Cells are written at
// once; an edit or a paste that leaves a cell as it was writes nothing.
GridView::ViewSpec ChannelGridSpec();

// A cell takes input: the column is one of the 29, and a channel that is not
// in use reacts only in the channel-number column.
bool AcceptsInput(const CloneImage& image, int channel, int column);

// Writes a cell's text into the image by the column's rule. A list column
// takes the value of the row with that text (row 0 when none has it). A
// frequency text without a number leaves the receive frequency alone and
// switches transmit off; a tick or a blank in the priority column sets or
// clears this channel as the group's priority channel.
void ParseCellText(CloneImage& image, int channel, int column, std::string_view text);

// The cell's next value: the next row of its list (wrapping), the next
// sub-audio type with its starting code, the in-use bit or the transmit flag.
void CycleCellValue(CloneImage& image, int channel, int column, std::string_view currentText);

// F3: DCS normal / inverted on the encode side, normal / inverted / both on
// the decode side. True when the channel changed.
bool SwapDcsPolarity(CloneImage& image, int channel, int column);

// The characters a column's editor takes: the name tag's character rule,
// digits and a decimal mark in frequencies, the sub-audio codes by the caret
// (a first letter puts its type prefix in); any key elsewhere.
GridView::KeyFilter FilterEditKey(int column, char32_t key, const GridView::EditorState& editor);

// The drop-down rows of a list column, without the rows the radio's firmware
// does not offer.
std::vector<std::string> DropDownRows(const CloneImage& image, int column);

enum class CellDialog { None, DecodeSubAudio, EncodeSubAudio, Ani, Vox, Encryption, SignalingNumber };
// The dialog a cell opens (double click, Enter, Space by the column).
CellDialog DialogForCell(const CloneImage& image, int channel, int column);
// After an edit or a paste stored a new OLTA mode: the dialog that completes
// it (the sub-audio side the radio-wide OLTA mode uses, or ANI); None for
// any other column.
CellDialog FollowUpDialog(const CloneImage& image, int channel, int column);

// The group's priority position 0-15, -1 for none.
int PriorityPosition(const CloneImage& image, int group);
void SetPriorityChannel(CloneImage& image, int group, int position);
void CancelPriorityChannel(CloneImage& image, int group);

}  // namespace ChannelGridEdit
