#pragma once
// A list to choose from while it is closed: one Tab stop, no caret, the
// arrow keys step through the rows and Enter or a click opens the list.
//
// The toolkit's choice control gives the keyboard focus to the button inside
// it and never hears of it: FindFocus() would answer nothing and no focus
// event would come while the user works in the list. This one reports the
// button's focus as its own.
#include <wx/choice.h>

class ListChoice : public wxChoice {
  public:
    ListChoice(wxWindow* parent, wxWindowID id, const wxSize& size = wxDefaultSize);
    ~ListChoice() override;

    // Opens the list, as a click on it does.
    void OpenList();

  private:
    friend struct ListChoiceFocus;
};
