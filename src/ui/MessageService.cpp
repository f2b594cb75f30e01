#include "ui/MessageService.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>
#include <wx/generic/msgdlgg.h>

namespace {
WxMessageService g_defaultService;
MessageService* g_service = &g_defaultService;

wxString FromUtf8(std::string_view s) {
    return wxString::FromUTF8(s.data(), s.size());
}

// `text` with its long lines broken between words, so that the box stays
// within half the width of the screen it shows on. Measured on the screen in
// the box's font: the box itself has no widget before it is shown.
wxString WrappedToScreen(wxWindow& box, const wxString& text) {
    const int display = box.GetParent() && box.GetParent()->GetHandle() ? wxDisplay::GetFromWindow(box.GetParent())
                                                                        : wxNOT_FOUND;
    const int widthMax =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea().width / 2;
    wxScreenDC dc;
    dc.SetFont(box.GetFont().IsOk() ? box.GetFont() : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    wxString out;
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        if (!out.empty()) out += '\n';
        wxString current;
        for (const wxString& word : wxSplit(line, ' ', '\0')) {
            const wxString longer = current.empty() ? word : current + ' ' + word;
            if (!current.empty() && dc.GetTextExtent(longer).x > widthMax) {
                out += current + '\n';
                current = word;
            } else {
                current = longer;
            }
        }
        out += current;
    }
    return out;
}
}  // namespace

int DefaultAnswer(unsigned style) {
    return CautiousAnswer(style);
}

int WxMessageService::Show(std::string_view text, std::string_view caption, unsigned style) {
    long wxStyle = 0;
    switch (style & 0x0F) {
        case MsgStyle::OkCancel:
            wxStyle = wxOK | wxCANCEL;
            break;
        case MsgStyle::YesNoCancel:
            wxStyle = wxYES_NO | wxCANCEL;
            break;
        case MsgStyle::YesNo:
            wxStyle = wxYES_NO;
            break;
        default:
            wxStyle = wxOK;
            break;
    }
    switch (style & 0xF0) {
        case MsgStyle::IconError:
            wxStyle |= wxICON_ERROR;
            break;
        case MsgStyle::IconQuestion:
            wxStyle |= wxICON_QUESTION;
            break;
        case MsgStyle::IconWarning:
            wxStyle |= wxICON_WARNING;
            break;
        case MsgStyle::IconInformation:
            wxStyle |= wxICON_INFORMATION;
            break;
        default:
            break;
    }
    if (style & MsgStyle::DefaultButton2) wxStyle |= (wxStyle & wxYES_NO) ? wxNO_DEFAULT : wxCANCEL_DEFAULT;
    wxString title = caption.empty() && wxTheApp ? wxTheApp->GetAppDisplayName() : FromUtf8(caption);
    // The toolkit's own message box shows no icon: the generic one does.
    wxGenericMessageDialog dlg(parent_, FromUtf8(text), title, wxStyle);
    // Escape and the window manager's close box give the cautious answer.
    // The toolkit falls back to the affirmative button when a box has no
    // Cancel, so a reflex Escape on "replace the file?" would replace it.
    switch (CautiousAnswer(style)) {
        case MsgAnswer::No:
            dlg.SetEscapeId(wxID_NO);
            break;
        case MsgAnswer::Cancel:
            dlg.SetEscapeId(wxID_CANCEL);
            break;
        default:
            break;
    }
    // The generic box makes Cancel its default only with button labels of its own.
    if (wxStyle & wxCANCEL_DEFAULT) dlg.SetOKCancelLabels(wxID_OK, wxID_CANCEL);
    dlg.SetMessage(WrappedToScreen(dlg, FromUtf8(text)));
    switch (dlg.ShowModal()) {
        case wxID_YES:
            return MsgAnswer::Yes;
        case wxID_NO:
            return MsgAnswer::No;
        case wxID_CANCEL:
            return MsgAnswer::Cancel;
        default:
            return MsgAnswer::Ok;
    }
}

int ScriptedMessageService::Show(std::string_view text, std::string_view caption, unsigned style) {
    std::lock_guard lock(mutex_);
    messages_.push_back({std::string(text), std::string(caption), style});
    if (answers_.empty()) return DefaultAnswer(style);
    int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedMessageService::QueueAnswer(int answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

std::vector<ScriptedMessageService::Message> ScriptedMessageService::Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::size_t ScriptedMessageService::Count() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

ScriptedMessageService::Message ScriptedMessageService::Last() const {
    std::lock_guard lock(mutex_);
    return messages_.empty() ? Message{{}, {}, 0} : messages_.back();
}

void ScriptedMessageService::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
    answers_.clear();
}

MessageService& Messages() {
    return *g_service;
}
void SetMessageService(MessageService* service) {
    g_service = service ? service : &g_defaultService;
}

int ShowMessage(std::string_view text, std::string_view caption, unsigned style) {
    return Messages().Show(text, caption, style);
}

ScopedMessageService::ScopedMessageService(MessageService& service) : previous_(g_service) {
    g_service = &service;
}
ScopedMessageService::~ScopedMessageService() {
    g_service = previous_;
}
