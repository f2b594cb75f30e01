#include "app/StatusLine.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <string_view>

#include "app/AppState.h"
#include "language/Language.h"
#include "serial/CableType.h"
#include "ui/UiUtil.h"

namespace {

// Status bar: message line, port label, then the lock-key indicators.
enum StatusPane { PaneMessage = 0, PanePort = 1, PaneCaps = 2, PaneNum = 3, PaneScroll = 4, PaneCount = 5 };
constexpr const char* kIndicators[] = {"CAP", "NUM", "SCRL"};
// What a pane needs beside its text: the bar's margins and separators.
constexpr int kStatusPadding = 16;

const char* CableSuffix(int cableType) {
    switch (cableType) {
        case CableType::Qlv10:
            return " (QLV-10)";
        case CableType::Qlv10Special:
            return " (QLV-10/S)";
        case CableType::Qlv12:
            return " (QLV-12)";
        default:
            return "";
    }
}

// A port as the status bar shows it: "ttyUSB0" for /dev/ttyUSB0.
std::string PortShortName(const std::string& port) {
    constexpr int kRidNoPort = 33403;
    if (port.empty()) return GetRIDText(kRidNoPort);
    // A device straight under /dev by its name; any other path (a
    // pseudo-terminal, a link by id) as the user typed it.
    constexpr std::string_view dev = "/dev/";
    if (port.rfind(dev, 0) == 0 && port.find('/', dev.size()) == std::string::npos && port.size() > dev.size())
        return port.substr(dev.size());
    return port;
}

// What the port label shows after the port: its cable and the baud rate.
std::string PortTail(int cableType, int baudRate) {
    return CableSuffix(cableType) + std::string(" / ") + std::to_string(baudRate) + "bps";
}

}  // namespace

void StatusLine::Create() {
    frame_.CreateStatusBar(PaneCount);
    SetPaneWidths(PortLabelWidth);
}

void StatusLine::ShowReadyText() {
    frame_.SetStatusText(wxString::FromUTF8(TextByRid(57345, "Ready")), PaneMessage);
}

void StatusLine::SetPaneWidths(int portWidth) {
    wxStatusBar* status = frame_.GetStatusBar();
    int widths[PaneCount] = {-1, portWidth, 0, 0, 0};
    // The port label keeps the indicators' widths for the bar's font it
    // measured them in, and measures them again when that font changes.
    const bool measured = portLabel_.bar == status;
    for (int i = 0; i < 3; ++i)
        widths[PaneCaps + i] = (measured ? portLabel_.indicatorWidths[i] : status->GetTextExtent(kIndicators[i]).x) +
                               kStatusPadding;
    status->SetStatusWidths(PaneCount, widths);
}

std::string StatusLine::PortLabel(const std::string& port, int cableType, int baudRate) {
    return PortShortName(port) + PortTail(cableType, baudRate);
}

void StatusLine::UpdatePortLabel() {
    const auto& link = AppState::Link();
    wxStatusBar* status = frame_.GetStatusBar();
    // The pane grows to the whole label, up to two fifths of the window's
    // width: a longer path loses its middle, never the cable or the baud rate.
    const wxString tail = wxString::FromUTF8(PortTail(link.cableType, link.RateInForce()));
    const wxString port = wxString::FromUTF8(PortShortName(link.port));
    // The window's size changes many times while it comes up; the texts are
    // measured again only when they or the bar's font change.
    PortLabelMeasure& kept = portLabel_;
    // A bar without a font of its own builds a toolkit widget to find its
    // font: it is asked once.
    const wxFont barFont = status->GetFont();
    const wxString font = barFont.GetNativeFontInfoDesc();
    if (kept.bar != status || kept.font != font || kept.tail != tail || kept.port != port) {
        wxClientDC dc(status);
        dc.SetFont(barFont);
        kept.tailWidth = dc.GetTextExtent(tail).x;
        kept.portWidth = dc.GetTextExtent(port).x;
        kept.labelWidth = dc.GetTextExtent(port + tail).x;
        if (kept.bar != status || kept.font != font)
            for (int i = 0; i < 3; ++i)
                status->GetTextExtent(kIndicators[i], &kept.indicatorWidths[i], nullptr, nullptr, nullptr, &barFont);
        kept.bar = status;
        kept.font = font;
        kept.tail = tail;
        kept.port = port;
        kept.shownWidth = -1;
    }
    const int most = frame_.GetClientSize().x * 2 / 5;
    const int room = std::max(0, most - kStatusPadding - kept.tailWidth);
    wxString label = port + tail;
    int width = kept.labelWidth;
    if (kept.portWidth > room) {
        wxClientDC dc(status);
        dc.SetFont(barFont);
        label = wxControl::Ellipsize(port, dc, wxELLIPSIZE_MIDDLE, room) + tail;
        width = dc.GetTextExtent(label).x;
    }
    const int paneWidth = std::max(PortLabelWidth, width + kStatusPadding);
    if (paneWidth == kept.shownWidth && label == kept.shownLabel) return;
    SetPaneWidths(paneWidth);
    frame_.SetStatusText(label, PanePort);
    kept.shownWidth = paneWidth;
    kept.shownLabel = label;
}

void StatusLine::ShowLockKeys() {
    wxStatusBar* status = frame_.GetStatusBar();
    if (!status) return;
    const UiUtil::LockKeys keys = UiUtil::LockKeyState();
    std::string now;
    for (const bool on : {keys.caps, keys.num, keys.scroll}) now += on ? '1' : '0';
    if (now == keys_) return;
    keys_ = now;
    for (int i = 0; i < 3; ++i) status->SetStatusText(now[i] == '1' ? kIndicators[i] : "", PaneCaps + i);
}
