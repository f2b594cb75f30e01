#pragma once
// The dialogs around the signal generator: template 238 tells the user how
// to set the generator and then measures (automatic tuning, squelch
// tuning); template 231 shows the result beside the current value and asks
// whether to take it.
#include "ui/AppDialog.h"

#include <string>

#include "alignment/Tuning.h"
#include "image/CloneImage.h"

class wxButton;
class RadioCommands;

// A signal level (dBuV EMF, sign applied) in the level unit chosen in the
// alignment main dialog, with the unit's name.
std::string SgLevelText(int dbuv);

// Template 238: "Setting Your SG as followings!", the point, its receive
// frequency and the generator's deviation, modulation and RF level. OK
// (only with the focus on OK) runs Measure() with OK and Cancel disabled.
class SgSettingDlg : public AppDialog {
  public:
    enum { IDD = 238, IDC_POINT = 1149, IDC_FREQUENCY = 1150, IDC_HELP = 2450 };

  protected:
    SgSettingDlg(wxWindow* parent, const std::string& title, int dialogNumber, const CloneImage& image, int point,
                 const SgSettingRow* rows, bool showPoint);
    // The measurement; ends the dialog itself when it has a result.
    virtual void Measure() = 0;
    void Warn(int rid, const char* text);

  private:
    void OnOk();
    wxButton* ok_ = nullptr;
    wxButton* cancel_ = nullptr;
};

// Template 231: "<done>", "Do you change the Alignment Data to Result?",
// Current -> New. OK (only with the focus on OK) takes the new value.
class ResultDlg : public AppDialog {
  public:
    enum { IDD = 231, IDC_CURRENT = 2801, IDC_NEW = 2802, IDC_HELP = 2450 };
    ResultDlg(wxWindow* parent, const std::string& title, const char* done, int dialogNumber, int current,
              int result);
};

// Automatic tuning of one receiver point (search dialog).
class RxTuneSearchDlg : public SgSettingDlg {
  public:
    RxTuneSearchDlg(wxWindow* parent, const CloneImage& image, int point, Tuning::Request& request,
                   RadioCommands* radio);

  protected:
    void Measure() override;

  private:
    Tuning::Request& request_;
    RadioCommands* radio_;
};

// The question whether to take the tuning result.
class RxTuneResultDlg : public ResultDlg {
  public:
    RxTuneResultDlg(wxWindow* parent, const Tuning::Request& request);
};

// Squelch tuning of item i: the generator settings, then twenty readings.
class SquelchTuneDlg : public SgSettingDlg {
  public:
    SquelchTuneDlg(wxWindow* parent, CloneImage& image, int item, RadioCommands* radio);

  protected:
    void Measure() override;

  private:
    CloneImage& image_;
    int item_;
    RadioCommands* radio_;
};

// The measured squelch level against the stored one; OK stores it.
class SquelchResultDlg : public ResultDlg {
  public:
    SquelchResultDlg(wxWindow* parent, const CloneImage& image, int item, const Squelch::Levels& levels);
    int NewValue() const { return value_; }

  private:
    int value_;
};
