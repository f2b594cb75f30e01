/*
 * Applies the rules of EditRules to wx text controls. A key goes from OnChar to DecideTyping,
 * which asks a character filter; OnChar then leaves an unchanged character to the native control,
 * hands a changed one to TypeChar, or swallows it. On focus loss FinishEdit refuses a text that
 * does not parse and lets CorrectOnLeave rewrite the rest. The classes share one distinction:
 * programText_ holds what the program last set, and corrections must go through SetUserText so
 * that they still count as the user's edit. SetEditConfig has to run before the filters and limits
 * mean anything.
 */
#include "ui/FieldEdit.h"

#include "image/TagCharRule.h"
#include "ui/UiUtil.h"

using EditRules::Typing;

namespace {
// The size is passed because a string_view need not end in a NUL. FromUTF8 gives an empty string
// for malformed UTF-8.
wxString Wx(std::string_view s) {
    return wxString::FromUTF8(s.data(), s.size());
}
}  // namespace

// ---- FieldEdit --------------------------------------------------------------

FieldEdit::FieldEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, pos, size, style);
}

bool FieldEdit::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    if (!wxTextCtrl::Create(parent, id, wxString(), pos, size, style)) return false;
    Bind(wxEVT_CHAR, &FieldEdit::OnChar, this);
    Bind(wxEVT_KILL_FOCUS, &FieldEdit::OnKillFocus, this);
    return true;
}

void FieldEdit::SetEditConfig(const PageControlSpec& spec) {
    spec_ = spec;
    // A limit of 0 means no limit to wxTextCtrl, which is why TypeChar also treats 0 digits as
    // unlimited.
    SetMaxLength(spec.digits);
}

char32_t FieldEdit::FilterChar(char32_t ch) {
    return ch;
}

Typing FieldEdit::DecideTyping(char32_t ch, bool ctrl) {
    // Returned unchanged, so OnChar leaves Backspace and Ctrl shortcuts such as copy to the native
    // control.
    if (ch == EditRules::Backspace || ctrl) return Typing::Inserted(ch);
    if (ch == EditRules::Tab) return Typing::Dropped();
    // Kinds 0 to 3 go to the base filter even in a subclass; FilterChar is asked only for kinds
    // above Ascii.
    char32_t result =
        spec_.kind <= EditKind::Ascii ? EditRules::BaseKindFilter(spec_.kind, signed_, ch) : FilterChar(ch);
    return result ? Typing::Inserted(result) : Typing::Dropped();
}

void FieldEdit::TypeChar(char32_t ch, bool ctrl) {
    Typing t = DecideTyping(ch, ctrl);
    switch (t.kind) {
        case Typing::Drop:
            break;
        case Typing::Replace:
            SetUserText(t.text);
            SetInsertionPointEnd();
            break;
        case Typing::Insert:
            // By hand, as the native control would do it: a selection goes as a whole, otherwise
            // the character before the caret, and at the start nothing happens.
            if (t.ch == EditRules::Backspace) {
                long from = 0, to = 0;
                GetSelection(&from, &to);
                if (from != to)
                    Remove(from, to);
                else if (from > 0)
                    Remove(from - 1, from);
            } else if (!ctrl) {
                // Typed over a selection; the text limit holds.
                long from = 0, to = 0;
                GetSelection(&from, &to);
                // The length that remains once the selection is gone. With 8 digits, a full field
                // and 3 characters selected, this is 5, so the key is accepted; with nothing
                // selected it is 8 and the key is ignored.
                const long length = GetLastPosition() - (to - from);
                if (spec_.digits == 0 || length < static_cast<long>(spec_.digits)) {
                    if (from != to) Remove(from, to);
                    WriteText(wxString(wxUniChar(static_cast<unsigned>(t.ch))));
                }
            }
            break;
    }
}

void FieldEdit::OnChar(wxKeyEvent& event) {
    const int unicode = event.GetUnicodeKey();
    // Navigation and editing keys that are no characters pass as they are;
    // Tab moves the focus on as in any dialog.
    if (unicode == WXK_NONE || unicode == WXK_DELETE || unicode == WXK_TAB) {
        event.Skip();
        return;
    }
    // Alt and a letter is a mnemonic of the menu bar or of a label, never a
    // character: a tag field upper-cased Alt+C into its text and kept the
    // key from the menu.
    if (event.AltDown()) {
        event.Skip();
        return;
    }
    const auto ch = static_cast<char32_t>(unicode);
    // TypeChar decides again for a changed character, so DecideTyping must have no side effects.
    Typing t = DecideTyping(ch, event.ControlDown());
    if (t.kind == Typing::Insert && t.ch == ch) {
        event.Skip();  // the control types it itself
        return;
    }
    if (t.kind != Typing::Drop) TypeChar(ch, event.ControlDown());
}

void FieldEdit::OnKillFocus(wxFocusEvent& event) {
    FinishEdit();
    // The native control needs the focus event too, or its own focus handling breaks.
    event.Skip();
}

bool FieldEdit::FinishEdit() {
    // An untouched text returns before any correction, so merely passing through a field never
    // reformats a stored value.
    if (!IsEditedByUser()) return false;
    if (!Parses()) {
        ChangeValue(programText_);
        return false;
    }
    CorrectOnLeave();
    // Asked again because the correction may lead back to the old text: with "145.50000" shown, a
    // typed "145.5" is corrected to the same five decimals and there is nothing to store.
    return IsEditedByUser();
}

void FieldEdit::SetUserText(std::string_view text) {
    // The flag must span the ChangeValue call, since DoSetValue reads it to decide whether
    // programText_ moves along.
    userText_ = true;
    ChangeValue(Wx(text));
    userText_ = false;
}

void FieldEdit::DoSetValue(const wxString& value, int flags) {
    wxTextCtrl::DoSetValue(value, flags);
    // Read back from the control rather than copied from value, because IsEditedByUser compares
    // against GetValue; any change the control makes to the text would otherwise look like an
    // edit.
    if (!userText_) programText_ = GetValue();
}

std::size_t FieldEdit::Caret() const {
    long from = 0, to = 0;
    GetSelection(&from, &to);
    // The start of a selection, or the caret when there is none: the place where the typed
    // character will land.
    return static_cast<std::size_t>(from);
}

bool FieldEdit::HasSelectionNow() const {
    long from = 0, to = 0;
    GetSelection(&from, &to);
    return from != to;
}

bool FieldEdit::FormatNumber() {
    auto r = EditRules::FormatNumber(GetText(), spec_);
    if (!r.unchanged) SetUserText(r.text);
    return r.unchanged;
}

void FieldEdit::PadWithZeros() {
    // Goes in as the user's text, so an untouched "12" padded to "0012" counts as edited.
    SetUserText(EditRules::PadWithZeros(GetText(), spec_.digits));
}

std::string FieldEdit::GetText() const {
    return GetValue().utf8_string();
}

void FieldEdit::SetText(std::string_view text) {
    ChangeValue(Wx(text));
}

// ---- subclasses -------------------------------------------------------------

void MhzFrequencyEdit::SetEditConfig(const PageControlSpec& spec, const char* format) {
    // The one-argument override comes through here with the current format_, so reconfiguring the
    // row keeps a format set earlier.
    format_ = format ? format : "%.5f";
    FieldEdit::SetEditConfig(spec);
}

char32_t MhzFrequencyEdit::FilterChar(char32_t ch) {
    return spec_.kind == EditKind::Frequency ? EditRules::FrequencyFilter(signed_, ch) : ch;
}

void MhzFrequencyEdit::CorrectOnLeave() {
    if (spec_.kind == EditKind::Frequency) SetUserText(EditRules::FrequencyOnLeave(GetText(), format_.c_str()));
}

// Leaving the field only caps the value at 999.99999; the row's range is applied here. In a row of
// 400 to 480, a typed 500 survives leaving and becomes 480 only when the page calls this.
void MhzFrequencyEdit::Correct() {
    SetUserText(EditRules::CorrectFrequency(GetText(), spec_, format_.c_str()));
}

void DecimalEdit::SetEditConfig(const PageControlSpec& spec, const char* format) {
    format_ = format ? format : "%.1f";
    FieldEdit::SetEditConfig(spec);
}

char32_t DecimalEdit::FilterChar(char32_t ch) {
    return spec_.kind == EditKind::DecimalNumber ? EditRules::DoubleFilter(ch) : ch;
}

// Leaving the field does not correct this kind, so the page has to call this before it reads the
// value.
void DecimalEdit::Correct() {
    SetUserText(EditRules::CorrectDouble(GetText(), spec_, format_.c_str()));
}

char32_t DtmfEdit::FilterChar(char32_t ch) {
    return spec_.kind == EditKind::Dtmf ? EditRules::DtmfFilter(ch) : ch;
}

void DtmfEdit::CorrectOnLeave() {
    if (spec_.kind == EditKind::Dtmf) {
        const std::string text = GetText(), normal = EditRules::NormalizeDtmf(text);
        if (normal != text) SetUserText(normal);
    } else {
        FormatNumber();
    }
}

std::vector<std::uint8_t> DtmfEdit::GetDigits() const {
    // With 8 digits the result is 5 bytes; for a text of three digits, byte 0 holds the count 3
    // and the first digit, byte 1 the other two.
    return EditRules::PackDtmf(GetText(), spec_.digits);
}

void DtmfEdit::SetDigits(std::span<const std::uint8_t> packed) {
    SetText(EditRules::UnpackDtmf(packed));
}

Typing SubAudioEdit::DecideTyping(char32_t ch, bool ctrl) {
    if (spec_.kind != EditKind::SubAudio || ch == EditRules::Backspace || ctrl || ch == EditRules::Tab)
        return FieldEdit::DecideTyping(ch, ctrl);
    // This kind needs the whole text and the caret, which FilterChar does not get, and the answer
    // may replace the entire text.
    return EditRules::SubAudioTyping(GetText(), Caret(), ch, forbidB_);
}

char32_t FirmwareVersionEdit::FilterChar(char32_t ch) {
    return spec_.kind == EditKind::FirmwareVersion ? EditRules::FirmwareVersionFilter(ch) : ch;
}

bool FirmwareVersionEdit::Parses() const {
    // A text such as "1.2.3.4.5", with a field too many, makes FinishEdit bring back the program's
    // text.
    return spec_.kind != EditKind::FirmwareVersion || EditRules::IsFirmwareVersionText(GetText());
}

void FirmwareVersionEdit::Correct() {
    if (spec_.kind == EditKind::FirmwareVersion)
        SetUserText(EditRules::CorrectFirmwareVersion(GetText()));
    else
        FormatNumber();
}

void NameTagEdit::SetEditConfig(const PageControlSpec& spec) {
    FieldEdit::SetEditConfig(spec);
    // Must follow the base call, which sets the limit to the digits alone. This limit counts
    // characters, while DecideTyping counts tag codes.
    SetMaxLength(spec.digits * 2);
}

char32_t NameTagEdit::FilterChar(char32_t ch) {
    if (spec_.kind != EditKind::NameTag) return ch;
    // Fetched for each character, so a change of the current rule holds from the next key on.
    const auto& rule = CurrentTagCharRule();
    return rule.IsValidChar(ch) ? rule.NormalizeChar(ch) : 0;
}

Typing NameTagEdit::DecideTyping(char32_t ch, bool ctrl) {
    // Typing over a selection replaces it, so a full tag still accepts the key then.
    if (spec_.kind == EditKind::NameTag && !HasSelectionNow() && ch != EditRules::Backspace &&
        ch != EditRules::Tab && !ctrl) {
        // A tag already as long as its field takes no more characters.
        if (KXTagString(GetText()).Codes().size() >= spec_.digits) return Typing::Dropped();
    }
    return FieldEdit::DecideTyping(ch, ctrl);
}

void NameTagEdit::CorrectOnLeave() {
    if (spec_.kind != EditKind::NameTag) return;
    const std::string text = GetText(), shown = KXTagString(text).GetText();
    if (shown != text) SetUserText(shown);
}

SerialNumberEdit::SerialNumberEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : FieldEdit(parent, id, pos, size, style) {
    Bind(wxEVT_TEXT_PASTE, &SerialNumberEdit::OnPaste, this);
}

Typing SerialNumberEdit::DecideTyping(char32_t ch, bool ctrl) {
    if (spec_.kind != EditKind::SerialNumber || ch == EditRules::Backspace || ctrl || ch == EditRules::Tab)
        return FieldEdit::DecideTyping(ch, ctrl);
    char32_t r = EditRules::SerialNumberFilter(Caret(), signed_, ch);
    return r ? Typing::Inserted(r) : Typing::Dropped();
}

void SerialNumberEdit::PasteText(std::string_view clip) {
    // An unusable clip leaves the field as it was; a usable one replaces all of it, wherever the
    // caret stands.
    if (auto text = EditRules::SerialNumberPaste(clip, spec_.digits)) {
        SetUserText(*text);
        SetInsertionPointEnd();
    }
}

void SerialNumberEdit::OnPaste(wxClipboardTextEvent&) {
    // The event is not skipped, so the native paste does not insert the raw clipboard text as
    // well.
    PasteText(Clipboard::PasteText(this));
}

Typing PageCodeEdit::DecideTyping(char32_t ch, bool /*ctrl*/) {
    char32_t r = EditRules::PageCodeFilter(ch);
    return r ? Typing::Inserted(r) : Typing::Dropped();
}

char32_t Mdc1200IdEdit::FilterChar(char32_t ch) {
    return EditRules::Mdc1200IdFilter(allowF_, ch);
}

void Mdc1200IdEdit::CorrectOnLeave() {
    // Pasted text has not passed FilterChar, so the rule is given allowF_ again here.
    SetUserText(EditRules::Mdc1200IdOnLeave(GetText(), spec_, allowF_, fullRange_));
}

FieldEdit* CreateEditForSpec(wxWindow* parent, const PageControlSpec& spec, const wxPoint& pos,
                             const wxSize& size) {
    const auto id = static_cast<wxWindowID>(spec.controlId);
    FieldEdit* edit = nullptr;
    switch (spec.kind) {
        case EditKind::Frequency:
            edit = new MhzFrequencyEdit(parent, id, pos, size);
            break;
        case EditKind::DecimalNumber:
            edit = new DecimalEdit(parent, id, pos, size);
            break;
        case EditKind::Dtmf:
            edit = new DtmfEdit(parent, id, pos, size);
            break;
        case EditKind::SubAudio:
            edit = new SubAudioEdit(parent, id, pos, size);
            break;
        case EditKind::FirmwareVersion:
            edit = new FirmwareVersionEdit(parent, id, pos, size);
            break;
        case EditKind::NameTag:
            edit = new NameTagEdit(parent, id, pos, size);
            break;
        case EditKind::SerialNumber:
            edit = new SerialNumberEdit(parent, id, pos, size);
            break;
        // Kinds 0 to 3 and unknown ones get the plain edit. PageCodeEdit and Mdc1200IdEdit have no
        // kind of their own and are not made here.
        default:
            edit = new FieldEdit(parent, id, pos, size);
            break;
    }
    // The virtual call reaches the subclass, so a name tag gets its doubled limit. The parent
    // window owns the control and deletes it.
    edit->SetEditConfig(spec);
    return edit;
}
