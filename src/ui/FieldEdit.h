#pragma once
// The edit controls of settings pages, the channel editor and the main
// information pane. Each is configured by one PageControlSpec row; it filters
// every typed character by the kind of value it holds, limits the text
// length, and corrects its text when asked or when the field is left. The
// rules themselves live in EditRules.h; these classes only apply them.
#include <wx/textctrl.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/EditRules.h"

class FieldEdit : public wxTextCtrl {
  public:
    FieldEdit() = default;
    FieldEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // Takes the row and limits the text to its digits.
    virtual void SetEditConfig(const PageControlSpec& spec);
    const PageControlSpec& EditConfig() const { return spec_; }
    // Lets the decimal kinds take a minus sign.
    void SetSigned(bool on) { signed_ = on; }
    bool IsSigned() const { return signed_; }

    // The character to accept, or 0: the base accepts everything; each
    // subclass answers for its own kind only.
    virtual char32_t FilterChar(char32_t ch);
    // What typing `ch` (with Ctrl held or not) does to the field now.
    virtual EditRules::Typing DecideTyping(char32_t ch, bool ctrl);
    // Applies typing `ch` as the user would (tests and the key handler).
    void TypeChar(char32_t ch, bool ctrl = false);

    // Clamps and reformats an integer text; true when it was left as it stood.
    bool FormatNumber();
    // Zeros in front up to the text limit.
    void PadWithZeros();
    // What the field does when it is left.
    virtual void CorrectOnLeave() {}
    // Whether the text stands for a value of the field's kind.
    virtual bool Parses() const { return true; }

    std::string GetText() const;
    // The program's text (a stored value shown): the user's edits are
    // measured against it.
    void SetText(std::string_view text);

    // The user changed the text since the program last set it (corrections
    // of the user's text keep it changed; typing it back as it was does not).
    bool IsEditedByUser() const { return GetValue() != programText_; }
    // Leaving the field: true when it holds a new value for its owner to
    // store, corrected as the field does when left. An untouched text is no
    // new value; a text that does not parse is refused and the program's
    // text comes back.
    bool FinishEdit();
    // The owner stored the text: it is the program's text from now on.
    void AcceptText() { programText_ = GetValue(); }

  protected:
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    std::size_t Caret() const;
    bool HasSelectionNow() const;
    // Sets a text on the user's behalf (a correction, a typed replacement):
    // the user's edit stays an edit.
    void SetUserText(std::string_view text);
    void DoSetValue(const wxString& value, int flags) override;

    PageControlSpec spec_{0, 0, 0, 0, EditKind::Any, 0};
    bool signed_ = false;

  private:
    wxString programText_;
    bool userText_ = false;  // the text being set is the user's
};

// Kind 4: frequencies, five decimals, at most 999.99999 when left.
class MhzFrequencyEdit : public FieldEdit {
  public:
    using FieldEdit::FieldEdit;
    void SetEditConfig(const PageControlSpec& spec, const char* format);
    void SetEditConfig(const PageControlSpec& spec) override { SetEditConfig(spec, format_.c_str()); }
    char32_t FilterChar(char32_t ch) override;
    void CorrectOnLeave() override;
    // Before the page reads the value: clamped to the row's range.
    void Correct();

  private:
    std::string format_ = "%.5f";
};

// Kind 5: decimal numbers in a display format.
class DecimalEdit : public FieldEdit {
  public:
    using FieldEdit::FieldEdit;
    void SetEditConfig(const PageControlSpec& spec, const char* format);
    void SetEditConfig(const PageControlSpec& spec) override { SetEditConfig(spec, format_.c_str()); }
    char32_t FilterChar(char32_t ch) override;
    void Correct();

  private:
    std::string format_ = "%.1f";
};

// Kind 6: DTMF digits, packed two to a byte for the radio.
class DtmfEdit : public FieldEdit {
  public:
    using FieldEdit::FieldEdit;
    char32_t FilterChar(char32_t ch) override;
    void CorrectOnLeave() override;
    // (digits + 2) / 2 bytes of the text's digits.
    std::vector<std::uint8_t> GetDigits() const;
    void SetDigits(std::span<const std::uint8_t> packed);
};

// Kind 7: "C-" CTCSS or "D-" DCS codes, checked by caret position.
class SubAudioEdit : public FieldEdit {
  public:
    using FieldEdit::FieldEdit;
    void SetForbidB(bool on) { forbidB_ = on; }
    EditRules::Typing DecideTyping(char32_t ch, bool ctrl) override;

  private:
    bool forbidB_ = false;
};

// Kind 8: "%d.%02d.%02d.%02d" firmware versions.
class FirmwareVersionEdit : public FieldEdit {
  public:
    using FieldEdit::FieldEdit;
    char32_t FilterChar(char32_t ch) override;
    bool Parses() const override;
    void Correct();
};

// Kind 9: name tags in the characters the current tag rule accepts.
class NameTagEdit : public FieldEdit {
  public:
    using FieldEdit::FieldEdit;
    // The text limit is twice the digits; the codes are limited to the digits.
    void SetEditConfig(const PageControlSpec& spec) override;
    char32_t FilterChar(char32_t ch) override;
    EditRules::Typing DecideTyping(char32_t ch, bool ctrl) override;
    void CorrectOnLeave() override;
};

// Kind 10: serial numbers (digit, serial letter, six digits).
class SerialNumberEdit : public FieldEdit {
  public:
    SerialNumberEdit() = default;
    SerialNumberEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0);
    EditRules::Typing DecideTyping(char32_t ch, bool ctrl) override;
    // A paste replaces the whole field only with a valid serial number.
    void PasteText(std::string_view clip);
    static bool IsValidSerialNumber(std::string_view text) { return EditRules::IsValidSerialNumber(text); }

  private:
    void OnPaste(wxClipboardTextEvent& event);
};

// Page codes: hexadecimal digits and "p", whatever the kind.
class PageCodeEdit : public FieldEdit {
  public:
    using FieldEdit::FieldEdit;
    EditRules::Typing DecideTyping(char32_t ch, bool ctrl) override;
};

// MDC1200 ids: hexadecimal, "F" only when allowed, corrected when left.
class Mdc1200IdEdit : public FieldEdit {
  public:
    using FieldEdit::FieldEdit;
    void SetAllowF(bool on) { allowF_ = on; }
    void SetFullRange(bool on) { fullRange_ = on; }
    char32_t FilterChar(char32_t ch) override;
    void CorrectOnLeave() override;

  private:
    bool allowF_ = false;
    bool fullRange_ = false;
};

// The control a page makes for one row of its edit table, configured.
FieldEdit* CreateEditForSpec(wxWindow* parent, const PageControlSpec& spec,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
