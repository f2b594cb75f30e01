#pragma once
// What the help window shows after F1: the section the help map names for a
// RID, and whether that section's start is in view.
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>

#include <algorithm>
#include <string>

#include "help/HelpMap.h"

namespace HelpSections {

// The section F1 must show for a control: the anchor of its topic in the map.
inline std::string ExpectedAnchor(int rid) {
    const auto topic = Help::Map().Topic(rid);
    if (!topic || topic->find('#') == std::string::npos) return {};
    return topic->substr(topic->find('#') + 1);
}

// Whether the help window shows the section `anchor` begins, not only has
// it opened: the section's start lies in the part of the page in view.
inline bool SectionInView(wxHtmlWindow& html, const std::string& anchor) {
    const wxHtmlContainerCell* page = html.GetInternalRepresentation();
    const wxString name = wxString::FromUTF8(anchor);
    const wxHtmlCell* cell = page ? page->Find(wxHTML_COND_ISANCHOR, &name) : nullptr;
    if (!cell) return false;
    int x = 0, y = 0, unitX = 0, unitY = 0;
    html.GetViewStart(&x, &y);
    html.GetScrollPixelsPerUnit(&unitX, &unitY);
    const int top = y * unitY, at = cell->GetAbsPos().y;
    return at >= top && at < top + html.GetClientSize().y;
}

// Whether the section `anchor` begins at the top of the help window's view
// (within one scroll step), so that the reader starts with it.
inline bool SectionAtTop(wxHtmlWindow& html, const std::string& anchor) {
    const wxHtmlContainerCell* page = html.GetInternalRepresentation();
    const wxString name = wxString::FromUTF8(anchor);
    const wxHtmlCell* cell = page ? page->Find(wxHTML_COND_ISANCHOR, &name) : nullptr;
    if (!cell) return false;
    int x = 0, y = 0, unitX = 0, unitY = 0;
    html.GetViewStart(&x, &y);
    html.GetScrollPixelsPerUnit(&unitX, &unitY);
    const int top = y * unitY, at = cell->GetAbsPos().y;
    return at >= top && at < top + std::max(unitY, 1);
}

}  // namespace HelpSections
