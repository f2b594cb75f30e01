/*
 * Shows the MDC1200 call records as a grid below a small form for the three call keys, and prints
 * both. MakeSpec describes columns, bindings and edit rules, and the screen grid and the printout
 * each build their model from it. The bindings work directly on the image and leave a record that
 * is not in use unchanged, apart from the call number cell, which puts it in use. RowShown renews
 * the ID lock and reports a changed ID or type through onIdsChanged, which AttachGrid connects to
 * the call keys' lists. Saving the key form commits the grid's cells through afterSave.
 */
#include "signalling/Mdc1200CallList.h"

#include <wx/settings.h>
#include <wx/sizer.h>

#include <charconv>
#include <cstdio>
#include <optional>

#include "image/ItemsSignalling.h"
#include "image/Model.h"
#include "image/TagCharRule.h"
#include "language/Language.h"
#include "settings/ItemBinding.h"
#include "settings/SettingsDlg.h"
#include "settings/SettingsPrint.h"
#include "signalling/Mdc1200Settings.h"
#include "signalling/SignallingLists.h"
#include "tone/ToneGridPrint.h"
#include "tone/ToneSample.h"
#include "ui/GridParts.h"
#include "ui/UiUtil.h"

using namespace GridView;
using namespace SignallingLists;
using namespace Mdc1200Call;

namespace {

// The copy and print form of the call list's check cells.
constexpr ST_DISPDATA kCheckCopyList[] = {{0, "-", ""}, {1, "v", ""}, End};
// PictureOf recognizes a checked cell by comparing its text with kChecked, so the two texts must
// stay different.
constexpr const char* kUnchecked = " - ";
constexpr const char* kChecked = "";

// The stored flag is the other way round: 0 means that the record is in use.
bool RecordInUse(const CloneImage& image, int record) {
    return ItemMap::GetMdc1200CallNotInUse(image, record) == 0;
}

// The Call ID of an "ALL Call" record is locked.
bool IdLocked(const CloneImage& image, int record) {
    return ItemMap::GetMdc1200CallType(image, record) == TypeAllCall;
}

// The whole text as a hexadecimal number of at most four digits.
std::optional<std::uint32_t> Hex(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
    // Refuses an empty text, more than four digits and anything left over after the number. "1F"
    // gives 31, while "12345" and "0x1" give nothing, since from_chars takes no prefix and stops
    // at the x.
    if (text.empty() || text.size() > 4 || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// IDs are filled up to four digits, so 0x1A is shown as "001A".
std::string IdText(const CloneImage& image, int record) {
    const std::uint32_t id = ItemMap::GetMdc1200CallId(image, record);
    if (id == 0xFFFF && ItemMap::GetMdc1200CallType(image, record) == TypeAllCall) return "FFFF";
    char text[8];
    // In capitals, as the call key lists and the editor show IDs.
    std::snprintf(text, sizeof text, "%04X", id);
    return text;
}

// ---- the columns ------------------------------------------------------------------------------

GridColumnSpec ToGridColumn(int col, const ColumnRow& row, const KeyTriggers& on) {
    // Turns a row of Columns, with its kind number, into the grid's own column description. A
    // column starts read-only and without actions, and each case adds only what its kind allows.
    GridColumnSpec c{col, 0, static_cast<int>(row.width), row.list, CellKind::ReadOnly, 0, 0, 0, 0, 0};
    // Drops an action when the Triggers table switches its key off. Actions assigned without it
    // apply whatever that table says.
    auto when = [](bool allowed, int action) { return allowed ? action : CellAction::None; };
    switch (row.kind) {
        case 1:
            if (col == Col::CallNo) {
                // Typed only so that a pasted row reaches the column and marks
                // its record in use; the number itself is never edited.
                c.kind = CellKind::Text;
                c.spaceAction = when(on.space, CellAction::Popup);
                c.doubleClickAction = when(on.doubleClick, CellAction::Popup);
                c.enterAction = CellAction::GridList;
            } else {  // Tone Play
                // The Own action has no general meaning; RunAction of this page answers it by
                // playing the tone.
                c.spaceAction = when(on.space, CellAction::Own);
                c.doubleClickAction = when(on.doubleClick, CellAction::Own);
                c.enterAction = when(on.enter, CellAction::Own);
            }
            break;
        case 2:
            c.kind = CellKind::Text;
            // An ID has four hexadecimal digits and a tag eight characters. For a Group ID,
            // adjustEdit lowers the limit to three.
            c.maxLength = col == Col::Id ? 4 : 8;
            // Text cells open their editor on all three gestures, although Triggers lists them as
            // false.
            c.spaceAction = c.doubleClickAction = c.enterAction = CellAction::Edit;
            break;
        case 3:
            c.kind = CellKind::DropDown;
            c.spaceAction = when(on.space, CellAction::Edit);
            c.doubleClickAction = when(on.doubleClick, CellAction::Edit);
            c.enterAction = when(on.enter, CellAction::GridList);
            break;
        case 5:
            c.kind = CellKind::Check;
            // Only ACK Exp is stored; ID Status and the system cells are read-only.
            if (col == Col::AckExp) {
                c.spaceAction = when(on.space, CellAction::Toggle);
                c.doubleClickAction = when(on.doubleClick, CellAction::Toggle);
                c.enterAction = when(on.enter, CellAction::Toggle);
            }
            break;
    }
    return c;
}

// Built on first use from Columns and Triggers, which are matched by column index and so must keep
// the same order.
const std::array<GridColumnSpec, Cols>& GridColumns() {
    static const auto columns = [] {
        std::array<GridColumnSpec, Cols> out{};
        for (int c = 0; c < Cols; ++c)
            out[static_cast<std::size_t>(c)] = ToGridColumn(c, Columns()[static_cast<std::size_t>(c)],
                                                            Triggers()[static_cast<std::size_t>(c)]);
        return out;
    }();
    return columns;
}

// Call Type, ID Status and the system columns are kept but hidden; TAG shows
// for radios that are not of the plain kind.
const std::array<ColumnStates, Cols>& States() {
    static const auto states = [] {
        std::array<ColumnStates, Cols> out{};
        for (int c = 0; c < Cols; ++c) {
            const bool hidden = c == Col::Type || c == Col::IdStatus || c >= Col::FirstSystem;
            out[static_cast<std::size_t>(c)] = StatesInVariants(hidden ? 3 : c == Col::Tag ? 5 : 0);
        }
        return out;
    }();
    return states;
}

// The cell shows the record number counted from 1. Storing ignores the text and marks the record
// as in use, which is what makes a pasted row take hold: the other editable columns turn down a
// record that is not in use.
ColumnBinding Number() {
    ColumnBinding b;
    b.format = [](const CloneImage&, int record) { return CellValue{std::to_string(record + 1)}; };
    b.store = [](CloneImage& image, int record, std::string_view) {
        ItemMap::SetMdc1200CallNotInUse(image, record, 0);
        return true;
    };
    return b;
}

ColumnBinding Type() {
    ColumnBinding b;
    b.format = [](const CloneImage& image, int record) {
        return ListCell(Mdc1200CallTypeList, ItemMap::GetMdc1200CallType(image, record));
    };
    // The call ID follows the new type: FFFF for "ALL Call", E in front for "Group".
    b.write = [](CloneImage& image, int record, std::uint32_t type) {
        // Choosing the type a record already has changes nothing, so its ID is not rewritten
        // either.
        if (!RecordInUse(image, record) || ItemMap::GetMdc1200CallType(image, record) == type) return;
        ItemMap::SetMdc1200CallType(image, record, type);
        // Changing 0x1234 to Group gives 0xE234, and an "ALL Call" ID of 0xFFFF becomes 0xEFFF. A
        // change to Individual keeps the ID, and LookOf colours it when it lies outside that
        // type's range.
        const std::uint32_t id = ItemMap::GetMdc1200CallId(image, record);
        if (type == TypeAllCall) ItemMap::SetMdc1200CallId(image, record, 0xFFFF);
        if (type == TypeGroup) ItemMap::SetMdc1200CallId(image, record, 0xE000 | (id & 0x0FFF));
    };
    return b;
}

// An empty or unreadable ID is refused; a Group ID edited as its three last
// digits gets its E back; an "ALL Call" ID cannot be changed.
ColumnBinding Id() {
    ColumnBinding b;
    b.format = [](const CloneImage& image, int record) { return CellValue{IdText(image, record)}; };
    b.store = [](CloneImage& image, int record, std::string_view text) {
        if (!RecordInUse(image, record)) return false;
        const std::uint32_t type = ItemMap::GetMdc1200CallType(image, record);
        // The lock shown on the screen is checked again here, since a store need not come from the
        // cell editor.
        if (type == TypeAllCall) return false;
        auto value = Hex(text);
        if (!value) return false;
        // For a Group, "12B" is stored as 0xE12B. Four digits are taken as they stand, so a text
        // with its own first digit is not altered.
        if (type == TypeGroup && text.size() <= 3) *value |= 0xE000;
        ItemMap::SetMdc1200CallId(image, record, *value);
        return true;
    };
    return b;
}

// The cell tells whether the record is in use, not whether its ID is valid; that is expressed by
// the colour LookOf gives it. With no store or write it stays a display only.
ColumnBinding IdStatus() {
    ColumnBinding b;
    b.format = [](const CloneImage& image, int record) {
        return CellValue{RecordInUse(image, record) ? kChecked : kUnchecked};
    };
    return b;
}

ColumnBinding Tag() {
    ColumnBinding b;
    b.format = [](const CloneImage& image, int record) { return CellValue{ItemMap::GetMdc1200CallTag(image, record)}; };
    b.store = [](CloneImage& image, int record, std::string_view text) {
        if (!RecordInUse(image, record)) return false;
        // An edit that changed nothing leaves the stored bytes as they are.
        if (text != ItemMap::GetMdc1200CallTag(image, record))
            ItemMap::SetMdc1200CallTag(image, record, KXTagString(text, 8).GetText());
        // An unchanged tag also counts as accepted; false is returned only for a record that is
        // not in use.
        return true;
    };
    return b;
}

// Stored 0 means an acknowledgement is expected (the cell is checked).
ColumnBinding AckExp() {
    ColumnBinding b;
    b.format = [](const CloneImage& image, int record) {
        return CellValue{ItemMap::GetMdc1200CallAckExp(image, record) == 0 ? kChecked : kUnchecked};
    };
    b.write = [](CloneImage& image, int record, std::uint32_t checked) {
        // The value is turned round on the way in: checked (1) is stored as 0, anything else as 1.
        if (RecordInUse(image, record)) ItemMap::SetMdc1200CallAckExp(image, record, checked == 1 ? 0 : 1);
    };
    return b;
}

ColumnBinding RingTone() {
    ColumnBinding b;
    b.format = [](const CloneImage& image, int record) {
        return ListCell(Mdc1200RingToneTemplate, ItemMap::GetMdc1200CallRingTone(image, record));
    };
    b.write = [](CloneImage& image, int record, std::uint32_t tone) {
        if (RecordInUse(image, record)) ItemMap::SetMdc1200CallRingTone(image, record, tone);
    };
    return b;
}

// The system cells have no place in the image, so each shows the unchecked text whatever the
// record.
ColumnBinding SystemCell() {
    ColumnBinding b;
    b.format = [](const CloneImage&, int) { return CellValue{kUnchecked}; };
    return b;
}

// Returns the capital form of a hexadecimal digit and 0 for any other key: 'b' becomes 'B', 'g'
// becomes 0. The key filter in MakeSpec uses it for the ID column.
char32_t HexKey(char32_t key) {
    if (key >= 'a' && key <= 'f') return key - 'a' + 'A';
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'F') ? key : 0;
}

}  // namespace

// ---- the tables ---------------------------------------------------------------------------------

namespace Mdc1200Call {

// Width, list and kind of each column, in the order of the Col indices. ToGridColumn reads the
// kind number, so a new kind needs a case there.
const std::array<ColumnRow, Cols>& Columns() {
    static const auto columns = [] {
        std::array<ColumnRow, Cols> out{{
            {0, 69, {}, 1},
            {0, 78, Mdc1200CallTypeList, 3},
            {0, 62, {}, 2},
            {0, 47, Mdc1200CheckCellList, 5},
            {0, 68, {}, 2},
            {0, 62, Mdc1200CheckCellList, 5},
            {0, 76, Mdc1200RingToneTemplate, 3},
            {0, 76, {}, 1},
        }};
        // The eight rows above cover the named columns; the system columns behind them are alike
        // and are filled in here.
        for (int c = Col::FirstSystem; c < Cols; ++c)
            out[static_cast<std::size_t>(c)] = {0, 30, Mdc1200CheckCellList, 5};
        return out;
    }();
    return columns;
}

const std::array<KeyTriggers, Cols>& Triggers() {
    static const auto triggers = [] {
        std::array<KeyTriggers, Cols> out{};
        for (auto& t : out) t = {true, true, true};
        out[Col::CallNo] = {false, true, true};
        // Both are text columns, for which ToGridColumn does not consult these flags.
        out[Col::Id] = out[Col::Tag] = {false, false, false};
        return out;
    }();
    return triggers;
}

// The ranges leave gaps: 0x0000, 0xE000 and 0xF000 to 0xFFFE fit no type. A Group ID typed as "0"
// is stored as 0xE000 and therefore shown as out of range.
bool IdFitsType(std::uint32_t id, std::uint32_t type) {
    switch (type) {
        case TypeIndividual:
            return id >= 0x0001 && id <= 0xDFFF;
        case TypeGroup:
            return id >= 0xE001 && id <= 0xEFFF;
        case TypeAllCall:
            return id == 0xFFFF;
        default:
            return false;
    }
}

// In cells_ a 1 means editable, in columnFlags_ a 1 means that the column holds a locked cell, so
// the cleared state has no locks.
void CellLocks::Clear() {
    cells_.fill(1);
    columnFlags_.fill(0);
}

void CellLocks::Lock(int row, int col, bool locked) {
    if (row < 0 || row >= Rows || col < 0 || col >= Cols) return;
    cells_[static_cast<std::size_t>(row * Cols + col)] = locked ? 0 : 1;
    bool any = false;
    // The whole column is looked through again, because unlocking one cell must not clear the flag
    // while another row is still locked.
    for (int r = 0; r < Rows; ++r) any = any || cells_[static_cast<std::size_t>(r * Cols + col)] == 0;
    columnFlags_[static_cast<std::size_t>(col)] = any ? 1 : 0;
}

bool CellLocks::Editable(int row, int col) const {
    // A position outside the table counts as not editable, while Lock ignores such a position.
    if (row < 0 || row >= Rows || col < 0 || col >= Cols) return false;
    return cells_[static_cast<std::size_t>(row * Cols + col)] != 0;
}

// The setup type changes the headings, their spans and which system columns are shown; records and
// bindings are the same for each type.
ViewSpec MakeSpec(int setupType) {
    ViewSpec v;
    v.columns = GridColumns();
    v.states = States();
    v.headerRows = HeaderRows;
    v.records = Records;
    std::vector<std::string> r0 = {"Call No.", "Call Type", "Call ID", "ID Status", "TAG", "ACK Exp", "Ring Tone",
                                   "Tone Play"};
    std::vector<std::string> r1 = r0;
    for (int k = 1; k <= 16; ++k) {
        // The upper heading row names the group and the lower one numbers the systems from 1 to
        // 16. Unless the setup type is 1, the first system has a heading of its own.
        r0.push_back(k == 1 && setupType != 1 ? Mdc1200SysHeaderList[0].text : "System No.");
        r1.push_back(std::to_string(k));
    }
    v.headers = {r0, r1};
    // A span of {0, 0} marks a heading cell covered by another one. Every cell starts that way,
    // and the lines below give a size only to the cells that are drawn.
    HeaderSpanRows spans(2, std::vector<HeaderSpan>(Cols, HeaderSpan{0, 0}));
    for (int c = 0; c < Col::FirstSystem; ++c) spans[0][static_cast<std::size_t>(c)] = {2, 1};
    // With setup type 1 one heading covers all 16 system columns; otherwise the first stands alone
    // and the other 15 share one.
    if (setupType == 1) {
        spans[0][Col::FirstSystem] = {1, 16};
    } else {
        spans[0][Col::FirstSystem] = {1, 1};
        spans[0][Col::FirstSystem + 1] = {1, 15};
    }
    // Only the system columns have a lower heading; the named columns keep {0, 0} there, as their
    // upper heading covers two rows.
    for (int c = Col::FirstSystem; c < Cols; ++c) spans[1][static_cast<std::size_t>(c)] = {1, 1};
    v.headerSpans = spans;

    // The bindings are matched to columns by position. Tone Play has an empty one, as it shows
    // just a picture.
    v.bindings = {Number(), Type(), Id(), IdStatus(), Tag(), AckExp(), RingTone(), ColumnBinding{}};
    for (int c = Col::FirstSystem; c < Cols; ++c) v.bindings.push_back(SystemCell());
    v.shown = [setupType](const CloneImage& image, int col, int state) {
        // A hiding state is final; the radio kind and the setup type are looked at only for the
        // states 2 and 5.
        if (GridView::StateHides(state)) return false;
        if (state == 2 || state == 5) {
            if (col == Col::Tag) return !Model::IsPlainKind(image);
            if (col > Col::FirstSystem) return setupType == 1;
        }
        return true;
    };
    v.printListOf = [](ItemList) -> ItemList { return kCheckCopyList; };
    v.listRids = {{Mdc1200CallTypeList, MakeRID(0, Mdc1200CallGrid::IDD, 3301)},
                  {Mdc1200RingToneTemplate, MakeRID(0, Mdc1200CallGrid::IDD, 3302)}};
    // Returning 0 refuses a key. The tag column follows the tag character rule in force when the
    // key is pressed, and the remaining columns pass keys through.
    v.keyFilter = ByCharacter([](int col, char32_t key) -> char32_t {
        if (col == Col::Id) return HexKey(key);
        if (col == Col::Tag) return CurrentTagCharRule().NormalizeChar(key);
        return key;
    });
    v.adjustEdit = [](const GridViewModel& view, int row, int col, EditStart& e) {
        const int record = view.RecordOf(row);
        // The editor stays closed for the call number, for a record that is not in use and for the
        // ID of an "ALL Call" record.
        if (col == Col::CallNo || !RecordInUse(view.Image(), record) ||
            (col == Col::Id && IdLocked(view.Image(), record))) {
            e.allowed = false;
            return;
        }
        if (col == Col::Id && view.ProgramText(Col::Type, view.Text(row, Col::Type)) == Mdc1200GroupText) {
            // A Group ID is edited as its last three digits.
            e.maxLength = 3;
            // "E12B" opens as "12B"; the store of the ID column puts the E back in front.
            if (e.text.size() > 3) e.text = e.text.substr(e.text.size() - 3);
        }
    };
    return v;
}

}  // namespace Mdc1200Call

// ---- the grid page --------------------------------------------------------------------------------

Mdc1200CallGrid::Mdc1200CallGrid(wxWindow* parent, CloneImage& image, std::filesystem::path programFolder)
    : GridViewPanel(parent, MakeSpec(Mdc1200::SetupType()), image, IDC_GRID, Section, IDD),
      programFolder_(std::move(programFolder)) {
    SetName("MDC1200 Call List");
    model_.look = [this](int row, int col, GridView::CellLook& look) { LookOf(row, col, look); };
    // Notes the ID in the low 16 bits and the type above them, as RowShown does. Set before the
    // refresh below, these values keep the first showing from being taken for a change.
    for (int r = 0; r < Records; ++r)
        shownIds_[static_cast<std::size_t>(r)] =
            ItemMap::GetMdc1200CallId(image, r) | (ItemMap::GetMdc1200CallType(image, r) << 16);
    // The rows again, now with their states (the base showed them while
    // this view was not yet built).
    RefreshGrid();
}

// A heading row has no record, so the row is tested before its record is looked up.
bool Mdc1200CallGrid::InUse(int row) const {
    return model_.IsDataRow(row) && RecordInUse(model_.Image(), model_.RecordOf(row));
}


// Gives the selected data rows, or the given row when no data row is selected. With a selection
// elsewhere the given row is not added.
std::vector<int> Mdc1200CallGrid::TargetRows(int row) const {
    std::vector<int> rows;
    for (int r : grid_->SelectedRows())
        if (model_.IsDataRow(r)) rows.push_back(r);
    if (rows.empty()) rows.push_back(row);
    return rows;
}

// Handles the in-use switch, tone play and check cells itself and leaves the rest to the base
// class.
bool Mdc1200CallGrid::RunAction(int action, int row, int col) {
    if (col == Col::CallNo && action == CellAction::Popup) {
        // Every selected row takes the opposite of the current row's state.
        const std::uint32_t notInUse = InUse(row) ? 1 : 0;
        for (int r : TargetRows(row)) {
            ItemMap::SetMdc1200CallNotInUse(model_.Image(), model_.RecordOf(r), notInUse);
            RefreshRow(r);
        }
        return true;
    }
    if (col == Col::TonePlay && action == CellAction::Own) {
        const auto path = RingToneSample(model_.Image(), model_.RecordOf(row), programFolder_);
        if (!path.empty()) {
            // The player is made at the first tone and kept for later ones. A record without a
            // sample plays nothing, yet the action still counts as handled.
            if (!player_) player_ = ToneSample::MakePlayer();
            ToneSample::Play(*player_, path);
        }
        return true;
    }
    if (action == CellAction::Toggle) {
        for (int r : TargetRows(row)) {
            // Rows of a mixed selection that are not in use or are locked are passed over one by
            // one, and the others still toggle.
            if (!InUse(r) || !locks_.Editable(r, col)) continue;
            model_.CycleCell(r, col);
            RefreshRow(r);
        }
        return true;
    }
    // Returning false here keeps the base class from opening an editor on a cell that must not
    // change.
    if (action == CellAction::Edit && (!InUse(row) || !locks_.Editable(row, col))) return false;
    return GridViewPanel::RunAction(action, row, col);
}

// With an editor open, Enter only closes it; otherwise it acts as the Enter gesture on the current
// cell.
void Mdc1200CallGrid::EnterKey() {
    if (grid_->IsCellEditControlShown()) {
        grid_->DisableCellEditControl();
        return;
    }
    Gesture(GridView::Gesture::Enter, grid_->GetRow(), grid_->GetCol());
}

std::filesystem::path Mdc1200CallGrid::RingToneSample(const CloneImage& image, int record,
                                                      const std::filesystem::path& programFolder) {
    // Named after the stored tone, whatever the language shows.
    const std::uint32_t tone = ItemMap::GetMdc1200CallRingTone(image, record);
    // The tones 1 to 10 map to the letters A to J, so tone 3 plays "C.wav". Any other value gives
    // an empty path, which RunAction takes as nothing to play.
    if (tone < 1 || tone > 10) return {};
    const std::string name(1, static_cast<char>('A' + tone - 1));
    return programFolder / "Tone_sample" / (name + ".wav");
}

// Null means that the cell has no picture. The play picture appears on each row, in use or not.
const wxBitmap* Mdc1200CallGrid::PictureOf(int, int col, const std::string& text) const {
    if (col == Col::TonePlay) return &GridPlayPicture();
    if (model_.Column(col).kind == CellKind::Check && text == kChecked) return &UiUtil::TickPicture();
    return nullptr;
}

void Mdc1200CallGrid::LookOf(int row, int col, GridView::CellLook& look) const {
    if (!model_.IsDataRow(row)) return;
    const CloneImage& image = model_.Image();
    const int record = model_.RecordOf(row);
    const bool inUse = InUse(row);
    // The ID Status column is hidden: the ID itself shows an ID outside its type's range.
    const bool fits = IdFitsType(ItemMap::GetMdc1200CallId(image, record), ItemMap::GetMdc1200CallType(image, record));
    // The colour by use is the starting point; the next line overrides it for ID Status and, when
    // the record is in use, for the ID. An unused record's ID thus stays grey even if it is out of
    // range.
    look.text = inUse ? GridView::Black : GreyText;
    if (col == Col::IdStatus || (col == Col::Id && inUse)) look.text = fits ? GridView::Black : OutOfRangeText;
    // The background tells of the lock alone, which RowShown must have set for this row before.
    look.back = col == Col::Id && !locks_.Editable(row, Col::Id) ? CellLocks::LockedBack : CellLocks::NormalBack;
}

void Mdc1200CallGrid::RowShown(int row) {
    if (!model_.IsDataRow(row)) return;
    const CloneImage& image = model_.Image();
    const int record = model_.RecordOf(row);
    const std::uint32_t type = ItemMap::GetMdc1200CallType(image, record);
    const std::uint32_t id = ItemMap::GetMdc1200CallId(image, record);
    // The lock follows the type, so it is set anew each time the row is shown; a change away from
    // "ALL Call" frees the ID again.
    locks_.Lock(row, Col::Id, IdLocked(image, record));
    std::uint32_t& shown = shownIds_[static_cast<std::size_t>(record)];
    const std::uint32_t now = id | (type << 16);
    if (shown != now) {
        // Noted before the callback runs, so that a callback which shows the row again finds no
        // difference and does not call itself without end.
        shown = now;
        if (onIdsChanged) onIdsChanged();
    }
}

// ---- the call keys ----------------------------------------------------------------------------------

namespace {

constexpr std::uint8_t kKeyStates[3][15] = {};
// Three rows a key: caption, type box and record box, held together by their shared state array.
constexpr ControlRuleRow kCallKeyRules[] = {
    {2001, 0, kKeyStates[0]}, {2101, 1, kKeyStates[0]}, {2111, 1, kKeyStates[0]},
    {2002, 0, kKeyStates[1]}, {2102, 1, kKeyStates[1]}, {2112, 1, kKeyStates[1]},
    {2003, 0, kKeyStates[2]}, {2103, 1, kKeyStates[2]}, {2113, 1, kKeyStates[2]},
    {-1, 0, nullptr},
};

}  // namespace

std::vector<Settings::ListRow> Mdc1200CallAdvancedDlg::IdRows(const CloneImage& image) {
    std::vector<Settings::ListRow> rows;
    for (int i = 0; i < Records; ++i) {
        char text[32];
        // The ID is filled with blanks here, not zeros as in the grid: 0x12 gives "  12" after the
        // colon. A text longer than the buffer is cut.
        std::snprintf(text, sizeof text, "%s : %4X", Mdc1200CallNameList[i].text,
                      static_cast<unsigned>(ItemMap::GetMdc1200CallId(image, i)));
        // The value comes from the name list, so the stored key setting finds its row however the
        // text reads.
        rows.push_back({Mdc1200CallNameList[i].value, text});
    }
    return rows;
}

void Mdc1200CallKeyPage::Build() {
    using namespace ItemMap;
    SetRuleRows(kCallKeyRules);
    Settings::Getter get;
    Settings::Setter set;
    // The boxes start with the bare names; RefreshIdLists replaces the rows with name and ID once
    // there is an image to read.
    const std::vector<Settings::ListRow> names = Settings::RowsOf(Mdc1200CallNameList);
    // One line a key: its caption, the type and the call record under the
    // "Type" and "ID" heads, together in their group box.
    BeginGroup(IDC_KEY_GROUP, KeyGroupCaption);
    BeginRow();
    AddLabel(IDC_TYPE_CAPTION, "Type");
    AddLabel(IDC_ID_CAPTION, "ID");
    EndRow();
    BeginRow(2001, "Call &1");
    // get and set are used again for each of the six boxes, so each pair of BindItem and AddCombo
    // must stay together.
    Settings::BindItem<GetMdc1200CallKey1Type, SetMdc1200CallKey1Type>(get, set);
    AddCombo(0, {}, IDC_KEY1_TYPE, Mdc1200CallKeyTypeList, get, set);
    Settings::BindItem<GetMdc1200CallKey1Id, SetMdc1200CallKey1Id>(get, set);
    AddCombo(0, {}, IDC_KEY1_ID, names, get, set);
    EndRow();
    BeginRow(2002, "Call &2");
    Settings::BindItem<GetMdc1200CallKey2Type, SetMdc1200CallKey2Type>(get, set);
    AddCombo(0, {}, IDC_KEY2_TYPE, Mdc1200CallKeyTypeList, get, set);
    Settings::BindItem<GetMdc1200CallKey2Id, SetMdc1200CallKey2Id>(get, set);
    AddCombo(0, {}, IDC_KEY2_ID, names, get, set);
    EndRow();
    BeginRow(2003, "Call &3");
    Settings::BindItem<GetMdc1200CallKey3Type, SetMdc1200CallKey3Type>(get, set);
    AddCombo(0, {}, IDC_KEY3_TYPE, Mdc1200CallKeyTypeList, get, set);
    Settings::BindItem<GetMdc1200CallKey3Id, SetMdc1200CallKey3Id>(get, set);
    AddCombo(0, {}, IDC_KEY3_ID, names, get, set);
    EndRow();
    EndGroup();
}

void Mdc1200CallKeyPage::FilterLists(const CloneImage& image) {
    RefreshIdLists(image);
}

// Called through FilterLists for the form and again by the grid whenever a shown ID or type has
// changed, so both show the same IDs.
void Mdc1200CallKeyPage::RefreshIdLists(const CloneImage& image) {
    const auto rows = Mdc1200CallAdvancedDlg::IdRows(image);
    for (int id : {IDC_KEY1_ID, IDC_KEY2_ID, IDC_KEY3_ID}) Form().SetRows(id, rows);
}

void Mdc1200CallKeyPage::SaveOwn(CloneImage& image) {
    // The callback is empty unless AttachGrid has set it, as with the page the printout builds.
    if (afterSave) afterSave(image);
}

std::unique_ptr<Settings::SettingsDialogModel> Mdc1200CallAdvancedDlg::MakeDialog() {
    std::vector<std::unique_ptr<Settings::SettingsPage>> pages;
    pages.push_back(std::make_unique<Mdc1200CallKeyPage>());
    return std::make_unique<Settings::SettingsDialogModel>(Settings::DialogSpec{IDD, Caption, Section, false, true},
                                                           std::move(pages));
}

// Adds the grid to an existing dialog and connects the two. The grid is a child window of the
// dialog, which destroys it, so the returned pointer must not be deleted by the caller.
Mdc1200CallGrid* Mdc1200CallAdvancedDlg::AttachGrid(SettingsDlg& dialog,
                                                    std::filesystem::path programFolder) {
    auto* grid = new Mdc1200CallGrid(&dialog, dialog.Image(), std::move(programFolder));
    // As wide as its shown columns and a scroll bar: the dialog is then as
    // wide as the keys or the list need, with no blank band beside the list.
    const GridControl& cells = grid->Grid();
    // Row labels, a scroll bar and 4 pixels are added to the widths of the shown columns; a hidden
    // column takes no room.
    int width = cells.GetRowLabelSize() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid) + 4;
    for (int c = 0; c < cells.GetNumberCols(); ++c)
        if (cells.IsColShown(c)) width += cells.GetColSize(c);
    // As tall as its records: no blank band under the last one and no
    // scroll bar while every record is in sight.
    grid->SetMinSize(wxSize(width, GridParts::AllRowsHeight(cells) + 4));
    // Below the call keys, above the buttons; the grid takes the spare height.
    dialog.GetSizer()->GetItem(std::size_t{0})->SetProportion(0);
    // Position 1 is right behind the form, and the proportion of 1, against the form's 0, gives
    // the grid the spare height.
    dialog.GetSizer()->Insert(1, grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    // The cast relies on MakeDialog putting an Mdc1200CallKeyPage first; a dialog built in another
    // way must not be passed in.
    auto& page = static_cast<Mdc1200CallKeyPage&>(dialog.Model().Page(0));
    // Writes cell edits still open when the form is saved. The callbacks hold the grid by pointer
    // and the dialog and page by reference, so they must not be called after these are gone.
    page.afterSave = [grid](CloneImage&) { grid->CommitAllCells(); };
    grid->onIdsChanged = [&dialog, &page] {
        // The rows are renewed first and the form is shown after that, so the boxes come up with
        // the new IDs.
        page.RefreshIdLists(dialog.Image());
        dialog.ShowForm();
    };
    // The dialog gives Enter no meaning; in the grid it edits a cell or ends
    // the edit.
    grid->Bind(wxEVT_CHAR_HOOK, [grid](wxKeyEvent& event) {
        const bool enter = event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
        // Other keys, and Enter with a modifier, go on to their usual handling. A plain Enter is
        // not passed on, so the dialog does not see it.
        if (!enter || event.HasAnyModifiers()) return event.Skip();
        grid->EnterKey();
    });
    // When the dialog grows, OK and Cancel keep to its right edge and Help
    // keeps its place on the left.
    if (wxWindow* help = dialog.FindWindow(SettingsDlg::IDC_HELP)) {
        // Help is put back only if it was really taken out of the sizer; it then comes first, to
        // the left of the other buttons.
        if (wxSizer* buttons = help->GetContainingSizer(); buttons && buttons->Detach(help))
            buttons->Insert(0, help, 0, wxRIGHT, 6);
    }
    // The size it opens at is the smallest it can be made.
    dialog.GetSizer()->SetSizeHints(&dialog);
    dialog.Fit();
    return grid;
}

// ---- the printout -------------------------------------------------------------------------------------

namespace {

// The records in use, without the play column, check cells as "v" and "-".
class CallListPrintGrid : public PrintGrid {
  public:
    // The rows are chosen once, at construction, and the model is held by reference, so it must
    // outlive this grid and a later change of use would not be seen.
    explicit CallListPrintGrid(const GridViewModel& model) : model_(model) {
        for (int r = model.HeaderRows(); r < model.Rows(); ++r)
            if (RecordInUse(model.Image(), model.RecordOf(r))) rows_.push_back(r);
    }
    int HeaderRows() const override { return model_.HeaderRows(); }
    // The headings count as rows too, followed by one row for each record in use.
    int Rows() const override { return model_.HeaderRows() + static_cast<int>(rows_.size()); }
    int Cols() const override { return model_.Cols(); }
    bool ColHidden(int col) const override { return col == Col::TonePlay || model_.IsColumnHidden(col); }
    std::string Text(int row, int col) const override {
        if (row < model_.HeaderRows()) return model_.Text(row, col);
        // Maps a printed row back to the model's row: the first one below the headings is
        // rows_[0], even if earlier records were left out.
        const int source = rows_[static_cast<std::size_t>(row - model_.HeaderRows())];
        std::string text = model_.CopyCellText(source, col);
        // Assigned by count: g++ 12 takes `text = "-"` here for an overlapping copy (-Wrestrict).
        if (text.find_first_not_of(' ') == std::string::npos) text.assign(1, '-');
        return text;
    }
    void SetText(int, int, std::string_view) override {}

  private:
    const GridViewModel& model_;
    std::vector<int> rows_;
};

// Prints the call key form and then the call list as a second part, the latter from its own copy
// of the image and its own grid model.
class CallPrint : public Settings::SettingsPrint {
  public:
    explicit CallPrint(const CloneImage& image)
        : SettingsPrint(Mdc1200CallAdvancedDlg::MakeDialog(), image), image_(image),
          model_(MakeSpec(Mdc1200::SetupType()), image_) {
        model_.Refresh();
    }

    // The key form is headed by its group box's caption: a language gives it
    // under the box's own RID, as the screen shows it, or under the dialog's.
    std::string WindowText() const override { return Mdc1200CallKeyPage::KeyGroupCaption; }
    std::string PrintTitle() const override {
        const std::string base = Mdc1200CallKeyPage::KeyGroupCaption;
        std::string text;
        // The group box's own text is tried first; only if the language has none is the dialog's
        // row used, with the built-in caption as the base text for both.
        if (LangTable::LookupRID(MakeRID(0, Mdc1200CallAdvancedDlg::IDD, Mdc1200CallKeyPage::IDC_KEY_GROUP),
                                 base, text))
            return text;
        return LangTable::TranslateRow(MakeRID(0, Mdc1200CallAdvancedDlg::IDD, 0), base);
    }

    std::string& RenderPage(std::string& out, PrintContext context) override {
        // The parts come in call order: the key form, the call list, then nothing. Further calls
        // give the invalid-page text, and since part_ is never set back, one object serves one
        // printout.
        switch (part_++) {
            case 0:
                return SettingsPrint::RenderPage(out, context);
            case 2:
                return out;
            case 1: {
                const std::string caption = LangTable::TranslateRow(
                    MakeRID(0, Mdc1200CallAdvancedDlg::IDD, 0), Mdc1200CallAdvancedDlg::Caption);
                out += PrintTitleTable(caption + " - 1(" + caption + ")");
                CallListPrintGrid grid(model_);
                // The row count passed on leaves out the headings, because Rows includes them.
                return GridTableHtml(out, grid, 0, grid.Rows() - grid.HeaderRows(), true);
            }
            default:
                out += InvalidPageText;
                return out;
        }
    }

    // Header texts that cover both rows or several columns are written once.
    std::string& GridHeaderHtml(std::string& out, PrintGrid& grid) override {
        return SpannedHeaderHtml(out, grid, model_.PrintHeaderSpans(),
                                 MakeRID(0, Mdc1200CallGrid::IDD, Mdc1200CallGrid::IDC_GRID));
    }

  private:
    // Declared before model_, which is built on this copy; members are constructed in this order,
    // so the two must not be swapped.
    CloneImage image_;
    GridViewModel model_;
    int part_ = 0;
};

}  // namespace

std::unique_ptr<PrintableScreen> MakeMdc1200CallPrint(const CloneImage& image) {
    return std::make_unique<CallPrint>(image);
}
