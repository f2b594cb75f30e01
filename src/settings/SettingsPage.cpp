/*
 * Runs a settings page from building its controls to writing them back. A page's Build fills the
 * form, the layout and a table of bindings; Open loads the image through the getters and applies
 * the rules, and Save passes changed values to the setters. The order within Open and Save
 * matters, because the form's snapshots decide what counts as changed. SettingsDialogModel takes
 * all its pages through these steps together, and FlowIntoColumns spreads a page's blocks over
 * columns.
 */
#include "settings/SettingsPage.h"

#include <algorithm>

#include "image/Model.h"
#include "language/Language.h"
#include "ui/MessageService.h"

namespace Settings {

SettingsPage::SettingsPage(int idd, std::string tabLabel) : idd_(idd), tabLabel_(std::move(tabLabel)) {}

void SettingsPage::AddCombo(int labelId, std::string label, int id, ItemList list, Getter get, Setter set) {
    AddCombo(labelId, std::move(label), id, RowsOf(list), std::move(get), std::move(set));
}

// A null getter makes no binding, so the box is neither loaded nor saved here. A getter with a
// null setter is loaded, but Save passes over it.
void SettingsPage::AddCombo(int labelId, std::string label, int id, std::vector<ListRow> rows, Getter get,
                            Setter set) {
    if (labelId) form_.Add(labelId, ControlKind::Label, std::move(label));
    form_.Add(id, ControlKind::Combo).rows = std::move(rows);
    Place(labelId, id);
    if (get) bindings_.push_back({id, std::move(get), std::move(set)});
}

void SettingsPage::AddEmptyCombo(int labelId, std::string label, int id) {
    // The explicit vector type picks the overload taking rows rather than the one taking an item
    // list.
    AddCombo(labelId, std::move(label), id, std::vector<ListRow>{}, nullptr, nullptr);
}

void SettingsPage::AddEdit(int labelId, std::string label, const PageControlSpec& spec) {
    const int id = static_cast<int>(spec.controlId);
    if (labelId) form_.Add(labelId, ControlKind::Label, std::move(label));
    form_.Add(id, ControlKind::Edit).spec = spec;
    Place(labelId, id);
}

void SettingsPage::AddCheck(int id, std::string caption, int labelId, std::string label) {
    if (labelId) form_.Add(labelId, ControlKind::Label, std::move(label));
    form_.Add(id, ControlKind::Check, std::move(caption));
    Place(labelId, id);
}

void SettingsPage::AddCheck(int id, std::string caption, Getter get, Setter set, std::int32_t checkedValue,
                            std::int32_t uncheckedValue) {
    // With only two arguments this calls the unbound overload, which adds the control and its
    // line; the binding follows.
    AddCheck(id, std::move(caption));
    bindings_.push_back({id, std::move(get), std::move(set), true, checkedValue, uncheckedValue});
}

void SettingsPage::AddButton(int id, std::string caption, int labelId, std::string label) {
    if (labelId) form_.Add(labelId, ControlKind::Label, std::move(label));
    form_.Add(id, ControlKind::Button, std::move(caption));
    Place(labelId, id);
}

void SettingsPage::AddLabel(int id, std::string caption) {
    form_.Add(id, ControlKind::Label, std::move(caption));
    Place(id, 0);
}

void SettingsPage::BeginRow(int labelId, std::string label) {
    if (labelId) form_.Add(labelId, ControlKind::Label, std::move(label));
    // The line takes the group open at this moment. A group begun while the line is still open
    // does not move it.
    layout_.push_back({labelId, 0, {}, group_});
    rowOpen_ = true;
}

void SettingsPage::BeginGroup(int id, std::string caption) {
    form_.Add(id, ControlKind::Group, std::move(caption));
    // The box gets no layout line of its own; lines refer to it by id.
    group_ = id;
}

void SettingsPage::Place(int labelId, int controlId) {
    if (!rowOpen_) {
        layout_.push_back({labelId, controlId, {}, group_});
        return;
    }
    LayoutRow& row = layout_.back();
    // The first nonzero id fills the line's control slot and the others go beside it. After
    // BeginRow(10), placing label 11 and combo 12 gives controlId 11 and beside {12}.
    for (const int id : {labelId, controlId}) {
        if (!id) continue;
        if (!row.controlId)
            row.controlId = id;
        else
            row.beside.push_back(id);
    }
}

int SettingsPage::Columns() const {
    int columns = 2;
    for (const LayoutRow& row : layout_) columns = std::max(columns, row.Cells());
    return columns;
}

// This is the stored value even when no row matched: with 9 stored and rows 0 to 3, the box shows
// nothing but this returns 9.
std::int32_t SettingsPage::LoadedValue(int id) const {
    const auto it = loaded_.find(id);
    return it == loaded_.end() ? -1 : it->second;
}

void SettingsPage::Open(const CloneImage& image, int serviceMode) {
    // Controls, layout and bindings are built once per page; a second build would add them all
    // again.
    if (!built_) {
        Build();
        built_ = true;
    }
    // Opened again (another image), the rules start from every control
    // enabled and shown.
    form_.Reset();
    opening_ = &image;
    variant_ = Model::GetBandSelection(image);
    FilterLists(image);
    Load(image);
    // Taken before the dependent rules run, so that what those rules change is not mistaken for
    // the loaded state.
    form_.KeepLoaded();
    AfterLoad();
    if (ruleRows_) {
        std::size_t count = 0;
        while (ruleRows_[count].controlId != -1) ++count;
        // The span leaves out the end row; the count was found by walking to id -1, so a table
        // without that row would be read past its end.
        form_.ApplyRestrictions({ruleRows_, count}, variant_, serviceMode, *this);
    }
    AfterRules();
    // Clearing comes before the opening snapshot, so an unlisted stored value shown as blank
    // counts as untouched and is not written.
    form_.ClearInvalid();
    form_.KeepOpening();
    opening_ = nullptr;
}

SettingsPage::BoundItem SettingsPage::Bound(int controlId) const {
    for (const auto& binding : bindings_) {
        if (binding.id != controlId) continue;
        if (binding.check) return {binding.set, {binding.checkedValue, binding.uncheckedValue}};
        // For a combo box the values are those listed at the time of the call, which rules may
        // have changed since opening.
        BoundItem bound{binding.set, {}};
        if (const FormControl* control = form_.Find(controlId))
            for (const ListRow& row : control->rows) bound.values.push_back(row.value);
        return bound;
    }
    return {};
}

void SettingsPage::Load(const CloneImage& image) {
    for (const auto& binding : bindings_) {
        const std::int32_t value = binding.get(image);
        // Stored before the Loaded hook runs, so the hook can ask LoadedValue. Bindings load in
        // the order they were added, which lets the hook fill the list of a later box before its
        // value is selected.
        loaded_[binding.id] = value;
        if (binding.check)
            form_.SetChecked(binding.id, value == binding.checkedValue);
        else if (!form_.SelectValue(binding.id, value))
            form_.MarkInvalid(binding.id);
        Loaded(binding.id);
    }
    LoadOwn(image);
}

void SettingsPage::Save(CloneImage& image) {
    // The page's own save sees the unwritten controls as loaded, so it finds
    // nothing to write in them.
    std::vector<FormControl> shown = form_.Shown();
    // The result feeds Writes, and the copy of the shown state must be taken first because this
    // call overwrites the controls.
    unwritten_ = form_.RevertUnwritten();
    for (const auto& binding : bindings_) {
        if (!binding.set || !Writable(binding.id) || !Writes(binding.id)) continue;
        std::int32_t value = form_.Value(binding.id);
        if (binding.check) {
            // A check box's loaded state, not the stored value, tells a change.
            const bool loadedChecked = LoadedValue(binding.id) == binding.checkedValue;
            // With 1 for checked, 0 for unchecked and 5 stored, the box loads unticked. Left
            // unticked it writes nothing and 5 survives; ticking it writes 1.
            if (form_.Checked(binding.id) == loadedChecked) continue;
            value = form_.Checked(binding.id) ? binding.checkedValue : binding.uncheckedValue;
        } else if (value == -1 || value == LoadedValue(binding.id)) {
            continue;
        }
        binding.set(image, value);
    }
    SaveOwn(image);
    // Emptied once the save is over, so Writes answers true for any id outside Save and has
    // meaning only during it.
    unwritten_.clear();
    form_.Restore(std::move(shown));
}

bool SettingsPage::Writes(int controlId) const {
    return std::find(unwritten_.begin(), unwritten_.end(), controlId) == unwritten_.end();
}

SettingsDialogModel::SettingsDialogModel(DialogSpec spec, std::vector<std::unique_ptr<SettingsPage>> pages)
    : spec_(std::move(spec)), pages_(std::move(pages)) {}

// Call this before Open if the pages' build and load steps are to see the setting.
void SettingsDialogModel::SetPrinting(bool printing) {
    for (auto& page : pages_) page->SetPrinting(printing);
}

void SettingsDialogModel::SetChoices(ImageChoices& choices) {
    for (auto& page : pages_) page->SetChoices(choices);
}

void SettingsDialogModel::Open(const CloneImage& image, int serviceMode) {
    for (auto& page : pages_) page->Open(image, serviceMode);
}

bool SettingsDialogModel::Confirm(CloneImage& image) {
    // All pages are checked before the first one saves, so a refusal on the last page leaves the
    // image untouched. Checking stops at the first refusal.
    for (auto& page : pages_)
        if (!page->Validate()) return false;
    // Copied before any page writes, since every AfterSave compares against the same starting
    // image. The hooks run in a loop of their own so that each sees the saves of all pages.
    const CloneImage before = image;
    for (auto& page : pages_) page->Save(image);
    for (auto& page : pages_) page->AfterSave(image, before);
    return true;
}

// Tries a column count, fills the columns, and adds one while the tallest exceeds the limit.
// Heights 40, 40, 40 with a limit of 60 start at 2 columns with a share of 60; the second block
// stays in the first column (40 + 20 is not over 60), making it 80. With 3 columns the share is 40
// and the result is 0, 1, 2.
std::vector<int> FlowIntoColumns(const std::vector<int>& heights, int most) {
    most = std::max(1, most);
    int height = 0;
    for (const int h : heights) height += h;
    std::vector<int> column(heights.size(), 0);
    const int blocks = static_cast<int>(std::count_if(heights.begin(), heights.end(), [](int h) { return h > 0; }));
    for (int columns = std::max(1, (height + most - 1) / most);; ++columns) {
        const int share = (height + columns - 1) / columns;
        int at = 0, filled = 0, tallest = 0;
        for (std::size_t i = 0; i < heights.size(); ++i) {
            // A column that is still empty takes any block, however tall, and the last column
            // takes whatever is left.
            if (heights[i] > 0 && filled > 0 && filled + heights[i] / 2 > share && at + 1 < columns) {
                ++at;
                filled = 0;
            }
            column[i] = at;
            filled += heights[i];
            tallest = std::max(tallest, filled);
        }
        // Stopping at the number of blocks with height ends the loop even when a single block is
        // taller than the limit.
        if (tallest <= most || columns >= blocks) return column;
    }
}

// The suffix is added after the text lookup, so it appears exactly as passed.
int ShowRidMessage(int rid, std::string_view suffix, unsigned style) {
    constexpr int kApplicationTitle = 57344;
    return ShowMessage(GetRIDText(rid) + std::string(suffix), GetRIDText(kApplicationTitle), style);
}

}  // namespace Settings
