/*
 * Keeps a settings page's controls in one vector and reaches them by id, so loading, rules and
 * saving share one state. Setters write through At, which tolerates an unknown id, while getters
 * go through Find and answer with a neutral value. Two snapshots drive saving: the loaded one
 * supplies the values to put back, the opening one tells what changed since. RevertUnwritten
 * compares against them and edits the live controls, so a caller takes a copy with Shown
 * beforehand and hands it to Restore afterwards.
 */
#include "settings/SettingsForm.h"

#include <algorithm>

namespace Settings {

// Rows with null or empty text drop out, so a position in the result can differ from the one in
// the item list. Match rows by value, not by index.
std::vector<ListRow> RowsOf(ItemList list) {
    std::vector<ListRow> rows;
    for (const auto& row : list) {
        if (row.value == ItemListEnd) break;
        if (row.text && *row.text) rows.push_back({row.value, row.text});
    }
    return rows;
}

// The reference points into the vector, so the next Add may invalidate it; use it at once. Ids are
// not checked for duplicates, and lookups find the first control added.
FormControl& SettingsForm::Add(int id, ControlKind kind, std::string caption) {
    FormControl control;
    control.id = id;
    control.kind = kind;
    control.caption = std::move(caption);
    controls_.push_back(std::move(control));
    ++revision_;
    return controls_.back();
}

// Writing through the returned pointer does not raise the revision, and a later Add or Restore can
// leave the pointer dangling.
FormControl* SettingsForm::Find(int id) {
    auto it =
        std::find_if(controls_.begin(), controls_.end(), [id](const FormControl& c) { return c.id == id; });
    return it == controls_.end() ? nullptr : &*it;
}

const FormControl* SettingsForm::Find(int id) const {
    return const_cast<SettingsForm*>(this)->Find(id);
}

// A page that names a control it never added has a fault in its tables;
// a spare control keeps that from touching anything real.
FormControl& SettingsForm::At(int id) {
    if (FormControl* control = Find(id)) return *control;
    static FormControl spare;
    // The spare is shared by all forms, so it is blanked on every miss; otherwise one stray write
    // would show up in the next lookup.
    spare = FormControl{};
    return spare;
}

void SettingsForm::SetRows(int id, std::vector<ListRow> rows) {
    FormControl& control = At(id);
    // The value is read before the rows are replaced, because the selection is only a position.
    // With value 7 selected at row 2 and new rows holding 3 and 7, the selection becomes 1.
    const std::int32_t value = Value(id);
    control.rows = std::move(rows);
    control.selection = -1;
    if (value != -1) {
        for (std::size_t i = 0; i < control.rows.size(); ++i)
            if (control.rows[i].value == value) {
                control.selection = static_cast<int>(i);
                break;
            }
    }
    ++revision_;
}

// An unlisted value drops the previous selection too, so the control never goes on showing a row
// that does not match what was asked for.
bool SettingsForm::SelectValue(int id, std::int32_t value) {
    FormControl& control = At(id);
    control.selection = -1;
    for (std::size_t i = 0; i < control.rows.size(); ++i)
        if (control.rows[i].value == value) {
            control.selection = static_cast<int>(i);
            break;
        }
    ++revision_;
    return control.selection != -1;
}

void SettingsForm::SelectIndex(int id, int index) {
    FormControl& control = At(id);
    control.selection = index >= 0 && index < static_cast<int>(control.rows.size()) ? index : -1;
    ++revision_;
}

// The index is checked against the rows again because rows and selection are separate fields that
// can be set apart. A listed row whose value is -1 cannot be told from no selection here.
std::int32_t SettingsForm::Value(int id) const {
    const FormControl* control = Find(id);
    if (!control || control->selection < 0 || control->selection >= static_cast<int>(control->rows.size()))
        return -1;
    return control->rows[control->selection].value;
}

std::string SettingsForm::SelectedText(int id) const {
    const FormControl* control = Find(id);
    if (!control || control->selection < 0 || control->selection >= static_cast<int>(control->rows.size()))
        return {};
    return control->rows[control->selection].text;
}

void SettingsForm::SetText(int id, std::string text) {
    At(id).text = std::move(text);
    ++revision_;
}

std::string SettingsForm::Text(int id) const {
    const FormControl* control = Find(id);
    return control ? control->text : std::string{};
}

void SettingsForm::SetChecked(int id, bool checked) {
    At(id).checked = checked;
    ++revision_;
}

bool SettingsForm::Checked(int id) const {
    const FormControl* control = Find(id);
    return control && control->checked;
}

void SettingsForm::Enable(int id, bool enabled) {
    At(id).enabled = enabled;
    ++revision_;
}

void SettingsForm::Show(int id, bool visible) {
    At(id).visible = visible;
    ++revision_;
}

bool SettingsForm::IsEnabled(int id) const {
    const FormControl* control = Find(id);
    return control && control->enabled;
}

bool SettingsForm::IsVisible(int id) const {
    const FormControl* control = Find(id);
    return control && control->visible;
}

// The rows stay listed, so a value can be selected again later. Text is emptied for edits only.
void SettingsForm::ClearValue(int id) {
    FormControl& control = At(id);
    control.selection = -1;
    if (control.kind == ControlKind::Edit) control.text.clear();
    control.checked = false;
    ++revision_;
}

// Values, rows and the two snapshots are left alone; loading overwrites them afterwards.
void SettingsForm::Reset() {
    for (FormControl& control : controls_) control.enabled = control.visible = true;
    invalid_.clear();
    ++revision_;
}

void SettingsForm::MarkInvalid(int id) {
    if (std::find(invalid_.begin(), invalid_.end(), id) == invalid_.end()) invalid_.push_back(id);
}

// The list itself is kept, so Invalid still names these controls until the next Reset.
void SettingsForm::ClearInvalid() {
    for (const int id : invalid_) ClearValue(id);
}

namespace {

const FormControl* Same(const std::vector<FormControl>& controls, int id) {
    for (const FormControl& control : controls)
        if (control.id == id) return &control;
    return nullptr;
}

// Works on a control from a snapshot, where SettingsForm::Value can look only at the live
// controls.
std::int32_t SelectedValue(const FormControl& control) {
    return control.selection >= 0 && control.selection < static_cast<int>(control.rows.size())
               ? control.rows[control.selection].value
               : -1;
}

// The value a control shows: its selected row's value, its text, its check.
bool SameValue(const FormControl& a, const FormControl& b) {
    // Values are compared rather than row positions, so relisting a combo box in another order
    // does not count as a change. Enabled and visible are left out on purpose of the comparison:
    // they alone give nothing to write.
    return SelectedValue(a) == SelectedValue(b) && a.text == b.text && a.checked == b.checked;
}

}  // namespace

std::vector<int> SettingsForm::RevertUnwritten() {
    std::vector<int> reverted;
    for (FormControl& control : controls_) {
        // These kinds hold no value, so they are neither compared nor reported.
        if (control.kind == ControlKind::Label || control.kind == ControlKind::Button ||
            control.kind == ControlKind::Group)
            continue;
        const FormControl* opened = Same(opening_, control.id);
        // Changed is measured against the opening state, not the loaded one. If 7 was loaded and
        // an opening rule cleared the box, an untouched box still counts as unchanged and gets 7
        // back below. Check boxes are left out of the emptied test because unticked is itself a
        // value to write.
        const bool changed = !opened || !SameValue(control, *opened);
        // A box a rule emptied and locked after a change holds nothing to write.
        const bool emptied = (!control.enabled || !control.visible) && control.kind != ControlKind::Check &&
                             SelectedValue(control) == -1 && control.text.empty();
        if (changed && !emptied) continue;
        reverted.push_back(control.id);
        const FormControl* loaded = Same(loaded_, control.id);
        // A control added after KeepLoaded has no loaded state to return to, yet its id is already
        // reported as unwritten.
        if (!loaded) continue;
        control.text = loaded->text;
        control.checked = loaded->checked;
        const std::int32_t value = SelectedValue(*loaded);
        // The loaded value is looked up in the rows listed now, since rules may have refilled them
        // after loading. If it is no longer there, nothing is selected.
        control.selection = -1;
        for (std::size_t i = 0; value != -1 && i < control.rows.size(); ++i)
            if (control.rows[i].value == value) {
                control.selection = static_cast<int>(i);
                break;
            }
    }
    ++revision_;
    return reverted;
}

bool SettingsForm::ChangedSinceOpening(int id) const {
    const FormControl* control = Find(id);
    const FormControl* opened = Same(opening_, id);
    return control && (!opened || !SameValue(*control, *opened));
}

// Replaces every control, rows and flags included, so references and pointers obtained earlier are
// invalid. The revision rises even when the contents end up equal.
void SettingsForm::Restore(std::vector<FormControl> shown) {
    controls_ = std::move(shown);
    ++revision_;
}

void SettingsForm::ApplyRestrictions(std::span<const ControlRuleRow> rows, int variant, int serviceMode,
                                     RuleChecks& checks) {
    // Rows apply in table order, so a later row for the same control acts on what an earlier one
    // left.
    for (const auto& row : rows) {
        if (row.controlId == -1) break;
        // Skipping ids the page lacks also keeps the page's check hooks from being called for
        // them.
        if (!Find(row.controlId)) continue;
        switch (OpeningState(row, variant, serviceMode)) {
            case RestrictionState::Disable:
                Enable(row.controlId, false);
                break;
            case RestrictionState::Check:
                checks.CheckControl(row.controlId);
                break;
            case RestrictionState::Hide:
            case RestrictionState::HideToo:
                // A hidden control is disabled as well but keeps its value, unlike the states that
                // clear.
                Show(row.controlId, false);
                Enable(row.controlId, false);
                break;
            case RestrictionState::CheckUnconditional:
                // The page's answer decides both ways: true undoes an earlier disable or hide,
                // while false locks and clears the control but leaves its visibility as it was.
                if (checks.CheckUnconditional(row.controlId)) {
                    Enable(row.controlId, true);
                    Show(row.controlId, true);
                } else {
                    Enable(row.controlId, false);
                    ClearValue(row.controlId);
                }
                break;
            case RestrictionState::DisableClear:
                Enable(row.controlId, false);
                ClearValue(row.controlId);
                break;
            default:
                break;
        }
    }
}

int SettingsForm::TakeFocusRequest() {
    // Reading resets the request, so each one is delivered once.
    const int id = focusRequest_;
    focusRequest_ = 0;
    return id;
}

}  // namespace Settings
