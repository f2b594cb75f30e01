#pragma once
// Where a dialog may write into the document: the places the help census
// (data/help/controls.tsv) records for the controls and grid cells the
// dialog and the dialogs it opened show, and the places the program derives
// from those (a table, each entry with its reason). A dialog that ends after
// the user's edits has changed no other bit of the document: none of what it
// hides (a control or a grid row or column the radio does not show).
#include <set>
#include <string>

#include "image/CloneImage.h"

class wxWindow;

namespace Monkey {

// Adds the RIDs of the controls and grid cells that `dialog` shows (a grid's
// columns, or its own help keys, in its shown rows and columns; a page of a
// notebook counts as shown, its tab brings it up); with `hidden`, those of
// the ones it holds but hides there.
void AddControlsOf(wxWindow& dialog, std::set<int>& rids, std::set<int>* hidden = nullptr);

// Adds the RIDs of the cursor cells of the grids shown in `window`: a
// dialog a cell opens writes where its cell may.
void AddCursorCellsOf(wxWindow& window, std::set<int>& rids);

// Where `after` differs from `before` in bits that no place of `rids` (nor
// one derived from them) covers: "0x2468 (P8 0x068 bits 0x40) ..."; empty
// when nowhere.
std::string WritesOutside(const std::set<int>& rids, const CloneImage& before, const CloneImage& after);

// Where `after` differs from `before` in bits that a place of `hidden`
// covers and none of `shown` (nor one derived from them) does: what a
// screen wrote of an item it hides; empty when nowhere.
std::string WritesOfHidden(const std::set<int>& hidden, const std::set<int>& shown, const CloneImage& before,
                           const CloneImage& after);

}  // namespace Monkey
