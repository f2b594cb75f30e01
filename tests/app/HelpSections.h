#pragma once
// What the help window shows after F1: the section the help map names for a
// RID, and whether that section's start is in view.
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/html/winpars.h>

#include <algorithm>
#include <optional>
#include <string>

#include "help/HelpMap.h"

namespace HelpSections {

// The section F1 must show for a control: the anchor of its topic in the map.
inline std::string ExpectedAnchor(int rid) {
    const auto topic = Help::Map().Topic(rid);
    if (!topic || topic->find('#') == std::string::npos) return {};
    return topic->substr(topic->find('#') + 1);
}

// Where the section `anchor` begins on the page shown, and the part of the
// page in view, in pixels; nothing when the page has no such section.
struct Place {
    int at;      // the section's start
    int top;     // the top of the view
    int height;  // the view's height
    int step;    // one scroll step
};
inline std::optional<Place> SectionPlace(wxHtmlWindow& html, const std::string& anchor) {
    const wxHtmlContainerCell* page = html.GetInternalRepresentation();
    const wxString name = wxString::FromUTF8(anchor);
    const wxHtmlCell* cell = page ? page->Find(wxHTML_COND_ISANCHOR, &name) : nullptr;
    if (!cell) return std::nullopt;
    int x = 0, y = 0, unitX = 0, unitY = 0;
    html.GetViewStart(&x, &y);
    html.GetScrollPixelsPerUnit(&unitX, &unitY);
    return Place{cell->GetAbsPos().y, y * unitY, html.GetClientSize().y, std::max(unitY, 1)};
}

// Whether the help window shows the section `anchor` begins, not only has
// it opened: the section's start lies in the part of the page in view.
inline bool SectionInView(wxHtmlWindow& html, const std::string& anchor) {
    const auto place = SectionPlace(html, anchor);
    return place && place->at >= place->top && place->at < place->top + place->height;
}

// Whether the section `anchor` is the first section the view shows, so
// that the reader starts with it: no other section's start lies between the
// top of the view and its own (the tail of the section before may show
// above its heading; a heading's margin may lie above the view).
inline bool SectionFirstInView(wxHtmlWindow& html, const std::string& anchor) {
    const auto place = SectionPlace(html, anchor);
    const wxString* source = html.GetParser() ? html.GetParser()->GetSource() : nullptr;
    if (!place || !source || place->at < place->top - place->step || place->at >= place->top + place->height)
        return false;
    const std::string text = source->utf8_string();
    const std::string mark = "name=\"";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        const std::size_t from = at + mark.size(), to = text.find('"', from);
        if (to == std::string::npos) break;
        const auto other = SectionPlace(html, text.substr(from, to - from));
        if (other && other->at >= place->top - place->step && other->at < place->at) return false;
    }
    return true;
}

}  // namespace HelpSections
