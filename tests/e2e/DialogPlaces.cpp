#include "DialogPlaces.h"

#include <wx/bookctrl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "BuildPaths.h"
#include "app/HelpCensus.h"
#include "app/ItemPlaces.h"
#include "channel/ChannelEditorRules.h"
#include "channel/ChannelGridCells.h"
#include "channel/ChannelPopups.h"
#include "image/ChannelOps.h"
#include "image/ItemMap.h"
#include "image/ItemsChannel.h"
#include "image/ItemsScan.h"
#include "image/ItemsSignalling.h"
#include "image/ToneRegisters.h"
#include "language/Language.h"
#include "settings/FrontPanel.h"
#include "tone/FiveToneViews.h"
#include "tone/TwoToneViews.h"
#include "ui/GridControl.h"
#include "ui/HelpKeys.h"
#include "ui/ScreenTranslation.h"

namespace Monkey {
namespace {

int DialogOf(int rid) {
    return rid / 10'000 % 1'000;
}

int ColumnRid(int column) {
    return MakeRID(column, ChannelGridCells::DialogId, ChannelGridCells::GridControlId);
}

// What the program writes besides the places of the controls a dialog
// holds, where some control of `dialogs` (or one of `rids`) was open: the
// places of `alsoRids`, and the bytes `derive` writes into any image.
struct Derived {
    std::vector<int> dialogs, rids, alsoRids;
    void (*derive)(CloneImage&);
};
// Hardware's synthesiser settings (reference, 1st IF, local offset) make
// the channels keep their frequencies in MHz: the frequency words of every
// channel and its same-frequency flag are written anew, and the group valid
// bits follow the capacities. Every bit of those fields changes here.
void ReencodedChannels(CloneImage& image) {
    for (int c = 0; c < ItemMap::ChannelCount; ++c)
        for (const int item : {ItemMap::ChannelRxFractionItem, ItemMap::ChannelRxIntegerItem,
                               ItemMap::ChannelTxFractionItem, ItemMap::ChannelTxIntegerItem,
                               ItemMap::ChannelSameFrequencyItem}) {
            const ImageItemDescriptor& field = ItemMap::ChannelItems[item];
            ItemMap::WriteChannelField(field, image, c, ~ItemMap::ReadChannelField(field, image, c));
        }
    GroupOps::RefreshValidBits(image);
}

// A channel's status (Channel Information's "CH Status") is its bit of the
// in-use bitmap, and the group valid bits follow it.
void ChannelStatusBits(CloneImage& image) {
    const ImageItemDescriptor& inUse = ItemMap::ChannelBitmapItem::InUseBitmap;
    for (int c = 0; c < ItemMap::ChannelCount; ++c)
        ItemMap::WriteBit(inUse, image, c, ItemMap::ReadBit(image, c) ? 0 : 1);
    GroupOps::RefreshValidBits(image);
}

// MDC1200 Common's and MDC1200 ANI's "Secondary ID" page holds the controls
// of their "Primary ID" page (the census places those in the first MDC1200
// system's record) for the second system, whose record lies 16 bytes on.
void SecondMdc1200System(CloneImage& image) {
    for (const ImageItemDescriptor& field : ItemMap::Mdc1200SystemItems)
        ItemMap::WriteImageField(field, image, 1, 16, ~ItemMap::ReadImageField(field, image, 1, 16));
}

const std::vector<Derived>& DerivedPlaces() {
    namespace Col = ChannelGridCells::Col;
    static const std::vector<Derived> table{
        // MDC1200 ANI on a channel that signals MDC1200 turns its signalling
        // off, and an OLTA that needs it.
        {{},
         {ColumnRid(Col::Ani), MakeRID(0, ChannelAniDlg::IDD, ChannelAniDlg::IDC_TYPE)},
         {ColumnRid(Col::SignalingType), ColumnRid(Col::SignalingNumber), ColumnRid(Col::Olta)},
         nullptr},
        // A sub-audio type other than DCS turns off an OLTA that needs DCS.
        {{}, {ColumnRid(Col::DecodeSubAudio), ColumnRid(Col::EncodeSubAudio)}, {ColumnRid(Col::Olta)}, nullptr},
        // OLTA 1 makes the sides the radio's OLTA mode names carry DCS, OLTA
        // 2 sets the channel's ANI mode.
        {{},
         {ColumnRid(Col::Olta), MakeRID(0, 143, 2135)},
         {ColumnRid(Col::DecodeSubAudio), ColumnRid(Col::EncodeSubAudio), ColumnRid(Col::Ani)},
         nullptr},
        // Channel Information's sub-audio edits store what is typed into them
        // through the channel's sub-audio fields, as the grid's columns do
        // (the census gives the typed edits no place of their own).
        {{}, {MakeRID(0, 143, 1030)}, {ColumnRid(Col::DecodeSubAudio), ColumnRid(Col::Olta)}, nullptr},
        {{}, {MakeRID(0, 143, 1031)}, {ColumnRid(Col::EncodeSubAudio), ColumnRid(Col::Olta)}, nullptr},
        {{}, {MakeRID(0, 143, ChannelEditor::Id::Status)}, {}, ChannelStatusBits},
        // The tone registers follow the tones: the 2-tone settings and the
        // 5-tone table and common settings recompute them when they write.
        {{403}, {}, {}, TwoTone::RecalcToneRegisters},
        {{405, 407, 408, 409, 410}, {}, {}, FiveTone::RecalcToneRegisters},
        // The group valid bits follow the member lists Group Allocation writes.
        {{601}, {}, {}, GroupOps::RefreshValidBits},
        {{648, 619}, {}, {}, SecondMdc1200System},
        // Hardware's two pages re-encode the channels after a change.
        {{351, 352}, {}, {}, ReencodedChannels},
        // The 5-Tone System's setup buttons store the 5-Tone setup that
        // 5-Tone Common's "5-Tone Setup" holds; its OK after edits copies
        // the systems' bytes and item list into their header copies.
        {{625}, {}, {MakeRID(0, 408, 2101)}, FiveToneViews::UpdateDerivedItems},
        // The 2-Tone System's OK after edits copies each system's call code
        // into the header.
        {{404}, {}, {}, TwoToneViews::CopyCallCodesToHeader},
        // Front Panel's OK after edits, in one-group mode on newer firmware,
        // takes the configured groups' priority channels, group kinds and
        // Group Scan flags away; enabling the mode resets the selections it
        // makes unavailable.
        {{355, 356, 357}, {}, {}, FrontPanelRules::OneGroupCleanUp},
        {{},
         {MakeRID(0, FrontPanelPage1::IDD, FrontPanelPage1::IDC_ONE_GROUP_MODE)},
         {},
         CloneImageOps::ResetUnavailableSelections},
    };
    return table;
}

// The RIDs of the cells a grid shows: its help key in every shown data row
// and shown column.
void AddShownCells(const GridControl& grid, std::set<int>& rids) {
    if (ScreenTranslation::ControlRID(&grid) <= 0) return;
    for (int row = grid.GetFixedRows(); row < grid.GetRows(); ++row) {
        if (grid.GetRowHidden(row)) continue;
        for (int col = 0; col < grid.GetCols(); ++col)
            if (!grid.GetColHidden(col)) rids.insert(HelpKeys::CellRid(grid, row, col));
    }
}

// The controls and grid cells under `window` that are shown, `shown` telling
// whether `window` itself is.
void AddShown(wxWindow& window, bool shown, std::set<int>& rids) {
    const bool book = dynamic_cast<wxBookCtrlBase*>(&window) != nullptr;
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel()) continue;
        // A notebook hides the pages but the one in front.
        const bool childShown = shown && (child->IsShown() || book);
        if (auto* grid = dynamic_cast<GridControl*>(child)) {
            if (childShown) AddShownCells(*grid, rids);
            continue;
        }
        if (childShown && HelpCensus::IsHelpControl(child))
            if (const int rid = ScreenTranslation::ControlRID(child); rid > 0) rids.insert(rid);
        AddShown(*child, childShown, rids);
    }
}

const std::map<int, HelpCensus::Row>& Census() {
    static const std::map<int, HelpCensus::Row> rows =
        HelpCensus::Read((std::filesystem::path(BuildPaths::SourceDir()) / "data" / "help" / "controls.tsv").string());
    return rows;
}

void AddPlacesOf(int rid, ItemPlaces::Bits& allowed) {
    if (const auto it = Census().find(rid); it != Census().end())
        for (const ItemPlaces::Place& p : ItemPlaces::Decode(it->second.place)) ItemPlaces::AddBits(p, allowed);
}

// Every byte `derive` writes: it changes each of them in `before`, in an
// image of all bits clear or all set, or in one of varied bytes (where a copy
// finds its source and its destination apart).
void AddDerivedBytes(void (*derive)(CloneImage&), const CloneImage& before, ItemPlaces::Bits& allowed) {
    CloneImage clear = before, set = before, varied = before;
    std::fill(clear.data(), clear.data() + CloneImage::Size, std::uint8_t{0x00});
    std::fill(set.data(), set.data() + CloneImage::Size, std::uint8_t{0xFF});
    for (std::size_t i = 0; i < CloneImage::Size; ++i) varied[i] = static_cast<std::uint8_t>(i * 131 + i / 256 + 17);
    for (const CloneImage& start : {before, clear, set, varied}) {
        CloneImage written = start;
        derive(written);
        for (std::size_t i = 0; i < CloneImage::Size; ++i)
            if (written[i] != start[i]) allowed[i] = 0xFF;
    }
}

// The bits the places of `rids`, and those derived from them, cover.
ItemPlaces::Bits Allowed(const std::set<int>& rids, const CloneImage& before) {
    ItemPlaces::Bits allowed{};
    for (const int rid : rids) AddPlacesOf(rid, allowed);
    for (const Derived& d : DerivedPlaces()) {
        bool applies = false;
        for (const int rid : rids)
            applies = applies || std::count(d.dialogs.begin(), d.dialogs.end(), DialogOf(rid)) ||
                      std::count(d.rids.begin(), d.rids.end(), rid);
        if (!applies) continue;
        for (const int rid : d.alsoRids) AddPlacesOf(rid, allowed);
        if (d.derive) AddDerivedBytes(d.derive, before, allowed);
    }
    return allowed;
}

// The changed bits within `within` and outside `allowed`: "0x2468 (P8 0x068
// bits 0x40) ..."; empty when none.
std::string Differences(const ItemPlaces::Bits& within, const ItemPlaces::Bits& allowed, const CloneImage& before,
                        const CloneImage& after) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < CloneImage::Size; ++i) {
        const auto outside = static_cast<std::uint8_t>((before[i] ^ after[i]) & within[i] & ~allowed[i]);
        if (!outside || ++count > 32) continue;
        ItemPlaces::Place at = ItemPlaces::PlaceOfByte(i);
        at.width = 1;
        at.mask = outside;
        char text[64];
        std::snprintf(text, sizeof text, "%s0x%04zX (%s)", out.empty() ? "" : " ", i, ItemPlaces::Encode({at}).c_str());
        out += text;
    }
    if (count > 32) out += " and " + std::to_string(count - 32) + " bytes more";
    return out;
}

}  // namespace

void AddControlsOf(wxWindow& dialog, std::set<int>& rids, std::set<int>* hidden) {
    AddShown(dialog, true, rids);
    if (!hidden) return;
    // The census's rows of the same windows, less those shown.
    std::map<int, HelpCensus::Row> rows;
    HelpCensus::Collect(&dialog, rows);
    for (const auto& [rid, row] : rows)
        if (!rids.count(rid)) hidden->insert(rid);
}

void AddCursorCellsOf(wxWindow& window, std::set<int>& rids) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
        if (auto* grid = dynamic_cast<GridControl*>(child)) {
            if (const int rid = HelpKeys::CellRid(*grid, grid->GetGridCursorRow(), grid->GetGridCursorCol()); rid > 0)
                rids.insert(rid);
            continue;
        }
        AddCursorCellsOf(*child, rids);
    }
}

std::string WritesOutside(const std::set<int>& rids, const CloneImage& before, const CloneImage& after) {
    if (before == after) return {};
    ItemPlaces::Bits all;
    all.fill(0xFF);
    return Differences(all, Allowed(rids, before), before, after);
}

std::string WritesOfHidden(const std::set<int>& hidden, const std::set<int>& shown, const CloneImage& before,
                           const CloneImage& after) {
    if (before == after) return {};
    ItemPlaces::Bits places{};
    for (const int rid : hidden) AddPlacesOf(rid, places);
    return Differences(places, Allowed(shown, before), before, after);
}

}  // namespace Monkey
