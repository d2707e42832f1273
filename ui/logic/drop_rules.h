#pragma once

#include <wx/string.h>

// Reordering the quote list by dragging a row onto another.

// Which row a drop point falls on: the row under it, the row count when it is below the last
// row, or -1 (above the rows, or no rows at all). y is in the row area's unscrolled coordinates.
long DropTargetRow(int y, int lineHeight, long rowCount);

// What a drop does. The dragged text is the dragged row's index ("%d"); text from another program
// reads as something else and changes nothing.
struct DropPlan {
    bool move = false;
    int from = -1;      // the dragged row c, also its index in the watch list
    int delta = 0;      // for MoveStock: -9999 to the front, 9999 to the end, else b - c
    long insertAt = -1; // where the row goes back after it was deleted from `from`
};
// targetRow is DropTargetRow's answer.
DropPlan PlanDrop(long targetRow, long rowCount, const wxString& droppedText);
