/*
 * Declares a dialog that works on a private copy of the caller's image and gives the result back
 * only after a successful write to the radio. The three classes at the end add no behaviour: each
 * passes its own SinglePoint::Kind to the shared constructor, and the model supplies the title,
 * range and dialog number that follow from it.
 */
#pragma once
// The single-point alignment dialogs (template 235): DTMF deviation,
// reference frequency and sequential-tone deviation at alignment point 7.
// The value and the radio live in SinglePoint; this window shows the row
// (frequency, scroll bar, value, spin, PTT, factory value) and passes the
// user's input on.
#include "ui/AppDialog.h"

#include <functional>
#include <memory>

#include "alignment/SinglePoint.h"

class wxButton;
class wxScrollBar;
class UpDownCtrl;
class wxStaticText;
class wxTextCtrl;
class OperationView;

class SinglePointDlg : public AppDialog {
  public:
    // The row's control ids equal those of row 0 in SixteenPointDlg.
    enum {
        IDD = 235,
        IDC_LABEL = 1420,
        IDC_FREQUENCY = 2001,
        IDC_SCROLL = 1311,
        IDC_EDIT = 2301,
        IDC_SPIN = 2701,
        IDC_PTT = 2401,
        IDC_DEFAULT = 2806,
        IDC_SCALE = 1450,
        IDC_INDICATOR = 1134,
        IDC_HELP = 2450,
    };
    using ViewFactory = std::function<std::unique_ptr<OperationView>(wxWindow* parent)>;

    SinglePointDlg(wxWindow* parent, CloneImage& working, SinglePoint::Kind kind, RadioCommands* radio,
                  ViewFactory makeView);

    SinglePoint& Model() { return model_; }
    wxScrollBar* ScrollBar() const { return scroll_; }
    wxTextCtrl* Edit() const { return edit_; }
    wxButton* Ptt() const { return ptt_; }

  private:
    void ShowModel();
    void Report(bool ok);
    void Apply(int value);
    void CommitEdit();
    void OnPtt();
    void OnScroll(wxScrollEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnOk();
    void OnCancel();

    // The caller's image, held by reference, so it must outlive the dialog; OnOk assigns to it as
    // its last step before closing.
    CloneImage& working_;
    // Must stay declared before model_, which is constructed from it; members are initialised in
    // declaration order.
    CloneImage edited_;
    SinglePoint model_;
    // May be null; OnOk then has nothing to write to and keeps the dialog open.
    RadioCommands* radio_;
    ViewFactory makeView_;
    wxScrollBar* scroll_ = nullptr;
    wxTextCtrl* edit_ = nullptr;
    UpDownCtrl* spin_ = nullptr;
    wxButton* ptt_ = nullptr;
    wxStaticText* indicator_ = nullptr;
    wxButton* ok_ = nullptr;
};

class DtmfDeviationDlg : public SinglePointDlg {
  public:
    DtmfDeviationDlg(wxWindow* parent, CloneImage& working, RadioCommands* radio, ViewFactory makeView)
        : SinglePointDlg(parent, working, SinglePoint::Kind::Dtmf, radio, std::move(makeView)) {}
};
class ReferenceFrequencyDlg : public SinglePointDlg {
  public:
    ReferenceFrequencyDlg(wxWindow* parent, CloneImage& working, RadioCommands* radio, ViewFactory makeView)
        : SinglePointDlg(parent, working, SinglePoint::Kind::Frequency, radio, std::move(makeView)) {}
};
class SeqToneDeviationDlg : public SinglePointDlg {
  public:
    SeqToneDeviationDlg(wxWindow* parent, CloneImage& working, RadioCommands* radio, ViewFactory makeView)
        : SinglePointDlg(parent, working, SinglePoint::Kind::SeqTone, radio, std::move(makeView)) {}
};
