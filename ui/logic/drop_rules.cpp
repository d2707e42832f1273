#include "ui/logic/drop_rules.h"

#include <algorithm>

long DropTargetRow(int y, int lineHeight, long rowCount) {
    if (y < 0 || lineHeight <= 0 || rowCount <= 0)
        return -1;
    return std::min<long>(y / lineHeight, rowCount);
}

DropPlan PlanDrop(long targetRow, const std::vector<wxString>& rowCodes, const wxString& droppedText) {
    DropPlan plan;
    const long rowCount = static_cast<long>(rowCodes.size());
    if (targetRow < 0 || targetRow > rowCount)
        return plan;
    const wxString code = droppedText.Strip(wxString::both);
    const auto at = code.empty() ? rowCodes.end() : std::find(rowCodes.begin(), rowCodes.end(), code);
    if (at == rowCodes.end())
        return plan;
    const long c = at - rowCodes.begin();
    long b = targetRow;
    if (b == c)
        return plan;
    // Moving down places the row after the target, moving up before it.
    if (c < b)
        ++b;
    plan.move = true;
    plan.from = c;
    plan.code = code;
    if (b == 0)
        plan.delta = -9999;
    else if (b < rowCount)
        plan.before = rowCodes[static_cast<size_t>(b)];
    else
        plan.delta = 9999;
    plan.insertAt = std::min(c < b ? b - 1 : b, rowCount - 1);
    return plan;
}
