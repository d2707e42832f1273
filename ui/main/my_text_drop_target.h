#pragma once

#include <wx/dnd.h>

class QuoteListCtrl;

// Drop target of the quote list: a row dropped on another row (or below the last) moves its stock
// in the watch list and moves the row itself, without a refresh. The dropped text is the dragged
// stock's code; any other text is accepted and changes nothing.
class MyTextDropTarget : public wxTextDropTarget {
public:
    explicit MyTextDropTarget(QuoteListCtrl* list) : list_(list) {}

    // x, y in the row area's coordinates (the generic list's inner window takes the drop).
    bool OnDropText(wxCoord x, wxCoord y, const wxString& text) override;

private:
    QuoteListCtrl* list_;
};
