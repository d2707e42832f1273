#include "ui/main/my_text_drop_target.h"

#include "store/settings.h"
#include "ui/logic/drop_rules.h"
#include "ui/main/quote_list_ctrl.h"

bool MyTextDropTarget::OnDropText(wxCoord x, wxCoord y, const wxString& text) {
    const long rowCount = list_->GetItemCount();
    wxRect firstRow;
    if (rowCount == 0 || !list_->GetItemRect(0, firstRow))
        return true;
        // The generic list (GTK) hands a drop over in its row area's scrolled coordinates; the native
        // Windows list in its client area, where the first row's rectangle already carries the header
        // and the scrolling.
#ifdef __WXMSW__
    wxUnusedVar(x);
    const int unscrolledY = y - firstRow.y;
#else
    int unscrolledY = y;
    list_->CalcUnscrolledPosition(x, y, nullptr, &unscrolledY);
#endif
    const DropPlan plan =
        PlanDrop(DropTargetRow(unscrolledY, firstRow.height, rowCount), list_->Rows().Codes(), text);
    if (!plan.move)
        return true;

    // Both stocks are found in the watch list by their codes; a row whose stock is no longer
    // listed (deleted, or a fetch rewrote the list) moves nothing and goes at the next refresh.
    Settings& settings = Settings::Instance();
    const Settings::StockMove moved = plan.before.empty() ? settings.MoveStockCode(plan.code, plan.delta)
                                                          : settings.MoveStockBefore(plan.code, plan.before);
    if (moved.from < 0)
        return true;
    // The row keeps its texts and colour; it is selected where it lands.
    list_->MoveRow(plan.from, plan.insertAt);
    return true;
}
