#pragma once

#include <wx/string.h>

#include <vector>

// Reordering the quote list by dragging a row onto another.

// Which row a drop point falls on: the row under it, the row count when it is below the last
// row, or -1 (above the rows, or no rows at all). y is in the row area's unscrolled coordinates.
long DropTargetRow(int y, int lineHeight, long rowCount);

// What a drop does. The dragged text is the dragged row's stock code: the rows need not line up
// with the watch list (a listed code the source does not answer has no row), and a refresh during
// the drag may have put the stock on another row. Text from another program, or a code no row
// shows, changes nothing.
struct DropPlan {
    bool move = false;
    long from = -1;     // the row showing the dragged stock now
    long insertAt = -1; // where the row goes back after it was taken out of `from`
    wxString code;      // the dragged stock
    // Its new place in the watch list: just before the stock `before`, or, when before is empty,
    // by delta -9999 to the front or 9999 to the end.
    wxString before;
    int delta = 0;
};
// targetRow is DropTargetRow's answer; rowCodes are the codes the rows show, in row order.
DropPlan PlanDrop(long targetRow, const std::vector<wxString>& rowCodes, const wxString& droppedText);
