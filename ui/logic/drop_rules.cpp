#include "ui/logic/drop_rules.h"

#include <algorithm>

long DropTargetRow(int y, int lineHeight, long rowCount) {
    if (y < 0 || lineHeight <= 0 || rowCount <= 0)
        return -1;
    return std::min<long>(y / lineHeight, rowCount);
}

DropPlan PlanDrop(long targetRow, long rowCount, const wxString& droppedText) {
    DropPlan plan;
    if (targetRow < 0 || targetRow > rowCount)
        return plan;
    // Only a plain decimal index counts; "1abc" from another program is not a row.
    long c = 0;
    const wxString text = droppedText.Strip(wxString::both);
    if (text.empty() || !text.ToLong(&c) || c < 0 || c >= rowCount)
        return plan;
    long b = targetRow;
    if (b == c)
        return plan;
    // Moving down places the row after the target, moving up before it.
    if (c < b)
        ++b;
    plan.move = true;
    plan.from = static_cast<int>(c);
    if (b == 0)
        plan.delta = -9999;
    else if (b < rowCount)
        plan.delta = static_cast<int>(b - c);
    else
        plan.delta = 9999;
    plan.insertAt = std::min(c < b ? b - 1 : b, rowCount - 1);
    return plan;
}
