#pragma once
// A list to choose from while it is closed: one Tab stop, no caret, the
// arrow keys step through the rows and Enter or a click opens the list.
//
// The toolkit's choice control gives the keyboard focus to the button inside
// it and never hears of it: FindFocus() would answer nothing and no focus
// event would come while the user works in the list. This one reports the
// button's focus as its own.
//
// Rows given with SetRows go into the toolkit's list only when the user
// first reaches it (the focus, which a click and a mnemonic give first, or
// the mouse wheel): until then it holds the selected row alone. GTK builds a
// menu item for every row of a list and measures them all, which made a
// dialog of several 256-row lists take a third of a second to open. The
// control answers for every row all the same (count, texts, selection,
// best size), so callers see no difference.
#include <wx/choice.h>

class ListChoice : public wxChoice {
  public:
    ListChoice(wxWindow* parent, wxWindowID id, const wxSize& size = wxDefaultSize);
    ~ListChoice() override;

    // Replaces the rows; nothing is selected after.
    void SetRows(const wxArrayString& rows);
    // Whether the toolkit's list holds every row yet.
    bool Filled() const { return filled_; }
    // Puts every row into the toolkit's list.
    void FillList();

    // Opens the list, as a click on it does.
    void OpenList();

    unsigned int GetCount() const override;
    wxString GetString(unsigned int n) const override;
    void SetString(unsigned int n, const wxString& text) override;
    int FindString(const wxString& text, bool caseSensitive = false) const override;
    int GetSelection() const override;
    void SetSelection(int n) override;

  protected:
    wxSize DoGetBestSize() const override;
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    void DoSetItemClientData(unsigned int n, void* clientData) override;
    void* DoGetItemClientData(unsigned int n) const override;
    void DoClear() override;
    void DoDeleteOneItem(unsigned int n) override;

  private:
    friend struct ListChoiceFocus;
    // The toolkit's list shows the selected row alone.
    void ShowSelectedRow();

    bool filled_ = true;
    wxArrayString rows_;  // every row while the toolkit's list is not filled
    int selection_ = wxNOT_FOUND;
};
