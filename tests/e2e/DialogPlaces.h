#pragma once
// Where a dialog may write into the document: the places the help census
// (data/help/controls.tsv) records for the controls and grid columns of the
// dialog and of the dialogs it opened, and the places the program derives
// from those (a table, each entry with its reason). A dialog that ends after
// the user's edits has changed no other bit of the document.
#include <set>
#include <string>

#include "image/CloneImage.h"

class wxWindow;

namespace Monkey {

// Adds the RIDs of the controls and grid columns under `dialog`.
void AddControlsOf(wxWindow& dialog, std::set<int>& rids);

// Adds the RIDs of the cursor cells of the grids shown in `window`: a
// dialog a cell opens writes where its cell may.
void AddCursorCellsOf(wxWindow& window, std::set<int>& rids);

// Where `after` differs from `before` in bits that no place of `rids` (nor
// one derived from them) covers: "0x2468 (P8 0x068 bits 0x40) ..."; empty
// when nowhere.
std::string WritesOutside(const std::set<int>& rids, const CloneImage& before, const CloneImage& after);

}  // namespace Monkey
