#pragma once
// The main window's status bar: the message line, the port label, then the
// lock keys' indicators. The port label, "<port> (<cable>) / <baud>bps",
// grows to show it whole, up to two fifths of the window's width.
#include <wx/font.h>
#include <wx/string.h>

#include <string>

class wxFrame;
class wxStatusBar;

class StatusLine {
  public:
    // The port label's least width.
    static constexpr int PortLabelWidth = 200;

    explicit StatusLine(wxFrame& frame) : frame_(frame) {}

    // Gives the frame its status bar with the panes.
    void Create();
    // The idle text, in the language.
    void ShowReadyText();
    // The port label of the configured port, cable and baud rate.
    void UpdatePortLabel();
    // The indicators show the lock keys as they are now.
    void ShowLockKeys();
    static std::string PortLabel(const std::string& port, int cableType, int baudRate);

  private:
    // The panes' widths, the port pane's `portWidth`.
    void SetPaneWidths(int portWidth);

    wxFrame& frame_;
    // The lock keys as the indicators last showed them.
    std::string keys_;
    // The port label's texts and their widths in the status bar's font, as
    // last measured, and the label and pane width last given to the bar.
    struct PortLabelMeasure {
        const wxStatusBar* bar = nullptr;
        wxString font, tail, port;
        int tailWidth = 0, portWidth = 0, labelWidth = 0;
        int indicatorWidths[3] = {};
        wxString shownLabel;
        int shownWidth = -1;
    };
    PortLabelMeasure portLabel_;
};
